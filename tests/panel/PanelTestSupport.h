#pragma once

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelView.h"

#include <QImage>
#include <QRgb>
#include <gtest/gtest.h>

// Button images for drawing tests: 9 x 12, a one-colour cap on a black (transparent) corner, a different
// colour per set, lit state and variant, so a test can tell which image was drawn.
QImage TestButtonImage(QRgb cap);
QRgb TestButtonColour(int set, int lit, int variant); // set 0 green, 1 white, 2 orange, 3 plain
void InstallTestButtonImages(PanelView& view);

// A state with the built-in station built and the dispatcher panel shown, image not yet made.
void BuildDispatcherPanelState(SimState& state);

// For the render programs: the run directory's button images when all of them are in bmpDirectory, else
// the test images; and the panel image written as name.png and a twice enlarged name_x2.png into dir.
void InstallRunButtonImages(PanelView& view, const QString& bmpDirectory);
bool SavePanelImage(const PanelView& view, const QString& directory, const QString& name);

// The image the frame stands for, drawn anew apart from the shown one: a full repaint of the state as it is
// now, then every element the frames drew alone since the last full repaint, again alone and in the order
// they drew them. The shown image and the record of how it was drawn stay as they are.
QImage FreshPanelImage(PanelView& view, const SimState& state);

// The panel drawn from the state as the window draws it after an event or a tick (only what changed),
// compared pixel for pixel with the image drawn anew (FreshPanelImage).
::testing::AssertionResult FrameMatchesFullRepaint(PanelView& view, const SimState& state);
