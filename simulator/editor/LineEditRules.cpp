/*
 * Decides whether the network editor may change a line's length, block kind, block ends or block
 * post, or a post's place, while a day is running. Most public refusals first return empty for an
 * invalid record or an unchanged value, then ask LineInUseRefusal, then check the change's own
 * rule. LineInUseRefusal goes through busyBecause, which looks at live trains, accepted trains,
 * direction locks, panel block ends and the line's posts. wrongBlockEnd words block-end refusals
 * from BlockEndFits and BlockEndTowardsOtherEnd. Nothing here changes state; callers store a value
 * only when the returned text is empty.
 */
#include "simulator/editor/LineEditRules.h"

#include "simulator/app/SimState.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/station/PanelTables.h"
#include "simulator/timetable/NetworkFaults.h"

namespace {

// A train is on the line when it is active and its head or rear is between stations (station 0)
// with that line recorded.
bool onTheLine(const TTrain& t, int line) {
    return t.Active != 0 &&
           ((t.HeadStation == 0 && t.HeadLine == line) || (t.RearStation == 0 && t.RearLine == line));
}

// A live train accepted by station `to` to come over the line from `from` that has not come in yet.
int acceptedNotCome(const SimState& state, int from, int to) {
    if (!state.StationRecords.valid(to))
        return 0;
    const TStation& st = state.StationRecords[to];
    for (int k = 1; k <= st.EntryCount(); ++k) {
        const TTimetableEntry& e = st.Entries[k];
        if (e.FromStation == from && e.AcceptanceGiven != NoTime && e.ActualArrival == NoTime &&
            e.ActualDeparture == NoTime && e.Finished == 0 && state.LiveTrains.valid(e.Train))
            return e.Train;
    }
    return 0;
}

// Null when the station is invalid or has no dispatcher panel; busyBecause then skips that end's
// block check.
const RecordArray<TBlockEnd>* panelBlockEnds(const SimState& state, int station) {
    if (!state.StationRecords.valid(station))
        return nullptr;
    const TDispatcherPanel* panel = state.StationRecords[station].DispatcherPanel;
    return panel != nullptr ? panel->BlockEnds : nullptr;
}

// Why the line is busy, in the words of the refusal; empty when it is free.
QString busyBecause(const SimState& state, int line) {
    const TLine& l = state.LineRecords[line];
    for (int k = 1; k <= state.LiveTrainCount(); ++k)
        if (onTheLine(state.LiveTrains[k], line))
            return QStringLiteral("jede po ní vlak %1").arg(TrainLabel(state.LiveTrains[k]));
    // End e receives from the opposite end 1 - e, so both directions of the line are covered.
    for (int e = 0; e < 2; ++e)
        if (const int k =
                acceptedNotCome(state, l.EndStation[std::size_t(1 - e)], l.EndStation[std::size_t(e)]))
            return QStringLiteral("je na ni přijat vlak %1").arg(TrainLabel(state.LiveTrains[k]));
    if (l.DirectionLock[0] != 0 || l.DirectionLock[1] != 0)
        return QStringLiteral("poslední vlak po ní ještě nebyl odhlášen");
    for (int e = 0; e < 2; ++e) {
        const int station = l.EndStation[std::size_t(e)];
        const RecordArray<TBlockEnd>* ends = panelBlockEnds(state, station);
        const int index = l.BlockEndIndex[std::size_t(e)];
        // A telephone-only line has no line block to check. Otherwise the line's block end on the
        // panel must be Free with LineClear set.
        if (l.BlockKind != TBlockKind::TelephoneOnly && ends != nullptr && ends->valid(index) &&
            ((*ends)[index].State != BlockState::Free || (*ends)[index].LineClear == 0))
            return QStringLiteral("poloautomatický blok stanice %1 není v základní poloze")
                .arg(state.StationRecords[station].Nazev);
    }
    // Stops at LinePostCapacity whatever BlockPostCount says, and skips slots that name no valid
    // post.
    for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k) {
        if (!state.BlockPostRecords.valid(l.Posts[std::size_t(k)]))
            continue;
        const TBlockPost& p = state.BlockPostRecords[l.Posts[std::size_t(k)]];
        // A post holds the line while either segment is occupied, either signal is clear, it is
        // listening, or it has events queued.
        if (p.SegmentOccupied[0] != 0 || p.SegmentOccupied[1] != 0 || p.SignalClear[0] != 0 ||
            p.SignalClear[1] != 0 || p.Listening != TListening::Idle || p.Events.count() > 0)
            return QStringLiteral("hláska %1 ji má obsazenou").arg(p.Nazev);
    }
    return {};
}

// Why block end `index` cannot be the line's at its end `end`, whatever the running day does.
QString wrongBlockEnd(const SimState& state, int line, int end, int index) {
    if (BlockEndFits(state, line, end, index))
        return {};
    const TLine& l = state.LineRecords[line];
    const int station = l.EndStation[std::size_t(end)];
    const int other = l.EndStation[std::size_t(1 - end)];
    const QString otherName =
        state.StationRecords.valid(other) ? state.StationRecords[other].Nazev : QString();
    if (const int k = BlockEndTowardsOtherEnd(state, line, end); k != 0)
        return QStringLiteral(
                   "Stanice %1 nemá na panelu poloautomatický blok číslo %2 k trati do stanice %3, "
                   "k té vede její blok číslo %4.")
            .arg(state.StationRecords[station].Nazev)
            .arg(index)
            .arg(otherName)
            .arg(k);
    return QStringLiteral("Stanice %1 nemá na panelu poloautomatický blok k trati do stanice %2, zadejte 0.")
        .arg(state.StationRecords[station].Nazev)
        .arg(otherName);
}

} // namespace

QString LineInUseRefusal(const SimState& state, int line) {
    if (!state.LineRecords.valid(line))
        return {};
    const QString because = busyBecause(state, line);
    if (because.isEmpty())
        return {};
    return QStringLiteral("Trať %1 teď nelze měnit, %2. Změňte ji, až bude volná.")
        .arg(LineLabel(state, line))
        .arg(because);
}

QString LineLengthRefusal(const SimState& state, int line, int length) {
    // An unchanged length is never refused, even on a busy line, so storing the same value again
    // succeeds.
    if (!state.LineRecords.valid(line) || length == state.LineRecords[line].Length)
        return {};
    if (QString busy = LineInUseRefusal(state, line); !busy.isEmpty())
        return busy;
    const TLine& l = state.LineRecords[line];
    // The new length must exceed each post's Location: a post at 2000 m needs a line of at least
    // 2001 m.
    for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k)
        if (state.BlockPostRecords.valid(l.Posts[std::size_t(k)]) &&
            length <= state.BlockPostRecords[l.Posts[std::size_t(k)]].Location)
            return QStringLiteral("Hláska %1 leží %2 m od začátku trati, trať musí být delší.")
                .arg(state.BlockPostRecords[l.Posts[std::size_t(k)]].Nazev)
                .arg(state.BlockPostRecords[l.Posts[std::size_t(k)]].Location);
    // Checks the longest live train first, then the longest timetable train. A train exactly as
    // long as the line is allowed.
    for (const bool live : {true, false})
        if (const TTrain* t = LongestTrainOver(state, line, live); t != nullptr && length < t->TrainLength)
            return QStringLiteral("Po trati jezdí vlak %1 dlouhý %2 m, trať nemůže být kratší.")
                .arg(TrainLabel(*t))
                .arg(t->TrainLength);
    return {};
}

QString LineBlockKindRefusal(const SimState& state, int line, int kind) {
    if (!state.LineRecords.valid(line))
        return {};
    const TLine& l = state.LineRecords[line];
    // This comes before the unchanged check, so on a line with posts a non-telephone kind is
    // refused even when it is already the line's kind.
    if (TBlockKind(std::uint8_t(kind)) != TBlockKind::TelephoneOnly && l.BlockPostCount != 0)
        return QStringLiteral("Trať s hláskami nemůže mít poloautomatický blok (typ z.z. 1), nejprve z ní "
                              "odstraňte hlásky.");
    if (TBlockKind(std::uint8_t(kind)) == l.BlockKind)
        return {};
    if (QString busy = LineInUseRefusal(state, line); !busy.isEmpty())
        return busy;
    // Both block ends the line already has must fit its end stations' panels before the kind may
    // change.
    for (int end = 0; end < 2; ++end)
        if (QString wrong = wrongBlockEnd(state, line, end, l.BlockEndIndex[std::size_t(end)]);
            !wrong.isEmpty())
            return wrong;
    return {};
}

QString LineBlockEndRefusal(const SimState& state, int line, int end, int index) {
    if (!state.LineRecords.valid(line))
        return {};
    const TLine& l = state.LineRecords[line];
    if (index == l.BlockEndIndex[std::size_t(end)])
        return {};
    if (QString busy = LineInUseRefusal(state, line); !busy.isEmpty())
        return busy;
    return wrongBlockEnd(state, line, end, index);
}

QString PostLocationRefusal(const SimState& state, int post, int location) {
    if (!state.BlockPostRecords.valid(post))
        return {};
    const TBlockPost& p = state.BlockPostRecords[post];
    if (!state.LineRecords.valid(p.Line) || location == p.Location)
        return {};
    if (QString busy = LineInUseRefusal(state, p.Line); !busy.isEmpty())
        return busy;
    const int length = state.LineRecords[p.Line].Length;
    // PostLiesOnLine decides. The message gives 1 to length - 1 as the allowed span, e.g. 1..4999
    // on a 5000 m line.
    if (!PostLiesOnLine(location, length))
        return QStringLiteral("Hláska musí ležet na trati, mezi 1 a %1 m od jejího začátku.").arg(length - 1);
    return {};
}

// Does not skip an unchanged value: any valid post already on the line refuses another, including
// the same post. The checks run in order: block kind, existing post, busy line, the post's place.
QString PostOnLineRefusal(const SimState& state, int post, int line) {
    if (!state.BlockPostRecords.valid(post) || !state.LineRecords.valid(line))
        return {};
    const TLine& l = state.LineRecords[line];
    if (l.BlockKind != TBlockKind::TelephoneOnly)
        return QStringLiteral("Trať s poloautomatickým blokem (typ z.z. 1) hlásky nemá, hlásku na ni nelze "
                              "přiřadit.");
    for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k)
        if (state.BlockPostRecords.valid(l.Posts[std::size_t(k)]))
            return QStringLiteral("Na trati už je hláska %1. Vlaky se po trati hlásí jen přes jednu hlásku, "
                                  "druhou nelze přiřadit.")
                .arg(state.BlockPostRecords[l.Posts[std::size_t(k)]].Nazev);
    if (QString busy = LineInUseRefusal(state, line); !busy.isEmpty())
        return busy;
    const int location = state.BlockPostRecords[post].Location;
    if (!PostLiesOnLine(location, l.Length))
        return QStringLiteral(
                   "Hláska leží %1 m od začátku trati, trať je ale dlouhá jen %2 m. Nejprve změňte "
                   "umístění hlásky.")
            .arg(location)
            .arg(l.Length);
    return {};
}
