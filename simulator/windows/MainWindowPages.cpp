// The main window's pages: building them, and what the logic tells them (the timetable list and its
// filter, the traffic log, the abbreviations, the planned track-occupancy chart).

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/reports/PlannedOccupancy.h"
#include "simulator/windows/AbbreviationPage.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/NetworkEditorPage.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/PanelScale.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetableEditorPage.h"
#include "simulator/windows/TimetablePage.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>

void MainWindow::CreatePages(QWidget* client) {
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    editor_.pages = PageControl1;
    // Each page is built inside the page control, so that its captions are measured in the window's font.
    const TelephoneControls::Handlers telephone{
        [this](int key) { PressLineKey(key); },
        [this](int key) { PressPostKey(key); },
        [this] { PressRingKey(); },
        [this] { LiftHandset(); },
    };
    TabSheet1 = new TimetablePage(PageControl1, state_, telephone);
    TabSheet2 = new TrackPage(PageControl1, state_);
    TabSheet3 = new TrafficLogPage(PageControl1, state_);
    TabSheet4 = new NetworkEditorPage(PageControl1, editor_);
    TabSheet5 = new TimetableEditorPage(PageControl1, editor_);
    TabSheet6 = new AbbreviationPage(PageControl1, state_);
    const struct {
        QWidget* page;
        QString caption;
    } sheets[] = {
        {TabSheet1, QStringLiteral("Jízdní řád")},     {TabSheet2, QStringLiteral("Koleje")},
        {TabSheet3, QStringLiteral("Dopravní deník")}, {TabSheet4, QStringLiteral("Editace tratí a stanic")},
        {TabSheet5, QStringLiteral("Editace GVD")},    {TabSheet6, QStringLiteral("Zkratky")},
    };
    for (const auto& sheet : sheets)
        PageControl1->addTab(sheet.page, sheet.caption);
    // The track page's tab is hidden in the design; start-up shows it.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(TabSheet2->CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

void MainWindow::RepaintTimetableLists() {
    TabSheet1->Repaint();
    TabSheet2->ListBox4->viewport()->update();
}

TrafficLogHost& MainWindow::TrafficLog() {
    return *TabSheet3;
}

void MainWindow::RemoveListRows(int key) {
    TabSheet1->RemoveRows(key);
}

void MainWindow::RefillDirectionFilter(SimState&) {
    TabSheet1->RefillDirectionFilter();
}

void MainWindow::RefillTimetableRows(SimState&) {
    TabSheet1->RefillRows();
    TabSheet3->Clear();
    // The log and train-list windows show stations and entries of the timetable just read.
    if (windows_.trafficLogWindow)
        windows_.trafficLogWindow->TimetableRead();
    if (windows_.trainListWindow)
        windows_.trainListWindow->TimetableRead();
}

void MainWindow::ReloadPanelAbbreviations(const QStringList& lines) {
    TabSheet6->ReloadPanelAbbreviations(lines);
}

void MainWindow::ResortAbbreviations() {
    TabSheet6->SortAbbreviations();
}

bool MainWindow::PlannedOccupancyShown() const {
    return TabSheet2->CheckBox8->isChecked();
}

void MainWindow::CheckBox8Click() {
    if (PlannedOccupancyShown()) {
        state_.PlanAreaSize = PlanArea();
        DrawPlannedOccupancy(state_, true);
    } else {
        FitPaintBox();
    }
    PaintBox1->update();
}

void MainWindow::FitPaintBox() {
    const bool chart = PlannedOccupancyShown() && !state_.PlanBitmap.isNull();
    const QSize panel =
        state_.PanelBitmap.isNull() ? QSize(PanelImageWidth, PanelImageHeight) : state_.PanelBitmap.size();
    const QSize size = ScaledSize(chart ? state_.PlanBitmap.size() : panel, PaintBox1->scale());
    if (PaintBox1->size() == size)
        return;
    PaintBox1->setFixedSize(size);
    PaintBox1->parentWidget()->resize(PaintBox1->x() + size.width(), size.height());
}
