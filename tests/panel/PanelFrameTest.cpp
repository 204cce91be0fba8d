// The frame's rule: an element whose look changed is drawn again alone, on top, as the operation that
// changed it draws it, and nothing is drawn again over it. Each case compares the frame with that lone
// drawing made by the element's drawer on the picture before the change.

#include "simulator/panel/PanelFrame.h"
#include "fakes/FakePorts.h"
#include "panel/PanelTestSupport.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/LampTest.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"
#include "simulator/traffic/SwitchThrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Element = std::pair<DrawableKind, int>;

struct LoneDrawing : testing::Test {
    SimState state;
    PanelView view;
    // Where the lone drawings are made: the view's pictures, no pixels kept of earlier drawings.
    PanelView scratch;
    FakeRandom random;

    void show(StationPanel panel) {
        BuildBuiltinStation(state);
        FinishStationStartUp(state);
        ChangeShownPanel(state, panel);
        state.SimTime = 0.5;
        InstallTestButtonImages(view);
        RepaintActivePanel(view, state);
        scratch = view;
        scratch.Canvas.Sprites.clear();
    }

    // `change` applied to the state, then the frame: its picture must be the one before with each of
    // `alone` drawn over it, in that order, as its kind's row draws it. Each of them must look otherwise
    // after the change, unless it need not (then one that looks the same is not drawn).
    ::testing::AssertionResult framesAsDrawnAlone(const std::function<void()>& change,
                                                  std::vector<Element> alone, bool mustChange = true) {
        scratch.PanelBitmap = view.PanelBitmap.copy();
        std::vector<std::uint32_t> looks;
        for (const Element& element : alone)
            looks.push_back(DrawableLook(state, element.first, element.second));
        change();
        for (std::size_t k = alone.size(); k-- > 0;) {
            if (DrawableLook(state, alone[k].first, alone[k].second) != looks[k])
                continue;
            if (mustChange)
                return ::testing::AssertionFailure()
                       << "the change leaves element " << alone[k].second << " of kind "
                       << int(alone[k].first) << " looking as it did";
            alone.erase(alone.begin() + std::ptrdiff_t(k));
        }
        DrawPanelFromState(view, state, false);
        {
            const PanelPainting painting(scratch);
            for (const Element& element : alone)
                DrawDrawable(scratch, state, element.first, element.second);
        }
        int differing = 0;
        QPoint first;
        for (int y = 0; y < PanelImageHeight; ++y)
            for (int x = 0; x < PanelImageWidth; ++x)
                if (view.PanelBitmap.pixel(x, y) != scratch.PanelBitmap.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        if (differing == 0)
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << differing << " pixels differ from the lone drawing, the first at (" << first.x() << ", "
                << first.y() << "): " << std::hex << view.PanelBitmap.pixel(first) << " drawn, "
                << scratch.PanelBitmap.pixel(first) << " alone" << std::dec << "; the frame drew";
        for (const PanelDrawnElement& d : view.Frame.Drawn)
            if (d.DrawnAlone > view.Frame.DrawnAloneCount - std::uint32_t(alone.size()))
                failure << " " << int(d.Kind) << "#" << d.Index;
        return failure;
    }

    // The crossing strokes of every switch lever, each once.
    std::vector<int> legsUnderLevers() const {
        std::vector<int> legs;
        for (int k = 1; k <= state.SwitchLevers.count(); ++k)
            for (std::size_t j = 1; j < state.SwitchLevers[k].Elements.size(); ++j)
                if (const int e = state.SwitchLevers[k].Elements[j];
                    e != 0 && std::find(legs.begin(), legs.end(), e) == legs.end())
                    legs.push_back(e);
        return legs;
    }

    // Every leg under a lever occupied, locked, blinking through both phases, free and as it was, one
    // after another (the blink phase is 1 before and after).
    void everyLegLitAndPutOut() {
        for (const int leg : legsUnderLevers()) {
            SCOPED_TRACE(leg);
            IndicationState& shown = state.SignalBoxElements[leg].State;
            const IndicationState was = shown;
            const std::vector<Element> alone{{DrawableKind::IndicationElement, leg}};
            EXPECT_TRUE(framesAsDrawnAlone([&] { shown = IndicationState::Occupied; }, alone)) << "occupied";
            EXPECT_TRUE(framesAsDrawnAlone([&] { shown = IndicationState::Route; }, alone)) << "locked";
            EXPECT_TRUE(framesAsDrawnAlone([&] { shown = IndicationState::Blinking; }, alone)) << "blinking";
            EXPECT_TRUE(framesAsDrawnAlone([&] { state.BlinkPhase = 0; }, alone)) << "the dark half";
            EXPECT_TRUE(framesAsDrawnAlone([&] { state.BlinkPhase = 1; }, alone)) << "the lit half";
            EXPECT_TRUE(framesAsDrawnAlone([&] { shown = IndicationState::Off; }, alone)) << "free";
            if (was != IndicationState::Off) {
                EXPECT_TRUE(framesAsDrawnAlone([&] { shown = was; }, alone)) << "as it was";
            }
        }
    }
};

// With the levers at rest and all of them turned: each leg under a lever that changes is drawn over the
// lever's pointer, whole, as its changer draws it (the lever is not drawn again over it).
TEST_F(LoneDrawing, EveryLegUnderALeverIsDrawnOverItsPointer) {
    show(StationPanel::SignalBox);
    state.BlinkPhase = 1;
    ASSERT_GE(legsUnderLevers().size(), 12U);
    everyLegLitAndPutOut();

    std::vector<Element> levers;
    for (int k = 1; k <= state.SwitchLevers.count(); ++k)
        levers.push_back({DrawableKind::SwitchLever, k});
    EXPECT_TRUE(framesAsDrawnAlone(
        [&] {
            for (int k = 1; k <= state.SwitchLevers.count(); ++k)
                state.SwitchLevers[k].Turned = 1;
        },
        levers));
    everyLegLitAndPutOut();
}

// The lamp test lights the position of every free switch at rest on its leg, over the levers' pointers,
// and its release puts them out again.
TEST_F(LoneDrawing, TheLampTestShowsEveryPositionLampWhole) {
    show(StationPanel::SignalBox);
    // The elements a change of the lamp test sets, found on the state before it and then undone.
    const auto legsThatChange = [this](const std::function<void()>& change) {
        const RecordArray<TIndicationElement> elements = state.SignalBoxElements;
        const RecordArray<TIndicationSection> sections = state.SignalBoxSections;
        const TLampTestButton button = state.LampTestButton;
        change();
        std::vector<Element> changed;
        for (int e = 1; e <= elements.count(); ++e)
            if (state.SignalBoxElements[e].State != elements[e].State)
                changed.push_back({DrawableKind::IndicationElement, e});
        state.SignalBoxElements = elements;
        state.SignalBoxSections = sections;
        state.LampTestButton = button;
        return changed;
    };
    const std::vector<Element> lit = legsThatChange([this] { StartLampTest(state); });
    ASSERT_GE(lit.size(), 20U);
    EXPECT_TRUE(framesAsDrawnAlone([this] { StartLampTest(state); }, lit));
    const std::vector<Element> out = legsThatChange([this] { EndLampTest(state); });
    EXPECT_EQ(out, lit) << "the release puts out what the test lit";
    EXPECT_TRUE(framesAsDrawnAlone([this] { EndLampTest(state); }, out));
}

// Every switch lever turned with the left button, each from the panel at rest: the lever is drawn whole,
// then the legs of its switches start to blink over it; the throw's end puts them out, again over the
// pointer.
TEST_F(LoneDrawing, EveryLeverThrowDrawsTheLeverThenItsBlinkingLegs) {
    show(StationPanel::SignalBox);
    const int levers = state.SwitchLevers.count();
    ASSERT_GE(levers, 20);
    for (int k = 1; k <= levers; ++k) {
        SCOPED_TRACE(testing::Message() << "lever " << k);
        state = SimState{};
        view = PanelView{};
        show(StationPanel::SignalBox);
        state.BlinkPhase = 1;
        const TSwitchLever& lever = state.SwitchLevers[k];
        std::vector<Element> legs;
        for (const int w : {lever.SwitchA, lever.SwitchB})
            if (state.Switches.valid(w))
                for (const int leg : state.Switches[w].LegElement)
                    if (leg != 0)
                        legs.push_back({DrawableKind::IndicationElement, leg});
        ASSERT_FALSE(legs.empty());
        std::sort(legs.begin(), legs.end());
        std::vector<Element> turned{{DrawableKind::SwitchLever, k}};
        turned.insert(turned.end(), legs.begin(), legs.end());
        EXPECT_TRUE(framesAsDrawnAlone(
            [&] {
                PanelMouseDown(state, random, Qt::LeftButton, lever.X, lever.Y);
                PanelMouseUp(state, Qt::LeftButton);
            },
            turned));
        for (int j = 1; j <= levers; ++j)
            EXPECT_EQ(state.SwitchLevers[j].Turned, j == k ? 1 : 0) << "lever " << j << " turned";
        EXPECT_TRUE(framesAsDrawnAlone([&] { state.BlinkPhase = 0; }, legs)) << "the dark half of the blink";
        EXPECT_TRUE(framesAsDrawnAlone([&] { state.BlinkPhase = 1; }, legs)) << "the lit half";
        EXPECT_TRUE(framesAsDrawnAlone(
            [&] {
                state.SimTime += 3.0 / 86400.0;
                CompleteSwitchThrows(state);
            },
            legs));
        EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
    }
}

// An element drawn alone draws from its kind's own canvas settings, whatever the drawing before it left:
// every element of both panels drawn, one after another, once after a black pen on a white brush and once
// after a wide red pen, a clear brush and a large yellow font, gives the same picture.
TEST_F(LoneDrawing, EveryElementDrawsTheSameWhateverCanvasItFinds) {
    PanelCanvasSettings strange;
    strange.PenColor = Qt::red;
    strange.PenWidth = 5;
    strange.BrushColor = Qt::blue;
    strange.BrushClear = true;
    strange.FontSize = 14;
    strange.FontColor = Qt::yellow;
    strange.PenPos = QPoint(300, 200);
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox}) {
        SCOPED_TRACE(int(CodeValue(panel)));
        state = SimState{};
        view = PanelView{};
        show(panel);
        ASSERT_GT(view.Frame.Drawn.size(), 100U);
        PanelView afterStrange = scratch;
        for (PanelView* drawing : {&scratch, &afterStrange}) {
            const PanelPainting painting(*drawing);
            for (const PanelDrawnElement& element : view.Frame.Drawn) {
                static_cast<PanelCanvasSettings&>(drawing->Canvas) =
                    drawing == &scratch ? PanelCanvasSettings{} : strange;
                DrawDrawable(*drawing, state, element.Kind, element.Index);
            }
        }
        EXPECT_TRUE(scratch.PanelBitmap == afterStrange.PanelBitmap);
    }
}

// Every element of both panels whose look can change, changed one at a time (and changed back): the frame
// draws it alone, on top.
TEST_F(LoneDrawing, EveryKindIsDrawnAloneOnTopWhenItsLookChanges) {
    using K = DrawableKind;
    const auto press = [](PressVariant& pressed) {
        return std::vector<std::function<void()>>{[&] { pressed = PressVariant::Left; },
                                                  [&] { pressed = PressVariant::Right; }};
    };
    for (const StationPanel panel : {StationPanel::Dispatcher, StationPanel::SignalBox}) {
        SCOPED_TRACE(int(CodeValue(panel)));
        state = SimState{};
        view = PanelView{};
        show(panel);
        state.BlinkPhase = 1;
        const std::vector<PanelDrawnElement> elements = view.Frame.Drawn;
        for (const PanelDrawnElement& element : elements) {
            const int i = element.Index;
            std::vector<std::function<void()>> changes;
            // Puts the record back as it was: the last change.
            std::function<void()> restore;
            const auto keep = [&restore](auto& record) {
                restore = [&record, was = record] { record = was; };
            };
            switch (element.Kind) {
            case K::DispatcherSignalLamp:
                keep(state.PanelSignalLamps[i]);
                changes = {[&, i] { state.PanelSignalLamps[i].Lit ^= 1; }};
                break;
            case K::RouteEndButton:
                keep(state.RouteEndButtons[i]);
                changes = press(state.RouteEndButtons[i].Pressed);
                changes.push_back([&, i] { state.RouteEndButtons[i].State = ButtonState::Blinking; });
                break;
            case K::RouteStartButton:
                keep(state.RouteStartButtons[i]);
                changes = press(state.RouteStartButtons[i].Pressed);
                changes.push_back([&, i] { state.RouteStartButtons[i].State = ButtonState::Steady; });
                break;
            case K::GroupCancelButton:
                keep(state.GroupCancelButtons[i]);
                changes = press(state.GroupCancelButtons[i].Pressed);
                changes.push_back([&, i] { state.GroupCancelButtons[i].State = GroupCancelState::Blinking; });
                break;
            case K::EmergencyCancelButton:
                keep(state.EmergencyCancelButtons[i]);
                changes = {[&, i] { state.EmergencyCancelButtons[i].CoverOpen = 1; }};
                break;
            case K::BlockEnd:
                keep(state.BlockEnds[i]);
                changes = press(state.BlockEnds[i].Pressed[BlockButton::Notice]);
                break;
            case K::IndicationElement: {
                const int lamp = i;
                RecordArray<TIndicationElement>& shown =
                    panel == StationPanel::Dispatcher ? state.DispatcherElements : state.SignalBoxElements;
                bool blockLamp = false;
                for (int b = 1; b <= state.BlockEnds.count(); ++b)
                    for (const int e :
                         {state.BlockEnds[b].GivenElement, state.BlockEnds[b].ClearElement,
                          state.BlockEnds[b].ReceivedElement, state.BlockEnds[b].ArrivedElement})
                        blockLamp = blockLamp || (panel == StationPanel::Dispatcher && e == lamp);
                // A block end's lamp is drawn by its block end too, which the frame draws again with it.
                if (blockLamp)
                    continue;
                keep(shown[lamp]);
                const auto toggle = [&, lamp] {
                    const bool lit = IndicationElementLook(state, shown[lamp]) != 0;
                    shown[lamp].State = lit ? IndicationState::Off : IndicationState::Route;
                };
                if (shown[lamp].LampKind == ElementKind::TrackStroke)
                    changes.push_back([&, lamp] { shown[lamp].State = IndicationState::Occupied; });
                changes.insert(changes.end(), {toggle, toggle});
                break;
            }
            case K::CancelCounter:
                keep(state.CancelCounters[i]);
                changes = {[&, i] { state.CancelCounters[i].Count += 7; }};
                break;
            case K::SignalLever:
                keep(state.SignalLevers[i]);
                changes = press(state.SignalLevers[i].Pressed);
                break;
            case K::SignalClearLever:
                keep(state.SignalClearLevers[i]);
                changes = press(state.SignalClearLevers[i].Pressed);
                break;
            case K::StationSignal:
                keep(state.Signals[i]);
                changes = {[&, i] {
                    TSignal& s = state.Signals[i];
                    for (SignalLampState* lamp : {&s.RedLamp, &s.GreenLamp, &s.WhiteLamp, &s.YellowLamp})
                        if (*lamp != SignalLampState::Absent)
                            *lamp =
                                *lamp == SignalLampState::Lit ? SignalLampState::Dark : SignalLampState::Lit;
                }};
                break;
            case K::RouteLockLever:
                keep(state.RouteLockLevers[i]);
                changes = press(state.RouteLockLevers[i].Pressed);
                changes.push_back([&, i] { state.RouteLockLevers[i].State = ButtonState::Steady; });
                break;
            case K::SwitchLever:
                keep(state.SwitchLevers[i]);
                changes = {[&, i] { state.SwitchLevers[i].Turned ^= 1; }};
                break;
            case K::ReleaseLever:
                keep(state.ReleaseLevers[i]);
                changes = press(state.ReleaseLevers[i].Pressed);
                changes.push_back([&, i] { state.ReleaseLevers[i].State = ButtonState::Blinking; });
                break;
            case K::RouteSetLever:
                keep(state.RouteSetLevers[i]);
                changes = press(state.RouteSetLevers[i].Pressed);
                changes.push_back([&, i] { state.RouteSetLevers[i].State = ButtonState::Steady; });
                break;
            case K::ReleaseLampPair:
                keep(state.ReleaseLampPairs[i]);
                changes = {[&, i] { state.ReleaseLampPairs[i].State = ReleaseLampState::RedWhite; }};
                break;
            case K::SealedButton:
            case K::DispatcherLabel:
            case K::PanelDot:
            case K::LampTestButton:
            case K::SignalBoxLabel:
                EXPECT_FALSE(DrawableLookCanChange(element.Kind)) << "kind " << int(element.Kind);
                continue; // its look never changes
            }
            // A kind the switch does not name has nothing to compare: it fails until it is given its changes.
            if (changes.empty()) {
                ADD_FAILURE() << "no change of kind " << int(element.Kind) << " to compare";
                continue;
            }
            for (std::size_t c = 0; c < changes.size(); ++c)
                EXPECT_TRUE(framesAsDrawnAlone(changes[c], {{element.Kind, i}}))
                    << "kind " << int(element.Kind) << " element " << i << " change " << c;
            EXPECT_TRUE(framesAsDrawnAlone(restore, {{element.Kind, i}}, false))
                << "kind " << int(element.Kind) << " element " << i << " as it was";
        }
    }
}

// A number that names no kind has no row in the table: asked for, the table refuses it loudly rather
// than draw it as another kind.
TEST(PanelDrawables, ANumberOfNoKindIsRefused) {
    const auto none = DrawableKind(std::uint8_t(DrawableKind::SignalBoxLabel) + 1);
    EXPECT_THROW(DrawableLookCanChange(none), std::logic_error);
    SimState state;
    EXPECT_THROW(DrawableLook(state, none, 1), std::logic_error);
}

} // namespace
