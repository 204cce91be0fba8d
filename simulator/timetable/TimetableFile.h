#pragma once

#include "common/SafeSave.h"
#include "simulator/network/NetworkModel.h"

#include <QByteArray>
#include <QString>

struct LinkTables;

// The *.sgv timetable file: its name and start time, the timetable trains, the stations with their
// plan entries, the block posts and the lines.
inline const QByteArray TimetableFileHeader = QByteArrayLiteral("!a!a!Dediroze k Vezivezaze v.00.01");
inline constexpr int TimetableNameCapacity = 255;
inline constexpr int TimetableFileVersion = 1;
// Written over with its header last: the reader refuses a file whose header is zeros ("Toto není soubor s
// grafikonem.") or a beginning of it followed by zeros (that too, or a version that is no number).
inline const WritingOver TimetableWritingOver{WritingOver::Way::HeaderLast, 1 + TimetableFileHeader.size()};

// Ranges of the whole numbers a file holds. Lengths and positions are metres (a line, a station, a
// train, a stop or a block post lies within 1000 km, so sums of a few of them stay far inside an int);
// map positions are the network view's coordinates; a dwell lasts at most a day.
inline constexpr int MaxMetres = 1'000'000;
inline constexpr int MinMapCoordinate = -32768;
inline constexpr int MaxMapCoordinate = 32767;
inline constexpr int MaxDwellSeconds = 86'400;
// No file within the limits comes near this size (the largest is about 33 MB); a bigger one is refused
// before it is read.
inline constexpr qint64 MaxTimetableFileSize = 64LL * 1024 * 1024;

// What a file holds, read into storage of its own.
struct LoadedTimetable {
    QString TimetableName;
    double SimStartTime = 0;
    NetworkModel Network;
};

enum class TimetableReadResult { Ok, NotTimetable, NewerVersion, ReadError };

// Reads and validates a whole file. Station records are bound to the built-in panels and track
// through the link tables. Anything beyond the limits or any reference to a record that does not exist
// is a ReadError; `out` is complete only when the result is Ok.
TimetableReadResult ReadTimetable(const QByteArray& bytes, const LinkTables& links, LoadedTimetable& out);

// Gives the arrays of an accepted file the room the editor may fill: 2500 trains, 255 stations, lines
// and block posts, 1000 plan entries per station that has entries.
void GiveRoomForEditing(NetworkModel& network);

// The file of a network and timetable. Stations are written with their plan entries; panel and array
// numbers are the ones the link tables give them.
QByteArray WriteTimetable(const QString& timetableName, double simStartTime, const NetworkModel& network,
                          const LinkTables& links);

// Every station, line, block-post, train and entry reference of a freshly read network points at a
// record that exists. False otherwise. Whether a placed train can be put on its start track is the
// day's matter (MakeLiveDay), since the editor may leave any start in a file.
bool TimetableReferencesValid(const NetworkModel& network);
