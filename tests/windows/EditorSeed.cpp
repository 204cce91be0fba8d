/*
 * Gives the editor window tests file helpers and the smallest timetable they start from: one
 * station and one train calling there, serialised through WriteTimetable. A path that cannot be
 * read gives empty bytes. A file that cannot be opened for writing fails the running test.
 */
#include "EditorSeed.h"

#include "simulator/app/SimState.h"
#include "simulator/timetable/TimetableFile.h"

#include <QFile>
#include <gtest/gtest.h>

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray seedTimetable() {
    SimState seed;
    seed.StationRecords.allocate(1);
    NewStation a;
    a.Nazev = QStringLiteral("Alfa");
    a.NazevV = QStringLiteral("Alfě");
    a.NazevZ = QStringLiteral("Alfy");
    a.ZkracenyNazev = QStringLiteral("Alfa");
    a.Zkratka = QStringLiteral("A");
    a.Vypravci = QStringLiteral("Nová");
    a.Length = 500;
    a.MapPos = QPoint(100, 100);
    NewTimetableEntry call;
    // Times are fractions of a day: 8/24.0 is 08:00, and adding 5/1440.0 (five minutes) makes the
    // departure 08:05.
    call.PlanArrival = 8 / 24.0;
    call.PlanDeparture = 8 / 24.0 + 5 / 1440.0;
    call.Train = 1;
    call.TrainNumber = 100;
    AddStation(seed.StationRecords, a);
    AddTimetableEntry(call, 60, 0, 0, {}, {}, seed.StationRecords[1].PlanEntries);
    seed.TimetableTrains.allocate(1);
    TTrain t;
    t.Kind = 1;
    t.TrainNumber = 100;
    t.StartStation = 1;
    t.EndStation = 1;
    t.BaseSpeed = 60;
    t.RunDays = 127;
    t.CancelTime = NoTime;
    seed.TimetableTrains.add(t);
    // The start time 0.25 is a quarter of a day, 06:00.
    return WriteTimetable(QStringLiteral("Zkušební"), 0.25, seed, seed);
}
