#pragma once

struct SimState;
struct Ports;
class TickHost;

// The steps of a neighbour dispatcher S that RunStations takes in its pass.

// The message waiting at S from a station's call (offer, arrival notice, predicted departure, departure
// notice) or the closing of an offer accepted over block posts: judged and answered.
void EvaluateMessage(SimState& state, Ports& ports, TickHost& host, int S);

// The arrival notice that the block post calling S told it: judged and answered to the post.
void EvaluatePostArrivalNotice(SimState& state, TickHost& host, int S);

// S, in no call, looks through its timetable and places at most one call of its own.
void ScanTimetable(SimState& state, Ports& ports, int S);

// One step of the call S placed. GoOnIdle: the call was hung up or waits for a block post's answer, and S
// goes on as an idle station in this tick.
enum class OwnCallStep { Done, GoOnIdle };
OwnCallStep RunOwnCall(SimState& state, Ports& ports, TickHost& host, int S);
