#pragma once

// The main window on the default timetable saved with a later start time and opened as the help tells:
// "Editovat JŘ", "Načíst JŘ" and the file, "Editovat JŘ" again; the clock then runs from that time.

#include "WorkedTrainsFixture.h"

#include "simulator/timetable/TimetableFile.h"

#include <QTemporaryDir>

class LateDayFixture : public WorkedTrainsFixture {
protected:
    MainWindow& startLateDay(int hour, int minute) { return startLateDay(hour, minute, world.ports); }
    MainWindow& startLateDay(int hour, int minute, Ports& ports) {
        MainWindow& f = startDay(ports);
        noticesAnswered = {};
        const QString path = files.filePath(QStringLiteral("GVD.sgv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteTimetable(state.TimetableName, at(hour, minute), state, state));
        file.close();
        f.menu.editTimetable->trigger();
        world.files.openAnswer = path;
        f.menu.loadTimetable->trigger();
        f.menu.editTimetable->trigger();
        EXPECT_EQ(state.SimTime, at(hour, minute));
        return f;
    }

    QTemporaryDir files;
};
