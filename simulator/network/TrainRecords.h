#pragma once

#include "common/TimeOfDay.h"
#include "simulator/network/RecordCodes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// One train. The same record serves the timetable's trains (TimetableTrains, as loaded and edited) and
// the running ones (LiveTrains); for a timetable train only the stored fields mean anything.
struct TTrain {
    std::uint8_t BaseSpeed = 0;
    TCreationType CreationType = TCreationType::Normal;
    std::uint8_t Kind = 0; // 1..27, TrainKindNames
    std::uint8_t Speed = 0;
    std::uint8_t HeadDir = 0;
    std::uint8_t RearDir = 0;
    std::uint8_t RunsToday = 0;
    int ContinuesAs = 0; // timetable index in a timetable train, live index in a live train
    int TrainNumber = 0;
    int TrainLength = 0;
    int Weight = 0;
    int HeadLinePos = 0;
    int RearLinePos = 0;
    int HeadPos = 0;
    int RearPos = 0;
    int HeadSection = 0; // in a timetable train created Placed: its start track
    int HeadSwitch = 0;
    int RearSection = 0;
    int RearSwitch = 0;
    double LastMoveTime = 0;
    double CancelTime = 0;
    std::uint8_t Active = 0;
    double PlaceTime = 0;
    double PrepTime = 0;
    // Minutes. A continuation of a late train takes over its whole lateness, which in a day started
    // late runs to hundreds of minutes: it is kept whole, not in a byte.
    int Delay = 0;
    int EndStation = 0;
    int StartStation = 0;
    int HeadStation = 0;
    int RearStation = 0;
    int HeadLine = 0;
    int RearLine = 0;
    double MetreRemainder = 0;
    int StopSignal = 0;
    std::uint8_t StopLamp = 0;
    std::uint8_t StopSignalBox = 0;
    std::uint8_t Standing = 0;
    std::uint8_t StartPending = 0;
    std::uint8_t HeadRouteEnd = 0;
    std::uint8_t HeadRouteEnd2 = 0;
    std::uint8_t HeadRouteStart = 0;
    std::uint8_t RearRouteEnd = 0;
    std::uint8_t RearRouteEnd2 = 0;
    std::uint8_t RearRouteStart = 0;
    std::uint8_t Placed = 0;
    std::uint8_t OnPlannedTrack = 0;
    int HeadNextPostPos = 0;
    int RearNextPostPos = 0;
    int HeadNextPost = 0;
    int RearNextPost = 0;
    std::uint8_t RunsOnDemand = 0;
    std::uint8_t Probability = 0;
    int RunDays = 0;
};

inline constexpr int TrainKindCount = 27;

// Abbreviation of each train kind, indexed by TTrain::Kind (entry 0 is unused).
inline const std::array<QString, TrainKindCount + 1> TrainKindNames{
    QString(),
    QStringLiteral("Os"),
    QStringLiteral("Sp"),
    QStringLiteral("R"),
    QStringLiteral("Ex"),
    QStringLiteral("IC"),
    QStringLiteral("EC"),
    QStringLiteral("Pn"),
    QStringLiteral("Sn"),
    QStringLiteral("Rn"),
    QStringLiteral("NEx"),
    QStringLiteral("Lv"),
    QStringLiteral("Mn"),
    QStringLiteral("Vleč"),
    QStringLiteral("Pv"),
    QStringLiteral("Služ"),
    QStringLiteral("EN"),
    QStringLiteral("Vn"),
    QStringLiteral("IC"),
    QStringLiteral("Ex"),
    QStringLiteral("R"),
    QStringLiteral("Os"),
    QStringLiteral("NEx"),
    QStringLiteral("Pn"),
    QStringLiteral("Sn"),
    QStringLiteral("Rn"),
    QStringLiteral("Lv"),
    QStringLiteral("Lv"),
};

// The passenger kinds: they stop with their middle at the platform's middle and do not leave a
// neighbour station before the planned departure.
inline constexpr std::array<std::uint8_t, 11> StoppingKinds{1, 2, 3, 4, 5, 6, 16, 18, 19, 20, 21};

// Kinds that may draw a long initial delay (up to 120 minutes).
inline constexpr std::array<std::uint8_t, 15> LongDelayKinds{7,  8,  9,  10, 11, 12, 13, 14,
                                                             15, 17, 22, 23, 24, 25, 26};

// Whether a kind is one of a list's, such as the two above; a value beyond a byte is none of them.
inline bool ByteInList(int value, std::span<const std::uint8_t> list) {
    for (std::uint8_t entry : list)
        if (entry == value)
            return true;
    return false;
}
