// Every text of the main window, the question window, the about box and the call windows fits its widget,
// measured with the widget's own font and the style's margins.

#include "ClippedTexts.h"
#include "MainWindowFixture.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/TimetableEditorPage.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using TextFit = MainWindowFixture;

} // namespace

TEST_F(TextFit, MainWindowTextsFit) {
    MainWindow& f = start();
    EXPECT_EQ(ClippedTexts(f), "");
}

TEST(TextFitWindows, QuestionWindowTextsFitWithAndWithoutTheRestartChoice) {
    QuestionWindow question;
    question.Prepare(InitialDelayQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), true);
    EXPECT_EQ(ClippedTexts(question), "");
    const int withChoices = question.height();
    const int gapBelowChoices = question.yesButton->y() - question.noRestartChoice->geometry().bottom();
    EXPECT_GT(gapBelowChoices, 0);

    // Without the choices the buttons follow the question as closely as they follow the choices.
    question.Prepare(SoundsQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), false);
    EXPECT_EQ(ClippedTexts(question), "");
    EXPECT_TRUE(question.noRestartChoice->isHidden());
    EXPECT_EQ(question.yesButton->y() - question.questionLabel->geometry().bottom(), gapBelowChoices);
    EXPECT_EQ(question.height(), withChoices - (question.noRestartChoice->geometry().bottom() -
                                                question.questionLabel->geometry().bottom()));
    question.Prepare(InitialDelayQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), false);
    EXPECT_EQ(ClippedTexts(question), "");
}

TEST(TextFitWindows, AboutBoxTextsFit) {
    AboutBox aboutBox;
    EXPECT_EQ(ClippedTexts(aboutBox), "");
}

// The timetable editor shows the start and end stations' names whole, the longest a station may have
// included, and neither covers the other's caption.
TEST_F(TextFit, TheTimetableEditorShowsLongStationNamesWhole) {
    copyDefaultTimetable();
    MainWindow& f = start();
    const TTrain& first = state.TimetableTrains[1];
    state.StationRecords[first.StartStation].Nazev =
        QStringLiteral("Tarnovec-Horní Růžodol, nákladové nádraž");
    state.StationRecords[first.EndStation].Nazev = QStringLiteral("Jeřmanice u Tarnovce, vlečka Preciosa Lu");
    f.show();
    f.menu.editTimetable->trigger();
    QCoreApplication::processEvents();
    TimetableEditorPage& page = *f.timetableEditorPage;
    ASSERT_EQ(state.SelectedTrain, 1);
    EXPECT_EQ(page.startStation->text(), state.StationRecords[first.StartStation].Nazev);
    EXPECT_EQ(page.endStation->text(), state.StationRecords[first.EndStation].Nazev);
    EXPECT_EQ(ClippedTexts(page), "");
    const QLabel* endCaption = nullptr;
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Cíl. stanice:"))
            endCaption = label;
    ASSERT_NE(endCaption, nullptr);
    EXPECT_LT(page.startStation->geometry().right(), endCaption->x());
    EXPECT_LT(endCaption->geometry().right(), page.endStation->x());
    EXPECT_LE(page.endStation->geometry().right(), page.width());
}

// The states of the lines on the top bar, as the default day shows them and with every lock and segment
// taken, stay clear of each other and of the bevels between them.
TEST_F(TextFit, TopBarLineStatesAreNotOverdrawn) {
    copyDefaultTimetable();
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    for (int tick = 0; tick < 3; ++tick)
        f.Tick();
    QCoreApplication::processEvents();
    int shown = 0;
    for (QLabel* label : f.topBar->findChildren<QLabel*>())
        shown += label->objectName().startsWith(QStringLiteral("tr")) && !label->text().isEmpty() ? 1 : 0;
    ASSERT_GT(shown, 0);
    EXPECT_EQ(ClippedTexts(*f.topBar), "");
    EXPECT_EQ(CoveredTexts(*f.topBar), "");
    for (QLabel* label : f.topBar->findChildren<QLabel*>())
        if (label->objectName().startsWith(QStringLiteral("tr")))
            label->setText(label->text().replace(u'-', u'X'));
    EXPECT_EQ(ClippedTexts(*f.topBar), "");
    EXPECT_EQ(CoveredTexts(*f.topBar), "");
}
