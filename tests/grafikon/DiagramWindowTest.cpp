// The editor as it starts: its windows, the main window's layout, and opening and saving a diagram
// through the ports.

#include "grafikon/windows/DiagramWindow.h"
#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/PathPens.h"
#include "grafikon/windows/AnalogClock.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

struct EditorTest : testing::Test {
    EditorTest() { SetApplicationTitle(); }

    bool anyPixel(const QColor& colour) {
        const QImage& frame = form1().PaintBox1->frame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 40; x < frame.width(); ++x)
                if (frame.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    DiagramWindow& form1() { return *editor.windows.Form1; }

    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    EditorWindowSet editor{ports};
    QTemporaryDir dir;
};

} // namespace

TEST_F(EditorTest, StartsWithAnEmptyDiagramAtZoomFourMaximised) {
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Dediroze 1.0"));
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Program pro tvoření grafikonu"));
    EXPECT_TRUE(form1().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form1().view().ZoomLevel, 4);
    EXPECT_EQ(form1().view().Scale, 2.0);
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("100 %"));
    EXPECT_TRUE(form1().document().NoDocument);
    ASSERT_NE(editor.windows.Form8, nullptr);
    EXPECT_EQ(editor.windows.Form7->windowTitle(), QStringLiteral("Měním velikost grafikonu"));
    EXPECT_EQ(editor.windows.Form2->windowTitle(), QStringLiteral("Seznam stanic"));
    // The empty time axis at 5·z + 20.
    form1().show();
    QApplication::processEvents();
    EXPECT_EQ(form1().PaintBox1->frame().pixelColor(200, 40), Olive);
    EXPECT_FALSE(anyPixel(PathBlue));
}

TEST_F(EditorTest, LayoutFollowsTheClientArea) {
    form1().setWindowState(Qt::WindowNoState);
    form1().show();
    form1().resize(800, 600);
    QApplication::processEvents();
    const QWidget* client = form1().centralWidget();
    const int w = client->width();
    const int h = client->height();
    EXPECT_EQ(form1().PaintBox1->width(), w - 17);
    EXPECT_EQ(form1().PaintBox1->geometry().bottom() + 1, h - 16);
    EXPECT_EQ(form1().ScrollBar1->y(), h - 16);
    EXPECT_EQ(form1().ScrollBar2->x(), w - 17);
    EXPECT_EQ(form1().AnalogClock1->x(), form1().Panel1->width() - 60);
    form1().resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(form1().width(), 600);
    EXPECT_GE(form1().height(), 400);
}

TEST_F(EditorTest, OpenedDiagramIsDrawnAndSavedAgainByteForByte) {
    const QString path = dir.filePath(QStringLiteral("line.gvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteDiagram(FixtureDocument()));
    }
    form1().show();
    QApplication::processEvents();
    files.openAnswer = path;
    form1().Otevt1->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(form1().document().NoDocument);
    EXPECT_TRUE(anyPixel(Qt::black)); // the passenger train's path and the top station line
    EXPECT_TRUE(anyPixel(Olive));

    files.saveAnswer = dir.filePath(QStringLiteral("copy.gvd"));
    form1().Uloit1->trigger();
    QFile copy(*files.saveAnswer);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), WriteDiagram(form1().document()));
    EXPECT_EQ(files.saveOptions.back().fileName, path);
}

TEST_F(EditorTest, DamagedFileIsRefusedAndTheDiagramStays) {
    const QString good = dir.filePath(QStringLiteral("good.gvd"));
    const QString bad = dir.filePath(QStringLiteral("bad.gvd"));
    const QByteArray bytes = WriteDiagram(FixtureDocument());
    for (const auto& [name, content] : {std::pair{good, bytes}, std::pair{bad, bytes.left(100)}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    files.openAnswer = good;
    form1().onOpen();
    const QByteArray before = WriteDiagram(form1().document());
    files.openAnswer = bad;
    form1().onOpen();
    EXPECT_EQ(dialogs.errors, QStringList{ReadErrorText});
    EXPECT_EQ(WriteDiagram(form1().document()), before);
    EXPECT_FALSE(form1().document().NoDocument);
}

TEST_F(EditorTest, ZoomStepsChangeTheCaptionWithinTheirRange) {
    form1().show();
    for (int i = 0; i < 30; ++i)
        form1().onZoomIn();
    EXPECT_EQ(form1().view().ZoomLevel, 21);
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("525 %"));
    for (int i = 0; i < 30; ++i)
        form1().onZoomOut();
    EXPECT_EQ(form1().view().ZoomLevel, 2);
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("50 %"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QApplication::sendEvent(&form1(), &plus);
    EXPECT_EQ(form1().view().ZoomLevel, 3);
}

TEST_F(EditorTest, NewDocumentEmptiesTheDiagram) {
    form1().document() = FixtureDocument();
    form1().document().RedrawAll = true;
    form1().show();
    form1().DrawGraph();
    form1().ScrollBar1->setValue(form1().ScrollBar1->maximum()); // late evening
    EXPECT_TRUE(anyPixel(PathRed));                              // the cancelling freight train
    form1().Nov1->trigger();
    EXPECT_TRUE(form1().document().NoDocument);
    EXPECT_FALSE(anyPixel(PathRed));
}
