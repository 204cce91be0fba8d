/*
 * Turns the main window's navigation input into view changes. Arrow keys and right-button drags
 * move the two scroll positions, and each move ends in ClampScroll against the maxima in the
 * ScrollState the caller passes. A train search sets or clears the highlight, matches train
 * numbers in the document's order, and reports a miss through the dialog port.
 */
#include "grafikon/model/ViewCommands.h"

#include "common/TextUtils.h"

#include <algorithm>
#include <cstdlib>

namespace grafikon {

void ClampScroll(DiagramView& view, const ScrollState& bars) {
    view.HScrollPos = std::clamp(view.HScrollPos, 0, std::max(bars.horizontalMax, 0));
    view.VScrollPos = std::clamp(view.VScrollPos, 0, std::max(bars.verticalMax, 0));
}

bool ScrollByKey(DiagramView& view, const ScrollState& bars, ArrowKey key, bool onlyShift) {
    const int step = onlyShift ? 50 : 5;
    const int h = view.HScrollPos;
    const int v = view.VScrollPos;
    // Right lowers the position and Left raises it. A step may overshoot: position 3 with Right
    // and step 5 gives -2, which the clamp turns into 0.
    if (key == ArrowKey::Right && view.HScrollPos >= 1)
        view.HScrollPos -= step;
    else if (key == ArrowKey::Left && view.HScrollPos <= bars.horizontalMax)
        view.HScrollPos += step;
    else if (bars.verticalVisible && key == ArrowKey::Down && view.VScrollPos >= 1)
        view.VScrollPos -= step;
    else if (bars.verticalVisible && key == ArrowKey::Up && view.VScrollPos <= bars.verticalMax)
        view.VScrollPos += step;
    ClampScroll(view, bars);
    // A step against the end of a range comes back where it was: nothing to show again.
    return view.HScrollPos != h || view.VScrollPos != v;
}

void PanTo(DiagramView& view, const ScrollState& bars, QPoint& panStart, QPoint mouse) {
    const int dx = panStart.x() - mouse.x();
    // dx is positive when the mouse moved left. Only whole units of 5 px are taken and the rest is
    // dropped: dx 13 scrolls 2 units. At the maximum a leftward move scrolls nothing, yet panStart
    // still follows the mouse.
    if ((dx >= 6 && view.HScrollPos < bars.horizontalMax) || dx <= -6)
        view.HScrollPos += dx / 5;
    if (std::abs(dx) >= 6)
        panStart.setX(mouse.x());
    const int dy = panStart.y() - mouse.y();
    if ((dy >= 3 && view.VScrollPos < bars.verticalMax) || dy <= -3)
        view.VScrollPos += dy / 2;
    if (std::abs(dy) >= 3)
        panStart.setY(mouse.y());
    ClampScroll(view, bars);
}

std::optional<QString> FindTrainNumber(const DiagramDocument& doc, const QString& query) {
    const QString q = UpperCaseCz(query);
    for (const TGraphTrain& train : doc.Trains()) {
        const QString& n = train.Number;
        // Only digit positions can start a match. For "Os 5401", the queries "54" and "01" match
        // and "OS" does not. A piece that runs past the end is shorter than the query and fails.
        for (qsizetype i = 0; i < n.size(); ++i)
            if (IsDigitChar(n[i]) && UpperCaseCz(n.mid(i, q.size())) == q)
                return n;
    }
    return std::nullopt;
}

QString TrainNotFoundText(const QString& entered) {
    return QStringLiteral("Vlak ") + entered + QStringLiteral(" nebyl nalezen");
}

void FindTrain(DiagramView& view, const DiagramDocument& doc, EditorDialogPort& dialogs,
               const QString& entered) {
    view.FindActive = false;
    if (const auto number = FindTrainNumber(doc, entered)) {
        view.FindActive = true;
        view.FoundTrainNumber = *number;
        return;
    }
    dialogs.showInformation(TrainNotFoundText(entered));
}

bool EndHighlight(DiagramView& view) {
    if (!view.FindActive)
        return false;
    view.FindActive = false;
    return true;
}

} // namespace grafikon
