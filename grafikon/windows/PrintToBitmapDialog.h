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
    // Shows the dialog modally over the document.
    void run(const DiagramDocument& doc);
    // FormShow: the values of every opening and the sizes computed from them.
    void FormShow(const DiagramDocument& doc);

    void UpdateGraphWidth();
    void UpdateGraphHeight();
    void UpdatePaperSize();

    QSpinBox* SpinEdit1 = nullptr;        // layers
    QSpinBox* SpinEdit2 = nullptr;        // overlap
    QSpinBox* SpinEdit3 = nullptr;        // scale
    QSpinBox* SpinEdit4 = nullptr;        // "Od kilometru:"
    QSpinBox* SpinEdit5 = nullptr;        // "do kilometru:"
    QRadioButton* RadioButton1 = nullptr; // time "Vše"
    QRadioButton* RadioButton2 = nullptr; // "Od:"
    QRadioButton* RadioButton3 = nullptr; // km "Vše"
    QRadioButton* RadioButton4 = nullptr; // "Od stanice:"
    QRadioButton* RadioButton5 = nullptr; // "Od kilometru:"
    QLineEdit* MaskEdit1 = nullptr;
    QLineEdit* MaskEdit2 = nullptr;
    QComboBox* ComboBox1 = nullptr; // "Od stanice:"
    QComboBox* ComboBox2 = nullptr; // "do stanice:"
    QComboBox* ComboBox3 = nullptr; // resolution
    QCheckBox* CheckBox1 = nullptr; // "Přidat legendu stanic"
    QLabel* GraphHeightMm = nullptr;
    QLabel* GraphWidthMm = nullptr;
    QLabel* PaperHeightMm = nullptr;
    QLabel* PaperWidthMm = nullptr;
    int Dpi = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void optionsChanged();
    void stationChanged(QComboBox* changed, int& remembered);

    EditorPrinterPort* printer_ = nullptr;
    const DiagramDocument* doc_ = nullptr;
    QString rememberedTime_;
    int rememberedFrom_ = 0;
    int rememberedTo_ = 0;
    bool filling_ = false;
};

} // namespace grafikon
