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
    DiagramWindow* diagramWindow = nullptr;
    StationListEditor* stationListEditor = nullptr;
    TrainEditor* trainEditor = nullptr;
    KilometreDialog* kilometreDialog = nullptr;
    PrintToBitmapDialog* printToBitmapDialog = nullptr;
    FindTrainDialog* findTrainDialog = nullptr;
    ResizeProgressWindow* resizeProgressWindow = nullptr;
    AboutBox* aboutBox = nullptr;
};

} // namespace grafikon
