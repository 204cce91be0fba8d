#pragma once

#include <QString>
#include <QStringList>

// What a command asks of a file dialog, in both programs.
struct FileDialogOptions {
    QString title;               // the dialog's caption; empty: the dialog's own
    QString defaultSuffix;       // without "*." and without the dot
    QStringList filters;         // Qt filter strings, e.g. "Textové soubory (*.txt)"
    QString fileInUse;           // the file the program works on, if any: the dialog opens in its folder
    bool savesFileInUse = false; // the command writes the file in use anew: its name is filled in
};
