/*
 * Appends drawing records to panel arrays. Each adder packs its arguments into one record and
 * returns the count from RecordArray::add; line nodes go onto a vector and return nothing.
 */
#include "simulator/station/PanelElementAdders.h"

int AddIndicationElement(RecordArray<TIndicationElement>& elements, int X1, int Y1, int X2, int Y2,
                         IndicationState State, ElementKind LampKind, std::uint8_t Switch, std::uint8_t Leg) {
    return elements.add(TIndicationElement{X1, Y1, X2, Y2, State, LampKind, Switch, Leg});
}

int AddIndicationSection(RecordArray<TIndicationSection>& sections, IndicationState State,
                         const std::array<int, 7>& elements, int ElementCount, std::uint8_t TrackSection,
                         std::uint8_t Switch, std::uint8_t Leg) {
    TIndicationSection section;
    // The seven given element numbers fill slots 1..7; slot 0 and slots 8..10 stay 0, and
    // ElementCount is stored as given.
    for (std::size_t i = 0; i < elements.size(); ++i)
        section.Elements[i + 1] = elements[i];
    section.State = State;
    section.ElementCount = ElementCount;
    section.TrackSection = TrackSection;
    section.Switch = Switch;
    section.Leg = Leg;
    return sections.add(section);
}

int AddPanelLabel(RecordArray<TPanelLabel>& labels, int X, int Y, std::uint8_t FontSize,
                  const QString& Text) {
    // Text longer than PanelLabelCapacity (50) is cut before it is stored.
    return labels.add(TPanelLabel{X, Y, CutText(Text, PanelLabelCapacity), FontSize});
}

void AddPanelLineNode(PanelLineList& lines, PanelLineKind Kind, int X1, int Y1, int X2, int Y2) {
    lines.push_back(TPanelLine{Kind, X1, Y1, X2, Y2});
}
