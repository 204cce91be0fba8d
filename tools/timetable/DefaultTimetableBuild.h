#pragma once

#include "TimetableSource.h"

#include <QByteArray>
#include <QString>

struct NetworkModel;
struct SimState;

inline const QString DefaultTimetableFileName = QStringLiteral("GVD 2000-2001.sgv");

// Builds the network and the timetable of the source tables with the record constructors, applying the
// rules written in timetable.txt. The simulated station is bound to the built-in station of `builtIn`,
// registered under number 1 of its link tables. On a table that names something that does not exist it
// returns false and says what in `error`.
bool BuildDefaultNetwork(const TimetableSource& source, SimState& builtIn, NetworkModel& network,
                         QString& error);

// The bytes of the default timetable file from the tables in `folder`, written by the timetable writer;
// empty, with `error` set, when the tables cannot be read or built.
QByteArray DefaultTimetableBytes(const QString& folder, QString& error);
