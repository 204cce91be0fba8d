/*
 * Named colours that both panels' drawers share. All are built from RGB only, so they are fully
 * opaque and the canvas can set them by spans on a 32-bit image.
 */
#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include <QColor>

// The colours of both panels.
namespace PanelColour {
inline const QColor Silver{192, 192, 192}; // the panel's background
inline const QColor Gray{128, 128, 128};
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkRed{130, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor DarkYellow{130, 130, 0};
inline const QColor Blue{0, 0, 255};
} // namespace PanelColour
