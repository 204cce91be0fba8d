#pragma once

#include "common/FileDialogFolders.h"
#include "common/FileDialogOptions.h"

#include <QString>
#include <optional>

class QWidget;

// The file dialogs of both programs, over `parent`: each opens where `folders` says for the options'
// file in use, and the folder of the file chosen is remembered for the next. Nothing when cancelled.
std::optional<QString> ChooseOpenFile(QWidget* parent, FileDialogFolders& folders,
                                      const FileDialogOptions& options);
// The save dialog asks itself before a file is overwritten.
std::optional<QString> ChooseSaveFile(QWidget* parent, FileDialogFolders& folders,
                                      const FileDialogOptions& options);
