#pragma once

#include "simulator/station/PanelElements.h"

#include <array>
#include <cstdint>

// Adders of the drawing records both panels are built from; each returns the new count.
int AddIndicationElement(RecordArray<TIndicationElement>& elements, int X1, int Y1, int X2, int Y2,
                         IndicationState State, ElementKind LampKind, std::uint8_t Switch, std::uint8_t Leg);
int AddIndicationSection(RecordArray<TIndicationSection>& sections, IndicationState State,
                         const std::array<int, 7>& elements, int ElementCount, std::uint8_t TrackSection,
                         std::uint8_t Switch, std::uint8_t Leg);
// The text is cut to its capacity.
int AddPanelLabel(RecordArray<TPanelLabel>& labels, int X, int Y, std::uint8_t FontSize, const QString& Text);
void AddPanelLineNode(PanelLineList& lines, PanelLineKind Kind, int X1, int Y1, int X2, int Y2);
