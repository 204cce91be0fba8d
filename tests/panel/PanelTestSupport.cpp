/*
 * Helpers for the panel tests and the render program. The synthetic button images have one colour
 * per set, lit state and variant, so a drawn image can be identified by a pixel. The real images
 * can be loaded, falling back to the test set. FreshPanelImage builds a reference image apart from
 * the shown one. It saves the frame record, the bitmap and the canvas settings, repaints without
 * kept sprites, replays the elements drawn alone in their order, then puts all three back.
 * FrameMatchesFullRepaint compares that image with the incrementally drawn one.
 */
#include "panel/PanelTestSupport.h"

#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <utility>

QImage TestButtonImage(QRgb cap) {
    QImage image(9, 12, QImage::Format_ARGB32);
    image.fill(cap);
    // The corners are black in the files and so transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 11), QPoint(8, 11)})
        image.setPixel(corner, qRgba(0, 0, 0, 0));
    return image;
}

QRgb TestButtonColour(int set, int lit, int variant) {
    // Red encodes the set, green the lit state and blue the variant, so every combination gets a
    // different colour. For example, set 1, lit 1, variant 2 gives (90, 160, 190), and the largest
    // channel stays within 255.
    return qRgb(40 + 50 * set, 60 + 100 * lit, 70 + 60 * variant);
}

void InstallTestButtonImages(PanelView& view) {
    ButtonImages& images = view.Images;
    for (int lit = 0; lit <= 1; ++lit) {
        for (int variant = 0; variant <= 2; ++variant) {
            const auto l = std::size_t(lit);
            const auto v = std::size_t(variant);
            images.GreenButtonImages[l][v] = TestButtonImage(TestButtonColour(0, lit, variant));
            images.WhiteButtonImages[l][v] = TestButtonImage(TestButtonColour(1, lit, variant));
            images.OrangeButtonImages[l][v] = TestButtonImage(TestButtonColour(2, lit, variant));
            // Plain buttons have no lit state, so they are filled once per variant, on the unlit
            // pass.
            if (lit == 0)
                images.PlainButtonImages[v] = TestButtonImage(TestButtonColour(3, 0, variant));
        }
    }
}

void BuildDispatcherPanelState(SimState& state) {
    BuildBuiltinStation(state);
    state.ActivePanel = StationPanel::Dispatcher;
}

void InstallRunButtonImages(PanelView& view, const QString& bmpDirectory) {
    InstallTestButtonImages(view);
    if (bmpDirectory.isEmpty() || !QDir(bmpDirectory).exists())
        return;
    // If loading throws, the view gets the complete test set back, whatever the loader had changed
    // before the throw.
    const ButtonImages saved = view.Images;
    try {
        LoadButtonImages(view, QDir(bmpDirectory).absoluteFilePath(QStringLiteral("..")));
    } catch (const std::exception&) {
        view.Images = saved;
    }
}

bool SavePanelImage(const PanelView& view, const QString& directory, const QString& name) {
    const QDir dir(directory);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    // A twice enlarged copy is easier to look at.
    const QImage enlarged = view.PanelBitmap.scaled(view.PanelBitmap.size() * 2);
    // The enlarged copy is saved only if the first save worked, and the path is printed only when
    // both succeed.
    if (!view.PanelBitmap.save(path) || !enlarged.save(dir.filePath(name + QStringLiteral("_x2.png"))))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

QImage FreshPanelImage(PanelView& view, const SimState& state) {
    const PanelFrame frame = view.Frame;
    std::vector<std::size_t> drawnAlone;
    // A DrawnAlone of zero marks an element not drawn alone; nonzero values give the order of
    // drawing, hence the sort.
    for (std::size_t k = 0; k < frame.Drawn.size(); ++k)
        if (frame.Drawn[k].DrawnAlone != 0)
            drawnAlone.push_back(k);
    std::sort(drawnAlone.begin(), drawnAlone.end(), [&](std::size_t a, std::size_t b) {
        return frame.Drawn[a].DrawnAlone < frame.Drawn[b].DrawnAlone;
    });
    // The shown bitmap is taken out, so the repaint draws into a new image.
    QImage shown = std::exchange(view.PanelBitmap, QImage());
    const PanelCanvasSettings settings = view.Canvas;
    // Drawn by the drawers themselves, not from the pixels kept of earlier drawings.
    view.Canvas.KeepSprites = false;
    RepaintActivePanel(view, state);
    // The saved indices refer to the old frame record, so they are replayed only when the repaint
    // recorded the same number of elements.
    if (view.Frame.Drawn.size() == frame.Drawn.size()) {
        const PanelPainting painting(view);
        for (const std::size_t k : drawnAlone) {
            const PanelDrawnElement& element = view.Frame.Drawn[k];
            DrawDrawable(view, state, element.Kind, element.Index);
        }
    }
    QImage fresh = std::exchange(view.PanelBitmap, std::move(shown));
    view.Frame = frame;
    view.Canvas.KeepSprites = true;
    // Assigning through the base class restores only the saved settings members.
    static_cast<PanelCanvasSettings&>(view.Canvas) = settings;
    return fresh;
}

::testing::AssertionResult FrameMatchesFullRepaint(PanelView& view, const SimState& state) {
    // The incremental frame is drawn first, so the shown image is up to date before it is
    // compared.
    DrawPanelFromState(view, state, false);
    const QImage fresh = FreshPanelImage(view, state);
    const QImage& shown = view.PanelBitmap;
    if (shown == fresh)
        return ::testing::AssertionSuccess();
    if (shown.size() != fresh.size())
        return ::testing::AssertionFailure() << "the images differ in size";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << shown.pixel(x, y)
                       << " on the panel shown, " << fresh.pixel(x, y) << " in a full repaint";
    return ::testing::AssertionSuccess();
}
