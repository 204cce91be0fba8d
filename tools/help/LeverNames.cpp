/*
 * Each lever name is the kind's letter followed by the lever's decimal number, built by one shared
 * helper; lever 3 of the route-lock kind gives "Z3".
 */
#include "LeverNames.h"

namespace {

QString Named(QChar kind, int lever) {
    return QStringLiteral("%1%2").arg(kind).arg(lever);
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
