#pragma once

#include <QString>
#include <QStringList>

// Where the programs' file dialogs open: in the folder of the file in use; without one in the folder of
// the file last chosen in a dialog; at first in the user's documents folder. A folder the program is
// installed in (or one inside it) is never offered, so that nothing the user saves lands there unasked.
class FileDialogFolders {
public:
    // installFolders: the program's run directory and the folder of its executable.
    explicit FileDialogFolders(const QStringList& installFolders = {});

    // The folder a dialog opens in; fileInUse may be empty.
    QString startFolder(const QString& fileInUse) const;

    // Remembers the folder of a file chosen in a dialog.
    void remember(const QString& chosenFile);

private:
    bool offered(const QString& folder) const;

    QStringList installFolders_;
    QString lastFolder_;
};
