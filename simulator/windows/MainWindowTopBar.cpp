#include "simulator/app/SimState.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace {

constexpr int TopBarLabelWidth = 260;
constexpr int TopBarLabelHeight = 13;

struct Placed {
    const char* name;
    int x;
    int y;
};

// The labels of the lines' states, "tr" followed by the line number; line 1 has none.
constexpr Placed LineLabels[] = {
    {"tr2", 749, 25},  {"tr3", 422, 1},   {"tr4", 88, 14},   {"tr5", 359, 14},  {"tr6", 352, 1},
    {"tr7", 272, 1},   {"tr8", 192, 1},   {"tr9", 64, 1},    {"tr10", 140, 14}, {"tr11", 216, 14},
    {"tr12", 286, 14}, {"tr13", 407, 14}, {"tr14", 678, 25}, {"tr15", 602, 25}, {"tr16", 520, 25},
    {"tr17", 680, 14}, {"tr18", 600, 14}, {"tr19", 521, 14}, {"tr20", 724, 3},  {"tr21", 656, 3},
    {"tr22", 592, 3},  {"tr23", 520, 3},
};

// Hidden labels of the stations, "te" followed by the station number; only these four exist.
constexpr Placed StationLabels[] = {
    {"te7", 0, 0},
    {"te8", 0, 0},
    {"te9", 0, 0},
    {"te10", 0, 0},
};

QFrame* addBevel(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Raised);
    bevel->setGeometry(x, y, width, height);
    return bevel;
}

} // namespace

void MainWindow::CreateTopBar(QWidget* client) {
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1 = AddLabel(Panel1, QStringLiteral("Label1"), QString(), 11, 2);
    Label2 = AddLabel(Panel1, QStringLiteral("Label2"), QString(), 54, 2);
    Label3 = AddLabel(Panel1, QStringLiteral("Label3"), QString(), 8, 15);
    Label7 = AddLabel(Panel1, QStringLiteral("Label7"), QString(), 48, 16);
    Label4 = AddLabel(Panel1, QStringLiteral("Label4"), QString(), 8, 27);
    Label5 = AddLabel(Panel1, QStringLiteral("Label5"), QString(), 48, 27);
    for (const Placed& line : LineLabels)
        AddLabel(Panel1, QString::fromLatin1(line.name), QString(), line.x, line.y);
    for (const Placed& station : StationLabels)
        AddLabel(Panel1, QString::fromLatin1(station.name), QString(), station.x, station.y)->hide();
    // The tick writes the labels' texts later; an absolutely placed label does not grow with its text,
    // so each gets room for a long one (they are transparent, overlapping does no harm).
    for (QLabel* label : Panel1->findChildren<QLabel*>())
        label->resize(TopBarLabelWidth, TopBarLabelHeight);
    Bevel1 = addBevel(Panel1, QStringLiteral("Bevel1"), 515, 3, 9, 35);
    Bevel2 = addBevel(Panel1, QStringLiteral("Bevel2"), 352, 16, 9, 13);
}

void MainWindow::CreatePanelArea(QWidget* client) {
    ScrollBox1 = new QScrollArea(client);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    auto* surface = new QWidget;
    PaintBox1 = new PanelPaintBox(surface);
    PaintBox1->move(8, 0);
    PaintBox1->resize(700, 450);
    surface->resize(8 + 700, 450);
    ScrollBox1->setWidget(surface);
    PaintBox1->onPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    PaintBox1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseDown(b, x, y); };
    PaintBox1->onMouseUp = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseUp(b, x, y); };
}
