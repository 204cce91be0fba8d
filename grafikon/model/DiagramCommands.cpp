/*
 * Runs the editor's New, Open and Save commands on a diagram document. Open and Save take their
 * file name from the file chooser in the editor's ports and report each failure in its error box,
 * and both build their dialogs from the same options. Open reads the file's bytes under a size
 * limit and passes them to ReadDiagram. Save stores the chosen name in the document, then writes
 * the document's bytes through SaveWholeFile.
 */
#include "grafikon/model/DiagramCommands.h"

#include "common/KilledSaveLeftovers.h"
#include "common/OldContentCopy.h"
#include "common/RegularFile.h"
#include "common/SafeSave.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"

namespace grafikon {

FileDialogOptions DiagramFileDialogOptions(const DiagramDocument& doc) {
    FileDialogOptions options;
    options.filters = {QStringLiteral("Soubory s grafikonem (*.gvd)"), QStringLiteral("Všechny soubory (*)")};
    options.defaultSuffix = QStringLiteral("gvd");
    options.fileInUse = doc.SaveFileName();
    return options;
}

// Only the kind records survive; the new document has no stations, so NoDocument() holds until a
// station list is entered.
void NewDocument(DiagramDocument& doc) {
    DiagramContent kept;
    kept.StationKinds = doc.StationKinds();
    doc = DiagramDocument(std::move(kept));
}

bool OpenGraph(DiagramDocument& doc, EditorPorts& ports, const LabelMetrics& metrics) {
    const auto name = ports.files.chooseOpenFile(DiagramFileDialogOptions(doc));
    if (!name)
        return false;
    RemoveWhatKilledSavesLeft(*name);
    RegularFileContents file = ReadRegularFile(*name, MaxDiagramFileSize);
    // A file that cannot be opened is tried once more, and only the second attempt's status is
    // reported.
    if (file.status == RegularFileStatus::CannotOpen)
        file = ReadRegularFile(*name, MaxDiagramFileSize);
    switch (file.status) {
    case RegularFileStatus::Read:
        break;
    case RegularFileStatus::CannotOpen:
        ports.dialogs.showError(OpenErrorText);
        return true;
    case RegularFileStatus::ReadFailed:
        ports.dialogs.showError(ReadErrorText);
        return true;
    default:
        ports.dialogs.showError(RegularFileRefusal(file.status, *name, MaxDiagramFileSize));
        return true;
    }
    // A file a save cut short while it wrote it over is refused; the box says where its old content is.
    const auto refused = [&](const QString& text) {
        const QString copies = CopiesOfOldContentText(*name);
        ports.dialogs.showError(copies.isEmpty() ? text : text + u'\n' + copies);
    };
    switch (ReadDiagram(doc, file.bytes, *name, metrics)) {
    case GvdReadResult::Ok:
        break;
    case GvdReadResult::NotADiagram:
        refused(NotADiagramText);
        break;
    case GvdReadResult::ReadError:
        refused(ReadErrorText);
        break;
    }
    // A refused read also returns true: the document is unchanged, but the caller still draws
    // again.
    return true;
}

void SaveGraph(DiagramDocument& doc, EditorPorts& ports) {
    if (doc.NoDocument())
        return;
    FileDialogOptions options = DiagramFileDialogOptions(doc);
    options.savesFileInUse = true;
    const auto name = ports.files.chooseSaveFile(options);
    if (!name)
        return;
    // The name is stored before writing, so even after a failed save the next dialog opens on it.
    DocumentCommands::SetSaveFileName(doc, *name); // the dialog keeps the name it was given
    const SafeSaveResult result = SaveWholeFile(*name, WriteDiagram(doc), DiagramWritingOver);
    switch (result) {
    case SafeSaveResult::Saved:
        break;
    case SafeSaveResult::NotCreated:
        ports.dialogs.showError(CreateErrorText);
        break;
    case SafeSaveResult::NotWritten:
        ports.dialogs.showError(WriteErrorText);
        break;
    case SafeSaveResult::LeftUnfinished:
        ports.dialogs.showError(WriteErrorText + u'\n' + LeftUnfinishedText(*name));
        break;
    // Every other SafeSaveResult is reported with its own text, built from the result and the
    // name.
    default: // a diagram is written over where no new file can take its place, once its old bytes are copied
        ports.dialogs.showError(KeptForWantOfANewFileText(result, *name));
        break;
    }
}

} // namespace grafikon
