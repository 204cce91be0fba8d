/*
 * Read helpers for the telephone code: record lookups that fall back to a shared static empty
 * record, the message train's timetable entry, and the line behind a station's exit towards a
 * neighbour, returned either as an index or as pointers for writing.
 */
#include "simulator/telephone/CallRecords.h"

const TStation& StationOrEmpty(const SimState& state, int index) {
    // One default record shared by every call with an invalid index; it is const, so nothing can
    // be written into it.
    static const TStation none;
    return state.StationRecords.valid(index) ? state.StationRecords[index] : none;
}

const TBlockPost& PostOrEmpty(const SimState& state, int index) {
    static const TBlockPost none;
    return state.BlockPostRecords.valid(index) ? state.BlockPostRecords[index] : none;
}

QString TrainNumberText(const SimState& state, int liveTrain) {
    if (!state.LiveTrains.valid(liveTrain))
        return {};
    return QString::number(state.LiveTrains[liveTrain].TrainNumber);
}

int MessageEntry(const SimState& state) {
    const TStation& s = state.StationRecords[state.CurrentStation];
    // A message train of 0 means no message, so no search is made.
    if (s.MsgTrain == 0)
        return 0;
    return FindEntryOfTrain(s.MsgTrain, s.EntryCount(), s.Entries);
}

int CallLineTowards(const SimState& state, int station, int other) {
    if (!state.StationRecords.valid(station))
        return 0;
    const TStation& s = state.StationRecords[station];
    const int k = ExitTowards(s, other);
    if (k == 0 || !state.LineRecords.valid(s.ExitLine[std::size_t(k)]))
        return 0;
    return s.ExitLine[std::size_t(k)];
}

ExitLineRef ExitLineTowards(SimState& state, int station, int other) {
    if (!state.StationRecords.valid(station))
        return {};
    TStation& s = state.StationRecords[station];
    const int k = ExitTowards(s, other);
    if (k == 0 || !state.LineRecords.valid(s.ExitLine[std::size_t(k)]))
        return {};
    TLine& line = state.LineRecords[s.ExitLine[std::size_t(k)]];
    // The lock entry is the opposite of ExitSide: side 0 gives DirectionLock[1], side 1 gives
    // DirectionLock[0].
    return {&line, &line.DirectionLock[std::size_t((s.ExitSide[std::size_t(k)] + 1) % 2)]};
}
