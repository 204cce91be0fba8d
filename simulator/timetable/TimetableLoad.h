#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct NetworkModel;
struct SimState;
struct Ports;
class TimetableWindowsHost;

inline const QString DefaultTimetableName = QStringLiteral("GVD 2000-2001.sgv");

// The default timetable's place: always the start directory, whatever the current directory is now.
QString DefaultTimetablePath(const SimState& state);

// The file dialogs' filters and default suffix for timetable files.
QStringList TimetableFileFilters();

enum class TimetableLoadResult {
    Loaded,
    NotTimetable,  // "Toto není soubor s grafikonem."
    NewerVersion,  // "Tento soubor byl vytvořen vyšší verzí Simulátoru."
    ReadError,     // "Chyba při načítání souboru"
    TooManyTrains, // more running trains than live numbers
    DayFailed,     // the reader accepted a file whose day could not be made; never expected
};

// The contents of a timetable file, as "Načíst JŘ" loads the file it has opened: read and checked
// whole, the day's trains made on the new network, and only then swapped in and the day started.
// Every failure shows its error box and keeps the timetable and the day that were loaded. With
// `interactive` the editor's lists are refilled; the caption is set on success. The box of a file the
// reader refuses names the copies of its old content that saves cut short left of `readFrom`, the file
// the bytes were read from (OldContentCopy).
TimetableLoadResult LoadTimetableBytes(SimState& state, Ports& ports, const QByteArray& bytes,
                                       bool interactive, TimetableWindowsHost* host = nullptr,
                                       const QString& readFrom = QString());

// The one box of a load whose day started, empty when it has nothing to say: a station 1 that is not the
// simulated station with its track (SimulatedStationKindProblem), the network's faults with where the
// editor mends them (NetworkFaults), and the trains the day left out (`notPlaced`, LeftOutMessage).
QString LoadedDayBox(const NetworkModel& network, const std::vector<int>& notPlaced);

// "Načíst JŘ". With a sender the file is chosen in the open dialog (nothing happens on cancel); without
// one the default timetable is read. The file is read and checked whole before anything loaded is
// replaced, so every failure (reported in an error box) keeps what was loaded; only a regular file is
// read (a named pipe would block the program), and one larger than any timetable can be is refused
// unread, each with a message saying so. After a successful read the day's trains are made and the caption
// set through `host`. Returns true when a timetable was read.
bool LoadTimetable(SimState& state, Ports& ports, bool withSender, TimetableWindowsHost* host = nullptr);
