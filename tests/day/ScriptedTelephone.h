#pragma once

#include "day/DayBehaviour.h"
#include "day/StationEntries.h"
#include "simulator/network/RecordCodes.h"

#include <functional>
#include <map>
#include <set>

struct SimState;
struct Ports;
class RandomPort;
class TelephoneHost;

// Plays Tarnovec's telephone for a test day through the same calls as the telephone's keys, the ringing
// key, the handset and the two call dialogs: it answers every call of a neighbour or a block post and
// accepts what is said, but for an offer of a train against a train of Tarnovec that has the line, or of a
// train with no way in to a free track of its group (nor one a train is to be placed on before it is in);
// it offers each chosen train to its next station before
// it leaves (a predicted departure over a line block) once it has a track to go to and no train is coming the
// other way, gives the arrival notice of each chosen train that has come in (a train that passes, once it
// stands wholly in the station past the entry signal) and the departure notice of each that has left. A
// behaviour other than the good one refuses offers and gives up its own calls at random. Call act() before
// every tick.
class ScriptedTelephone {
public:
    ScriptedTelephone(SimState& state, Ports& ports, TelephoneHost& host, std::set<int> trains,
                      const DayBehaviour& behaviour, RandomPort& choices);
    void act();

    // Why a neighbour's offer or predicted departure was refused: at random, as the behaviour chances it;
    // or because it had to be: the single line is another train's (a train of Tarnovec accepted by that
    // neighbour and not yet out on it, or a train from it accepted and not yet come in), or the way-in rule
    // (no track of its group free, or no way in to one: wayIn).
    enum class Refusal { None, AtRandom, LineTaken, NoWayIn };
    // The last answer to a neighbour's offer or predicted departure of a train: the refusal (None when it
    // was accepted) and the departure from the neighbour that the offer said.
    struct Answer {
        Refusal refusal = Refusal::None;
        double departs = NoTime;
    };
    // The last answer about `train`; none when it was never offered here.
    Answer lastAnswer(int train) const;
    // Whether it refused an offer or predicted departure of `train` at least once.
    bool refusedOnce(int train) const;
    // Whether train k, with its row at Tarnovec, has a track to go to there: it stands on a track of its
    // group, or one of them is free of trains.
    bool hasATrack(int k) const;
    // A train of Tarnovec accepted by `station` and not yet out on the line: the single line is its.
    bool ownTrainLeavingFor(int station) const;
    // Whether train k, with its row `e` at Tarnovec, has come in from its line: arrived, or (a train that
    // passes) wholly in the station past the entry signal.
    bool cameIn(int k, const TTimetableEntry& e) const;
    // Whether a train offered from a neighbour, to leave it at `departs`, could be taken in
    // (ScriptedDispatcher::wayIn); none: it could.
    std::function<bool(int train, double departs)> wayIn;

    int callsPlaced = 0;
    int callsAnswered = 0;
    int refusals = 0; // answers to its own offers that held the train
    // The neighbours' offers and predicted departures it refused, counted by why: the seed's random
    // refusals apart from those it had to make.
    struct Refusals {
        int atRandom = 0;
        int lineTaken = 0;
        int noWayIn = 0;
        int all() const { return atRandom + lineTaken + noWayIn; }
    };
    Refusals offersRefused;
    int lastRefused = 0;  // the train of the latest of them
    int noticesGiven = 0; // departure notices
    int callsDropped = 0;

private:
    struct Placed {
        int station = 0;
        int post = 0; // a call to a block post
        TMessageKind kind = TMessageKind::None;
        int train = 0;
        bool chosen = false; // the kind and the train are chosen in the dialog
    };

    bool answerRinging();
    void goOnWithIncoming();
    void goOnWithOutgoing();
    void chooseMessage();
    void recordAnswer();
    void hangUp();
    // Why the offer of `train` (its row `e` at Tarnovec), to leave its neighbour at `departs`, must be
    // refused; None when it may be accepted.
    Refusal forcedRefusal(int train, double departs, const TTimetableEntry& e) const;
    // A call about the train put off (its offer refused, or the train not in the dialog's list).
    bool waits(int train) const;
    // A train from `station` (other than `except`) accepted here and not yet come in: the single line is
    // its, and a train of Tarnovec offered the other way could only meet it.
    bool trainComingFrom(int station, int except = 0) const;
    void placeNextCall();
    bool ring(int station, int post, TMessageKind kind, int train);

    SimState& s_;
    Ports& ports_;
    TelephoneHost& host_;
    std::set<int> trains_;
    StationEntries atTarnovec_;
    const DayBehaviour& behaviour_;
    RandomPort& choices_;
    Placed call_;
    std::map<int, double> notBefore_;   // train -> earliest next call about it
    std::set<int> noticeTried_;         // trains whose departure notice has been given or tried
    std::map<int, Answer> lastAnswers_; // train -> the last answer to an offer of it
    std::set<int> refusedOnce_;         // trains an offer of which was refused
    int lastKeyAnswered_ = 0;           // station keys first, then the block posts' keys
};
