// The help's pictures of both panels mark the point of every button and lever with a ring. Each ring is
// held against the program's own hit test in the main window, at the panel's own size and in the window
// maximised on a screen of 1920 x 1080: every point of the screen under the ring reaches the marked
// element and no other, and a press there through the paint box works that element and no other. The
// buttons the help names as taking the click of the one above at their top are held to the panel drawn.

#include "MainWindowFixture.h"
#include "PanelClicks.h"

#include "ClickMarks.h"
#include "DispatcherRouteTable.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/PanelScale.h"

#include <QAction>
#include <QRegularExpression>
#include <QScrollArea>
#include <cmath>
#include <map>
#include <set>

namespace {

// What a press shows of an element: how it is held down, a switch lever's position, a cover open.
int Shown(const SimState& s, PanelHit hit) {
    const int k = hit.element;
    switch (hit.kind) {
    case PanelHitKind::RouteStart:
        return CodeValue(s.RouteStartButtons[k].Pressed);
    case PanelHitKind::RouteEnd:
        return CodeValue(s.RouteEndButtons[k].Pressed);
    case PanelHitKind::EmergencyCancel:
        return s.EmergencyCancelButtons[k].CoverOpen;
    case PanelHitKind::BlockGrant:
        return CodeValue(s.BlockEnds[k].Pressed[BlockButton::Grant]);
    case PanelHitKind::BlockWithdraw:
        return CodeValue(s.BlockEnds[k].Pressed[BlockButton::Withdraw]);
    case PanelHitKind::BlockNotice:
        return CodeValue(s.BlockEnds[k].Pressed[BlockButton::Notice]);
    case PanelHitKind::GroupCancel:
        return CodeValue(s.GroupCancelButtons[k].Pressed);
    case PanelHitKind::SwitchLever:
        return s.SwitchLevers[k].Turned;
    case PanelHitKind::LampTest:
        return CodeValue(s.LampTestButton.Pressed);
    case PanelHitKind::SignalLever:
        return CodeValue(s.SignalLevers[k].Pressed);
    case PanelHitKind::RouteLockLever:
        return CodeValue(s.RouteLockLevers[k].Pressed);
    case PanelHitKind::RouteSetLever:
        return CodeValue(s.RouteSetLevers[k].Pressed);
    case PanelHitKind::SignalClearLever:
        return CodeValue(s.SignalClearLevers[k].Pressed);
    case PanelHitKind::ReleaseLever:
        return CodeValue(s.ReleaseLevers[k].Pressed);
    }
    return 0;
}

std::string NameOf(PanelHit hit, Qt::MouseButton button) {
    return QStringLiteral("kind %1 element %2 button %3")
        .arg(int(hit.kind))
        .arg(hit.element)
        .arg(int(button))
        .toStdString();
}

// The centres of the rings of the page's picture of a panel.
std::set<std::pair<int, int>> RingsOf(const QString& page, const QString& picture) {
    const int start = page.indexOf(QStringLiteral("aria-label=\"%1\"").arg(picture));
    const int end = page.indexOf(QStringLiteral("</svg>"), start);
    const QRegularExpression ring(QStringLiteral("<circle cx=\"(\\d+)\\.5\" cy=\"(\\d+)\\.5\" r=\"2\""));
    std::set<std::pair<int, int>> rings;
    for (auto it = ring.globalMatch(page.mid(start, end - start)); it.hasNext();) {
        const auto m = it.next();
        rings.insert({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return rings;
}

// The main window as a user starts it, its first tick done (the dispatcher panel shown).
class ClickMarksWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        startFirstTickDone();
        ASSERT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    }

    // The window at its designed size, which shows the panel as it is.
    void ownSize() {
        form->setWindowState(Qt::WindowNoState);
        form->resize(779, 507);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->paintBox->scale(), 1.0);
    }

    // The window as a window manager maximises it on a screen of 1920 x 1080 under a title bar of 19
    // pixels: the client area 1920 x 1061, its panel area 1920 wide and as high as the rest leaves.
    void maximisedOn1920x1080() {
        form->setWindowState(Qt::WindowNoState);
        form->resize(1920, 1061);
        QCoreApplication::processEvents();
        const QSize area = form->panelArea->size();
        ASSERT_EQ(area.width(), 1920);
        const double scale = FitScale(QSize(PanelImageWidth, PanelImageHeight), area - QSize(8, 0));
        ASSERT_GT(scale, 2.0);
        ASSERT_EQ(form->paintBox->scale(), scale);
    }

    void showPanel(StationPanel panel) {
        (panel == StationPanel::Dispatcher ? form->menu.dispatcherPanel : form->menu.signalBox)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(state.ActivePanel, panel);
    }

    // Every point of the screen under the ring of `mark` reaches its element and no other.
    void ringReachesItsElement(const PanelClickMark& mark, StationPanel panel, Qt::MouseButton button) {
        const double scale = form->paintBox->scale();
        const QPointF centre((mark.point.x() + 0.5) * scale, (mark.point.y() + 0.5) * scale);
        const double radius = 2 * scale;
        int points = 0;
        for (int sy = int(std::floor(centre.y() - radius)); sy <= int(std::ceil(centre.y() + radius)); ++sy)
            for (int sx = int(std::floor(centre.x() - radius)); sx <= int(std::ceil(centre.x() + radius));
                 ++sx) {
                if (std::hypot(sx - centre.x(), sy - centre.y()) > radius)
                    continue;
                const QPoint pixel = ImagePixelAt(QPointF(sx, sy), scale);
                const std::vector<PanelHit> hits = PanelHitsAt(state, panel, button, pixel.x(), pixel.y());
                EXPECT_EQ(hits, std::vector<PanelHit>{mark.hit}) << "at " << sx << "," << sy;
                ++points;
            }
        EXPECT_GT(points, 10);
    }

    // A press at the ring's centre through the paint box works the marked element and no other.
    void pressWorksItsElement(const PanelClickMark& mark, StationPanel panel, Qt::MouseButton button) {
        const std::vector<PanelClickMark> marks = PanelClickMarks(state, panel);
        std::vector<int> before;
        for (const PanelClickMark& m : marks)
            before.push_back(Shown(state, m.hit));
        const QPointF at = ShownAt(*form->paintBox, mark.point);
        PressPaintBox(*form->paintBox, button, at);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const bool worked = marks[i].hit == mark.hit;
            // Under a closed cover the left button works nothing: the cover stays as it is.
            const bool shows =
                worked && !(mark.hit.kind == PanelHitKind::EmergencyCancel && button == Qt::LeftButton);
            EXPECT_EQ(Shown(state, marks[i].hit) != before[i], shows) << NameOf(marks[i].hit, button);
        }
        ReleasePaintBox(*form->paintBox, button, at);
        QCoreApplication::processEvents();
    }
};

} // namespace

// The place map marks the point of every button of the dispatcher panel, the lever map the point of every
// lever of the signal box: one ring each, and no other ring.
TEST_F(ClickMarksWindow, ThePicturesMarkThePointOfEveryButtonAndLever) {
    QFile file(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/Help/obsah.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const std::pair<StationPanel, QString> pictures[] = {
        {StationPanel::Dispatcher, QStringLiteral("Panel dispozičního výpravčího s označením míst")},
        {StationPanel::SignalBox, QStringLiteral("Panel stavědla č. 3 s označením pák")},
    };
    for (const auto& [panel, picture] : pictures) {
        SCOPED_TRACE(picture.toStdString());
        std::set<std::pair<int, int>> points;
        std::size_t elements = 0;
        for (int kind = 0; kind <= int(PanelHitKind::ReleaseLever); ++kind)
            if (PanelOfHitKind(PanelHitKind(kind)) == panel)
                elements += std::size_t(PanelHitCount(state, PanelHitKind(kind)));
        const std::vector<PanelClickMark> marks = PanelClickMarks(state, panel);
        EXPECT_EQ(marks.size(), elements);
        for (const PanelClickMark& mark : marks)
            points.insert({mark.point.x(), mark.point.y()});
        EXPECT_EQ(points.size(), marks.size()) << "two elements share a point";
        EXPECT_EQ(RingsOf(page, picture), points);
    }
}

TEST_F(ClickMarksWindow, EveryMarkTakesItsElementAtThePanelsOwnSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "own size");
        maximised ? maximisedOn1920x1080() : ownSize();
        for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox}) {
            showPanel(panel);
            for (const PanelClickMark& mark : PanelClickMarks(state, panel))
                for (const Qt::MouseButton button : mark.buttons) {
                    SCOPED_TRACE(NameOf(mark.hit, button));
                    ringReachesItsElement(mark, panel, button);
                    pressWorksItsElement(mark, panel, button);
                }
        }
    }
}

// The help's table of where a click lands, with the tops of buttons that take the click of the one above,
// is the one the window's own panels give at rest; and where a press on such a top shows that button,
// through the paint box, it works the element above and not the button, at the panel's own size and
// maximised.
TEST_F(ClickMarksWindow, TheTopsTheHelpNamesShowTheirButtonAndWorkTheOneAbove) {
    const QImage dispatcher = form->panelView().PanelBitmap.copy();
    showPanel(StationPanel::SignalBox);
    const QImage signalBox = form->panelView().PanelBitmap.copy();
    const ButtonImages& images = form->panelView().Images;
    QFile file(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/Help/obsah.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(ClickAreaTable(state, DispatcherPlaces(state), images, dispatcher, signalBox)));

    const std::vector<TakenRows> taken = TakenByAnother(state, images, dispatcher, signalBox);
    ASSERT_EQ(taken.size(), 9U);
    std::vector<QPoint> pressedAt; // the topmost point of each top that shows its button
    for (const TakenRows& rows : taken) {
        const StationPanel panel = PanelOfHitKind(rows.shown.kind);
        for (const QPoint& pixel : ShownButtonPixels(
                 state, images, panel == StationPanel::Dispatcher ? dispatcher : signalBox, rows.shown))
            if (PanelHitsAt(state, panel, rows.button, pixel.x(), pixel.y()) ==
                std::vector<PanelHit>{rows.taker}) {
                pressedAt.push_back(pixel);
                break;
            }
        ASSERT_EQ(pressedAt.size(), &rows - taken.data() + 1U) << NameOf(rows.shown, rows.button);
    }
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "own size");
        maximised ? maximisedOn1920x1080() : ownSize();
        for (std::size_t k = 0; k < taken.size(); ++k) {
            const TakenRows& rows = taken[k];
            SCOPED_TRACE(NameOf(rows.shown, rows.button));
            showPanel(PanelOfHitKind(rows.shown.kind));
            const int shown = Shown(state, rows.shown);
            const int taker = Shown(state, rows.taker);
            const QPointF at = ShownAt(*form->paintBox, pressedAt[k]);
            PressPaintBox(*form->paintBox, rows.button, at);
            EXPECT_NE(Shown(state, rows.taker), taker);
            EXPECT_EQ(Shown(state, rows.shown), shown);
            ReleasePaintBox(*form->paintBox, rows.button, at);
            QCoreApplication::processEvents();
        }
    }
}

// The help's "Kam kliknout" says how many top rows of a button never take its click: for every button and
// lever drawn as a button and every mouse button that works it, no pixel of the top rows of its image
// reaches it and every pixel below them does, 5 rows where the square is 9 x 9 points, 4 where it is
// 11 x 11, and the page says those numbers.
TEST_F(ClickMarksWindow, TheTopRowsTheHelpNamesNeverTakeTheClickAndTheRestAlwaysDoes) {
    const ButtonImages& images = form->panelView().Images;
    std::map<int, int> topRowsBySide; // square side -> top rows that never take the click
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox})
        for (const PanelClickMark& mark : PanelClickMarks(state, panel)) {
            if (mark.hit.kind == PanelHitKind::EmergencyCancel ||
                mark.hit.kind == PanelHitKind::SwitchLever || mark.hit.kind == PanelHitKind::LampTest)
                continue;
            const QRect box = ButtonImageBox(mark.point.x(), mark.point.y(),
                                             RestingButtonImage(images, mark.hit.kind).size());
            ASSERT_EQ(box.height(), 12);
            for (const Qt::MouseButton button : mark.buttons) {
                SCOPED_TRACE(NameOf(mark.hit, button));
                const int reach = PanelHitReach(mark.hit.kind, button);
                int top = 0;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    const bool inSquare = std::abs(y - mark.point.y()) <= reach;
                    top += !inSquare && y < mark.point.y() ? 1 : 0;
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const std::vector<PanelHit> hits = PanelHitsAt(state, panel, button, x, y);
                        const bool takes = std::find(hits.begin(), hits.end(), mark.hit) != hits.end();
                        // A left press works the first start it reaches alone.
                        const bool earlierStart = !takes && hits.size() == 1 &&
                                                  hits.front().kind == mark.hit.kind &&
                                                  mark.hit.kind == PanelHitKind::RouteStart;
                        EXPECT_EQ(takes || (inSquare && earlierStart), inSquare)
                            << "row " << y - box.top() + 1 << " at " << x;
                    }
                }
                const int side = 2 * PanelHitReach(mark.hit.kind, button) + 1;
                const auto [at, added] = topRowsBySide.insert({side, top});
                EXPECT_EQ(at->second, top) << "side " << side;
            }
        }
    EXPECT_EQ(topRowsBySide, (std::map<int, int>{{9, 5}, {11, 4}}));
    QFile file(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/Help/obsah.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    page.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(
        page.contains(QStringLiteral("Tlačítko je vysoké 12 řádků. <span id=\"horni-radky\">Horních 5 řádků "
                                     "tlačítka kliknutí pro toto tlačítko nebere nikdy, 6. řádek shora a "
                                     "celá dolní polovina je berou vždy; u prvků se čtvercem 11 × 11 bodů")));
    EXPECT_TRUE(page.contains(QStringLiteral("nebere kliknutí jen horní 4 řádky.</span>")));
}
