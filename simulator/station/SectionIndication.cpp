/*
 * Sets the indication states that the panels draw: a section's state is spread to its member
 * elements, and a block end's state is shown on its four lamps. SetSectionIndicationState passes
 * the section state through MemberIndicationState, which picks each element's new state by lamp
 * kind. ShowBlockEndStates redraws every block end into DispatcherElements, lighting a lamp as
 * Route and putting it out as Off.
 */
#include "simulator/station/SectionIndication.h"

#include "simulator/station/StationState.h"

// Off puts every kind out. Blinking and Occupied reach only strokes and red lamps, so a white lamp
// under Occupied keeps its current state. Any other state changes nothing.
IndicationState MemberIndicationState(ElementKind LampKind, IndicationState State, IndicationState current) {
    const bool stroke = LampKind == ElementKind::TrackStroke;
    const bool red = LampKind == ElementKind::RedLamp;
    const bool white = LampKind == ElementKind::WhiteLamp;
    switch (State) {
    case IndicationState::Off:
        return IndicationState::Off;
    case IndicationState::Route:
        // A locked route lights strokes and white lamps and puts red and green lamps out.
        return (stroke || white) ? IndicationState::Route : IndicationState::Off;
    case IndicationState::Blinking:
    case IndicationState::Occupied:
        return (stroke || red) ? State : current;
    default:
        return current;
    }
}

void SetSectionIndicationState(int Section, IndicationState State, RecordArray<TIndicationSection>& Sections,
                               RecordArray<TIndicationElement>& Elements) {
    if (!Sections.valid(Section))
        return;
    TIndicationSection& section = Sections[Section];
    // An empty section returns before its own State is set, so it keeps the old one.
    if (section.ElementCount <= 0)
        return;
    // The clamp to 10 keeps an oversized count from reading past the last slot.
    const int count = std::min(section.ElementCount, IndicationSectionElementCapacity);
    for (int k = 1; k <= count; ++k) {
        const int e = section.Elements[std::size_t(k)];
        // Invalid element numbers are skipped, and the rest of the section is still set.
        if (!Elements.valid(e))
            continue;
        TIndicationElement& element = Elements[e];
        element.State = MemberIndicationState(element.LampKind, State, element.State);
    }
    section.State = State;
}

namespace {

void setBlockLamp(RecordArray<TIndicationElement>& elements, int element, IndicationState lampState) {
    // An element number outside the array is ignored.
    if (elements.valid(element))
        elements[element].State = lampState;
}

} // namespace

void ShowBlockEndState(const TBlockEnd& b, RecordArray<TIndicationElement>& elements) {
    const auto lit = [](bool on) { return on ? IndicationState::Route : IndicationState::Off; };
    bool given = false;
    bool received = false;
    bool arrived = false;
    switch (b.State) {
    case BlockState::Free:
        break;
    case BlockState::ConsentGiven:
        given = true;
        break;
    case BlockState::ConsentReceived:
        received = true;
        break;
    case BlockState::TrainArrived:
        given = true;
        arrived = true;
        break;
    // A state outside the four only refreshes the clear lamp; the other three keep what they
    // showed.
    default:
        setBlockLamp(elements, b.ClearElement, lit(b.LineClear == 1));
        return;
    }
    setBlockLamp(elements, b.GivenElement, lit(given));
    setBlockLamp(elements, b.ReceivedElement, lit(received));
    setBlockLamp(elements, b.ArrivedElement, lit(arrived));
    setBlockLamp(elements, b.ClearElement, lit(b.LineClear == 1));
}

void ShowBlockEndStates(StationState& state) {
    for (int k = 1; k <= state.BlockEnds.count(); ++k)
        ShowBlockEndState(state.BlockEnds[k], state.DispatcherElements);
}
