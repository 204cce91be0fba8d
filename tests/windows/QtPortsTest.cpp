#include "simulator/windows/QtPorts.h"
#include "simulator/windows/CzechTranslation.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/SimWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs check on the modal box once it is open.
void whenModalOpens(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(modal);
    });
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

TEST(QtPorts, MessageBoxesSpeakCzech) {
    SimWindows windows;
    QtDialogs dialogs(windows);
    QStringList seen;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = buttonTexts(box);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(dialogs.askErrorYesNo(QStringLiteral("Otázka")));
    EXPECT_EQ(seen, QStringList({"Ano", "Ne"}));

    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = buttonTexts(box);
        EXPECT_EQ(box->text(), QStringLiteral("Chyba"));
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.showErrorWithHelp(QStringLiteral("Chyba"));
    EXPECT_EQ(seen, QStringList({"Nápověda", "OK"}));
}

TEST(QtPorts, QuestionWindowAnswers) {
    SimWindows windows;
    QtDialogs dialogs(windows);
    EXPECT_FALSE(dialogs.askQuestion(QStringLiteral("?"), QStringLiteral("Ano"), QStringLiteral("Ne")))
        << "no question window yet";

    QuestionWindow form7;
    windows.Form7 = &form7;
    EXPECT_EQ(form7.windowTitle(), QStringLiteral("Zpoždění"));
    const struct {
        const char* how;
        std::function<void()> answer;
        bool expected;
    } cases[] = {
        {"Ano", [&] { form7.Button1->click(); }, true},
        {"Ne", [&] { form7.Button2->click(); }, false},
        {"closed", [&] { form7.reject(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &form7);
            EXPECT_EQ(form7.Label1->text(), QStringLiteral("Chcete?"));
            EXPECT_TRUE(form7.RadioButton1->isHidden());
            c.answer();
        });
        EXPECT_EQ(dialogs.askQuestion(QStringLiteral("Chcete?"), QStringLiteral("Ano"), QStringLiteral("Ne")),
                  c.expected);
    }
}

TEST(QtPorts, OccupiedTrackQuestionAnswers) {
    SimWindows windows;
    QtDialogs dialogs(windows);
    const QStringList tracks{QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_FALSE(dialogs.askOccupiedTrack(QStringLiteral("?"), tracks).useOtherTrack) << "no window: wait";

    OccupiedTrackQuestion form8;
    windows.Form8 = &form8;
    EXPECT_EQ(form8.windowTitle(), QStringLiteral("Dotaz"));
    const struct {
        const char* how;
        QStringList tracks;
        std::function<void()> answer;
        bool other;
        int index;
    } cases[] = {
        {"other track", tracks,
         [&] {
             form8.ComboBox1->setCurrentIndex(1);
             form8.Button2->click();
         },
         true, 1},
        {"track chosen, then wait", tracks,
         [&] {
             form8.ComboBox1->setCurrentIndex(0);
             form8.Button1->click();
         },
         false, 0},
        {"other track without a choice", tracks, [&] { form8.Button2->click(); }, true, -1},
        {"closed", tracks, [&] { form8.reject(); }, false, -1},
        {"no group: only waiting", {}, [&] { form8.Button1->click(); }, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &form8);
            EXPECT_EQ(form8.Label1->text(), QStringLiteral("Kolej?"));
            EXPECT_EQ(form8.ComboBox1->count(), c.tracks.size());
            EXPECT_EQ(form8.Button2->isHidden(), c.tracks.isEmpty());
            c.answer();
        });
        const OccupiedTrackAnswer a = dialogs.askOccupiedTrack(QStringLiteral("Kolej?"), c.tracks);
        EXPECT_EQ(a.useOtherTrack, c.other);
        EXPECT_EQ(a.trackIndex, c.index);
    }
}

TEST(QtPorts, FileChooserSpeaksCzech) {
    QTranslator* translator = InstallCzechQtTranslation(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's Czech translation qtbase_cs is not installed";
    SimWindows windows;
    QtFileChooser files(windows);
    QStringList seen;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name)))
                seen << label->text();
        if (const auto* buttons = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                seen << button->text();
        dialog->reject();
    });
    FileDialogOptions options;
    options.title = QStringLiteral("Načíst");
    options.filters = {QStringLiteral("Všechny soubory (*.*)")};
    EXPECT_FALSE(files.chooseOpenFile(options).has_value());
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(seen.join(u'|').toStdString(), "Hledat v:|Název &souboru:|Soubory typu:|&Otevřít|Zrušit");
}
