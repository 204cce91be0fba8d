#include "simulator/panel/PanelRepaint.h"

#include "simulator/model/SimState.h"

void EnsurePanelBitmap(SimState& state) {
    if (state.PanelBitmap.isNull()) {
        state.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
        state.PanelBitmap.fill(Qt::black);
    }
}

void RepaintActivePanel(SimState& state) {
    EnsurePanelBitmap(state);
}
