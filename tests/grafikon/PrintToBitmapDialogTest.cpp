// The print-to-bitmap dialog's sizes through its controls, with the printer's page given by a fake.

#include "grafikon/windows/PrintToBitmapDialog.h"
#include "DiagramFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

class FakePrinter : public EditorPrinterPort {
public:
    QSizeF pageSizeMillimetres() override { return page; }
    void showSetup() override { ++setups; }
    QSizeF page{210, 297}; // A4
    int setups = 0;
};

void Focus(QWidget* widget, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// The dialog over the fixture's diagram, opened once, with an A4 page in the printer.
struct PrintDialogTest : testing::Test {
    PrintDialogTest() {
        dialog.setPrinter(&printer);
        dialog.ResetForOpening(doc);
    }

    FakePrinter printer;
    PrintToBitmapDialog dialog;
    const DiagramDocument doc = FixtureDocument();
};

} // namespace

TEST_F(PrintDialogTest, SizesFollowTheValues) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tisk do bitmapy"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QStringLiteral("1338"));
    EXPECT_EQ(dialog.PaperHeightMm->text(), QStringLiteral("297"));
    EXPECT_EQ(dialog.PaperWidthMm->text(), QStringLiteral("210"));
    EXPECT_FALSE(dialog.FromTimeEdit->isEnabled());
    EXPECT_GT(dialog.GraphHeightMm->text().toInt(), PixelsToMm(1 * 4 * 14 * 2));

    dialog.LayersSpin->setValue(2);
    dialog.OverlapSpin->setValue(30);
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(2980)));
    dialog.TimeSpanOption->setChecked(true);
    EXPECT_TRUE(dialog.FromTimeEdit->isEnabled());
    dialog.FromTimeEdit->setText(QStringLiteral("06:00"));
    Focus(dialog.ToTimeEdit, QEvent::FocusIn);
    dialog.ToTimeEdit->setText(QStringLiteral("18:00"));
    Focus(dialog.ToTimeEdit, QEvent::FocusOut);
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));
    // "do:" before "Od:" is refused: the field gets back the text it had.
    Focus(dialog.ToTimeEdit, QEvent::FocusIn);
    dialog.ToTimeEdit->setText(QStringLiteral("05:00"));
    Focus(dialog.ToTimeEdit, QEvent::FocusOut);
    EXPECT_EQ(dialog.ToTimeEdit->displayText(), QStringLiteral("18:00"));

    // Typed with the keys, an hour of one digit is taken.
    for (auto [edit, keys] :
         {std::pair{dialog.FromTimeEdit, "6:00"}, std::pair{dialog.ToTimeEdit, "18:00"}}) {
        Focus(edit, QEvent::FocusIn);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->home(false);
        QTest::keyClicks(edit, QString::fromLatin1(keys));
        Focus(edit, QEvent::FocusOut);
    }
    EXPECT_EQ(dialog.FromTimeEdit->displayText(), QStringLiteral("6_:00"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));

    // A minute with a digit missing is no time: the field gets back the text it had.
    Focus(dialog.ToTimeEdit, QEvent::FocusIn);
    dialog.ToTimeEdit->selectAll();
    QTest::keyClick(dialog.ToTimeEdit, Qt::Key_Delete);
    dialog.ToTimeEdit->home(false);
    QTest::keyClicks(dialog.ToTimeEdit, QStringLiteral("18:3"));
    ASSERT_EQ(dialog.ToTimeEdit->displayText(), QStringLiteral("18:3_"));
    Focus(dialog.ToTimeEdit, QEvent::FocusOut);
    EXPECT_EQ(dialog.ToTimeEdit->displayText(), QStringLiteral("18:00"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));

    dialog.KmSpanOption->setChecked(true);
    dialog.FromKmSpin->setValue(10);
    dialog.ToKmSpin->setValue(20);
    const int textHeight = QFontMetrics(dialog.font()).height();
    EXPECT_EQ(dialog.GraphHeightMm->text(),
              QString::number(PixelsToMm((5 * textHeight + 2 * 4 * 10 + 13) * 2)));

    dialog.ResolutionList->setCurrentText(QStringLiteral("75 X 75"));
    EXPECT_EQ(dialog.Dpi, 75);
    // Every opening resets the values but keeps the resolution.
    dialog.ResetForOpening(doc);
    EXPECT_EQ(dialog.LayersSpin->value(), 1);
    EXPECT_TRUE(dialog.WholeDayOption->isChecked());
    EXPECT_EQ(dialog.Dpi, 75);
}

// The paper is the page the printer's layout gives, in its own millimetres, at every resolution offered:
// a printer counting 1200 dots per inch no longer makes an A4 sheet four times its size.
TEST_F(PrintDialogTest, PaperIsThePrintersPageInMillimetresAtEveryResolution) {
    const struct {
        QSizeF page;
        const char* height;
        const char* width;
    } pages[] = {
        {{210, 297}, "297", "210"},     // A4
        {{297, 210}, "210", "297"},     // A4 turned to landscape
        {{215.9, 279.4}, "279", "216"}, // Letter
    };
    for (const auto& p : pages) {
        printer.page = p.page;
        dialog.ResetForOpening(doc);
        for (int choice = 0; choice < dialog.ResolutionList->count(); ++choice) {
            dialog.ResolutionList->setCurrentIndex(choice);
            EXPECT_EQ(dialog.PaperHeightMm->text(), QString::fromLatin1(p.height)) << dialog.Dpi;
            EXPECT_EQ(dialog.PaperWidthMm->text(), QString::fromLatin1(p.width)) << dialog.Dpi;
        }
    }
    // "&Nastavení ..." reads the page again: a page changed there shows at once.
    printer.page = {148, 210}; // A5
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Nastavení ..."))
            button->click();
    EXPECT_EQ(printer.setups, 1);
    EXPECT_EQ(dialog.PaperHeightMm->text(), QStringLiteral("210"));
    EXPECT_EQ(dialog.PaperWidthMm->text(), QStringLiteral("148"));
}

// Choosing a range moves the focus to its first field, as the user types the range next.
TEST_F(PrintDialogTest, ChosenRangeTakesTheFocusToItsFirstField) {
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    const struct {
        QRadioButton* option;
        QWidget* firstField;
    } ranges[] = {
        {dialog.TimeSpanOption, dialog.FromTimeEdit},       // "Od:"
        {dialog.StationSpanOption, dialog.FromStationList}, // "Od stanice:"
        {dialog.KmSpanOption, dialog.FromKmSpin},           // "Od kilometru:"
    };
    for (const auto& range : ranges) {
        dialog.LayersSpin->setFocus();
        range.option->click();
        EXPECT_TRUE(range.firstField->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), range.firstField) << range.option->text().toStdString();
    }
    // "Vše" leaves the focus where it is.
    dialog.LayersSpin->setFocus();
    dialog.WholeDayOption->click();
    EXPECT_FALSE(dialog.FromTimeEdit->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog.LayersSpin);
    dialog.hide();
}
