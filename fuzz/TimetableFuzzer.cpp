// The *.sgv reader as "Načíst JŘ" runs it: read, bound to the built-in station, the day's trains made,
// swapped in. Every input goes into a simulator that holds a loaded timetable: the default timetable at
// first, afterwards the last input that loaded (a load costs more than a refusal, so none is spent on
// going back). A refused input must leave that timetable and its day exactly as they were (their
// digest); an accepted one must be written and read back to the same bytes, its day must be within the
// limits, and the day must run: a few ticks at the highest speed and both panels painted in full.

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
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

namespace {

const QStringList RefusalTexts{
    QStringLiteral("Chyba při načítání souboru"),
    QStringLiteral("Toto není soubor s grafikonem."),
    QStringLiteral("Tento soubor byl vytvořen vyšší verzí Simulátoru."),
};

// How the one box of a load that leaves trains out of its day begins: by the first reason it gives for
// the trains it names, or for a timetable whose station 1 is no simulated station, which runs none.
const QStringList LeftOutTexts{
    QStringLiteral("Tyto vlaky nelze přistavit na výchozí kolej, dnes nepojedou: "),
    QStringLiteral("Tyto vlaky jsou delší než kolej, na které končí, dnes nepojedou: "),
    QStringLiteral("Simulovaná stanice musí mít typ 0: stanice "),
};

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

struct Simulator {
    SimState state;
    PanelView view;
    FakeWorld world;
    FakeTickHost host;
    QByteArray defaultTimetable;
    QByteArray held; // digest of the default timetable's day

    Simulator() {
        QString error;
        defaultTimetable = DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
        FuzzCheck(!defaultTimetable.isEmpty(), "the default timetable is built");
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        state.StationBuilt = true;
        state.FirstTick = false;
        SelectSpeed(state, HighestSpeed);
        loadDefault();
        held = digest(state);
    }

    void loadDefault() {
        world.dialogs.shown.clear();
        world.random.asked.clear();
        FuzzCheck(LoadTimetableBytes(state, world.ports, defaultTimetable, false) ==
                      TimetableLoadResult::Loaded,
                  "the default timetable loads");
    }
};

Simulator& simulator() {
    // Made once and kept for the whole run, inside an off-screen application: the panels draw text.
    static QGuiApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_timetable";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    static Simulator* made = (static_cast<void>(application), new Simulator);
    return *made;
}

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

// The default timetable is built and loaded before the first input, outside the time each input has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    simulator();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulator& sim = simulator();
    sim.world.dialogs.shown.clear();
    sim.world.random.asked.clear();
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
        if (result != TimetableLoadResult::TooManyTrains)
            FuzzCheck(RefusalTexts.contains(sim.world.dialogs.shown[0].text), "the reader's own message");
        FuzzCheck(digest(sim.state) == sim.held, "a refused file keeps the timetable and its day");
        return 0;
    }
    // A placed train that cannot be placed and a train too long for the track it ends on stay out of the
    // day, named in the one box; so does every train of a timetable whose station 1 is a neighbour.
    FuzzCheck(sim.world.dialogs.shown.empty() ||
                  (sim.world.dialogs.shown.size() == 1 &&
                   std::any_of(LeftOutTexts.begin(), LeftOutTexts.end(),
                               [&](const QString& text) {
                                   return sim.world.dialogs.shown[0].text.startsWith(text);
                               })),
              "no error box but the one naming trains left out");
    checkAccepted(sim.state);
    runTheDay(sim);
    sim.held = digest(sim.state);
    return 0;
}
