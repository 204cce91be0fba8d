/*
 * Backs the train editor: the train grid of numbers, one train's route grid of points and times,
 * and the station list that points are picked from. Each route edit copies the train out of the
 * document, changes the copy and writes it back whole through DocumentCommands::SetTrain. Route
 * row 1 maps to StartPoint, StartTime and StartDelay; row k maps to Stops[k − 2]. FinishEditTrains
 * closes the session by asking about labels and rebuilding the minute digits.
 */
#include "grafikon/model/TrainEditing.h"

#include "common/CodePage1250.h"
#include "common/TextUtils.h"
#include "common/TimeOfDay.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelMaking.h"

#include <cmath>

namespace grafikon {

namespace {

// Points from 1 are station positions in the list, with the leading "+" or "-" dropped; negative
// points are bare kilometres shifted by BareKmOffset. Point 0 and numbers past the list give an
// empty text.
QString PointText(const QStringList& items, std::int32_t point) {
    if (point >= 1 && point <= items.size())
        return items[point - 1].mid(1);
    if (point < 0)
        return QStringLiteral("Km: ") + QString::number(point + BareKmOffset);
    return {};
}

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The minute places of "hh:mm" hold a digit and then a blank: a minute with a digit missing.
bool HalfTypedMinute(const QString& cell) {
    // Characters 3 and 4 hold the minute in "hh:mm". Example: "12:5 " is half typed; a text
    // shorter than five characters never is.
    const QString minute = cell.mid(3, 2);
    return minute.size() == 2 && minute[0].isDigit() && minute[1] == u' ';
}

} // namespace

QStringList StationListItems(const DiagramDocument& doc) {
    QStringList items;
    for (const TGraphStation& station : doc.Stations()) {
        // A station without a kind record counts as "-".
        const bool traffic = station.Kind && (station.Kind->Dopravna || station.Kind->Odbocka);
        items.append((traffic ? QStringLiteral("+") : QStringLiteral("-")) + station.Name);
    }
    return items;
}

int NextTrafficPoint(const QStringList& items, int previous, int selected, bool down) {
    // Starts at selected itself and steps one item in the chosen direction. Example: items +A, -B,
    // +C with selected 1 going down returns 2. A selected index outside the list returns previous.
    for (int i = selected; i >= 0 && i < items.size(); i += down ? 1 : -1)
        if (items[i].startsWith(u'+'))
            return i;
    return previous;
}

std::vector<RouteRow> RouteRows(const DiagramDocument& doc, const TGraphTrain* train) {
    if (!train)
        return {{QString(), QStringLiteral("0:00")}};
    const QStringList items = StationListItems(doc);
    std::vector<RouteRow> rows{{PointText(items, train->StartPoint), TimeToText(false, train->StartTime)}};
    for (const TGraphStop& stop : train->Stops)
        rows.push_back({PointText(items, stop.Point), TimeToText(false, stop.Time)});
    return rows;
}

std::optional<QString> TrainNumberEdited(DiagramDocument& doc, QStringList& gridTexts, int editedRow,
                                         int& cursorRow, bool gridHasFocus, int& currentTrain) {
    // The grid always keeps at least one row.
    if (gridTexts.isEmpty())
        gridTexts.append(QString());
    if (editedRow >= 1 && editedRow <= gridTexts.size()) {
        // A refused number restores the row from its train, found by the 1-based row, or empties
        // it when the row is the spare one.
        if (const QString refusal = Cp1250Refusal(gridTexts[editedRow - 1]); !refusal.isEmpty()) {
            const TGraphTrain* train = TrainByIndex(doc, editedRow);
            gridTexts[editedRow - 1] = train ? train->Number : QString();
            return refusal;
        }
    }
    // While the last two rows are blank and trains remain, the last train and the last row go
    // together, and the cursor moves to the new last row. Example: rows A, blank, spare become A,
    // spare.
    while (gridTexts.size() >= 2 && Blank(gridTexts.last()) && Blank(gridTexts[gridTexts.size() - 2]) &&
           !doc.Trains().empty()) {
        DocumentCommands::RemoveLastTrain(doc);
        gridTexts.removeLast();
        cursorRow = int(gridTexts.size());
    }
    if (currentTrain >= int(doc.Trains().size()))
        currentTrain = -1; // its train was deleted
    // Advances only when the cursor stayed on the edited row, that row is not the last one and the
    // grid has focus.
    const auto moveDown = [&] {
        if (cursorRow == editedRow && editedRow < gridTexts.size() && gridHasFocus)
            ++cursorRow;
    };
    if (editedRow < 1 || editedRow > gridTexts.size())
        return std::nullopt;
    const QString text = gridTexts[editedRow - 1];
    if (Blank(text))
        return std::nullopt;
    // Text typed into the spare last row appends a train with the trimmed number and adds a new
    // spare row; another row renames its train, its text cut to TrainNumberCapacity as typed.
    if (editedRow == gridTexts.size()) {
        TGraphTrain train;
        train.Number = text.trimmed().left(TrainNumberCapacity);
        DocumentCommands::AppendTrain(doc, std::move(train));
        gridTexts.append(QString());
        moveDown();
    } else if (editedRow <= int(doc.Trains().size())) {
        TGraphTrain train = doc.Trains()[size_t(editedRow) - 1];
        train.Number = text.left(TrainNumberCapacity);
        DocumentCommands::SetTrain(doc, size_t(editedRow) - 1, std::move(train));
        moveDown();
    }
    return std::nullopt;
}

std::optional<QString> SetRouteTime(DiagramDocument& doc, size_t trainIndex, int row, const QString& text) {
    TGraphTrain train = doc.Trains().at(trainIndex);
    // Valid rows run from 1 to Stops + 1; any other row changes nothing.
    if (row < 1 || row > int(train.Stops.size()) + 1)
        return std::nullopt;
    // Refers into the copy, so the train written back carries the new time.
    double& time = row == 1 ? train.StartTime : train.Stops[size_t(row) - 2].Time;
    QString cell = text;
    // Underscores count as blanks. The colon is then dropped and the text trimmed, to see whether
    // only one or two characters remain.
    cell.replace(u'_', u' ');
    QString digits = cell;
    digits.replace(u':', u' ');
    digits = digits.trimmed();
    // Neither a minute of its own nor the minute with the digit it lacks.
    if (HalfTypedMinute(cell))
        return InvalidTimeText(text);
    std::optional<double> value;
    if (digits.size() == 1 || digits.size() == 2) {
        bool ok = false;
        const int minutes = digits.toInt(&ok);
        // On row 1 the short form always gives 0:00. On a later row the minutes fall in the hour
        // of the point before: with that point at 7:48, typing "5" gives 7:05.
        if (row == 1) {
            value = 0.0;
        } else if (ok && minutes >= 0 && minutes <= 59) {
            const double before = row == 2 ? train.StartTime : train.Stops[size_t(row) - 3].Time;
            const int hour = MinutesOfDay(before) / 60;
            value = HoursMinutesSeconds(hour, minutes, 0);
        }
    } else {
        // Any other text must parse as a full "hh:mm" time.
        value = TextToTime(cell, false);
    }
    if (!value)
        return InvalidTimeText(text);
    time = *value;
    DocumentCommands::SetTrain(doc, trainIndex, std::move(train));
    return std::nullopt;
}

int InsertRoutePoint(DiagramDocument& doc, size_t trainIndex, std::int32_t point, InsertMode mode,
                     int cursorRow) {
    TGraphTrain train = doc.Trains().at(trainIndex);
    int row = cursorRow;
    // A train with no origin and no stops takes the point as its origin at 0:00 with no delay.
    if (train.StartPoint == 0 && train.Stops.empty()) {
        train.StartPoint = point;
        train.StartTime = 0.0;
        train.StartDelay = 0;
        row = 1;
    } else if (mode == InsertMode::AtEnd || cursorRow > int(train.Stops.size()) + 1) {
        train.Stops.push_back({point, 0.0, 0});
        row = int(train.Stops.size()) + 1;
    } else if (cursorRow <= 1) {
        train.Stops.insert(train.Stops.begin(), {train.StartPoint, train.StartTime, train.StartDelay});
        train.StartPoint = point;
        train.StartTime = 0.0;
        train.StartDelay = 0;
        row = 1;
    } else {
        // Otherwise the point goes in before the cursor row's stop and the cursor stays put.
        // Example: cursorRow 3 inserts at Stops[1], which is row 3.
        train.Stops.insert(train.Stops.begin() + (cursorRow - 2), {point, 0.0, 0});
    }
    DocumentCommands::SetTrain(doc, trainIndex, std::move(train));
    return row;
}

void DeleteRouteRow(DiagramDocument& doc, size_t trainIndex, int row) {
    TGraphTrain train = doc.Trains().at(trainIndex);
    // Deleting the only point clears the origin; deleting row 1 of a train with stops promotes its
    // first stop to origin; out-of-range rows leave the document untouched.
    if (row == 1 && train.Stops.empty()) {
        train.StartPoint = 0;
        train.StartTime = 0.0;
        train.StartDelay = 0;
    } else if (row == 1) {
        const TGraphStop first = train.Stops.front();
        train.Stops.erase(train.Stops.begin());
        train.StartPoint = first.Point;
        train.StartTime = first.Time;
        train.StartDelay = first.Delay;
    } else if (row >= 2 && row <= int(train.Stops.size()) + 1) {
        train.Stops.erase(train.Stops.begin() + (row - 2));
    } else {
        return;
    }
    DocumentCommands::SetTrain(doc, trainIndex, std::move(train));
}

void SetCancelling(DiagramDocument& doc, size_t trainIndex, bool on) {
    TGraphTrain train = doc.Trains().at(trainIndex);
    train.Cancelling = on ? 1 : 0;
    DocumentCommands::SetTrain(doc, trainIndex, std::move(train));
}

void SetOnDemand(DiagramDocument& doc, size_t trainIndex, bool on) {
    TGraphTrain train = doc.Trains().at(trainIndex);
    train.OnDemand = on ? 1 : 0;
    DocumentCommands::SetTrain(doc, trainIndex, std::move(train));
}

void FinishEditTrains(DiagramDocument& doc, EditorDialogPort& dialogs, const LabelMetrics& metrics) {
    // The remake question is asked only when the first is answered no; minute digits are rebuilt
    // either way.
    if (dialogs.askYesNo(NewLabelsQuestion)) {
        CreateLabelsForNewTrains(doc, metrics);
    } else if (dialogs.askYesNo(RemakeLabelsQuestion)) {
        CreateTrainLabels(doc, metrics);
    }
    BuildTimeLabels(doc);
}

} // namespace grafikon
