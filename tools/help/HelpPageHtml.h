#pragma once

#include "DispatcherRouteTable.h"
#include "LeverNames.h"
#include "PlacedTrainTable.h"
#include "RouteExclusionTable.h"
#include "SignalBoxRouteTable.h"
#include "SwitchLegTable.h"
#include "TrackGroupTable.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <map>
#include <utility>
#include <vector>

// The help page's generated parts, written in the page's language. Levers are named on the lever map as
// LeverNames.h names them.

// Where the lever map writes the name of a lever that a route uses and that is drawn as a button (the
// route-lock, route-set, signal-clear and release levers): beside its button, inside the panel image, clear
// of the panel's captions, of every button and knob and of the other names, with the line from the name to
// the lever's point crossing no other button and no other name's line.
struct LeverNamePlace {
    QString name;
    QString cssClass;
    QPoint point;    // the lever's point: a click within 4 pixels of it takes the lever
    QPoint baseline; // the left end of the name's baseline
    QRect box;       // the box the name covers, in the page's font for names
};
std::vector<LeverNamePlace> ButtonLeverNamePlaces(const StationState& station);

// The signal-box panel image with every lever's name written beside it, as an inline SVG picture; a line
// leads from each button lever's name to the lever's point, marked by a ring; the signal levers, which no
// route needs, have their point marked without a name.
QString SignalBoxLeverMap(const StationState& station, const QImage& panel);

// The table of what the lamp test shows of each switch lever: the course of the lit leg of each of its
// switches in the lever's normal and turned position.
QString SwitchLegTable(const std::vector<SwitchLegRow>& rows);

// The table of the routes the box works, one row per route.
QString SignalBoxRouteTable(const StationState& station, const std::vector<SignalBoxRouteRow>& rows);

// The dispatcher panel image with every place marked round its start buttons and named, as an inline SVG
// picture. `neighbours` gives the short name of the station beyond each line.
QString DispatcherPlaceMap(const StationState& station, const QImage& panel,
                           const std::vector<DispatcherPlace>& places,
                           const std::map<int, QString>& neighbours);

// The table of every route of the dispatcher panel, grouped by place; each place's heading says what it
// joins and which way its "Odj" and "Vj." run. `destinations` gives the name of the station beyond each
// line in the form that follows "do" ("do Jeřmanic").
QString DispatcherRouteTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                             const std::vector<DispatcherRouteRow>& rows,
                             const std::map<int, QString>& destinations);

// The table of the routes that keep others from being set: for each route of the dispatcher panel,
// chosen with either start of its place, the set routes of other places under which it stays only chosen.
// The routes of one start that the same routes keep off share a row.
QString RouteExclusionTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                            const std::vector<RouteChoiceRow>& choices,
                            const std::vector<std::vector<std::size_t>>& exclusions);

// The table of the station's track groups: each group's tracks and the trains whose timetable entry names
// it, by kind, direction and what they do at the station.
QString TrackGroupTable(const std::vector<TrackGroupTableRow>& rows);

// The table of the trains the timetable puts onto the station's tracks: each train's track, the time it is
// put there, its departure and where it goes, whether it runs every day, and the trains above it that are
// put onto the same track.
QString PlacedTrainTable(const std::vector<PlacedTrainRow>& rows);

// The template with each placeholder replaced by its generated part; the placeholder names are the
// page's own.
QString FillHelpTemplate(const QString& page, const std::vector<std::pair<QString, QString>>& parts);

inline const QString LeverMapPlaceholder = QStringLiteral("@LEVER_MAP@");
inline const QString RouteTablePlaceholder = QStringLiteral("@SIGNAL_BOX_ROUTES@");
inline const QString PlaceMapPlaceholder = QStringLiteral("@DISPATCHER_PLACES@");
inline const QString DispatcherRoutesPlaceholder = QStringLiteral("@DISPATCHER_ROUTES@");
inline const QString RouteExclusionsPlaceholder = QStringLiteral("@ROUTE_EXCLUSIONS@");
inline const QString SwitchLegsPlaceholder = QStringLiteral("@SWITCH_LEGS@");
inline const QString TrackGroupsPlaceholder = QStringLiteral("@TRACK_GROUPS@");
inline const QString PlacedTrainsPlaceholder = QStringLiteral("@PLACED_TRAINS@");
