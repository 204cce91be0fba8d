/*
 * Each function copies an input description into a fresh line or block post record, cutting its
 * texts to their room, and appends it to its table, returning what the table's add returns. Its
 * lists are stored from position 1.
 */
#include "simulator/network/LineRecords.h"

int AddLine(RecordArray<TLine>& lines, const NewLine& a) {
    // All three list sizes are checked before anything is written, so an oversized list throws and
    // leaves the table untouched.
    if (a.Stops.size() > std::size_t(LineStopCapacity) || a.Posts.size() > std::size_t(LinePostCapacity) ||
        a.Items.size() > std::size_t(LineItemCapacity))
        throw RecordIndexError("line lists beyond their room");
    TLine line;
    // Input entry j goes to position j + 1, so position 0 of each list stays default.
    for (std::size_t j = 0; j < a.Stops.size(); ++j) {
        TLineStop& stop = line.Stops[j + 1];
        stop.Umisteni = a.Stops[j].Umisteni;
        // A stop's name is cut to 40 characters and its abbreviation to 5.
        stop.Nazev = CutText(a.Stops[j].Nazev, 40);
        stop.Zkratka = CutText(a.Stops[j].Zkratka, 5);
        stop.DelkaNast = a.Stops[j].DelkaNast;
    }
    for (std::size_t j = 0; j < a.Posts.size(); ++j)
        line.Posts[j + 1] = a.Posts[j];
    for (std::size_t j = 0; j < a.Items.size(); ++j) {
        line.Items[j + 1].Value1 = a.Items[j].Value1;
        line.Items[j + 1].Flag = a.Items[j].Flag;
    }
    // The counts are taken from the input list sizes, which the check above keeps within the
    // lists' capacities.
    line.StopCount = std::uint8_t(a.Stops.size());
    line.BlockPostCount = std::uint8_t(a.Posts.size());
    line.ItemCount = std::uint8_t(a.Items.size());
    line.BlockKind = a.BlockKind;
    line.Length = a.Length;
    line.BlockEndIndex = a.BlockEndIndex;
    line.EndStation = a.EndStation;
    return lines.add(line);
}

int AddBlockPost(RecordArray<TBlockPost>& posts, const NewBlockPost& a) {
    // The phone links are checked before the record is built, so too many links throws and adds
    // nothing.
    if (a.PhoneLinks.size() > std::size_t(PhoneLinkCapacity))
        throw RecordIndexError("too many telephone links");
    TBlockPost p;
    p.Line = a.Line;
    p.SegmentOccupied = a.SegmentOccupied;
    p.SideStation = a.SideStation;
    // Every name is cut to the block post name room, and the abbreviation is cut to its own
    // shorter-named room.
    p.Nazev = CutText(a.Nazev, BlockPostNameCapacity);
    p.NazevV = CutText(a.NazevV, BlockPostNameCapacity);
    p.NazevZ = CutText(a.NazevZ, BlockPostNameCapacity);
    p.ZkracenyNazev = CutText(a.ZkracenyNazev, BlockPostNameCapacity);
    p.Zkratka = CutText(a.Zkratka, BlockPostAbbreviationCapacity);
    p.Hlaskar = CutText(a.Hlaskar, BlockPostNameCapacity);
    p.Location = a.Location;
    p.SignalClear = a.SignalClear;
    p.UseVe = a.UseVe;
    p.UseZe = a.UseZe;
    p.HlaskarMale = a.HlaskarMale;
    // The links are placed from position 1, and the count below records how many there are.
    for (std::size_t j = 0; j < a.PhoneLinks.size(); ++j)
        p.PhoneLinks[j + 1] = a.PhoneLinks[j];
    p.PhoneLinkCount = std::uint8_t(a.PhoneLinks.size());
    p.SpeakerVoice = a.SpeakerVoice;
    p.MapPos = a.MapPos;
    // The second map point is the first moved by 3 in each direction, so (10, 20) gives (13, 23).
    p.MapPos2 = a.MapPos + QPoint(3, 3);
    return posts.add(p);
}
