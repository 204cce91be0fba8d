/*
 * Builds the help page's account of where clicks land on the two panels. It produces SVG rings on
 * each element's click point, an HTML table of the square each kind takes round its point, a note
 * of the elements whose squares meet, a list of buttons whose drawn faces partly answer a
 * neighbour, and a zoomed figure. PanelClickMarks lists a panel's elements in AllKinds order with
 * the mouse buttons they answer. The table, SharedPoints and TakenByAnother walk these marks and
 * ask PanelHitsAt which elements a pixel reaches. The panel images passed in must be the drawings
 * that show the buttons' resting images, because ShownButtonPixels compares colours pixel by
 * pixel.
 */
#include "ClickMarks.h"

#include "LeverNames.h"
#include "PngDataUrl.h"
#include "SignalBoxRouteTable.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/station/StationState.h"

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The kinds of each panel, in the order the press handles them.
constexpr PanelHitKind AllKinds[] = {
    PanelHitKind::RouteStart,       PanelHitKind::RouteEnd,       PanelHitKind::EmergencyCancel,
    PanelHitKind::BlockGrant,       PanelHitKind::BlockWithdraw,  PanelHitKind::BlockNotice,
    PanelHitKind::GroupCancel,      PanelHitKind::SwitchLever,    PanelHitKind::LampTest,
    PanelHitKind::SignalLever,      PanelHitKind::RouteLockLever, PanelHitKind::RouteSetLever,
    PanelHitKind::SignalClearLever, PanelHitKind::ReleaseLever,
};

// Only these two mouse buttons are examined; their order sets the order of rows in the table and
// of entries from TakenByAnother.
constexpr Qt::MouseButton MouseButtons[] = {Qt::LeftButton, Qt::RightButton};

// Czech caption of a kind, used in the table and as the fallback element name; the empty return
// after the switch is reached only for a value outside the listed kinds.
QString KindName(PanelHitKind kind) {
    switch (kind) {
    case PanelHitKind::RouteStart:
        return QStringLiteral("začáteční tlačítko „Odj“ / „Vj.“ (zelené)");
    case PanelHitKind::RouteEnd:
        return QStringLiteral("koncové tlačítko (bílé)");
    case PanelHitKind::EmergencyCancel:
        return QStringLiteral("nouzové rušení „NR“ (knoflík pod krytem)");
    case PanelHitKind::BlockGrant:
        return QStringLiteral("„US“ poloautobloku (dolní řada)");
    case PanelHitKind::BlockWithdraw:
        return QStringLiteral("„RS“ poloautobloku (dolní řada)");
    case PanelHitKind::BlockNotice:
        return QStringLiteral("„ODH“ poloautobloku");
    case PanelHitKind::GroupCancel:
        return QStringLiteral("skupinové rušení „RC“ (oranžové)");
    case PanelHitKind::SwitchLever:
        return QStringLiteral("stavěcí páka výhybky V (kulatý knoflík)");
    case PanelHitKind::LampTest:
        return QStringLiteral("zkouška žárovek KPV (šedé kolečko)");
    case PanelHitKind::SignalLever:
        return QStringLiteral("návěstní páka (šedá)");
    case PanelHitKind::RouteLockLever:
        return QStringLiteral("závěrná páka Z (bílá)");
    case PanelHitKind::RouteSetLever:
        return QStringLiteral("stavěcí páka cesty S (bílá)");
    case PanelHitKind::SignalClearLever:
        return QStringLiteral("páka povolující návěst P");
    case PanelHitKind::ReleaseLever:
        return QStringLiteral("uvolňovací páka U (zelená)");
    }
    return {};
}

// The place whose starts are `start` or whose group cancel is `groupCancel`; none when no place has it.
const DispatcherPlace* PlaceOf(const StationState& station, const std::vector<DispatcherPlace>& places,
                               int start, int groupCancel) {
    // Each place is tried by its departure start, then its entry start, and the first match wins;
    // an index that RouteStartButtons does not accept is skipped before its Group is read.
    for (const DispatcherPlace& place : places)
        for (const int k : {place.departureStart, place.entryStart})
            if (station.RouteStartButtons.valid(k) &&
                (k == start || station.RouteStartButtons[k].Group == groupCancel))
                return &place;
    return nullptr;
}

// An element's name in a sentence: the dispatcher panel's starts and group cancels by their places, the
// signal box's levers by their names on the lever map.
QString ElementName(const StationState& station, const std::vector<DispatcherPlace>& places, PanelHit hit) {
    // Starts and group cancels with no matching place, and kinds without a name of their own, fall
    // through to the caption and number, e.g. "koncové tlačítko (bílé) č. 3".
    const int k = hit.element;
    switch (hit.kind) {
    case PanelHitKind::RouteStart:
        if (const DispatcherPlace* place = PlaceOf(station, places, k, -1))
            return QStringLiteral("„%1“ místa %2").arg(StartButtonCaption(station, k), place->name);
        break;
    case PanelHitKind::GroupCancel:
        if (const DispatcherPlace* place = PlaceOf(station, places, -1, k))
            return QStringLiteral("„RC“ místa %1").arg(place->name);
        break;
    case PanelHitKind::SwitchLever:
        return SwitchLeverName(hit.element);
    case PanelHitKind::RouteLockLever:
        return RouteLockLeverName(hit.element);
    case PanelHitKind::RouteSetLever:
        return RouteSetLeverName(hit.element);
    case PanelHitKind::SignalClearLever:
        return SignalClearLeverName(hit.element);
    case PanelHitKind::ReleaseLever:
        return ReleaseLeverName(hit.element);
    case PanelHitKind::SignalLever:
        return QStringLiteral("návěstní páka");
    default:
        break;
    }
    return QStringLiteral("%1 č. %2").arg(KindName(hit.kind)).arg(k);
}

// Kinds measured against a push-button image in OnTheButton and TakenByAnother; emergency cancel,
// switch lever and lamp test get their own wording in Where and are skipped in TakenByAnother.
bool DrawnAsButton(PanelHitKind kind) {
    return kind != PanelHitKind::EmergencyCancel && kind != PanelHitKind::SwitchLever &&
           kind != PanelHitKind::LampTest;
}

// "1 bod", "2 body", "5 bodů".
QString Points(int n) {
    // The second form covers 2 to 4 and the third every other count, including 0 and negatives: 0
    // gives "0 bodů".
    return QStringLiteral("%1 %2").arg(n).arg(n == 1             ? QStringLiteral("bod")
                                              : n >= 2 && n <= 4 ? QStringLiteral("body")
                                                                 : QStringLiteral("bodů"));
}

// Same choice of form as Points, for rows: 3 gives "3 řádky", 12 gives "12 řádků".
QString Rows(int n) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1             ? QStringLiteral("řádek")
                                              : n >= 2 && n <= 4 ? QStringLiteral("řádky")
                                                                 : QStringLiteral("řádků"));
}

QString ButtonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? QStringLiteral("levé") : QStringLiteral("pravé");
}

// The square a press of a reach takes round `point`.
QRect Square(QPoint point, int reach) {
    // A reach r gives a side of 2r+1 pixels centred on the point: point (40, 30) with reach 4
    // spans x 36..44 and y 26..34 inclusive, and reach 0 is the single pixel.
    return {point.x() - reach, point.y() - reach, 2 * reach + 1, 2 * reach + 1};
}

// Where the square of `reach` lies on a button drawn for `point`.
QString OnTheButton(QPoint point, int reach, QSize buttonImage) {
    const QRect image = ButtonImageBox(point.x(), point.y(), buttonImage);
    const QRect square = Square(point, reach);
    // Only the overhang on the left is measured, and the text reports that figure for both sides.
    const int sides = image.left() - square.left();
    QString text = QStringLiteral("celá šířka tlačítka");
    if (sides > 0)
        text += QStringLiteral(" a %1 vlevo i vpravo od něj").arg(Points(sides));
    // above counts image rows the square misses at the top; below counts square rows past the
    // image's bottom. With image rows 10..21 and square rows 13..21, above is 3 and below 0, so
    // the text says from the 4th of 12 rows.
    const int above = square.top() - image.top();
    const int below = square.bottom() - image.bottom();
    // The last figure counts the point's row from the bottom, the bottom row being 1: bottom 21
    // and point row 17 give the 5th.
    text += QStringLiteral("; svisle od %1. z %2 shora (%3 %4 nebere) až %5 pod spodní okraj tlačítka. "
                           "Bod je uprostřed šířky, %6. řádek zdola.")
                .arg(above + 1)
                .arg(Rows(image.height()))
                .arg(above >= 5 ? QStringLiteral("horních") : QStringLiteral("horní"))
                .arg(Rows(above))
                .arg(Points(below))
                .arg(image.bottom() - point.y() + 1);
    return text;
}

QString Where(const StationState& station, PanelHitKind kind, Qt::MouseButton button, QSize buttonImage) {
    // Only element 1 of the kind is measured, so its reach and position stand for the whole kind
    // in the table.
    const int reach = PanelHitReach(kind, button);
    const QPoint point = PanelHitPoint(station, {kind, 1});
    if (DrawnAsButton(kind))
        return OnTheButton(point, reach, buttonImage);
    switch (kind) {
    case PanelHitKind::SwitchLever:
        return QStringLiteral("%1 na každou stranu od středu knoflíku: knoflík i s ukazatelem (jen hrot "
                              "ukazatele mířícího vlevo leží o bod dál).")
            .arg(Points(reach));
    case PanelHitKind::LampTest:
        return QStringLiteral("%1 na každou stranu od středu kolečka: jen jeho prostředek.")
            .arg(Points(reach));
    default: {
        QString text =
            QStringLiteral("%1 na každou stranu od středu knoflíku: celý knoflík.").arg(Points(reach));
        if (button == Qt::RightButton) {
            // The cover's size is found by scanning a 41 × 41 window round the point and uniting
            // every pixel HitsEmergencyCover accepts. A default QRect is null, and uniting with a
            // null rectangle gives the other one, so the first accepted pixel starts it; if none
            // is accepted, 0 × 0 is printed.
            QRect cover;
            for (int y = point.y() - 20; y <= point.y() + 20; ++y)
                for (int x = point.x() - 20; x <= point.x() + 20; ++x)
                    if (HitsEmergencyCover(x, y, point.x(), point.y()))
                        cover |= QRect(x, y, 1, 1);
            text +=
                QStringLiteral(" Kryt otevře a zavře i kliknutí na jeho držadlo vpravo od knoflíku (%1 × %2 "
                               "bodů).")
                    .arg(cover.width())
                    .arg(cover.height());
        }
        return text;
    }
    }
}

// The elements whose squares meet, by kind and number, with the number of points where a click reaches
// them all.
std::map<std::vector<std::pair<PanelHitKind, int>>, int> SharedPoints(const StationState& station) {
    // For each panel and mouse button, every pixel inside some element's square is examined once,
    // since seen restarts per pair. Where PanelHitsAt reports two or more elements, their kinds
    // and numbers in reported order form a key whose count grows by one. The same list met on both
    // buttons adds to one key, so a count can sum pixels over both buttons.
    std::map<std::vector<std::pair<PanelHitKind, int>>, int> shared;
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox})
        for (const Qt::MouseButton button : MouseButtons) {
            std::set<std::pair<int, int>> seen;
            for (const PanelClickMark& mark : PanelClickMarks(station, panel)) {
                const int reach = PanelHitReach(mark.hit.kind, button);
                // A kind that ignores this mouse button has a negative reach and adds no pixels.
                if (reach < 0)
                    continue;
                const QRect square = Square(mark.point, reach);
                for (int y = square.top(); y <= square.bottom(); ++y)
                    for (int x = square.left(); x <= square.right(); ++x) {
                        if (!seen.insert({x, y}).second)
                            continue;
                        const std::vector<PanelHit> hits = PanelHitsAt(station, panel, button, x, y);
                        if (hits.size() < 2)
                            continue;
                        std::vector<std::pair<PanelHitKind, int>> key;
                        for (const PanelHit& hit : hits)
                            key.push_back({hit.kind, hit.element});
                        ++shared[key];
                    }
            }
        }
    return shared;
}

} // namespace

// The first image of each colour serves as the resting one; the kind-to-colour choice must match
// the panel drawing, or ShownButtonPixels finds no pixel.
const QImage& RestingButtonImage(const ButtonImages& images, PanelHitKind kind) {
    switch (kind) {
    case PanelHitKind::RouteStart:
    case PanelHitKind::ReleaseLever:
        return images.GreenButtonImages[0][0];
    case PanelHitKind::RouteEnd:
    case PanelHitKind::RouteLockLever:
    case PanelHitKind::RouteSetLever:
        return images.WhiteButtonImages[0][0];
    case PanelHitKind::GroupCancel:
        return images.OrangeButtonImages[0][0];
    default:
        return images.PlainButtonImages[0];
    }
}

// Lays the resting image over the panel in the box for the element's point and keeps the panel
// pixels whose RGB, ignoring alpha, equals the image's. Pixels off the panel or fully transparent
// in the image are dropped.
std::vector<QPoint> ShownButtonPixels(const StationState& station, const ButtonImages& images,
                                      const QImage& panel, PanelHit hit) {
    const QImage& own = RestingButtonImage(images, hit.kind);
    const QPoint point = PanelHitPoint(station, hit);
    const QRect box = ButtonImageBox(point.x(), point.y(), own.size());
    std::vector<QPoint> pixels;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb drawn = own.pixel(x - box.left(), y - box.top());
            if (panel.valid(x, y) && qAlpha(drawn) != 0 &&
                (panel.pixel(x, y) & 0xffffff) == (drawn & 0xffffff))
                pixels.push_back({x, y});
        }
    return pixels;
}

// For each button element and each mouse button it answers, each shown pixel goes to ownRows if it
// reaches the element itself, to rows under its y if it reaches only others, and is ignored if it
// reaches nothing. One entry is made only when some row is taken.
std::vector<TakenRows> TakenByAnother(const StationState& station, const ButtonImages& images,
                                      const QImage& dispatcherPanel, const QImage& signalBoxPanel) {
    std::vector<TakenRows> taken;
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox})
        for (const PanelClickMark& mark : PanelClickMarks(station, panel)) {
            if (!DrawnAsButton(mark.hit.kind))
                continue;
            const std::vector<QPoint> pixels = ShownButtonPixels(
                station, images, panel == StationPanel::Dispatcher ? dispatcherPanel : signalBoxPanel,
                mark.hit);
            for (const Qt::MouseButton button : mark.buttons) {
                // The rows of the part that shows where another element takes the click.
                std::map<int, std::set<std::pair<PanelHitKind, int>>> rows;
                int points = 0;
                std::set<int> ownRows;
                for (const QPoint& pixel : pixels) {
                    const std::vector<PanelHit> hits =
                        PanelHitsAt(station, panel, button, pixel.x(), pixel.y());
                    // PanelHit must compare equal by kind and number for find to recognise the
                    // element's own hit.
                    if (std::find(hits.begin(), hits.end(), mark.hit) != hits.end()) {
                        ownRows.insert(pixel.y());
                    } else if (!hits.empty()) {
                        // Only the first reported hit is recorded for a taken pixel, so the
                        // element listed first by PanelHitsAt names the row.
                        rows[pixel.y()].insert({hits.front().kind, hits.front().element});
                        ++points;
                    }
                }
                if (rows.empty())
                    continue;
                // top holds when every taken row lies above the first own row, or when no pixel
                // reaches the element itself. Taken rows 10..11 with own rows from 12 give top; a
                // taken row 15 below own row 12 does not, and the text then counts points instead
                // of rows.
                const bool top = ownRows.empty() || rows.rbegin()->first < *ownRows.begin();
                // The taker reported is the smallest kind-and-number pair of the topmost taken
                // row; other elements in that row or in lower rows go unnamed.
                const auto& [kind, element] = *rows.begin()->second.begin();
                taken.push_back({mark.hit, {kind, element}, button, int(rows.size()), points, top});
            }
        }
    return taken;
}

// PanelOfHitKind places each kind on one panel. Elements are numbered 1 to PanelHitCount, and all
// elements of a kind share one list of mouse buttons with non-negative reach, which may be empty.
std::vector<PanelClickMark> PanelClickMarks(const StationState& station, StationPanel panel) {
    std::vector<PanelClickMark> marks;
    for (const PanelHitKind kind : AllKinds) {
        if (PanelOfHitKind(kind) != panel)
            continue;
        std::vector<Qt::MouseButton> buttons;
        for (const Qt::MouseButton button : MouseButtons)
            if (PanelHitReach(kind, button) >= 0)
                buttons.push_back(button);
        for (int k = 1; k <= PanelHitCount(station, kind); ++k)
            marks.push_back({{kind, k}, PanelHitPoint(station, {kind, k}), buttons});
    }
    return marks;
}

// The ".5" puts each circle on the middle of the point's pixel, radius 2 panel pixels; signal
// levers also get the class navestni.
QString ClickMarkRings(const std::vector<PanelClickMark>& marks) {
    QString svg;
    for (const PanelClickMark& mark : marks)
        svg += QStringLiteral("<circle cx=\"%1.5\" cy=\"%2.5\" r=\"2\" class=\"%3\"/>\n")
                   .arg(mark.point.x())
                   .arg(mark.point.y())
                   .arg(mark.hit.kind == PanelHitKind::SignalLever ? QStringLiteral("bod navestni")
                                                                   : QStringLiteral("bod"));
    return svg;
}

QString ClickAreaTable(const StationState& station, const std::vector<DispatcherPlace>& places,
                       const ButtonImages& images, const QImage& dispatcherPanel,
                       const QImage& signalBoxPanel) {
    // The green resting image gives the size used for every button kind in the Where texts.
    const QSize buttonSize = images.GreenButtonImages[0][0].size();
    QString html = QStringLiteral("<table class=\"klikani\">\n"
                                  "<tr><th>Prvek</th><th>Tlačítko myši</th><th>Bere kliknutí ve čtverci "
                                  "kolem bodu</th><th>Na prvku</th></tr>\n");
    for (const PanelHitKind kind : AllKinds) {
        const int left = PanelHitReach(kind, Qt::LeftButton);
        const int right = PanelHitReach(kind, Qt::RightButton);
        // One row for both buttons where they reach alike.
        const bool alike = left >= 0 && left == right && kind != PanelHitKind::EmergencyCancel;
        for (const Qt::MouseButton button : MouseButtons) {
            const int reach = PanelHitReach(kind, button);
            if (reach < 0 || (alike && button == Qt::RightButton))
                continue;
            // The square's side is 2·reach+1: a reach of 3 prints "7 × 7 bodů".
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3 × %3 bodů</td><td>%4</td></tr>\n")
                        .arg(KindName(kind), alike ? QStringLiteral("levé i pravé") : ButtonName(button))
                        .arg(2 * reach + 1)
                        .arg(Where(station, kind, button, buttonSize));
        }
    }
    html += QStringLiteral("</table>\n");
    QStringList meeting;
    // Each key of SharedPoints becomes one entry naming its elements joined by "a", followed by
    // the number of shared points.
    for (const auto& [hits, points] : SharedPoints(station)) {
        QStringList names;
        for (const auto& [kind, element] : hits)
            names << ElementName(station, places, {kind, element});
        meeting << QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(" a ")), Points(points));
    }
    // The full stop appended below closes the sentence in both cases, with or without the list of
    // exceptions.
    html += QStringLiteral("<p>Čtverce sousedních prvků se nepřekrývají");
    if (!meeting.isEmpty())
        html += QStringLiteral(", až na tyto, kde kliknutí zasáhne oba prvky najednou: %1. Klikejte proto na "
                               "kroužek, ne mezi prvky")
                    .arg(meeting.join(QStringLiteral(", ")));
    html += QStringLiteral(".</p>\n");
    const std::vector<TakenRows> taken = TakenByAnother(station, images, dispatcherPanel, signalBoxPanel);
    // With no taken rows the table ends without the list of buttons to click precisely.
    if (taken.empty())
        return html;
    html += QStringLiteral("<p>Kde stojí tlačítka těsně nad sebou, sahá čtverec horního tlačítka přes horní "
                           "řádky dolního: kliknutí na ně zasáhne tlačítko nad ním.</p>\n<ul>\n");
    for (const TakenRows& rows : taken) {
        const QString taker = ElementName(station, places, rows.taker);
        // The signal levers have no names of their own: each by the lever above it.
        const QString shown = rows.shown.kind == PanelHitKind::SignalLever
                                  ? QStringLiteral("návěstní páka pod %1").arg(taker)
                                  : ElementName(station, places, rows.shown);
        // When the taken part is not on top it is counted in points; otherwise in rows, with
        // "horních" for five or more rows to match the third form of Rows.
        const QString part = !rows.top        ? QStringLiteral("%1 tlačítka").arg(Points(rows.points))
                             : rows.rows >= 5 ? QStringLiteral("horních %1").arg(Rows(rows.rows))
                                              : QStringLiteral("horní %1").arg(Rows(rows.rows));
        // The verb is singular only for exactly one top row; counts of points always take "berou".
        html += QStringLiteral("<li>%1: %2 %3 kliknutí %4 tlačítkem myši pro %5</li>\n")
                    .arg(shown, part,
                         rows.top && rows.rows == 1 ? QStringLiteral("bere") : QStringLiteral("berou"),
                         rows.button == Qt::LeftButton ? QStringLiteral("levým") : QStringLiteral("pravým"),
                         taker);
    }
    html += QStringLiteral("</ul>\n<p>Na tato tlačítka klikejte přesně na jejich kroužek.</p>\n");
    return html;
}

QString ClickAreaFigure(const StationState& station, const QImage& dispatcherPanel,
                        const QImage& signalBoxPanel) {
    struct Sample {
        PanelHitKind kind;
        const QImage* panel;
        QString caption;
    };
    // Each sample shows element 1 of its kind, and the panel is chosen per sample because the
    // switch lever is on the signal box panel.
    const Sample samples[] = {
        {PanelHitKind::RouteStart, &dispatcherPanel, QStringLiteral("začáteční tlačítko")},
        {PanelHitKind::RouteEnd, &dispatcherPanel, QStringLiteral("koncové tlačítko")},
        {PanelHitKind::EmergencyCancel, &dispatcherPanel, QStringLiteral("NR (kryt zavřený)")},
        {PanelHitKind::SwitchLever, &signalBoxPanel, QStringLiteral("páka výhybky")},
    };
    constexpr int Half = 12; // panel pixels shown on each side of the point
    constexpr int Zoom = 6;  // screen points per panel pixel
    // Half 12 shows 25 panel pixels across, so a pane is 150 points; four panes with three gaps of
    // 16 make the view 648 wide and 168 high.
    constexpr int Pane = (2 * Half + 1) * Zoom;
    constexpr int Gap = 16;
    constexpr int CaptionHeight = 18;
    const int count = int(std::size(samples));
    QString svg = QStringLiteral("<svg class=\"mapa zvetseni\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"Zvětšená tlačítka a páka s čtvercem, který bere kliknutí\">\n")
                      .arg(count * Pane + (count - 1) * Gap)
                      .arg(Pane + CaptionHeight);
    for (int i = 0; i < count; ++i) {
        const Sample& sample = samples[i];
        const QPoint point = PanelHitPoint(station, {sample.kind, 1});
        // Nearest-neighbour scaling keeps each panel pixel a sharp 6 × 6 block.
        const QImage piece =
            sample.panel->copy(point.x() - Half, point.y() - Half, 2 * Half + 1, 2 * Half + 1)
                .scaled(Pane, Pane, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int left = i * (Pane + Gap);
        // The square is drawn for the left mouse button's reach only.
        const int reach = PanelHitReach(sample.kind, Qt::LeftButton);
        svg += QStringLiteral("<image x=\"%1\" y=\"0\" width=\"%2\" height=\"%2\" href=\"%3\"/>\n")
                   .arg(left)
                   .arg(Pane)
                   .arg(PngDataUrl(piece));
        // The square is offset (Half − reach)·Zoom from the pane's corner: reach 4 gives 48, with
        // a side of 9·6 = 54.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" class=\"ctverec\"/>\n")
                   .arg(left + (Half - reach) * Zoom)
                   .arg((Half - reach) * Zoom)
                   .arg((2 * reach + 1) * Zoom);
        // The centre 12·6 + 3 = 75 is the middle of the point's pixel; the radius is one panel
        // pixel.
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" class=\"bod\"/>\n")
                   .arg(left + Half * Zoom + Zoom / 2)
                   .arg(Half * Zoom + Zoom / 2)
                   .arg(Zoom);
        // The caption's baseline sits 4 points above the bottom of the caption strip.
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"cestna\">%3</text>\n")
                   .arg(left)
                   .arg(Pane + CaptionHeight - 4)
                   .arg(sample.caption);
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}
