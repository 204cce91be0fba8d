#pragma once

#include "simulator/panel/PanelCanvasState.h"
#include "simulator/panel/PanelFrameState.h"
#include "simulator/panel/PanelViewGuard.h"
#include "simulator/reports/PlannedOccupancy.h"

#include <QImage>
#include <QString>
#include <array>
#include <vector>

// The 21 button images: [Lit 0..1][Variant 0..2], the plain ones by variant only.
struct ButtonImages {
    std::array<std::array<QImage, 3>, 2> GreenButtonImages;
    std::array<std::array<QImage, 3>, 2> WhiteButtonImages;
    std::array<std::array<QImage, 3>, 2> OrangeButtonImages;
    std::array<QImage, 3> PlainButtonImages;
};

// What the panel area shows and what its drawing keeps, apart from the state it shows: the view of the
// state. The main window owns one, and so does every test, benchmark or tool that draws the panels; the
// drawers read the state as const and write only here.
struct PanelView {
    QImage PanelBitmap; // null until the first paint
    // The pictures the buttons are restored from, each taken by the first full repaint of its panel.
    QImage DispatcherBackground;
    QImage SignalBoxBackground;
    // [lever] the 20 x 20 square under switch lever `lever`, taken at its first drawing; null before.
    std::vector<QImage> SwitchLeverSquares;
    std::array<PanelTrackLayer, 2> TrackLayers; // of the dispatcher panel and the signal box
    PanelCanvasState Canvas;
    PanelFrame Frame; // how the panel image was drawn, for drawing only what changes
    ButtonImages Images;
    PlannedOccupancyChart Chart; // shown in the panel's place while "Zobrazit plánované obsazení kolejí"
};

// The 21 button images from startDirectory/BMP in their load order, black made transparent; the first
// one missing or unreadable raises StartUpError naming the file.
void LoadButtonImages(PanelView& view, const QString& startDirectory);
