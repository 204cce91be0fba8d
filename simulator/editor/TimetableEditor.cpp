#include "simulator/editor/TimetableEditor.h"

#include "simulator/app/SimState.h"

#include <cmath>

namespace {

const QString NoTimeText = QStringLiteral("99:99:99");
const QString PassingText = QStringLiteral("__:__:__");

// A part of an edit text: blanks and mask placeholders around digits do not count.
std::optional<int> number(QString part) {
    part.replace(u'_', u' ');
    part = part.trimmed();
    bool ok = false;
    const int value = part.toInt(&ok);
    if (part.isEmpty() || !ok)
        return std::nullopt;
    return value;
}

// The conversion itself, "no time" included. The parts are taken between the colons: a masked edit
// leaves out the places not typed, so "10:30:" stands for 10:30 and empty seconds.
std::optional<double> parseEditText(const QString& text, bool alwaysSeconds) {
    if (text == NoTimeText)
        return NoTime;
    const QStringList parts = text.split(u':');
    const auto part = [&parts](int k) { return k < parts.size() ? parts[k] : QString(); };
    const auto h = number(part(0));
    const auto m = number(part(1));
    std::optional<int> s = 0;
    if (alwaysSeconds || !part(2).trimmed().remove(u'_').isEmpty())
        s = number(part(2));
    if (parts.size() > 3 || !h || !m || !s)
        return std::nullopt;
    return *h / 24.0 + *m / 1440.0 + *s / 86400.0;
}

bool emptyCell(const QString& text) {
    for (QChar c : text)
        if (c != u'_' && c != u' ' && c != u':')
            return false;
    return true;
}

TTrain* selectedTrain(SimState& state) {
    return state.TimetableTrains.valid(state.SelectedTrain) ? &state.TimetableTrains[state.SelectedTrain]
                                                            : nullptr;
}

} // namespace

QString TrainLabel(const TTrain& train) {
    const QString kind = train.Kind <= TrainKindCount ? TrainKindNames[train.Kind] : QString();
    return kind + u' ' + QString::number(train.TrainNumber);
}

QString TimeToEditText(double time) {
    if (time == NoTime)
        return NoTimeText;
    const long long total = std::llround(time * 86400.0);
    const long long hours = total / 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> EditTextToTime(const QString& text, bool alwaysSeconds) {
    const auto time = parseEditText(text, alwaysSeconds);
    // Typed hours of 24:00:00 would be stored as the value that means "no time".
    if (time && *time == NoTime && text != NoTimeText)
        return std::nullopt;
    return time;
}

std::vector<RouteRow> RouteWalk(const NetworkModel& network, int train) {
    std::vector<RouteRow> rows;
    if (!network.TimetableTrains.valid(train))
        return rows;
    const TTrain& t = network.TimetableTrains[train];
    if (t.StartStation == t.EndStation)
        return rows;
    int station = t.StartStation;
    while (network.StationRecords.valid(station) && rows.size() < std::size_t(MaxStations)) {
        const int entry = FindEditorEntry(network, train, station);
        if (entry == 0)
            break;
        rows.push_back({station, entry});
        if (station == t.EndStation)
            break;
        station = network.StationRecords[station].PlanEntries[entry].ToStation;
    }
    return rows;
}

QStringList RouteRowTexts(const NetworkModel& network, const RouteRow& row) {
    const TStation& s = network.StationRecords[row.station];
    const TTimetableEntry& e = s.PlanEntries[row.entry];
    return {s.ZkracenyNazev, e.PassThrough != 0 ? PassingText : TimeToEditText(e.PlanArrival),
            TimeToEditText(e.PlanDeparture), QString::number(e.DwellSeconds)};
}

GridEdit ApplyRouteGridEdit(SimState& state, int column, int row, const QString& text) {
    const std::vector<RouteRow> rows = RouteWalk(state, state.SelectedTrain);
    if (row < 1 || row > int(rows.size()))
        return GridEdit::Unchanged;
    const RouteRow& r = rows[std::size_t(row - 1)];
    TTimetableEntry& e = state.StationRecords[r.station].PlanEntries[r.entry];
    if (column == 3) {
        bool ok = false;
        const int dwell = text.trimmed().toInt(&ok);
        if (!ok)
            return GridEdit::Unchanged;
        e.DwellSeconds = dwell;
        e.StopHere = dwell != 0 ? 1 : 0;
        return GridEdit::Stored;
    }
    if (column != 1 && column != 2)
        return GridEdit::Unchanged;
    if (emptyCell(text)) {
        if (column == 1) {
            e.PassThrough = 1;
            e.PlanArrival = e.PlanDeparture;
            e.DwellSeconds = 0;
            e.StopHere = 0;
        } else {
            e.PlanDeparture = NoTime;
            e.PassThrough = 0;
        }
        return GridEdit::Stored;
    }
    const auto raw = parseEditText(text, false);
    if (!raw)
        return GridEdit::Unchanged;
    if (*raw == NoTime && text != NoTimeText)
        return GridEdit::NoTimeTyped;
    if (column == 1) {
        e.PlanArrival = *raw;
        e.PassThrough = 0;
    } else {
        e.PlanDeparture = *raw;
        if (e.PassThrough != 0)
            e.PlanArrival = *raw;
    }
    return GridEdit::Stored;
}

bool SetTrainKind(SimState& state, int kind) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || kind < 1 || kind > TrainKindCount)
        return false;
    t->Kind = std::uint8_t(kind);
    return true;
}

bool SetTrainCreationType(SimState& state, TCreationType type) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || type > TCreationType::Continuing)
        return false;
    t->CreationType = type;
    return true;
}

bool SetTrainContinuation(SimState& state, int continuesAs) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || continuesAs < 0 || continuesAs > state.TimetableTrainCount())
        return false;
    t->ContinuesAs = continuesAs;
    return true;
}

bool SetTrainStartTrack(SimState& state, int section) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr || section < 1)
        return false;
    t->HeadSection = section;
    t->RearSection = section;
    return true;
}

bool SetTrainOnDemand(SimState& state, bool onDemand) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr)
        return false;
    t->RunsOnDemand = onDemand ? 1 : 0;
    return true;
}

bool SetTrainRunDays(SimState& state, int runDays) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr)
        return false;
    t->RunDays = runDays;
    return true;
}

double TrainEditorTime(const TTrain& train, TCreationType creationType) {
    return creationType == TCreationType::Placed ? train.PlaceTime : train.CancelTime;
}

bool SetTrainEditorTime(SimState& state, TCreationType creationType, const QString& text) {
    TTrain* t = selectedTrain(state);
    if (t == nullptr)
        return true;
    const auto time = EditTextToTime(text, true);
    if (!time)
        return false;
    (creationType == TCreationType::Placed ? t->PlaceTime : t->CancelTime) = *time;
    return true;
}
