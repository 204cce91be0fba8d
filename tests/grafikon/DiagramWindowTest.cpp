// The editor as it starts: its windows, the main window's layout, and opening and saving a diagram
// through the ports.

#include "grafikon/windows/DiagramWindow.h"
#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "LabelImageChecks.h"
#include "NetworkDiagram.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/AnalogClock.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/EditorWindows.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// Members are initialised in declaration order, so the fake ports exist before EditorPorts holds
// them and EditorPorts before the window set is built from it; the constructor body, and with it
// SetApplicationTitle, runs after all of them.
struct EditorTest : testing::Test {
    EditorTest() { SetApplicationTitle(); }

    // Reads the main window's current frame and, like the free AnyPixel, skips the 40 leftmost
    // columns and stops at the first match.
    bool anyPixel(const QColor& colour) {
        const QImage& frame = diagramWindow().DiagramArea->frame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 40; x < frame.width(); ++x)
                if (frame.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    DiagramWindow& diagramWindow() { return *editor.windows.diagramWindow; }

    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    EditorWindowSet editor{ports};
    // QTemporaryDir removes its directory with the fixture, so the files of one test never reach
    // another.
    QTemporaryDir dir;
};

} // namespace

TEST_F(EditorTest, StartsWithAnEmptyDiagramAtZoomFourMaximised) {
    // Zoom levels step by 25 %: level 4 shows 100 %, level 21 shows 525 % and level 2 shows 50 %;
    // level 4 goes with scale 2.0.
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Dediroze 1.0"));
    EXPECT_EQ(diagramWindow().windowTitle(), QStringLiteral("Program pro tvoření grafikonu"));
    EXPECT_TRUE(diagramWindow().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 4);
    EXPECT_EQ(diagramWindow().view().Scale, 2.0);
    EXPECT_EQ(diagramWindow().ZoomLabel->text(), QStringLiteral("100 %"));
    EXPECT_TRUE(diagramWindow().document().NoDocument());
    ASSERT_NE(editor.windows.aboutBox, nullptr);
    EXPECT_EQ(editor.windows.resizeProgressWindow->windowTitle(), QStringLiteral("Měním velikost grafikonu"));
    EXPECT_EQ(editor.windows.stationListEditor->windowTitle(), QStringLiteral("Seznam stanic"));
    // The empty time axis at 5·z + 20.
    diagramWindow().show();
    // Processing events lets the window lay out and paint before its frame is read.
    QApplication::processEvents();
    EXPECT_EQ(diagramWindow().DiagramArea->frame().pixelColor(200, 40), Olive);
    // An empty document draws no blue train path.
    EXPECT_FALSE(anyPixel(PathBlue));
}

TEST_F(EditorTest, AboutBoxShowsTheProjectsVersionAmongItsTexts) {
    QStringList texts;
    for (const QLabel* label : editor.windows.aboutBox->findChildren<QLabel*>())
        texts << label->text();
    // SIM_PROJECT_VERSION is joined to the literal at compile time; the labels must appear in
    // exactly this order, as findChildren returns them.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Dediroze"), QStringLiteral("Verze: " SIM_PROJECT_VERSION),
                                  QStringLiteral("Program pro tvoření grafikonu vlakové dopravy."),
                                  AboutBox::ContactAddress, AboutBox::WebPage}));
}

TEST_F(EditorTest, LayoutFollowsTheClientArea) {
    // The window leaves the maximised state so that resize sets its size.
    diagramWindow().setWindowState(Qt::WindowNoState);
    diagramWindow().show();
    diagramWindow().resize(800, 600);
    QApplication::processEvents();
    const QWidget* client = diagramWindow().centralWidget();
    const int w = client->width();
    const int h = client->height();
    // The scroll bars take 17 pixels on the right and 16 at the bottom: a client 780 wide leaves a
    // paint box 763 wide.
    EXPECT_EQ(diagramWindow().DiagramArea->width(), w - 17);
    EXPECT_EQ(diagramWindow().DiagramArea->geometry().bottom() + 1, h - 16);
    EXPECT_EQ(diagramWindow().HorizontalScrollBar->y(), h - 16);
    EXPECT_EQ(diagramWindow().VerticalScrollBar->x(), w - 17);
    // The clock sits 60 pixels in from the toolbar's right end.
    EXPECT_EQ(diagramWindow().Clock->x(), diagramWindow().ToolBar->width() - 60);
    // A size below 600 by 400 is held at that minimum.
    diagramWindow().resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(diagramWindow().width(), 600);
    EXPECT_GE(diagramWindow().height(), 400);
}

// The file is written by WriteDiagram, opened through the fake port, then saved to another path;
// the saved bytes must equal WriteDiagram of the document now in the window.
TEST_F(EditorTest, OpenedDiagramIsDrawnAndSavedAgainByteForByte) {
    const QString path = dir.filePath(QStringLiteral("line.gvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteDiagram(FixtureDocument()));
    }
    diagramWindow().show();
    QApplication::processEvents();
    files.openAnswer = path;
    diagramWindow().OpenCommand->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(diagramWindow().document().NoDocument());
    EXPECT_TRUE(anyPixel(Qt::black)); // the passenger train's path and the top station line
    EXPECT_TRUE(anyPixel(Olive));

    files.saveAnswer = dir.filePath(QStringLiteral("copy.gvd"));
    diagramWindow().SaveCommand->trigger();
    QFile copy(*files.saveAnswer);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), WriteDiagram(diagramWindow().document()));
    // The save dialog is told which file is open.
    EXPECT_EQ(files.saveOptions.back().fileInUse, path);
}

// While it waits for the user, the window makes the label images that the zoom clicks from its view
// draw: once it is done after opening a diagram, every font size has its images and no click onto another
// zoom makes one. A label turned in between is drawn, and made ahead, from its new angle.
TEST_F(EditorTest, LabelImagesOfTheZoomClicksAreMadeWhileTheWindowWaits) {
    const QString path = dir.filePath(QStringLiteral("sit.gvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteDiagram(NetworkDiagram(60, 300)));
    }
    DiagramWindow& window = diagramWindow();
    const DiagramDocument& doc = window.document();
    window.show();
    QApplication::processEvents();
    files.openAnswer = path;
    window.OpenCommand->trigger();
    ASSERT_FALSE(doc.NoDocument());
    // Right after opening, making label images ahead has started.
    EXPECT_TRUE(window.makingLabelImagesAhead());
    // Some made ahead: one of them turned where it lies, as dropping it with Shift held does.
    const LabelImageKeys drawn = KeysOfLabelImages(window.drawing(), doc);
    // Returns how many leading keys still match those drawn on opening: if 3 of 5 match, it
    // returns 3, the index of the first image made ahead.
    const auto firstMadeAhead = [&] {
        const LabelImageKeys now = KeysOfLabelImages(window.drawing(), doc);
        return size_t(std::mismatch(now.begin(), now.end(), drawn.begin()).first - now.begin());
    };
    // Events are pumped until an image made ahead shows up or the making ends.
    while (firstMadeAhead() == drawn.size() && window.makingLabelImagesAhead())
        QApplication::processEvents();
    const size_t turned = firstMadeAhead();
    // This fails if the making ended before any image ahead appeared.
    ASSERT_LT(turned, drawn.size());
    LabelDrag drag;
    drag.index = int(turned) + 1;
    drag.dragged = {400, 100, 460, 114};
    drag.newAngle = 0.7;
    PlaceLabel(window.document(), window.view(), drag, false, true);
    window.DrawGraph();
    // qWaitFor keeps processing events for up to 60 seconds; the assertion stops the test if the
    // making never ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.makingLabelImagesAhead(); }, 60000));
    // Each font class from 0 to PaintBoxFontClasses − 1 must have at least one image.
    for (int c = 0; c < PaintBoxFontClasses; ++c)
        EXPECT_GT(LabelImagesInSize(window.drawing(), doc, c), 0) << "font size " << c;
    ExpectLabelImagesShowTheirLabels(window.drawing(), doc);
    EXPECT_EQ(doc.TrainLabels()[turned].Angle, 0.7);
    const LabelImageKeys made = KeysOfLabelImages(window.drawing(), doc);
    // Zooming in step by step up to MaxZoomLevel must leave the set of keys unchanged, so no click
    // makes a new image.
    while (window.view().ZoomLevel < MaxZoomLevel) {
        window.onZoomIn();
        EXPECT_EQ(KeysOfLabelImages(window.drawing(), doc), made)
            << "the click onto zoom " << window.view().ZoomLevel;
    }
}

TEST_F(EditorTest, DamagedFileIsRefusedAndTheDiagramStays) {
    const QString good = dir.filePath(QStringLiteral("good.gvd"));
    const QString bad = dir.filePath(QStringLiteral("bad.gvd"));
    const QByteArray bytes = WriteDiagram(FixtureDocument());
    // The damaged file holds only the first 100 bytes of the good one.
    for (const auto& [name, content] : {std::pair{good, bytes}, std::pair{bad, bytes.left(100)}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    files.openAnswer = good;
    diagramWindow().onOpen();
    // A snapshot of the good document, to compare with after the refused open.
    const QByteArray before = WriteDiagram(diagramWindow().document());
    files.openAnswer = bad;
    diagramWindow().onOpen();
    // Exactly one error, and the document stays byte for byte as it was.
    EXPECT_EQ(dialogs.errors, QStringList{ReadErrorText});
    EXPECT_EQ(WriteDiagram(diagramWindow().document()), before);
    EXPECT_FALSE(diagramWindow().document().NoDocument());
}

TEST_F(EditorTest, ZoomStepsChangeTheCaptionWithinTheirRange) {
    diagramWindow().show();
    // Thirty steps overshoot both ends: zoom stops at 21 going in and at 2 going out.
    for (int i = 0; i < 30; ++i)
        diagramWindow().onZoomIn();
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 21);
    EXPECT_EQ(diagramWindow().ZoomLabel->text(), QStringLiteral("525 %"));
    for (int i = 0; i < 30; ++i)
        diagramWindow().onZoomOut();
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 2);
    EXPECT_EQ(diagramWindow().ZoomLabel->text(), QStringLiteral("50 %"));
    // A plus key press with its text "+" sent to the window zooms in one step, from 2 to 3.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QApplication::sendEvent(&diagramWindow(), &plus);
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 3);
}

TEST_F(EditorTest, NewDocumentEmptiesTheDiagram) {
    diagramWindow().document() = FixtureDocument();
    diagramWindow().show();
    diagramWindow().DrawGraph();
    // Scrolling to the bar's maximum brings the red path into view before New empties the
    // document.
    diagramWindow().HorizontalScrollBar->setValue(
        diagramWindow().HorizontalScrollBar->maximum()); // late evening
    EXPECT_TRUE(anyPixel(PathRed));                      // the cancelling freight train
    diagramWindow().NewCommand->trigger();
    EXPECT_TRUE(diagramWindow().document().NoDocument());
    EXPECT_FALSE(anyPixel(PathRed));
}

// The components keep the names of the window design as their object names, by which they are found.
TEST_F(EditorTest, ComponentsKeepTheirDesignNames) {
    const EditorWindows& w = editor.windows;
    DiagramWindow& main = diagramWindow();
    // Each entry pairs a window, a design name and the component that must carry it.
    const struct {
        const QObject* window;
        const char* name;
        const QObject* component;
    } components[] = {
        {&main, "PaintBox1", main.DiagramArea},
        {&main, "ScrollBar1", main.HorizontalScrollBar},
        {&main, "ScrollBar2", main.VerticalScrollBar},
        {&main, "Panel1", main.ToolBar},
        {&main, "Label1", main.ZoomLabel},
        {&main, "AnalogClock1", main.Clock},
        {&main, "Nov1", main.NewCommand},
        {&main, "Otevt1", main.OpenCommand},
        {&main, "Uloit1", main.SaveCommand},
        {&main, "Uloitjako1", main.SaveAsCommand},
        {&main, "Import1", main.ImportCommand},
        {&main, "Tiskdobitmapy1", main.PrintToBitmapCommand},
        {&main, "Konec1", main.QuitCommand},
        {&main, "Stanice1", main.StationsCommand},
        {&main, "Vlaky1", main.TrainsCommand},
        {&main, "Najdivlak1", main.FindTrainCommand},
        {&main, "Oaplikaci1", main.AboutCommand},
        {w.stationListEditor, "StringGrid1", w.stationListEditor->Grid},
        {w.stationListEditor, "BorCheck1", w.stationListEditor->KindBoxes[0]},
        {w.stationListEditor, "CheckBox6", w.stationListEditor->KindBoxes[6]},
        {w.stationListEditor, "BitBtn1", w.stationListEditor->OkButton},
        {w.trainEditor, "StringGrid1", w.trainEditor->TrainGrid},
        {w.trainEditor, "StringGrid2", w.trainEditor->RouteGrid},
        {w.trainEditor, "ListBox1", w.trainEditor->StationList},
        {w.trainEditor, "CheckBox1", w.trainEditor->CancellingBox},
        {w.trainEditor, "CheckBox2", w.trainEditor->OnDemandBox},
        {w.trainEditor, "BitBtn3", w.trainEditor->InsertKilometreButton},
        {w.kilometreDialog, "SpinEdit1", w.kilometreDialog->KilometreSpin},
        {w.printToBitmapDialog, "SpinEdit1", w.printToBitmapDialog->LayersSpin},
        {w.printToBitmapDialog, "RadioButton5", w.printToBitmapDialog->KmSpanOption},
        {w.printToBitmapDialog, "MaskEdit2", w.printToBitmapDialog->ToTimeEdit},
        {w.printToBitmapDialog, "ComboBox3", w.printToBitmapDialog->ResolutionList},
        {w.printToBitmapDialog, "CheckBox1", w.printToBitmapDialog->LegendBox},
        {w.findTrainDialog, "Edit1", w.findTrainDialog->NumberEdit},
        {w.resizeProgressWindow, "Label1", w.resizeProgressWindow->StageCaption},
        {w.resizeProgressWindow, "Gauge1", w.resizeProgressWindow->Gauge},
    };
    // findChild searches the window's descendants by object name and must return exactly the
    // listed object; the same name may recur in another window, as "StringGrid1" does.
    for (const auto& c : components)
        EXPECT_EQ(c.window->findChild<QObject*>(QString::fromLatin1(c.name)), c.component) << c.name;
    // The windows themselves carry their design names as object names.
    const struct {
        const QObject* window;
        const char* name;
    } windows[] = {{&main, "Form1"},
                   {w.stationListEditor, "Form2"},
                   {w.trainEditor, "Form3"},
                   {w.kilometreDialog, "Form4"},
                   {w.printToBitmapDialog, "Form5"},
                   {w.findTrainDialog, "Form6"},
                   {w.resizeProgressWindow, "Form7"},
                   {w.aboutBox, "Form8"}};
    for (const auto& window : windows)
        EXPECT_EQ(window.window->objectName(), QString::fromLatin1(window.name));
}
