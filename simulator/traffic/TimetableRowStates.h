#pragma once

struct SimState;

// Marks the rows of the displayed station's live timetable that fall due (RowState Due): five minutes
// (plus the entry's delay) before the planned departure once the train is in, or before the planned
// arrival once its departure from the previous station was announced. Rows of trains that are nowhere yet
// stay as they are. Returns whether a row changed (TimetableChanged).
bool MarkDueTimetableRows(SimState& state);
