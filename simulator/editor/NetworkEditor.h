#pragma once

#include "simulator/network/LineLabel.h"

#include <QString>

struct SimState;
struct NetworkModel;
struct TStation;
struct TLineStop;
struct TBlockPost;

// The network editor's operations on the loaded records. Each refuses what the records cannot hold or
// what no longer exists, and says why in its result.

// The ";"-separated texts of the editor's text fields.
QString StationText(const TStation& station);
QString StopText(const TLineStop& stop);
QString BlockPostText(const TBlockPost& post);

// Store a text into the record, each field cut to its capacity. False (the record unchanged, except the
// stop fields stored before a bad number) when a field is missing, a number is not one of metres within
// 1000 km or the text has characters the file cannot hold.
bool StoreStationText(TStation& station, const QString& text);
bool StoreStopText(TLineStop& stop, const QString& text);
bool StoreBlockPostText(TBlockPost& post, const QString& text);
// Why such a text was refused: the characters the file cannot hold when it has any, else `malformed`
// (the edit's own message, "Chyba v textu stanice" and the like).
QString TextRefusal(const QString& text, const QString& malformed);

// The result of an editor command: the new record's number, or 0 with the message to show.
struct EditorResult {
    int number = 0;
    QString refusal;
};

// "Pridej stanici": a neighbour station joined to `selected` by a new line of 5000 m; direction 0 makes
// the new station the line's end 0.
EditorResult AddEditorStation(NetworkModel& network, int selected, int direction);
// "Přidej zastávku" on `line`.
EditorResult AddEditorStop(NetworkModel& network, int line);
// "Pridej hlásku": a block post on no line.
EditorResult AddEditorBlockPost(NetworkModel& network);
// "Přiřaď hlásku k trati": puts a post that lies on no line on `line`; number 0 without refusal when
// the post already lies on a line. Refused as PostOnLineRefusal says: a line with a line block has no
// block posts (their signalmen clear their signals only for the offers they overhear, which such a line
// does not have), a line has one post, the post lies between the line's ends and the line is free.
EditorResult AssignBlockPostToLine(SimState& state, int post, int line);
// "Odstr. hl. z trati": takes the line's post at `position` (1-based) off it; false when there is none.
bool RemoveBlockPostFromLine(NetworkModel& network, int line, int position);
