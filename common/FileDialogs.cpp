/*
 * Both choosers go through one helper that sets up a modal QFileDialog from the options and
 * `folders`. The open and save choosers differ only in accept mode and file mode, and only an
 * accepted choice updates the remembered folder.
 */
#include "common/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

std::optional<QString> run(QWidget* parent, FileDialogFolders& folders, const FileDialogOptions& options,
                           QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    if (!options.title.isEmpty())
        dialog.setWindowTitle(options.title);
    dialog.setNameFilter(options.filters.join(QStringLiteral(";;")));
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file; save accepts a new name as well.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(folders.startFolder(options.fileInUse));
    // The name is filled in only when the command rewrites the file in use.
    if (options.savesFileInUse && !options.fileInUse.isEmpty())
        dialog.selectFile(QFileInfo(options.fileInUse).fileName());
    // exec blocks until the dialog closes; a cancel, or no selection, returns nothing and leaves
    // `folders` unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    folders.remember(chosen);
    return chosen;
}

} // namespace

std::optional<QString> ChooseOpenFile(QWidget* parent, FileDialogFolders& folders,
                                      const FileDialogOptions& options) {
    return run(parent, folders, options, QFileDialog::AcceptOpen);
}

std::optional<QString> ChooseSaveFile(QWidget* parent, FileDialogFolders& folders,
                                      const FileDialogOptions& options) {
    return run(parent, folders, options, QFileDialog::AcceptSave);
}
