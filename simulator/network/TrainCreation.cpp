/*
 * Builds a live train from a timetable train's data in one of three ways: Normal, Placed or
 * Continuing. The three differ only in where the train stands and which times it carries. Each
 * creator fills the shared fields through baseTrain and then sets its own positions and times.
 * appendTrain then draws the initial delay, adds the train to LiveTrains and copies the delay into
 * the train's entry at its start station. A Placed train also queues its departure from the
 * platform as a station event.
 */
#include "simulator/network/TrainCreation.h"

#include "common/TimeOfDay.h"
#include "simulator/network/EventQueues.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/network/RandomPort.h"
#include "simulator/network/TrainRecords.h"

namespace {

// Head and rear share one direction, and Speed starts equal to BaseSpeed; positions, stations and
// times are left for each creator to set.
TTrain baseTrain(TCreationType creationType, const NewTrain& a) {
    TTrain t;
    t.CreationType = creationType;
    t.TrainNumber = a.TrainNumber;
    t.BaseSpeed = a.Speed;
    t.Speed = a.Speed;
    t.HeadDir = a.Direction;
    t.RearDir = a.Direction;
    t.TrainLength = a.TrainLength;
    t.Kind = a.Kind;
    t.ContinuesAs = a.ContinuesAs;
    t.StartStation = a.StartStation;
    t.EndStation = a.EndStation;
    t.Weight = 500;
    t.LastMoveTime = NoTime;
    return t;
}

// A train that starts at a neighbour station stands at its far end.
void standAtNeighbourEnd(const NetworkModel& network, TTrain& t) {
    // An invalid start station, such as 0, leaves the positions that the creator already set.
    if (!network.StationRecords.valid(t.StartStation))
        return;
    const TStation& start = network.StationRecords[t.StartStation];
    if (start.StationKind == TStationKind::Neighbour) {
        // A neighbour 600 long and a train 150 long give head 600 and rear 450, so the train ends
        // flush with the station's far end.
        t.HeadPos = start.Length;
        t.RearPos = start.Length - t.TrainLength;
    }
}

// Appends the train, hands its delay to its start-station entry and returns (live count, entry).
std::pair<int, int> appendTrain(NetworkModel& network, RandomPort& random, bool initialDelays, TTrain t) {
    t.Delay = DrawInitialDelay(random, t.Kind, initialDelays);
    const int count = network.LiveTrains.add(t);
    // An entry of 0 means the start station holds no entry of this train, so no delay is written
    // anywhere.
    const int entry = FindStationEntry(network, count, t.StartStation);
    if (entry != 0)
        network.StationRecords[t.StartStation].Entries[entry].DelayMinutes = t.Delay;
    return {count, entry};
}

} // namespace

std::uint8_t DrawInitialDelay(RandomPort& random, std::uint8_t kind, bool initialDelays) {
    int d = 0;
    // Each later hit replaces the earlier value rather than adding to it, so the last draw that
    // hits decides the delay.
    if (random.Random(5) == 3)
        d = random.Random(10) + 1;
    if (random.Random(10) == 5)
        d = random.Random(40) + 1;
    // The roll r is drawn for every kind, but only a kind in LongDelayKinds can turn a hit into a
    // long delay.
    const int r = random.Random(20);
    if (r == 5 && ByteInList(kind, LongDelayKinds))
        d = random.Random(120) + 1;
    if (!initialDelays)
        d = 0;
    return std::uint8_t(d);
}

int CreateTrainNormal(NetworkModel& network, RandomPort& random, bool initialDelays, const NewTrain& a,
                      double CancelTime) {
    TTrain t = baseTrain(TCreationType::Normal, a);
    t.HeadStation = a.StartStation;
    t.RearStation = a.StartStation;
    t.HeadPos = a.TrainLength;
    t.RearPos = 0;
    t.Active = 1;
    t.Placed = 1;
    t.CancelTime = CancelTime;
    t.PlaceTime = NoTime;
    standAtNeighbourEnd(network, t);
    return appendTrain(network, random, initialDelays, t).first;
}

int CreateTrainPlaced(NetworkModel& network, RandomPort& random, bool initialDelays, const NewTrain& a,
                      int StartTrack, double PlaceTime) {
    TTrain t = baseTrain(TCreationType::Placed, a);
    t.HeadStation = a.StartStation;
    t.RearStation = a.StartStation;
    t.HeadSection = StartTrack;
    t.RearSection = StartTrack;
    // Placed and continuing trains sit one unit in on their track, from 1 to TrainLength + 1.
    t.HeadPos = a.TrainLength + 1;
    t.RearPos = 1;
    t.OnPlannedTrack = 1;
    t.CancelTime = NoTime;
    t.PlaceTime = PlaceTime;
    const auto [count, entry] = appendTrain(network, random, initialDelays, t);
    if (entry != 0) {
        const TTimetableEntry& e = network.StationRecords[a.StartStation].Entries[entry];
        // DelayMinutes / 1440.0 turns minutes into a fraction of a day before it is added to the
        // planned departure; 30 minutes adds about 0.0208.
        AddStationEvent(network, StationEventCode::DispatchFromPlatform, entry, 0, a.StartStation,
                        e.PlanDeparture + e.DelayMinutes / 1440.0);
    }
    return count;
}

int CreateTrainContinuing(NetworkModel& network, RandomPort& random, bool initialDelays, const NewTrain& a,
                          double CancelTime, double PrepTime) {
    // No head or rear station is set here, so both keep their default of 0.
    TTrain t = baseTrain(TCreationType::Continuing, a);
    t.HeadPos = a.TrainLength + 1;
    t.RearPos = 1;
    t.OnPlannedTrack = 1;
    t.CancelTime = CancelTime;
    t.PlaceTime = NoTime;
    t.PrepTime = PrepTime;
    standAtNeighbourEnd(network, t);
    return appendTrain(network, random, initialDelays, t).first;
}
