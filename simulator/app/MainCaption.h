#pragma once

#include <QString>

struct SimState;

// BaseCaption - TimetableName - speed text.
QString MainCaption(const SimState& state);
// "Pauza", "Normální rychlost", "<n>x zrychlená" or, while a call holds the speed at 1,
// "<n>x zrychlená (zpomaleno při telefonování)".
QString SpeedText(const SimState& state);
