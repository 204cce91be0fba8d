#include "day/SoakedDay.h"

#include "fakes/FullDisk.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/Settings.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/reports/TextExports.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainSignals.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <iterator>
#include <set>

namespace {

// The input, byte by byte; missing bytes read as 0.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int k = 0; k < 4; ++k)
            w = w << 8 | std::uint32_t(next());
        return w;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The shortest and longest first stretch, in ticks: at 50x the longest is about seven hours of the day.
constexpr int FewestTicks = 200;
constexpr int TicksPerStep = 20;
constexpr int DaySpeed = 50;

} // namespace

// Chances per tick (late routes, emergency cancels, clicks) stay small, per decision (offers, calls) may
// be large; a train sent unaccepted is chanced for every waiting train at every tick, so it stays rarer.
SoakInput ReadSoakInput(const std::uint8_t* data, std::size_t size) {
    InputBytes in(data, size);
    SoakInput input;
    input.seed = in.word();
    input.speed = SpeedFactors[std::size_t(in.next()) % std::size(SpeedFactors)];
    input.firstTicks = FewestTicks + in.next() * TicksPerStep;
    input.behaviour.lateRoutes = in.next();
    input.behaviour.refusedOffers = in.next() * 4;
    input.behaviour.droppedCalls = in.next();
    input.behaviour.sentUnaccepted = in.next() / 16;
    input.behaviour.emergencyCancels = in.next() / 8;
    input.behaviour.randomClicks = in.next();
    input.behaviour.switchesTurned = in.next() / 4;
    input.speedChanges = in.next() / 8;
    input.restarts = in.next() / 64;
    input.menuCommands = in.next() / 32;
    return input;
}

SoakedDay::SoakedDay(const QByteArray& timetable, const SoakInput& input)
    : random(input.seed), choices(~input.seed), ports{world.dialogs, world.files, random,         world.clock,
                                                      world.sound,   world.help,  &world.joystick},
      input_(input) {
    BuildBuiltinStation(s);
    FinishStationStartUp(s);
    s.StartDirectory = startDirectory_.path();
    // The settings the day's commands write ("Zvuky", "Počáteční zpoždění") go into a file of its own.
    s.Ini = std::make_unique<IniFile>(startDirectory_.filePath(QStringLiteral("Simulator.ini")));
    QFile file(DefaultTimetablePath(s));
    if (!file.open(QIODevice::WriteOnly) || file.write(timetable) != timetable.size())
        return;
    file.close();
    if (LoadTimetableBytes(s, ports, timetable, false) != TimetableLoadResult::Loaded)
        return;
    restartDay();
    SelectSpeed(s, input.speed);
}

void SoakedDay::restartDay() {
    world.dialogs.shown.clear(); // the trains a load leaves out are no fault of the day
    s.FirstTick = false;
    // A day read again finds the dispatcher panel shown already: its indications are derived afresh.
    if (!ChangeShownPanel(s, StationPanel::Dispatcher))
        RefreshSectionIndications(s);
    SelectSpeed(s, ticks >= input_.firstTicks ? DaySpeed : input_.speed);
    const std::set<int> trains = TrainsTheScriptRuns(s);
    LeaveOutOtherTrains(s, trains);
    dispatcher_.emplace(s, ports, host, trains, input_.behaviour, choices);
    invariants_.emplace(s);
    signalStands_.clear();
    headsOnLines_.clear();
    wayInRefusals_.clear();
    refusalsSeen_ = 0;
    nextWayInCheck_ = 0;
    runsIn_ = runsIn();
    runThrough_.assign(std::size_t(s.Switches.count()) + 1, 0);
}

void SoakedDay::editsMade() {
    editedAt_ = s.SimTime;
    lineUse_.clear();
    headsOnLines_.clear();
    // Edits may make lines longer and trains slower; a route held for a train on its way in before them
    // keeps the run it had.
    for (const auto& [train, run] : runsIn()) {
        double& kept = runsIn_[train];
        kept = std::max(kept, run);
    }
}

// Each train's run over the line it comes into Tarnovec on, at its speed there (days).
std::map<int, double> SoakedDay::runsIn() const {
    const TStation& tarnovec = s.StationRecords[s.CurrentStation];
    std::map<int, double> runs;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
        const TTimetableEntry& e = tarnovec.Entries[k];
        const int x = e.FromStation != 0 ? ExitTowards(tarnovec, e.FromStation) : 0;
        const int line = x != 0 ? tarnovec.ExitLine[std::size_t(x)] : 0;
        if (!s.LineRecords.valid(line) || !s.LiveTrains.valid(e.Train))
            continue;
        const int speed = std::max<int>(1, e.SpeedLate != 0 ? e.SpeedLate : s.LiveTrains[e.Train].Speed);
        runs[e.Train] = double(s.LineRecords[line].Length) / (speed * 1000.0) / 24.0;
    }
    return runs;
}

double SoakedDay::runIn(int train) const {
    const auto run = runsIn_.find(train);
    return run != runsIn_.end() ? run->second : 0.0;
}

// How long (minutes) trains may have last kept train k out while the way-in rule refuses it.
double SoakedDay::wayInBound(int train) const {
    return LongestWayInRefusal + runIn(train) * 1440.0;
}

TickWork SoakedDay::workDone() const {
    return {s.TrainSteps, s.EventsCarriedOut, s.ForecastSteps};
}

std::string SoakedDay::tick() {
    if (++ticks == input_.firstTicks)
        SelectSpeed(s, DaySpeed);
    if (ticks > MostTicks)
        return "the day has run " + std::to_string(ticks) + " ticks, more than any day keeping its budgets";
    try {
        if (ticks > input_.firstTicks)
            if (std::string broken = strayAfterTheFirstStretch(); !broken.empty())
                return broken;
        // While paused the window's timer stands: nobody acts and no tick runs.
        if (pausedFor_ > 0) {
            if (--pausedFor_ == 0)
                ResumeSimulation(s);
            return {};
        }
        dispatcher_->act();
        const TickWork before = workDone();
        SimulationTick(s, ports, host);
        if (std::string broken = tickWork(before); !broken.empty())
            return broken;
        if (s.SpeedFactor < s.SelectedSpeed && ++phoneSlowTicks_ == MostPhoneSlowTicks)
            dispatcher_->answerEveryCall();
    } catch (const std::exception& e) {
        return std::string("the tick threw: ") + e.what();
    }
    countRunThroughs();
    if (editedAt_ != NoTime)
        watchTheLines();
    for (const FakeDialogs::Shown& shown : world.dialogs.shown)
        if (shown.kind == QStringLiteral("error") && !IsBoxOf(DayTexts, shown.text))
            return "the tick reported an error: " + shown.text.toStdString();
    if (std::string broken = invariants_->Check(); !broken.empty())
        return broken;
    if (std::string broken = standingAtASettableSignal(); !broken.empty())
        return broken;
    return refusedWhileNoTrainKeepsItOut();
}

// The work the tick did, against the most a tick may do (MostTickWork).
std::string SoakedDay::tickWork(const TickWork& before) {
    const TickWork after = workDone();
    const TickWork done{after.trainSteps - before.trainSteps, after.events - before.events,
                        after.forecastSteps - before.forecastSteps};
    mostWork.trainSteps = std::max(mostWork.trainSteps, done.trainSteps);
    mostWork.events = std::max(mostWork.events, done.events);
    mostWork.forecastSteps = std::max(mostWork.forecastSteps, done.forecastSteps);
    if (done.trainSteps <= MostTickWork.trainSteps && done.events <= MostTickWork.events &&
        done.forecastSteps <= MostTickWork.forecastSteps)
        return {};
    return "the tick did " + std::to_string(done.trainSteps) + " train steps, " +
           std::to_string(done.events) + " events and " + std::to_string(done.forecastSteps) +
           " forecast steps, more than a tick may do (" + std::to_string(MostTickWork.trainSteps) + ", " +
           std::to_string(MostTickWork.events) + ", " + std::to_string(MostTickWork.forecastSteps) + ")";
}

// At every refusal by the way-in rule, and once a minute: a train the rule refuses is kept out by the
// trains on its way in. One it refuses longer than LongestWayInRefusal (and its own run in) after
// trains last kept it out, or since its first refusal in a row when none did, breaks the rules.
std::string SoakedDay::refusedWhileNoTrainKeepsItOut() {
    using Refusal = ScriptedTelephone::Refusal;
    const ScriptedTelephone& phone = dispatcher_->telephone;
    const bool refusedNow = phone.offersRefused.all() != refusalsSeen_;
    refusalsSeen_ = phone.offersRefused.all();
    const bool minute = s.SimTime >= nextWayInCheck_;
    if (!refusedNow && !minute)
        return {};
    if (minute)
        nextWayInCheck_ = s.SimTime + OneMinute;
    // A train accepted, or refused for another reason, starts afresh.
    for (auto it = wayInRefusals_.begin(); it != wayInRefusals_.end();)
        it = phone.lastAnswer(it->first).refusal == Refusal::NoWayIn ? std::next(it)
                                                                     : wayInRefusals_.erase(it);
    const int refused =
        refusedNow && phone.lastAnswer(phone.lastRefused).refusal == Refusal::NoWayIn ? phone.lastRefused : 0;
    if (refused != 0)
        wayInRefusals_.try_emplace(refused, WayInRefusal{s.SimTime, NoTime});
    for (auto& [train, refusal] : wayInRefusals_) {
        if (!minute && train != refused)
            continue;
        if (dispatcher_->keptOutByTrains(train, phone.lastAnswer(train).departs))
            refusal.keptOutAt = s.SimTime;
        if (train != refused)
            continue;
        const double minutes = (s.SimTime - refusal.withoutTrainSince()) * 1440.0;
        const double bound = wayInBound(train);
        if (minutes * nearestRefusalWithoutTrain.bound >= nearestRefusalWithoutTrain.minutes * bound)
            nearestRefusalWithoutTrain = {minutes, bound};
        if (!tooLongWithoutTrain(train, refusal.withoutTrainSince()))
            continue;
        const TStation& tarnovec = s.StationRecords[s.CurrentStation];
        const int k = FindStationEntry(s, train, s.CurrentStation);
        const int from = k != 0 ? tarnovec.Entries[k].FromStation : 0;
        const std::string neighbour =
            s.StationRecords.valid(from) ? s.StationRecords[from].Nazev.toStdString() : "?";
        return "train " + std::to_string(s.LiveTrains[train].TrainNumber) + " from " + neighbour +
               " has been refused by the way-in rule for " +
               std::to_string(int((s.SimTime - refusal.since) * 1440.0)) + " minutes, the last " +
               std::to_string(int(minutes)) + " with no train on its way in nor one to be placed there";
    }
    return {};
}

// After the first stretch the user now and then changes the speed for a while or pauses the day for a few
// ticks, and once a day may answer "Počáteční zpoždění" and restart it (the menus are out of reach while a
// call dialog is open).
std::string SoakedDay::strayAfterTheFirstStretch() {
    if (slowFor_ > 0 || pausedFor_ > 0)
        ++strayTicks_;
    if (slowFor_ > 0 && --slowFor_ == 0)
        SelectSpeed(s, DaySpeed);
    if (pausedFor_ == 0 && Chance(choices, input_.speedChanges) && strayTicks_ < MostStrayTicks) {
        if (choices.Random(2) == 0) {
            PauseSimulation(s);
            pausedFor_ = choices.Random(50) + 1;
        } else {
            SelectSpeed(s, SpeedFactors[std::size_t(choices.Random(int(std::size(SpeedFactors))))]);
            slowFor_ = choices.Random(200) + 1;
        }
    }
    const bool dialogOpen = s.IncomingCall.Open || s.OutgoingCall.Open;
    if (restartsMade == 0 && pausedFor_ == 0 && !dialogOpen && Chance(choices, input_.restarts)) {
        world.dialogs.answers = {choices.Random(2) == 0};
        world.dialogs.restartAnswers = {true};
        if (AskInitialDelays(s, ports)) {
            ++restartsMade;
            // The day read again may leave out trains an edit made unable to run, as any load does.
            for (const FakeDialogs::Shown& shown : world.dialogs.shown)
                if (shown.kind == QStringLiteral("error") && !IsBoxOf(LoadedDayTexts, shown.text))
                    return "the restart reported an error: " + shown.text.toStdString();
            restartDay();
        }
        world.dialogs.shown.clear();
    }
    if (pausedFor_ == 0 && !dialogOpen && menuCommandsMade < MostMenuCommands &&
        Chance(choices, input_.menuCommands))
        return useTheMenu();
    return {};
}

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A command of the menu in the middle of the day, a quarter of them on a disk that is full after a few
// bytes: "Zvuky" answered either way, its setting written; "Export grafikonu" or the export of the
// acceptance times into a file written before; "Načíst JŘ" of a timetable file cut short, which is
// refused and leaves the day as it was; or, once a day, "Načíst JŘ" of the day's own timetable, which
// starts the day again from its morning. A file is written whole, or the old one stays with an error box
// saying so, and only where the disk is full.
std::string SoakedDay::useTheMenu() {
    ++menuCommandsMade;
    world.dialogs.shown.clear();
    const int command = choices.Random(reloadsMade == 0 ? 4 : 3);
    const bool full = choices.Random(4) == 0;
    const rlim_t room = rlim_t(choices.Random(24));
    // The boxes the command showed, its question left out.
    const auto boxes = [this] {
        QStringList texts;
        for (const FakeDialogs::Shown& shown : world.dialogs.shown)
            if (shown.kind != QStringLiteral("question"))
                texts << shown.text;
        return texts;
    };
    const auto failed = [&](const std::string& what) {
        return what + (full ? " (on a full disk)" : "") + ": [" +
               boxes().join(QStringLiteral("] [")).toStdString() + "]";
    };
    const auto onlyBox = [&](const QString& text) { return boxes() == QStringList{text}; };
    switch (command) {
    case 0: {
        const QByteArray before = contentOf(s.Ini->path());
        const bool wasOn = s.Settings.SoundsOn;
        world.dialogs.answers = {choices.Random(2) == 0};
        {
            std::optional<FullDisk> disk;
            if (full)
                disk.emplace(room);
            AskSounds(s, ports);
        }
        const QByteArray after = contentOf(s.Ini->path());
        const bool written =
            boxes().isEmpty() && IniValue(after, SettingsSection.toLatin1(), SoundsKey.toLatin1()) ==
                                     QByteArray(s.Settings.SoundsOn ? "1" : "0");
        const bool refused = full && after == before && onlyBox(SettingNotSavedText(s.Ini->path()));
        const bool untouched = boxes().isEmpty() && after == before;
        if (s.Settings.SoundsOn != wasOn ? !written && !refused : !untouched)
            return failed("\"Zvuky\" did not keep its setting");
        break;
    }
    case 1: {
        const bool graph = choices.Random(2) == 0;
        const QString path = startDirectory_.filePath(QStringLiteral("export.txt"));
        world.files.saveAnswer = path;
        const QByteArray before = contentOf(path);
        const QByteArray lines = graph ? GraphExport(s) : AcceptanceExport(s);
        {
            std::optional<FullDisk> disk;
            if (full)
                disk.emplace(room);
            if (graph)
                ExportGraph(s, ports);
            else
                ExportAcceptance(s, ports);
        }
        const QString failure = graph ? QStringLiteral("Chyba při exportu grafikonu.")
                                      : QStringLiteral("Chyba při exportu časů přijetí a odhlášek.");
        const QByteArray after = contentOf(path);
        if (!(boxes().isEmpty() && after == lines) && !(full && after == before && onlyBox(failure)))
            return failed("the export was neither written whole nor refused with the old file kept");
        break;
    }
    case 2: {
        const QString path = startDirectory_.filePath(QStringLiteral("jiny.sgv"));
        const QByteArray timetable = contentOf(DefaultTimetablePath(s));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(timetable.left(choices.Random(int(timetable.size())))) < 0)
            return "the timetable cut short could not be written";
        file.close();
        world.files.openAnswer = path;
        const int trains = s.LiveTrainCount();
        const double now = s.SimTime;
        if (LoadTimetable(s, ports, true) || s.LiveTrainCount() != trains || s.SimTime != now ||
            boxes().size() != 1 || !IsBoxOf(LoadRefusalTexts, boxes().front()))
            return failed("a timetable cut short was not refused with the day kept");
        break;
    }
    default:
        world.files.openAnswer = DefaultTimetablePath(s);
        if (!LoadTimetable(s, ports, true))
            return failed("the day's own timetable did not load again");
        for (const QString& box : boxes())
            if (!IsBoxOf(LoadedDayTexts, box))
                return failed("the day's own timetable, read again, reported an error");
        ++reloadsMade;
        restartDay();
        break;
    }
    world.dialogs.shown.clear();
    return {};
}

void SoakedDay::countRunThroughs() {
    for (int k = 1; k <= s.Switches.count() && std::size_t(k) < runThrough_.size(); ++k) {
        const std::uint8_t now = s.Switches[k].RunThrough;
        if (now != 0 && runThrough_[std::size_t(k)] == 0)
            ++runThroughs;
        runThrough_[std::size_t(k)] = now;
    }
}

// Once a simulated minute: a train that has stood at a signal at stop at Tarnovec for over an hour (at an
// entry signal, an intermediate signal, or its exit signal, whether the buttons or the signal box's levers
// set its route), where a route would take it on, is a frozen station.
std::string SoakedDay::standingAtASettableSignal() {
    if (s.SimTime < nextStandCheck_)
        return {};
    nextStandCheck_ = s.SimTime + OneMinute;
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        const bool held = t.Active != 0 && t.HeadStation == s.CurrentStation && HasHoldingSignal(s, t) &&
                          !HoldingSignalShowsProceed(s, t);
        // A train on its track waiting for its departure time does not wait for a route.
        const int entry = held ? FindStationEntry(s, k, s.CurrentStation) : 0;
        const TTimetableEntry* e = entry != 0 ? &s.StationRecords[s.CurrentStation].Entries[entry] : nullptr;
        const bool due = e == nullptr || e->PlanDeparture == NoTime || e->ActualDeparture != NoTime ||
                         s.SimTime >= e->PlanDeparture + std::max<int>(e->DelayMinutes, t.Delay) * OneMinute;
        if (!held || !due) {
            signalStands_.erase(k);
            continue;
        }
        std::vector<int> where{t.HeadSection, t.HeadSwitch, t.HeadPos,
                               t.RearSection, t.RearSwitch, t.RearPos};
        auto it = signalStands_.find(k);
        if (it == signalStands_.end() || it->second.where != where) {
            signalStands_[k] = {std::move(where), s.SimTime};
            continue;
        }
        // A way that has just come free (in the tick before this check) is the dispatcher's to see at
        // his next look: the rule asks that it was there at the check before, a minute ago, too.
        SignalStand& stand = it->second;
        const double minutes = (s.SimTime - stand.since) * 1440.0;
        const bool settable = minutes > LongestStandAtASettableSignal && dispatcher_->routeSettableFor(k);
        if (settable && stand.settableAtTheLastCheck)
            return "train " + std::to_string(t.TrainNumber) + " has stood at a signal for " +
                   std::to_string(int(minutes)) + " minutes while a route would take it on";
        stand.settableAtTheLastCheck = settable;
    }
    return {};
}

std::string SoakedDay::runUntil(double until) {
    while (loaded() && s.SimTime < until && !s.AppClosing)
        if (std::string broken = tick(); !broken.empty())
            return broken;
    return {};
}

std::string SoakedDay::where() const {
    const int seconds = int(s.SimTime * 86400.0);
    char text[160];
    std::snprintf(text, sizeof text, "seed %u, speed %dx for %d ticks, tick %d (%d:%02d:%02d)", input_.seed,
                  input_.speed, input_.firstTicks, ticks, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string SoakedDay::nearestToTheBounds() const {
    const ScriptedTelephone::Refusals& refused = dispatcher_->telephone.offersRefused;
    char text[280];
    std::snprintf(
        text, sizeof text,
        "the busiest tick: %lld train steps, %lld events, %lld forecast steps; offers refused: %d at "
        "random, %d for the line, %d by the way-in rule, the nearest its bound %.1f min after trains kept "
        "its train out (of %.1f allowed for it)",
        static_cast<long long>(mostWork.trainSteps), static_cast<long long>(mostWork.events),
        static_cast<long long>(mostWork.forecastSteps), refused.atRandom, refused.lineTaken, refused.noWayIn,
        nearestRefusalWithoutTrain.minutes, nearestRefusalWithoutTrain.bound);
    return text;
}

std::string SoakedDay::runToTheEnd() {
    if (std::string broken = runUntil(EndTime); !broken.empty())
        return broken;
    if (!loaded())
        return {};
    if (s.AppClosing)
        return dispatcher_->sentUnaccepted.empty() ? "the game is over, and no train was sent unaccepted"
                                                   : std::string();
    return EndOfDay();
}

// A train whose last offer was refused at random, or while another train had the line, stays where the
// refusal left it; one the way-in rule refused, only while trains keep it out or did so within
// LongestWayInRefusal (and its own run in): a way in free of trains for longer would have taken it in.
bool SoakedDay::heldByItsLastRefusal(int train) const {
    using Refusal = ScriptedTelephone::Refusal;
    const ScriptedTelephone::Answer answer = dispatcher_->telephone.lastAnswer(train);
    if (answer.refusal != Refusal::NoWayIn)
        return answer.refusal != Refusal::None;
    if (dispatcher_->keptOutByTrains(train, answer.departs))
        return true;
    const auto refused = wayInRefusals_.find(train);
    if (refused == wayInRefusals_.end())
        return false;
    return !tooLongWithoutTrain(train, refused->second.withoutTrainSince());
}

bool SoakedDay::tooLongWithoutTrain(int k, double withoutTrainSince) const {
    return (s.SimTime - withoutTrainSince) * 1440.0 > wayInBound(k);
}

std::string SoakedDay::EndOfDay() const {
    // A train that comes or goes over a line whose line clear the dispatcher's emergency cancel took.
    const auto overLineWithoutLineClear = [this](const TTimetableEntry& e) {
        const TStation& tarnovec = s.StationRecords[s.CurrentStation];
        for (const int station : {e.FromStation, e.ToStation})
            if (const int x = station != 0 ? ExitTowards(tarnovec, station) : 0;
                x != 0 && dispatcher_->lineClearLost.count(tarnovec.ExitLine[std::size_t(x)]) != 0)
                return true;
        return false;
    };
    // A train's row at `station`; none when it has none there.
    const auto entryAt = [this](int station, int train) -> const TTimetableEntry* {
        if (!s.StationRecords.valid(station))
            return nullptr;
        const TStation& st = s.StationRecords[station];
        const int k = FindEntryOfTrain(train, st.EntryCount(), st.Entries);
        return k != 0 ? &st.Entries[k] : nullptr;
    };
    // The trains that can appear in the day. An edited timetable may hold some that cannot: one made
    // "Norm." at Tarnovec has no track to appear on, one without a departure time where it starts leaves
    // only as the day ends, and a continuing train appears only when a train that can appear ends where it
    // starts and names it its continuation.
    const auto leavesInTime = [&](int k) {
        const TTrain& t = s.LiveTrains[k];
        const TTimetableEntry* start =
            t.StartStation != s.CurrentStation ? entryAt(t.StartStation, k) : nullptr;
        return start == nullptr || start->PlanDeparture != NoTime;
    };
    std::set<int> appears;
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        const bool noTrack = t.CreationType == TCreationType::Normal && t.StartStation == s.CurrentStation;
        if (!leavesInTime(k))
            continue;
        const bool takenOver =
            t.CreationType == TCreationType::Continuing && (t.Active != 0 || t.Placed != 0);
        if ((t.CreationType != TCreationType::Continuing && !noTrack) || takenOver)
            appears.insert(k);
    }
    for (bool more = true; more;) {
        more = false;
        for (int k = 1; k <= s.LiveTrainCount(); ++k) {
            const TTrain& t = s.LiveTrains[k];
            if (appears.count(k) != 0 && s.LiveTrains.valid(t.ContinuesAs) && leavesInTime(t.ContinuesAs) &&
                s.LiveTrains[t.ContinuesAs].CreationType == TCreationType::Continuing &&
                s.LiveTrains[t.ContinuesAs].StartStation == t.EndStation)
                more = appears.insert(t.ContinuesAs).second || more;
        }
    }
    // A train held by the dispatcher's choice, or one that cannot appear, holds the train that continues
    // it, which is made only when it has come, and the trains its station would send after it.
    std::set<int> held;
    const TStation& tarnovec = s.StationRecords[s.CurrentStation];
    // The line between Tarnovec and `station`; 0 none.
    const auto lineTo = [&tarnovec](int station) {
        const int x = station != 0 ? ExitTowards(tarnovec, station) : 0;
        return x != 0 ? tarnovec.ExitLine[std::size_t(x)] : 0;
    };
    for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
        const TTimetableEntry& e = tarnovec.Entries[k];
        // Refused until it could no longer come in time: accepted only after the last train due.
        const bool refusedTooLong = dispatcher_->telephone.refusedOnce(e.Train) &&
                                    e.AcceptanceGiven != NoTime && e.AcceptanceGiven >= LastDueTime;
        // Sent unaccepted, over a line block it stands at its exit signal for good.
        const bool sentUnaccepted = dispatcher_->sentUnaccepted.count(e.Train) != 0;
        if (heldByItsLastRefusal(e.Train) || refusedTooLong || sentUnaccepted ||
            overLineWithoutLineClear(e) || appears.count(e.Train) == 0)
            held.insert(e.Train);
    }
    // Whether every track of a group is taken by a train, one of them held.
    const auto groupFilledByHeld = [this, &tarnovec](int group, const std::set<int>& heldTrains) {
        if (group < 1 || group > tarnovec.TrackGroupCount)
            return false;
        bool byHeld = false;
        for (const int track : tarnovec.TrackGroups[group]) {
            if (track == 0 || !s.TrackSections.valid(track))
                continue;
            int on = 0;
            for (int j = 1; j <= s.LiveTrainCount() && on == 0; ++j) {
                const TTrain& t = s.LiveTrains[j];
                if (t.Active != 0 && (t.HeadSection == track || t.RearSection == track))
                    on = j;
            }
            if (on == 0)
                return false;
            byHeld = byHeld || heldTrains.count(on) != 0;
        }
        return byHeld;
    };
    // A neighbour offers its waiting trains in turn: the trains it would send after a held one wait behind
    // it.
    const auto ran = [](const TTimetableEntry& e) {
        return e.ActualArrival != NoTime || e.ActualDeparture != NoTime;
    };
    // Whether a train has gone through Tarnovec: left it, or come in where it ends.
    const auto through = [](const TTimetableEntry& e) {
        return e.PlanDeparture != NoTime ? e.ActualDeparture != NoTime : e.ActualArrival != NoTime;
    };
    const auto plannedAt = [](const TTimetableEntry& e) {
        return e.PlanArrival != NoTime ? e.PlanArrival : e.PlanDeparture;
    };
    for (bool more = true; more;) {
        more = false;
        for (int k = 1; k <= s.LiveTrainCount(); ++k)
            if (held.count(k) != 0 && s.LiveTrains[k].ContinuesAs != 0)
                more = held.insert(s.LiveTrains[k].ContinuesAs).second || more;
        for (int from = 1; from <= s.StationCount(); ++from) {
            double heldSince = NoTime;
            for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
                const TTimetableEntry& e = tarnovec.Entries[k];
                if (e.FromStation == from && held.count(e.Train) != 0 && !ran(e))
                    heldSince = std::min(heldSince, plannedAt(e));
            }
            for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
                const TTimetableEntry& e = tarnovec.Entries[k];
                if (e.FromStation == from && !ran(e) && plannedAt(e) > heldSince)
                    more = held.insert(e.Train).second || more;
            }
        }
        // Held trains fill the station: a train whose every track is taken, one of them by a held train,
        // has nowhere to go.
        for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
            const TTimetableEntry& e = tarnovec.Entries[k];
            if (!ran(e) && held.count(e.Train) == 0 && groupFilledByHeld(e.TrackGroup, held))
                more = held.insert(e.Train).second || more;
        }
        // A held train keeps the single lines it has yet to run over: the one it was accepted onto, and
        // the one to its next station once that station's dispatcher has taken it into its plan, who
        // then waits for it before sending a train the other way. The trains over those lines, either
        // way, wait for it.
        std::set<int> linesKept;
        for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
            const TTimetableEntry& e = tarnovec.Entries[k];
            if (held.count(e.Train) == 0)
                continue;
            if (e.AcceptanceGiven != NoTime && !ran(e))
                linesKept.insert(lineTo(e.FromStation));
            // A train sent unaccepted has its way out set over that line already; it may have left its
            // track and still stand in the station.
            const TTimetableEntry* next = entryAt(e.ToStation, e.Train);
            const bool notGone =
                e.ActualDeparture == NoTime || s.LiveTrains[e.Train].HeadStation == s.CurrentStation;
            if (notGone &&
                ((next != nullptr && next->Accepted != 0) || dispatcher_->sentUnaccepted.count(e.Train) != 0))
                linesKept.insert(lineTo(e.ToStation));
        }
        linesKept.erase(0);
        for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
            const TTimetableEntry& e = tarnovec.Entries[k];
            if (!through(e) &&
                (linesKept.count(lineTo(e.FromStation)) != 0 || linesKept.count(lineTo(e.ToStation)) != 0))
                more = held.insert(e.Train).second || more;
        }
    }
    if (editedAt_ != NoTime)
        return linesCarryTheirTrains(held);
    std::string failed;
    int count = 0;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
        const TTimetableEntry& e = tarnovec.Entries[k];
        if (!s.LiveTrains.valid(e.Train) || s.LiveTrains[e.Train].HeadStation < 0)
            continue; // left out of the day
        const bool departs = e.PlanDeparture != NoTime;
        const double planned = departs ? e.PlanDeparture : e.PlanArrival;
        const double actual = departs ? e.ActualDeparture : e.ActualArrival;
        if (planned >= LastDueTime || actual != NoTime || held.count(e.Train) != 0)
            continue;
        if (++count <= 5)
            failed += (failed.empty() ? "" : ", ") + std::to_string(s.LiveTrains[e.Train].TrainNumber);
    }
    if (count == 0)
        return {};
    return std::to_string(count) + " trains due before 23:00 never ran through Tarnovec (" + failed +
           (count > 5 ? ", ..." : "") + ")";
}

namespace {

// The part of [from, to] from an hour after the edits until the last train due, in days.
double withinTheDueHours(double from, double to, double editedAt) {
    return std::max(0.0, std::min(to, SoakedDay::LastDueTime) - std::max(from, editedAt + OneHour));
}

} // namespace

// A line is taken while a train on it is on its way: its head on the line moving (within the last
// LongestStandOnALine), or its rear still on the line behind a head that has left it. A train that stands
// on the line takes nothing from the trains that could run over it: the line is as good as free.
void SoakedDay::watchTheLines() {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        if (t.Active == 0 || t.HeadStation != 0) {
            headsOnLines_.erase(k);
            continue;
        }
        const std::pair<int, int> at{t.HeadLine, t.HeadLinePos};
        const auto it = headsOnLines_.find(k);
        if (it == headsOnLines_.end() || it->second.first != at)
            headsOnLines_[k] = {at, s.SimTime};
    }
    for (int l = 1; l <= s.LineCount(); ++l) {
        bool busy = false;
        double moved = 0; // when a train on it last moved
        for (int k = 1; k <= s.LiveTrainCount(); ++k) {
            const TTrain& t = s.LiveTrains[k];
            if (t.Active == 0)
                continue;
            if (t.HeadStation == 0 && t.HeadLine == l && onItsWay(k)) {
                busy = true;
                moved = std::max(moved, headsOnLines_[k].second);
            } else if (t.RearStation == 0 && t.RearLine == l && t.HeadLine != l) {
                busy = true;
                moved = s.SimTime;
            }
        }
        LineUse& use = lineUse_[l];
        if (busy)
            use.lastMoved = moved;
        if (busy && use.busySince == NoTime) {
            if (use.freeSince != NoTime)
                use.longestFree =
                    std::max(use.longestFree, withinTheDueHours(use.freeSince, s.SimTime, editedAt_));
            use.busySince = s.SimTime;
            use.freeSince = NoTime;
        } else if (!busy && use.freeSince == NoTime) {
            // A run lasts until the trains on the line last moved: an hour they stood there runs nothing.
            if (use.busySince != NoTime)
                use.longestRun = std::max(use.longestRun, use.lastMoved - use.busySince);
            use.freeSince = s.SimTime;
            use.busySince = NoTime;
        }
    }
}

bool SoakedDay::onItsWay(int train) const {
    const auto head = headsOnLines_.find(train);
    return head != headsOnLines_.end() && s.SimTime - head->second.second < LongestStandOnALine * OneMinute;
}

// The use of a line with its stretch still running closed now.
SoakedDay::LineUse SoakedDay::lineUseNow(int line) const {
    const auto found = lineUse_.find(line);
    if (found == lineUse_.end())
        return {};
    LineUse use = found->second;
    if (use.busySince != NoTime)
        use.longestRun = std::max(use.longestRun, use.lastMoved - use.busySince);
    if (use.freeSince != NoTime)
        use.longestFree = std::max(use.longestFree, withinTheDueHours(use.freeSince, s.SimTime, editedAt_));
    return use;
}

// Each line, each way, has carried a train to its other end since the edits, or has one on it still on
// its way, where a train not held was due over it from an hour after them until the last train due. A way
// that carried none is excused when the other way did and the line was never free, in the hours trains were
// due, for as long as a train took to run it: on a line made that long the trains of one way may take every
// gap there is.
std::string SoakedDay::linesCarryTheirTrains(const std::set<int>& held) const {
    const TStation& tarnovec = s.StationRecords[s.CurrentStation];
    const auto entryAt = [this](int station, int train) -> const TTimetableEntry* {
        if (!s.StationRecords.valid(station))
            return nullptr;
        const TStation& st = s.StationRecords[station];
        const int k = FindEntryOfTrain(train, st.EntryCount(), st.Entries);
        return k != 0 ? &st.Entries[k] : nullptr;
    };
    for (int l = 1; l <= s.LineCount(); ++l) {
        const TLine& line = s.LineRecords[l];
        const int at = line.EndStation[0] == s.CurrentStation   ? 0
                       : line.EndStation[1] == s.CurrentStation ? 1
                                                                : -1;
        if (at < 0)
            continue;
        const int neighbour = line.EndStation[std::size_t(1 - at)];
        std::array<bool, 2> due{}; // towards Tarnovec, from Tarnovec
        std::array<bool, 2> carried{};
        for (const bool towardsTarnovec : {true, false}) {
            const std::size_t way = towardsTarnovec ? 0 : 1;
            for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
                const TTimetableEntry& e = tarnovec.Entries[k];
                if ((towardsTarnovec ? e.FromStation : e.ToStation) != neighbour ||
                    !s.LiveTrains.valid(e.Train) || s.LiveTrains[e.Train].HeadStation < 0)
                    continue;
                const double planned =
                    towardsTarnovec && e.PlanArrival != NoTime ? e.PlanArrival : e.PlanDeparture;
                const double actual =
                    towardsTarnovec && e.ActualArrival != NoTime ? e.ActualArrival : e.ActualDeparture;
                due[way] = due[way] || (held.count(e.Train) == 0 && planned > editedAt_ + OneHour &&
                                        planned < LastDueTime);
                // Come to the line's other end since the edits: arrived at or passed Tarnovec, or arrived
                // at or left the neighbour. A line made long takes its time: a train on it still on its
                // way counts too, one that stands there does not.
                const TTimetableEntry* there = towardsTarnovec ? nullptr : entryAt(neighbour, e.Train);
                const double reached = towardsTarnovec                  ? actual
                                       : there == nullptr               ? NoTime
                                       : there->ActualArrival != NoTime ? there->ActualArrival
                                                                        : there->ActualDeparture;
                const TTrain& t = s.LiveTrains[e.Train];
                const bool movingOnTheLine = t.Active != 0 && t.HeadStation == 0 && t.HeadLine == l &&
                                             (towardsTarnovec || e.ActualDeparture != NoTime) &&
                                             onItsWay(e.Train);
                carried[way] = carried[way] || (reached != NoTime && reached > editedAt_) || movingOnTheLine;
            }
        }
        const LineUse use = lineUseNow(l);
        for (const std::size_t way : {std::size_t(0), std::size_t(1)}) {
            const bool takenByTheOtherWay = carried[1 - way] && use.longestFree < use.longestRun;
            if (due[way] && !carried[way] && !takenByTheOtherWay)
                return "line " + std::to_string(l) + " carried no train " +
                       (way == 0 ? "to Tarnovec" : "from Tarnovec") + " after the edits";
        }
    }
    return {};
}
