#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"
#include "grafikon/model/EditorPorts.h"

#include <QPoint>
#include <QPolygon>
#include <optional>
#include <vector>

namespace grafikon {

inline const QString DeleteLabelQuestion = QStringLiteral("Odstranit popisek?");

// Left, top, right and bottom edges, as the outlines keep them.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The hit-test outline of a train label as it is drawn: its text box, and the parallelogram P1..P4 the
// turned text covers (image coordinates).
struct TLabelRect {
    Edges box;
    int Index = 0; // 1-based position in TrainLabels
    double Angle = 0.0;
    QPolygon corners;
};

// The corners of a text box turned by angle: a ≥ 0 turns about the top, a < 0 about the bottom of the
// turned image.
QPolygon TurnedOutline(int x, int y, int w, int h, double angle);

// The outlines of every drawn label, the label drawn last (on top) first.
std::vector<TLabelRect> LabelRects(const DiagramDocument& doc, const DiagramGeometry& g);

// Border included.
bool InsideOutline(const QPolygon& corners, QPoint point);

// A label picked with the left button, from its press to its release.
struct LabelDrag {
    int index = 0;       // 1-based in TrainLabels
    Edges picked;        // the text box at picking, image coordinates
    Edges pickedDragged; // the text box grown by 1 px, paint-box coordinates, at picking
    Edges dragged;       // the same where it is dragged to now
    QPoint offset;       // from the mouse to the dragged box's top-left corner
    int pickY = 0;
    double angleAtPick = 0.0;
    double newAngle = 0.0;
    bool dragging = false;
    bool turning = false; // the last move turned the label (Shift held)
};

// Picks the topmost label under a paint-box point, none when no label lies there.
std::optional<LabelDrag> PickLabelAt(const DiagramDocument& doc, const DiagramView& view, QPoint mouse);

// Turning with Shift: one degree per pixel moved down, kept within a half turn, with the vertical and
// the level angles nudged off their exact values.
double TurnedAngle(double angleAtPick, int dy);

// A mouse move while a label is picked: the box follows the mouse, or with exactly Shift and the left
// button it stays where it was picked and turns.
void DragLabel(LabelDrag& drag, QPoint mouse, bool shiftOnly);

// The dragged outline in paint-box coordinates, turned as it is shown.
QPolygon DragOutline(const LabelDrag& drag, const DiagramDocument& doc);

// A drop inside the diagram area: right of the kilometre strip and above the time axis.
bool DropIsInside(const Edges& dragged, int axisY);

// Drops the label inside: a copy with exactly Ctrl, turned with exactly Shift, centred where the
// outline's centre lies (a drop past 24:00 takes the day's last minute).
void PlaceLabel(DiagramDocument& doc, const DiagramView& view, const LabelDrag& drag, bool ctrlOnly,
                bool shiftOnly);
void DeleteLabel(DiagramDocument& doc, const LabelDrag& drag);

// The release of a picked label: a click without dragging changes nothing; a drag released outside the
// paint box, or dropped outside the diagram area, asks whether to delete the label; any other is placed.
void DropLabel(DiagramDocument& doc, const DiagramView& view, LabelDrag drag, bool overPaintBox, int axisY,
               bool ctrlOnly, bool shiftOnly, EditorDialogPort& dialogs);

} // namespace grafikon
