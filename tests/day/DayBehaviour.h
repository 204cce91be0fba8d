#pragma once

class RandomPort;

// How far the scripted dispatcher of a day strays from working every train in time: each field is a chance
// in a thousand, drawn at every decision it concerns. All zero: the dispatcher who works the day well.
struct DayBehaviour {
    int lateRoutes = 0;       // a tick in which no route is set
    int refusedOffers = 0;    // an offer or predicted departure of a neighbour refused
    int droppedCalls = 0;     // an own call given up at a step where its dialog may be closed
    int sentUnaccepted = 0;   // a train's exit route set before its next station accepted it
    int emergencyCancels = 0; // a tick in which a lit route is cancelled with its emergency button
    int randomClicks = 0;     // a tick in which a click lands anywhere on either panel
    int switchesTurned = 0;   // a tick in which the lever of a switch a train will trail is turned against it
    int controlClicks = 0;    // a tick in which a click lands on a button or lever of the panel shown
};

// Draws one chance of `perMille` in a thousand; no draw at all for a chance of 0, so that the good
// dispatcher's day draws exactly as before.
bool Chance(RandomPort& random, int perMille);
