#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <array>

// The one table from each component of the editor's windows, which the code names for what it is, to its
// name in the window design. The design's texts refer to the components by those names, so each keeps
// its design name as its object name (tests and tools find a component by it); nowhere else does the
// code use them.

namespace grafikon::design {

// The main window "Program pro tvoření grafikonu".
namespace main {
inline constexpr char Window[] = "Form1";
inline constexpr char ToolBar[] = "Panel1";
inline constexpr char DiagramArea[] = "PaintBox1";
inline constexpr char HorizontalScrollBar[] = "ScrollBar1";
inline constexpr char VerticalScrollBar[] = "ScrollBar2";
inline constexpr char ZoomLabel[] = "Label1";
inline constexpr char Clock[] = "AnalogClock1";
// The menu's commands.
inline constexpr char NewCommand[] = "Nov1";
inline constexpr char OpenCommand[] = "Otevt1";
inline constexpr char SaveCommand[] = "Uloit1";
inline constexpr char SaveAsCommand[] = "Uloitjako1";
inline constexpr char ImportCommand[] = "Import1";
inline constexpr char PrintToBitmapCommand[] = "Tiskdobitmapy1";
inline constexpr char QuitCommand[] = "Konec1";
inline constexpr char StationsCommand[] = "Stanice1";
inline constexpr char TrainsCommand[] = "Vlaky1";
inline constexpr char FindTrainCommand[] = "Najdivlak1";
inline constexpr char AboutCommand[] = "Oaplikaci1";
// The tool bar's buttons.
inline constexpr char NewButton[] = "SpeedButton1";
inline constexpr char OpenButton[] = "SpeedButton2";
inline constexpr char StationsButton[] = "SpeedButton3";
inline constexpr char TrainsButton[] = "SpeedButton4";
inline constexpr char SaveButton[] = "SpeedButton5";
inline constexpr char QuitButton[] = "SpeedButton6";
inline constexpr char ZoomInButton[] = "SpeedButton7";
inline constexpr char ZoomOutButton[] = "SpeedButton8";
} // namespace main

// The station list editor "Seznam stanic".
namespace stations {
inline constexpr char Window[] = "Form2";
inline constexpr char Grid[] = "StringGrid1";
// The kind boxes in the order of KindBox: "&Dopravna", "Hradlo", "Hláska", "Odbočka", "Zastávka",
// "Nákladiště", "Kilometr".
inline constexpr std::array<const char*, 7> KindBoxes = {"BorCheck1", "CheckBox1", "CheckBox2", "CheckBox3",
                                                         "CheckBox4", "CheckBox5", "CheckBox6"};
inline constexpr char OkButton[] = "BitBtn1";
inline constexpr char CancelButton[] = "BitBtn2";
} // namespace stations

// The train editor "Seznam vlaků".
namespace trains {
inline constexpr char Window[] = "Form3";
inline constexpr char TrainGrid[] = "StringGrid1";
inline constexpr char RouteGrid[] = "StringGrid2";
inline constexpr char DeleteRouteItemCommand[] = "Odstranitpoloku1";
inline constexpr char StationList[] = "ListBox1";
inline constexpr char CancellingBox[] = "CheckBox1";
inline constexpr char OnDemandBox[] = "CheckBox2";
inline constexpr char OkButton[] = "BitBtn1";
inline constexpr char CancelButton[] = "BitBtn2";
inline constexpr char InsertKilometreButton[] = "BitBtn3";
} // namespace trains

// The bare kilometre's dialog "Kilometr".
namespace kilometre {
inline constexpr char Window[] = "Form4";
inline constexpr char Kilometre[] = "SpinEdit1";
inline constexpr char OkButton[] = "BitBtn1";
inline constexpr char CancelButton[] = "BitBtn2";
} // namespace kilometre

// The print dialog "Tisk do bitmapy".
namespace print {
inline constexpr char Window[] = "Form5";
inline constexpr char Layers[] = "SpinEdit1";
inline constexpr char Overlap[] = "SpinEdit2";
inline constexpr char Scale[] = "SpinEdit3";
inline constexpr char FromKm[] = "SpinEdit4";
inline constexpr char ToKm[] = "SpinEdit5";
inline constexpr char WholeDay[] = "RadioButton1";
inline constexpr char TimeSpan[] = "RadioButton2";
inline constexpr char WholeLine[] = "RadioButton3";
inline constexpr char StationSpan[] = "RadioButton4";
inline constexpr char KmSpan[] = "RadioButton5";
inline constexpr char FromTime[] = "MaskEdit1";
inline constexpr char ToTime[] = "MaskEdit2";
inline constexpr char FromStation[] = "ComboBox1";
inline constexpr char ToStation[] = "ComboBox2";
inline constexpr char Resolution[] = "ComboBox3";
inline constexpr char Legend[] = "CheckBox1";
} // namespace print

// The train number's query of the train search "-".
namespace findTrain {
inline constexpr char Window[] = "Form6";
inline constexpr char Number[] = "Edit1";
inline constexpr char OkButton[] = "BitBtn1";
inline constexpr char CancelButton[] = "BitBtn2";
} // namespace findTrain

// The progress window of a long drawing "Měním velikost grafikonu".
namespace progress {
inline constexpr char Window[] = "Form7";
inline constexpr char Stage[] = "Label1";
inline constexpr char Gauge[] = "Gauge1";
} // namespace progress

// The about box "O aplikaci".
namespace about {
inline constexpr char Window[] = "Form8";
} // namespace about

// Gives the component its design name.
inline void Name(QObject* component, const char* designName) {
    component->setObjectName(QLatin1StringView(designName));
}

} // namespace grafikon::design
