#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The readable source of the default timetable (data/timetable/*.txt), as plain rows. Times are minutes
// of the day; an absent time ("-" in the tables) is empty.

struct SourceStation {
    QString Zkratka;
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Vypravci;
    int Man = 0;
    int Ve = 0;
    int Ze = 0;
    int Kind = 0;
    int Length = 0;
    int X = 0;
    int Y = 0;
};

struct SourceLine {
    QString End0; // station abbreviations
    QString End1;
    int Length = 0;
    int BlockKind = 0;
    int BlockEnd0 = 0;
    int BlockEnd1 = 0;
    int ExitSection = 0; // the track section of end 1 that leads onto the line
};

struct SourceBlockPost {
    QString Zkratka;
    QString Nazev;
    QString NazevV;
    QString NazevZ;
    QString ZkracenyNazev;
    QString Hlaskar;
    int Man = 0;
    int Ve = 0;
    int Ze = 0;
    int Line = 0;
    int Location = 0;
    int X = 0;
    int Y = 0;
};

struct SourceTrack {
    QString Name;
    int Section = 0;
};

struct SourceTrain {
    int Number = 0;
    QString Kind;
    int Speed = 0;
    int Length = 0;
    int Type = 0;
    QString From;
    std::optional<int> Departure; // at From, when it is not Tarnovec
    std::optional<int> TaArrival;
    std::optional<int> TaDeparture;
    bool PassThrough = false;
    int DwellSeconds = 0;
    int Group = 0;
    QString Track;
    QString To;
    std::optional<int> Arrival; // at To, when it is not Tarnovec
    std::optional<int> Then;    // number of the continuing train
    std::optional<int> PrepMinutes;
    std::optional<int> Cancel;
    std::optional<int> Place;
    int Demand = 0; // 0: runs always
};

struct TimetableSource {
    QString Name;
    int StartSeconds = 0;
    std::vector<SourceStation> Stations;
    std::vector<SourceLine> Lines;
    std::vector<SourceBlockPost> BlockPosts;
    std::vector<SourceTrack> Tracks;
    std::vector<QStringList> TrackGroups; // track names of each group
    std::vector<SourceTrain> Trains;
};

// The station abbreviation of the simulated station in the tables.
inline const QString SimulatedStationAbbreviation = QStringLiteral("Ta");

// Reads the tables of `folder`. On a missing file or a malformed row it returns nothing and says where
// in `error`.
std::optional<TimetableSource> ReadTimetableSource(const QString& folder, QString& error);

// 1-based number of the station with this abbreviation, 0 when there is none.
int StationNumber(const TimetableSource& source, const QString& zkratka);

// Section of the Tarnovec track with this name, 0 when there is none.
int TrackSection(const TimetableSource& source, const QString& name);
