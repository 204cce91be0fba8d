/*
 * Tests switching between the signal-box panel and the dispatcher panel through ShowSignalBox and
 * ShowDispatcherPanel. Each switch returns whether it switched and calls the host in a fixed
 * order: check the menu item, reload the abbreviations, resort. A switch also resets the sort key,
 * derives the new panel's indications from the state, and can stop the route-cancel sound. The
 * fixture writes both abbreviation files in code page 1250 into a temporary start directory and
 * paints the signal box once, so each test starts from a shown panel. The later tests cover a
 * missing file, an oversized file and a named pipe in place of the list file.
 */
#include "simulator/interlocking/PanelSwitching.h"
#include "common/CodePage1250.h"
#include "fakes/FakePorts.h"
#include "fakes/NamedPipe.h"
#include "panel/PanelTestSupport.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records every host call in order as a word, so a test can compare the order of calls as a list.
struct RecordingHost : PanelSwitchHost {
    QStringList calls;
    QStringList list;
    void CheckPanelMenuItem(StationPanel panel) override {
        calls << (panel == StationPanel::Dispatcher ? QStringLiteral("check dispatcher")
                                                    : QStringLiteral("check signal box"));
    }
    void ReloadPanelAbbreviations(const QStringList& lines) override {
        calls << QStringLiteral("reload");
        // The list is replaced on each reload, not appended to, so a reload with no lines leaves
        // it empty.
        list = lines;
    }
    void ResortAbbreviations() override { calls << QStringLiteral("resort"); }
};

// After start-up, with both abbreviation files in the start directory and the signal-box panel painted
// once, as the first paint does.
struct PanelSwitch : testing::Test {
    SimState state;
    PanelView view;
    RecordingHost host;
    QTemporaryDir dir;

    void SetUp() override {
        BuildBuiltinStation(state);
        InstallTestButtonImages(view);
        FinishStationStartUp(state);
        // The switch reads the abbreviation files from the start directory, so pointing it here
        // keeps the tests away from the shipped lists.
        state.StartDirectory = dir.path();
        // The dispatcher list ends its lines with CR LF and the signal-box list with LF alone; the
        // expected lists hold no CR, so the reader has to split on both endings.
        write(DispatcherAbbreviationFile, "ODH\todhláška\r\nUK\turčení koleje\r\n");
        write(SignalBoxAbbreviationFile, "Záv.cesty\tzávěr vlakové cesty\nOK\tkontrolka obsazení koleje\n");
        // After this paint, drawn() reports only what a command changed since then.
        RepaintActivePanel(view, state);
    }
    // The frame after the command: true when it drew anything.
    bool drawn() { return DrawPanelFromState(view, state, false); }
    void write(const QString& name, const char* utf8) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is stored in code page 1250, and the tests compare Czech letters, so the reader
        // must decode it back.
        file.write(toCp1250(QString::fromUtf8(utf8)));
    }
    QColor at(int x, int y) const { return view.PanelBitmap.pixelColor(x, y); }
    // The state takes ownership of the stream, and the returned reference lets the test watch it
    // while the state holds it.
    FakeSoundStream& routeCancelSound() {
        auto stream = std::make_unique<FakeSoundStream>();
        FakeSoundStream& fake = *stream;
        state.RouteCancelSound = std::move(stream);
        return fake;
    }
};

} // namespace

TEST_F(PanelSwitch, ChoosingThePanelAlreadyShownDoesNothing) {
    const QImage before = view.PanelBitmap;
    // Setting the key to 1 shows whether a switch ran, because a real switch sets it to 0.
    state.AbbreviationSortKey = 1;
    EXPECT_FALSE(ShowSignalBox(state, host));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_FALSE(drawn());
    EXPECT_EQ(state.AbbreviationSortKey, 1);
    EXPECT_EQ(view.PanelBitmap, before);
    // Switching to the dispatcher panel first shows that the no-op rule holds for that panel too.
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    host.calls.clear();
    EXPECT_FALSE(ShowDispatcherPanel(state, host));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(PanelSwitch, ToTheDispatcherPanelWithItsListAndItsIndications) {
    state.AbbreviationSortKey = 1;
    // The dispatcher section to check is found through this track section's IndicationSection.
    state.TrackSections[18].Occupied = 1;
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    EXPECT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    EXPECT_EQ(host.calls, (QStringList{"check dispatcher", "reload", "resort"}));
    EXPECT_EQ(host.list, (QStringList{QStringLiteral("ODH\todhláška"), QStringLiteral("UK\turčení koleje")}));
    EXPECT_EQ(state.AbbreviationSortKey, 0);
    const int section = state.TrackSections[18].IndicationSection;
    ASSERT_TRUE(state.DispatcherSections.valid(section));
    EXPECT_EQ(state.DispatcherSections[section].State, IndicationState::Occupied);
    // The next frame draws it in full from the derived state.
    EXPECT_TRUE(drawn());
    // The second element of the section is a stroke, and the pixel at its midpoint must be red for
    // occupied.
    const TIndicationElement& stroke =
        state.DispatcherElements[state.DispatcherSections[section].Elements[1]];
    EXPECT_EQ(at((stroke.X1 + stroke.X2) / 2, (stroke.Y1 + stroke.Y2) / 2), PanelColour::Red);
    // The frame drawn only from what changed must match a full repaint pixel for pixel.
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
}

TEST_F(PanelSwitch, ToTheSignalBoxStopsTheSoundDerivesAndMirrors) {
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    host.calls.clear();
    // While the dispatcher panel was shown: a train occupies "410" and has entered the route set from
    // start button 8, whose release lever is 1.
    state.TrackSections[18].Occupied = 1;
    // A steady start button together with a red-white lamp pair is what the signal-box release
    // lever is derived from.
    state.RouteStartButtons[8].State = ButtonState::Steady;
    state.ReleaseLampPairs[1].State = ReleaseLampState::RedWhite;
    state.Settings.SoundsOn = true;
    FakeSoundStream& sound = routeCancelSound();
    sound.play();
    ASSERT_TRUE(ShowSignalBox(state, host));
    EXPECT_EQ(state.ActivePanel, StationPanel::SignalBox);
    EXPECT_EQ(host.calls, (QStringList{"check signal box", "reload", "resort"}));
    // With sounds on, the switch stops the route-cancel sound without rewinding it.
    EXPECT_FALSE(sound.playing);
    EXPECT_EQ(sound.rewinds, 0);
    EXPECT_EQ(host.list.value(0), QStringLiteral("Záv.cesty\tzávěr vlakové cesty"));
    EXPECT_EQ(host.list.size(), 2);
    // Derived on the switch from start button 8 and lamp pair 1, which were set while the
    // dispatcher panel was shown.
    EXPECT_EQ(state.ReleaseLevers[1].State, ButtonState::Blinking);
    EXPECT_EQ(state.SignalBoxSections[6].State, IndicationState::Occupied); // section 6 shows "410"
    EXPECT_TRUE(drawn());
    const TIndicationElement& stroke = state.SignalBoxElements[15];
    // The pixel at the middle of the stroke's X range, on its Y1 row.
    EXPECT_EQ(at((stroke.X1 + stroke.X2) / 2, stroke.Y1), PanelColour::Red);
}

TEST_F(PanelSwitch, WithSoundsOffTheSoundIsNotTouched) {
    FakeSoundStream& sound = routeCancelSound();
    sound.play();
    // With sounds off the switch leaves the stream alone: it keeps playing and is never stopped.
    state.Settings.SoundsOn = false;
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    ASSERT_TRUE(ShowSignalBox(state, host));
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.stops, 0);
}

TEST_F(PanelSwitch, AMissingListFileGivesAnEmptyListAndTheSwitchGoesOn) {
    QFile::remove(dir.filePath(DispatcherAbbreviationFile));
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    EXPECT_TRUE(host.list.isEmpty());
    // The host is still told to resort after reloading an empty list.
    EXPECT_TRUE(host.calls.contains(QStringLiteral("resort")));
    EXPECT_TRUE(drawn());
}

// A list of millions of lines would hold up every switch for seconds, a named pipe for good: neither is
// read, and the switch goes on with an empty list, as for a missing file.
TEST_F(PanelSwitch, AListFileTooLargeOrNoFileAtAllGivesAnEmptyList) {
    QByteArray lines;
    // Lines are added until the size is strictly greater than the limit, so the file is just over
    // it.
    while (lines.size() <= MaxAbbreviationFileSize)
        lines += "ODH\todhláška\r\n";
    {
        // The file is closed at the end of this block, so all of it is written before the switch
        // reads it.
        QFile file(dir.filePath(DispatcherAbbreviationFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    ASSERT_TRUE(ShowDispatcherPanel(state, host));
    EXPECT_TRUE(host.list.isEmpty());
    EXPECT_TRUE(drawn());

    // A stale list shows that the reload really replaces it with an empty one.
    host.list = QStringList{QStringLiteral("stale")};
    const NamedPipe pipe(SignalBoxAbbreviationFile);
    ASSERT_TRUE(pipe.created());
    // The start directory becomes the pipe's directory, so the signal-box list resolves to the
    // pipe.
    state.StartDirectory = QFileInfo(pipe.path()).path();
    // Opening a FIFO for reading blocks until a writer appears, so returning at all shows that the
    // pipe was not opened for reading.
    EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { EXPECT_TRUE(ShowSignalBox(state, host)); }));
    EXPECT_TRUE(host.list.isEmpty());
    EXPECT_TRUE(drawn());
}

TEST(AbbreviationFiles, EveryLineOfTheShippedListsIsAnAbbreviationATabAndADescription) {
    for (const QString& name : {DispatcherAbbreviationFile, SignalBoxAbbreviationFile}) {
        const QStringList lines = ReadAbbreviationFile(QStringLiteral(SIM_DATA_DIRECTORY "/") + name);
        EXPECT_FALSE(lines.isEmpty()) << name.toStdString();
        for (const QString& line : lines) {
            const QStringList parts = line.split(u'\t');
            // Exactly two parts, so a line with no tab or with a second tab fails.
            EXPECT_EQ(parts.size(), 2) << line.toStdString();
            EXPECT_FALSE(parts.value(0).trimmed().isEmpty()) << line.toStdString();
            EXPECT_FALSE(parts.value(1).trimmed().isEmpty()) << line.toStdString();
        }
    }
}
