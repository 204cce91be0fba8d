// The editor as it starts: its windows, the main window's layout, and opening and saving a diagram
// through the ports.

#include "grafikon/windows/DiagramWindow.h"
#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/PathPens.h"
#include "grafikon/windows/AboutBox.h"
#include "grafikon/windows/AnalogClock.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/ResizeProgressWindow.h"
#include "grafikon/windows/StationListEditor.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

struct EditorTest : testing::Test {
    EditorTest() { SetApplicationTitle(); }

    bool anyPixel(const QColor& colour) {
        const QImage& frame = diagramWindow().PaintBox1->frame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 40; x < frame.width(); ++x)
                if (frame.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    DiagramWindow& diagramWindow() { return *editor.windows.diagramWindow; }

    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    EditorWindowSet editor{ports};
    QTemporaryDir dir;
};

} // namespace

TEST_F(EditorTest, StartsWithAnEmptyDiagramAtZoomFourMaximised) {
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Dediroze 1.0"));
    EXPECT_EQ(diagramWindow().windowTitle(), QStringLiteral("Program pro tvoření grafikonu"));
    EXPECT_TRUE(diagramWindow().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 4);
    EXPECT_EQ(diagramWindow().view().Scale, 2.0);
    EXPECT_EQ(diagramWindow().Label1->text(), QStringLiteral("100 %"));
    EXPECT_TRUE(diagramWindow().document().NoDocument);
    ASSERT_NE(editor.windows.aboutBox, nullptr);
    EXPECT_EQ(editor.windows.resizeProgressWindow->windowTitle(), QStringLiteral("Měním velikost grafikonu"));
    EXPECT_EQ(editor.windows.stationListEditor->windowTitle(), QStringLiteral("Seznam stanic"));
    // The empty time axis at 5·z + 20.
    diagramWindow().show();
    QApplication::processEvents();
    EXPECT_EQ(diagramWindow().PaintBox1->frame().pixelColor(200, 40), Olive);
    EXPECT_FALSE(anyPixel(PathBlue));
}

TEST_F(EditorTest, AboutBoxShowsTheProjectsVersionAmongItsTexts) {
    QStringList texts;
    for (const QLabel* label : editor.windows.aboutBox->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Dediroze"), QStringLiteral("Verze: " SIM_PROJECT_VERSION),
                                  QStringLiteral("Program pro tvoření grafikonu vlakové dopravy."),
                                  AboutBox::ContactAddress, AboutBox::WebPage}));
}

TEST_F(EditorTest, LayoutFollowsTheClientArea) {
    diagramWindow().setWindowState(Qt::WindowNoState);
    diagramWindow().show();
    diagramWindow().resize(800, 600);
    QApplication::processEvents();
    const QWidget* client = diagramWindow().centralWidget();
    const int w = client->width();
    const int h = client->height();
    EXPECT_EQ(diagramWindow().PaintBox1->width(), w - 17);
    EXPECT_EQ(diagramWindow().PaintBox1->geometry().bottom() + 1, h - 16);
    EXPECT_EQ(diagramWindow().ScrollBar1->y(), h - 16);
    EXPECT_EQ(diagramWindow().ScrollBar2->x(), w - 17);
    EXPECT_EQ(diagramWindow().AnalogClock1->x(), diagramWindow().Panel1->width() - 60);
    diagramWindow().resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(diagramWindow().width(), 600);
    EXPECT_GE(diagramWindow().height(), 400);
}

TEST_F(EditorTest, OpenedDiagramIsDrawnAndSavedAgainByteForByte) {
    const QString path = dir.filePath(QStringLiteral("line.gvd"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteDiagram(FixtureDocument()));
    }
    diagramWindow().show();
    QApplication::processEvents();
    files.openAnswer = path;
    diagramWindow().Otevt1->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(diagramWindow().document().NoDocument);
    EXPECT_TRUE(anyPixel(Qt::black)); // the passenger train's path and the top station line
    EXPECT_TRUE(anyPixel(Olive));

    files.saveAnswer = dir.filePath(QStringLiteral("copy.gvd"));
    diagramWindow().Uloit1->trigger();
    QFile copy(*files.saveAnswer);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), WriteDiagram(diagramWindow().document()));
    EXPECT_EQ(files.saveOptions.back().fileInUse, path);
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
    diagramWindow().onOpen();
    const QByteArray before = WriteDiagram(diagramWindow().document());
    files.openAnswer = bad;
    diagramWindow().onOpen();
    EXPECT_EQ(dialogs.errors, QStringList{ReadErrorText});
    EXPECT_EQ(WriteDiagram(diagramWindow().document()), before);
    EXPECT_FALSE(diagramWindow().document().NoDocument);
}

TEST_F(EditorTest, ZoomStepsChangeTheCaptionWithinTheirRange) {
    diagramWindow().show();
    for (int i = 0; i < 30; ++i)
        diagramWindow().onZoomIn();
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 21);
    EXPECT_EQ(diagramWindow().Label1->text(), QStringLiteral("525 %"));
    for (int i = 0; i < 30; ++i)
        diagramWindow().onZoomOut();
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 2);
    EXPECT_EQ(diagramWindow().Label1->text(), QStringLiteral("50 %"));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QApplication::sendEvent(&diagramWindow(), &plus);
    EXPECT_EQ(diagramWindow().view().ZoomLevel, 3);
}

TEST_F(EditorTest, NewDocumentEmptiesTheDiagram) {
    diagramWindow().document() = FixtureDocument();
    diagramWindow().document().RedrawAll = true;
    diagramWindow().show();
    diagramWindow().DrawGraph();
    diagramWindow().ScrollBar1->setValue(diagramWindow().ScrollBar1->maximum()); // late evening
    EXPECT_TRUE(anyPixel(PathRed)); // the cancelling freight train
    diagramWindow().Nov1->trigger();
    EXPECT_TRUE(diagramWindow().document().NoDocument);
    EXPECT_FALSE(anyPixel(PathRed));
}
