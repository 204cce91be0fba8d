#include "DefaultTimetableBuild.h"

#include <QSaveFile>
#include <cstdio>

// Writes the default timetable: make_default_timetable <source folder> <file>. The file is replaced only
// when it was written whole.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_default_timetable <source folder> <file>\n");
        return 2;
    }
    QString error;
    const QByteArray bytes = DefaultTimetableBytes(QString::fromLocal8Bit(argv[1]), error);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "make_default_timetable: %s\n", qPrintable(error));
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "make_default_timetable: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
