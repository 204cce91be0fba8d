// Writes the diagram file of a real network, 300 stations and 2000 trains without labels (about 2 MB),
// to the path given: the largest input the diagram file target is meant to read within its limits.

#include "grafikon/NetworkDiagram.h"
#include "grafikon/model/DiagramFile.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = grafikon::WriteDiagram(NetworkDiagram(300, 2000));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
