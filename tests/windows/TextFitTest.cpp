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
    const int gapBelowChoices = question.Button1->y() - question.RadioButton2->geometry().bottom();
    EXPECT_GT(gapBelowChoices, 0);

    // Without the choices the buttons follow the question as closely as they follow the choices.
    question.Prepare(SoundsQuestion, QStringLiteral("Ano"), QStringLiteral("Ne"), false);
    EXPECT_EQ(ClippedTexts(question), "");
    EXPECT_TRUE(question.RadioButton2->isHidden());
    EXPECT_EQ(question.Button1->y() - question.Label1->geometry().bottom(), gapBelowChoices);
    EXPECT_EQ(question.height(), withChoices - (question.RadioButton2->geometry().bottom() -
                                                question.Label1->geometry().bottom()));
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
    f.menu.EditovatJ1->trigger();
    QCoreApplication::processEvents();
    TimetableEditorPage& page = *f.TabSheet5;
    ASSERT_EQ(state.SelectedTrain, 1);
    EXPECT_EQ(page.Label37->text(), state.StationRecords[first.StartStation].Nazev);
    EXPECT_EQ(page.Label39->text(), state.StationRecords[first.EndStation].Nazev);
    EXPECT_EQ(ClippedTexts(page), "");
    const QLabel* endCaption = nullptr;
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Cíl. stanice:"))
            endCaption = label;
    ASSERT_NE(endCaption, nullptr);
    EXPECT_LT(page.Label37->geometry().right(), endCaption->x());
    EXPECT_LT(endCaption->geometry().right(), page.Label39->x());
    EXPECT_LE(page.Label39->geometry().right(), page.width());
}

// The states of the lines on the top bar, as the default day shows them and with every lock and segment
// taken, stay clear of each other and of the bevels between them.
TEST_F(TextFit, TopBarLineStatesAreNotOverdrawn) {
    copyDefaultTimetable();
    MainWindow& f = start();
    tickByHand();
    showAndPaint();
    for (int tick = 0; tick < 3; ++tick)
        f.Timer1Timer();
    QCoreApplication::processEvents();
    int shown = 0;
    for (QLabel* label : f.Panel1->findChildren<QLabel*>())
        shown += label->objectName().startsWith(QStringLiteral("tr")) && !label->text().isEmpty() ? 1 : 0;
    ASSERT_GT(shown, 0);
    EXPECT_EQ(ClippedTexts(*f.Panel1), "");
    EXPECT_EQ(CoveredTexts(*f.Panel1), "");
    for (QLabel* label : f.Panel1->findChildren<QLabel*>())
        if (label->objectName().startsWith(QStringLiteral("tr")))
            label->setText(label->text().replace(u'-', u'X'));
    EXPECT_EQ(ClippedTexts(*f.Panel1), "");
    EXPECT_EQ(CoveredTexts(*f.Panel1), "");
}
