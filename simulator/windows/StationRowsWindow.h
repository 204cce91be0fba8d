#pragma once

#include <QWidget>
#include <functional>

struct SimState;
class QComboBox;
class QListWidget;
class QPushButton;

// A window that shows one row per live entry of a station chosen in it: the station chooser
// ("&Stanice:", stationList), the owner-drawn rows and the OK button (okButton). It stays on top and
// rebuilds its rows when a station is chosen, each time it is shown and after a timetable was read.
class StationRowsWindow : public QWidget {
    Q_OBJECT

public:
    QComboBox* stationList = nullptr;
    QPushButton* okButton = nullptr;

    // The state whose stations the window shows; none until the program sets it.
    void setState(SimState* state) { state_ = state; }
    // A timetable was read: the station list is filled again on the next showing, the rows now.
    void TimetableRead();
    // Fills the station list when it is empty and shows the chosen station's rows.
    void FillRows();
    // A station chosen under "&Stanice:".
    void StationChosen();

protected:
    StationRowsWindow(const QString& name, const QString& caption, QWidget* parent);
    // Lays out the chooser above `top` and the rows list below it; returns the list.
    QListWidget* addRows(const QString& name, int top, int width, int height);
    void showEvent(QShowEvent* event) override;
    // The station whose rows are shown, as the window keeps it (LogStation, ListStation).
    virtual int& shownStation(SimState& state) = 0;

    SimState* state_ = nullptr;
    QListWidget* rows_ = nullptr;
};
