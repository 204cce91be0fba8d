#include "DispatcherRouteTable.h"
#include "HelpPageHtml.h"
#include "PlacedTrainTable.h"
#include "RouteExclusionTable.h"
#include "SignalBoxRouteTable.h"
#include "SwitchLegTable.h"
#include "TrackGroupTable.h"

#include "common/CodePage1250.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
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
    EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"prvni-vlak\">14. Jízda prvního vlaku</h2>")));
    EXPECT_FALSE(page.contains(LeverMapPlaceholder));
    EXPECT_FALSE(page.contains(RouteTablePlaceholder));
    EXPECT_FALSE(page.contains(TrackGroupsPlaceholder));
    EXPECT_FALSE(page.contains(PlacedTrainsPlaceholder));
    // Every internal link has its target.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(page); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(id))) << id.toStdString();
    }
}

// Each map is drawn on its own panel: the lever map's picture is the signal box, the place map's the
// dispatcher panel, so the page carries two different pictures of a whole panel.
TEST(HelpPage, EachMapIsDrawnOnItsOwnPanel) {
    const QString page = RunHelpPage();
    const QRegularExpression picture(
        QStringLiteral("<image width=\"%1\" height=\"%2\" href=\"data:image/png;base64,([A-Za-z0-9+/=]+)")
            .arg(PanelImageWidth)
            .arg(PanelImageHeight));
    QStringList pictures;
    for (auto it = picture.globalMatch(page); it.hasNext();)
        pictures << it.next().captured(1);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_NE(pictures[0], pictures[1]);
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
            EXPECT_TRUE(page.contains(QRegularExpression(
                QStringLiteral("class=\"%1( [^\"]+)?\">%2%3</text>")
                    .arg(kind == QLatin1Char('V') ? QStringLiteral("vyhybkova") : QStringLiteral("cestna"))
                    .arg(kind)
                    .arg(lever))))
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

namespace {

// Every text in double quotes of the program's sources (C++ string literals) and its abbreviation lists.
QStringList ProgramTexts() {
    const QString root = QStringLiteral(SIM_SOURCE_DIRECTORY);
    QStringList texts;
    const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    for (const QString& folder : {QStringLiteral("/simulator"), QStringLiteral("/common")}) {
        QDirIterator files(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            // A caption's "&" marks its shortcut letter and is not shown.
            for (auto it = literal.globalMatch(source); it.hasNext();)
                texts << it.next()
                             .captured(1)
                             .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                             .replace(QRegularExpression(QStringLiteral("&(?=\\w)")), QString());
        }
    }
    for (const QString& list : {QStringLiteral("/data/ZkrP1_1.txt"), QStringLiteral("/data/ZkrP2_1.txt")}) {
        QFile file(root + list);
        if (file.open(QIODevice::ReadOnly))
            texts << fromCp1250(file.readAll()).split(QRegularExpression(QStringLiteral("[\t\r\n]")));
    }
    return texts;
}

// The names the default timetable gives its stations, block posts and their people: the telephone's
// sentences say them between the program's own words.
QStringList DefaultTimetableNames() {
    SimState state;
    BuildBuiltinStation(state);
    QFile file(QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR")) + QStringLiteral("/GVD 2000-2001.sgv"));
    LoadedTimetable loaded;
    if (!file.open(QIODevice::ReadOnly) ||
        ReadTimetable(file.readAll(), state, loaded) != TimetableReadResult::Ok)
        return {};
    QStringList names;
    for (int k = 1; k <= loaded.Network.StationRecords.count(); ++k) {
        const TStation& s = loaded.Network.StationRecords[k];
        names << s.Nazev << s.NazevV << s.NazevZ << s.ZkracenyNazev << s.Vypravci;
    }
    for (int k = 1; k <= loaded.Network.BlockPostRecords.count(); ++k) {
        const TBlockPost& p = loaded.Network.BlockPostRecords[k];
        names << p.Nazev << p.NazevV << p.ZkracenyNazev << p.Hlaskar;
    }
    names.removeAll(QString());
    // Longer names first, so that "Tarnovec-Horní Růžodol" goes before "Tarnovec".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

// Whether `piece` is what the program can show: one of its texts, or texts joined one after another (the
// end of one, whole ones, the start of the last), as the program composes its sentences.
bool ComposedOfProgramTexts(const QString& piece, const QStringList& texts) {
    for (const QString& text : texts)
        if (text.contains(piece))
            return true;
    const qsizetype n = piece.size();
    std::vector<bool> reached(std::size_t(n + 1), false);
    for (qsizetype j = 1; j < n; ++j)
        for (const QString& text : texts)
            if (text.endsWith(piece.left(j)))
                reached[std::size_t(j)] = true;
    for (qsizetype i = 1; i < n; ++i) {
        if (!reached[std::size_t(i)])
            continue;
        for (const QString& text : texts) {
            if (text.isEmpty())
                continue;
            if (piece.mid(i).startsWith(text))
                reached[std::size_t(i + text.size())] = true;
            else if (text.startsWith(piece.mid(i)))
                reached[std::size_t(n)] = true;
        }
    }
    return reached[std::size_t(n)];
}

} // namespace

// Every text the help quotes („…“) is one the program shows: its own words, with train numbers, times and
// the timetable's names between them.
TEST(HelpPage, EveryQuotedScreenTextIsTheProgramsText) {
    const QString page = RunHelpPage();
    const QStringList texts = ProgramTexts();
    const QStringList names = DefaultTimetableNames();
    ASSERT_FALSE(page.isEmpty());
    ASSERT_GT(texts.size(), 1000);
    ASSERT_FALSE(names.isEmpty());
    const QRegularExpression quoted(QStringLiteral("„([^“]*)“"));
    const QRegularExpression variable(QStringLiteral("\\d+(?::\\d+)?|…"));
    int checked = 0;
    for (auto it = quoted.globalMatch(page); it.hasNext();) {
        const QString quote = it.next().captured(1);
        QString marked = quote;
        for (const QString& name : names)
            marked.replace(name, QStringLiteral("\n"));
        marked.replace(variable, QStringLiteral("\n"));
        for (const QString& part : marked.split(QLatin1Char('\n'))) {
            const QString piece = part.trimmed();
            if (!piece.contains(QRegularExpression(QStringLiteral("\\w"))))
                continue;
            EXPECT_TRUE(ComposedOfProgramTexts(piece, texts))
                << "„" << quote.toStdString() << "“: " << piece.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// The dispatcher panel's route table on the page is the one the station gives, and its picture names
// every place.
TEST(HelpPage, DispatcherPlacesAndRoutesAreThoseOfTheStation) {
    const BuiltStation built;
    const SimState& s = built.state;
    const QString page = RunHelpPage();
    const std::vector<DispatcherPlace> places = DispatcherPlaces(s);
    const std::vector<DispatcherRouteRow> rows = DispatcherRouteRows(s, places);
    ASSERT_FALSE(places.empty());
    const QString table = page.mid(page.indexOf(QStringLiteral("<table class=\"cesty-panelu\">")));
    EXPECT_EQ(table.left(table.indexOf(QStringLiteral("</table>"))).count(QStringLiteral("<tr><td>")),
              qsizetype(rows.size()));
    for (const DispatcherPlace& place : places) {
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("class=\"misto\">%1( – [^<]+)?</text>")
                                                         .arg(QRegularExpression::escape(place.name)))))
            << place.name.toStdString() << " is not on the picture";
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"misto-%1\"").arg(place.name)))
            << place.name.toStdString();
    }
    EXPECT_FALSE(page.contains(PlaceMapPlaceholder));
    EXPECT_FALSE(page.contains(DispatcherRoutesPlaceholder));
}

// The page's tables of the routes that keep one another off and of the legs the lamp test lights are the
// ones the station gives; every route of the dispatcher panel is named in a row of the first, with either
// start of its place.
TEST(HelpPage, ExclusionAndLampTestTablesAreThoseOfTheStation) {
    const BuiltStation built;
    const SimState& s = built.state;
    const QString page = RunHelpPage();
    const std::vector<DispatcherPlace> places = DispatcherPlaces(s);
    const std::vector<RouteChoiceRow> choices = RouteChoiceRows(s, places, DispatcherRouteRows(s, places));
    const QString table = RouteExclusionTable(s, places, choices, RouteExclusions(s, places, choices));
    EXPECT_TRUE(page.contains(table));
    EXPECT_TRUE(page.contains(SwitchLegTable(SwitchLegRows(s))));
    EXPECT_FALSE(page.contains(RouteExclusionsPlaceholder));
    EXPECT_FALSE(page.contains(SwitchLegsPlaceholder));
    EXPECT_EQ(choices.size(), 2 * DispatcherRouteRows(s, places).size());
    for (const RouteChoiceRow& choice : choices) {
        const QString start = QStringLiteral("<tr><td>%1 %2 → ")
                                  .arg(places[choice.place].name, StartButtonCaption(s, choice.start));
        const QRegularExpression row(QRegularExpression::escape(start) + QStringLiteral("[^<]*\\b") +
                                     QRegularExpression::escape(choice.endTrack) + QStringLiteral("\\b"));
        EXPECT_TRUE(table.contains(row)) << start.toStdString() << choice.endTrack.toStdString();
    }
}

// The page's table of track groups is the one the timetable the program ships gives: every group of
// Tarnovec with its tracks, and every train with an entry there, under the group its entry names.
TEST(HelpPage, TrackGroupTableIsThatOfTheShippedTimetable) {
    SimState state;
    BuildBuiltinStation(state);
    QFile file(QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR")) + QStringLiteral("/GVD 2000-2001.sgv"));
    LoadedTimetable loaded;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(ReadTimetable(file.readAll(), state, loaded), TimetableReadResult::Ok);
    const std::vector<TrackGroupTableRow> rows = TrackGroupTableRows(state, loaded.Network);
    const QString page = RunHelpPage();
    EXPECT_TRUE(page.contains(TrackGroupTable(rows)));

    const TStation& ta = loaded.Network.StationRecords[1];
    ASSERT_EQ(ta.StationKind, TStationKind::Simulated);
    ASSERT_EQ(rows.size(), std::size_t(ta.TrackGroupCount));
    std::size_t listed = 0;
    for (const TrackGroupTableRow& row : rows) {
        ASSERT_FALSE(row.tracks.isEmpty()) << row.group;
        EXPECT_EQ(row.tracks.size(), qsizetype(row.sections.size()));
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"skupina-%1\"").arg(row.group)));
        for (const TrackGroupTrains& use : row.trains) {
            listed += use.trains.size();
            for (const int train : use.trains) {
                const int k = FindEntryOfTrain(train, ta.PlanEntryCount(), ta.PlanEntries);
                ASSERT_NE(k, 0);
                EXPECT_EQ(ta.PlanEntries[k].TrackGroup, row.group) << use.numbers.join(u' ').toStdString();
            }
        }
    }
    EXPECT_EQ(listed, std::size_t(ta.PlanEntryCount()));
    // Tarnovec's first group holds the tracks of R 1141, as its worked example says.
    EXPECT_EQ(rows[0].tracks.join(u','), QStringLiteral("1,2,4,6"));
}

// The page's table of the trains put onto Tarnovec's tracks is the one the shipped timetable gives: every
// train that starts there standing on a track, in the timetable's order, each with the trains above it on
// the same track.
TEST(HelpPage, PlacedTrainTableIsThatOfTheShippedTimetable) {
    SimState state;
    BuildBuiltinStation(state);
    QFile file(QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR")) + QStringLiteral("/GVD 2000-2001.sgv"));
    LoadedTimetable loaded;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(ReadTimetable(file.readAll(), state, loaded), TimetableReadResult::Ok);
    const std::vector<PlacedTrainRow> rows = PlacedTrainRows(state, loaded.Network);
    const QString page = RunHelpPage();
    EXPECT_TRUE(page.contains(PlacedTrainTable(rows)));
    EXPECT_FALSE(page.contains(PlacedTrainsPlaceholder));

    const NetworkModel& n = loaded.Network;
    std::size_t placed = 0;
    for (int k = 1; k <= n.TimetableTrainCount(); ++k)
        if (n.TimetableTrains[k].CreationType == TCreationType::Placed)
            ++placed;
    ASSERT_EQ(rows.size(), placed);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TTrain& t = n.TimetableTrains[rows[i].train];
        EXPECT_EQ(t.StartStation, 1);
        EXPECT_EQ(rows[i].section, t.HeadSection);
        EXPECT_EQ(rows[i].placeTime, t.PlaceTime);
        EXPECT_LT(rows[i].placeTime, rows[i].departure) << rows[i].name.toStdString();
        if (i > 0) {
            EXPECT_LT(rows[i - 1].train, rows[i].train) << "in the timetable's order";
        }
        QStringList above;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].section == rows[i].section)
                above << rows[j].name;
        EXPECT_EQ(rows[i].before, above);
    }
    // The first trains of the day, as the chapter on a later start names them.
    EXPECT_EQ(rows[0].name, QStringLiteral("Os 6502"));
    EXPECT_EQ(rows[0].track, QStringLiteral("2"));
}

// The help's generators use one another one way only: no file of tools/help reaches itself through the
// files its header and source include (a file and its header count as one).
TEST(HelpPage, TheGeneratorsIncludeNoLoop) {
    const QDir folder(QStringLiteral(SIM_SOURCE_DIRECTORY) + QStringLiteral("/tools/help"));
    const QRegularExpression include(QStringLiteral("^#include \"(\\w+)\\.h\""),
                                     QRegularExpression::MultilineOption);
    std::map<QString, std::set<QString>> uses;
    for (const QString& name :
         folder.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString module = QFileInfo(name).completeBaseName();
        const QString source = QString::fromUtf8(file.readAll());
        uses[module];
        for (auto it = include.globalMatch(source); it.hasNext();) {
            const QString used = it.next().captured(1);
            if (used != module && folder.exists(used + QStringLiteral(".h")))
                uses[module].insert(used);
        }
    }
    ASSERT_GT(uses.size(), 10u);
    ASSERT_TRUE(uses[QStringLiteral("HelpPageHtml")].count(QStringLiteral("ClickMarks")));
    for (const auto& [module, direct] : uses) {
        std::set<QString> reached;
        std::vector<QString> next(direct.begin(), direct.end());
        while (!next.empty()) {
            const QString m = next.back();
            next.pop_back();
            if (!reached.insert(m).second)
                continue;
            for (const QString& used : uses[m])
                next.push_back(used);
        }
        EXPECT_FALSE(reached.count(module)) << module.toStdString() << " reaches itself";
    }
}
