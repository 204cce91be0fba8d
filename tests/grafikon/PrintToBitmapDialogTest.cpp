// The print-to-bitmap dialog's sizes through its controls, with the printer's page given by a fake.

#include "grafikon/windows/PrintToBitmapDialog.h"
#include "DiagramFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

class FakePrinter : public EditorPrinterPort {
public:
    QSize pageSizePixels() override { return page; }
    void showSetup() override { ++setups; }
    QSize page{3508, 4960}; // A4 at 300 dpi
    int setups = 0;
};

void Focus(QWidget* widget, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(PrintToBitmapDialog, SizesFollowTheValues) {
    FakePrinter printer;
    PrintToBitmapDialog dialog;
    dialog.setPrinter(&printer);
    const DiagramDocument doc = FixtureDocument();
    dialog.FormShow(doc);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tisk do bitmapy"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QStringLiteral("1338"));
    EXPECT_EQ(dialog.PaperHeightMm->text(), QStringLiteral("423"));
    EXPECT_EQ(dialog.PaperWidthMm->text(), QStringLiteral("299"));
    EXPECT_FALSE(dialog.MaskEdit1->isEnabled());
    EXPECT_GT(dialog.GraphHeightMm->text().toInt(), PixelsToMm(1 * 4 * 14 * 2));

    dialog.SpinEdit1->setValue(2);
    dialog.SpinEdit2->setValue(30);
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(2980)));
    dialog.RadioButton2->setChecked(true);
    EXPECT_TRUE(dialog.MaskEdit1->isEnabled());
    dialog.MaskEdit1->setText(QStringLiteral("06:00"));
    Focus(dialog.MaskEdit2, QEvent::FocusIn);
    dialog.MaskEdit2->setText(QStringLiteral("18:00"));
    Focus(dialog.MaskEdit2, QEvent::FocusOut);
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));
    // "do:" before "Od:" is refused: the field gets back the text it had.
    Focus(dialog.MaskEdit2, QEvent::FocusIn);
    dialog.MaskEdit2->setText(QStringLiteral("05:00"));
    Focus(dialog.MaskEdit2, QEvent::FocusOut);
    EXPECT_EQ(dialog.MaskEdit2->displayText(), QStringLiteral("18:00"));

    dialog.RadioButton5->setChecked(true);
    dialog.SpinEdit4->setValue(10);
    dialog.SpinEdit5->setValue(20);
    const int textHeight = QFontMetrics(dialog.font()).height();
    EXPECT_EQ(dialog.GraphHeightMm->text(),
              QString::number(PixelsToMm((5 * textHeight + 2 * 4 * 10 + 13) * 2)));

    dialog.ComboBox3->setCurrentText(QStringLiteral("75 X 75"));
    EXPECT_EQ(dialog.Dpi, 75);
    EXPECT_EQ(dialog.PaperHeightMm->text(), QString::number(PrinterPixelsToMm(4960, 75)));
    // Every opening resets the values but keeps the resolution.
    dialog.FormShow(doc);
    EXPECT_EQ(dialog.SpinEdit1->value(), 1);
    EXPECT_TRUE(dialog.RadioButton1->isChecked());
    EXPECT_EQ(dialog.Dpi, 75);
}
