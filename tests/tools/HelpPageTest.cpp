#include "HelpPageHtml.h"
#include "SignalBoxRouteTable.h"

#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/station/StationBuild.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

QString RunHelpPage() {
    QFile file(QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR")) + QStringLiteral("/Help/obsah.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The station as start-up builds it.
struct BuiltStation {
    BuiltStation() {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
    }
    SimState state;
};

} // namespace

// The help page opens from the run directory on its own: no scripts, nothing fetched from elsewhere (its
// one picture is inside the page), and the first-train walk-through that the initial-delay question
// refers to.
TEST(HelpPage, IsSelfContainedAndHasTheWalkThrough) {
    const QString page = RunHelpPage();
    ASSERT_FALSE(page.isEmpty());

    EXPECT_TRUE(page.contains(QStringLiteral("<style>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(
        page.contains(QRegularExpression(QStringLiteral("(href|src)=\"(?!#|data:image/png;base64,)"))));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"prvni-vlak\">12. Jízda prvního vlaku</h2>")));
    EXPECT_FALSE(page.contains(LeverMapPlaceholder));
    EXPECT_FALSE(page.contains(RouteTablePlaceholder));
    // Every internal link has its target.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(page); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(id))) << id.toStdString();
    }
}

// The page's route table is the one the station gives, and it has a row for every route of every start
// the signal box works, counted here from the start buttons' own lists.
TEST(HelpPage, RouteTableHasEveryRouteOfTheSignalBox) {
    const BuiltStation built;
    const SimState& s = built.state;
    const std::vector<SignalBoxRouteRow> rows = SignalBoxRouteRows(s);
    const QString page = RunHelpPage();
    EXPECT_TRUE(page.contains(SignalBoxRouteTable(s, rows)));

    std::set<std::pair<int, int>> listed;
    for (const SignalBoxRouteRow& row : rows)
        listed.insert({row.startButton, row.endButton});
    std::size_t expected = 0;
    for (int k = 1; k <= s.ReleaseLevers.count(); ++k) {
        const TRouteStartButton& start = s.RouteStartButtons[s.ReleaseLevers[k].StartButton];
        for (int i = 1; i <= start.List1Count; ++i)
            EXPECT_EQ(listed.count({s.ReleaseLevers[k].StartButton, start.EndList1[std::size_t(i)]}), 1U);
        for (int i = 1; i <= start.List2Count; ++i)
            EXPECT_EQ(listed.count({s.ReleaseLevers[k].StartButton, start.EndList2[std::size_t(i)]}), 1U);
        expected += std::size_t(start.List1Count + start.List2Count);
    }
    EXPECT_EQ(rows.size(), expected);
    EXPECT_EQ(SignalBoxRouteTable(s, rows).count(QStringLiteral("<tr><td>")), qsizetype(expected));
}

// Every lever the table names is a lever of the box, and the map names each of them.
TEST(HelpPage, EveryLeverNamedExists) {
    const BuiltStation built;
    const SimState& s = built.state;
    const QString page = RunHelpPage();
    const QString table = SignalBoxRouteTable(s, SignalBoxRouteRows(s));
    const std::pair<QChar, int> kinds[] = {
        {QLatin1Char('V'), s.SwitchLevers.count()},   {QLatin1Char('Z'), s.RouteLockLevers.count()},
        {QLatin1Char('S'), s.RouteSetLevers.count()}, {QLatin1Char('P'), s.SignalClearLevers.count()},
        {QLatin1Char('U'), s.ReleaseLevers.count()},
    };
    int named = 0;
    for (const auto& [kind, count] : kinds) {
        const QRegularExpression name(QStringLiteral("<td>%1(\\d+)|[ >]%1(\\d+)&nbsp;").arg(kind));
        for (auto it = name.globalMatch(table); it.hasNext();) {
            const auto match = it.next();
            const int lever = (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
            EXPECT_GE(lever, 1) << kind.toLatin1();
            EXPECT_LE(lever, count) << kind.toLatin1() << lever;
            EXPECT_TRUE(page.contains(
                QStringLiteral("class=\"%1\">%2%3</text>")
                    .arg(kind == QLatin1Char('V') ? QStringLiteral("vyhybkova") : QStringLiteral("cestna"))
                    .arg(kind)
                    .arg(lever)))
                << kind.toLatin1() << lever << " is not on the map";
            ++named;
        }
    }
    EXPECT_GT(named, 0);
}

// The first-train walk-through names the levers of its route as the route table has them.
TEST(HelpPage, WalkThroughNamesTheLeversOfItsRoute) {
    const BuiltStation built;
    const SimState& s = built.state;
    const QString page = RunHelpPage();
    const QString walkThrough = page.mid(page.indexOf(QStringLiteral("id=\"prvni-vlak\"")));
    const std::vector<SignalBoxRouteRow> rows = SignalBoxRouteRows(s);
    const auto row = std::find_if(rows.begin(), rows.end(), [](const SignalBoxRouteRow& r) {
        return r.place == QStringLiteral("J") && r.startLabel.startsWith(QStringLiteral("Odj")) &&
               r.endTrack == QStringLiteral("2");
    });
    ASSERT_NE(row, rows.end());
    // The levers to leave are named in one aside, the levers to turn before it.
    const QString aside = QRegularExpression(QStringLiteral("\\(ostatní páky té cesty,([^)]*)nechte"))
                              .match(walkThrough)
                              .captured(1);
    ASSERT_FALSE(aside.isEmpty());
    const auto named = [](const QString& text, const QString& name) {
        return text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)));
    };
    const QString beforeAside =
        walkThrough.left(walkThrough.indexOf(QStringLiteral("(ostatní páky té cesty")));
    for (const SwitchLeverSetting& setting : row->switchLevers) {
        const QString name = SwitchLeverName(setting.lever);
        EXPECT_EQ(named(aside, name), setting.turned == 0) << name.toStdString();
        EXPECT_EQ(named(beforeAside.right(120), name), setting.turned != 0) << name.toStdString();
    }
    for (const QString& name :
         {RouteLockLeverName(row->routeLockLever), RouteSetLeverName(row->routeSetLever),
          SignalClearLeverName(row->signalClearLever), ReleaseLeverName(row->releaseLever)})
        EXPECT_TRUE(named(walkThrough, name)) << name.toStdString();
}
