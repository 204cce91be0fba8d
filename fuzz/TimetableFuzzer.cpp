// The *.sgv reader as "Načíst JŘ" runs it: read, bound to the built-in station, the day's trains made,
// swapped in. Every input goes into a simulator that has started up with the default timetable and done
// nothing else, so that an input does the same alone as in a run: after an input that loaded, the next
// one gets a simulator started afresh. A refused input must leave that timetable and its day exactly as
// they were (their digest); an accepted one must be written and read back to the same bytes, its day must
// be within the limits, and the day must run: a few ticks at the highest speed and both panels painted in
// full. Every box the load shows must be one of the load's own (BoxTexts.h): a refusal's box for a
// refused file, the box naming the trains left out for a loaded one.

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <QCryptographicHash>
#include <QGuiApplication>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QByteArray fileOf(const SimState& state) {
    return WriteTimetable(state.TimetableName, state.SimStartTime, state, state);
}

void addNumber(QCryptographicHash& hash, std::int64_t v) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v));
}

// The loaded records as the writer stores them, and what the day made of them.
QByteArray digest(const SimState& state) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(fileOf(state));
    addNumber(hash, std::bit_cast<std::int64_t>(state.SimTime));
    addNumber(hash, state.LiveTrainCount());
    for (int k = 1; k <= state.LiveTrainCount(); ++k) {
        const TTrain& t = state.LiveTrains[k];
        addNumber(hash, t.TrainNumber);
        addNumber(hash, t.HeadPos);
        addNumber(hash, t.RearPos);
        addNumber(hash, t.Delay);
    }
    for (int s = 1; s <= state.StationCount(); ++s) {
        addNumber(hash, state.StationRecords[s].EntryCount());
        addNumber(hash, state.StationRecords[s].EventCount());
    }
    return hash.result();
}

// Ticks run on each accepted file: at 50x a tick is five simulated seconds.
constexpr int TicksPerDay = 6;
constexpr int HighestSpeed = 50;

const QByteArray& defaultTimetable() {
    static const QByteArray* bytes = [] {
        QString error;
        auto* built = new QByteArray(DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error));
        FuzzCheck(!built->isEmpty(), "the default timetable is built");
        return built;
    }();
    return *bytes;
}

// The simulator started up with the default timetable.
struct Simulator {
    SimState state;
    PanelView view;
    FakeWorld world;
    FakeTickHost host;

    Simulator() {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        state.StationBuilt = true;
        state.FirstTick = false;
        SelectSpeed(state, HighestSpeed);
        FuzzCheck(LoadTimetableBytes(state, world.ports, defaultTimetable(), false) ==
                      TimetableLoadResult::Loaded,
                  "the default timetable loads");
        FuzzCheck(world.dialogs.shown.empty(), "the default timetable loads without a box");
        world.random.asked.clear();
    }
};

// The simulator the next input goes into, and the digest of its day, which every start-up makes alike.
std::unique_ptr<Simulator> current;
QByteArray startedDigest;

void checkAccepted(const SimState& state) {
    FuzzCheck(state.LiveTrainCount() <= MaxLiveTrains, "at most 255 live trains");
    for (int s = 1; s <= state.StationCount(); ++s)
        FuzzCheck(state.StationRecords[s].EventCount() <= StationEventCapacity,
                  "event queue within its room");
    const QByteArray written = fileOf(state);
    LoadedTimetable again;
    FuzzCheck(ReadTimetable(written, state, again) == TimetableReadResult::Ok, "written file reads back");
    FuzzCheck(WriteTimetable(again.TimetableName, again.SimStartTime, again.Network, state) == written,
              "written file reads back to the same bytes");
}

// The day of an accepted file runs a few ticks, with whatever they report, and both panels are
// painted; the panel shown before is shown again.
void runTheDay(Simulator& sim) {
    SimState& state = sim.state;
    state.Paused = false;
    for (int k = 0; k < TicksPerDay; ++k)
        SimulationTick(state, sim.world.ports, sim.host);
    const StationPanel shown = state.ActivePanel;
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox}) {
        ChangeShownPanel(state, panel);
        RepaintActivePanel(sim.view, state);
    }
    ChangeShownPanel(state, shown);
}

} // namespace

// The default timetable is built and loaded before the first input, outside the time each input has, and
// a day of it run once in a simulator of its own: the fonts and glyphs the panels draw with are loaded
// then, not in the first input that paints.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_timetable";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv); // the panels draw text
    static_cast<void>(application);
    runTheDay(*std::make_unique<Simulator>());
    current = std::make_unique<Simulator>();
    startedDigest = digest(current->state);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    Simulator& sim = *current;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const TimetableLoadResult result = LoadTimetableBytes(sim.state, sim.world.ports, bytes, false);
    FuzzCheck(result != TimetableLoadResult::DayFailed, "an accepted file makes its day");
    // SIM_FUZZ_VERBOSE=1 tells what became of each input, for checking a new seed.
    static const bool verbose = qEnvironmentVariableIntValue("SIM_FUZZ_VERBOSE") != 0;
    if (verbose)
        std::fprintf(stderr, "load result %d%s%s\n", int(result), sim.world.dialogs.shown.empty() ? "" : ": ",
                     sim.world.dialogs.shown.empty() ? "" : qPrintable(sim.world.dialogs.shown[0].text));
    if (result != TimetableLoadResult::Loaded) {
        FuzzCheck(sim.world.dialogs.shown.size() == 1, "one error box");
        FuzzCheck(IsBoxOf(LoadRefusalTexts, sim.world.dialogs.shown[0].text), "a refusal's own box");
        FuzzCheck(digest(sim.state) == startedDigest, "a refused file keeps the timetable and its day");
        sim.world.dialogs.shown.clear();
        sim.world.random.asked.clear();
        return 0;
    }
    // Trains the day cannot run stay out of it, named in the one box.
    FuzzCheck(sim.world.dialogs.shown.empty() || (sim.world.dialogs.shown.size() == 1 &&
                                                  IsBoxOf(LoadedDayTexts, sim.world.dialogs.shown[0].text)),
              "no error box but the one naming trains left out");
    checkAccepted(sim.state);
    runTheDay(sim);
    current = std::make_unique<Simulator>();
    FuzzCheck(digest(current->state) == startedDigest, "the simulator starts up alike every time");
    return 0;
}
