#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/drawing/LabelImagesAhead.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/ZoomCommands.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace grafikon {

class AnalogClock;
class DiagramPaintBox;
class EditorWindows;

// The editor's main window ("Program pro tvoření grafikonu"): menu, tool bar with the zoom caption and
// the clock, the diagram area and its two scroll bars. It owns the document, the view and the drawing the
// diagram area shows; its handlers call the logic and draw again.
class DiagramWindow : public QMainWindow {
public:
    DiagramWindow(EditorPorts& ports, EditorWindows& windows);

    DiagramDocument& document() { return doc_; }
    const DiagramView& view() const { return view_; }
    DiagramDrawing& drawing() { return diagramDrawing_; }

    // Shows the view in the paint box: drawn afresh after a change of the document, the zoom or the
    // highlight, else moved by the scroll step.
    void DrawGraph();
    // Whether label images for the zoom clicks from the view shown are still being made ahead.
    bool makingLabelImagesAhead() const { return labelImagesAheadTimer_->isActive(); }

    // The command handlers, as the menu and the tool buttons call them.
    void onNewDocument();   // "&Nový", tool button "Nový grafikon"
    void onOpen();          // "&Otevřít" (Ctrl+O), tool button "Otevřit grafikon"
    void onSave();          // "&Uložit" (Ctrl+S), "Uložit &jako...", tool button "Uložit grafikon"
    void onZoomIn();        // tool button "Zvětšit", key "+"
    void onZoomOut();       // tool button "Změnšit", key "-"
    void onAbout();         // "&O aplikaci..."
    void onImport();        // "Import..." (Ctrl+I)
    void onFindTrain();     // "Najdi vlak..." (Ctrl+F)
    void onEditStations();  // "&Stanice ...", tool button "Seznam stanic"
    void onEditTrains();    // "&Vlaky ...", tool button "Seznam vlaků"
    void onPrintToBitmap(); // "Tisk do bitmapy..."

    DiagramPaintBox* DiagramArea = nullptr;
    QScrollBar* HorizontalScrollBar = nullptr; // units of 5 px
    QScrollBar* VerticalScrollBar = nullptr;   // units of 2 px
    QWidget* ToolBar = nullptr;
    QLabel* ZoomLabel = nullptr;
    AnalogClock* Clock = nullptr;
    QAction* NewCommand = nullptr;           // "&Nový"
    QAction* OpenCommand = nullptr;          // "&Otevřít"
    QAction* SaveCommand = nullptr;          // "&Uložit"
    QAction* SaveAsCommand = nullptr;        // "Uložit &jako..."
    QAction* QuitCommand = nullptr;          // "&Konec"
    QAction* AboutCommand = nullptr;         // "&O aplikaci..."
    QAction* ImportCommand = nullptr;        // "Import..."
    QAction* PrintToBitmapCommand = nullptr; // "Tisk do bitmapy..."
    QAction* StationsCommand = nullptr;      // "&Stanice ..."
    QAction* TrainsCommand = nullptr;        // "&Vlaky ..."
    QAction* FindTrainCommand = nullptr;     // "Najdi vlak..."

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void layOut();
    void applyScrollBars();
    void showScrollPositions();
    // The keys of the window and its scroll bars: "+" and "-" zoom, the arrows scroll (Shift: further),
    // Esc ends the found train's highlight.
    bool handleKey(QKeyEvent* event);
    // Shows the view an arrow key moved: at once when the program sent the key, else once the keys that
    // came with it are handled, so that those of a held key are drawn as one step.
    void showScrollStep(bool fromWindowSystem);
    // Label editing and panning with the mouse on the diagram (DiagramWindowMouse.cpp): the left button
    // picks, drags and drops a train's label, the right button pans.
    void DiagramMousePressed(QMouseEvent* event);
    void DiagramMouseMoved(QMouseEvent* event);
    void DiagramMouseReleased(QMouseEvent* event);
    QToolButton* speedButton(const char* name, const QString& hint, QStyle::StandardPixmap icon, int left);
    // A few milliseconds of making label images ahead, whenever the window has nothing else to do.
    void makeLabelImagesAhead();

    EditorPorts& ports_;
    EditorWindows& windows_;
    DiagramDocument doc_;
    DiagramView view_;
    DiagramDrawing diagramDrawing_;
    DrawResult drawn_;
    ScrollState bars_;
    bool drawing_ = false;
    bool drawAgain_ = false;
    bool scrollStepWaiting_ = false; // an arrow key's step is to be drawn once the keys waiting are handled
    std::optional<LabelDrag> picked_;
    LabelImagesAhead labelImagesAhead_;
    QTimer* labelImagesAheadTimer_ = nullptr;
    bool panActive_ = false;
    QPoint panStart_;
};

} // namespace grafikon
