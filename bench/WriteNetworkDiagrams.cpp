// Writes the diagrams of the editor's network benchmarks as diagram files, to be opened in the editor
// and tried on a screen: build/bench/write_network_diagrams <folder> writes sit-0.gvd (300 stations,
// 2000 trains), sit-1.gvd (1000, 6667) and sit-2.gvd (1000, 40 000), without labels, which opening
// makes.

#include "DiagramNetworks.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/model/DiagramFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_network_diagrams <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (size_t size = 0; size < std::size(NetworkSizes); ++size) {
        const NetworkSize& s = NetworkSizes[size];
        QFile file(folder.filePath(QStringLiteral("sit-%1.gvd").arg(size)));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(grafikon::WriteDiagram(NetworkDiagram(s.stations, s.trains, 30, 60))) < 0) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
