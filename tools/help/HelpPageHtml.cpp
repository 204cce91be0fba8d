/*
 * Turns station records and derived rows into the HTML tables and SVG maps of the help page. A map
 * is an SVG element whose background is the panel picture, embedded as a PNG data URL, with names
 * and marks drawn over it in panel pixels. On the lever map, each button lever's name tries spots
 * round the lever and keeps the nearest one clear of captions, buttons, knobs, earlier names and
 * earlier lead lines. Names are placed in lever order, so each one constrains the ones after it.
 * The route and exclusion tables emit a heading row whenever the place index changes, so their
 * rows must arrive grouped by place. FillHelpTemplate finally puts the parts into the page.
 */
#include "HelpPageHtml.h"

#include "ClickMarks.h"
#include "PngDataUrl.h"

#include "common/TextUtils.h"
#include "simulator/app/PanelFonts.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationState.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace {

// The opening of a map: an SVG picture of the panel image, to be named over and closed by "</svg>".
QString MapWithPicture(const QImage& panel, const QString& description) {
    // The same width and height set the viewBox and the image, so one SVG unit is one panel pixel
    // and names can use panel coordinates as they are.
    return QStringLiteral("<svg class=\"mapa\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">\n"
                          "<image width=\"%1\" height=\"%2\" href=\"%4\"/>\n")
        .arg(panel.width())
        .arg(panel.height())
        .arg(description, PngDataUrl(panel));
}

// A name written at (x, y) on the map, in the colour of its kind.
QString MapName(int x, int y, const QString& name, const char* cssClass) {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"%3\">%4</text>\n")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(cssClass), name);
}

// The box a name covers on a map, in the page's font for names (bold, 10 pixels, "svg.mapa text"),
// written from x on the baseline y, or centred on x.
QRect NameBox(const QString& name, int x, int y, bool centred) {
    // These settings must match the page's CSS for names; otherwise the boxes used to avoid
    // overlaps differ from what the browser draws.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    const QRect box = QFontMetrics(font).tightBoundingRect(name).translated(x, y);
    // Centring shifts the box left by half its width; a box 40 pixels wide moves 20 pixels.
    return centred ? box.translated(-box.width() / 2, 0) : box;
}

// The boxes of the signal-box panel's captions, as the panel draws them.
std::vector<QRect> CaptionBoxes(const StationState& station) {
    std::vector<QRect> boxes;
    for (int k = 1; k <= station.SignalBoxLabels.count(); ++k) {
        const TPanelLabel& label = station.SignalBoxLabels[k];
        const QFontMetrics metrics(PanelFont(QStringLiteral("Arial CE"), label.FontSize));
        // The label's Y is its top, so the ascent is added to reach the baseline that the bounding
        // rectangle is measured from.
        boxes.push_back(
            metrics.tightBoundingRect(label.Text).translated(label.X, label.Y + metrics.ascent()));
    }
    return boxes;
}

// The lamp test button's name on the lever map.
const QString LampTestName = QStringLiteral("zkouška žárovek");

// The box a button lever's image covers.
QRect ButtonBox(int x, int y) {
    // The box spans x-4 to x+5 and y-9 to y+2 round the lever's point.
    return {x - 4, y - 9, 10, 12};
}

template <typename Levers> void AddButtonBoxes(const Levers& levers, std::vector<QRect>& boxes) {
    for (int k = 1; k <= levers.count(); ++k)
        boxes.push_back(ButtonBox(levers[k].X, levers[k].Y));
}

template <typename Levers, typename Name>
void AddButtonLevers(const Levers& levers, Name name, const char* cssClass,
                     std::vector<LeverNamePlace>& out) {
    for (int k = 1; k <= levers.count(); ++k) {
        LeverNamePlace place;
        place.name = name(k);
        place.cssClass = QString::fromLatin1(cssClass);
        place.point = {levers[k].X, levers[k].Y};
        out.push_back(place);
    }
}

// The square a switch lever's knob and pointer keep of the panel.
QRect KnobBox(int x, int y) {
    // The square is 19 by 19 and centred on the point, from x-9 to x+9.
    return {x - 9, y - 9, 19, 19};
}

// Where a name `width` pixels wide may go round a button lever at (x, y), as the left end of its baseline:
// above and below the button, beside it and on the diagonals, each a step further out in turn.
std::vector<QPoint> NameSpots(int x, int y, int width) {
    // There are six distances times eight positions, giving 48 spots ordered by distance first.
    // Within each distance, the order is above, below, right, left, then the four diagonals. Below
    // sits at y+13, against y-11 above, so the text clears the button box's bottom edge.
    std::vector<QPoint> spots;
    for (const int d : {0, 6, 12, 18, 24, 30}) {
        spots.push_back({x - width / 2, y - 11 - d});
        spots.push_back({x - width / 2, y + 13 + d});
        spots.push_back({x + 7 + d, y + 1});
        spots.push_back({x - 7 - d - width, y + 1});
        spots.push_back({x + 7 + d, y - 11 - d});
        spots.push_back({x - 7 - d - width, y - 11 - d});
        spots.push_back({x + 7 + d, y + 13 + d});
        spots.push_back({x - 7 - d - width, y + 13 + d});
    }
    return spots;
}

// Whether the straight line from `a` to `b` runs through `box`.
bool Crosses(QPoint a, QPoint b, const QRect& box) {
    // The line is walked in max(|dx|, |dy|) integer steps, with each step a pixel to test. From
    // (0,0) to (4,2) the pixels tested are (0,0), (1,0), (2,1), (3,1) and (4,2). Equal ends test
    // only `a`.
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int n = 0; n <= steps; ++n) {
        const int x = a.x() + (steps == 0 ? 0 : (b.x() - a.x()) * n / steps);
        const int y = a.y() + (steps == 0 ? 0 : (b.y() - a.y()) * n / steps);
        if (box.contains(x, y))
            return true;
    }
    return false;
}

// Whether the segments a-b and c-d meet.
bool SegmentsMeet(QPoint a, QPoint b, QPoint c, QPoint d) {
    // The sign of the cross product tells which side of p-q the point r lies on (0 on the line).
    // It is computed in 64 bits so the products of pixel differences cannot overflow.
    const auto side = [](QPoint p, QPoint q, QPoint r) {
        const long long cross =
            1LL * (q.x() - p.x()) * (r.y() - p.y()) - 1LL * (q.y() - p.y()) * (r.x() - p.x());
        return (cross > 0) - (cross < 0);
    };
    const auto within = [](QPoint p, QPoint q, QPoint r) {
        return std::min(p.x(), q.x()) <= r.x() && r.x() <= std::max(p.x(), q.x()) &&
               std::min(p.y(), q.y()) <= r.y() && r.y() <= std::max(p.y(), q.y());
    };
    const int d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    // The segments cross properly when each one's ends lie on opposite sides of the other.
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // Otherwise they meet only where an end lies on the other segment, which covers touching ends
    // and collinear overlap.
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// The longest line from a lever's name to its point, in panel pixels.
constexpr int MaxLead = 40;

// The point of `box` nearest to `p`.
QPoint NearestPointOf(const QRect& box, QPoint p) {
    // A point inside the box is returned unchanged; QRect's right() and bottom() are the last
    // pixels inside the box.
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

QString CourseName(StrokeCourse course) {
    switch (course) {
    case StrokeCourse::Level:
        return QStringLiteral("vodorovná (—)");
    case StrokeCourse::Upright:
        return QStringLiteral("svislá (|)");
    case StrokeCourse::Rising:
        return QStringLiteral("šikmá (/)");
    case StrokeCourse::Falling:
        return QStringLiteral("šikmá (\\)");
    }
    return {};
}

QString PositionName(int turned) {
    // Any nonzero value counts as turned.
    return turned != 0 ? QStringLiteral("<b>otočená</b>") : QStringLiteral("základní");
}

QString SwitchLeverList(const std::vector<SwitchLeverSetting>& settings) {
    QStringList parts;
    for (const SwitchLeverSetting& s : settings)
        parts << QStringLiteral("%1&nbsp;%2").arg(SwitchLeverName(s.lever), PositionName(s.turned));
    return parts.join(QStringLiteral(", "));
}

QString RouteCell(const SignalBoxRouteRow& row, bool twoLists) {
    QString cell = QStringLiteral("%1 %2 → %3").arg(row.place, row.startLabel, row.endTrack);
    // The list number is added only for starts with a second list, where a route needs one end
    // from each list.
    if (twoLists)
        cell += QStringLiteral(" (%1. koncové tlačítko)").arg(row.list);
    return cell;
}

// The rectangle round a place's two start buttons and its group cancel, as their images cover it.
QRect PlaceBox(const StationState& station, const DispatcherPlace& place) {
    QRect box;
    // Each image covers 12 by 12 pixels from (x-4, y-9). Uniting with the empty starting rectangle
    // gives just the first image's box.
    const auto cover = [&box](int x, int y) { box |= QRect(x - 4, y - 9, 12, 12); };
    for (const int start : {place.departureStart, place.entryStart}) {
        if (!station.RouteStartButtons.valid(start))
            continue;
        const TRouteStartButton& button = station.RouteStartButtons[start];
        cover(button.X, button.Y);
        if (station.GroupCancelButtons.valid(button.Group))
            cover(station.GroupCancelButtons[button.Group].X, station.GroupCancelButtons[button.Group].Y);
    }
    // A 3-pixel margin keeps the drawn rectangle off the buttons' images.
    return box.adjusted(-3, -3, 3, 3);
}

QString Quoted(const QString& text) {
    return QStringLiteral("„%1“").arg(text);
}

// Track names in the order of their numbers, each once.
QString TrackList(QStringList tracks) {
    tracks.removeDuplicates();
    std::stable_sort(tracks.begin(), tracks.end(),
                     [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return tracks.join(QStringLiteral(", "));
}

QString PlaceHeading(const StationState& station, const DispatcherPlace& place,
                     const std::map<int, QString>& destinations) {
    const QString departure = Quoted(StartButtonCaption(station, place.departureStart));
    const QString entry = Quoted(StartButtonCaption(station, place.entryStart));
    // The direction of list 1's first end decides which start's text runs a train out and which
    // runs one in.
    const bool departureLeavesFirst = StartLeavesListTracks(station, place.departureStart, 1);
    QString text = QStringLiteral("<b>%1</b> – ").arg(place.name);
    // There are three kinds of heading: a place beyond a line, a junction with two end lists, and
    // a junction with one.
    if (place.line != 0) {
        const auto to = destinations.find(place.line);
        text += QStringLiteral("trať do %1 (%2 %3). ")
                    .arg(to == destinations.end() ? QString() : to->second,
                         place.tracks[0].size() == 1 ? QStringLiteral("kolej") : QStringLiteral("koleje"),
                         TrackList(place.tracks[0]));
        const QString out = QStringLiteral("z koleje na trať (odjezd)");
        const QString in = QStringLiteral("z trati na kolej (vjezd)");
        text += QStringLiteral("%1 staví cestu %2, %3 cestu %4. ")
                    .arg(departure, departureLeavesFirst ? out : in, entry, departureLeavesFirst ? in : out);
    } else if (!place.tracks[1].isEmpty()) {
        const QString first = QStringLiteral("koleje %1").arg(TrackList(place.tracks[0]));
        const QString second = QStringLiteral("koleje %1").arg(TrackList(place.tracks[1]));
        text += QStringLiteral("spojka: 1. skupina %1, 2. skupina %2. ").arg(first, second);
        text +=
            QStringLiteral("%1 vede z %2. skupiny do %3. skupiny, %4 opačně. Zvolte jedno koncové tlačítko "
                           "z každé skupiny (pořadí nerozhoduje). ")
                .arg(departure)
                .arg(departureLeavesFirst ? 1 : 2)
                .arg(departureLeavesFirst ? 2 : 1)
                .arg(entry);
    } else {
        text += QStringLiteral("spojka ke kolejím %1. ").arg(TrackList(place.tracks[0]));
    }
    text += place.signalBox ? QStringLiteral("Cestu dokončuje stavědlo č. 3.")
                            : QStringLiteral("Cestu postaví panel výpravčího sám.");
    return text;
}

// The end of a route as the exclusion table names it: its track, and the caption of a second end button
// at the same end of the track.
QString EndName(const RouteChoiceRow& choice) {
    return choice.variant.isEmpty() ? choice.endTrack
                                    : QStringLiteral("%1 (%2)").arg(choice.endTrack, Quoted(choice.variant));
}

// The ends of a start's routes in a list, in the order of their tracks' numbers; a second end button of a
// track follows its first.
QString EndList(const std::vector<const RouteChoiceRow*>& routes) {
    std::vector<const RouteChoiceRow*> sorted = routes;
    // The sort is stable, so ends with equal track numbers keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RouteChoiceRow* a, const RouteChoiceRow* b) {
        return a->endTrack.toInt() < b->endTrack.toInt();
    });
    QStringList names;
    for (const RouteChoiceRow* route : sorted)
        names << EndName(*route);
    return names.join(QStringLiteral(", "));
}

// The set routes of an exclusion list, by place and start: "CH Vj. → 101, 105"; a place whose two starts
// keep off the same ends is named once for both.
QString ExcludingRoutes(const StationState& station, const std::vector<DispatcherPlace>& places,
                        const std::vector<RouteChoiceRow>& choices,
                        const std::vector<std::size_t>& excluding) {
    QStringList parts;
    for (std::size_t p = 0; p < places.size(); ++p) {
        std::vector<const RouteChoiceRow*> departures;
        std::vector<const RouteChoiceRow*> entries;
        for (const std::size_t k : excluding)
            if (choices[k].place == p)
                (choices[k].start == places[p].departureStart ? departures : entries).push_back(&choices[k]);
        const QString departure = StartButtonCaption(station, places[p].departureStart);
        const QString entry = StartButtonCaption(station, places[p].entryStart);
        // If the departure and entry lists print the same, one part names both starts. An empty
        // departure list never merges, so entries alone print on their own.
        if (!departures.empty() && EndList(departures) == EndList(entries)) {
            parts << QStringLiteral("%1 %2 i %3 → %4")
                         .arg(places[p].name, departure, entry, EndList(departures));
            continue;
        }
        if (!departures.empty())
            parts << QStringLiteral("%1 %2 → %3").arg(places[p].name, departure, EndList(departures));
        if (!entries.empty())
            parts << QStringLiteral("%1 %2 → %3").arg(places[p].name, entry, EndList(entries));
    }
    // An empty exclusion list gives a fixed text instead of an empty cell.
    return parts.isEmpty() ? QStringLiteral("žádná cesta jiného místa") : parts.join(QStringLiteral("; "));
}

// What a train does at the station, as the group table says it.
QString CallName(StationCall call) {
    switch (call) {
    case StationCall::Starts:
        return QStringLiteral("začíná");
    case StationCall::Ends:
        return QStringLiteral("končí");
    case StationCall::Stops:
        return QStringLiteral("zastaví a jede dál");
    case StationCall::Passes:
        return QStringLiteral("projíždí (pr)");
    }
    return {};
}

} // namespace

std::vector<LeverNamePlace> ButtonLeverNamePlaces(const StationState& station) {
    std::vector<LeverNamePlace> places;
    AddButtonLevers(station.RouteLockLevers, RouteLockLeverName, "cestna", places);
    AddButtonLevers(station.RouteSetLevers, RouteSetLeverName, "cestna", places);
    AddButtonLevers(station.SignalClearLevers, SignalClearLeverName, "cestna", places);
    AddButtonLevers(station.ReleaseLevers, ReleaseLeverName, "cestna", places);
    // `taken` gathers everything a name may not cover. `buttons` is kept apart because a lead line
    // may not cross a button either, except the lever's own.
    std::vector<QRect> taken = CaptionBoxes(station);
    std::vector<QRect> buttons;
    for (const LeverNamePlace& place : places)
        buttons.push_back(ButtonBox(place.point.x(), place.point.y()));
    AddButtonBoxes(station.SignalLevers, buttons);
    taken.insert(taken.end(), buttons.begin(), buttons.end());
    for (int k = 1; k <= station.SwitchLevers.count(); ++k) {
        const TSwitchLever& lever = station.SwitchLevers[k];
        taken.push_back(KnobBox(lever.X, lever.Y));
        // Switch lever names are drawn at (X+6, Y-5) by SignalBoxLeverMap, so the same spot is
        // reserved here.
        taken.push_back(NameBox(SwitchLeverName(k), lever.X + 6, lever.Y - 5, false));
    }
    taken.push_back(KnobBox(station.LampTestButton.X, station.LampTestButton.Y));
    taken.push_back(NameBox(LampTestName, station.LampTestButton.X + 6, station.LampTestButton.Y + 4, false));
    // A name must lie wholly within the panel picture.
    const QRect inside(0, 0, PanelImageWidth, PanelImageHeight);
    std::vector<QRect> names;
    std::vector<std::pair<QPoint, QPoint>> leads;
    for (LeverNamePlace& place : places) {
        const int x = place.point.x();
        const int y = place.point.y();
        // The width is measured once at the origin, since moving the box does not change it.
        const int width = NameBox(place.name, 0, 0, false).width();
        const std::vector<QPoint> spots = NameSpots(x, y, width);
        // The free spot whose name lies nearest to the lever's point, the first of equals.
        place.baseline = spots.front();
        int nearest = -1;
        for (const QPoint& spot : spots) {
            // The box is grown by one pixel on each side, so accepted names keep a gap from
            // whatever they must avoid.
            const QRect box = NameBox(place.name, spot.x(), spot.y(), false).adjusted(-1, -1, 1, 1);
            const QRect own = ButtonBox(x, y);
            const QPoint end = NearestPointOf(box, place.point);
            const bool free = inside.contains(box) &&
                              std::none_of(taken.begin(), taken.end(),
                                           [&box](const QRect& other) { return other.intersects(box); }) &&
                              std::none_of(buttons.begin(), buttons.end(), [&](const QRect& button) {
                                  return button != own && Crosses(end, place.point, button);
                              });
            const QPoint away = end - place.point;
            // Squared distance is checked against 40 × 40 = 1600; a lead of 30 pixels across and
            // 30 down gives 1800 and is rejected.
            const int distance = QPoint::dotProduct(away, away);
            // The new lead may not touch an earlier lead or pass through an earlier name, and the
            // new name may not lie on an earlier lead.
            const bool clearOfLeads =
                std::none_of(leads.begin(), leads.end(),
                             [&](const std::pair<QPoint, QPoint>& lead) {
                                 return SegmentsMeet(lead.first, lead.second, end, place.point) ||
                                        Crosses(lead.first, lead.second, box);
                             }) &&
                std::none_of(names.begin(), names.end(),
                             [&](const QRect& name) { return Crosses(end, place.point, name); });
            // Only a strictly nearer spot replaces the current one, so among equal distances the
            // first in NameSpots order wins.
            if (free && clearOfLeads && distance <= MaxLead * MaxLead &&
                (nearest < 0 || distance < nearest)) {
                place.baseline = spot;
                nearest = distance;
            }
        }
        place.box = NameBox(place.name, place.baseline.x(), place.baseline.y(), false);
        // The accepted name and its lead are recorded, so every later lever avoids them.
        taken.push_back(place.box.adjusted(-1, -1, 1, 1));
        names.push_back(place.box.adjusted(-1, -1, 1, 1));
        leads.push_back({NearestPointOf(place.box.adjusted(-1, -1, 1, 1), place.point), place.point});
    }
    return places;
}

QString SignalBoxLeverMap(const StationState& station, const QImage& panel) {
    QString svg = MapWithPicture(panel, QStringLiteral("Panel stavědla č. 3 s označením pák"));
    for (int k = 1; k <= station.SwitchLevers.count(); ++k)
        svg += MapName(station.SwitchLevers[k].X + 6, station.SwitchLevers[k].Y - 5, SwitchLeverName(k),
                       "vyhybkova");
    // Each button lever's name leads by a line to the point of the lever that takes a click, marked by a
    // ring; the lines first, so that no name lies under another's line.
    const std::vector<LeverNamePlace> places = ButtonLeverNamePlaces(station);
    for (const LeverNamePlace& place : places) {
        // The lead's end is worked out exactly as in the placement, so the line drawn is the one
        // that was checked.
        const QPoint end = NearestPointOf(place.box.adjusted(-1, -1, 1, 1), place.point);
        // Adding .5 to the lever's coordinates ends the line at the centre of the point's pixel.
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3.5\" y2=\"%4.5\" class=\"k-pace\"/>\n")
                   .arg(end.x())
                   .arg(end.y())
                   .arg(place.point.x())
                   .arg(place.point.y());
    }
    // Every lever's point, the switch levers' and the signal levers' as well, which have no line.
    svg += ClickMarkRings(PanelClickMarks(station, StationPanel::SignalBox));
    for (const LeverNamePlace& place : places)
        svg += MapName(place.baseline.x(), place.baseline.y(), place.name,
                       place.cssClass.toLatin1().constData());
    svg += MapName(station.LampTestButton.X + 6, station.LampTestButton.Y + 4, LampTestName, "vyhybkova");
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QString SwitchLegTable(const std::vector<SwitchLegRow>& rows) {
    QString html = QStringLiteral("<table class=\"vetve\">\n"
                                  "<tr><th>Páka</th><th>Základní poloha: KPV rozsvítí větev</th>"
                                  "<th>Otočená poloha: KPV rozsvítí větev</th></tr>\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Two consecutive rows for the same lever merge into one table row, and the second row is
        // skipped by the extra increment.
        const bool two = i + 1 < rows.size() && rows[i + 1].lever == rows[i].lever;
        const auto cell = [&](StrokeCourse first, StrokeCourse second) {
            if (!two)
                return CourseName(first);
            return QStringLiteral("%1 výhybka %2, %3 výhybka %4")
                .arg(rows[i].where, CourseName(first), rows[i + 1].where, CourseName(second));
        };
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(SwitchLeverName(rows[i].lever),
                         cell(rows[i].normalCourse, two ? rows[i + 1].normalCourse : rows[i].normalCourse),
                         cell(rows[i].turnedCourse, two ? rows[i + 1].turnedCourse : rows[i].turnedCourse));
        if (two)
            ++i;
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString SignalBoxRouteTable(const StationState& station, const std::vector<SignalBoxRouteRow>& rows) {
    QString html = QStringLiteral(
        "<table class=\"cesty-stavedla\">\n"
        "<tr><th>Cesta (panel výpravčího)</th><th>Výhybkové páky</th><th>Závěrná</th><th>Stavěcí</th>"
        "<th>Povolující návěst</th><th>Uvolňovací</th></tr>\n");
    for (const SignalBoxRouteRow& row : rows) {
        // A start's second list decides whether its routes are captioned with an end-button
        // number.
        const bool twoLists = station.RouteStartButtons[row.startButton].List2Count != 0;
        html +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>\n")
                .arg(RouteCell(row, twoLists), SwitchLeverList(row.switchLevers),
                     RouteLockLeverName(row.routeLockLever), RouteSetLeverName(row.routeSetLever),
                     SignalClearLeverName(row.signalClearLever), ReleaseLeverName(row.releaseLever));
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString DispatcherPlaceMap(const StationState& station, const QImage& panel,
                           const std::vector<DispatcherPlace>& places,
                           const std::map<int, QString>& neighbours) {
    QString svg = MapWithPicture(panel, QStringLiteral("Panel dispozičního výpravčího s označením míst"));
    std::vector<QRect> boxes;
    for (const DispatcherPlace& place : places)
        boxes.push_back(PlaceBox(station, place));
    for (std::size_t p = 0; p < places.size(); ++p) {
        const QRect& box = boxes[p];
        // The name goes below the box, or above it where another place lies just below.
        const bool above = std::any_of(boxes.begin(), boxes.end(), [&box](const QRect& other) {
            return other != box && other.left() < box.right() && box.left() < other.right() &&
                   other.top() >= box.top() && other.top() - box.bottom() < 30;
        });
        QString name = places[p].name;
        // The neighbour's name is added only for places beyond a line whose neighbour is known.
        if (const auto to = neighbours.find(places[p].line); places[p].line != 0 && to != neighbours.end())
            name += QStringLiteral(" – ") + to->second;
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" class=\"misto\"/>\n")
                   .arg(box.x())
                   .arg(box.y())
                   .arg(box.width())
                   .arg(box.height());
        // The baseline sits 12 pixels below the box, or 3 pixels above its top.
        svg += MapName(box.x(), above ? box.top() - 3 : box.bottom() + 12, name, "misto");
    }
    svg += ClickMarkRings(PanelClickMarks(station, StationPanel::Dispatcher));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QString DispatcherRouteTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                             const std::vector<DispatcherRouteRow>& rows,
                             const std::map<int, QString>& destinations) {
    QString html = QStringLiteral("<table class=\"cesty-panelu\">\n"
                                  "<tr><th>Místo</th><th>Koncové tlačítko</th><th>Skupina</th>"
                                  "<th>Dokončuje stavědlo</th></tr>\n");
    // places.size() is never a valid index, so the first row always opens a heading.
    std::size_t heading = places.size();
    for (const DispatcherRouteRow& row : rows) {
        const DispatcherPlace& place = places[row.place];
        if (row.place != heading) {
            heading = row.place;
            html += QStringLiteral("<tr id=\"misto-%1\"><th colspan=\"4\">%2</th></tr>\n")
                        .arg(place.name, PlaceHeading(station, place, destinations));
        }
        QString end = QStringLiteral("kolej %1, %2 konec")
                          .arg(row.endTrack, row.leftEnd ? QStringLiteral("levý") : QStringLiteral("pravý"));
        if (!row.variant.isEmpty())
            end += QStringLiteral(", tlačítko %1 (jízda jinou cestou)").arg(Quoted(row.variant));
        html +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                .arg(place.name, end,
                     place.tracks[1].isEmpty() ? QStringLiteral("–") : QStringLiteral("%1.").arg(row.list),
                     place.signalBox ? QStringLiteral("ano") : QStringLiteral("ne"));
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString RouteExclusionTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                            const std::vector<RouteChoiceRow>& choices,
                            const std::vector<std::vector<std::size_t>>& exclusions) {
    QString html = QStringLiteral("<table class=\"vylouceni\">\n"
                                  "<tr><th>Cesta</th><th>Zůstane jen zvolená, dokud stojí cesta</th></tr>\n");
    // Choices already merged into an earlier row are skipped.
    std::vector<bool> listed(choices.size(), false);
    std::size_t heading = places.size();
    for (std::size_t c = 0; c < choices.size(); ++c) {
        if (listed[c])
            continue;
        const RouteChoiceRow& choice = choices[c];
        if (choice.place != heading) {
            heading = choice.place;
            html += QStringLiteral("<tr id=\"vylouceni-%1\"><th colspan=\"2\">%1</th></tr>\n")
                        .arg(places[choice.place].name);
        }
        std::vector<const RouteChoiceRow*> same;
        // Later choices of the same start with an identical exclusion list join this row, even
        // when they are not adjacent to it.
        for (std::size_t k = c; k < choices.size(); ++k)
            if (!listed[k] && choices[k].start == choice.start && exclusions[k] == exclusions[c]) {
                same.push_back(&choices[k]);
                listed[k] = true;
            }
        html += QStringLiteral("<tr><td>%1 %2 → %3</td><td>%4</td></tr>\n")
                    .arg(places[choice.place].name, StartButtonCaption(station, choice.start), EndList(same),
                         ExcludingRoutes(station, places, choices, exclusions[c]));
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString TrackGroupTable(const std::vector<TrackGroupTableRow>& rows) {
    QString html = QStringLiteral("<table class=\"skupiny\">\n"
                                  "<tr><th>Skupina</th><th>Koleje</th><th>Druh</th><th>Ze směru</th>"
                                  "<th>Na směr</th><th>V Tarnovci</th><th>Vlaky</th></tr>\n");
    const auto orDash = [](const QString& text) { return text.isEmpty() ? QStringLiteral("–") : text; };
    for (const TrackGroupTableRow& row : rows) {
        // The span is at least 1, so a group without trains still takes a row.
        const std::size_t span = std::max<std::size_t>(row.trains.size(), 1);
        const QString head = QStringLiteral("<td rowspan=\"%1\">%2</td><td rowspan=\"%1\">%3</td>")
                                 .arg(span)
                                 .arg(row.group)
                                 .arg(row.tracks.join(QStringLiteral(", ")));
        // The group and track cells carry the rowspan and are written only in the group's first
        // row.
        if (row.trains.empty())
            html += QStringLiteral("<tr id=\"skupina-%1\">%2<td colspan=\"5\">žádný vlak</td></tr>\n")
                        .arg(row.group)
                        .arg(head);
        for (std::size_t k = 0; k < row.trains.size(); ++k) {
            const TrackGroupTrains& use = row.trains[k];
            html += QStringLiteral("<tr%1>%2<td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>\n")
                        .arg(k == 0 ? QStringLiteral(" id=\"skupina-%1\"").arg(row.group) : QString(),
                             k == 0 ? head : QString(), use.kind, orDash(use.from), orDash(use.to),
                             CallName(use.call), use.numbers.join(QStringLiteral(", ")));
        }
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString PlacedTrainTable(const std::vector<PlacedTrainRow>& rows) {
    QString html = QStringLiteral("<table class=\"pristaveni\">\n"
                                  "<tr><th>Vlak</th><th>Kolej</th><th>Přistavení</th><th>Odjezd</th>"
                                  "<th>Na směr</th><th>Jede</th><th>Na téže koleji před ním</th></tr>\n");
    const auto time = [](double t) { return TimeToText(false, t).trimmed(); };
    for (const PlacedTrainRow& row : rows) {
        // A probability of 0 means the train always runs; otherwise the text shows it as 1:n.
        const QString runs = row.probability != 0 ? QStringLiteral("někdy (1:%1)").arg(row.probability)
                                                  : QStringLiteral("vždy");
        const QString before =
            row.before.isEmpty() ? QStringLiteral("–") : row.before.join(QStringLiteral(", "));
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>"
                               "<td>%7</td></tr>\n")
                    .arg(row.name, row.track, time(row.placeTime), time(row.departure), row.to, runs, before);
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QString FillHelpTemplate(const QString& page, const std::vector<std::pair<QString, QString>>& parts) {
    QString filled = page;
    // Replacements run in the order of `parts`, each over the page as filled so far.
    for (const auto& [placeholder, text] : parts)
        filled.replace(placeholder, text);
    return filled;
}
