// Every text of the main window, the question window, the about box and the call windows fits its widget,
// measured with the widget's own font and the style's margins.

#include "ClippedTexts.h"
#include "MainWindowFixture.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/QuestionWindow.h"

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
