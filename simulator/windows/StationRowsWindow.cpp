#include "simulator/windows/StationRowsWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/RecordLists.h"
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
    QLabel* label = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("&Stanice:"), 8, 12);
    ComboBox1 = NewDropDownList(this, QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(56, 8, 217, EditHeight);
    label->setBuddy(ComboBox1);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    BitBtn1 = AddButton(this, QStringLiteral("BitBtn1"), QStringLiteral("OK"), width - 75 + 8, 6, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    rows_ = AddListBox(this, name, 8, top, width, height);
    setFixedSize(width + 16, top + height + 8);
    return rows_;
}

void StationRowsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void StationRowsWindow::FormShow() {
    if (state_ && ComboBox1->count() == 0 && state_->StationCount() > 0) {
        QStringList names;
        for (int s = 1; s <= state_->StationCount(); ++s)
            names << state_->StationRecords[s].Nazev;
        ComboBox1->addItems(SortedByCodePage(names));
        ComboBox1->setCurrentIndex(0);
    }
    ComboBox1Click();
}

void StationRowsWindow::ComboBox1Click() {
    if (!state_)
        return;
    const QString chosen = ComboBox1->currentText();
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
    ComboBox1->clear();
    rows_->clear();
    if (state_)
        shownStation(*state_) = 0;
    if (isVisible())
        FormShow();
}
