/*
 * Turns the network editor's text fields and its add, assign and remove commands into changes of
 * the station, line and block-post records. The *Text functions join a record's names into one
 * semicolon-separated text. The Store*Text functions split such a text back through fields, refuse
 * it whole when a field is empty or a character has no code page 1250 form, and cut each name to
 * its capacity. The Add* functions append records with placeholder texts and return the new index
 * with no message, or 0 with a reason. AssignBlockPostToLine and RemoveBlockPostFromLine keep a
 * post's Line, phone links and side stations in step with the line's Posts and the end stations'
 * PostLinks.
 */
#include "simulator/editor/NetworkEditor.h"

#include "common/CodePage1250.h"
#include "common/TextUtils.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/LineEditRules.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

constexpr int StationHlaskarCapacity = 40;
constexpr int NewLineLength = 5000;
constexpr int NewStationLength = 600;
constexpr int NewStationSpacing = 50; // to the right of a station without a neighbour to continue from

// The k-th field of each text, k = 1..count; empty when any is missing or the text has characters the
// file cannot hold.
QStringList fields(const QString& text, int count) {
    if (!CharactersOutsideCp1250(text).isEmpty())
        return {};
    QStringList list;
    for (int k = 1; k <= count; ++k) {
        const QString field = GetField(k, text, QLatin1Char(';'));
        // Any empty field refuses the whole text, so no name is stored empty from here.
        if (field.isEmpty())
            return {};
        list << field;
    }
    return list;
}

std::uint8_t byte(int value) {
    return std::uint8_t(value & 0xFF);
}

// Where a new dot goes: within the network view's coordinates, with room for its text 3 pixels right of
// and below it.
constexpr int TextOffset = 3;
// Clamps each coordinate on its own: an x beyond the maximum becomes MaxMapCoordinate - 3, leaving
// room for the dot's text.
QPoint onTheMap(QPoint p) {
    return {std::clamp(p.x(), MinMapCoordinate, MaxMapCoordinate - TextOffset),
            std::clamp(p.y(), MinMapCoordinate, MaxMapCoordinate - TextOffset)};
}

// Allocates each table that is still absent at its full maximum. Tables already allocated are left
// as they are, counts included.
void ensureArrays(NetworkModel& network) {
    if (!network.StationRecords.allocated())
        network.StationRecords.allocate(MaxStations);
    if (!network.LineRecords.allocated())
        network.LineRecords.allocate(MaxLines);
    if (!network.BlockPostRecords.allocated())
        network.BlockPostRecords.allocate(MaxBlockPosts);
}

} // namespace

// The field order must match StoreStationText, which reads the six fields back by position.
QString StationText(const TStation& s) {
    return QStringList{s.Nazev, s.NazevZ, s.NazevV, s.ZkracenyNazev, s.Zkratka, s.Vypravci}.join(u';');
}

// Name, abbreviation, place and length, in the positions StoreStopText reads.
QString StopText(const TLineStop& stop) {
    return QStringList{stop.Nazev, stop.Zkratka, QString::number(stop.Umisteni),
                       QString::number(stop.DelkaNast)}
        .join(u';');
}

QString BlockPostText(const TBlockPost& p) {
    return QStringList{p.Nazev, p.NazevZ, p.NazevV, p.ZkracenyNazev, p.Zkratka, p.Hlaskar}.join(u';');
}

bool StoreStationText(TStation& s, const QString& text) {
    const QStringList f = fields(text, 6);
    if (f.isEmpty())
        return false;
    s.Nazev = CutText(f[0], StationNameCapacity);
    s.NazevZ = CutText(f[1], StationNameCapacity);
    s.NazevV = CutText(f[2], StationNameCapacity);
    s.ZkracenyNazev = CutText(f[3], StationNameCapacity);
    s.Zkratka = CutText(f[4], AbbreviationCapacity);
    s.Vypravci = CutText(f[5], DispatcherNameCapacity);
    return true;
}

bool StoreStopText(TLineStop& stop, const QString& text) {
    const QStringList f = fields(text, 4);
    if (f.isEmpty())
        return false;
    stop.Nazev = CutText(f[0], BlockPostNameCapacity);
    stop.Zkratka = CutText(f[1], BlockPostAbbreviationCapacity);
    // Places and lengths are metres within the line, as the file holds them.
    const auto metres = [](const QString& field) -> std::optional<int> {
        // Accepts whole numbers 0..MaxMetres. Text such as "12a" or "-1" gives nothing, and
        // StoreStopText returns false.
        bool ok = false;
        const int value = field.toInt(&ok);
        if (!ok || value < 0 || value > MaxMetres)
            return std::nullopt;
        return value;
    };
    const auto place = metres(f[2]);
    if (!place)
        return false;
    stop.Umisteni = *place;
    const auto length = metres(f[3]);
    if (!length)
        return false;
    stop.DelkaNast = *length;
    return true;
}

bool StoreBlockPostText(TBlockPost& p, const QString& text) {
    const QStringList f = fields(text, 6);
    if (f.isEmpty())
        return false;
    p.Nazev = CutText(f[0], BlockPostNameCapacity);
    p.NazevZ = CutText(f[1], BlockPostNameCapacity);
    p.NazevV = CutText(f[2], BlockPostNameCapacity);
    p.ZkracenyNazev = CutText(f[3], BlockPostNameCapacity);
    p.Zkratka = CutText(f[4], BlockPostAbbreviationCapacity);
    p.Hlaskar = CutText(f[5], StationHlaskarCapacity);
    return true;
}

// Prefers the text's own code page refusal; only when that is empty does it fall back to the
// caller's message for a malformed text.
QString TextRefusal(const QString& text, const QString& malformed) {
    const QString refusal = Cp1250Refusal(text);
    return refusal.isEmpty() ? malformed : refusal;
}

EditorResult AddEditorStation(NetworkModel& network, int selected, int direction) {
    if (!network.StationRecords.valid(selected))
        return {};
    ensureArrays(network);
    // The limit is the smaller of the constant and the array's capacity, so an array allocated
    // earlier with less room is not overrun.
    if (network.StationCount() >= std::min(MaxStations, network.StationRecords.capacity()))
        return {0, QStringLiteral("Další stanici nelze přidat, síť má již %1 stanic.").arg(MaxStations)};
    if (network.LineCount() >= std::min(MaxLines, network.LineRecords.capacity()))
        return {0, QStringLiteral("Další trať nelze přidat, síť má již %1 tratí.").arg(MaxLines)};
    TStation& s = network.StationRecords[selected];
    if (s.ExitCount >= ExitCapacity)
        return {0, QStringLiteral("Stanice má již %1 tratí, další nelze přidat.").arg(ExitCapacity)};
    if (s.PhoneLinkCount >= PhoneLinkCapacity)
        return {0, QStringLiteral("Stanice má již %1 telefonních spojení, další nelze přidat.")
                       .arg(PhoneLinkCapacity)};

    // direction 0 puts the new station at end 0 of the new line, any other value at end 1. n and l
    // are the indexes the appended station and line will take.
    const int v = direction != 0 ? 1 : 0;
    const int n = network.StationCount() + 1;
    const int l = network.LineCount() + 1;
    // By default the new station goes NewStationSpacing to the right. When the first exit leads to
    // a valid station, that neighbour is mirrored through the selected station instead: selected
    // at (100,100) and neighbour at (60,100) give (140,100).
    QPoint position = s.MapPos + QPoint(NewStationSpacing, 0);
    if (s.ExitCount > 0 && network.StationRecords.valid(s.ExitStation[1]))
        position = 2 * s.MapPos - network.StationRecords[s.ExitStation[1]].MapPos;

    NewLine line;
    line.EndStation = v == 0 ? std::array<int, 2>{n, selected} : std::array<int, 2>{selected, n};
    line.Length = NewLineLength;
    AddLine(network.LineRecords, line);

    NewStation station;
    station.Nazev = QStringLiteral("Nazev");
    station.NazevV = QStringLiteral("NazevV");
    station.NazevZ = QStringLiteral("NazevZ");
    station.ZkracenyNazev = QStringLiteral("ZkracenyNazev");
    station.Zkratka = QStringLiteral("Zkr.");
    station.Vypravci = QStringLiteral("Výpravčí");
    station.VypravciMale = 1;
    station.StationKind = TStationKind::Neighbour;
    station.Length = NewStationLength;
    station.ExitStations = {selected};
    station.ExitLines = {l};
    // The new station's exit is on the side opposite v: with v = 1 it is side 0.
    station.ExitSides = {std::uint8_t((v + 1) % 2)};
    station.ExitCount = 1;
    station.PhoneLinks = {TPhoneLink{TLinkState::Idle, selected}};
    station.SpeakerVoice = 1;
    station.MapPos = onTheMap(position);
    AddStation(network.StationRecords, station);

    // The selected station gets the matching exit on side v and a phone link to the new station;
    // AddPair returns the new link count.
    TStation& from = network.StationRecords[selected];
    const auto exit = std::size_t(++from.ExitCount);
    from.ExitStation[exit] = n;
    from.ExitLine[exit] = l;
    from.ExitSide[exit] = std::uint8_t(v);
    from.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, n, from.PhoneLinkCount, from.PhoneLinks));
    return {n, {}};
}

// The new stop takes the slot after StopCount, and the returned index is its position in the
// line's Stops.
EditorResult AddEditorStop(NetworkModel& network, int line) {
    if (!network.LineRecords.valid(line))
        return {};
    TLine& l = network.LineRecords[line];
    if (l.StopCount >= LineStopCapacity)
        return {0, QStringLiteral("Trať má již %1 zastávek, další nelze přidat.").arg(LineStopCapacity)};
    TLineStop& stop = l.Stops[std::size_t(++l.StopCount)];
    stop = TLineStop{100, QStringLiteral("Název"), QStringLiteral("Zkr."), 300};
    return {l.StopCount, {}};
}

// The new post is put on a line only through AssignBlockPostToLine.
EditorResult AddEditorBlockPost(NetworkModel& network) {
    ensureArrays(network);
    if (network.BlockPostCount() >= std::min(MaxBlockPosts, network.BlockPostRecords.capacity()))
        return {0, QStringLiteral("Další hlásku nelze přidat, síť má již %1 hlásek.").arg(MaxBlockPosts)};
    NewBlockPost post;
    post.Nazev = QStringLiteral("Název");
    post.NazevV = QStringLiteral("NázevV");
    post.NazevZ = QStringLiteral("NázevZ");
    post.ZkracenyNazev = QStringLiteral("ZkrácenýNázev");
    post.Zkratka = QStringLiteral("Zkratka");
    post.Hlaskar = QStringLiteral("Hláskař");
    post.Location = 2000;
    post.MapPos = QPoint(200, 230);
    post.SpeakerVoice = 1;
    return {AddBlockPost(network.BlockPostRecords, post), {}};
}

EditorResult AssignBlockPostToLine(SimState& state, int post, int line) {
    if (!state.BlockPostRecords.valid(post) || !state.LineRecords.valid(line))
        return {};
    TBlockPost& p = state.BlockPostRecords[post];
    TLine& l = state.LineRecords[line];
    // A post already on a line, or a line whose ends are not valid stations, gives an empty result
    // with no message. PostOnLineRefusal and the end stations' link capacity give a message.
    if (p.Line != 0)
        return {};
    const int a = l.EndStation[0];
    const int b = l.EndStation[1];
    if (!state.StationRecords.valid(a) || !state.StationRecords.valid(b))
        return {};
    if (QString refusal = PostOnLineRefusal(state, post, line); !refusal.isEmpty())
        return {0, refusal};
    for (int end : {a, b})
        if (state.StationRecords[end].PostLinkCount >= PhoneLinkCapacity)
            return {0, QStringLiteral("Stanice %1 má již %2 spojení s hláskami, další nelze přidat.")
                           .arg(state.StationRecords[end].Nazev)
                           .arg(PhoneLinkCapacity)};

    // The post's links are rebuilt from scratch: links 1 and 2 go to the line's two end stations.
    p.PhoneLinks = PhoneLinkList{};
    p.PhoneLinks[1] = TPhoneLink{TLinkState::Idle, a};
    p.PhoneLinks[2] = TPhoneLink{TLinkState::Idle, b};
    p.PhoneLinkCount = 2;
    p.Line = line;
    p.SideStation = {byte(a), byte(b)};
    // A line whose two ends are the same station adds one link there, not two.
    for (int end : a == b ? std::vector<int>{a} : std::vector<int>{a, b}) {
        TStation& s = state.StationRecords[end];
        s.PostLinkCount = std::uint8_t(AddPair(TLinkState::Idle, post, s.PostLinkCount, s.PostLinks));
    }
    // FindLastTrainTowards seeds the line's accepted train, and both LastTrain entries take its
    // low byte.
    l.AcceptedTrain = FindLastTrainTowards(state, a, b);
    l.LastTrain = {byte(l.AcceptedTrain), byte(l.AcceptedTrain)};
    l.Posts[std::size_t(++l.BlockPostCount)] = post;
    const QPoint pa = state.StationRecords[a].MapPos;
    const QPoint pb = state.StationRecords[b].MapPos;
    // The dot goes midway between the end stations, with the text point 3 pixels down and right:
    // ends at (100,40) and (300,80) give (200,60) and (203,63).
    p.MapPos = onTheMap(QPoint((pa.x() + pb.x()) / 2, (pa.y() + pb.y()) / 2));
    p.MapPos2 = p.MapPos + QPoint(TextOffset, TextOffset);
    return {post, {}};
}

// position is 1-based in the line's Posts. Later posts move down one place and the freed last slot
// is zeroed.
bool RemoveBlockPostFromLine(NetworkModel& network, int line, int position) {
    if (!network.LineRecords.valid(line))
        return false;
    TLine& l = network.LineRecords[line];
    const int count = std::min<int>(l.BlockPostCount, LinePostCapacity);
    if (position < 1 || position > count)
        return false;
    const int post = l.Posts[std::size_t(position)];
    for (int k = position; k < count; ++k)
        l.Posts[std::size_t(k)] = l.Posts[std::size_t(k + 1)];
    l.Posts[std::size_t(count)] = 0;
    l.BlockPostCount = std::uint8_t(count - 1);
    // The line's list is updated even when the slot named no valid post; in that case nothing else
    // is cleared.
    if (!network.BlockPostRecords.valid(post))
        return true;
    TBlockPost& p = network.BlockPostRecords[post];
    p.PhoneLinks = PhoneLinkList{};
    p.PhoneLinkCount = 0;
    p.Line = 0;
    const std::array<std::uint8_t, 2> sides = p.SideStation;
    p.SideStation = {0, 0};
    p.SideSpare = {0, 0};
    // sides keeps the end stations saved before they were cleared. When both ends are the same
    // station, its link is removed only once.
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && sides[1] == sides[0])
            break;
        if (!network.StationRecords.valid(sides[std::size_t(k)]))
            continue;
        TStation& s = network.StationRecords[sides[std::size_t(k)]];
        // Only a link that is there is taken away, so a wrong count never wraps round.
        const int last = std::min<int>(s.PostLinkCount, PhoneLinkCapacity);
        const int found = FindPhoneLink(s.PostLinks, last, post);
        if (found == 0)
            continue;
        // The last link fills the gap and its slot is cleared, so the order changes: removing link
        // 2 of 4 moves link 4 into slot 2.
        s.PostLinks[std::size_t(found)] = s.PostLinks[std::size_t(last)];
        s.PostLinks[std::size_t(last)] = TPhoneLink{};
        s.PostLinkCount = std::uint8_t(last - 1);
    }
    return true;
}
