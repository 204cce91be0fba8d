#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramRendering.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/ZoomCommands.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <optional>

namespace grafikon {

class AnalogClock;
class DiagramPaintBox;
class EditorWindows;

// The editor's main window ("Program pro tvoření grafikonu"): menu, tool bar with the zoom caption and
// the clock, the diagram area and its two scroll bars. It owns the document and the view; its handlers
// call the logic and draw again.
class DiagramWindow : public QMainWindow {
public:
    DiagramWindow(EditorPorts& ports, EditorWindows& windows);

    DiagramDocument& document() { return doc_; }
    const DiagramView& view() const { return view_; }

    // Draws the diagram into the paint box (a full drawing when the document asks for one).
    void DrawGraph();

    // The command handlers, as the menu and the tool buttons call them.
    void onNewDocument();
    void onOpen();
    void onSave();
    void onZoomIn();
    void onZoomOut();
    void onAbout();
    void onImport();
    void onFindTrain();
    void onEditStations();
    void onEditTrains();
    void onPrintToBitmap();

    DiagramPaintBox* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr; // horizontal, units of 5 px
    QScrollBar* ScrollBar2 = nullptr; // vertical, units of 2 px
    QWidget* Panel1 = nullptr;        // the tool bar
    QLabel* Label1 = nullptr;         // zoom caption
    AnalogClock* AnalogClock1 = nullptr;
    QAction* Nov1 = nullptr;
    QAction* Otevt1 = nullptr;
    QAction* Uloit1 = nullptr;
    QAction* Uloitjako1 = nullptr;
    QAction* Konec1 = nullptr;
    QAction* Oaplikaci1 = nullptr;
    QAction* Import1 = nullptr;
    QAction* Tiskdobitmapy1 = nullptr;
    QAction* Stanice1 = nullptr;
    QAction* Vlaky1 = nullptr;
    QAction* Najdivlak1 = nullptr;

protected:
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
    bool handleKey(QKeyEvent* event);
    // Label editing and panning with the mouse (DiagramWindowMouse.cpp).
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    QToolButton* speedButton(const char* name, const QString& hint, QStyle::StandardPixmap icon, int left);

    EditorPorts& ports_;
    EditorWindows& windows_;
    DiagramDocument doc_;
    DiagramView view_;
    DrawResult drawn_;
    ScrollState bars_;
    bool drawing_ = false;
    bool drawAgain_ = false;
    std::optional<LabelDrag> picked_;
    bool panActive_ = false;
    QPoint panStart_;
};

} // namespace grafikon
