#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PrintSizing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace grafikon {

// The print-to-bitmap dialog ("Tisk do bitmapy"): plans a printed diagram and shows its size and the
// paper's. It prints nothing. Created at start-up and kept; every opening resets its values, the
// resolution stays as last chosen.
class PrintToBitmapDialog : public QDialog {
public:
    explicit PrintToBitmapDialog(QWidget* parent = nullptr);

    void setPrinter(EditorPrinterPort* printer) { printer_ = printer; }
    // "Tisk do bitmapy...": shows the dialog modally over the document.
    void run(const DiagramDocument& doc);
    // Every opening: the values it resets ("Vše", one layer, no overlap, 100 %, …) and the sizes computed
    // from them.
    void ResetForOpening(const DiagramDocument& doc);

    void UpdateGraphWidth();
    void UpdateGraphHeight();
    void UpdatePaperSize();

    QSpinBox* LayersSpin = nullptr;            // "Počet vrstev grafikonu:"
    QSpinBox* OverlapSpin = nullptr;           // "Velikost překryvu pro rozdělení (min):"
    QSpinBox* ScaleSpin = nullptr;             // "Měřítko (%):"
    QSpinBox* FromKmSpin = nullptr;            // "Od kilometru:"
    QSpinBox* ToKmSpin = nullptr;              // "do kilometru:"
    QRadioButton* WholeDayOption = nullptr;    // "Vše" of "Časový rozsah"
    QRadioButton* TimeSpanOption = nullptr;    // "Od:"
    QRadioButton* WholeLineOption = nullptr;   // "Vše" of "Kilometrový rozsah:"
    QRadioButton* StationSpanOption = nullptr; // "Od stanice:"
    QRadioButton* KmSpanOption = nullptr;      // "Od kilometru:"
    QLineEdit* FromTimeEdit = nullptr;         // the time after "Od:"
    QLineEdit* ToTimeEdit = nullptr;           // "do:"
    QComboBox* FromStationList = nullptr;      // the station after "Od stanice:"
    QComboBox* ToStationList = nullptr;        // "do stanice:"
    QComboBox* ResolutionList = nullptr;       // "Rozlišení (DPI) …"
    QCheckBox* LegendBox = nullptr;            // "Přidat legendu stanic"
    QLabel* GraphHeightMm = nullptr;
    QLabel* GraphWidthMm = nullptr;
    QLabel* PaperHeightMm = nullptr;
    QLabel* PaperWidthMm = nullptr;
    int Dpi = 300;

protected:
    // Entering and leaving the time fields "Od:" and "do:": a time left that is no time, or a "do:"
    // before "Od:", gets back the text the field had.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // A range option chosen ("Vše", "Od:", "Od stanice:", "Od kilometru:"): its fields enabled, the
    // sizes computed anew.
    void optionsChanged();
    // A station chosen in "Od stanice:" or "do stanice:"; one that would put "do" before "Od" is refused.
    void stationChanged(QComboBox* changed, int& remembered);

    EditorPrinterPort* printer_ = nullptr;
    const DiagramDocument* doc_ = nullptr;
    QString rememberedTime_;
    int rememberedFrom_ = 0;
    int rememberedTo_ = 0;
    bool filling_ = false;
};

} // namespace grafikon
