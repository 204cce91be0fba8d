#include "simulator/traffic/TopBarLabels.h"
#include "simulator/app/SimState.h"

#include <gtest/gtest.h>

namespace {

// Line 2 from Tarnovec (end 1, the simulated station) to the neighbour Mnichov (end 0), with up to two
// block posts; Mnichov's first exit leads onto line 2 unless a case moves it.
struct TwoStations {
    SimState s;
    TwoStations() {
        s.StationRecords.allocate(3);
        TStation ta;
        ta.Zkratka = QStringLiteral("Ta");
        ta.StationKind = TStationKind::Simulated;
        s.StationRecords.add(ta);
        TStation mn;
        mn.Zkratka = QStringLiteral("Mn");
        mn.StationKind = TStationKind::Neighbour;
        mn.ExitLine[1] = 2;
        s.StationRecords.add(mn);
        s.BlockPostRecords.allocate(2);
        for (const char* name : {"Bp", "Hl"}) {
            TBlockPost post;
            post.Zkratka = QString::fromLatin1(name);
            s.BlockPostRecords.add(post);
        }
        s.LineRecords.allocate(2);
        s.LineRecords.add(TLine{});
        TLine line;
        // End 0 is Mn, end 1 is Ta.
        line.EndStation = {2, 1};
        s.LineRecords.add(line);
    }
    TLine& line() { return s.LineRecords[2]; }
    TStation& mn() { return s.StationRecords[2]; }
};

TEST(TopBarLabels, LineLabelCaptions) {
    const struct {
        const char* expected;
        // The lambdas capture nothing, so each converts to this plain function pointer.
        void (*setUp)(TwoStations&);
    } cases[] = {
        {"Ta|XX|S|Mn",
         [](TwoStations& t) {
             t.line().DirectionLock = {1, 1};
         }},
        {"Ta|--|V|Mn", [](TwoStations& t) { t.mn().ExitSignalClear[1] = 1; }},
        {"Ta|--|V|Mn",
         [](TwoStations& t) {
             // The line is Mnichov's second exit: the second exit signal is the one shown.
             t.mn().ExitLine[1] = 7;
             t.mn().ExitSignalClear[2] = 1;
         }},
        {"Ta|--|S|Mn",
         [](TwoStations& t) {
             t.mn().ExitLine[1] = 7;
             t.mn().ExitSignalClear[1] = 1;
         }},
        {"Ta|-X|V|Bp|S|--|S|Mn",
         [](TwoStations& t) {
             // One post adds a post name with a signal letter on each side and splits the line
             // into two segments.
             t.line().BlockPostCount = 1;
             t.line().Posts[1] = 1;
             t.s.BlockPostRecords[1].SegmentOccupied = {0, 1};
             t.s.BlockPostRecords[1].SignalClear = {0, 1};
         }},
        {"Ta|--|S|Hl|S|--|S|Bp|V|X-|S|Mn",
         [](TwoStations& t) {
             // Posts are listed from the last one down to the first.
             t.line().BlockPostCount = 2;
             t.line().Posts[1] = 1;
             t.line().Posts[2] = 2;
             // Only Bp is changed, so Hl keeps S on both sides and the marks appear around Bp,
             // listed last.
             t.s.BlockPostRecords[1].SignalClear = {1, 0};
             t.s.BlockPostRecords[1].SegmentOccupied = {1, 0};
         }},
        {"Mn|S|--|S|Mn",
         [](TwoStations& t) {
             // Both ends naming Mn puts Mn at either side of the caption.
             t.line().EndStation = {2, 2};
         }},
        {"Ta|--|",
         [](TwoStations& t) {
             // With no station at end 0 the caption ends after the first segment with an empty
             // last field.
             t.line().EndStation = {0, 1};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TwoStations t;
        c.setUp(t);
        EXPECT_EQ(LineLabelCaption(t.s, 2), QString::fromLatin1(c.expected));
    }
}

TEST(TopBarLabels, StationLabelCaptions) {
    TwoStations t;
    TStation& ta = t.s.StationRecords[1];
    // Ta's first exit leads to Mn, which names the last field of Ta's caption.
    ta.ExitStation[1] = 2;
    ta.CallActive = 1;
    ta.ActiveLink = 3;
    ta.PhoneLinks[1].State = TLinkState::Ringing;
    ta.MsgKind = TMessageKind::DepartureNotice;
    t.mn().MsgKind = TMessageKind::Offer;
    t.mn().PhoneLinks[2].State = TLinkState::Calling;
    t.mn().ActiveLink = 2;
    t.mn().MessageDelivered = 1;
    EXPECT_EQ(StationLabelCaption(t.s, 1), QStringLiteral("Ta|Vs|3|2|4-1|1|2|Sv|Mn"));
    // Without exits the neighbour's part reads as an empty record.
    EXPECT_EQ(StationLabelCaption(t.s, 2), QStringLiteral("Mn|vS|2|0|1-0|0|0|sv|"));
}

} // namespace
