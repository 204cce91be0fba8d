#pragma once

#include "simulator/panel/PanelSwitching.h"
#include "simulator/records/RecordLists.h"
#include "simulator/timetable/TimetableWindowsHost.h"
#include "simulator/traffic/Hotkeys.h"
#include "simulator/traffic/Tick.h"
#include "simulator/windows/MainWindowComponents.h"

#include <QHash>
#include <QMainWindow>

struct SimState;
struct Ports;
struct SimWindows;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QLabel;
class QLineEdit;
class HotkeyFilter;

// The simulator's main window: the top bar of clock and line labels, the panel
// image, the pages at the bottom and the main menu. The window turns events
// into calls of the logic; the handlers of later areas exist here and do
// nothing until their areas fill them.
class MainWindow : public QMainWindow,
                   public MainWindowTopBar,
                   public MainWindowPanelArea,
                   public MainWindowPages,
                   public MainWindowTimetablePage,
                   public MainWindowListPages,
                   public MainWindowNetworkEditorPage,
                   public MainWindowTimetableEditorPage,
                   public MainWindowAbbreviationPage,
                   public MainWindowMenu,
                   public MainWindowTimers,
                   public TickHost,
                   public TimetableWindowsHost,
                   public PanelSwitchHost,
                   public TrafficLogHost {
  Q_OBJECT

public:
  // Registers itself as windows.Form1, lays the window out and runs FormCreate,
  // which reads the program's files from startDirectory.
  MainWindow(SimState &state, Ports &ports, SimWindows &windows,
             const QString &startDirectory);
  ~MainWindow() override;

  // FormCreate ran to its end; false when a button image was missing and
  // nothing was built.
  bool StartedUp() const { return startedUp_; }

  // A component by its name, also the names built at run time ("tr5", "Shape3",
  // "ShapeHl1").
  template <typename T> T *Component(const QString &name) const {
    return findChild<T *>(name);
  }

  // Work on the simulation data that a close must not cut short (a tick, the
  // first tick's start-up work): a close meanwhile releases the data only when
  // the last such work has returned.
  class BusyScope {
  public:
    explicit BusyScope(MainWindow &form);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

  private:
    MainWindow &form_;
  };

  void FormCreate();
  void FormClose();
  void Timer1Timer();
  void DXTimer1Timer();
  void PostFirstTickWork() override;
  // A timetable load and the tick set the caption.
  void SetCaption(const QString &caption) override;
  // What a panel switch asks of the window.
  void CheckPanelMenuItem(int panel) override;
  void ReloadPanelAbbreviations(const QStringList &lines) override;
  void ResortAbbreviations() override;
  // What the tick writes into the window.
  void ShowTopBarText(TopBarText text, const QString &value) override;
  void ShowLineState(int line, const QString &state) override;
  bool ShowsStationState(int station) const override;
  void ShowStationState(int station, const QString &state) override;
  bool PlannedOccupancyShown() const override;
  void RepaintTimetableLists() override;
  TrafficLogHost &TrafficLog() override { return *this; }
  // After a timetable was read in the editor mode: the editor's lists and pages
  // filled anew.
  void RefillEditorLists(SimState &state) override;
  void CloseMainWindow() override;
  // What loading a timetable asks of the window: the direction filter and the
  // timetable rows.
  void RefillDirectionFilter(SimState &state) override;
  void RefillTimetableRows(SimState &state) override;
  // The traffic log's rows as times are recorded; the timetable list's rows as
  // trains leave it.
  void InsertLogRow(int entry) override;
  void RepaintLog() override;
  void RemoveListRows(int key) override;
  // The first tick's start-up work: dispatcher panel, initial-delay question,
  // check marks, sounds.
  void FirstTickWork();

  // Handlers of the panel area (the panel's area fills them).
  void PaintBox1Paint(QPainter &painter);
  void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
  void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);

  // Owner-drawn lists: a draw handler returns false to leave the item to the
  // default drawing, a measure handler returns 0 for the default height.
  bool TabList1DrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index);
  int TabList1MeasureItem(const QModelIndex &index);
  bool ListBox4DrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index);
  int ListBox4MeasureItem(const QModelIndex &index);
  bool ListBox5DrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index);
  int ListBox5MeasureItem(const QModelIndex &index);
  bool ListBox6DrawItem(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index);
  int ListBox6MeasureItem(const QModelIndex &index);

  // Pages.
  void PageControl1Change();
  void CheckListBox1Click();
  void TratTelefon1Click(QObject *sender);
  void HlaskaTelefon1Click(QObject *sender);
  void Vyzvaneni1Click();
  void Sluchatko1Click();
  void CheckBox8Click();
  void RadioGroup1Click();

  // The network editor page.
  void ComboBox1Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox5Change();
  void SpinEdit3Change(QObject *sender);
  void CheckBox1Click(QObject *sender);
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit4Change();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

  // The timetable editor page.
  void ComboBox6Change();
  void ComboBox7Change();
  void ComboBox8Change();
  void ComboBox9Change();
  void ComboBox10Change();
  void TransparentButton1Click();
  void MaskEdit1Exit();
  void CheckBox7Click();
  void CheckListBox2Click();
  QString StringGrid1GetEditMask(int col, int row);
  void StringGrid1SetEditText(int col, int row, const QString &value);

  // The main menu.
  void Exportgrafikonu1Click();
  void Exportaspijetaodhlek1Click();
  void Konec1Click();
  void Dispozinvprav1Click();
  void Stavdlo31Click();
  void Pauza1Click();
  void Normln1Click();
  void N2xzrychlen1Click();
  void N4xzrychlen1Click();
  void N8xzrychlen1Click();
  void N16xZrychlen1Click();
  void N64xzrychlen1Click();
  void Potenzpodn1Click();
  void Zvuky1Click();
  void Dopravndenk1Click();
  void Seznamvlak1Click();
  void EditovatJ1Click();
  void UloitJ1Click();
  // "Načíst JŘ": with a sender from the menu (open dialog), without one the
  // default timetable.
  void NastJ1Click(bool withSender);
  void Obsah1Click();
  void Oaplikaci1Click();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateTopBar(QWidget *client);
  void CreatePanelArea(QWidget *client);
  void CreatePages(QWidget *client);
  void CreateTimetablePage();
  void CreateTrackPage();
  void CreateLogPage();
  void CreateNetworkEditorPage();
  void CreateTimetableEditorPage();
  void CreateAbbreviationPage();
  void CreateMenu();
  void CreateTimers();
  void ConnectEditorHandlers();
  void HideEditorPages();
  // The editor mode and its pages.
  void EnterEditorMode();
  void LeaveEditorMode();
  void RedrawEditorView();
  void EditorPanelMouseDown(int x, int y);
  void EnableWithCaption(QWidget *control, bool enabled);
  void SetVisibleWithCaption(QWidget *control, bool visible);
  bool RefuseEditorText(QLineEdit *edit, const QString &message);
  void RelabelLine(int line);
  void TrainLabelChanged();
  void FillRouteGrid();
  void ShowRouteRow(int row, const QStringList &texts);
  // Sets EditorFilling for its lifetime, so that filling the editor's controls
  // stores nothing back.
  class EditorFillingScope {
  public:
    explicit EditorFillingScope(SimState &state);
    ~EditorFillingScope();
    EditorFillingScope(const EditorFillingScope &) = delete;
    EditorFillingScope &operator=(const EditorFillingScope &) = delete;

  private:
    SimState &state_;
    bool was_;
  };
  // The call point of the sound start-up (InitSounds) of the first tick.
  void StartSounds();
  void ReleaseData();
  // The paint box takes the size of the image it shows: the chart's while it is
  // shown, else the panel's.
  void FitPaintBox();
  // The telephone: the call dialogs opened by the keys and closed with the
  // program, and the panel's keys, lamps and page captions shown as the
  // telephone's model has them.
  void OpenIncomingCall();
  void OpenOutgoingCall();
  void CloseCallDialogs();
  void ShowTelephonePanel();
  // A speed command: the speed, its menu item's check mark and the caption.
  void SpeedCommand(int factor);
  // Runs the command of a hotkey, as its menu item would.
  void RunHotkey(Hotkey key);

  SimState &state_;
  Ports &ports_;
  SimWindows &windows_;
  QString startDirectory_;
  bool startedUp_ = false;
  int busyDepth_ = 0;
  bool releasePending_ = false;
  bool released_ = false;
  bool checkingEditorText_ =
      false; // an editor text is being refused: its focus changes are not exits
  QLabel *TopBarLabel(const QString &name) const;
  mutable QHash<QString, QLabel *> topBarLabels_;
  HotkeyFilter *hotkeys_ = nullptr;
  FrameRateMeter frameRate_;
};

// The designed caption, shown until a timetable has been loaded.
inline const QString DesignedCaption =
    QStringLiteral("Simulace železniční stanice Tarnovec - GVD 2000/2001");
