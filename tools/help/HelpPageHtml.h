#pragma once

#include "SignalBoxRouteTable.h"

#include <QImage>
#include <QString>
#include <vector>

// The help page's generated parts, written in the page's language. Levers are named on the lever map by a
// letter of their kind and their number.

QString SwitchLeverName(int lever);      // "V3"
QString RouteLockLeverName(int lever);   // "Z3"
QString RouteSetLeverName(int lever);    // "S3"
QString SignalClearLeverName(int lever); // "P3"
QString ReleaseLeverName(int lever);     // "U3"

// The signal-box panel image with every lever's name written beside it, as an inline SVG picture.
QString SignalBoxLeverMap(const StationState& station, const QImage& panel);

// The table of the routes the box works, one row per route.
QString SignalBoxRouteTable(const StationState& station, const std::vector<SignalBoxRouteRow>& rows);

// The template with its placeholders replaced by the lever map and the route table; the placeholder
// names are the page's own: "@LEVER_MAP@" and "@SIGNAL_BOX_ROUTES@".
QString FillHelpTemplate(const QString& page, const QString& leverMap, const QString& routeTable);

inline const QString LeverMapPlaceholder = QStringLiteral("@LEVER_MAP@");
inline const QString RouteTablePlaceholder = QStringLiteral("@SIGNAL_BOX_ROUTES@");
