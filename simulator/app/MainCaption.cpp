/*
 * Builds the main window's caption from SimState: the base caption, the timetable's name and the
 * speed state.
 */
#include "simulator/app/MainCaption.h"

#include "simulator/app/SimState.h"

QString SpeedText(const SimState& state) {
    if (state.Paused)
        return QStringLiteral("Pauza");
    // Pause is checked first, so a paused run never shows its speed.
    if (state.SpeedFactor == 1 && state.SelectedSpeed == 1)
        return QStringLiteral("Normální rychlost");
    if (state.SpeedFactor != state.SelectedSpeed)
        return QStringLiteral("%1x zrychlená (zpomaleno při telefonování)").arg(state.SelectedSpeed);
    return QStringLiteral("%1x zrychlená").arg(state.SpeedFactor);
}

QString MainCaption(const SimState& state) {
    return state.BaseCaption + QStringLiteral(" - ") + state.TimetableName + QStringLiteral(" - ") +
           SpeedText(state);
}
