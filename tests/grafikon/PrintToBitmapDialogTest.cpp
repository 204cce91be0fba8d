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
        dialog.FormShow(doc);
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

    // Typed with the keys, an hour of one digit is taken.
    for (auto [edit, keys] : {std::pair{dialog.MaskEdit1, "6:00"}, std::pair{dialog.MaskEdit2, "18:00"}}) {
        Focus(edit, QEvent::FocusIn);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->home(false);
        QTest::keyClicks(edit, QString::fromLatin1(keys));
        Focus(edit, QEvent::FocusOut);
    }
    EXPECT_EQ(dialog.MaskEdit1->displayText(), QStringLiteral("6_:00"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));

    // A minute with a digit missing is no time: the field gets back the text it had.
    Focus(dialog.MaskEdit2, QEvent::FocusIn);
    dialog.MaskEdit2->selectAll();
    QTest::keyClick(dialog.MaskEdit2, Qt::Key_Delete);
    dialog.MaskEdit2->home(false);
    QTest::keyClicks(dialog.MaskEdit2, QStringLiteral("18:3"));
    ASSERT_EQ(dialog.MaskEdit2->displayText(), QStringLiteral("18:3_"));
    Focus(dialog.MaskEdit2, QEvent::FocusOut);
    EXPECT_EQ(dialog.MaskEdit2->displayText(), QStringLiteral("18:00"));
    EXPECT_EQ(dialog.GraphWidthMm->text(), QString::number(PixelsToMm(1540)));

    dialog.RadioButton5->setChecked(true);
    dialog.SpinEdit4->setValue(10);
    dialog.SpinEdit5->setValue(20);
    const int textHeight = QFontMetrics(dialog.font()).height();
    EXPECT_EQ(dialog.GraphHeightMm->text(),
              QString::number(PixelsToMm((5 * textHeight + 2 * 4 * 10 + 13) * 2)));

    dialog.ComboBox3->setCurrentText(QStringLiteral("75 X 75"));
    EXPECT_EQ(dialog.Dpi, 75);
    // Every opening resets the values but keeps the resolution.
    dialog.FormShow(doc);
    EXPECT_EQ(dialog.SpinEdit1->value(), 1);
    EXPECT_TRUE(dialog.RadioButton1->isChecked());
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
        dialog.FormShow(doc);
        for (int choice = 0; choice < dialog.ComboBox3->count(); ++choice) {
            dialog.ComboBox3->setCurrentIndex(choice);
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
        {dialog.RadioButton2, dialog.MaskEdit1}, // "Od:"
        {dialog.RadioButton4, dialog.ComboBox1}, // "Od stanice:"
        {dialog.RadioButton5, dialog.SpinEdit4}, // "Od kilometru:"
    };
    for (const auto& range : ranges) {
        dialog.SpinEdit1->setFocus();
        range.option->click();
        EXPECT_TRUE(range.firstField->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), range.firstField) << range.option->text().toStdString();
    }
    // "Vše" leaves the focus where it is.
    dialog.SpinEdit1->setFocus();
    dialog.RadioButton1->click();
    EXPECT_FALSE(dialog.MaskEdit1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog.SpinEdit1);
    dialog.hide();
}
