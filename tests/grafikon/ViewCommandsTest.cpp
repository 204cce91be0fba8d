// Scrolling by keys and by panning, and the search for a train by number.

#include "grafikon/model/ViewCommands.h"
#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "grafikon/model/DocumentCommands.h"

#include <gtest/gtest.h>

using namespace grafikon;

TEST(ViewCommands, ArrowKeysMoveTheDiagramWithinTheBars) {
    // From the cases: positions run from 0 to 200 across and 0 to 40 down, and the third field
    // allows vertical scrolling, as the Up case after the loop refuses without it.
    const ScrollState bars{200, 40, true, 0};
    const struct {
        int h, v;
        ArrowKey key;
        bool shift;
        int h2, v2;
        bool moved;
    } cases[] = {
        {10, 10, ArrowKey::Left, false, 15, 10, true},   {10, 10, ArrowKey::Left, true, 60, 10, true},
        {10, 10, ArrowKey::Right, false, 5, 10, true},   {3, 10, ArrowKey::Right, false, 0, 10, true},
        {0, 10, ArrowKey::Right, false, 0, 10, false},   {198, 10, ArrowKey::Left, false, 200, 10, true},
        {10, 10, ArrowKey::Up, false, 10, 15, true},     {10, 10, ArrowKey::Down, true, 10, 0, true},
        {10, 0, ArrowKey::Down, false, 10, 0, false},    {10, 40, ArrowKey::Up, false, 10, 40, false},
        {200, 10, ArrowKey::Left, true, 200, 10, false},
    };
    for (const auto& c : cases) {
        DiagramView view;
        view.HScrollPos = c.h;
        view.VScrollPos = c.v;
        // A plain key moves by 5 and Shift by 50, clamped at both ends: Left from 198 stops at
        // 200, Right from 3 stops at 0, and a clamped move that still changes the position counts
        // as moved.
        EXPECT_EQ(ScrollByKey(view, bars, c.key, c.shift), c.moved) << c.h << ' ' << int(c.key);
        EXPECT_EQ(view.HScrollPos, c.h2) << c.h << ' ' << int(c.key);
        EXPECT_EQ(view.VScrollPos, c.v2) << c.v << ' ' << int(c.key);
    }
    DiagramView view;
    view.VScrollPos = 0;
    // With vertical scrolling off, Up from 0 is refused although there is room.
    EXPECT_FALSE(ScrollByKey(view, ScrollState{200, 40, false, 0}, ArrowKey::Up, false));
    EXPECT_EQ(view.VScrollPos, 0);
}

TEST(ViewCommands, PanningFollowsTheMouseInWholeUnits) {
    const ScrollState bars{200, 40, true, 0};
    DiagramView view;
    view.HScrollPos = 20;
    view.VScrollPos = 20;
    QPoint start(100, 100);
    // start is both read and written: it is moved to the mouse only when the view moves, so small
    // moves add up from the old start.
    PanTo(view, bars, start, QPoint(95, 102)); // 5 px left and 2 px down: nothing
    EXPECT_EQ(view.HScrollPos, 20);
    EXPECT_EQ(view.VScrollPos, 20);
    EXPECT_EQ(start, QPoint(100, 100));
    PanTo(view, bars, start, QPoint(90, 100)); // 10 px left: 2 units
    EXPECT_EQ(view.HScrollPos, 22);
    EXPECT_EQ(start, QPoint(90, 100));
    // Measured from (90, 100): one unit across, 22 to 21, and three down, 20 to 17; moving the
    // mouse right or down lowers the positions.
    PanTo(view, bars, start, QPoint(97, 107)); // 7 px right, 7 px down
    EXPECT_EQ(view.HScrollPos, 21);
    EXPECT_EQ(view.VScrollPos, 17);
    PanTo(view, bars, start, QPoint(1000, 1000)); // far: clamped at 0
    EXPECT_EQ(view.HScrollPos, 0);
    EXPECT_EQ(view.VScrollPos, 0);
}

TEST(ViewCommands, FindMatchesFromAnyDigitOn) {
    DiagramContent content = FixtureContent();
    // The first train is renamed so that its digits "1234" can be matched from different places.
    content.Trains[0].Number = QStringLiteral("Os 1234");
    const DiagramDocument doc(std::move(content));
    const struct {
        const char* query;
        const char* found;
    } cases[] = {{"12", "Os 1234"},   {"234", "Os 1234"},  {"Os", nullptr},   {"r 1", nullptr},
                 {"843", "Mn 84312"}, {"1234", "Os 1234"}, {"12345", nullptr}};
    for (const auto& c : cases) {
        const auto found = FindTrainNumber(doc, QString::fromUtf8(c.query));
        if (c.found) {
            ASSERT_TRUE(found) << c.query;
            EXPECT_EQ(*found, QString::fromUtf8(c.found));
        } else {
            EXPECT_FALSE(found) << c.query;
        }
    }
    DiagramDocument lower;
    DocumentCommands::AppendTrain(lower, {0, QStringLiteral("Os 12a"), 0, 0.0, 0, 0, {}});
    // The match ignores letter case, and letters after the first digit belong to the searched
    // part.
    EXPECT_TRUE(FindTrainNumber(lower, QStringLiteral("2A")));
}

// Each search and Esc shown as a fresh drawing shows it, the whole day in view.
TEST(ViewCommands, FoundTrainIsHighlightedUntilEscOrAFailedSearch) {
    DiagramDocument doc = FixtureDocument();
    DiagramView view;
    view.ZoomLevel = 2;
    view.Scale = 1.0;
    KeptDrawing kept(QSize(1600, 400));
    kept.show(doc, view, "the fixture");
    FakeEditorDialogs dialogs;
    FindTrain(view, doc, dialogs, QStringLiteral("5401"));
    EXPECT_TRUE(view.FindActive);
    EXPECT_EQ(view.FoundTrainNumber, QStringLiteral("Os 5401"));
    // A successful search tells the user nothing.
    EXPECT_TRUE(dialogs.informations.isEmpty());
    kept.show(doc, view, "Os 5401 found");
    FindTrain(view, doc, dialogs, QStringLiteral("99"));
    // A failed search ends the highlight left by the earlier one.
    EXPECT_FALSE(view.FindActive);
    EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("Vlak 99 nebyl nalezen")});
    kept.show(doc, view, "99 not found");
    FindTrain(view, doc, dialogs, QStringLiteral("843"));
    kept.show(doc, view, "Mn 84312 found");
    // EndHighlight reports whether a highlight was on to end; the second call, with nothing left,
    // returns false.
    EXPECT_TRUE(EndHighlight(view));
    EXPECT_FALSE(view.FindActive);
    kept.show(doc, view, "Esc");
    EXPECT_FALSE(EndHighlight(view));
}
