// The main window's commands as the user reaches them: import, train search, arrow keys and Esc.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "common/CodePage1250.h"
#include "grafikon/model/PathPens.h"
#include "grafikon/windows/FindTrainDialog.h"

#include <QFile>
#include <QKeyEvent>

using namespace grafikon;

namespace {

bool AnyPixel(const QImage& frame, const QColor& colour) {
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 40; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) == colour)
                return true;
    return false;
}

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(EditorWindowTest, ImportAddsTheExportedTrains) {
    showAt(QSize(1000, 700));
    form1().document() = FixtureDocument();
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp1250(QStringLiteral("Pn 60001\r\nLíšná\t\t 1:00\r\nTarnovec\t 1:40\t\r\n") +
                            QString(36, u'-') + QStringLiteral("\r\n")));
    }
    files.openAnswer = path;
    EXPECT_FALSE(AnyPixel(form1().PaintBox1->frame(), PathBlue));
    form1().Import1->trigger();
    ASSERT_EQ(form1().document().Trains.size(), 3u);
    EXPECT_EQ(form1().document().Trains[2].Number, QStringLiteral("Pn 60001"));
    EXPECT_TRUE(AnyPixel(form1().PaintBox1->frame(), PathBlue)); // a freight train, near midnight
    EXPECT_EQ(form1().Import1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

TEST_F(EditorWindowTest, FoundTrainIsDrawnGreenUntilEsc) {
    showAt(QSize(1000, 700));
    form1().document() = FixtureDocument();
    form1().document().RedrawAll = true;
    form1().DrawGraph();
    FindTrainDialog& query = *editor.windows.Form6;
    whenModal([&] {
        EXPECT_TRUE(query.isVisible());
        query.Edit1->setText(QStringLiteral("54"));
        query.BitBtn1->click();
    });
    form1().Najdivlak1->trigger();
    EXPECT_TRUE(form1().view().FindActive);
    EXPECT_TRUE(AnyPixel(form1().PaintBox1->frame(), PathGreen));
    Press(&form1(), Qt::Key_Escape);
    EXPECT_FALSE(form1().view().FindActive);
    EXPECT_FALSE(AnyPixel(form1().PaintBox1->frame(), PathGreen));

    whenModal([&] {
        query.Edit1->setText(QStringLiteral("777"));
        query.BitBtn1->click();
    });
    form1().Najdivlak1->trigger();
    EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("Vlak 777 nebyl nalezen")});
    whenModal([&] { query.BitBtn2->click(); }); // "&Zrušit": nothing happens
    form1().Najdivlak1->trigger();
    EXPECT_EQ(dialogs.informations.size(), 1);
}

TEST_F(EditorWindowTest, ArrowKeysScrollTheWindowAndTheBars) {
    showAt(QSize(1000, 700));
    form1().document() = FixtureDocument();
    form1().DrawGraph();
    Press(&form1(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form1().view().HScrollPos, 50);
    EXPECT_EQ(form1().ScrollBar1->value(), 50);
    Press(form1().ScrollBar1, Qt::Key_Right); // the bars pass their keys to the window
    EXPECT_EQ(form1().view().HScrollPos, 45);
    form1().ScrollBar1->setValue(10);
    EXPECT_EQ(form1().view().HScrollPos, 10);
}

// On a paint box wider than the whole day at zoom 2 there is nothing to scroll; zooming stays sound.
TEST_F(EditorWindowTest, PaintBoxWiderThanTheDayZoomsWithoutScrolling) {
    showAt(QSize(2400, 700));
    form1().document() = FixtureDocument();
    form1().onZoomOut();
    form1().onZoomOut();
    ASSERT_EQ(form1().view().ZoomLevel, 2);
    EXPECT_EQ(form1().ScrollBar1->maximum(), 0);
    Press(&form1(), Qt::Key_Left);
    EXPECT_EQ(form1().view().HScrollPos, 0);
    form1().onZoomIn();
    form1().onZoomIn();
    EXPECT_EQ(form1().view().HScrollPos, 0);
    EXPECT_GE(form1().ScrollBar1->maximum(), 0);
}
