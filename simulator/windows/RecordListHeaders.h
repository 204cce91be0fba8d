#pragma once

#include "simulator/windows/FormBuilder.h"

#include <vector>

// Column headings shared by the main window's pages and the log and train-list windows.

// Row 0, 1 or 2 (top to bottom) of the traffic log's three header rows, 11 sections each.
std::vector<HeaderSection> TrafficLogHeaderRow(int row);
// The timetable list's 14 sections (with the main window's timetable page); the train-list window's
// 13, without the first (the state mark).
std::vector<HeaderSection> TimetableListHeader();
std::vector<HeaderSection> TrainListHeader();
