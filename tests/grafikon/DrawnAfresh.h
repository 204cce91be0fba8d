#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QImage>
#include <QSize>
#include <string>

// The picture of the view drawn afresh: by a drawing of its own, which keeps nothing from before.
QImage FreshPicture(const grafikon::DiagramDocument& doc, grafikon::DiagramView view, QSize box);

// A drawing kept from command to command, as the main window keeps its own: after each command the view
// is shown through it, and the picture must be the one a fresh drawing of the same view makes. A command
// that changed what is drawn without the document taking a new revision would leave it showing the old.
struct KeptDrawing {
    explicit KeptDrawing(QSize paintBox = QSize(600, 400)) : box(paintBox) {}

    // Shows the view as the window does after a command; `after` names the command in a failure.
    grafikon::DrawResult show(const grafikon::DiagramDocument& doc, grafikon::DiagramView& view,
                              const std::string& after);

    QSize box;
    grafikon::DiagramDrawing drawing;
};
