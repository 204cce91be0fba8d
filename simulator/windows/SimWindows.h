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
    MainWindow* Form1 = nullptr;
    IncomingCallWindow* Form2 = nullptr;
    OutgoingCallWindow* Form3 = nullptr;
    TrafficLogWindow* Form4 = nullptr;
    TrainListWindow* Form5 = nullptr;
    AboutBox* Form6 = nullptr;
    QuestionWindow* Form7 = nullptr;
    OccupiedTrackQuestion* Form8 = nullptr;
};
