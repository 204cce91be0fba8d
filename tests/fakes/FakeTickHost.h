#pragma once

#include "simulator/records/RecordLists.h"
#include "simulator/traffic/Tick.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

// The window as the tick sees it: labels by name (only those it was given exist), counted repaints and
// posts, the caption. A test may run its own code when a label is written, as a step that fails or
// closes the window would.
class FakeTickHost : public TickHost, public TrafficLogHost {
public:
    QSet<QString> labelNames{QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                             QStringLiteral("Label4"), QStringLiteral("Label5")};
    QMap<QString, QString> labels;
    QStringList written; // label names in the order they were written
    std::function<void(const QString&)> onLabel;
    bool plannedOccupancyShown = false;
    int firstTickPosts = 0;
    int listRepaints = 0;
    QList<int> logRows; // the traffic log, newest first
    int logRepaints = 0;
    QList<int> removedRows;
    int closes = 0;
    QString caption;

    void PostFirstTickWork() override { ++firstTickPosts; }
    bool HasLabel(const QString& name) const override { return labelNames.contains(name); }
    void SetLabelText(const QString& name, const QString& text) override {
        if (onLabel)
            onLabel(name);
        if (!labelNames.contains(name))
            return;
        labels[name] = text;
        written << name;
    }
    bool PlannedOccupancyShown() const override { return plannedOccupancyShown; }
    void RepaintTimetableLists() override { ++listRepaints; }
    TrafficLogHost& TrafficLog() override { return *this; }
    void InsertLogRow(int entry) override { logRows.prepend(entry); }
    void RepaintLog() override { ++logRepaints; }
    void RemoveListRows(int key) override { removedRows << key; }
    void SetCaption(const QString& text) override { caption = text; }
    void CloseMainWindow() override { ++closes; }
};
