// The main window's commands as the user reaches them: import, train search, arrow keys and Esc.

#include "DiagramFixture.h"
#include "EditorTestFixture.h"
#include "common/CodePage1250.h"
#include "grafikon/drawing/PathPens.h"
#include "grafikon/windows/FindTrainDialog.h"

#include <QFile>
#include <QKeyEvent>

using namespace grafikon;

namespace {

// Rows are scanned in full but columns only from 40 on, so a pixel of the colour in the 40
// leftmost columns is never found; the scan stops at the first match.
bool AnyPixel(const QImage& frame, const QColor& colour) {
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 40; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) == colour)
                return true;
    return false;
}

// sendEvent delivers the key press synchronously, so whatever the window does with it has happened
// when the call returns, with no event loop run.
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(EditorWindowTest, ImportAddsTheExportedTrains) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    {
        // The inner block closes the file, so its bytes are on disk before the import opens the
        // same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is encoded with toCp1250 before it is written, has CRLF line ends and
        // tab-separated times, and a line of 36 dashes follows the train's lines.
        file.write(toCp1250(QStringLiteral("Pn 60001\r\nLíšná\t\t 1:00\r\nTarnovec\t 1:40\t\r\n") +
                            QString(36, u'-') + QStringLiteral("\r\n")));
    }
    // The fake file port answers the import's open dialog with this path instead of asking anyone.
    files.openAnswer = path;
    // Checked before the import, so the blue found afterwards can only come from the imported
    // train.
    EXPECT_FALSE(AnyPixel(diagramWindow().DiagramArea->frame(), PathBlue));
    diagramWindow().ImportCommand->trigger();
    // One train is added, so the imported one is the third, at index 2.
    ASSERT_EQ(diagramWindow().document().Trains().size(), 3u);
    EXPECT_EQ(diagramWindow().document().Trains()[2].Number, QStringLiteral("Pn 60001"));
    EXPECT_TRUE(AnyPixel(diagramWindow().DiagramArea->frame(), PathBlue)); // a freight train, near midnight
    expectShownAsAfresh("\"Import...\"");
    EXPECT_EQ(diagramWindow().ImportCommand->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

TEST_F(EditorWindowTest, FoundTrainIsDrawnGreenUntilEsc) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    diagramWindow().DrawGraph();
    FindTrainDialog& query = *editor.windows.findTrainDialog;
    // The dialog's actions are set up before the command is triggered, because the command returns
    // only once the modal dialog has been closed.
    whenModal([&] {
        EXPECT_TRUE(query.isVisible());
        query.NumberEdit->setText(QStringLiteral("54"));
        query.OkButton->click();
    });
    diagramWindow().FindTrainCommand->trigger();
    EXPECT_TRUE(diagramWindow().view().FindActive);
    EXPECT_TRUE(AnyPixel(diagramWindow().DiagramArea->frame(), PathGreen));
    expectShownAsAfresh("\"Najdi vlak...\"");
    // Esc goes to the main window itself and clears both the find state and the green path.
    Press(&diagramWindow(), Qt::Key_Escape);
    EXPECT_FALSE(diagramWindow().view().FindActive);
    EXPECT_FALSE(AnyPixel(diagramWindow().DiagramArea->frame(), PathGreen));
    expectShownAsAfresh("Esc");

    // A number the fixture lacks: the command reports it as exactly one information message
    // through the fake dialogs port.
    whenModal([&] {
        query.NumberEdit->setText(QStringLiteral("777"));
        query.OkButton->click();
    });
    diagramWindow().FindTrainCommand->trigger();
    EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("Vlak 777 nebyl nalezen")});
    // Cancel reports nothing, so the count of messages stays at one.
    whenModal([&] { query.CancelButton->click(); }); // "&Zrušit": nothing happens
    diagramWindow().FindTrainCommand->trigger();
    EXPECT_EQ(dialogs.informations.size(), 1);
}

TEST_F(EditorWindowTest, ArrowKeysScrollTheWindowAndTheBars) {
    showAt(QSize(1000, 700));
    diagramWindow().document() = FixtureDocument();
    diagramWindow().DrawGraph();
    // From the start, Shift+Left lands on 50 and the bar shows the same value; a plain Right then
    // takes 5 off, to 45.
    Press(&diagramWindow(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(diagramWindow().view().HScrollPos, 50);
    EXPECT_EQ(diagramWindow().HorizontalScrollBar->value(), 50);
    Press(diagramWindow().HorizontalScrollBar, Qt::Key_Right); // the bars pass their keys to the window
    EXPECT_EQ(diagramWindow().view().HScrollPos, 45);
    expectShownAsAfresh("arrow keys");
    // The link also runs the other way: setting the bar's value moves the view.
    diagramWindow().HorizontalScrollBar->setValue(10);
    EXPECT_EQ(diagramWindow().view().HScrollPos, 10);
    expectShownAsAfresh("the scroll bar moved");
}

// On a paint box wider than the whole day at zoom 2 there is nothing to scroll; zooming stays sound.
TEST_F(EditorWindowTest, PaintBoxWiderThanTheDayZoomsWithoutScrolling) {
    // At 2400 pixels and zoom 2 the bar's maximum is 0, so Left leaves the position at 0; after
    // two steps back in, the position stays 0 and the maximum is not negative.
    showAt(QSize(2400, 700));
    diagramWindow().document() = FixtureDocument();
    diagramWindow().onZoomOut();
    diagramWindow().onZoomOut();
    ASSERT_EQ(diagramWindow().view().ZoomLevel, 2);
    EXPECT_EQ(diagramWindow().HorizontalScrollBar->maximum(), 0);
    Press(&diagramWindow(), Qt::Key_Left);
    EXPECT_EQ(diagramWindow().view().HScrollPos, 0);
    diagramWindow().onZoomIn();
    diagramWindow().onZoomIn();
    expectShownAsAfresh("two zoom steps");
    EXPECT_EQ(diagramWindow().view().HScrollPos, 0);
    EXPECT_GE(diagramWindow().HorizontalScrollBar->maximum(), 0);
}
