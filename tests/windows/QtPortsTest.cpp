#include "simulator/windows/QtPorts.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/SimWindows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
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
