#pragma once

#include <QString>
#include <vector>

struct StationState;

// How a stroke of the signal-box panel runs, as it is drawn.
enum class StrokeCourse { Level, Upright, Rising, Falling }; // —, |, / and \ on the panel

// One switch of a switch lever and the leg the lamp test ("KPV") lights for each position of the lever.
struct SwitchLegRow {
    int lever = 0;
    int sw = 0;
    QString where;     // of a lever's two switches, which one ("levá", "horní" …); empty for one
    int normalLeg = 0; // the leg element lit with the lever in its normal position, 0 none
    int turnedLeg = 0; // … turned
    StrokeCourse normalCourse = StrokeCourse::Level;
    StrokeCourse turnedCourse = StrokeCourse::Level;
};

// Every switch of every switch lever in use, in the order of the levers.
std::vector<SwitchLegRow> SwitchLegRows(const StationState& station);

// The course of a stroke drawn from (x1, y1) to (x2, y2) on the panel, whose y runs downwards.
StrokeCourse CourseOf(int x1, int y1, int x2, int y2);
