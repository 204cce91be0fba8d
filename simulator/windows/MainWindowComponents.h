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
    // The bar above the panel: clock, meters, the neighbours' line and station labels.
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr; // simulated time of day
    QLabel* Label2 = nullptr; // tenths of a second of the simulated time
    QLabel* Label3 = nullptr; // measured tick rate
    QLabel* Label4 = nullptr; // ForecastCalls
    QLabel* Label5 = nullptr; // ForecastSteps
    QLabel* Label7 = nullptr; // frame rate of the idle-frame timer
    QFrame* Bevel1 = nullptr; // separators of the bar
    QFrame* Bevel2 = nullptr;
};

struct MainWindowPanelArea {
    QScrollArea* ScrollBox1 = nullptr;  // scrolls the panel image
    PanelPaintBox* PaintBox1 = nullptr; // shows the panel image unscaled
};

struct MainWindowPages {
    QTabWidget* PageControl1 = nullptr; // the pages below the panel
    QWidget* TabSheet1 = nullptr;       // "Jízdní řád"
    QWidget* TabSheet2 = nullptr;       // "Koleje"
    QWidget* TabSheet3 = nullptr;       // "Dopravní deník"
    QWidget* TabSheet4 = nullptr;       // "Editace tratí a stanic"
    QWidget* TabSheet5 = nullptr;       // "Editace GVD"
    QWidget* TabSheet6 = nullptr;       // "Zkratky"
};

// "Jízdní řád": the timetable list, the direction filter and the telephone.
struct MainWindowTimetablePage {
    QScrollArea* ScrollBox2 = nullptr;     // scrolls the page
    QHeaderView* HeaderControl1 = nullptr; // column headings of TabList1
    QListWidget* TabList1 = nullptr;       // the timetable rows of the station shown
    QLabel* Label8 = nullptr;              // "Zobrazit vlaky ze směru:"
    QListWidget* CheckListBox1 = nullptr;  // direction filter: one item per exit and "Všechny"
    QLabel* Label6 = nullptr;              // "Telefon:"
    QPushButton* TratTelefon1 = nullptr;   // line telephone keys "Vt", "Hr", "Jř", "Mn", "Cha"
    QPushButton* TratTelefon2 = nullptr;
    QPushButton* TratTelefon3 = nullptr;
    QPushButton* TratTelefon4 = nullptr;
    QPushButton* TratTelefon5 = nullptr;
    QPushButton* HlaskaTelefon1 = nullptr; // block-post telephone keys "Pi", "ČO"
    QPushButton* Hlaskatelefon2 = nullptr;
    QPushButton* Vyzvaneni1 = nullptr;  // "Vyzvánění": rings the line chosen
    QToolButton* Sluchatko1 = nullptr;  // the receiver, lifted or put down
    QListWidget* PracListBox = nullptr; // hidden work lists, never shown
    QListWidget* ListBox3 = nullptr;
};

// "Koleje" and "Dopravní deník".
struct MainWindowListPages {
    QHeaderView* HeaderControl5 = nullptr; // column headings of ListBox4's four columns
    QHeaderView* HeaderControl6 = nullptr;
    QHeaderView* HeaderControl7 = nullptr;
    QHeaderView* HeaderControl8 = nullptr;
    QListWidget* ListBox4 = nullptr;       // the station's tracks, four columns top to bottom
    QCheckBox* CheckBox8 = nullptr;        // "Zobrazit plánované obsazení kolejí"
    QHeaderView* HeaderControl3 = nullptr; // the traffic log's three heading rows: top, middle, bottom
    QHeaderView* HeaderControl4 = nullptr;
    QHeaderView* HeaderControl2 = nullptr;
    QListWidget* ListBox5 = nullptr; // the traffic log's rows
};

// "Editace tratí a stanic".
struct MainWindowNetworkEditorPage {
    QComboBox* ComboBox1 = nullptr; // "Stanice:" the station edited
    QSpinBox* SpinEdit1 = nullptr;  // station length
    QSpinBox* SpinEdit2 = nullptr;  // "Typ st." station kind
    QSpinBox* SpinEdit3 = nullptr;  // x, y, x1, y1 on the map
    QSpinBox* SpinEdit4 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QSpinBox* SpinEdit7 = nullptr;  // "N.sm.tr."
    QCheckBox* CheckBox1 = nullptr; // "Muz"
    QCheckBox* CheckBox2 = nullptr; // "Ve"
    QCheckBox* CheckBox3 = nullptr; // "Ze"
    QLineEdit* Edit4 = nullptr;     // "Název GVD:" the timetable's name
    QLineEdit* Edit1 = nullptr;     // a new station's texts, separated by ";"
    QPushButton* Button1 = nullptr; // "Pridej stanici"
    QComboBox* ComboBox2 = nullptr; // "Trať:" the line edited
    QSpinBox* SpinEdit8 = nullptr;  // line length
    QSpinBox* SpinEdit9 = nullptr;  // "Typ z.z." block system
    QSpinBox* SpinEdit10 = nullptr; // "PB0:", "PB1:" the line's block ends
    QSpinBox* SpinEdit11 = nullptr;
    QComboBox* ComboBox3 = nullptr; // "Zast.:" the line's stops
    QPushButton* Button2 = nullptr; // "Přidej zastávku"
    QLineEdit* Edit2 = nullptr;     // a new stop's texts, separated by ";"
    QComboBox* ComboBox4 = nullptr; // "Hlaska:" block post to add to the line
    QPushButton* Button3 = nullptr; // "Přiřaď hlásku k trati", "Odstr. hl. z trati"
    QPushButton* Button4 = nullptr;
    QComboBox* ComboBox5 = nullptr; // "Hláska:" the block post edited
    QSpinBox* SpinEdit12 = nullptr; // "Umístění:" its place on the line
    QSpinBox* SpinEdit13 = nullptr; // x, y, x1, y1 on the map
    QSpinBox* SpinEdit14 = nullptr;
    QSpinBox* SpinEdit15 = nullptr;
    QSpinBox* SpinEdit16 = nullptr;
    QCheckBox* CheckBox4 = nullptr; // "Ve", "Ze", "Muz"
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLineEdit* Edit3 = nullptr;     // a new block post's texts, separated by ";"
    QPushButton* Button5 = nullptr; // "Pridej hlásku"
};

// "Editace GVD".
struct MainWindowTimetableEditorPage {
    QComboBox* ComboBox6 = nullptr;            // "Vlak:" the train edited
    QLabel* Label37 = nullptr;                 // "Poč. stanice:" the start station
    QPushButton* TransparentButton1 = nullptr; // over Label37: picks the start station
    QLabel* Label39 = nullptr;                 // "Cíl. stanice:" the end station
    QComboBox* ComboBox7 = nullptr;            // "Druh:" train kind
    QSpinBox* SpinEdit17 = nullptr;            // "Délka:" train length
    QSpinBox* SpinEdit18 = nullptr;            // "Číslo:" train number
    QSpinBox* SpinEdit19 = nullptr;            // "Rychlost:"
    QSpinBox* SpinEdit20 = nullptr;            // "Směr:"
    QSpinBox* SpinEdit21 = nullptr;            // "Doba př.:" preparation minutes
    QSpinBox* SpinEdit22 = nullptr;            // "Pravděp.: 1:" probability
    QComboBox* ComboBox8 = nullptr;            // "Typ vytv:" how the train is created
    QComboBox* ComboBox9 = nullptr;            // "PokrJVlak:" the train it continues as
    QLabel* Label46 = nullptr;                 // "Čas zruš.:" caption of MaskEdit1
    QLineEdit* MaskEdit1 = nullptr;            // cancel time
    QCheckBox* CheckBox7 = nullptr;            // "pp"
    QComboBox* ComboBox10 = nullptr;           // "Poč. kolej:" start track
    QListWidget* CheckListBox2 = nullptr;      // "Jede:" running days
    QTableWidget* StringGrid1 = nullptr;       // "GVD:" the train's timetable rows
};

// "Zkratky".
struct MainWindowAbbreviationPage {
    QListWidget* ListBox6 = nullptr;          // abbreviations on the panel
    QListWidget* ListBox7 = nullptr;          // abbreviations of the neighbour stations
    QGroupBox* RadioGroup1 = nullptr;         // "Řadit podle" sort order of both lists
    QButtonGroup* RadioGroup1Items = nullptr; // ids 0 "Zkratky", 1 "Popisu"
    QListWidget* List = nullptr;              // work space of the sort, never shown
};

struct MainWindowMenu {
    QMenuBar* MainMenu1 = nullptr; // "Soubor", "Simulace", "Statistika", "Editor JŘ", "Nápověda"
    QAction* Exportgrafikonu1 = nullptr;
    QAction* Exportaspijetaodhlek1 = nullptr; // "Export časů přijetí a odhlášek..."
    QAction* Konec1 = nullptr;
    QAction* Dispozinvprav1 = nullptr; // "Dispoziční výpravčí" panel
    QAction* Stavdlo31 = nullptr;      // "Stavědlo č. 3" panel
    QAction* Pauza1 = nullptr;
    QAction* Normln1 = nullptr;
    QAction* N2xzrychlen1 = nullptr;
    QAction* N4xzrychlen1 = nullptr;
    QAction* N8xzrychlen1 = nullptr;
    QAction* N16xZrychlen1 = nullptr;
    QAction* N64xzrychlen1 = nullptr; // "50x zrychlená"
    QAction* Potenzpodn1 = nullptr;   // "Počáteční zpoždění ..."
    QAction* Zvuky1 = nullptr;
    QAction* Dopravndenk1 = nullptr;
    QAction* Seznamvlak1 = nullptr;
    QAction* EditovatJ1 = nullptr;      // "Editovat JŘ"
    QAction* UloitJ1 = nullptr;         // "Uložit JŘ"
    QAction* NastJ1 = nullptr;          // "Načíst JŘ"
    QAction* Obsah1 = nullptr;          // "Obsah": the help page
    QAction* Oaplikaci1 = nullptr;      // "O aplikaci"
    QActionGroup* PanelGroup = nullptr; // radio group 1
    QActionGroup* SpeedGroup = nullptr; // radio group 2
};

struct MainWindowTimers {
    QTimer* Timer1 = nullptr;   // the 100 ms simulation tick
    QTimer* DXTimer1 = nullptr; // the idle-frame timer of the hotkeys
};
