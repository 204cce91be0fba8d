#include "simulator/station/SectionIndication.h"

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
    if (section.ElementCount <= 0)
        return;
    const int count = std::min(section.ElementCount, IndicationSectionElementCapacity);
    for (int k = 1; k <= count; ++k) {
        const int e = section.Elements[std::size_t(k)];
        if (!Elements.valid(e))
            continue;
        TIndicationElement& element = Elements[e];
        element.State = MemberIndicationState(element.LampKind, State, element.State);
    }
    section.State = State;
}
