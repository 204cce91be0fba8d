#pragma once

#include <QString>

struct NetworkModel;

// The label of a line, as the editor's line list shows it and messages name the line: start short name,
// the posts' abbreviations, end short name, joined by "-".
QString LineLabel(const NetworkModel& network, int line);
