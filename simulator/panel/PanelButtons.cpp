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
    return set[lit ? 1 : 0][ImageVariant(pressed)];
}

// Both kinds of button lamp are dark at 0 and blink at their own value.
bool lampLit(int value, int blinkingValue, int blinkPhase) {
    if (value == 0)
        return false;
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
    return pressed <= PressVariant::Right ? CodeValue(pressed) : 0;
}

void DrawButtonImage(PanelView& view, const QImage& background, int x, int y, const QImage& image) {
    PanelCanvas canvas(view);
    if (!canvas.active())
        return;
    const int left = x - 4;
    canvas.copyFrom(background, QRect(left, y - 9, image.width(), ButtonRestoreHeight));
    canvas.drawImage(left, y + 3 - image.height(), image);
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
    return QString::number(count).rightJustified(4, QLatin1Char('0'));
}

void DrawCancelCounter(PanelView& view, const SimState& state, int counter) {
    if (!state.CancelCounters.valid(counter))
        return;
    const TCancelCounter& c = state.CancelCounters[counter];
    PanelCanvas canvas(view);
    canvas.textOut(c.X, c.Y, CancelCounterText(c.Count));
}

void DrawDispatcherLabel(PanelView& view, const SimState& state, int label) {
    if (!state.DispatcherLabels.valid(label))
        return;
    const TPanelLabel& l = state.DispatcherLabels[label];
    PanelCanvas canvas(view);
    canvas.setFontSize(l.FontSize);
    canvas.textOut(l.X, l.Y, l.Text);
}
