// Writes the diagrams of the editor's network benchmarks as diagram files, to be opened in the editor
// and tried on a screen: build/bench/write_network_diagrams <folder> writes sit-0.gvd (300 stations,
// 2000 trains), sit-1.gvd (1000, 6667), sit-2.gvd (1000, 40 000) and the busy line of a real size
// trat.gvd (20, 500), without labels, which opening makes.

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
    const auto write = [&](const QString& name, const grafikon::DiagramDocument& doc) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly) && file.write(grafikon::WriteDiagram(doc)) >= 0)
            return true;
        std::fprintf(stderr, "%s: not written\n", qPrintable(file.fileName()));
        return false;
    };
    for (size_t size = 0; size < std::size(NetworkSizes); ++size) {
        const NetworkSize& s = NetworkSizes[size];
        if (!write(QStringLiteral("sit-%1.gvd").arg(size), NetworkDiagram(s.stations, s.trains, 30, 60)))
            return 1;
    }
    return write(QStringLiteral("trat.gvd"), BusyLine()) ? 0 : 1;
}
