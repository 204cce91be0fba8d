#pragma once

#include <cstdint>

struct NetworkModel;
class RandomPort;

// What the three train creators share: the timetable train's fields, its continuation as a live index
// and the stations it starts and ends at.
struct NewTrain {
    int TrainNumber = 0;
    std::uint8_t Speed = 0;
    std::uint8_t Direction = 0;
    int TrainLength = 0;
    std::uint8_t Kind = 0;
    int ContinuesAs = 0;
    int StartStation = 0;
    int EndStation = 0;
};

// The random initial delay in minutes. Its three to six draws are made whether or not delays are on;
// with delays off the result is 0.
std::uint8_t DrawInitialDelay(RandomPort& random, std::uint8_t kind, bool initialDelays);

// Each creator appends one live train to LiveTrains, draws its initial delay, writes the delay into
// the train's live entry at its start station (when it has one) and returns the new live count.
// A full LiveTrains raises RecordIndexError.
int CreateTrainNormal(NetworkModel& network, RandomPort& random, bool initialDelays, const NewTrain& train,
                      double CancelTime);
// Also queues the station event DispatchFromPlatform at the entry's planned departure plus the delay,
// when the start station holds an entry of the train.
int CreateTrainPlaced(NetworkModel& network, RandomPort& random, bool initialDelays, const NewTrain& train,
                      int StartTrack, double PlaceTime);
int CreateTrainContinuing(NetworkModel& network, RandomPort& random, bool initialDelays,
                          const NewTrain& train, double CancelTime, double PrepTime);
