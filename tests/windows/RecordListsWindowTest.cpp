#include "MainWindowFixture.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QScrollArea>
#include <QStyle>

namespace {

// The main window started as a new user starts it, on the default timetable, with the log and train-list
// windows of the program.
class RecordListsWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        copyDefaultTimetable();
        trafficLog.setState(&state);
        trainList.setState(&state);
        windows.trafficLogWindow = &trafficLog;
        windows.trainListWindow = &trainList;
    }
    void TearDown() override {
        windows.trafficLogWindow = nullptr;
        windows.trainListWindow = nullptr;
        MainWindowFixture::TearDown();
    }
    QStringList items(const QListWidget* list) const {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Whether any pixel of the list's first column of rows has the colour.
    static bool markShown(QListWidget* list, QRgb colour) {
        const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 20; ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    }

    // Every item of the direction filter lies in its one row, inside the list, wide enough for its box
    // and its whole text.
    static void expectFilterReadable(const QListWidget* list) {
        const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        const int rowTop = list->visualItemRect(list->item(0)).top();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QRect shown = list->visualItemRect(item);
            SCOPED_TRACE(item->text().toStdString());
            EXPECT_EQ(shown.top(), rowTop);
            EXPECT_LE(shown.right(), list->viewport()->width());
            EXPECT_GE(list->gridSize().width(),
                      box + list->fontMetrics().horizontalAdvance(item->text()) + 8);
        }
    }

    TrafficLogWindow trafficLog;
    TrainListWindow trainList;
};

} // namespace

// The direction filter shares the list's width among its items, as the window first shows it and after
// a timetable is loaded again.
TEST_F(RecordListsWindow, DirectionFilterShowsEveryDirectionReadable) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    const QListWidget* filter = f.timetablePage->directionFilter;
    ASSERT_GT(filter->count(), 1);
    f.pages->setCurrentWidget(f.timetablePage);
    QCoreApplication::processEvents();
    expectFilterReadable(filter);

    f.LoadTimetable(false);
    QCoreApplication::processEvents();
    ASSERT_GT(filter->count(), 1);
    EXPECT_EQ(filter->item(filter->count() - 1)->text(), QStringLiteral("Všechny"));
    expectFilterReadable(filter);
}

TEST_F(RecordListsWindow, TenMinutesAt50xMarkDueRowsAndTheWindowsChooseAStation) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    ASSERT_TRUE(state.HasCurrentStation());
    const TStation& tarnovec = state.StationRecords[state.CurrentStation];

    // The direction filter and the rows come from the loaded station.
    const QStringList filter = items(f.timetablePage->directionFilter);
    ASSERT_EQ(filter.size(), tarnovec.ExitCount + 1);
    EXPECT_EQ(filter.last(), QStringLiteral("Všechny"));
    EXPECT_EQ(f.timetablePage->directionFilter->item(filter.size() - 1)->checkState(), Qt::Checked);
    EXPECT_EQ(f.timetablePage->timetableList->count(), tarnovec.EntryCount());
    EXPECT_EQ(items(f.timetablePage->timetableList).first(), QStringLiteral("'1"));

    f.menu.SpeedItem(50)->trigger();
    for (int tick = 0; tick < 10 * 60 / 5; ++tick)
        f.Tick();
    QCoreApplication::processEvents();
    int due = 0;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        due += tarnovec.Entries[k].RowState == TRowState::Due ? 1 : 0;
    EXPECT_GT(due, 0);
    EXPECT_TRUE(markShown(f.timetablePage->timetableList, qRgb(0, 0, 255)));
    // Trains do not move yet: nothing has been recorded, so the log has no rows.
    EXPECT_EQ(f.trafficLogPage->logList->count(), 0);

    // Only one direction: the rows of the other directions are left out.
    f.timetablePage->directionFilter->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.timetablePage->directionFilter->item(filter.size() - 1)->checkState(), Qt::Unchecked);
    EXPECT_LT(f.timetablePage->timetableList->count(), tarnovec.EntryCount());
    f.timetablePage->directionFilter->item(filter.size() - 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.timetablePage->directionFilter->item(0)->checkState(), Qt::Unchecked);

    EXPECT_EQ(f.menu.trafficLog->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(f.menu.trainList->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    f.menu.trafficLog->trigger();
    f.menu.trainList->trigger();
    for (StationRowsWindow* window :
         {static_cast<StationRowsWindow*>(&trafficLog), static_cast<StationRowsWindow*>(&trainList)}) {
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->stationList->count(), state.StationCount());
    }
    const int logStation = state.LogStation;
    ASSERT_GT(logStation, 0);
    EXPECT_EQ(state.StationRecords[logStation].Nazev, trafficLog.stationList->currentText());
    EXPECT_EQ(trafficLog.logList->count(), state.StationRecords[logStation].EntryCount());
    const int tarnovecIndex = trainList.stationList->findText(tarnovec.Nazev);
    ASSERT_GE(tarnovecIndex, 0);
    trainList.stationList->setCurrentIndex(tarnovecIndex);
    trainList.StationChosen();
    EXPECT_EQ(state.ListStation, state.CurrentStation);
    EXPECT_EQ(trainList.trainList->count(), tarnovec.EntryCount());
    // The train list has no state marks.
    EXPECT_FALSE(markShown(trainList.trainList, qRgb(0, 0, 255)));
}

// A train leaving the timetable list takes its row out and nothing else: the row the user has selected
// stays selected, wherever it stands.
TEST_F(RecordListsWindow, ARowLeavingTheTimetableListKeepsTheSelectedRow) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    QListWidget* list = f.timetablePage->timetableList;
    ASSERT_GE(list->count(), 4);
    list->setCurrentRow(2);
    const QString selected = list->currentItem()->text();
    for (bool above : {true, false}) {
        const int row = above ? 0 : list->count() - 1;
        f.RemoveListRows(list->item(row)->text().mid(1).toInt());
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), selected) << row;
        EXPECT_TRUE(list->currentItem()->isSelected()) << row;
    }
    EXPECT_EQ(list->count(), f.timetablePage->masterRows->count());
}

TEST_F(RecordListsWindow, PlannedOccupancyStandsInForThePanel) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    // At the designed size the panel area shows its images as they are.
    f.setWindowState(Qt::WindowNoState);
    f.resize(779, 507);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.paintBox->scale(), 1.0);
    f.Tick();
    QCoreApplication::processEvents();
    f.trackPage->plannedOccupancyBox->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.panelView().Chart.PlanBitmap.isNull());
    EXPECT_EQ(f.paintBox->size(), f.panelView().Chart.PlanBitmap.size());
    EXPECT_EQ(f.panelView().Chart.PlanBitmap.width(), f.panelArea->viewport()->width() - 25);
    const QImage shown = f.paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(0, 0, 200, 200), f.panelView().Chart.PlanBitmap.copy(0, 0, 200, 200));

    f.trackPage->plannedOccupancyBox->setChecked(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.paintBox->size(), QSize(700, 370));
    const QImage panel = f.paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(panel.copy(0, 0, 700, 370), f.panelView().PanelBitmap.convertToFormat(QImage::Format_RGB32));
}

TEST_F(RecordListsWindow, PanelSwitchKeepsTheNeighboursSortedByDescription) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    f.Tick();
    QCoreApplication::processEvents();
    f.abbreviationPage->sortChoices->button(1)->click();
    EXPECT_EQ(f.abbreviationPage->neighbourList->item(0)->text(), QStringLiteral("Chrastava\tCha"));
    EXPECT_EQ(f.abbreviationPage->neighbourList->item(5)->text(), QStringLiteral("Vesec u Tarnovce\tVt"));
    f.menu.signalBox->trigger();
    EXPECT_EQ(f.abbreviationPage->sortChoices->checkedId(), 1);
    EXPECT_EQ(f.abbreviationPage->neighbourList->item(0)->text(), QStringLiteral("Chrastava\tCha"));
    f.abbreviationPage->sortChoices->button(0)->click();
    EXPECT_EQ(f.abbreviationPage->neighbourList->item(0)->text(), QStringLiteral("Cha\tChrastava"));
}

TEST_F(RecordListsWindow, PlannedOccupancyIsLaidOutForTheScaledPanelAreaAndShownAtItsScale) {
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    // The panel area 8 + 1400 pixels wide and high enough: twice the size.
    f.setWindowState(Qt::WindowNoState);
    f.resize(8 + 1400, 2000);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.paintBox->scale(), 2.0);
    f.Tick();
    f.trackPage->plannedOccupancyBox->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.panelView().Chart.PlanBitmap.isNull());
    const QSize viewport = f.panelArea->viewport()->size();
    EXPECT_EQ(f.panelView().Chart.PlanAreaSize, QSize(viewport.width() / 2, viewport.height() / 2));
    EXPECT_EQ(f.panelView().Chart.PlanBitmap.width(), viewport.width() / 2 - 25);
    EXPECT_EQ(f.paintBox->size(), f.panelView().Chart.PlanBitmap.size() * 2);

    // A narrower window: the next tick lays the chart out anew for the room it has.
    f.resize(8 + 1050, 2000);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.paintBox->scale(), 1.5);
    f.Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.panelView().Chart.PlanBitmap.width(), int(f.panelArea->viewport()->width() / 1.5) - 25);
    EXPECT_EQ(f.paintBox->width(), int(f.panelView().Chart.PlanBitmap.width() * 1.5));
}
