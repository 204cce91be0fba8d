#pragma once

// The components of the main window, by the container they sit in, under the names the rest of the
// program uses (Form1->Label1, Form1->TabList1 ...). Components found by a name built at run time (the
// line labels "tr<i>", the station labels "te<i>", the telephone lamps "Shape<n>" and "ShapeHl<n>") have
// no field; MainWindow::Component looks them up.

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QWidget;
class PanelPaintBox;

struct MainWindowTopBar {
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
};

struct MainWindowPanelArea {
    QScrollArea* ScrollBox1 = nullptr;
    PanelPaintBox* PaintBox1 = nullptr;
};

struct MainWindowPages {
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
};

// "Jízdní řád": the timetable list, the direction filter and the telephone.
struct MainWindowTimetablePage {
    QScrollArea* ScrollBox2 = nullptr;
    QHeaderView* HeaderControl1 = nullptr;
    QListWidget* TabList1 = nullptr;
    QLabel* Label8 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* TratTelefon1 = nullptr;
    QPushButton* TratTelefon2 = nullptr;
    QPushButton* TratTelefon3 = nullptr;
    QPushButton* TratTelefon4 = nullptr;
    QPushButton* TratTelefon5 = nullptr;
    QPushButton* HlaskaTelefon1 = nullptr;
    QPushButton* Hlaskatelefon2 = nullptr;
    QPushButton* Vyzvaneni1 = nullptr;
    QToolButton* Sluchatko1 = nullptr;
    QListWidget* PracListBox = nullptr;
    QListWidget* ListBox3 = nullptr;
};

// "Koleje" and "Dopravní deník".
struct MainWindowListPages {
    QHeaderView* HeaderControl5 = nullptr;
    QHeaderView* HeaderControl6 = nullptr;
    QHeaderView* HeaderControl7 = nullptr;
    QHeaderView* HeaderControl8 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QHeaderView* HeaderControl3 = nullptr;
    QHeaderView* HeaderControl4 = nullptr;
    QHeaderView* HeaderControl2 = nullptr;
    QListWidget* ListBox5 = nullptr;
};

// "Editace tratí a stanic".
struct MainWindowNetworkEditorPage {
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QSpinBox* SpinEdit7 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QSpinBox* SpinEdit8 = nullptr;
    QSpinBox* SpinEdit9 = nullptr;
    QSpinBox* SpinEdit10 = nullptr;
    QSpinBox* SpinEdit11 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QSpinBox* SpinEdit12 = nullptr;
    QSpinBox* SpinEdit13 = nullptr;
    QSpinBox* SpinEdit14 = nullptr;
    QSpinBox* SpinEdit15 = nullptr;
    QSpinBox* SpinEdit16 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button5 = nullptr;
};

// "Editace GVD".
struct MainWindowTimetableEditorPage {
    QComboBox* ComboBox6 = nullptr;
    QLabel* Label37 = nullptr;
    QPushButton* TransparentButton1 = nullptr;
    QLabel* Label39 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QSpinBox* SpinEdit17 = nullptr;
    QSpinBox* SpinEdit18 = nullptr;
    QSpinBox* SpinEdit19 = nullptr;
    QSpinBox* SpinEdit20 = nullptr;
    QSpinBox* SpinEdit21 = nullptr;
    QSpinBox* SpinEdit22 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QLabel* Label46 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QListWidget* CheckListBox2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
};

// "Zkratky".
struct MainWindowAbbreviationPage {
    QListWidget* ListBox6 = nullptr;
    QListWidget* ListBox7 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr; // ids 0 "Zkratky", 1 "Popisu"
    QListWidget* List = nullptr;
};

struct MainWindowMenu {
    QMenuBar* MainMenu1 = nullptr;
    QAction* Exportgrafikonu1 = nullptr;
    QAction* Exportaspijetaodhlek1 = nullptr;
    QAction* Konec1 = nullptr;
    QAction* Dispozinvprav1 = nullptr;
    QAction* Stavdlo31 = nullptr;
    QAction* Pauza1 = nullptr;
    QAction* Normln1 = nullptr;
    QAction* N2xzrychlen1 = nullptr;
    QAction* N4xzrychlen1 = nullptr;
    QAction* N8xzrychlen1 = nullptr;
    QAction* N16xZrychlen1 = nullptr;
    QAction* N64xzrychlen1 = nullptr;
    QAction* Potenzpodn1 = nullptr;
    QAction* Zvuky1 = nullptr;
    QAction* Dopravndenk1 = nullptr;
    QAction* Seznamvlak1 = nullptr;
    QAction* EditovatJ1 = nullptr;
    QAction* UloitJ1 = nullptr;
    QAction* NastJ1 = nullptr;
    QAction* Obsah1 = nullptr;
    QAction* Oaplikaci1 = nullptr;
    QActionGroup* PanelGroup = nullptr; // radio group 1
    QActionGroup* SpeedGroup = nullptr; // radio group 2
};

struct MainWindowTimers {
    QTimer* Timer1 = nullptr;   // the 100 ms simulation tick
    QTimer* DXTimer1 = nullptr; // the idle-frame timer of the hotkeys
};
