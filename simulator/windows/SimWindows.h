#pragma once

class MainWindow;
class IncomingCallWindow;
class OutgoingCallWindow;
class TrafficLogWindow;
class TrainListWindow;
class AboutBox;
class QuestionWindow;
class OccupiedTrackQuestion;

// The program's eight windows, created in this order by ProgramMain and kept for the whole run; each is
// none until it has been created.
struct SimWindows {
    MainWindow* mainWindow = nullptr;
    IncomingCallWindow* incomingCallWindow = nullptr;
    OutgoingCallWindow* outgoingCallWindow = nullptr;
    TrafficLogWindow* trafficLogWindow = nullptr;
    TrainListWindow* trainListWindow = nullptr;
    AboutBox* aboutBox = nullptr;
    QuestionWindow* questionWindow = nullptr;
    OccupiedTrackQuestion* occupiedTrackQuestion = nullptr;
};
