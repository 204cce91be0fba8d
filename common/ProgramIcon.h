#pragma once

#include <QIcon>
#include <QString>

// The programs' icons: drawn by tools/ProgramIcons.cpp beside the start directory in the layout of the
// desktops' icon theme (icons/hicolor/48x48/apps/<name>.png), as installed in share/icons next to
// share/tarnovec.

// The name of each program's launcher (its .desktop file) and of its icon.
inline const QString SimulatorDesktopId = QStringLiteral("tarnovec-simulator");
inline const QString EditorDesktopId = QStringLiteral("tarnovec-dediroze");

// The sizes in pixels at which the icons are drawn, the ones desktops ask for.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128, 256};

// A program's icon of one size.
QString ProgramIconFile(const QString& startDirectory, const QString& desktopId, int size);

// The icon a program gives its windows: the sizes up to 128 pixels. X11 takes a window's icons in one
// request, which the largest size would overflow, and Qt then sets none.
QIcon ProgramWindowIcon(const QString& startDirectory, const QString& desktopId);
