#pragma once

#include "grafikon/model/DiagramDocument.h"

// A diagram of a real network's size: `stations` stations along one line, every third a traffic point
// and the others halts, and `trains` trains in both directions, spread over the day. Each runs over a
// stretch of `shortestRun` to `longestRun` stations, stops (an arrival and a departure) at every
// traffic point and passes the halts; some run late. No labels: opening the diagram makes them.
grafikon::DiagramDocument NetworkDiagram(int stations, int trains, int shortestRun = 30, int longestRun = 60);
