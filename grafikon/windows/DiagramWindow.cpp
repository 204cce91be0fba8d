#include "grafikon/windows/DiagramWindow.h"

#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/ViewCommands.h"
#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/AnalogClock.h"
#include "grafikon/windows/ComponentsByMeaning.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/EditorWindows.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>

namespace grafikon {

namespace {

constexpr int ClockFromRight = 60;

// Label images made ahead take this long at a time, so that a key or a click waits no longer for them.
constexpr qint64 LabelImagesAheadSliceNs = 3'000'000;
// While a drawing or a dialog has the events, the images made ahead wait this long to look again.
constexpr int LabelImagesAheadWaitMs = 50;
// After a scroll step the images made ahead begin anew only once no further step has come for this
// long: a held arrow key's steps come faster, and none of them waits for a slice of that work.
constexpr int LabelImagesAheadAfterScrollMs = 100;

// The scroll step of the arrow keys that the window system delivered, drawn once the keys that came with
// them are handled.
const QEvent::Type ScrollStepEvent = QEvent::Type(QEvent::registerEventType());

// A command that shows dialogs of its own gives the keys back to the main window when it ends: once a
// dialog (and the progress window of a long drawing after it) has gone, a window system may leave no
// window active, and the arrow keys would scroll nothing until a click.
class KeysComeBack {
public:
    explicit KeysComeBack(QWidget* window) : window_(window) {}
    KeysComeBack(const KeysComeBack&) = delete;
    KeysComeBack& operator=(const KeysComeBack&) = delete;
    ~KeysComeBack() {
        window_->activateWindow();
        window_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QWidget* window_;
};

} // namespace

DiagramWindow::DiagramWindow(EditorPorts& ports, EditorWindows& windows) : ports_(ports), windows_(windows) {
    design::Name(this, design::main::Window);
    labelImagesAheadTimer_ = new QTimer(this);
    connect(labelImagesAheadTimer_, &QTimer::timeout, this, [this] { makeLabelImagesAhead(); });
    setWindowTitle(QStringLiteral("Program pro tvoření grafikonu"));
    setMinimumSize(600, 400);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    ToolBar = new QWidget(client);
    design::Name(ToolBar, design::main::ToolBar);
    DiagramArea = new DiagramPaintBox(client);
    HorizontalScrollBar = new QScrollBar(Qt::Horizontal, client);
    design::Name(HorizontalScrollBar, design::main::HorizontalScrollBar);
    VerticalScrollBar = new QScrollBar(Qt::Vertical, client);
    design::Name(VerticalScrollBar, design::main::VerticalScrollBar);
    VerticalScrollBar->setPageStep(10);
    // The window takes the keys: arrows scroll by its own steps, "+" and "-" zoom.
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {HorizontalScrollBar, VerticalScrollBar}) {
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
    HorizontalScrollBar->setRange(0, 1160);
    HorizontalScrollBar->setValue(0);
    VerticalScrollBar->setValue(0);
    ZoomLabel->setText(ZoomCaption(view_.ZoomLevel));

    connect(HorizontalScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        view_.HScrollPos = value;
        DrawGraph();
    });
    connect(VerticalScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        view_.VScrollPos = value;
        DrawGraph();
    });
    DiagramArea->onResized = [this] { DrawGraph(); };
    DiagramArea->onMousePress = [this](QMouseEvent* e) { DiagramMousePressed(e); };
    DiagramArea->onMouseMove = [this](QMouseEvent* e) { DiagramMouseMoved(e); };
    DiagramArea->onMouseRelease = [this](QMouseEvent* e) { DiagramMouseReleased(e); };
    DiagramArea->showPicture(&diagramDrawing_.frame.image);

    DrawGraph();
    setWindowState(Qt::WindowMaximized);
}

void DiagramWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    NewCommand = file->addAction(QStringLiteral("&Nový"), this, &DiagramWindow::onNewDocument);
    OpenCommand = file->addAction(QStringLiteral("&Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                                  &DiagramWindow::onOpen);
    SaveCommand = file->addAction(QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                                  &DiagramWindow::onSave);
    SaveAsCommand = file->addAction(QStringLiteral("Uložit &jako..."), this, &DiagramWindow::onSave);
    file->addSeparator();
    ImportCommand = file->addAction(QStringLiteral("Import..."), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                                    &DiagramWindow::onImport);
    PrintToBitmapCommand =
        file->addAction(QStringLiteral("Tisk do bitmapy..."), this, &DiagramWindow::onPrintToBitmap);
    file->addSeparator();
    QuitCommand = file->addAction(QStringLiteral("&Konec"), this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Editace"));
    StationsCommand = edit->addAction(QStringLiteral("&Stanice ..."), this, &DiagramWindow::onEditStations);
    TrainsCommand = edit->addAction(QStringLiteral("&Vlaky ..."), this, &DiagramWindow::onEditTrains);
    FindTrainCommand = edit->addAction(QStringLiteral("Najdi vlak..."), QKeySequence(Qt::CTRL | Qt::Key_F),
                                       this, &DiagramWindow::onFindTrain);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Nápo&věda"));
    AboutCommand = help->addAction(QStringLiteral("&O aplikaci..."), this, &DiagramWindow::onAbout);
    const struct {
        QAction* action;
        const char* name;
    } names[] = {{NewCommand, design::main::NewCommand},
                 {OpenCommand, design::main::OpenCommand},
                 {SaveCommand, design::main::SaveCommand},
                 {SaveAsCommand, design::main::SaveAsCommand},
                 {QuitCommand, design::main::QuitCommand},
                 {AboutCommand, design::main::AboutCommand},
                 {ImportCommand, design::main::ImportCommand},
                 {PrintToBitmapCommand, design::main::PrintToBitmapCommand},
                 {StationsCommand, design::main::StationsCommand},
                 {TrainsCommand, design::main::TrainsCommand},
                 {FindTrainCommand, design::main::FindTrainCommand}};
    for (const auto& n : names)
        design::Name(n.action, n.name);
}

QToolButton* DiagramWindow::speedButton(const char* name, const QString& hint, QStyle::StandardPixmap icon,
                                        int left) {
    auto* button = new QToolButton(ToolBar);
    design::Name(button, name);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setGeometry(left, 2, 26, 26);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void DiagramWindow::buildToolBar() {
    connect(speedButton(design::main::NewButton, QStringLiteral("Nový grafikon"), QStyle::SP_FileIcon, 4),
            &QToolButton::clicked, this, &DiagramWindow::onNewDocument);
    connect(speedButton(design::main::OpenButton, QStringLiteral("Otevřit grafikon"),
                        QStyle::SP_DialogOpenButton, 30),
            &QToolButton::clicked, this, &DiagramWindow::onOpen);
    connect(speedButton(design::main::SaveButton, QStringLiteral("Uložit grafikon"),
                        QStyle::SP_DialogSaveButton, 56),
            &QToolButton::clicked, this, &DiagramWindow::onSave);
    connect(speedButton(design::main::StationsButton, QStringLiteral("Seznam stanic"),
                        QStyle::SP_FileDialogListView, 92),
            &QToolButton::clicked, this, &DiagramWindow::onEditStations);
    connect(speedButton(design::main::TrainsButton, QStringLiteral("Seznam vlaků"),
                        QStyle::SP_FileDialogDetailedView, 118),
            &QToolButton::clicked, this, &DiagramWindow::onEditTrains);
    connect(speedButton(design::main::ZoomInButton, QStringLiteral("Zvětšit"), QStyle::SP_ArrowUp, 154),
            &QToolButton::clicked, this, &DiagramWindow::onZoomIn);
    connect(speedButton(design::main::ZoomOutButton, QStringLiteral("Změnšit"), QStyle::SP_ArrowDown, 180),
            &QToolButton::clicked, this, &DiagramWindow::onZoomOut);
    ZoomLabel = new QLabel(ToolBar);
    design::Name(ZoomLabel, design::main::ZoomLabel);
    ZoomLabel->setGeometry(212, 6, 60, 18);
    connect(speedButton(design::main::QuitButton, QStringLiteral("Konec"), QStyle::SP_DialogCloseButton, 282),
            &QToolButton::clicked, this, &QWidget::close);
    Clock = new AnalogClock(ToolBar);
}

void DiagramWindow::layOut() {
    const QWidget* client = centralWidget();
    const int w = client->width();
    const int h = client->height();
    ToolBar->setGeometry(0, 0, w, ToolBarHeight);
    Clock->setGeometry(ToolBar->width() - ClockFromRight, 1, 28, 28);
    DiagramArea->setGeometry(QRect(QPoint(0, ToolBarHeight), PaintBoxSize(client->size())));
    HorizontalScrollBar->setGeometry(0, h - HorizontalBarHeight, std::max(w - VerticalBarWidth, 1),
                                     HorizontalBarHeight);
    VerticalScrollBar->setGeometry(w - VerticalBarWidth, ToolBarHeight, VerticalBarWidth,
                                   std::max(h - ToolBarHeight - HorizontalBarHeight, 1));
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOut();
}

void DiagramWindow::applyScrollBars() {
    const QSignalBlocker blockH(HorizontalScrollBar);
    const QSignalBlocker blockV(VerticalScrollBar);
    bars_ = BarsOf(drawn_);
    // A bar is touched only where it changes, so that a drawing repaints no bar that stays as it was.
    const auto setBar = [](QScrollBar* bar, int maximum, int value) {
        if (bar->minimum() != 0 || bar->maximum() != maximum)
            bar->setRange(0, maximum);
        if (bar->value() != value)
            bar->setValue(value);
    };
    if (VerticalScrollBar->isVisibleTo(this) != drawn_.VerticalVisible)
        VerticalScrollBar->setVisible(drawn_.VerticalVisible);
    setBar(HorizontalScrollBar, bars_.horizontalMax, view_.HScrollPos);
    setBar(VerticalScrollBar, std::max(drawn_.VerticalMax, 0), view_.VScrollPos);
}

void DiagramWindow::DrawGraph() {
    if (drawing_) {
        // Asked while the progress window lets events in (a resize, say): drawn once this drawing ends.
        drawAgain_ = true;
        return;
    }
    // Let go also when the drawing throws, or the diagram would never be drawn again.
    const QScopedValueRollback<bool> drawing(drawing_, true);
    scrollStepWaiting_ = false;
    const std::int64_t drawingsBefore = diagramDrawing_.frame.drawings;
    do {
        drawAgain_ = false;
        // A view left beyond the diagram's ranges (after a zoom step, a change of the document or of the
        // window's size) is drawn where the scroll bars put it.
        drawn_ = ShowView(diagramDrawing_, DiagramArea->size(), doc_, view_, windows_.resizeProgressWindow);
        applyScrollBars();
        const FrameChange& change = diagramDrawing_.frame.change;
        DiagramArea->pictureChanged(change.moved, change.by);
    } while (drawAgain_);
    if (diagramDrawing_.frame.drawings == drawingsBefore)
        return; // the view was shown already
    const bool scrolled = !diagramDrawing_.frame.change.moved.isEmpty();
    labelImagesAhead_.follow(doc_, view_, DiagramArea->size());
    if (!labelImagesAhead_.done())
        labelImagesAheadTimer_->start(scrolled ? LabelImagesAheadAfterScrollMs : 0);
}

void DiagramWindow::makeLabelImagesAhead() {
    // Not in the middle of a drawing that lets events in, nor under a dialog that may be editing the
    // document: the work waits for them to end.
    if (drawing_ || QApplication::activeModalWidget()) {
        labelImagesAheadTimer_->start(LabelImagesAheadWaitMs);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    if (labelImagesAhead_.work(diagramDrawing_, doc_,
                               [&] { return slice.nsecsElapsed() < LabelImagesAheadSliceNs; }))
        labelImagesAheadTimer_->start(0);
    else
        labelImagesAheadTimer_->stop();
}

void DiagramWindow::onNewDocument() {
    NewDocument(doc_);
    if (windows_.stationListEditor)
        windows_.stationListEditor->NewDocumentBegun();
    DrawGraph();
}

void DiagramWindow::onOpen() {
    const KeysComeBack keys(this);
    if (OpenGraph(doc_, ports_, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onSave() {
    const KeysComeBack keys(this);
    SaveGraph(doc_, ports_);
}

void DiagramWindow::onZoomIn() {
    if (!ZoomIn(view_, bars_, DiagramArea->size()))
        return;
    DrawGraph();
    ZoomLabel->setText(ZoomCaption(view_.ZoomLevel));
}

void DiagramWindow::onZoomOut() {
    if (!ZoomOut(view_, bars_, DiagramArea->size()))
        return;
    DrawGraph();
    ZoomLabel->setText(ZoomCaption(view_.ZoomLevel));
}

void DiagramWindow::onAbout() {
    const KeysComeBack keys(this);
    if (windows_.aboutBox)
        windows_.aboutBox->exec();
}

void DiagramWindow::onImport() {
    const KeysComeBack keys(this);
    if (ImportGraphExport(doc_, ports_, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onEditStations() {
    const KeysComeBack keys(this);
    if (windows_.stationListEditor && windows_.stationListEditor->EditStations(doc_, ports_.dialogs))
        DrawGraph();
}

void DiagramWindow::onEditTrains() {
    const KeysComeBack keys(this);
    if (windows_.trainEditor &&
        windows_.trainEditor->EditTrains(doc_, ports_, windows_.kilometreDialog, view_.labelMetrics()))
        DrawGraph();
}

void DiagramWindow::onPrintToBitmap() {
    const KeysComeBack keys(this);
    if (windows_.printToBitmapDialog)
        windows_.printToBitmapDialog->run(doc_);
}

void DiagramWindow::onFindTrain() {
    const KeysComeBack keys(this);
    if (!windows_.findTrainDialog || !windows_.findTrainDialog->ask())
        return;
    FindTrain(view_, doc_, ports_.dialogs, windows_.findTrainDialog->text());
    DrawGraph();
}

void DiagramWindow::showScrollPositions() {
    const QSignalBlocker blockH(HorizontalScrollBar);
    const QSignalBlocker blockV(VerticalScrollBar);
    HorizontalScrollBar->setValue(view_.HScrollPos);
    VerticalScrollBar->setValue(view_.VScrollPos);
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
        if (EndHighlight(view_))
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
            if (ScrollByKey(view_, bars_, a.arrow, onlyShift))
                showScrollStep(event->spontaneous());
            return true;
        }
    return false;
}

void DiagramWindow::showScrollStep(bool fromWindowSystem) {
    if (!fromWindowSystem) {
        DrawGraph();
        return;
    }
    // A held key repeats faster than a dense diagram draws: the keys that came while the last drawing was
    // under way wait behind this one, and the step is drawn once they are handled (after the paint the
    // last drawing asked for, which waits at the same low priority), as one step to the view they reach.
    if (scrollStepWaiting_)
        return;
    scrollStepWaiting_ = true;
    QCoreApplication::postEvent(this, new QEvent(ScrollStepEvent), Qt::LowEventPriority);
}

bool DiagramWindow::event(QEvent* event) {
    if (event->type() != ScrollStepEvent)
        return QMainWindow::event(event);
    // Nothing to draw when a drawing since the step showed it.
    if (scrollStepWaiting_)
        DrawGraph();
    return true;
}

void DiagramWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        QMainWindow::keyPressEvent(event);
}

bool DiagramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == HorizontalScrollBar || watched == VerticalScrollBar))
        return handleKey(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Other windows kept for the run would otherwise keep the program alive.
    QApplication::quit();
}

} // namespace grafikon
