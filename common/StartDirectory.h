#pragma once

#include <QString>

// Where the programs find their read-only files (button images, sounds, help, abbreviation lists, the
// default timetable), in the build's run directory and in an installation alike.

// The installed data folder seen from the folder of the installed programs ("../share/tarnovec").
extern const QString InstalledDataFromExecutable;

// A folder every run directory and installed data folder holds: the simulator cannot start without it.
inline const QString StartDirectoryMarker = QStringLiteral("BMP");

// The start directory of a program whose executable lies in executableDirectory: that folder itself
// when it holds the files, as the build's run directory does, else the installed data folder beside
// it. An absolute path without "..".
QString FindStartDirectory(const QString& executableDirectory);
