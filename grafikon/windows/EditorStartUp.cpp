#include "grafikon/windows/EditorStartUp.h"

#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/FindTrainDialog.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/PrintToBitmapDialog.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"
#include "grafikon/windows/TrainEditor.h"

#include <QApplication>

namespace grafikon {

struct EditorWindowSet::Owned {
    std::unique_ptr<DiagramWindow> form1;
    std::unique_ptr<StationListEditor> form2;
    std::unique_ptr<TrainEditor> form3;
    std::unique_ptr<KilometreDialog> form4;
    std::unique_ptr<PrintToBitmapDialog> form5;
    std::unique_ptr<FindTrainDialog> form6;
    std::unique_ptr<ResizeProgressWindow> form7;
    std::unique_ptr<AboutBox> form8;

    ~Owned() {
        form8.reset();
        form7.reset();
        form6.reset();
        form5.reset();
        form4.reset();
        form3.reset();
        form2.reset();
        form1.reset();
    }
};

EditorWindowSet::EditorWindowSet(EditorPorts& ports) : owned_(std::make_unique<Owned>()) {
    Owned& o = *owned_;
    o.form1 = std::make_unique<DiagramWindow>(ports, windows);
    windows.Form1 = o.form1.get();
    QWidget* parent = o.form1.get();
    o.form2 = std::make_unique<StationListEditor>(parent);
    windows.Form2 = o.form2.get();
    o.form3 = std::make_unique<TrainEditor>(parent);
    windows.Form3 = o.form3.get();
    o.form4 = std::make_unique<KilometreDialog>(parent);
    windows.Form4 = o.form4.get();
    o.form5 = std::make_unique<PrintToBitmapDialog>(parent);
    o.form5->setPrinter(ports.printer);
    windows.Form5 = o.form5.get();
    o.form6 = std::make_unique<FindTrainDialog>(parent);
    windows.Form6 = o.form6.get();
    o.form7 = std::make_unique<ResizeProgressWindow>(parent);
    windows.Form7 = o.form7.get();
    o.form8 = std::make_unique<AboutBox>(parent);
    windows.Form8 = o.form8.get();
}

EditorWindowSet::~EditorWindowSet() {
    // The main window, destroyed last, finds no window that has gone already (it draws with Form7).
    windows = EditorWindows{};
    owned_.reset();
}

void SetApplicationTitle() {
    QApplication::setApplicationName(QStringLiteral("Dediroze"));
    QApplication::setApplicationDisplayName(ApplicationTitle);
}

} // namespace grafikon
