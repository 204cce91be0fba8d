#pragma once

#include <QStringList>

struct NetworkModel;
struct TTrain;

// The rules a line and its block post keep so that the day can run its trains over them. The network
// editor holds its edits to them (editor/LineEditRules); the load finds where a network read from a file,
// which an earlier editor may have saved without them, breaks them.

// The longest train that runs over `line` between its two ends, by the entries of the running day
// (`live`) or of the timetable and the trains they name; none when no train does.
const TTrain* LongestTrainOver(const NetworkModel& network, int line, bool live);

// The number of the block end of the dispatcher panel at the line's end `end` (0 or 1) that leads to the
// line's other end; 0 when the panel has none.
int BlockEndTowardsOtherEnd(const NetworkModel& network, int line, int end);

// Whether block end `index` may be the line's at its end `end`: none (0), any at a station without a
// dispatcher panel, else the panel's block end that leads to the line's other end.
bool BlockEndFits(const NetworkModel& network, int line, int end, int index);

// Whether a block post `location` metres from the line's start lies on a line of `length`, between its
// ends.
bool PostLiesOnLine(int location, int length);

// What the network editor would refuse in a network read from a file, line by line: a second block post
// on a line, a block post on a line with a line block, a block post beyond the line's ends, a line
// shorter than its longest train, a block end that the panel does not have. Each is a sentence of the
// load's box (BoxTexts) that names it and tells where the editor mends it; empty for a sound network.
QStringList NetworkFaults(const NetworkModel& network);
