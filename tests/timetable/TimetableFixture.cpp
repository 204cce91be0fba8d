#include "TimetableFixture.h"

namespace {

QString full(QChar c, int n) {
    return QString(n, c);
}

TTimetableEntry planEntry(int from, int to, double arrival, double departure, int train, int number) {
    TTimetableEntry e;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = arrival;
    e.PlanDeparture = departure;
    e.Train = train;
    e.TrainNumber = number;
    return e;
}

} // namespace

TimetableFixture::TimetableFixture() {
    SimState& s = state;
    s.TrackSections.allocate(100);
    for (int k = 0; k < 40; ++k)
        s.TrackSections.add(TTrackSection{});
    s.Switches.allocate(255);
    for (int k = 0; k < 30; ++k)
        s.Switches.add(TSwitch{});
    s.Routes.allocate(255);
    for (int k = 0; k < 50; ++k)
        s.Routes.add(TRoute{});
    s.TrackSections[1].TableNumber = 1;
    s.Switches[1].TableNumber = 1;
    s.Routes[1].TableNumber = 1;
    s.TrackSectionTable[1] = &s.TrackSections;
    s.SwitchTable[1] = &s.Switches;
    s.RouteTable[1] = &s.Routes;
    s.DispatcherPanelTable[1] = dispatcherPanel();
    s.SignalBoxPanelTable[1] = signalBox(1);
    s.SignalBoxPanelTable[2] = signalBox(2);

    s.TimetableName = QStringLiteral("Grafikon Žluťoučký kůň ") + full(u'ř', 232);
    s.SimStartTime = 0.25;

    // Trains: 1 normal, 2 placed on track 5, 3 continuing (continues train 1's run), 4 an on-demand
    // normal train of an unusual kind with running days.
    NetworkModel& n = s;
    n.TimetableTrains.allocate(MaxTimetableTrains);
    TTrain t1;
    t1.CreationType = TCreationType::Normal;
    t1.TrainNumber = 1234;
    t1.BaseSpeed = 100;
    t1.HeadDir = 1;
    t1.TrainLength = 200;
    t1.Kind = 1;
    t1.ContinuesAs = 3;
    t1.StartStation = 2;
    t1.EndStation = 1;
    t1.CancelTime = 0.4;
    n.TimetableTrains.add(t1);
    TTrain t2;
    t2.CreationType = TCreationType::Placed;
    t2.TrainNumber = 55;
    t2.BaseSpeed = 60;
    t2.TrainLength = 120;
    t2.Kind = 17;
    t2.StartStation = 1;
    t2.EndStation = 2;
    t2.HeadSection = 5;
    t2.PlaceTime = 0.26;
    n.TimetableTrains.add(t2);
    TTrain t3;
    t3.CreationType = TCreationType::Continuing;
    t3.TrainNumber = 1235;
    t3.BaseSpeed = 90;
    t3.TrainLength = 200;
    t3.Kind = 2;
    t3.StartStation = 1;
    t3.EndStation = 3;
    t3.CancelTime = NoTime;
    t3.PrepTime = 10 / 1440.0;
    n.TimetableTrains.add(t3);
    TTrain t4;
    t4.CreationType = TCreationType::Normal;
    t4.TrainNumber = 99001;
    t4.BaseSpeed = 50;
    t4.HeadDir = 1;
    t4.TrainLength = 300;
    t4.Kind = 27;
    t4.StartStation = 3;
    t4.EndStation = 2;
    t4.CancelTime = 0.9;
    t4.RunsOnDemand = 1;
    t4.Probability = 3;
    t4.RunDays = 0x1FF;
    n.TimetableTrains.add(t4);

    n.StationRecords.allocate(MaxStations);
    // Station 1: the simulated station.
    TStation tarnovec;
    tarnovec.Nazev = QStringLiteral("Tarnovec");
    tarnovec.NazevV = QStringLiteral("Tarnovci");
    tarnovec.NazevZ = full(u'Š', 40);
    tarnovec.ZkracenyNazev = QStringLiteral("Tarnovec");
    tarnovec.Zkratka = QStringLiteral("Tč");
    tarnovec.Vypravci = full(u'ů', 20);
    tarnovec.VypravciMale = 1;
    tarnovec.UseVe = 0;
    tarnovec.UseZe = 1;
    tarnovec.ExitCount = 2;
    tarnovec.ExitStation = {0, 2, 3};
    tarnovec.ExitLine = {0, 1, 2};
    tarnovec.ExitSide = {0, 0, 1};
    tarnovec.StationKind = TStationKind::Simulated;
    tarnovec.DispatcherPanel = dispatcherPanel();
    tarnovec.SignalBoxCount = 2;
    tarnovec.SignalBoxPanels[1] = signalBox(1);
    tarnovec.SignalBoxPanels[2] = signalBox(2);
    tarnovec.TrackSectionCount = 40;
    tarnovec.TrackSections = &s.TrackSections;
    tarnovec.SwitchCount = 30;
    tarnovec.Switches = &s.Switches;
    tarnovec.RouteCount = 50;
    tarnovec.Routes = &s.Routes;
    tarnovec.TrackGroupCount = 2;
    tarnovec.TrackGroups[1] = {0, 5, 7, 9};
    for (int p = 1; p <= TrackGroupRowLength; ++p)
        tarnovec.TrackGroups[2][std::size_t(p)] = p;
    tarnovec.PhoneLinkCount = 2;
    tarnovec.PhoneLinks[1] = {TLinkState::Idle, 2};
    tarnovec.PhoneLinks[2] = {TLinkState::Idle, 3};
    tarnovec.PostLinkCount = 1;
    tarnovec.PostLinks[1] = {TLinkState::Idle, 1};
    tarnovec.MapPos = QPoint(300, 200);
    tarnovec.MapPos2 = QPoint(303, 203);
    tarnovec.PlanEntries.allocate(EntryListCapacity);
    TTimetableEntry arrival = planEntry(2, 0, 0.30, NoTime, 1, 1234);
    arrival.DesignatedTrack = 3;
    arrival.TrackGroup = 1;
    arrival.StopHere = 1;
    arrival.DwellSeconds = 60;
    tarnovec.PlanEntries.add(arrival);
    TTimetableEntry placed = planEntry(0, 2, NoTime, 0.27, 2, 55);
    placed.SpeedOnTime = 79;
    placed.SpeedLate = 100;
    tarnovec.PlanEntries.add(placed);
    TTimetableEntry continuing = planEntry(0, 3, NoTime, 0.32, 3, 1235);
    continuing.PassThrough = 0;
    continuing.ExtraCount = 2;
    continuing.Extras[1] = {1, 0xDEADBEEF, 5 / 1440.0};
    continuing.Extras[2] = {4, 0, 2 / 1440.0};
    tarnovec.PlanEntries.add(continuing);
    tarnovec.PlanEntries.add(planEntry(3, 2, 0.5, 0.51, 4, 99001));
    n.StationRecords.add(tarnovec);

    // Station 2: a neighbour with a line block; station 3: a neighbour behind a line with a block post.
    TStation dolni;
    dolni.Nazev = QStringLiteral("Dolní Lhota");
    dolni.NazevV = QStringLiteral("Dolní Lhotě");
    dolni.NazevZ = QStringLiteral("Dolní Lhoty");
    dolni.ZkracenyNazev = QStringLiteral("D.Lhota");
    dolni.Zkratka = QStringLiteral("DLh");
    dolni.Vypravci = QStringLiteral("Nováková");
    dolni.ExitCount = 1;
    dolni.ExitStation[1] = 1;
    dolni.ExitLine[1] = 1;
    dolni.ExitSide[1] = 1;
    dolni.StationKind = TStationKind::Neighbour;
    dolni.Length = 600;
    dolni.PhoneLinkCount = 1;
    dolni.PhoneLinks[1] = {TLinkState::Idle, 1};
    dolni.MapPos = QPoint(100, 200);
    dolni.MapPos2 = QPoint(103, 203);
    dolni.PlanEntries.allocate(EntryListCapacity);
    dolni.PlanEntries.add(planEntry(0, 1, NoTime, 0.28, 1, 1234));
    dolni.PlanEntries.add(planEntry(1, 0, 0.29, NoTime, 2, 55));
    dolni.PlanEntries.add(planEntry(1, 0, 0.55, NoTime, 4, 99001));
    n.StationRecords.add(dolni);
    TStation horni = dolni;
    horni.Nazev = QStringLiteral("Horní Ves");
    horni.Zkratka = QStringLiteral("HV");
    horni.ExitLine[1] = 2;
    horni.ExitSide[1] = 0;
    horni.PostLinkCount = 1;
    horni.PostLinks[1] = {TLinkState::Idle, 1};
    horni.PlanEntries.release();
    horni.PlanEntries.allocate(EntryListCapacity);
    horni.PlanEntries.add(planEntry(1, 0, 0.40, NoTime, 3, 1235));
    horni.PlanEntries.add(planEntry(0, 1, NoTime, 0.45, 4, 99001));
    n.StationRecords.add(horni);

    n.BlockPostRecords.allocate(MaxBlockPosts);
    TBlockPost post;
    post.Line = 2;
    post.SideStation = {1, 3};
    post.SideSpare = {7, 0xFF};
    post.Nazev = full(u'Ě', 40);
    post.NazevV = QStringLiteral("Hájku");
    post.NazevZ = QStringLiteral("Hájku");
    post.ZkracenyNazev = QStringLiteral("Hájek");
    post.Zkratka = QStringLiteral("Hjk");
    post.Hlaskar = QStringLiteral("Dvořák");
    post.HlaskarMale = 1;
    post.UseVe = 1;
    post.Location = 2000;
    post.PhoneLinkCount = 2;
    post.PhoneLinks[1] = {TLinkState::Idle, 1};
    post.PhoneLinks[2] = {TLinkState::Idle, 3};
    post.MapPos = QPoint(200, 230);
    post.MapPos2 = QPoint(203, 233);
    n.BlockPostRecords.add(post);

    n.LineRecords.allocate(MaxLines);
    TLine blockLine;
    blockLine.EndStation = {1, 2};
    blockLine.BlockKind = TBlockKind::LineBlock;
    blockLine.BlockEndIndex = {1, 2};
    blockLine.Length = 4500;
    blockLine.EntrySection = {12, 0};
    blockLine.StopCount = 1;
    blockLine.Stops[1] = {1500, full(u'č', 40), QStringLiteral("Zast."), 120};
    blockLine.ItemCount = 2;
    blockLine.Items[1] = {1, 2, 3};
    blockLine.Items[2] = {-4, 255, 6};
    n.LineRecords.add(blockLine);
    TLine postLine;
    postLine.EndStation = {1, 3};
    postLine.Length = 6000;
    postLine.BlockPostCount = 1;
    postLine.Posts[1] = 1;
    postLine.PostMatrices[0][0][0] = 1;
    postLine.PostMatrices[2][9][9] = 0xAB;
    n.LineRecords.add(postLine);
}
