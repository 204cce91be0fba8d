/*
 * Turns mouse actions on train labels into document changes. PickLabelAt maps the mouse into image
 * coordinates and finds the topmost label whose turned outline holds it, filling a LabelDrag.
 * DragLabel then moves the grown box with the mouse or, with Shift alone, turns it by the vertical
 * distance moved since the pick. DropLabel asks to delete the label when it is dropped outside the
 * drawing area; otherwise PlaceLabel turns the box's centre into kilometre and time and writes the
 * label through DocumentCommands. The drag names its label by a 1-based index, checked again
 * before each use of the document.
 */
#include "grafikon/model/LabelEditing.h"

#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/TrainLabelBoxes.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace grafikon {

namespace {

constexpr double HalfTurn = 3.141592654;
constexpr double QuarterTurn = 1.570796327;
constexpr double OneDegree = 0.017453292522;
// A release outside the paint box (over the tool bar or a scroll bar) puts the outline this high, so that
// the drop counts as outside.
constexpr int OutsideTop = -10000;

// Rounds with the current rounding mode, which by default sends halves to even.
int R(double v) {
    return int(std::nearbyint(v));
}

QRect LabelBox(const TTrainLabel& label, const DiagramGeometry& g, bool& ok) {
    const auto box = TrainLabelBox(label, g, QFontMetrics(TrainLabelFont(label.Text, g.z)));
    ok = box.has_value();
    return box.value_or(QRect());
}

// Maps image edges to paint-box edges, the inverse of the mapping in PickLabelAt, one pixel wider
// on each side: left 100 with HScrollPos 10 gives 89.
Edges Grown(const Edges& e, int h, int v) {
    return {e.left - 1 - 5 * h + 40, e.top - 1 - 2 * v, e.right + 1 - 5 * h + 40, e.bottom + 1 - 2 * v};
}

qint64 Cross(QPoint a, QPoint b, QPoint p) {
    // The result is positive on one side of a→b, negative on the other and 0 on the line; qint64
    // keeps the products from overflowing.
    return qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
}

} // namespace

QPolygon TurnedOutline(int x, int y, int w, int h, double a) {
    QPoint p1;
    QPoint p2;
    QPoint p3;
    if (a >= 0) {
        // With a = 0 the corners are (x,y+h), (x,y), (x+w,y) and (x+w,y+h).
        p1 = {x, R(y + h * std::cos(a))};
        p2 = {R(x + h * std::sin(a)), y};
        p3 = {R(p2.x() + w * std::cos(a)), R(y + w * std::sin(a))};
    } else {
        const double b = -a;
        // A downward turn mirrors the upward case within the turned image's height H.
        const int H = LabelImageSize(w, h, a).height();
        p1 = {x, R(y + H - h * std::cos(b))};
        p2 = {R(x + h * std::sin(b)), y + H};
        p3 = {R(p2.x() + w * std::cos(b)), R(y + H - w * std::sin(b))};
    }
    // The fourth corner completes the parallelogram.
    return QPolygon({p1, p2, p3, p1 + p3 - p2});
}

std::vector<TLabelRect> LabelRects(const DiagramDocument& doc, const DiagramGeometry& g) {
    std::vector<TLabelRect> rects;
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels()[i];
        bool ok = false;
        const QRect box = LabelBox(label, g, ok);
        // A label whose box cannot be made gets no outline and cannot be picked.
        if (!ok)
            continue;
        TLabelRect rect;
        rect.box = {box.x(), box.y(), box.x() + box.width(), box.y() + box.height()};
        rect.Index = int(i) + 1;
        rect.Angle = label.Angle;
        rect.corners = TurnedOutline(box.x(), box.y(), box.width(), box.height(), label.Angle);
        rects.push_back(std::move(rect));
    }
    // Each outline is put first as its label is drawn, so the label drawn last, on top, is tried first.
    std::reverse(rects.begin(), rects.end());
    return rects;
}

bool InsideOutline(const QPolygon& corners, QPoint point) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < corners.size(); ++i) {
        const qint64 c = Cross(corners[i], corners[(i + 1) % corners.size()], point);
        anyPositive |= c > 0;
        anyNegative |= c < 0;
    }
    // A point is inside or on an edge when no two cross products differ in sign, which holds for a
    // convex outline such as these.
    return !(anyPositive && anyNegative);
}

std::optional<LabelDrag> PickLabelAt(const DiagramDocument& doc, const DiagramView& view, QPoint mouse) {
    const DiagramGeometry g{view.ZoomLevel, view.Scale, doc.MaxKm()};
    // Mouse (100,50) with scroll positions 10 and 3 gives the image point (110,56).
    const QPoint image(mouse.x() + 5 * view.HScrollPos - 40, mouse.y() + 2 * view.VScrollPos);
    for (const TLabelRect& rect : LabelRects(doc, g)) {
        if (!InsideOutline(rect.corners, image))
            continue;
        LabelDrag drag;
        drag.index = rect.Index;
        drag.picked = rect.box;
        drag.pickedDragged = Grown(rect.box, view.HScrollPos, view.VScrollPos);
        drag.dragged = drag.pickedDragged;
        // The offset keeps the grab point fixed relative to the box's corner while dragging.
        drag.offset = QPoint(drag.dragged.left, drag.dragged.top) - mouse;
        drag.pickY = mouse.y();
        drag.angleAtPick = drag.newAngle = rect.Angle;
        return drag;
    }
    return std::nullopt;
}

double TurnedAngle(double angleAtPick, int dy) {
    // One pixel of vertical movement is one degree: dy 10 from 0.5 gives about 0.6745.
    double a = angleAtPick + dy * OneDegree;
    while (a > HalfTurn)
        a -= HalfTurn;
    while (a < -HalfTurn)
        a += HalfTurn;
    // After wrapping into ±HalfTurn, the angle is folded into ±QuarterTurn: 2.0 and -2.0 both
    // become about 1.1416.
    if (a > QuarterTurn)
        a = HalfTurn - a;
    if (a < -QuarterTurn)
        a += HalfTurn;
    // Exactly ±QuarterTurn and 0 are never returned; each is moved slightly aside.
    if (a == QuarterTurn)
        a = QuarterTurn + 0.00001;
    else if (a == -QuarterTurn)
        a = -QuarterTurn - 0.0001;
    else if (a == 0.0)
        a = 0.0001;
    return a;
}

void DragLabel(LabelDrag& drag, QPoint mouse, bool shiftOnly) {
    drag.dragging = true;
    // turning follows the latest move, so DragOutline shows the new angle only while Shift alone
    // is held.
    drag.turning = shiftOnly;
    if (shiftOnly) {
        // Turning leaves the box at its picked place.
        drag.dragged = drag.pickedDragged;
        drag.newAngle = TurnedAngle(drag.angleAtPick, mouse.y() - drag.pickY);
        return;
    }
    const int w = drag.dragged.right - drag.dragged.left;
    const int h = drag.dragged.bottom - drag.dragged.top;
    const QPoint topLeft = mouse + drag.offset;
    drag.dragged = {topLeft.x(), topLeft.y(), topLeft.x() + w, topLeft.y() + h};
}

QPolygon DragOutline(const LabelDrag& drag, const DiagramDocument& doc) {
    if (drag.index < 1 || size_t(drag.index) > doc.TrainLabels().size())
        return {};
    const double angle = drag.turning ? drag.newAngle : doc.TrainLabels()[size_t(drag.index) - 1].Angle;
    const Edges& e = drag.dragged;
    // Undoes, on each side, the one-pixel growth added by Grown.
    return TurnedOutline(e.left + 1, e.top + 1, e.right - e.left - 2, e.bottom - e.top - 2, angle);
}

bool DropIsInside(const Edges& dragged, int axisY) {
    // OutsideTop always fails the top test.
    return dragged.left >= 43 && dragged.top >= 1 && dragged.bottom <= axisY;
}

void PlaceLabel(DiagramDocument& doc, const DiagramView& view, const LabelDrag& drag, bool ctrlOnly,
                bool shiftOnly) {
    if (drag.index < 1 || size_t(drag.index) > doc.TrainLabels().size())
        return;
    // The centre of the dragged box, in paint-box coordinates.
    const int cx = (drag.dragged.left + drag.dragged.right) / 2;
    const int cy = (drag.dragged.top + drag.dragged.bottom) / 2;
    const TTrainLabel& picked = doc.TrainLabels()[size_t(drag.index) - 1];
    TTrainLabel placed = picked;
    if (ctrlOnly) {
        // A Ctrl drop makes a new label that takes over only these fields and is put first; the
        // picked label stays where it was.
        placed = {};
        placed.Text = picked.Text;
        placed.ColourFlag = picked.ColourFlag;
        placed.Angle = picked.Angle;
        placed.Ascending = picked.Ascending;
    }
    if (shiftOnly)
        placed.Angle = drag.newAngle;
    const int z = view.ZoomLevel;
    // z 1, MaxKm 100, centre y 120 and VScrollPos 0 give (200 + 20 - 120) / 2 = 50 km.
    placed.Km = (2.0 * z * doc.MaxKm() + 20 - (cy + 2 * view.VScrollPos)) / (2.0 * z);
    // A label's time is a time of day: a drop in the margin after 24:00 takes the last minute.
    const int minute = std::clamp(R((cx - 40 + 5 * view.HScrollPos) / view.Scale), 0, 1439);
    // cx 640, HScrollPos 0 and Scale 0.5 give minute 1200, a time of 1200/1440, which is 20:00.
    placed.Time = minute / 1440.0;
    placed.Centred = 1;
    if (ctrlOnly)
        DocumentCommands::PutTrainLabelFirst(doc, std::move(placed));
    else
        DocumentCommands::SetTrainLabel(doc, size_t(drag.index) - 1, std::move(placed));
}

void DeleteLabel(DiagramDocument& doc, const LabelDrag& drag) {
    if (drag.index < 1 || size_t(drag.index) > doc.TrainLabels().size())
        return;
    DocumentCommands::DeleteTrainLabel(doc, size_t(drag.index) - 1);
}

void DropLabel(DiagramDocument& doc, const DiagramView& view, LabelDrag drag, bool overPaintBox, int axisY,
               bool ctrlOnly, bool shiftOnly, EditorDialogPort& dialogs) {
    // A press and release with no move in between does nothing.
    if (!drag.dragging)
        return;
    if (!overPaintBox)
        drag.dragged.top = OutsideTop;
    if (!DropIsInside(drag.dragged, axisY)) {
        // Answering No leaves the label as it was.
        if (dialogs.askYesNo(DeleteLabelQuestion))
            DeleteLabel(doc, drag);
        return;
    }
    PlaceLabel(doc, view, drag, ctrlOnly, shiftOnly);
}

} // namespace grafikon
