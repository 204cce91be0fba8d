#pragma once

#include <QString>

struct SimState;

// What loading a timetable asks of the windows, in the order it asks. Every step does nothing by
// default, so start-up may load before the windows exist.
class TimetableWindowsHost {
public:
    virtual ~TimetableWindowsHost() = default;
    // The timetable list's direction filter: one unchecked item per exit of CurrentStation and
    // "Všechny" checked.
    virtual void RefillDirectionFilter(SimState&) {}
    // The timetable list's rows and the traffic log, emptied and refilled from CurrentStation.
    virtual void RefillTimetableRows(SimState&) {}
    // Only after a file chosen by the user: the editor's selection lists.
    virtual void RefillEditorLists(SimState&) {}
    virtual void SetCaption(const QString&) {}
};
