#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <vector>

// A box the day needs the user to read or answer. A tick opens none while it runs: its steps leave their
// boxes here, the tick runs to its end, and the boxes open one by one after it (traffic/DayBoxes.h). The
// day waits on them: no tick runs while one is left.
enum class DayBoxKind : std::uint8_t {
    Message,       // a plain message; the day goes on once it is read
    Error,         // an error box: a place the timetable cannot give, or a step of the tick that failed
    OccupiedTrack, // "Dotaz": wait two minutes, or put a train onto another track of its group
    GameOver,      // a train passed a block post without acceptance: the window closes once it is read
};

struct DayBox {
    DayBoxKind kind = DayBoxKind::Message;
    QString text;
    // The occupied-track question: the train waiting to be put onto its start track, and the tracks of its
    // group offered instead (their sections, and their names as the list shows them).
    int train = 0;
    std::vector<int> tracks;
    QStringList trackNames;
};

struct DayBoxesState {
    // The boxes left by the ticks, in the order their steps left them.
    std::deque<DayBox> DayBoxes;
    // One of them is open: the loop that opens them is running.
    bool DayBoxOpen = false;
    // A train passed a block post without acceptance: nothing more runs in the day; the game-over box is
    // left, and the window closes once it has been read.
    bool GameOver = false;
};
