#pragma once

#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/windows/AbbreviationPage.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/NetworkEditorPage.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetableEditorPage.h"
#include "simulator/windows/TimetablePage.h"
#include "simulator/windows/TopBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

// A run directory with the generated button images and no timetable, an empty settings folder, fake
// ports, and the main window started on that run directory from another working directory, as a desktop
// launcher starts the program.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid() && runDir.isValid() && elsewhere.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const QDir images(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/BMP"));
        const QStringList names = images.entryList({QStringLiteral("*.bmp")}, QDir::Files);
        ASSERT_EQ(names.size(), 21) << "button images missing in " << images.path().toStdString();
        QDir(runDir.path()).mkpath(QStringLiteral("BMP"));
        for (const QString& name : names)
            ASSERT_TRUE(QFile::copy(images.filePath(name), runDir.filePath(QStringLiteral("BMP/") + name)));
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
    }

    void TearDown() override {
        form.reset();
        QDir::setCurrent(previousDirectory);
    }

    void writeSettings(const QByteArray& content) {
        QFile file(config.filePath(QStringLiteral("Simulator.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The default timetable the build wrote, beside the program, as start-up looks for it.
    void copyDefaultTimetable() {
        const QString timetable = QStringLiteral("GVD 2000-2001.sgv");
        ASSERT_TRUE(
            QFile::copy(qEnvironmentVariable("SIM_RUN_DIR") + u'/' + timetable, runDir.filePath(timetable)));
    }

    MainWindow& start() { return start(world.ports); }
    MainWindow& start(Ports& ports) {
        form = std::make_unique<MainWindow>(state, ports, windows, runDir.path());
        return *form;
    }

    // Station records as a loaded timetable leaves them, to see whether they are released.
    void giveStations(int count) {
        state.StationRecords.allocate(MaxStations);
        state.StationRecords.setCount(count);
    }

    // Tests that tick by hand keep the window's own timer out of the way: stopped, and too slow ever to
    // fire during a test should a command start it again (leaving the editor mode, the end of "Pauza").
    void tickByHand() {
        form->tickTimer->stop();
        form->tickTimer->setInterval(std::numeric_limits<int>::max());
    }

    // Shows the window and paints it once, which creates the panel image.
    void showAndPaint() {
        form->show();
        form->grab();
        QCoreApplication::processEvents();
    }

    // The window started, shown and painted, and its first tick done by hand, which shows the dispatcher
    // panel.
    MainWindow& startFirstTickDone() {
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        f.Tick();
        QCoreApplication::processEvents();
        return f;
    }

    QTemporaryDir config;
    QTemporaryDir runDir;
    QTemporaryDir elsewhere; // the working directory, holding none of the program's files
    QString previousDirectory;
    FakeWorld world;
    SimState state;
    SimWindows windows;
    std::unique_ptr<MainWindow> form;
};
