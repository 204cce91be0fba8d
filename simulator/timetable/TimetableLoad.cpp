/*
 * Loads a timetable file into the running simulator. LoadTimetable picks the path, reads it as a
 * regular file within a size limit, and hands the bytes to LoadTimetableBytes. That function reads
 * and validates them into separate storage and makes the live day on the new network. Only then
 * does it move the old network aside, swap the new one in and start the day. If starting throws,
 * restore rebuilds the previous timetable through a write-and-read round trip. LoadedDayBox then
 * gathers the station-kind problem, the network faults and the left-out trains into one box.
 */
#include "simulator/timetable/TimetableLoad.h"

#include "common/KilledSaveLeftovers.h"
#include "common/OldContentCopy.h"
#include "common/RegularFile.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/MainCaption.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/NetworkFaults.h"
#include "simulator/timetable/SimulatedStation.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableWindowsHost.h"

QString DefaultTimetablePath(const SimState& state) {
    return state.StartDirectory + u'/' + DefaultTimetableName;
}

QStringList TimetableFileFilters() {
    return {QStringLiteral("Soubory s jízdním řádem (*sgv)"), QStringLiteral("Všechny soubory (*.*)")};
}

namespace {

// A file a save cut short while it wrote it over is refused; the box says where its old content is.
TimetableLoadResult refused(Ports& ports, TimetableReadResult result, const QString& readFrom) {
    const auto shown = [&](const QString& text) {
        // The note on old-content copies is added only when the source path is known and it has
        // something to say; it goes on a new line.
        const QString copies = readFrom.isEmpty() ? QString() : CopiesOfOldContentText(readFrom);
        ports.dialogs.showError(copies.isEmpty() ? text : text + u'\n' + copies);
    };
    switch (result) {
    case TimetableReadResult::NotTimetable:
        shown(NotTimetableText);
        return TimetableLoadResult::NotTimetable;
    case TimetableReadResult::NewerVersion:
        shown(NewerVersionText);
        return TimetableLoadResult::NewerVersion;
    // Covers ReadError and any other result. Ok never arrives here, since the caller checks it
    // first.
    default:
        shown(ReadErrorText);
        return TimetableLoadResult::ReadError;
    }
}

// The timetable held before a load whose day could not be started, back in place with a fresh day:
// taken through the writer and the reader, so that none of the old day's state (queued events, calls)
// comes back with it. Should even that fail, no timetable rather than a half-made one.
void restore(SimState& state, Ports& ports, const NetworkModel& previous, const QString& name,
             double startTime, TimetableWindowsHost* host) {
    // The bytes are written before the state's data is freed.
    const QByteArray bytes = WriteTimetable(name, startTime, previous, state);
    FreeTimetableData(state);
    state.TimetableName = name;
    state.SimStartTime = startTime;
    LoadedTimetable again;
    // If the round trip fails to read, the freed state is left empty, and the day is set up on no
    // timetable.
    if (ReadTimetable(bytes, state, again) == TimetableReadResult::Ok) {
        GiveRoomForEditing(again.Network);
        static_cast<NetworkModel&>(state) = std::move(again.Network);
    }
    try {
        InstantiateTimetable(state, ports, false, host);
    } catch (const std::exception&) {
        // A failed set-up frees everything again, so no half-built day remains.
        FreeTimetableData(state);
    }
}

} // namespace

QString LoadedDayBox(const NetworkModel& network, const std::vector<int>& notPlaced) {
    QStringList sentences;
    const QString kind = SimulatedStationKindProblem(network);
    if (!kind.isEmpty())
        sentences << kind;
    if (const QStringList faults = NetworkFaults(network); !faults.isEmpty())
        sentences << NetworkFaultsText << faults << NetworkFaultsMendText;
    // Without its simulated station no train runs, and none is left out for a reason of its own.
    if (kind.isEmpty() && !notPlaced.empty())
        sentences << LeftOutMessage(network, notPlaced);
    return sentences.join(u' ');
}

TimetableLoadResult LoadTimetableBytes(SimState& state, Ports& ports, const QByteArray& bytes,
                                       bool interactive, TimetableWindowsHost* host,
                                       const QString& readFrom) {
    LoadedTimetable loaded;
    const TimetableReadResult read = ReadTimetable(bytes, state, loaded);
    if (read != TimetableReadResult::Ok)
        return refused(ports, read, readFrom);
    // Room is given before the day is made, so the live day works on the network as the editor
    // would hold it.
    GiveRoomForEditing(loaded.Network);
    std::vector<int> notPlaced;
    try {
        // The day is made on loaded.Network, not on the state, so a throw here leaves the running
        // timetable untouched.
        notPlaced = MakeLiveDay(loaded.Network, ports.random, state.Settings.InitialDelays);
    } catch (const TooManyLiveTrains& error) {
        ports.dialogs.showError(QString::fromStdString(error.what()));
        return TimetableLoadResult::TooManyTrains;
    } catch (const std::exception&) {
        ports.dialogs.showError(ReadErrorText);
        return TimetableLoadResult::DayFailed;
    }

    // The old network is kept until StartLiveDay succeeds; on success it is dropped at the return.
    NetworkModel previous = std::move(static_cast<NetworkModel&>(state));
    const QString previousName = state.TimetableName;
    const double previousStart = state.SimStartTime;
    static_cast<NetworkModel&>(state) = std::move(loaded.Network);
    state.TimetableName = loaded.TimetableName;
    state.SimStartTime = loaded.SimStartTime;
    try {
        StartLiveDay(state, ports, interactive, host);
    } catch (const std::exception&) {
        restore(state, ports, previous, previousName, previousStart, host);
        ports.dialogs.showError(ReadErrorText);
        return TimetableLoadResult::DayFailed;
    }
    if (host != nullptr)
        host->SetCaption(MainCaption(state));
    // The box is built from the swapped-in network, together with the trains MakeLiveDay left out.
    if (const QString box = LoadedDayBox(state, notPlaced); !box.isEmpty())
        ports.dialogs.showError(box);
    return TimetableLoadResult::Loaded;
}

bool LoadTimetable(SimState& state, Ports& ports, bool withSender, TimetableWindowsHost* host) {
    QString path = DefaultTimetablePath(state);
    if (withSender) {
        FileDialogOptions options;
        options.defaultSuffix = QStringLiteral("sgv");
        options.filters = TimetableFileFilters();
        // The current file is passed so the dialog can treat it as the one in use.
        options.fileInUse = state.TimetablePath;
        const auto chosen = ports.files.chooseOpenFile(options);
        if (!chosen)
            return false;
        path = *chosen;
    }
    // Leftovers of cut-short saves are cleared before the file is read.
    RemoveWhatKilledSavesLeft(path);
    const RegularFileContents file = ReadRegularFile(path, MaxTimetableFileSize);
    switch (file.status) {
    case RegularFileStatus::Read:
        break;
    case RegularFileStatus::CannotOpen:
        ports.dialogs.showError(QStringLiteral("Chyba při otevírání souboru."));
        return false;
    case RegularFileStatus::ReadFailed:
        ports.dialogs.showError(ReadErrorText);
        return false;
    default:
        ports.dialogs.showError(RegularFileRefusal(file.status, path, MaxTimetableFileSize));
        return false;
    }
    if (LoadTimetableBytes(state, ports, file.bytes, withSender, host, path) != TimetableLoadResult::Loaded)
        return false;
    // The path is updated only after a full load, so a failed load keeps the previous path.
    state.TimetablePath = path;
    return true;
}
