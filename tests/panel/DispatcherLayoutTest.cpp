#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelRepaint.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <set>

// Where the panel's elements lie: inside the image, labels clear of each other and of the furniture,
// strokes on the track lines of their own track.

namespace {

struct Box {
    QString what;
    QRect rect;
};

QFont labelFont(int points) {
    QFont font(PanelFontFamily(QStringLiteral("Arial CE")));
    font.setPixelSize(FontPixelSize(points));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The pixels a text's glyphs cover when written with its top-left corner at (x, y).
QRect inkOf(int x, int y, int points, const QString& text) {
    const QFontMetrics metrics(labelFont(points));
    return metrics.tightBoundingRect(text).translated(x, y + metrics.ascent());
}

QRect buttonRect(int x, int y) {
    return QRect(x - 4, y - 9, 9, 12);
}

QRect symbolRect(const TPanelSignalLamp& l) {
    switch (l.Orientation) {
    case SignalOrientation::Right:
        return QRect(l.X, l.Y - 1, 14, 7);
    case SignalOrientation::Left:
        return QRect(l.X - 14, l.Y - 6, 14, 7);
    case SignalOrientation::Up:
        return QRect(l.X - 1, l.Y - 14, 7, 14);
    default:
        return QRect(l.X - 6, l.Y - 2, 7, 14);
    }
}

// Labels whose place (both coordinates) is given with the panel; they may touch what lies next to them.
// Every other label keeps a gap to labels, furniture and track lines: two pixels beside it, one above
// and below.
const std::set<int> GivenLabels{1, 4, 5, 27, 28, 29, 78, 94, 106};
// The captions "US" and "RS" of the block end's buttons: the given lamps and buttons leave them a row of
// eight pixels, where a 7-point caption keeps its gap to the lamps above but sits on its button's top edge.
// They must not reach into the button.
const std::set<int> BlockCaptions{2, 3, 10, 11};
// Signal symbols whose place is given with the panel.
const std::set<int> GivenSymbols{1, 2, 8, 14, 15, 18, 39, 61, 62};

struct PanelLayout : testing::Test {
    SimState state;
    std::vector<Box> furniture; // everything but labels
    std::vector<std::pair<int, QRect>> labels;

    void SetUp() override {
        BuildDispatcherPanelState(state);
        for (int i = 1; i <= state.RouteStartButtons.count(); ++i)
            furniture.push_back({QStringLiteral("start %1").arg(i),
                                 buttonRect(state.RouteStartButtons[i].X, state.RouteStartButtons[i].Y)});
        for (int i = 1; i <= state.RouteEndButtons.count(); ++i)
            furniture.push_back({QStringLiteral("end %1").arg(i),
                                 buttonRect(state.RouteEndButtons[i].X, state.RouteEndButtons[i].Y)});
        for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
            furniture.push_back({QStringLiteral("group %1").arg(i),
                                 buttonRect(state.GroupCancelButtons[i].X, state.GroupCancelButtons[i].Y)});
        const TBlockEnd& b = state.BlockEnds[1];
        for (const QPoint p :
             {QPoint(b.GrantX, b.GrantY), QPoint(b.NoticeX, b.NoticeY), QPoint(b.WithdrawX, b.WithdrawY),
              QPoint(b.ExtraButtons[0].X, b.ExtraButtons[0].Y),
              QPoint(b.ExtraButtons[1].X, b.ExtraButtons[1].Y)})
            furniture.push_back({QStringLiteral("block button"), buttonRect(p.x(), p.y())});
        for (int i = 1; i <= state.PanelSignalLamps.count(); ++i)
            furniture.push_back({QStringLiteral("symbol %1").arg(i), symbolRect(state.PanelSignalLamps[i])});
        for (int i = 1; i <= state.SealedButtons.count(); ++i)
            furniture.push_back({QStringLiteral("sealed %1").arg(i),
                                 QRect(state.SealedButtons[i].X - 4, state.SealedButtons[i].Y - 4, 11, 8)});
        for (int i = 1; i <= state.EmergencyCancelButtons.count(); ++i)
            furniture.push_back({QStringLiteral("emergency %1").arg(i),
                                 QRect(state.EmergencyCancelButtons[i].X - 4,
                                       state.EmergencyCancelButtons[i].Y - 4, 11, 10)});
        const QFontMetrics counterMetrics(labelFont(7));
        for (int i = 1; i <= state.CancelCounters.count(); ++i)
            furniture.push_back(
                {QStringLiteral("counter %1").arg(i),
                 QRect(state.CancelCounters[i].X, state.CancelCounters[i].Y,
                       counterMetrics.horizontalAdvance(QStringLiteral("0000")), counterMetrics.height())});
        for (int i = 70; i <= 74; ++i)
            furniture.push_back(
                {QStringLiteral("lamp %1").arg(i),
                 QRect(state.DispatcherElements[i].X1 - 3, state.DispatcherElements[i].Y1 - 3, 6, 6)});
        for (int i = 1; i <= state.DispatcherLabels.count(); ++i) {
            const TPanelLabel& l = state.DispatcherLabels[i];
            labels.push_back({i, inkOf(l.X, l.Y, l.FontSize, l.Text)});
        }
    }
};

// The segments of a line list, with continuation nodes continuing from the previous end.
std::vector<QLine> segmentsOf(const PanelLineList& lines) {
    std::vector<QLine> segments;
    QPoint pen;
    for (const TPanelLine& l : lines) {
        if (l.Kind == PanelLineKind::Line) {
            segments.emplace_back(l.X1, l.Y1, l.X2, l.Y2);
            pen = QPoint(l.X2, l.Y2);
        } else if (l.Kind == PanelLineKind::Continuation) {
            segments.emplace_back(pen, QPoint(l.X1, l.Y1));
            pen = QPoint(l.X1, l.Y1);
        }
    }
    return segments;
}

// The pixels the track lines cover: straight lines 4 wide, diagonals 2 wide, as small boxes along them.
std::vector<QRect> trackPixels(const PanelLineList& lines) {
    std::vector<QRect> boxes;
    for (const QLine& s : segmentsOf(lines)) {
        if (s.x1() == s.x2() || s.y1() == s.y2()) {
            boxes.emplace_back(QPoint(std::min(s.x1(), s.x2()) - 2, std::min(s.y1(), s.y2()) - 2),
                               QPoint(std::max(s.x1(), s.x2()) + 1, std::max(s.y1(), s.y2()) + 1));
            continue;
        }
        const int steps = std::max(std::abs(s.dx()), std::abs(s.dy()));
        for (int i = 0; i <= steps; ++i) {
            const QPoint p(s.x1() + s.dx() * i / steps, s.y1() + s.dy() * i / steps);
            boxes.emplace_back(p - QPoint(1, 1), p);
        }
    }
    return boxes;
}

bool onSegment(const QLine& s, QPoint p) {
    const QPoint d = s.p2() - s.p1();
    const QPoint e = p - s.p1();
    if (d.x() * e.y() - d.y() * e.x() != 0)
        return false;
    return std::min(s.x1(), s.x2()) <= p.x() && p.x() <= std::max(s.x1(), s.x2()) &&
           std::min(s.y1(), s.y2()) <= p.y() && p.y() <= std::max(s.y1(), s.y2());
}

} // namespace

TEST_F(PanelLayout, NothingIsClippedAtTheImageEdges) {
    const QRect image(0, 0, PanelImageWidth, PanelImageHeight);
    for (const Box& b : furniture)
        EXPECT_TRUE(image.contains(b.rect)) << qPrintable(b.what);
    for (const auto& [n, ink] : labels)
        EXPECT_TRUE(image.contains(ink)) << "label " << n;
    for (const QLine& s : segmentsOf(state.DispatcherLines)) {
        EXPECT_TRUE(image.adjusted(2, 2, -2, -2).contains(s.p1())) << s.x1() << "," << s.y1();
        EXPECT_TRUE(image.adjusted(2, 2, -2, -2).contains(s.p2())) << s.x2() << "," << s.y2();
    }
}

TEST_F(PanelLayout, LabelsKeepClearOfEachOtherTheFurnitureAndTheTrackLines) {
    const std::vector<QRect> track = trackPixels(state.DispatcherLines);
    for (const auto& [n, ink] : labels) {
        if (GivenLabels.count(n))
            continue;
        const QRect around = ink.adjusted(-2, -1, 2, 1);
        for (const auto& [m, other] : labels)
            if (m != n) {
                EXPECT_FALSE(around.intersects(other)) << "labels " << n << " and " << m;
            }
        for (const Box& b : furniture) {
            const bool onItsButton = BlockCaptions.count(n) && b.what == QStringLiteral("block button");
            EXPECT_FALSE((onItsButton ? ink : around).intersects(b.rect))
                << "label " << n << " and " << qPrintable(b.what);
        }
        const bool onTrack =
            std::any_of(track.begin(), track.end(), [&](const QRect& r) { return around.intersects(r); });
        EXPECT_FALSE(onTrack) << "label " << n << " " << qPrintable(state.DispatcherLabels[n].Text)
                              << " touches a track line";
    }
}

TEST_F(PanelLayout, SignalSymbolsClearOfButtonsAndEachOther) {
    for (std::size_t i = 0; i < furniture.size(); ++i) {
        if (!furniture[i].what.startsWith(QStringLiteral("symbol")) ||
            GivenSymbols.count(furniture[i].what.section(QLatin1Char(' '), 1).toInt()))
            continue;
        for (std::size_t j = 0; j < furniture.size(); ++j)
            if (j != i) {
                EXPECT_FALSE(furniture[i].rect.intersects(furniture[j].rect))
                    << qPrintable(furniture[i].what) << " and " << qPrintable(furniture[j].what);
            }
    }
}

TEST_F(PanelLayout, EveryStrokeLiesOnATrackLine) {
    const std::vector<QLine> segments = segmentsOf(state.DispatcherLines);
    for (int n = 1; n <= state.DispatcherElements.count(); ++n) {
        const TIndicationElement& e = state.DispatcherElements[n];
        if (e.LampKind != ElementKind::TrackStroke)
            continue;
        const bool lies = std::any_of(segments.begin(), segments.end(), [&](const QLine& s) {
            return onSegment(s, QPoint(e.X1, e.Y1)) && onSegment(s, QPoint(e.X2, e.Y2));
        });
        EXPECT_TRUE(lies) << "element " << n;
    }
}

TEST_F(PanelLayout, EachSectionsStrokesLieOnItsOwnTrack) {
    // A track with end buttons: its strokes lie on the row of its buttons, between them. An exit: its stroke
    // lies on the line of the start buttons of the track leading to it.
    const std::map<int, int> exitStartButton{{1, 1}, {73, 3}, {39, 7}, {69, 17}, {68, 19}};
    for (int s = 1; s <= state.DispatcherSections.count(); ++s) {
        const TIndicationSection& section = state.DispatcherSections[s];
        if (section.TrackSection == 0)
            continue;
        for (int k = 1; k <= section.ElementCount; ++k) {
            const TIndicationElement& e = state.DispatcherElements[section.Elements[std::size_t(k)]];
            if (exitStartButton.count(section.TrackSection)) {
                const TRouteStartButton& start =
                    state.RouteStartButtons[exitStartButton.at(section.TrackSection)];
                EXPECT_TRUE((e.X1 == start.X && e.X2 == start.X) || (e.Y1 == start.Y && e.Y2 == start.Y))
                    << "section " << s;
                continue;
            }
            int left = PanelImageWidth, right = -1;
            for (int b = 1; b <= state.RouteEndButtons.count(); ++b) {
                const TRouteEndButton& end = state.RouteEndButtons[b];
                if (end.Section == section.TrackSection && end.Y == e.Y1) {
                    left = std::min(left, end.X);
                    right = std::max(right, end.X);
                }
            }
            ASSERT_GE(right, 0) << "section " << s << " has no end button on its strokes' row";
            EXPECT_EQ(e.Y1, e.Y2) << "section " << s;
            EXPECT_GT(std::min(e.X1, e.X2), left) << "section " << s;
            if (right > left) {
                EXPECT_LT(std::max(e.X1, e.X2), right) << "section " << s;
            }
        }
    }
}

// A track's number stands right on its own line, nearer to it than to the line of the track above, so
// that it plainly names the line below it.
TEST_F(PanelLayout, EachTrackIsNamedRightAboveItsStrokes) {
    for (int s = 1; s <= state.DispatcherSections.count(); ++s) {
        const TIndicationSection& section = state.DispatcherSections[s];
        if (section.TrackSection == 0 || section.ElementCount != 2)
            continue;
        const TIndicationElement& left = state.DispatcherElements[section.Elements[1]];
        const TIndicationElement& right = state.DispatcherElements[section.Elements[2]];
        const QString name = state.TrackSections[section.TrackSection].Name;
        // The nearest row of strokes above this one that reaches over the stroke's span.
        int above = -100;
        for (int e = 1; e <= state.DispatcherElements.count(); ++e) {
            const TIndicationElement& other = state.DispatcherElements[e];
            if (other.LampKind == ElementKind::TrackStroke && other.Y1 == other.Y2 && other.Y1 < left.Y1 &&
                std::min(other.X1, other.X2) < right.X2 && std::max(other.X1, other.X2) > left.X1)
                above = std::max(above, other.Y1);
        }
        const bool named = std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
            const QRect& ink = label.second;
            const int gapToOwn = (left.Y1 - 2) - ink.bottom();
            const int gapToAbove = ink.top() - (above + 1);
            return state.DispatcherLabels[label.first].Text == name && gapToOwn >= 1 && gapToOwn <= 2 &&
                   gapToOwn < gapToAbove && ink.left() >= left.X1 - 4 && ink.right() <= right.X2 + 4;
        });
        EXPECT_TRUE(named) << "section " << s << " track " << qPrintable(name);
    }
}
