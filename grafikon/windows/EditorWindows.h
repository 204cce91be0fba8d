#pragma once

namespace grafikon {

class DiagramWindow;
class StationListEditor;
class TrainEditor;
class KilometreDialog;
class PrintToBitmapDialog;
class FindTrainDialog;
class ResizeProgressWindow;
class AboutBox;

// The editor's windows, created at start-up in this order and kept for the whole run.
class EditorWindows {
public:
    DiagramWindow* Form1 = nullptr;
    StationListEditor* Form2 = nullptr;
    TrainEditor* Form3 = nullptr;
    KilometreDialog* Form4 = nullptr;
    PrintToBitmapDialog* Form5 = nullptr;
    FindTrainDialog* Form6 = nullptr;
    ResizeProgressWindow* Form7 = nullptr;
    AboutBox* Form8 = nullptr;
};

} // namespace grafikon
