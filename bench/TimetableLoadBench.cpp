// Loading a timetable file as "Načíst JŘ" does (read, check, make the day, swap it in): the default
// timetable, files with every station full, and the largest of them refused for its last byte.

#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The simulator after start-up, without a timetable.
struct Started {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    FakeWorld world;

    Started() {
        SimState& s = *state;
        s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
        BuildBuiltinStation(s);
        FinishStationStartUp(s);
    }
};

QByteArray defaultTimetable() {
    QFile file(QStringLiteral(SIM_RUN_DIRECTORY "/") + DefaultTimetableName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every station full: `stations` neighbour stations in a row, each with 1000 entries of the 255 trains
// that run, every train calling at every station about four times. With 255 stations, the largest file
// that loads: about 12 MB.
QByteArray fullTimetable(const LinkTables& links, int stations) {
    NetworkModel n;
    n.TimetableTrains.allocate(MaxLiveTrains);
    for (int k = 1; k <= MaxLiveTrains; ++k) {
        TTrain t;
        t.TrainNumber = 10000 + k;
        t.BaseSpeed = 80;
        t.TrainLength = 300;
        t.Kind = 1 + k % TrainKindCount;
        t.StartStation = 1 + (k - 1) % stations;
        t.EndStation = 1 + k % stations;
        t.CancelTime = NoTime;
        n.TimetableTrains.add(t);
    }
    n.LineRecords.allocate(MaxLines);
    for (int k = 1; k < stations; ++k) {
        TLine line;
        line.EndStation = {k, k + 1};
        line.Length = 5000;
        n.LineRecords.add(line);
    }
    n.StationRecords.allocate(MaxStations);
    for (int s = 1; s <= stations; ++s) {
        TStation station;
        station.Nazev = QStringLiteral("Stanice %1").arg(s);
        station.Zkratka = QString::number(s);
        station.StationKind = TStationKind::Neighbour;
        station.Length = 800;
        station.PlanEntries.allocate(EntryListCapacity);
        for (int j = 0; j < EntryListCapacity; ++j) {
            TTimetableEntry e;
            e.FromStation = s > 1 ? s - 1 : 0;
            e.ToStation = s < stations ? s + 1 : 0;
            e.PlanArrival = (j % 1400) / 1440.0;
            e.PlanDeparture = (j % 1400 + 1) / 1440.0;
            e.Train = 1 + j % MaxLiveTrains;
            e.TrainNumber = 10000 + e.Train;
            e.DwellSeconds = 60;
            station.PlanEntries.add(e);
        }
        n.StationRecords.add(station);
    }
    return WriteTimetable(QStringLiteral("Největší"), 0.25, n, links);
}

void load(benchmark::State& run, const QByteArray& bytes, TimetableLoadResult expected) {
    Started started;
    for (auto _ : run) {
        const TimetableLoadResult result =
            LoadTimetableBytes(*started.state, started.world.ports, bytes, false);
        if (result != expected) {
            run.SkipWithError("unexpected load result");
            break;
        }
    }
    run.SetBytesProcessed(run.iterations() * bytes.size());
}

void DefaultTimetableLoad(benchmark::State& run) {
    const QByteArray bytes = defaultTimetable();
    if (bytes.isEmpty()) {
        run.SkipWithError("the default timetable is not in the run directory");
        return;
    }
    load(run, bytes, TimetableLoadResult::Loaded);
}
BENCHMARK(DefaultTimetableLoad)->Unit(benchmark::kMillisecond);

// Argument: the number of stations; the time grows with it in step (the load is linear).
void FullTimetableLoad(benchmark::State& run) {
    Started started;
    load(run, fullTimetable(*started.state, int(run.range(0))), TimetableLoadResult::Loaded);
}
BENCHMARK(FullTimetableLoad)->Arg(64)->Arg(128)->Arg(MaxStations)->Unit(benchmark::kMillisecond);

void LargestTimetableRefusedAtItsLastByte(benchmark::State& run) {
    Started started;
    QByteArray bytes = fullTimetable(*started.state, MaxStations);
    bytes.chop(1);
    load(run, bytes, TimetableLoadResult::ReadError);
}
BENCHMARK(LargestTimetableRefusedAtItsLastByte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
