#include "MainWindowFixture.h"
#include "PanelClicks.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelColours.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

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
    MainWindow& f = startFirstTickDone();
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

// A panel hotkey pressed just before a click switches the panel before the click is handled, though the
// hotkey timer has not passed in between (a busy window handles the key and the click in one go): the
// click lands on the panel the key asked for. Num 3 and a click at V12 turn V12; Num 0 and a click at a
// start button choose that start.
TEST_F(PanelSwitchWindow, AClickRightAfterAPanelHotkeyLandsOnThatPanel) {
    MainWindow& f = startFirstTickDone();
    f.hotkeyTimer->stop();
    ASSERT_EQ(state.ActivePanel, StationPanel::Dispatcher);

    const auto tapPanelKey = [&f](int key) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::KeypadModifier, QString(QChar(key)));
            QCoreApplication::sendEvent(&f, &event);
        }
    };
    const TSwitchLever& lever = state.SwitchLevers[12];
    const std::uint8_t turned = lever.Turned;
    tapPanelKey(Qt::Key_3);
    ClickImagePixel(*f.paintBox, Qt::LeftButton, {lever.X, lever.Y});
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    EXPECT_NE(lever.Turned, turned) << "the click reached V12";
    EXPECT_TRUE(f.menu.signalBox->isChecked());

    const TRouteStartButton& start = state.RouteStartButtons[2];
    tapPanelKey(Qt::Key_0);
    ClickImagePixel(*f.paintBox, Qt::LeftButton, {start.X, start.Y});
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_EQ(state.SelectingStart, 2) << "the click reached the start";
}
