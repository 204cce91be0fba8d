#pragma once

#include "simulator/panel/PanelSwitching.h"
#include "simulator/timetable/TimetableWindowsHost.h"
#include "simulator/traffic/Hotkeys.h"
#include "simulator/traffic/Tick.h"
#include "simulator/windows/EditorContext.h"
#include "simulator/windows/MainWindowMenu.h"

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
    // Registers itself as windows.mainWindow, lays the window out and runs FormCreate, which reads the
    // program's files from startDirectory.
    MainWindow(SimState& state, Ports& ports, SimWindows& windows, const QString& startDirectory);
    ~MainWindow() override;

    // FormCreate ran to its end; false when a button image was missing and nothing was built.
    bool StartedUp() const { return startedUp_; }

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

    void FormCreate();
    void FormClose();
    void Timer1Timer();
    void DXTimer1Timer();
    // What the tick tells the window.
    void PostFirstTickWork() override;
    void ShowTopBarText(TopBarText text, const QString& value) override;
    void ShowLineState(int line, const QString& state) override;
    bool ShowsStationState(int station) const override;
    void ShowStationState(int station, const QString& state) override;
    bool PlannedOccupancyShown() const override;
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

    // The panel area.
    void PaintBox1Paint(QPainter& painter);
    void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);

    // The main menu.
    void Exportgrafikonu1Click();
    void Exportaspijetaodhlek1Click();
    void Konec1Click();
    void Dispozinvprav1Click();
    void Stavdlo31Click();
    void Pauza1Click();
    void Potenzpodn1Click();
    void Zvuky1Click();
    void Dopravndenk1Click();
    void Seznamvlak1Click();
    void EditovatJ1Click();
    void UloitJ1Click();
    // "Načíst JŘ": with a sender from the menu (open dialog), without one the default timetable.
    void NastJ1Click(bool withSender);
    void Obsah1Click();
    void Oaplikaci1Click();

    TopBar* Panel1 = nullptr;           // the bar above the panel
    QScrollArea* ScrollBox1 = nullptr;  // scrolls the panel image
    PanelPaintBox* PaintBox1 = nullptr; // shows the panel image at the panel area's scale
    QTabWidget* PageControl1 = nullptr; // the pages below the panel
    TimetablePage* TabSheet1 = nullptr;
    TrackPage* TabSheet2 = nullptr;
    TrafficLogPage* TabSheet3 = nullptr;
    NetworkEditorPage* TabSheet4 = nullptr;
    TimetableEditorPage* TabSheet5 = nullptr;
    AbbreviationPage* TabSheet6 = nullptr;
    MainWindowMenu menu;
    QTimer* Timer1 = nullptr;   // the 100 ms simulation tick
    QTimer* DXTimer1 = nullptr; // the idle-frame timer of the hotkeys

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePanelArea(QWidget* client);
    void CreatePages(QWidget* client);
    void CreateMenu();
    void CreateTimers();
    void HideEditorPages();
    // The editor mode and its pages.
    void EnterEditorMode();
    void LeaveEditorMode();
    void PageControl1Change();
    void EditorPanelMouseDown(int x, int y);
    // The planned track-occupancy chart shown instead of the panel, or the panel again.
    void CheckBox8Click();
    // The call point of the sound start-up (InitSounds) of the first tick.
    void StartSounds();
    void ReleaseData();
    // The paint box takes the size of the image it shows at its scale: the chart's while it is shown, else
    // the panel's.
    void FitPaintBox();
    // The panel image is shown at the largest scale the panel area fits (never below 1); the chart and
    // the network view follow the same scale.
    void PanelAreaResized();
    // The panel area in image pixels at the paint box's scale: the room the chart is laid out for.
    QSize PlanArea() const;
    // The telephone: the panel's keys, the call dialogs they open and the program closes, and the panel's
    // keys, lamps and page captions shown as the telephone's model has them.
    void TratTelefon1Click(int key);
    void HlaskaTelefon1Click(int key);
    void Vyzvaneni1Click();
    void Sluchatko1Click();
    void OpenIncomingCall();
    void OpenOutgoingCall();
    void CloseCallDialogs();
    void ShowTelephonePanel();
    // A speed command: the speed, its menu item's check mark and the caption.
    void SpeedCommand(int factor);
    // Runs the command of a hotkey, as its menu item would.
    void RunHotkey(Hotkey key);

    SimState& state_;
    Ports& ports_;
    SimWindows& windows_;
    QString startDirectory_;
    bool startedUp_ = false;
    int busyDepth_ = 0;
    bool releasePending_ = false;
    bool released_ = false;
    EditorContext editor_;
    HotkeyFilter* hotkeys_ = nullptr;
    FrameRateMeter frameRate_;
};

// The designed caption, shown until a timetable has been loaded.
inline const QString DesignedCaption = QStringLiteral("Simulace železniční stanice Tarnovec - GVD 2000/2001");
