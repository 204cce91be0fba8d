/*
 * Builds the two text exports of the running day and the menu commands that save them. exportLines
 * walks every live train's route through trainRoute and writes a header line, one line per
 * qualifying stop and a closing line of dashes, then encodes it in code page 1250. GraphExport and
 * AcceptanceExport differ only in the three callbacks they pass. exportCommand asks Ports for a
 * path, builds the text only after the dialog returns, writes it through WriteExportFile and
 * reports any failure in an error box.
 */
#include "simulator/reports/TextExports.h"

#include "common/CodePage1250.h"
#include "common/TextUtils.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/network/TimetableEntries.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// One station of a train's route and the train's entry there.
struct RouteStop {
    int station = 0;
    const TTimetableEntry* entry = nullptr;
};

// The stations of a live train's route from its start station along ToStation. A chain that comes back
// to a station already walked ends there.
std::vector<RouteStop> trainRoute(const SimState& state, int train) {
    std::vector<RouteStop> route;
    // There is one slot per station number, counted from 1, so a loop in the ToStation links
    // cannot run forever.
    std::vector<bool> walked(std::size_t(state.StationCount()) + 1, false);
    int station = state.LiveTrains[train].StartStation;
    while (state.StationRecords.valid(station) && !walked[std::size_t(station)]) {
        walked[std::size_t(station)] = true;
        const TStation& s = state.StationRecords[station];
        // A result of 0 means the train has no entry at this station, and the route ends before
        // it.
        const int k = FindStationEntry(state, train, station);
        if (k == 0)
            break;
        route.push_back({station, &s.Entries[k]});
        // The next station is the entry's ToStation; one that is not a valid record ends the loop.
        station = s.Entries[k].ToStation;
    }
    return route;
}

QString kindAndNumber(const TTrain& train) {
    // A kind beyond TrainKindCount gets empty text, so the line starts with the space.
    const QString kind = train.Kind <= TrainKindCount ? TrainKindNames[train.Kind] : QString();
    return kind + u' ' + QString::number(train.TrainNumber);
}

// The actual time's text followed by its difference from the plan; a missing plan gives no difference.
QString timeWithDifference(double actual, double planned) {
    if (actual == NoTime)
        return QString();
    QString text = TimeToText(false, actual);
    if (planned == NoTime)
        return text;
    // The difference is in whole minutes: an actual minute 605 against a planned 602 gives "+3",
    // and equal minutes add nothing.
    const long long d = MinuteNumber(actual) - MinuteNumber(planned);
    if (d > 0)
        text += u'+' + QString::number(d);
    else if (d < 0)
        text += u'-' + QString::number(-d);
    return text;
}

const QString ClosingLine(36, u'-');

using TrainLine = std::function<QString(const TTrain&)>;
using StationLine = std::function<QString(const TStation&, const TTimetableEntry&)>;
using Qualifies = std::function<bool(const TTimetableEntry&)>;

QByteArray exportLines(const SimState& state, const TrainLine& trainLine, const Qualifies& qualifies,
                       const StationLine& stationLine) {
    QString text;
    for (int t = 1; t <= state.LiveTrainCount(); ++t) {
        const std::vector<RouteStop> route = trainRoute(state, t);
        // A train with no qualifying stop writes nothing, not even a header or a closing line.
        bool any = false;
        for (const RouteStop& stop : route)
            any = any || qualifies(*stop.entry);
        if (!any)
            continue;
        text += trainLine(state.LiveTrains[t]) + QStringLiteral("\r\n");
        // qualifies is called again for each stop, so the lines match the stops that made the
        // train qualify.
        for (const RouteStop& stop : route)
            if (qualifies(*stop.entry))
                text += stationLine(state.StationRecords[stop.station], *stop.entry) + QStringLiteral("\r\n");
        text += ClosingLine + QStringLiteral("\r\n");
    }
    return toCp1250(text);
}

// The lines are made once the dialog has closed: the day runs on behind it, and the file is to hold the
// day as it is when it is saved.
void exportCommand(const SimState& state, QByteArray (*lines)(const SimState&), Ports& ports,
                   const QString& failure) {
    FileDialogOptions options;
    options.fileInUse = state.TimetablePath;
    options.title = QStringLiteral("Export grafikonu");
    options.defaultSuffix = QStringLiteral("txt");
    options.filters = {QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("Všechny soubory (*.*)")};
    const std::optional<QString> path = ports.files.chooseSaveFile(options);
    if (!path)
        return;
    // lines(state) runs only here, after a path was chosen; a cancelled dialog builds no text.
    const SafeSaveResult result = WriteExportFile(*path, lines(state));
    // Only a file kept because no new file could take its place gets the explanation; any other
    // result that is not Saved shows the bare failure text.
    if (KeptForWantOfANewFile(result))
        ports.dialogs.showErrorWithHelp(failure + u' ' + KeptForWantOfANewFileText(result, *path));
    else if (result != SafeSaveResult::Saved)
        ports.dialogs.showErrorWithHelp(failure);
}

} // namespace

QByteArray GraphExport(const SimState& state) {
    return exportLines(
        state,
        [](const TTrain& train) {
            QString line = kindAndNumber(train);
            // The delay shows only when it is positive; zero or a negative delay adds nothing.
            if (train.Delay > 0)
                line += u'+' + QString::number(train.Delay);
            return line;
        },
        [](const TTimetableEntry& e) { return e.ActualArrival != NoTime || e.ActualDeparture != NoTime; },
        [](const TStation& station, const TTimetableEntry& e) {
            return station.Nazev + u'\t' + timeWithDifference(e.ActualArrival, e.PlanArrival) + u'\t' +
                   timeWithDifference(e.ActualDeparture, e.PlanDeparture);
        });
}

QByteArray AcceptanceExport(const SimState& state) {
    return exportLines(
        state, [](const TTrain& train) { return kindAndNumber(train); },
        [](const TTimetableEntry& e) { return e.ArrivalNoticeReceived != NoTime; },
        [](const TStation& station, const TTimetableEntry& e) {
            // A missing acceptance leaves its column empty; the arrival notice always has a time,
            // since only such stops qualify.
            const QString accepted =
                e.AcceptanceGiven == NoTime ? QString() : TimeToText(false, e.AcceptanceGiven);
            return station.Nazev + u'\t' + accepted + u'\t' + TimeToText(false, e.ArrivalNoticeReceived);
        });
}

SafeSaveResult WriteExportFile(const QString& path, const QByteArray& bytes) {
    return SaveWholeFile(path, bytes, ExportWritingOver);
}

void ExportGraph(const SimState& state, Ports& ports) {
    exportCommand(state, GraphExport, ports, QStringLiteral("Chyba při exportu grafikonu."));
}

void ExportAcceptance(const SimState& state, Ports& ports) {
    exportCommand(state, AcceptanceExport, ports,
                  QStringLiteral("Chyba při exportu časů přijetí a odhlášek."));
}
