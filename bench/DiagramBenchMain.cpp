// The diagram editor's benchmarks run on Qt's off-screen platform with one screen of 1920 x 1080 pixels,
// where the main window is maximised as on the user's screen.

#include "DiagramNetworks.h"
#include "fakes/OffscreenScreen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!UseOffscreenScreen(dir, QSize(1920, 1080)))
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ForgetNetworks();
    return 0;
}
