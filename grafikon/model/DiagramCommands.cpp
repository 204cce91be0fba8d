#include "grafikon/model/DiagramCommands.h"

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

void NewDocument(DiagramDocument& doc) {
    DiagramContent kept;
    kept.StationKinds = doc.StationKinds();
    doc = DiagramDocument(std::move(kept));
}

bool OpenGraph(DiagramDocument& doc, EditorPorts& ports, const LabelMetrics& metrics) {
    const auto name = ports.files.chooseOpenFile(DiagramFileDialogOptions(doc));
    if (!name)
        return false;
    RegularFileContents file = ReadRegularFile(*name, MaxDiagramFileSize);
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
    switch (ReadDiagram(doc, file.bytes, *name, metrics)) {
    case GvdReadResult::Ok:
        break;
    case GvdReadResult::NotADiagram:
        ports.dialogs.showError(NotADiagramText);
        break;
    case GvdReadResult::ReadError:
        ports.dialogs.showError(ReadErrorText);
        break;
    }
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
    default: // a diagram is always written over where no new file can take its place
        ports.dialogs.showError(KeptForWantOfANewFileText(result, *name));
        break;
    }
}

} // namespace grafikon
