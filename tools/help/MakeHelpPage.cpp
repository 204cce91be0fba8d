#include "HelpPageBuild.h"

#include "simulator/app/SimState.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

// Writes the help page: make_help_page <template> <page> <run directory>. The route tables, the lever
// map and the place map come from the station the program builds, so the page cannot disagree with it.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_help_page <template> <page> <run directory>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the panel's labels are drawn with fonts
    QFile templateFile(QString::fromLocal8Bit(argv[1]));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help_page: cannot read %s\n", argv[1]);
        return 1;
    }
    SimState state;
    HelpFacts facts;
    QString error;
    if (!BuildStationForHelp(state, facts, QString::fromLocal8Bit(argv[3]), error)) {
        std::fprintf(stderr, "make_help_page: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray page =
        HelpPageFromTemplate(state, facts, QString::fromUtf8(templateFile.readAll())).toUtf8();
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit()) {
        std::fprintf(stderr, "make_help_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
