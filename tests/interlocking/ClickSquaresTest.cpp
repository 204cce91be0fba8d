// The square round its point in which each kind of element of the two panels takes a press, held as a
// table of its own against the hit test on the station as start-up builds it: every pixel of the square
// reaches every element of the kind, and no pixel of the ring just outside it does. The help's table of
// click squares is made from the hit test, so this table is what keeps both from shrinking or growing
// together.

#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelHits.h"
#include "simulator/station/StationBuild.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct ClickSquare {
    PanelHitKind kind;
    Qt::MouseButton button;
    int side; // pixels; the point is its middle
};

// clang-format off
constexpr ClickSquare SquareRows[] = {
    {PanelHitKind::RouteStart,       Qt::LeftButton,   9},
    {PanelHitKind::RouteStart,       Qt::RightButton, 11},
    {PanelHitKind::RouteEnd,         Qt::LeftButton,   9},
    {PanelHitKind::EmergencyCancel,  Qt::LeftButton,  11},
    {PanelHitKind::EmergencyCancel,  Qt::RightButton, 11},
    {PanelHitKind::BlockGrant,       Qt::LeftButton,  11},
    {PanelHitKind::BlockWithdraw,    Qt::LeftButton,  11},
    {PanelHitKind::BlockNotice,      Qt::RightButton, 11},
    {PanelHitKind::GroupCancel,      Qt::LeftButton,  11},
    {PanelHitKind::SwitchLever,      Qt::LeftButton,  19},
    {PanelHitKind::LampTest,         Qt::LeftButton,   7},
    {PanelHitKind::SignalLever,      Qt::LeftButton,   9},
    {PanelHitKind::SignalLever,      Qt::RightButton,  9},
    {PanelHitKind::RouteLockLever,   Qt::LeftButton,   9},
    {PanelHitKind::RouteSetLever,    Qt::LeftButton,   9},
    {PanelHitKind::SignalClearLever, Qt::LeftButton,   9},
    {PanelHitKind::ReleaseLever,     Qt::RightButton,  9},
};
// clang-format on

constexpr PanelHitKind Kinds[] = {
    PanelHitKind::RouteStart,       PanelHitKind::RouteEnd,       PanelHitKind::EmergencyCancel,
    PanelHitKind::BlockGrant,       PanelHitKind::BlockWithdraw,  PanelHitKind::BlockNotice,
    PanelHitKind::GroupCancel,      PanelHitKind::SwitchLever,    PanelHitKind::LampTest,
    PanelHitKind::SignalLever,      PanelHitKind::RouteLockLever, PanelHitKind::RouteSetLever,
    PanelHitKind::SignalClearLever, PanelHitKind::ReleaseLever,
};

class ClickSquares : public ::testing::Test {
protected:
    ClickSquares() {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
    }

    // Whether a press of `button` at (x, y) works `hit`.
    bool takes(PanelHit hit, Qt::MouseButton button, int x, int y) const {
        const std::vector<PanelHit> hits = PanelHitsAt(state, PanelOfHitKind(hit.kind), button, x, y);
        return std::find(hits.begin(), hits.end(), hit) != hits.end();
    }
    // Whether it works `hit` or, for a left press, an earlier start button: a left press works the first
    // start it reaches alone, so where two starts' squares meet it reaches the later one all the same.
    bool reaches(PanelHit hit, Qt::MouseButton button, int x, int y) const {
        if (takes(hit, button, x, y))
            return true;
        const std::vector<PanelHit> hits = PanelHitsAt(state, PanelOfHitKind(hit.kind), button, x, y);
        return hit.kind == PanelHitKind::RouteStart && button == Qt::LeftButton && hits.size() == 1 &&
               hits.front().kind == PanelHitKind::RouteStart && hits.front().element < hit.element;
    }

    SimState state;
};

} // namespace

TEST_F(ClickSquares, EveryKindTakesAPressInItsSquareAndNotAPixelBeyond) {
    int checked = 0;
    for (const ClickSquare& square : SquareRows) {
        const int half = square.side / 2;
        ASSERT_EQ(square.side, 2 * half + 1) << "the point is a square's middle";
        for (int k = 1; k <= PanelHitCount(state, square.kind); ++k) {
            const PanelHit hit{square.kind, k};
            const QPoint p = PanelHitPoint(state, hit);
            SCOPED_TRACE(testing::Message() << "kind " << int(square.kind) << " button " << int(square.button)
                                            << " element " << k << " at " << p.x() << "," << p.y());
            for (int dy = -half - 1; dy <= half + 1; ++dy)
                for (int dx = -half - 1; dx <= half + 1; ++dx) {
                    const int x = p.x() + dx;
                    const int y = p.y() + dy;
                    const bool inside = std::max(std::abs(dx), std::abs(dy)) <= half;
                    // The handle of an emergency cancel's cover takes a right press beside the square.
                    if (!inside && square.kind == PanelHitKind::EmergencyCancel &&
                        square.button == Qt::RightButton && HitsEmergencyCover(x, y, p.x(), p.y()))
                        continue;
                    if (inside) {
                        EXPECT_TRUE(reaches(hit, square.button, x, y)) << "at " << dx << "," << dy;
                    } else {
                        EXPECT_FALSE(takes(hit, square.button, x, y)) << "at " << dx << "," << dy;
                    }
                    ++checked;
                }
        }
    }
    EXPECT_GT(checked, 10000);
}

// A mouse button with no row does nothing to the kind, anywhere near its point; every kind has a row.
TEST_F(ClickSquares, AButtonWithoutARowWorksNothing) {
    for (const PanelHitKind kind : Kinds)
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            const bool listed =
                std::any_of(std::begin(SquareRows), std::end(SquareRows),
                            [&](const ClickSquare& s) { return s.kind == kind && s.button == button; });
            if (button == Qt::LeftButton || button == Qt::RightButton) {
                EXPECT_EQ(PanelHitReach(kind, button) >= 0, listed) << int(kind) << " " << int(button);
            }
            if (listed)
                continue;
            const PanelHit hit{kind, 1};
            const QPoint p = PanelHitPoint(state, hit);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    EXPECT_FALSE(takes(hit, button, p.x() + dx, p.y() + dy))
                        << int(kind) << " " << int(button);
        }
}
