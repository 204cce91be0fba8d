#pragma once

#include "simulator/reports/RecordLists.h"
#include "simulator/traffic/Tick.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

// The window as the tick sees it: the top bar's texts and the states of lines and stations (only the
// stations it was given have a place), counted repaints and posts, the caption. A test may run its own
// code when a top-bar text is written, as a step that fails or closes the window would.
class FakeTickHost : public TickHost, public TrafficLogHost {
public:
    QMap<TopBarText, QString> texts;
    QList<TopBarText> written; // the top bar's texts in the order they were written
    std::function<void(TopBarText)> onText;
    QMap<int, QString> lineStates;
    QList<int> linesWritten; // the lines whose state was written, in order
    QSet<int> stationPlaces;
    mutable int placesAsked = 0;
    QMap<int, QString> stationStates;
    QList<int> stationsWritten;
    int firstTickPosts = 0;
    int listRepaints = 0;
    QList<int> logRows; // the traffic log, newest first
    int logRepaints = 0;
    QList<int> removedRows;
    int closes = 0;
    int pausesAfterFailure = 0;
    std::function<void()> onPause; // what the window's pause does to the state
    QString caption;

    void PostFirstTickWork() override { ++firstTickPosts; }
    void ShowTopBarText(TopBarText text, const QString& value) override {
        if (onText)
            onText(text);
        texts[text] = value;
        written << text;
    }
    void ShowLineState(int line, const QString& state) override {
        lineStates[line] = state;
        linesWritten << line;
    }
    bool ShowsStationState(int station) const override {
        ++placesAsked;
        return stationPlaces.contains(station);
    }
    void ShowStationState(int station, const QString& state) override {
        stationStates[station] = state;
        stationsWritten << station;
    }
    void RepaintTimetableLists() override { ++listRepaints; }
    TrafficLogHost& TrafficLog() override { return *this; }
    void InsertLogRow(int entry) override { logRows.prepend(entry); }
    void RepaintLog() override { ++logRepaints; }
    void RemoveListRows(int key) override { removedRows << key; }
    void SetCaption(const QString& text) override { caption = text; }
    void CloseMainWindow() override { ++closes; }
    void PauseAfterFailure() override {
        ++pausesAfterFailure;
        if (onPause)
            onPause();
    }
};
