#pragma once

#include <QString>

class TrafficLogHost;

// What the telephone asks of the main window besides the panel and dialog models it writes into the
// state: the caption, the timetable list and the traffic log.
class TelephoneHost {
public:
    virtual ~TelephoneHost() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // Repaints the timetable list (and the track list beside it).
    virtual void RepaintTimetableLists() = 0;
    virtual TrafficLogHost& TrafficLog() = 0;
    // Takes entry `key` of the displayed station off the timetable list.
    virtual void RemoveListRows(int key) = 0;
};
