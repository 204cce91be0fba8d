/*
 * Draws the dispatcher panel's buttons, block ends, emergency and sealed buttons, cancel counters
 * and labels. For each kind of element it also computes a compact look number from the state its
 * drawing reads. Lit state comes from a button's state code and the panel's blink phase through
 * lampLit, and each lit state has its own set of press-variant images. A button is drawn by
 * restoring a strip of the dispatcher background and then drawing its image over it. The route,
 * group-cancel and block-end drawers do nothing unless the dispatcher panel is active and the
 * panel image exists.
 */
#include "simulator/panel/PanelButtons.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"

namespace {

// Height of the rectangle a button image step restores.
constexpr int ButtonRestoreHeight = 12;

bool dispatcherShown(const PanelView& view, const SimState& state) {
    return state.ActivePanel == StationPanel::Dispatcher && !view.PanelBitmap.isNull();
}

const QImage& litImage(const std::array<std::array<QImage, 3>, 2>& set, bool lit, PressVariant pressed) {
    // Row 0 of a set holds the dark images and row 1 the lit ones; the column is the press
    // variant.
    return set[lit ? 1 : 0][ImageVariant(pressed)];
}

// Both kinds of button lamp are dark at 0 and blink at their own value.
bool lampLit(int value, int blinkingValue, int blinkPhase) {
    if (value == 0)
        return false;
    // A blinking lamp is dark in phase 0 and lit in any other phase, while every other non-zero
    // state is lit steadily; the blinking value with phase 1 gives lit.
    return !(value == blinkingValue && blinkPhase == 0);
}

} // namespace

bool ButtonLit(ButtonState buttonState, int blinkPhase) {
    return lampLit(CodeValue(buttonState), CodeValue(ButtonState::Blinking), blinkPhase);
}

bool ButtonLit(GroupCancelState buttonState, int blinkPhase) {
    return lampLit(CodeValue(buttonState), CodeValue(GroupCancelState::Blinking), blinkPhase);
}

std::size_t ImageVariant(PressVariant pressed) {
    // Press variants past Right fall back to image 0.
    return pressed <= PressVariant::Right ? CodeValue(pressed) : 0;
}

void DrawButtonImage(PanelView& view, const QImage& background, int x, int y, const QImage& image) {
    PanelCanvas canvas(view);
    if (!canvas.active())
        return;
    const QRect box = ButtonImageBox(x, y, image.size());
    // The strip starts 9 pixels above y and covers the image's width and ButtonRestoreHeight,
    // erasing the previous image before the new one is drawn over it.
    canvas.copyFrom(background, QRect(box.left(), y - 9, image.width(), ButtonRestoreHeight));
    canvas.drawImage(box.left(), box.top(), image);
}

QRect ButtonImageBox(int x, int y, QSize size) {
    // The image's bottom sits 3 pixels below y and its left edge 4 pixels left of x: x 100, y 50
    // and a 10×8 image give left 96, top 45.
    return {x - 4, y + 3 - size.height(), size.width(), size.height()};
}

void DrawRouteStartButton(PanelView& view, const SimState& state, int button) {
    if (!dispatcherShown(view, state) || !state.RouteStartButtons.valid(button))
        return;
    const TRouteStartButton& b = state.RouteStartButtons[button];
    const bool lit = ButtonLit(b.State, state.BlinkPhase);
    DrawButtonImage(view, view.DispatcherBackground, b.X, b.Y,
                    litImage(view.Images.GreenButtonImages, lit, b.Pressed));
}

void DrawRouteEndButton(PanelView& view, const SimState& state, int button) {
    if (!dispatcherShown(view, state) || !state.RouteEndButtons.valid(button))
        return;
    const TRouteEndButton& b = state.RouteEndButtons[button];
    const bool lit = ButtonLit(b.State, state.BlinkPhase);
    DrawButtonImage(view, view.DispatcherBackground, b.X, b.Y,
                    litImage(view.Images.WhiteButtonImages, lit, b.Pressed));
}

void DrawGroupCancelButton(PanelView& view, const SimState& state, int button) {
    if (!dispatcherShown(view, state) || !state.GroupCancelButtons.valid(button))
        return;
    const TGroupCancelButton& b = state.GroupCancelButtons[button];
    const bool lit = ButtonLit(b.State, state.BlinkPhase);
    DrawButtonImage(view, view.DispatcherBackground, b.X, b.Y,
                    litImage(view.Images.OrangeButtonImages, lit, b.Pressed));
}

void DrawBlockEnd(PanelView& view, const SimState& state, int blockEnd) {
    if (!dispatcherShown(view, state) || !state.BlockEnds.valid(blockEnd))
        return;
    const TBlockEnd& b = state.BlockEnds[blockEnd];
    const auto& plain = view.Images.PlainButtonImages;
    auto image = [&](int button) -> const QImage& {
        return plain[ImageVariant(b.Pressed[std::size_t(button)])];
    };
    // The grant, notice and withdraw buttons are always drawn, the two extra buttons only when
    // FiveButtons is 1, and the four lamps after them.
    DrawButtonImage(view, view.DispatcherBackground, b.GrantX, b.GrantY, image(BlockButton::Grant));
    DrawButtonImage(view, view.DispatcherBackground, b.NoticeX, b.NoticeY, image(BlockButton::Notice));
    DrawButtonImage(view, view.DispatcherBackground, b.WithdrawX, b.WithdrawY, image(BlockButton::Withdraw));
    if (b.FiveButtons == 1) {
        DrawButtonImage(view, view.DispatcherBackground, b.ExtraButtons[0].X, b.ExtraButtons[0].Y,
                        image(BlockButton::Extra1));
        DrawButtonImage(view, view.DispatcherBackground, b.ExtraButtons[1].X, b.ExtraButtons[1].Y,
                        image(BlockButton::Extra2));
    }
    DrawIndicationElement(view, state, b.ClearElement);
    DrawIndicationElement(view, state, b.GivenElement);
    DrawIndicationElement(view, state, b.ReceivedElement);
    DrawIndicationElement(view, state, b.ArrivedElement);
}

void DrawSealedButton(PanelView& view, const SimState& state, int button) {
    // Unlike the button drawers, this one has no dispatcher-panel check and draws with the
    // canvas's current pen and brush.
    if (!state.SealedButtons.valid(button))
        return;
    const TSealedButton& b = state.SealedButtons[button];
    PanelCanvas canvas(view);
    canvas.ellipse(b.X - 4, b.Y - 4, b.X + 4, b.Y + 4);
    canvas.rectangle(b.X + 2, b.Y - 1, b.X + 7, b.Y + 2);
}

void DrawEmergencyCancelButton(PanelView& view, const SimState& state, int button) {
    if (!state.EmergencyCancelButtons.valid(button))
        return;
    const TEmergencyCancelButton& b = state.EmergencyCancelButtons[button];
    PanelCanvas canvas(view);
    const QPolygon openCover{QPoint(b.X + 2, b.Y - 1), QPoint(b.X + 6, b.Y + 3), QPoint(b.X + 4, b.Y + 5),
                             QPoint(b.X, b.Y + 1)};
    // Both cover shapes are first painted silver, so neither an open nor a closed cover from an
    // earlier drawing remains; the gray button and the current cover then go on top.
    canvas.setBrushColor(PanelColour::Silver);
    canvas.setPenColor(PanelColour::Silver);
    canvas.rectangle(b.X + 2, b.Y - 1, b.X + 7, b.Y + 2);
    canvas.polygon(openCover);
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    canvas.ellipse(b.X - 4, b.Y - 4, b.X + 4, b.Y + 4);
    if (b.CoverOpen != 0)
        canvas.polygon(openCover);
    else
        canvas.rectangle(b.X + 2, b.Y - 1, b.X + 7, b.Y + 2);
}

QString CancelCounterText(int count) {
    // Pads to four digits with zeros, so 7 gives "0007"; a count of five or more digits is kept
    // whole, since rightJustified does not truncate by default.
    return QString::number(count).rightJustified(4, QLatin1Char('0'));
}

void DrawCancelCounter(PanelView& view, const SimState& state, int counter) {
    if (!state.CancelCounters.valid(counter))
        return;
    const TCancelCounter& c = state.CancelCounters[counter];
    PanelCanvas canvas(view);
    const QString text = CancelCounterText(c.Count);
    // The panel font's digits are not all as wide as one another: the black box is as wide as the widest
    // count of as many digits, so that a narrower count leaves nothing of a wider one drawn before.
    QSize box = canvas.textBox(text);
    // For "0042", the boxes of "0000" through "9999" are measured and the largest width and height
    // are kept.
    for (char digit = '0'; digit <= '9'; ++digit)
        box = box.expandedTo(canvas.textBox(QString(text.size(), QLatin1Char(digit))));
    canvas.fillRectangle(c.X, c.Y, c.X + box.width(), c.Y + box.height());
    canvas.textOut(c.X, c.Y, text);
}

void DrawDispatcherLabel(PanelView& view, const SimState& state, int label) {
    if (!state.DispatcherLabels.valid(label))
        return;
    const TPanelLabel& l = state.DispatcherLabels[label];
    PanelCanvas canvas(view);
    canvas.setFontSize(l.FontSize);
    canvas.textOut(l.X, l.Y, l.Text);
}

std::uint32_t ButtonImageLook(bool lit, PressVariant pressed) {
    // Bit 8 holds whether the button is lit and the bits below it the image variant, so lit with
    // variant 2 gives 0x102.
    return (lit ? 0x100u : 0u) | std::uint32_t(ImageVariant(pressed));
}

std::uint32_t RouteStartButtonLook(const SimState& state, const TRouteStartButton& b) {
    return ButtonImageLook(ButtonLit(b.State, state.BlinkPhase), b.Pressed);
}

std::uint32_t RouteEndButtonLook(const SimState& state, const TRouteEndButton& b) {
    return ButtonImageLook(ButtonLit(b.State, state.BlinkPhase), b.Pressed);
}

std::uint32_t GroupCancelButtonLook(const SimState& state, const TGroupCancelButton& b) {
    return ButtonImageLook(ButtonLit(b.State, state.BlinkPhase), b.Pressed);
}

std::uint32_t BlockEndLook(const SimState& state, const TBlockEnd& b) {
    std::uint32_t look = 0;
    // Starting at 1 skips slot 0 of Pressed; each button adds two bits, so earlier buttons end up
    // in the higher bits.
    for (std::size_t button = 1; button < b.Pressed.size(); ++button)
        look = look << 2 | std::uint32_t(ImageVariant(b.Pressed[button]));
    for (const int lamp : {b.ClearElement, b.GivenElement, b.ReceivedElement, b.ArrivedElement}) {
        // An invalid lamp element counts as dark; for a valid one, lit depends on the blink phase
        // through IndicationShade.
        const bool lit = state.DispatcherElements.valid(lamp) &&
                         IndicationShade(state.DispatcherElements[lamp], state.BlinkPhase) != 0;
        look = look << 1 | (lit ? 1u : 0u);
    }
    return look;
}

std::uint32_t EmergencyCancelButtonLook(const SimState&, const TEmergencyCancelButton& b) {
    return b.CoverOpen;
}

std::uint32_t CancelCounterLook(const SimState&, const TCancelCounter& c) {
    return std::uint32_t(c.Count);
}
