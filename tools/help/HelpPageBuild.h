#pragma once

#include "PlacedTrainTable.h"
#include "TrackGroupTable.h"

#include "simulator/panel/PanelView.h"

#include <QImage>
#include <QString>
#include <map>
#include <vector>

struct SimState;

// What the help page shows of the station besides its records: both panels as start-up paints them and
// the stations beyond its lines, the station's track groups with their trains and the trains put onto its
// tracks, as the default timetable has them.
struct HelpFacts {
    QImage signalBoxPanel;
    QImage dispatcherPanel;
    ButtonImages buttonImages;           // the images the panels draw their buttons with
    std::map<int, QString> neighbours;   // by line: the far station's short name ("Jeřmanice")
    std::map<int, QString> destinations; // by line: the far station's name after "do" ("Jeřmanic")
    std::vector<TrackGroupTableRow> trackGroups;
    std::vector<PlacedTrainRow> placedTrains;
};

// Builds the station and both panels as start-up does, with the button images of runDirectory/BMP, paints
// both panels and reads the default timetable of runDirectory for the names of the neighbours and the
// track groups; false with
// `error` set when the images or the timetable cannot be read.
bool BuildStationForHelp(SimState& state, HelpFacts& facts, const QString& runDirectory, QString& error);

// The help page: the template with the lever map, the place map, both route tables, the track groups of
// the station and the trains put onto its tracks.
QString HelpPageFromTemplate(const SimState& state, const HelpFacts& facts, const QString& templateText);
