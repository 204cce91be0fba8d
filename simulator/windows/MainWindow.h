#pragma once

#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelView.h"
#include "simulator/timetable/TimetableWindowsHost.h"
#include "simulator/traffic/Hotkeys.h"
#include "simulator/traffic/Tick.h"
#include "simulator/windows/EditorContext.h"
#include "simulator/windows/MainWindowMenu.h"
#include "simulator/windows/PanelFirstDialogs.h"

#include <QMainWindow>

struct SimState;
struct Ports;
struct SimWindows;
class QPainter;
class QScrollArea;
class QTabWidget;
class QTimer;
class AbbreviationPage;
class HotkeyFilter;
class NetworkEditorPage;
class PanelPaintBox;
class TimetableEditorPage;
class TimetablePage;
class TopBar;
class TrackPage;
class TrafficLogPage;

// The simulator's main window: the top bar, the panel image, the pages at the bottom and the main menu.
// Each page is a part of its own; the window builds them, tells them what the logic reports through the
// host interfaces, and turns the menu, the timers and the telephone's keys into calls of the logic.
class MainWindow : public QMainWindow, public TickHost, public TimetableWindowsHost, public PanelSwitchHost {
    Q_OBJECT

public:
    // Registers itself as windows.mainWindow, lays the window out and runs StartUp, which reads the
    // program's files from startDirectory.
    MainWindow(SimState& state, Ports& ports, SimWindows& windows, const QString& startDirectory);
    ~MainWindow() override;

    // StartUp ran to its end; false when a button image was missing and nothing was built.
    bool StartedUp() const { return startedUp_; }

    // The view the panel area shows: the panel image and what its drawing keeps.
    const PanelView& panelView() const { return view_; }

    // A component by its name of the window design ("Label4", "tr5", "Shape3", "N64xzrychlen1").
    template <typename T> T* Component(const QString& name) const { return findChild<T*>(name); }

    // Work on the simulation data that a close must not cut short (a tick, the first tick's start-up
    // work): a close meanwhile releases the data only when the last such work has returned.
    class BusyScope {
    public:
        explicit BusyScope(MainWindow& form);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        MainWindow& form_;
    };

    // The window's creation: the run state, the station and the default timetable; then the tick starts.
    void StartUp();
    // The window's closing (also "Konec"): the timers stop, an open call dialog closes, the data go.
    void ShutDown();
    // The 100 ms tick of the simulation (tickTimer).
    void Tick();
    // The hotkeys' pass (hotkeyTimer, every 15 ms): the keys "1" to "6" for the speeds, numeric-pad 0 and 3
    // for the panels, and the joystick's buttons.
    void ReadHotkeys();
    // What the tick tells the window.
    void PostFirstTickWork() override;
    void ShowTopBarText(TopBarText text, const QString& value) override;
    void ShowLineState(int line, const QString& state) override;
    bool ShowsStationState(int station) const override;
    void ShowStationState(int station, const QString& state) override;
    bool PlannedOccupancyShown() const;
    void RepaintTimetableLists() override;
    TrafficLogHost& TrafficLog() override;
    void RemoveListRows(int key) override;
    void CloseMainWindow() override;
    void PauseAfterFailure() override;
    // A timetable load and the tick set the caption.
    void SetCaption(const QString& caption) override;
    // What loading a timetable asks of the window: the direction filter, the timetable rows and, in the
    // editor mode, the editor's lists.
    void RefillDirectionFilter(SimState& state) override;
    void RefillTimetableRows(SimState& state) override;
    void RefillEditorLists(SimState& state) override;
    // What a panel switch asks of the window.
    void CheckPanelMenuItem(StationPanel panel) override;
    void ReloadPanelAbbreviations(const QStringList& lines) override;
    void ResortAbbreviations() override;
    // The first tick's start-up work: dispatcher panel, initial-delay question, check marks, sounds.
    void FirstTickWork();

    // The panel area: its painting, and a mouse button pressed or released on the panel.
    void PaintPanelArea(QPainter& painter);
    void PanelAreaPressed(Qt::MouseButton button, int x, int y);
    void PanelAreaReleased(Qt::MouseButton button, int x, int y);

    // The main menu, each command under its item.
    void ExportGraph();           // "Export grafikonu..."
    void ExportAcceptanceTimes(); // "Export časů přijetí a odhlášek..."
    void Quit();                  // "Konec"
    void ShowDispatcherPanel();   // "Dispoziční výpravčí"
    void ShowSignalBox();         // "Stavědlo č. 3"
    void TogglePause();           // "Pauza" (Ctrl+P)
    void AskInitialDelays();      // "Počáteční zpoždění ..."
    void AskSounds();             // "Zvuky"
    void ShowTrafficLogWindow();  // "Dopravní deník..." (Ctrl+D)
    void ShowTrainListWindow();   // "Seznam vlaků..." (Ctrl+V)
    void ToggleEditorMode();      // "Editovat JŘ"
    void SaveTimetable();         // "Uložit JŘ"
    // "Načíst JŘ": with a sender from the menu (open dialog), without one the default timetable.
    void LoadTimetable(bool withSender);
    void OpenHelp();     // "Obsah" (F1)
    void ShowAboutBox(); // "O aplikaci"

    TopBar* topBar = nullptr;                           // the bar above the panel
    QScrollArea* panelArea = nullptr;                   // scrolls the panel image
    PanelPaintBox* paintBox = nullptr;                  // shows the panel image at the panel area's scale
    QTabWidget* pages = nullptr;                        // the pages below the panel, in this order:
    TimetablePage* timetablePage = nullptr;             // "Jízdní řád"
    TrackPage* trackPage = nullptr;                     // "Koleje"
    TrafficLogPage* trafficLogPage = nullptr;           // "Dopravní deník"
    NetworkEditorPage* networkEditorPage = nullptr;     // "Editace tratí a stanic"
    TimetableEditorPage* timetableEditorPage = nullptr; // "Editace GVD"
    AbbreviationPage* abbreviationPage = nullptr;       // "Zkratky"
    MainWindowMenu menu;
    QTimer* tickTimer = nullptr;   // the 100 ms simulation tick
    QTimer* hotkeyTimer = nullptr; // the idle-frame timer of the hotkeys

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePanelArea(QWidget* client);
    void CreatePages(QWidget* client);
    void CreateMenu();
    void CreateTimers();
    void HideEditorPages();
    // The editor mode and its pages.
    void EnterEditorMode();
    void LeaveEditorMode();
    // Another page chosen in the page control.
    void PageChanged();
    void EditorPanelMouseDown(int x, int y);
    // "Zobrazit plánované obsazení kolejí": the planned track-occupancy chart shown instead of the panel,
    // or the panel again.
    void PlannedOccupancyToggled();
    // The call point of the sound start-up (InitSounds) of the first tick.
    void StartSounds();
    // The sound port found a fault after the sounds had started: the question of a failed start, and the
    // menu's check mark after the answer.
    void SoundsFailedLate();
    void ReleaseData();
    // The paint box takes the size of the image it shows at its scale: the chart's while it is shown, else
    // the panel's.
    void FitPaintBox();
    // After every handled event and every tick that may change what the panel area shows: the panel (or
    // the chart) drawn from the state, where it changed, and shown; also shown when `shownChanged` says
    // the caller already changed what is shown.
    void ShowStateOnPanel(bool shownChanged = false);
    // Before a box of the logic opens: the panel area shows the state.
    void BeforeBox();
    // A modal window (a box of the day, a call window, any dialog) has come over this one: a lever or
    // button held on the panel is let go as its release would let it go, which never reaches a blocked
    // window, and a key held down comes up without its click. (Qt itself closes an open menu.)
    void EndPressesUnderABox();
    // The panel image is shown at the largest scale the panel area fits (never below 1); the chart and
    // the network view follow the same scale.
    void PanelAreaResized();
    // The panel area in image pixels at the paint box's scale: the room the chart is laid out for.
    QSize PlanArea() const;
    // The telephone: the panel's keys, the call dialogs they open and the program closes, and the panel's
    // keys, lamps and page captions shown as the telephone's model has them.
    void PressLineKey(int key); // "Vt", "Hr", "Jř", "Mn", "Cha"
    void PressPostKey(int key); // "Pi", "ČO"
    void PressRingKey();        // "Vyzvánění"
    void LiftHandset();         // the handset beside the keys
    void OpenIncomingCall();
    void OpenOutgoingCall();
    void CloseCallDialogs();
    void ShowTelephonePanel();
    // A speed command: the speed, its menu item's check mark and the caption.
    void SpeedCommand(int factor);
    // Runs the command of a hotkey, as its menu item would.
    void RunHotkey(Hotkey key);
    // The command of a hotkey pressed since the last pass, as the hotkeys' pass runs it.
    void RunPressedHotkey();

    SimState& state_;
    PanelView view_;
    // The program's ports, with the boxes opening over the panel as the state is then (PanelFirstDialogs).
    PanelFirstDialogs dialogs_;
    Ports ports_;
    SimWindows& windows_;
    QString startDirectory_;
    bool startedUp_ = false;
    int busyDepth_ = 0;
    bool releasePending_ = false;
    bool released_ = false;
    bool screenSizedUntilRestored_ = false; // the start-up's screen-sized geometry is the one to restore
    EditorContext editor_;
    HotkeyFilter* hotkeys_ = nullptr;
    FrameRateMeter frameRate_;
};

// The designed caption, shown until a timetable has been loaded.
inline const QString DesignedCaption = QStringLiteral("Simulace železniční stanice Tarnovec - GVD 2000/2001");
