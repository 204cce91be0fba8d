#include "MainWindowFixture.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelColours.h"

#include <QAction>
#include <QListWidget>

namespace {

// The main window started as a new user starts it, with both abbreviation lists in its run directory.
class PanelSwitchWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        for (const QString& name : {DispatcherAbbreviationFile, SignalBoxAbbreviationFile})
            ASSERT_TRUE(
                QFile::copy(qEnvironmentVariable("SIM_RUN_DIR") + u'/' + name, runDir.filePath(name)));
    }
    QStringList listItems() const {
        QStringList items;
        for (int i = 0; i < form->abbreviationPage->panelList->count(); ++i)
            items << form->abbreviationPage->panelList->item(i)->text();
        return items;
    }
};

} // namespace

TEST_F(PanelSwitchWindow, MenuCommandsSwitchThePanelsAndTheirLists) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_TRUE(f.menu.dispatcherPanel->isChecked());
    EXPECT_TRUE(listItems().contains(QStringLiteral("VT\tkontrolka volnosti trati")));

    f.menu.signalBox->trigger();
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    EXPECT_TRUE(f.menu.signalBox->isChecked());
    EXPECT_FALSE(f.menu.dispatcherPanel->isChecked());
    const QStringList items = listItems();
    EXPECT_EQ(items.size(), ReadAbbreviationFile(runDir.filePath(SignalBoxAbbreviationFile)).size());
    EXPECT_TRUE(items.contains(QStringLiteral("KPV\ttlačítko kontroly polohy výhybek")));
    // The lever frame is drawn: a release lever's button and a switch lever's knob.
    const TReleaseLever& release = state.ReleaseLevers[1];
    EXPECT_NE(f.panelView().PanelBitmap.pixelColor(release.X, release.Y - 3), PanelColour::Silver);
    const TSwitchLever& lever = state.SwitchLevers[4];
    EXPECT_EQ(f.panelView().PanelBitmap.pixelColor(lever.X + 3, lever.Y), PanelColour::Gray);

    f.menu.dispatcherPanel->trigger();
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_TRUE(listItems().contains(QStringLiteral("VT\tkontrolka volnosti trati")));
}
