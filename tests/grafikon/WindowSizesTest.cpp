// Every window of the diagram editor fits a screen of 1024 x 768 pixels with all its buttons, opened as
// the program opens it (the test program runs on such a screen).

#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "fakes/ScreenFit.h"
#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace grafikon;

// Builds the whole window set over fake dialogs and files, then shows the main window and each
// dialog in turn and checks each against the screen.
TEST(EditorWindowSizes, EveryEditorWindowFitsTheScreen) {
    SetApplicationTitle();
    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    EditorWindowSet editor(ports);
    EditorWindows& w = editor.windows;
    w.diagramWindow->document() = FixtureDocument();
    w.diagramWindow->show();
    // Lets the show and maximizing take effect before the window's geometry is measured.
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.diagramWindow->isMaximized());
    // An empty text from OffTheScreen is what counts as fitting.
    EXPECT_EQ(OffTheScreen(*w.diagramWindow), "");

    // The print dialog is first filled from the document, as it is before the program opens it.
    w.printToBitmapDialog->ResetForOpening(w.diagramWindow->document());
    QWidget* const dialogs_[] = {
        w.stationListEditor, w.trainEditor,          w.kilometreDialog, w.printToBitmapDialog,
        w.findTrainDialog,   w.resizeProgressWindow, w.aboutBox};
    // Each dialog is shown, measured once events are processed, and hidden again before the next;
    // its object name tells which one failed.
    for (QWidget* window : dialogs_) {
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(OffTheScreen(*window), "") << window->objectName().toStdString();
        window->hide();
    }
}
