#include "simulator/station/SectionIndication.h"

std::uint8_t MemberIndicationState(std::uint8_t LampKind, int State, std::uint8_t current) {
    const bool stroke = LampKind == 0;
    const bool red = LampKind == 1;
    const bool white = LampKind == 3;
    switch (State) {
    case IndicationState::Off:
        return IndicationState::Off;
    case IndicationState::Route:
        // A locked route lights strokes and white lamps and puts red and green lamps out.
        return (stroke || white) ? IndicationState::Route : IndicationState::Off;
    case IndicationState::Blinking:
    case IndicationState::Occupied:
        return (stroke || red) ? std::uint8_t(State) : current;
    default:
        return current;
    }
}

void SetSectionIndicationState(int Section, int State, RecordArray<TIndicationSection>& Sections,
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
    section.State = std::uint8_t(State);
}
