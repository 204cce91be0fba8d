#include "grafikon/windows/DiagramWindow.h"

#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/ViewCommands.h"
#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/AnalogClock.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/EditorWindows.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>

namespace grafikon {

namespace {

constexpr int ToolBarHeight = 30;
constexpr int HorizontalBarHeight = 16;
constexpr int VerticalBarWidth = 17;
constexpr int ClockFromRight = 60;

} // namespace

DiagramWindow::DiagramWindow(EditorPorts& ports, EditorWindows& windows) : ports_(ports), windows_(windows) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Program pro tvoření grafikonu"));
    setMinimumSize(600, 400);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    PaintBox1 = new DiagramPaintBox(client);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, client);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar2 = new QScrollBar(Qt::Vertical, client);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setPageStep(10);
    // The window takes the keys: arrows scroll by its own steps, "+" and "-" zoom.
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->installEventFilter(this);
    }
    buildMenu();
    buildToolBar();

    layOut();
    view_.ZoomLevel = 4;
    view_.Scale = view_.ZoomLevel / 2; // the integer half, as at start-up
    view_.HScrollPos = 0;
    view_.VScrollPos = 0;
    ScrollBar1->setRange(0, 1160);
    ScrollBar1->setValue(0);
    ScrollBar2->setValue(0);
    Label1->setText(ZoomCaption(view_.ZoomLevel));

    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int value) {
        view_.HScrollPos = value;
        DrawGraph();
    });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int value) {
        view_.VScrollPos = value;
        DrawGraph();
    });
    PaintBox1->onResized = [this] { DrawGraph(); };
    PaintBox1->onMousePress = [this](QMouseEvent* e) { PaintBox1MouseDown(e); };
    PaintBox1->onMouseMove = [this](QMouseEvent* e) { PaintBox1MouseMove(e); };
    PaintBox1->onMouseRelease = [this](QMouseEvent* e) { PaintBox1MouseUp(e); };

    doc_.RedrawAll = true;
    DrawGraph();
    setWindowState(Qt::WindowMaximized);
}

void DiagramWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    Nov1 = file->addAction(QStringLiteral("&Nový"), this, &DiagramWindow::onNewDocument);
    Otevt1 = file->addAction(QStringLiteral("&Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                             &DiagramWindow::onOpen);
    Uloit1 = file->addAction(QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                             &DiagramWindow::onSave);
    Uloitjako1 = file->addAction(QStringLiteral("Uložit &jako..."), this, &DiagramWindow::onSave);
    file->addSeparator();
    Import1 = file->addAction(QStringLiteral("Import..."), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                              &DiagramWindow::onImport);
    Tiskdobitmapy1 =
        file->addAction(QStringLiteral("Tisk do bitmapy..."), this, &DiagramWindow::onPrintToBitmap);
    file->addSeparator();
    Konec1 = file->addAction(QStringLiteral("&Konec"), this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Editace"));
    Stanice1 = edit->addAction(QStringLiteral("&Stanice ..."), this, &DiagramWindow::onEditStations);
    Vlaky1 = edit->addAction(QStringLiteral("&Vlaky ..."), this, &DiagramWindow::onEditTrains);
    Najdivlak1 = edit->addAction(QStringLiteral("Najdi vlak..."), QKeySequence(Qt::CTRL | Qt::Key_F), this,
                                 &DiagramWindow::onFindTrain);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Nápo&věda"));
    Oaplikaci1 = help->addAction(QStringLiteral("&O aplikaci..."), this, &DiagramWindow::onAbout);
    const struct {
        QAction* action;
        const char* name;
    } names[] = {{Nov1, "Nov1"},
                 {Otevt1, "Otevt1"},
                 {Uloit1, "Uloit1"},
                 {Uloitjako1, "Uloitjako1"},
                 {Konec1, "Konec1"},
                 {Oaplikaci1, "Oaplikaci1"},
                 {Import1, "Import1"},
                 {Tiskdobitmapy1, "Tiskdobitmapy1"},
                 {Stanice1, "Stanice1"},
                 {Vlaky1, "Vlaky1"},
                 {Najdivlak1, "Najdivlak1"}};
    for (const auto& n : names)
        n.action->setObjectName(QString::fromLatin1(n.name));
}

QToolButton* DiagramWindow::speedButton(const char* name, const QString& hint, QStyle::StandardPixmap icon,
                                        int left) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setGeometry(left, 2, 26, 26);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void DiagramWindow::buildToolBar() {
    connect(speedButton("SpeedButton1", QStringLiteral("Nový grafikon"), QStyle::SP_FileIcon, 4),
            &QToolButton::clicked, this, &DiagramWindow::onNewDocument);
    connect(speedButton("SpeedButton2", QStringLiteral("Otevřit grafikon"), QStyle::SP_DialogOpenButton, 30),
            &QToolButton::clicked, this, &DiagramWindow::onOpen);
    connect(speedButton("SpeedButton5", QStringLiteral("Uložit grafikon"), QStyle::SP_DialogSaveButton, 56),
            &QToolButton::clicked, this, &DiagramWindow::onSave);
    connect(speedButton("SpeedButton3", QStringLiteral("Seznam stanic"), QStyle::SP_FileDialogListView, 92),
            &QToolButton::clicked, this, &DiagramWindow::onEditStations);
    connect(
        speedButton("SpeedButton4", QStringLiteral("Seznam vlaků"), QStyle::SP_FileDialogDetailedView, 118),
        &QToolButton::clicked, this, &DiagramWindow::onEditTrains);
    connect(speedButton("SpeedButton7", QStringLiteral("Zvětšit"), QStyle::SP_ArrowUp, 154),
            &QToolButton::clicked, this, &DiagramWindow::onZoomIn);
    connect(speedButton("SpeedButton8", QStringLiteral("Změnšit"), QStyle::SP_ArrowDown, 180),
            &QToolButton::clicked, this, &DiagramWindow::onZoomOut);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(212, 6, 60, 18);
    connect(speedButton("SpeedButton6", QStringLiteral("Konec"), QStyle::SP_DialogCloseButton, 282),
            &QToolButton::clicked, this, &QWidget::close);
    AnalogClock1 = new AnalogClock(Panel1);
}

void DiagramWindow::layOut() {
    const QWidget* client = centralWidget();
    const int w = client->width();
    const int h = client->height();
    Panel1->setGeometry(0, 0, w, ToolBarHeight);
    AnalogClock1->setGeometry(Panel1->width() - ClockFromRight, 1, 28, 28);
    PaintBox1->setGeometry(0, ToolBarHeight, std::max(w - VerticalBarWidth, 1),
                           std::max(h - ToolBarHeight - HorizontalBarHeight, 1));
    ScrollBar1->setGeometry(0, h - HorizontalBarHeight, std::max(w - VerticalBarWidth, 1),
                            HorizontalBarHeight);
    ScrollBar2->setGeometry(w - VerticalBarWidth, ToolBarHeight, VerticalBarWidth,
                            std::max(h - ToolBarHeight - HorizontalBarHeight, 1));
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOut();
}

void DiagramWindow::applyScrollBars() {
    const QSignalBlocker blockH(ScrollBar1);
    const QSignalBlocker blockV(ScrollBar2);
    bars_.horizontalMax = std::max(drawn_.HorizontalMax, 0);
    bars_.verticalMax = drawn_.VerticalMax;
    bars_.verticalVisible = drawn_.VerticalVisible;
    bars_.graphHeight = drawn_.GraphHeight;
    ScrollBar1->setRange(0, bars_.horizontalMax);
    ScrollBar2->setVisible(drawn_.VerticalVisible);
    ScrollBar2->setRange(0, std::max(drawn_.VerticalMax, 0));
    view_.HScrollPos = std::clamp(view_.HScrollPos, 0, bars_.horizontalMax);
    view_.VScrollPos =
        drawn_.VerticalVisible ? std::clamp(view_.VScrollPos, 0, std::max(drawn_.VerticalMax, 0)) : 0;
    ScrollBar1->setValue(view_.HScrollPos);
    ScrollBar2->setValue(view_.VScrollPos);
}

void DiagramWindow::DrawGraph() {
    if (drawing_) {
        // Asked while the progress window lets events in (a resize, say): drawn once this drawing ends.
        drawAgain_ = true;
        return;
    }
    // Let go also when the drawing throws, or the diagram would never be drawn again.
    const QScopedValueRollback<bool> drawing(drawing_, true);
    do {
        drawAgain_ = false;
        QImage& frame = PaintBox1->frame();
        if (frame.size() != PaintBox1->size().expandedTo(QSize(1, 1)))
            frame = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        const int h = view_.HScrollPos;
        const int v = view_.VScrollPos;
        drawn_ = grafikon::DrawGraph(frame, doc_, view_, windows_.resizeProgressWindow);
        applyScrollBars();
        // A view left beyond the new maxima is drawn once more where the bars put it.
        if (h != view_.HScrollPos || v != view_.VScrollPos)
            drawn_ = grafikon::DrawGraph(frame, doc_, view_);
        PaintBox1->update();
    } while (drawAgain_);
}

void DiagramWindow::onNewDocument() {
    NewDocument(doc_);
    if (windows_.stationListEditor)
        windows_.stationListEditor->NewDocumentBegun();
    DrawGraph();
}

void DiagramWindow::onOpen() {
    if (OpenGraph(doc_, ports_, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onSave() {
    SaveGraph(doc_, ports_);
}

void DiagramWindow::onZoomIn() {
    if (!ZoomIn(view_, doc_, bars_, PaintBox1->size()))
        return;
    DrawGraph();
    Label1->setText(ZoomCaption(view_.ZoomLevel));
}

void DiagramWindow::onZoomOut() {
    if (!ZoomOut(view_, doc_, bars_, PaintBox1->size()))
        return;
    DrawGraph();
    Label1->setText(ZoomCaption(view_.ZoomLevel));
}

void DiagramWindow::onAbout() {
    if (windows_.aboutBox)
        windows_.aboutBox->exec();
}

void DiagramWindow::onImport() {
    if (ImportGraphExport(doc_, ports_, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onEditStations() {
    if (windows_.stationListEditor && windows_.stationListEditor->EditStations(doc_, ports_.dialogs))
        DrawGraph();
}

void DiagramWindow::onEditTrains() {
    if (windows_.trainEditor &&
        windows_.trainEditor->EditTrains(doc_, ports_, windows_.kilometreDialog, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onPrintToBitmap() {
    if (windows_.printToBitmapDialog)
        windows_.printToBitmapDialog->run(doc_);
}

void DiagramWindow::onFindTrain() {
    if (!windows_.findTrainDialog || !windows_.findTrainDialog->ask())
        return;
    FindTrain(view_, doc_, ports_.dialogs, windows_.findTrainDialog->text());
    DrawGraph();
}

void DiagramWindow::showScrollPositions() {
    const QSignalBlocker blockH(ScrollBar1);
    const QSignalBlocker blockV(ScrollBar2);
    ScrollBar1->setValue(view_.HScrollPos);
    ScrollBar2->setValue(view_.VScrollPos);
}

bool DiagramWindow::handleKey(QKeyEvent* event) {
    if (event->text() == QStringLiteral("+")) {
        onZoomIn();
        return true;
    }
    if (event->text() == QStringLiteral("-")) {
        onZoomOut();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        if (EndHighlight(view_, doc_))
            DrawGraph();
        return true;
    }
    const struct {
        int key;
        ArrowKey arrow;
    } arrows[] = {{Qt::Key_Left, ArrowKey::Left},
                  {Qt::Key_Right, ArrowKey::Right},
                  {Qt::Key_Up, ArrowKey::Up},
                  {Qt::Key_Down, ArrowKey::Down}};
    for (const auto& a : arrows)
        if (event->key() == a.key) {
            const bool onlyShift = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
            const bool acted = ScrollByKey(view_, bars_, a.arrow, onlyShift);
            showScrollPositions();
            if (acted)
                DrawGraph();
            return true;
        }
    return false;
}

void DiagramWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        QMainWindow::keyPressEvent(event);
}

bool DiagramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == ScrollBar1 || watched == ScrollBar2))
        return handleKey(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Other windows kept for the run would otherwise keep the program alive.
    QApplication::quit();
}

} // namespace grafikon
