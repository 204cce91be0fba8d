#pragma once

#include "simulator/timetable/TimetableFile.h"

#include <QByteArray>

// A timetable as an earlier editor saved it once "Typ st." 1 had been set on Tarnovec: the same file with
// its station 1 stored as a neighbour of kind 1, which keeps a length (0, the simulated station's) where
// the file held the binding to the built-in track and the track groups. Empty when `timetable` does not
// read.
inline QByteArray WithTarnovecAsNeighbour(const QByteArray& timetable, const LinkTables& links) {
    LoadedTimetable loaded;
    if (ReadTimetable(timetable, links, loaded) != TimetableReadResult::Ok)
        return {};
    TStation& tarnovec = loaded.Network.StationRecords[1];
    tarnovec.StationKind = TStationKind::Neighbour;
    tarnovec.Length = 0;
    return WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, links);
}

// The same file as the earlier editor saved it once "Typ st." 0 had been set on that neighbour again:
// station 1 of kind 0, the simulated station's kind, but bound to no panel and no track, with no track
// groups. Empty when `timetable` does not read.
inline QByteArray WithTarnovecWithoutItsTrack(const QByteArray& timetable, const LinkTables& links) {
    LoadedTimetable loaded;
    if (ReadTimetable(WithTarnovecAsNeighbour(timetable, links), links, loaded) != TimetableReadResult::Ok)
        return {};
    TStation& tarnovec = loaded.Network.StationRecords[1];
    tarnovec.StationKind = TStationKind::Simulated;
    return WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, links);
}
