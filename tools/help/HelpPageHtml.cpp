#include "HelpPageHtml.h"

#include "simulator/station/StationState.h"

#include <QBuffer>
#include <QStringList>

namespace {

QString Named(QChar kind, int lever) {
    return QStringLiteral("%1%2").arg(kind).arg(lever);
}

QString PngDataUrl(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A name written at (x, y) on the map, in the colour of its kind.
QString MapName(int x, int y, const QString& name, const char* cssClass) {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"%3\">%4</text>\n")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(cssClass), name);
}

// Button levers get their name above the button, switch knobs to the upper right of the knob.
template <typename Levers, typename Name>
QString ButtonLeverNames(const Levers& levers, Name name, const char* cssClass) {
    QString out;
    for (int k = 1; k <= levers.count(); ++k)
        out += MapName(levers[k].X - 5, levers[k].Y - 11, name(k), cssClass);
    return out;
}

QString PositionName(int turned) {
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
    if (twoLists)
        cell += QStringLiteral(" (%1. koncové tlačítko)").arg(row.list);
    return cell;
}

} // namespace

QString SwitchLeverName(int lever) {
    return Named(QLatin1Char('V'), lever);
}
QString RouteLockLeverName(int lever) {
    return Named(QLatin1Char('Z'), lever);
}
QString RouteSetLeverName(int lever) {
    return Named(QLatin1Char('S'), lever);
}
QString SignalClearLeverName(int lever) {
    return Named(QLatin1Char('P'), lever);
}
QString ReleaseLeverName(int lever) {
    return Named(QLatin1Char('U'), lever);
}

QString SignalBoxLeverMap(const StationState& station, const QImage& panel) {
    QString svg = QStringLiteral("<svg class=\"mapa\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"Panel stavědla č. 3 s označením pák\">\n")
                      .arg(panel.width())
                      .arg(panel.height());
    svg += QStringLiteral("<image width=\"%1\" height=\"%2\" href=\"%3\"/>\n")
               .arg(panel.width())
               .arg(panel.height())
               .arg(PngDataUrl(panel));
    for (int k = 1; k <= station.SwitchLevers.count(); ++k)
        svg += MapName(station.SwitchLevers[k].X + 6, station.SwitchLevers[k].Y - 5, SwitchLeverName(k),
                       "vyhybkova");
    svg += ButtonLeverNames(station.RouteLockLevers, RouteLockLeverName, "cestna");
    svg += ButtonLeverNames(station.RouteSetLevers, RouteSetLeverName, "cestna");
    svg += ButtonLeverNames(station.SignalClearLevers, SignalClearLeverName, "cestna");
    svg += ButtonLeverNames(station.ReleaseLevers, ReleaseLeverName, "cestna");
    svg += MapName(station.LampTestButton.X + 6, station.LampTestButton.Y + 4,
                   QStringLiteral("zkouška žárovek"), "vyhybkova");
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QString SignalBoxRouteTable(const StationState& station, const std::vector<SignalBoxRouteRow>& rows) {
    QString html = QStringLiteral(
        "<table class=\"cesty-stavedla\">\n"
        "<tr><th>Cesta (panel výpravčího)</th><th>Výhybkové páky</th><th>Závěrná</th><th>Stavěcí</th>"
        "<th>Povolující návěst</th><th>Uvolňovací</th></tr>\n");
    for (const SignalBoxRouteRow& row : rows) {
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

QString FillHelpTemplate(const QString& page, const QString& leverMap, const QString& routeTable) {
    QString filled = page;
    filled.replace(LeverMapPlaceholder, leverMap);
    filled.replace(RouteTablePlaceholder, routeTable);
    return filled;
}
