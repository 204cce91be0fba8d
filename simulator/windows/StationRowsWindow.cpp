/*
 * Lays out a stay-on-top window whose subclass calls addRows for a station drop-down, an OK button
 * that closes it and a list of rows, and keeps that list in step with the shared SimState. Showing
 * the window, choosing a station and reading a timetable all end in StationChosen. It finds the
 * station by its shown name, stores its number through the subclass's shownStation and writes one
 * numbered row per entry.
 */
#include "simulator/windows/StationRowsWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

StationRowsWindow::StationRowsWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(WindowFont());
}

QListWidget* StationRowsWindow::addRows(const QString& name, int top, int width, int height) {
    QLabel* label = AddLabel(this, StationRowsComponents::StationCaption, QStringLiteral("&Stanice:"), 8, 12);
    stationList = NewDropDownList(this, StationRowsComponents::StationList);
    stationList->setGeometry(56, 8, 217, EditHeight);
    label->setBuddy(stationList);
    connect(stationList, &QComboBox::activated, this, [this] { StationChosen(); });
    okButton =
        AddButton(this, StationRowsComponents::OkButton, QStringLiteral("OK"), width - 75 + 8, 6, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);
    rows_ = AddListBox(this, name, 8, top, width, height);
    setFixedSize(width + 16, top + height + 8);
    return rows_;
}

void StationRowsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FillRows();
}

void StationRowsWindow::FillRows() {
    // Station records are numbered from 1, and the chooser is filled only while it is empty, so
    // showing the window again keeps the station that was chosen.
    if (state_ && stationList->count() == 0 && state_->StationCount() > 0) {
        QStringList names;
        for (int s = 1; s <= state_->StationCount(); ++s)
            names << state_->StationRecords[s].Nazev;
        stationList->addItems(SortedByCodePage(names));
        stationList->setCurrentIndex(0);
    }
    StationChosen();
}

void StationRowsWindow::StationChosen() {
    if (!state_)
        return;
    const QString chosen = stationList->currentText();
    // A name that matches no station leaves the rows and the stored station as they were; if two
    // stations share a name, the lowest number wins.
    for (int s = 1; s <= state_->StationCount(); ++s) {
        if (state_->StationRecords[s].Nazev != chosen)
            continue;
        shownStation(*state_) = s;
        rows_->clear();
        for (int k = 1; k <= state_->StationRecords[s].EntryCount(); ++k)
            rows_->addItem(QString::number(k));
        return;
    }
}

void StationRowsWindow::TimetableRead() {
    // Emptying the chooser makes the next FillRows refill it from the new timetable; a hidden
    // window waits for its showEvent to do that.
    stationList->clear();
    rows_->clear();
    if (state_)
        shownStation(*state_) = 0;
    if (isVisible())
        FillRows();
}
