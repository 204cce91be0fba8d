#include "simulator/windows/MainWindow.h"

#include "simulator/app/HoldTicks.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/reports/PlannedOccupancy.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/windows/AbbreviationPage.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/HotkeyFilter.h"
#include "simulator/windows/NetworkEditorPage.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/PanelScale.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetableEditorPage.h"
#include "simulator/windows/TimetablePage.h"
#include "simulator/windows/TopBar.h"
#include "simulator/windows/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int TopBarHeight = 41;
constexpr int TopBarMinimumWidth = 700;
constexpr int PageAreaHeight = 210;
// The paint box's place and designed size in the panel area.
constexpr int PaintBoxLeft = 8;
constexpr QSize DesignedPaintBoxSize(700, 450);
// The window's size when it is not maximised.
constexpr QSize DesignedWindowSize(779, 507);

// The window's client area: the top bar along the top (never narrower than its minimum width, so it
// does not widen the window), the pages along the bottom at their fixed height, the panel area between.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    QWidget* topBar = nullptr;
    QWidget* panelArea = nullptr;
    QWidget* pages = nullptr;
    std::function<void()> panelAreaResized;

protected:
    void resizeEvent(QResizeEvent*) override {
        const int w = width();
        const int h = height();
        topBar->setGeometry(0, 0, std::max(w, TopBarMinimumWidth), TopBarHeight);
        pages->setGeometry(0, h - PageAreaHeight, w, PageAreaHeight);
        panelArea->setGeometry(0, TopBarHeight, w, std::max(0, h - TopBarHeight - PageAreaHeight));
        if (panelAreaResized)
            panelAreaResized();
    }
};

} // namespace

MainWindow::BusyScope::BusyScope(MainWindow& form) : form_(form) {
    ++form_.busyDepth_;
}

MainWindow::BusyScope::~BusyScope() {
    if (--form_.busyDepth_ == 0 && form_.releasePending_)
        form_.ReleaseData();
}

MainWindow::MainWindow(SimState& state, Ports& ports, SimWindows& windows, const QString& startDirectory)
    : state_(state),
      dialogs_(ports.dialogs, [this] { BeforeBox(); }), ports_{dialogs_,      ports.files, ports.random,
                                                               ports.clock,   ports.sound, ports.help,
                                                               ports.joystick},
      windows_(windows), startDirectory_(startDirectory), editor_{state, ports_, nullptr, false, {}} {
    windows_.mainWindow = this;
    setObjectName(MainWindowComponents::Window);
    setWindowTitle(DesignedCaption);
    setFont(WindowFont());
    resize(DesignedWindowSize);
    setMinimumSize(600, 450);

    auto* client = new ClientArea(this);
    topBar = new TopBar(client);
    CreatePanelArea(client);
    CreatePages(client);
    client->topBar = topBar;
    client->panelArea = panelArea;
    client->pages = pages;
    client->panelAreaResized = [this] { PanelAreaResized(); };
    setCentralWidget(client);
    CreateMenu();
    CreateTimers();
    editor_.showStateOnPanel = [this] { ShowStateOnPanel(); };
    ports_.sound.setLateFailureHandler([this] { SoundsFailedLate(); });
    StartUp();
}

MainWindow::~MainWindow() {
    ports_.sound.setLateFailureHandler({});
    state_.AppClosing = true;
    if (!released_)
        ReleaseData();
    if (windows_.mainWindow == this)
        windows_.mainWindow = nullptr;
}

void MainWindow::StartUp() {
    pages->setTabVisible(pages->indexOf(trackPage), true);
    tickTimer->stop();
    InitialiseRunState(state_, DefaultSettingsPath(), startDirectory_, ports_.clock);
    HideEditorPages();
    timetableEditorPage->ShowGridHeadings();
    // Without a window manager (a bare X server) nobody maximises the window: it fills the screen anyway.
    if (const QScreen* display = screen()) {
        setGeometry(display->availableGeometry());
        screenSizedUntilRestored_ = true;
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    try {
        LoadButtonImages(view_, startDirectory_);
    } catch (const StartUpError& error) {
        // Nothing is built and no tick runs; the program ends after the message.
        hotkeyTimer->stop();
        ports_.dialogs.showError(QString::fromStdString(error.what()));
        return;
    }
    paintBox->setFixedSize(DesignedPaintBoxSize);
    QHeaderView* logColumns = trafficLogPage->bottomHeader;
    logColumns->resize(942, logColumns->height());
    ComputeLogColumns(state_, SectionWidths(logColumns));
    BuildBuiltinStation(state_);
    FinishStationStartUp(state_);
    LoadTimetable(false);
    startedUp_ = true;
    tickTimer->start();
}

void MainWindow::HideEditorPages() {
    for (QWidget* page : std::initializer_list<QWidget*>{networkEditorPage, timetableEditorPage}) {
        const int index = pages->indexOf(page);
        page->setVisible(false);
        page->setEnabled(false);
        pages->setTabEnabled(index, false);
        pages->setTabVisible(index, false);
    }
    pages->setCurrentWidget(timetablePage);
}

void MainWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Un-maximised the first time, the window takes its designed size in the middle of the screen. It
    // started with the screen's size (so that it fills the screen without a window manager too), which a
    // window manager would give back at the screen's corner, with the title bar above the screen. Later
    // the window manager gives back the size the window had.
    const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (!(was & Qt::WindowMaximized) || (windowState() & sized) || !screenSizedUntilRestored_)
        return;
    screenSizedUntilRestored_ = false;
    if (!isVisible())
        return; // un-maximised by the program, which places the window itself
    if (const QScreen* display = screen()) {
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        setGeometry(
            CentredGeometry(display->availableGeometry(), DesignedWindowSize,
                            QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                     frame.right() - client.right(), frame.bottom() - client.bottom())));
    }
}

void MainWindow::ShutDown() {
    if (state_.AppClosing)
        return;
    state_.AppClosing = true;
    tickTimer->stop();
    hotkeyTimer->stop();
    // An open call dialog goes first; with AppClosing set its closing touches no record.
    CloseCallDialogs();
    if (busyDepth_ > 0)
        releasePending_ = true;
    else
        ReleaseData();
    // Other open windows would keep the application running.
    QCoreApplication::quit();
}

void MainWindow::ReleaseData() {
    releasePending_ = false;
    if (released_)
        return;
    released_ = true;
    ReleaseSimulationData(state_);
}

void MainWindow::CreateTimers() {
    tickTimer = new QTimer(this);
    tickTimer->setObjectName(MainWindowComponents::TickTimer);
    tickTimer->setInterval(100);
    connect(tickTimer, &QTimer::timeout, this, &MainWindow::Tick);

    hotkeyTimer = new QTimer(this);
    hotkeyTimer->setObjectName(MainWindowComponents::HotkeyTimer);
    hotkeyTimer->setInterval(15);
    connect(hotkeyTimer, &QTimer::timeout, this, &MainWindow::ReadHotkeys);
    hotkeys_ = new HotkeyFilter(ports_.joystick, this);
    hotkeyTimer->start();
}

void MainWindow::Tick() {
    BusyScope busy(*this);
    // The chart's full drawings lay it out for the panel area as it is now; a chart laid out for another
    // size (the window was resized) is laid out anew at once.
    const QSize planArea = PlanArea();
    const bool planAreaChanged = planArea != view_.Chart.PlanAreaSize;
    view_.Chart.PlanAreaSize = planArea;
    const bool chartLaidOut = planAreaChanged && PlannedOccupancyShown() && state_.StationBuilt &&
                              !state_.AppClosing && !state_.TickBusy;
    if (chartLaidOut)
        DrawPlannedOccupancy(state_, view_.Chart, true);
    ::SimulationTick(state_, ports_, *this);
    if (state_.AppClosing)
        return;
    ShowStateOnPanel(chartLaidOut);
    ShowTelephonePanel();
}

void MainWindow::BeforeBox() {
    ShowStateOnPanel();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        EndPressesUnderABox();
    return QMainWindow::event(event);
}

void MainWindow::EndPressesUnderABox() {
    // The box takes every click and key from here; the release of a lever or button held on the panel
    // would never come.
    paintBox->EndHeldPresses();
    // A key held down comes up without its click; one that takes no focus would otherwise stay down.
    for (QAbstractButton* key : findChildren<QAbstractButton*>())
        if (key->isDown())
            key->setDown(false);
}

void MainWindow::ShowStateOnPanel(bool shownChanged) {
    if (state_.AppClosing)
        return;
    const bool chart = PlannedOccupancyShown();
    if (!DrawPanelFromState(view_, state_, chart) && !shownChanged)
        return;
    if (chart)
        FitPaintBox();
    paintBox->update();
}

void MainWindow::PostFirstTickWork() {
    // The question of the start-up work opens a modal window; run outside the timer's handler so that
    // the timer keeps ticking meanwhile.
    QTimer::singleShot(0, this, &MainWindow::FirstTickWork);
}

void MainWindow::FirstTickWork() {
    if (state_.AppClosing)
        return;
    BusyScope busy(*this);
    ShowDispatcherPanel();
    if (!state_.Settings.InitialDelays) {
        state_.InitialDelayWanted =
            ports_.dialogs.askQuestion(InitialDelayQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"));
        // The window may have been closed by a tick while the question was open.
        if (state_.AppClosing)
            return;
        if (state_.InitialDelayWanted) {
            state_.Settings.InitialDelays = true;
            StoreSetting(state_, ports_, InitialDelaysKey, true);
            {
                // No tick may run on the day being replaced, also while the reload's error box is open.
                HoldTicks hold(state_);
                LoadTimetable(false);
                InitSwitchWorkingFields(state_);
            }
            ShowStateOnPanel();
        }
    }
    menu.initialDelays->setChecked(state_.Settings.InitialDelays);
    if (state_.Settings.SoundsOn) {
        StartSounds();
        if (state_.AppClosing)
            return;
    }
    menu.sounds->setChecked(state_.Settings.SoundsOn);
    // Without a window manager nobody gives the focus back after the start-up boxes; the menu shortcuts
    // (Ctrl+P) need an active window.
    activateWindow();
}

void MainWindow::StartSounds() {
    InitSounds(state_, ports_);
}

void MainWindow::SoundsFailedLate() {
    if (state_.AppClosing)
        return;
    ::SoundsFailedLate(state_, ports_);
    menu.sounds->setChecked(state_.Settings.SoundsOn);
}

void MainWindow::PaintPanelArea(QPainter& painter) {
    if (!state_.StationBuilt)
        return;
    if (!state_.AppClosing) {
        EnsurePanelBitmap(view_, state_);
        state_.PanelPainted = true;
    }
    // The chart stands in for the panel while it is shown; the panel image is kept up to date meanwhile.
    if (PlannedOccupancyShown() && !view_.Chart.PlanBitmap.isNull())
        painter.drawImage(0, 0, view_.Chart.PlanBitmap);
    else
        painter.drawImage(0, 0, view_.PanelBitmap);
}

void MainWindow::LoadTimetable(bool withSender) {
    ::LoadTimetable(state_, ports_, withSender, this);
    ShowStateOnPanel();
}

void MainWindow::CreatePanelArea(QWidget* client) {
    panelArea = new QScrollArea(client);
    panelArea->setObjectName(MainWindowComponents::PanelArea);
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setWidgetResizable(false);
    auto* surface = new QWidget;
    paintBox = new PanelPaintBox(surface);
    paintBox->move(PaintBoxLeft, 0);
    paintBox->resize(DesignedPaintBoxSize);
    surface->resize(PaintBoxLeft + DesignedPaintBoxSize.width(), DesignedPaintBoxSize.height());
    panelArea->setWidget(surface);
    paintBox->onPaint = [this](QPainter& painter) { PaintPanelArea(painter); };
    paintBox->onMouseDown = [this](Qt::MouseButton b, int x, int y) { PanelAreaPressed(b, x, y); };
    paintBox->onMouseUp = [this](Qt::MouseButton b, int x, int y) { PanelAreaReleased(b, x, y); };
}

void MainWindow::PanelAreaResized() {
    const QSize space = panelArea->size() - QSize(PaintBoxLeft, 0);
    const double scale = FitScale(QSize(PanelImageWidth, PanelImageHeight), space);
    if (scale == paintBox->scale())
        return;
    paintBox->setScale(scale);
    FitPaintBox();
}

QSize MainWindow::PlanArea() const {
    const QSize viewport = panelArea->viewport()->size();
    const double scale = paintBox->scale();
    return {int(viewport.width() / scale), int(viewport.height() / scale)};
}
