/*
 * Saves the loaded timetable under a file the user picks, offering the current timetable file and
 * marking that it would be saved over. The bytes come from WriteTimetable and are handed to
 * SaveWholeFile. Each failure shows its own message and returns false.
 */
#include "simulator/timetable/TimetableSave.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include "common/SafeSave.h"

bool SaveTimetable(SimState& state, Ports& ports) {
    FileDialogOptions options;
    options.title = QStringLiteral("Export grafikonu");
    options.defaultSuffix = QStringLiteral("sgv");
    options.filters = TimetableFileFilters();
    options.fileInUse = state.TimetablePath;
    options.savesFileInUse = true;
    const auto chosen = ports.files.chooseSaveFile(options);
    if (!chosen)
        return false;
    // `state` serves both as the NetworkModel and as the LinkTables that give panels and arrays
    // their table numbers.
    const QByteArray bytes = WriteTimetable(state.TimetableName, state.SimStartTime, state, state);
    const SafeSaveResult result = SaveWholeFile(*chosen, bytes, TimetableWritingOver);
    switch (result) {
    case SafeSaveResult::Saved:
        break;
    case SafeSaveResult::NotCreated:
        ports.dialogs.showError(QStringLiteral("Chyba při vytváření souboru."));
        return false;
    case SafeSaveResult::NotWritten:
        ports.dialogs.showError(QStringLiteral("Chyba při ukládání souboru"));
        return false;
    case SafeSaveResult::LeftUnfinished:
        ports.dialogs.showError(QStringLiteral("Chyba při ukládání souboru\n") + LeftUnfinishedText(*chosen));
        return false;
    default: // a timetable is written over where no new file can take its place, once its old bytes are
             // copied
        ports.dialogs.showError(KeptForWantOfANewFileText(result, *chosen));
        return false;
    }
    // The path changes only after Saved, so a failed save keeps the old file as the timetable's
    // file.
    state.TimetablePath = *chosen;
    return true;
}
