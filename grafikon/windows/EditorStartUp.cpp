/*
 * Builds the editor's windows and holds them for the run: the main window first, then each other
 * window as its child, with a raw pointer to each put in the public EditorWindows as it is made.
 * Owned keeps the unique pointers out of the header and tears them down in a fixed order. The
 * set's destructor empties EditorWindows before the windows go, and SetApplicationTitle names the
 * application for Qt.
 */
#include "grafikon/windows/EditorStartUp.h"

#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>

namespace grafikon {

struct EditorWindowSet::Owned {
    std::unique_ptr<DiagramWindow> diagramWindow;
    std::unique_ptr<StationListEditor> stationListEditor;
    std::unique_ptr<TrainEditor> trainEditor;
    std::unique_ptr<KilometreDialog> kilometreDialog;
    std::unique_ptr<PrintToBitmapDialog> printToBitmapDialog;
    std::unique_ptr<FindTrainDialog> findTrainDialog;
    std::unique_ptr<ResizeProgressWindow> resizeProgressWindow;
    std::unique_ptr<AboutBox> aboutBox;

    // Every other window is a Qt child of the main window, and the main window's destructor
    // deletes its remaining children. Resetting the children first takes each out of the parent's
    // list, so none is deleted twice.
    ~Owned() {
        aboutBox.reset();
        resizeProgressWindow.reset();
        findTrainDialog.reset();
        printToBitmapDialog.reset();
        kilometreDialog.reset();
        trainEditor.reset();
        stationListEditor.reset();
        diagramWindow.reset();
    }
};

EditorWindowSet::EditorWindowSet(EditorPorts& ports) : owned_(std::make_unique<Owned>()) {
    Owned& o = *owned_;
    // The main window gets the EditorWindows by reference while every pointer in it is still null;
    // the entries are filled only after it exists.
    o.diagramWindow = std::make_unique<DiagramWindow>(ports, windows);
    windows.diagramWindow = o.diagramWindow.get();
    QWidget* parent = o.diagramWindow.get();
    o.stationListEditor = std::make_unique<StationListEditor>(parent);
    windows.stationListEditor = o.stationListEditor.get();
    o.trainEditor = std::make_unique<TrainEditor>(parent);
    windows.trainEditor = o.trainEditor.get();
    o.kilometreDialog = std::make_unique<KilometreDialog>(parent);
    windows.kilometreDialog = o.kilometreDialog.get();
    o.printToBitmapDialog = std::make_unique<PrintToBitmapDialog>(parent);
    // The print-to-bitmap dialog gets the printer port here, once, for the whole run.
    o.printToBitmapDialog->setPrinter(ports.printer);
    windows.printToBitmapDialog = o.printToBitmapDialog.get();
    o.findTrainDialog = std::make_unique<FindTrainDialog>(parent);
    windows.findTrainDialog = o.findTrainDialog.get();
    o.resizeProgressWindow = std::make_unique<ResizeProgressWindow>(parent);
    windows.resizeProgressWindow = o.resizeProgressWindow.get();
    o.aboutBox = std::make_unique<AboutBox>(parent);
    windows.aboutBox = o.aboutBox.get();
}

EditorWindowSet::~EditorWindowSet() {
    // The main window, destroyed last, finds no window that has gone already (it draws with the progress
    // window).
    windows = EditorWindows{};
    owned_.reset();
}

void SetApplicationTitle() {
    QApplication::setApplicationName(QStringLiteral("Dediroze"));
    QApplication::setApplicationDisplayName(ApplicationTitle);
}

} // namespace grafikon
