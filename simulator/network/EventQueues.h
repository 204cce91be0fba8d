#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/network/RecordCodes.h"

#include <array>
#include <cstdint>

struct NetworkModel;

// One delayed action of a simulated dispatcher or signalman. Stations and block posts queue the same
// record, each with its own codes.
template <typename CodeType> struct TQueuedEvent {
    CodeType Code{};
    double DueTime = 0;
    int Param1 = 0;
    int Param2 = 0;
};
using TStationEvent = TQueuedEvent<StationEventCode>;
using TBlockPostEvent = TQueuedEvent<BlockPostEventCode>;

inline constexpr int StationEventCapacity = 100;
inline constexpr int BlockPostEventCapacity = 50;

// Raised when an event would not fit its queue: the event is not dropped without a word.
class EventQueueFull : public RecordIndexError {
public:
    using RecordIndexError::RecordIndexError;
};

// A queue of timed events kept in the order of appending (never sorted by due time). Positions
// 1..count() hold the entries; removing one moves the later ones down. Fixed room, no allocation.
template <typename Event, int Capacity> class EventQueue {
public:
    int count() const { return count_; }
    bool full() const { return count_ >= Capacity; }

    // Appends after the last entry; false, with nothing written, when the queue is full.
    bool append(const Event& event) {
        if (full())
            return false;
        items_[std::size_t(++count_)] = event;
        return true;
    }

    void removeAt(int position) {
        checked(position);
        for (int k = position; k < count_; ++k)
            items_[std::size_t(k)] = items_[std::size_t(k + 1)];
        items_[std::size_t(count_)] = Event{};
        --count_;
    }

    Event& operator[](int position) { return items_[checked(position)]; }
    const Event& operator[](int position) const { return items_[checked(position)]; }

private:
    std::size_t checked(int position) const {
        if (position < 1 || position > count_)
            throw RecordIndexError("event position " + std::to_string(position) + " outside 1.." +
                                   std::to_string(count_));
        return std::size_t(position);
    }

    std::array<Event, Capacity + 1> items_{};
    int count_ = 0;
};

using StationEventQueue = EventQueue<TStationEvent, StationEventCapacity>;
using BlockPostEventQueue = EventQueue<TBlockPostEvent, BlockPostEventCapacity>;

// Append one event to the queue of station (StationRecords) or block post (BlockPostRecords) number
// `station` / `post`. A full queue raises EventQueueFull with a message for the error box.
void AddStationEvent(NetworkModel& network, StationEventCode Code, int Param1, int Param2, int station,
                     double Due);
void AddBlockPostEvent(NetworkModel& network, BlockPostEventCode Code, int Param1, int Param2, int post,
                       double Due);
