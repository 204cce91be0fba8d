/*
 * Builds a SimState that holds a small simulated station's link tables and a three-station network
 * with four timetable trains, plan entries, one block post and two lines. The constructor fills
 * the section, switch and route lists and registers them in table slot 1, together with the panel
 * addresses. It then has SmallNetwork create the trains, stations, lines, phones and the post, and
 * writes the remaining record fields directly. Later lines address trains and stations as 1 to 4
 * and 1 to 3, in the order they were created.
 */
#include "TimetableFixture.h"

#include "fakes/SmallNetwork.h"

namespace {

// Returns n copies of c, so a text field can be filled to a chosen number of characters using a
// letter that is not ASCII.
QString full(QChar c, int n) {
    return QString(n, c);
}

} // namespace

TimetableFixture::TimetableFixture() {
    SimState& s = state;
    // Capacity 100 with 40 sections added; TrackSectionCount at Tarnovec below must stay 40, and
    // HeadSection 5 must fall inside it.
    s.TrackSections.allocate(100);
    // Tracks of 500 m, longer than every train ending on them.
    TTrackSection track;
    track.Length = 500;
    for (int k = 0; k < 40; ++k)
        s.TrackSections.add(track);
    // Capacity 255 with 30 switches and 50 routes added, matching SwitchCount and RouteCount set
    // on Tarnovec.
    s.Switches.allocate(255);
    for (int k = 0; k < 30; ++k)
        s.Switches.add(TSwitch{});
    s.Routes.allocate(255);
    for (int k = 0; k < 50; ++k)
        s.Routes.add(TRoute{});
    // TableNumber 1 ties each list to slot 1 of its link table, filled just below.
    s.TrackSections[1].TableNumber = 1;
    s.Switches[1].TableNumber = 1;
    s.Routes[1].TableNumber = 1;
    s.TrackSectionTable[1] = &s.TrackSections;
    s.SwitchTable[1] = &s.Switches;
    s.RouteTable[1] = &s.Routes;
    // These are addresses inside panelStorage; Tarnovec's record gets the same three addresses, so
    // the link tables and the station agree.
    s.DispatcherPanelTable[1] = dispatcherPanel();
    s.SignalBoxPanelTable[1] = signalBox(1);
    s.SignalBoxPanelTable[2] = signalBox(2);

    s.TimetableName = QStringLiteral("Grafikon Žluťoučký kůň ") + full(u'ř', 232);
    // Times are fractions of a day, so 0.25 is the simulated start; 10 / 1440.0 below is ten
    // minutes.
    s.SimStartTime = 0.25;

    // Trains: 1 normal, 2 placed on track 5, 3 continuing (continues train 1's run), 4 an on-demand
    // normal train of an unusual kind with running days.
    NetworkModel& n = s;
    SmallNetwork net(n);
    const struct {
        int number, kind;
        TCreationType creationType;
        int baseSpeed, headDir, length, start, end, continuesAs;
        double cancel;
    } trains[] = {
        {1234, 1, TCreationType::Normal, 100, 1, 200, 2, 1, 3, 0.4},
        {55, 17, TCreationType::Placed, 60, 0, 120, 1, 2, 0, 0},
        {1235, 2, TCreationType::Continuing, 90, 0, 200, 1, 3, 0, NoTime},
        {99001, 27, TCreationType::Normal, 50, 1, 300, 3, 2, 0, 0.9},
    };
    for (const auto& row : trains) {
        // timetableTrain creates the train with its number and kind and returns its index, which
        // is used to fill the rest of the row.
        TTrain& t = n.TimetableTrains[net.timetableTrain(row.number, row.kind)];
        t.CreationType = row.creationType;
        // Both values fit in a byte, so the casts keep them unchanged.
        t.BaseSpeed = std::uint8_t(row.baseSpeed);
        t.HeadDir = std::uint8_t(row.headDir);
        t.TrainLength = row.length;
        t.StartStation = row.start;
        t.EndStation = row.end;
        // Only train 1 continues as another train (3); train 3 has no cancel time (NoTime).
        t.ContinuesAs = row.continuesAs;
        t.CancelTime = row.cancel;
    }
    n.TimetableTrains[2].HeadSection = 5;
    n.TimetableTrains[2].PlaceTime = 0.26;
    n.TimetableTrains[3].PrepTime = 10 / 1440.0;
    TTrain& onDemand = n.TimetableTrains[4];
    onDemand.RunsOnDemand = 1;
    // LoadTimetable draws Random(3) for this train's run, as the load tests show.
    onDemand.Probability = 3;
    onDemand.RunDays = 0x1FF;

    // Station 1: the simulated station; 2: a neighbour with a line block; 3: a neighbour behind a line
    // with a block post. The neighbours share all but their names.
    net.station(QStringLiteral("Tarnovec"), TStationKind::Simulated);
    net.station(QStringLiteral("Dolní Lhota"));
    net.station(QStringLiteral("Horní Ves"));
    const int blockLine = net.line(1, 2, 4500);
    const int postLine = net.line(1, 3, 6000);
    net.phones(1, 2);
    net.phones(1, 3);
    net.postPhones(net.post(postLine, 2000));

    TStation& tarnovec = n.StationRecords[1];
    tarnovec.NazevV = QStringLiteral("Tarnovci");
    tarnovec.NazevZ = full(u'Š', 40);
    tarnovec.ZkracenyNazev = QStringLiteral("Tarnovec");
    tarnovec.Zkratka = QStringLiteral("Tč");
    tarnovec.Vypravci = full(u'ů', 20);
    tarnovec.VypravciMale = 1;
    tarnovec.UseVe = 0;
    tarnovec.UseZe = 1;
    tarnovec.DispatcherPanel = dispatcherPanel();
    tarnovec.SignalBoxCount = 2;
    tarnovec.SignalBoxPanels[1] = signalBox(1);
    tarnovec.SignalBoxPanels[2] = signalBox(2);
    // These counts must equal the number of items added to each list above.
    tarnovec.TrackSectionCount = 40;
    tarnovec.TrackSections = &s.TrackSections;
    tarnovec.SwitchCount = 30;
    tarnovec.Switches = &s.Switches;
    tarnovec.RouteCount = 50;
    tarnovec.Routes = &s.Routes;
    tarnovec.TrackGroupCount = 2;
    // Group 1 holds sections 5, 7 and 9; element 0 stays unused because rows are indexed from 1.
    tarnovec.TrackGroups[1] = {0, 5, 7, 9};
    // Group 2 gets a full row, 1 to TrackGroupRowLength.
    for (int p = 1; p <= TrackGroupRowLength; ++p)
        tarnovec.TrackGroups[2][std::size_t(p)] = p;
    tarnovec.MapPos = QPoint(300, 200);
    tarnovec.MapPos2 = QPoint(303, 203);
    // Train 1's entry at Tarnovec: it stops on track 3 of group 1 for 60 s.
    TTimetableEntry& arrival = net.planEntry(1, 1, 2, 0, 0.30, NoTime);
    arrival.DesignatedTrack = 3;
    arrival.TrackGroup = 1;
    arrival.StopHere = 1;
    arrival.DwellSeconds = 60;
    TTimetableEntry& placed = net.planEntry(1, 2, 0, 2, NoTime, 0.27);
    placed.SpeedOnTime = 79;
    placed.SpeedLate = 100;
    TTimetableEntry& continuing = net.planEntry(1, 3, 0, 3, NoTime, 0.32);
    continuing.PassThrough = 0;
    continuing.ExtraCount = 2;
    // Extras[1] refers to entry 1 and Extras[2] to entry 4, which is train 4's. When train 4 does
    // not run, the load drops Extras[2] and ExtraCount becomes 1.
    continuing.Extras[1] = {1, 0xDEADBEEF, 5 / 1440.0};
    continuing.Extras[2] = {4, 0, 2 / 1440.0};
    net.planEntry(1, 4, 3, 2, 0.5, 0.51);

    // Both neighbours get identical texts, length and map positions; only their abbreviations
    // differ.
    for (int k : {2, 3}) {
        TStation& neighbour = n.StationRecords[k];
        neighbour.NazevV = QStringLiteral("Dolní Lhotě");
        neighbour.NazevZ = QStringLiteral("Dolní Lhoty");
        neighbour.ZkracenyNazev = QStringLiteral("D.Lhota");
        neighbour.Vypravci = QStringLiteral("Nováková");
        neighbour.Length = 600;
        neighbour.MapPos = QPoint(100, 200);
        neighbour.MapPos2 = QPoint(103, 203);
    }
    n.StationRecords[2].Zkratka = QStringLiteral("DLh");
    n.StationRecords[3].Zkratka = QStringLiteral("HV");
    net.planEntry(2, 1, 0, 1, NoTime, 0.28);
    net.planEntry(2, 2, 1, 0, 0.29, NoTime);
    net.planEntry(2, 4, 1, 0, 0.55, NoTime);
    net.planEntry(3, 3, 1, 0, 0.40, NoTime);
    net.planEntry(3, 4, 0, 1, NoTime, 0.45);

    TBlockPost& post = n.BlockPostRecords[1];
    post.SideSpare = {7, 0xFF};
    post.Nazev = full(u'Ě', 40);
    post.NazevV = QStringLiteral("Hájku");
    post.NazevZ = QStringLiteral("Hájku");
    post.ZkracenyNazev = QStringLiteral("Hájek");
    post.Zkratka = QStringLiteral("Hjk");
    post.Hlaskar = QStringLiteral("Dvořák");
    post.HlaskarMale = 1;
    post.UseVe = 1;
    post.MapPos = QPoint(200, 230);
    post.MapPos2 = QPoint(203, 233);

    TLine& block = n.LineRecords[blockLine];
    block.BlockKind = TBlockKind::LineBlock;
    block.BlockEndIndex = {1, 2};
    block.EntrySection = {12, 0};
    block.StopCount = 1;
    block.Stops[1] = {1500, full(u'č', 40), QStringLiteral("Zast."), 120};
    block.ItemCount = 2;
    block.Items[1] = {1, 2, 3};
    block.Items[2] = {-4, 255, 6};
    TLine& posted = n.LineRecords[postLine];
    posted.PostMatrices[0][0][0] = 1;
    posted.PostMatrices[2][9][9] = 0xAB;
}
