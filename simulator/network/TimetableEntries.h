#pragma once

#include "common/TimeOfDay.h"
#include "simulator/base/RecordArray.h"
#include "simulator/network/RecordCodes.h"

#include <array>
#include <cstdint>
#include <vector>

struct NetworkModel;

// A connection: the connecting train's entry in the same list and the minimum transfer time.
struct TEntryConnection {
    int Entry = 0;
    std::uint32_t Spare = 0; // four bytes the timetable file carries without meaning; kept as read
    double TransferTime = 0;
};

inline constexpr int ConnectionCapacity = 5;
inline constexpr int EntryListCapacity = 1000;

// One train's call at one station. Times are day fractions; NoTime (1.0) means none.
struct TTimetableEntry {
    int FromStation = 0;
    int ToStation = 0;
    int DesignatedTrack = 0;
    int LogTrack = 0;
    double PlanArrival = NoTime;
    double PlanDeparture = NoTime;
    double PrevDeparture = NoTime;
    double NextArrival = NoTime;
    std::uint8_t PassThrough = 0;
    int Train = 0; // timetable index in a plan list, live index in a live list
    int TrainNumber = 0;
    std::uint8_t Accepted = 0;
    std::uint8_t Finished = 0;
    double AcceptanceReceived = NoTime;
    double AcceptanceGiven = NoTime;
    double ActualArrival = NoTime;
    double NeighbourPredictedDeparture = NoTime;
    double ArrivalNoticeReceived = NoTime;
    double ArrivalNoticeGiven = NoTime;
    double NextCheckTime = NoTime;
    double OwnPredictedDeparture = NoTime;
    double ActualDeparture = NoTime;
    double DepartureNoticeReceived = NoTime;
    double SignalPassTime = NoTime;
    std::uint8_t DepartureAllowed = 0;
    std::uint8_t StopHere = 0;
    std::uint8_t TrackGroup = 0;
    TRowState RowState = TRowState::None;
    std::uint8_t Logged = 0;
    std::uint8_t AcceptanceGivenHidden = 0;
    std::uint8_t AcceptanceReceivedHidden = 0;
    int DelayMinutes = 0;
    int DwellSeconds = 0;
    std::uint8_t SpeedOnTime = 0;
    std::uint8_t SpeedLate = 0;
    std::array<TEntryConnection, ConnectionCapacity + 1> Extras{}; // 1..ExtraCount
    std::uint8_t ExtraCount = 0;
};

// A station's list of timetable entries (the live or the plan list), 1-based like RecordArray, which
// also knows each train's first entry, so that looking a train up costs no search. An entry's Train is
// given when the entry is added; the other fields are written through []. Whoever moves whole entries
// about through [] ends with setCount, which takes the trains' first entries anew.
class EntryList {
public:
    EntryList() = default;
    explicit EntryList(int capacity) { allocate(capacity); }

    void allocate(int capacity);
    void release();
    bool allocated() const { return records_.allocated(); }
    int capacity() const { return records_.capacity(); }
    int count() const { return records_.count(); }
    void setCount(int count);
    // Appends an entry after the last one and returns the new count.
    int add(const TTimetableEntry& entry);

    TTimetableEntry& operator[](int index) { return records_[index]; }
    const TTimetableEntry& operator[](int index) const { return records_[index]; }
    bool valid(int index) const { return records_.valid(index); }

    // The first entry whose Train is `train`; 0 when there is none.
    int firstOf(int train) const {
        const int found = train >= 0 && std::size_t(train) < first_.size() ? first_[std::size_t(train)]
                                                                           : firstBeyondIndex(train);
#ifdef _GLIBCXX_ASSERTIONS
        checkFirst(train, found);
#endif
        return found;
    }
    // Changes whenever entries are added or removed or the count is set: what was noted of the list
    // under one revision holds as long as it lasts. No two lists share a revision but copies.
    std::uint64_t revision() const {
        return revision_;
    }

private:
    void changed();
    void reindex();
    int search(int train) const;
    int firstBeyondIndex(int train) const;
    void checkFirst(int train, int found) const;

    RecordArray<TTimetableEntry> records_;
    std::vector<int> first_; // by train number: its first entry, 0 none; trains past its end have none
    std::uint64_t revision_ = 0;
};

// What an appended entry is made of (the constructors' arguments).
struct NewTimetableEntry {
    int FromStation = 0;
    int ToStation = 0;
    int DesignatedTrack = 0;
    double PlanArrival = NoTime;
    double PlanDeparture = NoTime;
    std::uint8_t PassThrough = 0;
    int Train = 0;
    int TrainNumber = 0;
    std::uint8_t TrackGroup = 0;
};

// Appends a new entry (every other time NoTime, dwell 30 s when it stops) and returns the new count.
int InitTimetableEntry(const NewTimetableEntry& fields, std::uint8_t StopHere, EntryList& entries);

// Appends an entry that stops exactly when Dwell is not 0, with its speeds and up to five connections
// (entry numbers and transfer times of equal length). Returns the new count. A full list or more than
// five connections raise RecordIndexError.
int AddTimetableEntry(const NewTimetableEntry& fields, int Dwell, std::uint8_t SpeedOnTime,
                      std::uint8_t SpeedLate, const std::vector<int>& connectionEntries,
                      const std::vector<double>& connectionTimes, EntryList& entries);

// The first of entries 1..count whose Train is `train`; 0 when none or count < 1.
inline int FindEntryOfTrain(int train, int count, const EntryList& entries) {
    const int k = entries.firstOf(train);
    return k <= count ? k : 0;
}
inline int FindEntryOfTrain(int train, const EntryList& entries) {
    return entries.firstOf(train);
}
// The same over a station's live list (live index) or plan list (timetable index).
int FindStationEntry(const NetworkModel& network, int train, int station);
int FindEditorEntry(const NetworkModel& network, int train, int station);

// Copies each live entry's neighbours' planned times: the departure at FromStation into PrevDeparture,
// the arrival at ToStation into NextArrival. Where the neighbour holds no entry of the train the field
// keeps NoTime.
void CopyNeighbourEntryTimes(NetworkModel& network);
