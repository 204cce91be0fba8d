#pragma once

// The diagrams the editor's benchmarks show, and the views they show them from.

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramRendering.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/DiagramView.h"

#include <QSize>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

// The paint box of the main window filling a 1920 x 1080 screen, below a menu bar of 19 px: 1903 x 1015.
QSize DesignedPaintBox();

grafikon::DiagramView AtZoom(int zoom);
// The view whose middle lies at the time and kilometre given in a paint box of this size, as near as the
// scroll bars allow.
grafikon::DiagramView Centred(const grafikon::DiagramDocument& doc, int zoom, double time, double km,
                              QSize box = DesignedPaintBox());
// The view every network benchmark starts from: its middle at noon and the middle of the line.
grafikon::DiagramView NoonMidLine(const grafikon::DiagramDocument& doc, int zoom,
                                  QSize box = DesignedPaintBox());
// "10:20-13:40, km 420-481": the times and kilometres at the edges of the part shown.
std::string ViewName(const grafikon::DiagramDocument& doc, const grafikon::DiagramView& view,
                     const grafikon::DrawResult& drawn, QSize box = DesignedPaintBox());

// The three diagrams of one line the network benchmarks show (range "network"):
// 0. the real network: 300 stations and 2000 trains running over 30 to 60 stations each;
// 1. a long one: 1000 stations (the most a document holds) and 6667 trains, as many trains per station
//    as the real network, so that every view shows as many paths, minute digits and labels: the two
//    differ in size only, and what the long one costs beyond the real one is what the size costs;
// 2. a dense one: 40 000 trains over the same 1000 stations, six times the paths of the real network in
//    every view.
struct NetworkSize {
    int stations;
    int trains;
};
inline constexpr NetworkSize NetworkSizes[] = {{300, 2000}, {1000, 6667}, {1000, 40000}};

// A busy line of a real size: 20 stations and 500 trains of every category stopping at every fourth
// station, with no labels.
grafikon::DiagramDocument BusyLine();

// The network's diagram with its labels made as opening its file makes them; made once for every
// benchmark.
const grafikon::DiagramDocument& Network(size_t size);
// The network's drawing, kept from benchmark to benchmark as its document is and as the window keeps its
// own: the index, the measures and the label images are made by the first benchmark that needs them. Each
// benchmark starts from a picture of its own.
grafikon::DiagramDrawing& NetworkDrawing(size_t size);
// Lets the diagrams and their drawings go before the application does (the fonts they were measured with
// belong to it).
void ForgetNetworks();

void Count(benchmark::State& state, const grafikon::DiagramDocument& doc);
