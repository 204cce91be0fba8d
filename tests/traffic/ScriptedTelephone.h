#pragma once

#include "simulator/network/RecordCodes.h"

#include <map>
#include <set>

struct SimState;

// Plays Tarnovec's telephone for a test day at the level of the records, step by step as the keys, the
// handset and the call dialogs do: it answers every call of a neighbour or a block post and accepts what
// is said; it offers each chosen train to its next station before it leaves (a predicted departure over a
// line block) and gives the arrival notice of each chosen train that has come in. Call act() before every
// tick.
class ScriptedTelephone {
public:
    ScriptedTelephone(SimState& state, std::set<int> trains);
    void act();

    int callsPlaced = 0;
    int callsAnswered = 0;
    int refusals = 0;

private:
    struct Placed {
        int station = 0;
        int post = 0; // a call to a block post
        int link = 0;
        TMessageKind kind = TMessageKind::None;
        int train = 0;
        double time = 0;
        bool said = false;
    };

    void answerRinging();
    void replyToCaller();
    void goOnWithOwnCall();
    void placeNextCall();
    bool ring(int station, TMessageKind kind, int train, double time);
    bool ringPost(int post, int train);
    void goOnWithPostCall();
    void recordAnswer();
    void tearDown();

    SimState& s_;
    std::set<int> trains_;
    Placed call_;
    std::map<int, double> notBefore_; // train -> earliest next offer after a refusal
};
