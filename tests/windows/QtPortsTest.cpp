/*
 * Drives the Qt dialog and file-chooser ports through their real modal windows and checks what
 * they show and what they return. Before each blocking port call, a test arms a check with
 * whenModalOpens. That check runs inside the modal event loop the call starts, inspects the active
 * modal widget, and answers or closes it so the call can return. Each modal needs its own check,
 * armed before its call, and the lambdas capture locals by reference that outlive the call. The
 * question windows reach the ports only through pointers set in SimWindows. The file tests change
 * a Qt translator and XDG_CONFIG_HOME for the whole process and set them back at their end.
 */
#include "simulator/windows/QtPorts.h"
#include "common/CzechTranslation.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/SimWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs check on the modal box once it is open.
void whenModalOpens(std::function<void(QWidget*)> check) {
    // The zero delay holds the check until control reaches an event loop, which is the modal loop
    // of the port call that follows. A failing ASSERT here returns only from this lambda, not from
    // the test.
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
    // Sorting makes the comparison independent of the order in which the style lays out the
    // buttons, so Yes/No always gives {"Ano", "Ne"}.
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
        // Clicking Yes ends the modal loop, and askErrorYesNo must then report true.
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
    // The help variant carries a second button beside OK, and both captions must be translated.
    EXPECT_EQ(seen, QStringList({"Nápověda", "OK"}));
}

TEST(QtPorts, QuestionWindowAnswers) {
    SimWindows windows;
    QtDialogs dialogs(windows);
    // With questionWindow still null, askQuestion returns false without opening anything, so no
    // check is armed before it.
    EXPECT_FALSE(dialogs.askQuestion(QStringLiteral("?"), QStringLiteral("Ano"), QStringLiteral("Ne")))
        << "no question window yet";

    QuestionWindow question;
    // Setting the pointer after QtDialogs is built still takes effect, because the port reaches
    // the window through SimWindows.
    windows.questionWindow = &question;
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Zpoždění"));
    const struct {
        const char* how;
        std::function<void()> answer;
        bool expected;
    } cases[] = {
        {"Ano", [&] { question.yesButton->click(); }, true},
        {"Ne", [&] { question.noButton->click(); }, false},
        {"closed", [&] { question.reject(); }, false},
    };
    // Each case arms a fresh check because a single-shot timer serves only one modal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &question);
            EXPECT_EQ(question.questionLabel->text(), QStringLiteral("Chcete?"));
            // A plain question must keep the restart choice hidden.
            EXPECT_TRUE(question.restartChoice->isHidden());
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
    // With no occupied-track window set, the port returns the waiting answer.
    EXPECT_FALSE(dialogs.askOccupiedTrack(QStringLiteral("?"), tracks).useOtherTrack) << "no window: wait";

    OccupiedTrackQuestion occupiedTrack;
    windows.occupiedTrackQuestion = &occupiedTrack;
    EXPECT_EQ(occupiedTrack.windowTitle(), QStringLiteral("Dotaz"));
    // The long caption shows whole, and the track list stands beside its button inside the box.
    EXPECT_GE(occupiedTrack.otherTrackButton->width(), occupiedTrack.otherTrackButton->sizeHint().width());
    // geometry().right() is the button's last pixel, so a greater x means the list starts past the
    // button and does not overlap it.
    EXPECT_GT(occupiedTrack.trackList->x(), occupiedTrack.otherTrackButton->geometry().right());
    EXPECT_LE(occupiedTrack.trackList->geometry().right(), occupiedTrack.width());
    const struct {
        const char* how;
        QStringList tracks;
        std::function<void()> answer;
        bool other;
        int index;
    } cases[] = {
        {"other track", tracks,
         [&] {
             occupiedTrack.trackList->setCurrentIndex(1);
             occupiedTrack.otherTrackButton->click();
         },
         true, 1},
        {"track chosen, then wait", tracks,
         [&] {
             occupiedTrack.trackList->setCurrentIndex(0);
             occupiedTrack.waitButton->click();
         },
         false, 0},
        {"other track without a choice", tracks, [&] { occupiedTrack.otherTrackButton->click(); }, true, -1},
        {"closed", tracks, [&] { occupiedTrack.reject(); }, false, -1},
        {"no group: only waiting", {}, [&] { occupiedTrack.waitButton->click(); }, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &occupiedTrack);
            EXPECT_EQ(occupiedTrack.questionLabel->text(), QStringLiteral("Kolej?"));
            // The list holds one entry per track given, and with no tracks the other-track button
            // is hidden, leaving only waiting.
            EXPECT_EQ(occupiedTrack.trackList->count(), c.tracks.size());
            EXPECT_EQ(occupiedTrack.otherTrackButton->isHidden(), c.tracks.isEmpty());
            c.answer();
        });
        const OccupiedTrackAnswer a = dialogs.askOccupiedTrack(QStringLiteral("Kolej?"), c.tracks);
        EXPECT_EQ(a.useOtherTrack, c.other);
        // trackIndex is the list's current index whichever button was pressed: picking 0 and then
        // waiting gives false with 0. Each call starts with nothing picked, since the case after
        // that expects -1.
        EXPECT_EQ(a.trackIndex, c.index);
    }
}

TEST(QtPorts, FileChooserSpeaksCzech) {
    // Installs Qt's own Czech strings so that the widget-based QFileDialog shows translated
    // captions.
    QTranslator* translator = InstallCzechQtTranslation(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's Czech translation qtbase_cs is not installed";
    SimWindows windows;
    QtFileChooser files(windows);
    QStringList seen;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Labels not found under these object names are skipped, so the joined text holds only
        // what the dialog actually has.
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
    // The translator is taken out before the comparison so that later tests run untranslated.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(seen.join(u'|').toStdString(), "Hledat v:|Název &souboru:|Soubory typu:|&Otevřít|Zrušit");
}

TEST(QtPorts, FileDialogsOpenBesideTheTimetableInUseAndNeverInTheInstallation) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // run stands for the installation, docs for the user's documents folder, and work and other
    // for places the user saves to.
    for (const char* folder : {"run", "docs", "work", "other", "config"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    const auto path = [&root](const char* relative) { return root.filePath(QString::fromUtf8(relative)); };
    QFile userDirs(path("config/user-dirs.dirs"));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    // Points the documents folder at docs, so the dialogs' fallback folder lies inside the
    // temporary tree.
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + path("docs").toUtf8() + "\"\n");
    userDirs.close();
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    // QStandardPaths reads user-dirs.dirs from the folder named by XDG_CONFIG_HOME to find the
    // documents location.
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());

    SimWindows windows;
    // The run folder is given as the installation, which a dialog must never open in.
    QtFileChooser files(windows, {path("run")});
    const struct {
        const char* what;
        bool save;
        const char* fileInUse;
        bool savesFileInUse;
        const char* chosen; // the file chosen in the dialog; none: cancelled
        const char* opensIn;
        const char* name;
    } cases[] = {
        {"the default timetable saved", true, "run/GVD 2000-2001.sgv", true, nullptr, "docs",
         "GVD 2000-2001.sgv"},
        {"an export beside the default timetable", true, "run/GVD 2000-2001.sgv", false, "other/export.txt",
         "docs", ""},
        {"an export after that", true, "run/GVD 2000-2001.sgv", false, nullptr, "other", ""},
        {"the timetable in use saved", true, "work/my.sgv", true, nullptr, "work", "my.sgv"},
        {"a timetable opened beside it", false, "work/my.sgv", false, nullptr, "work", ""},
    };
    // The cases share one chooser and run in order. A timetable in run sends the dialog to docs,
    // and the export saved into other makes the next export open there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString folder;
        QString name;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // canonicalPath resolves symbolic links on both sides, so a temporary root reached
            // through one still compares equal.
            folder = dialog->directory().canonicalPath();
            if (const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            if (c.chosen) {
                dialog->selectFile(path(c.chosen));
                static_cast<QDialog*>(dialog)->accept(); // the dialog checks the name as its button does
            } else {
                dialog->reject();
            }
        });
        FileDialogOptions options;
        // savesFileInUse marks a dialog that saves the timetable in use, which also fills in its
        // name: work/my.sgv opens in work with my.sgv typed in.
        options.fileInUse = path(c.fileInUse);
        options.savesFileInUse = c.savesFileInUse;
        const std::optional<QString> chosen =
            c.save ? files.chooseSaveFile(options) : files.chooseOpenFile(options);
        EXPECT_EQ(folder, QDir(path(c.opensIn)).canonicalPath());
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        EXPECT_EQ(chosen.has_value(), c.chosen != nullptr);
    }
    // Restores the caller's XDG_CONFIG_HOME so the fake documents folder does not leak into later
    // tests.
    qputenv("XDG_CONFIG_HOME", previousConfig);
}

// Every box of the program closes with Escape as its cancel: the message boxes with "OK" or "Ne", the
// question windows with their waiting answer.
TEST(QtPorts, EscapeClosesEveryBox) {
    // Both question windows are wired in so that every kind of box actually opens.
    SimWindows windows;
    QtDialogs dialogs(windows);
    QuestionWindow question;
    OccupiedTrackQuestion occupiedTrack;
    windows.questionWindow = &question;
    windows.occupiedTrackQuestion = &occupiedTrack;
    const QString text = QStringLiteral("Text");
    const struct {
        const char* box;
        std::function<bool()> show; // the answer the box gave
    } cases[] = {
        {"error", [&] { return dialogs.showError(text), false; }},
        {"error with help", [&] { return dialogs.showErrorWithHelp(text), false; }},
        {"message", [&] { return dialogs.showMessage(text), false; }},
        {"information", [&] { return dialogs.showInformation(text), false; }},
        {"yes or no", [&] { return dialogs.askErrorYesNo(text); }},
        {"question", [&] { return dialogs.askQuestion(text, QStringLiteral("Ano"), QStringLiteral("Ne")); }},
        {"occupied track",
         [&] { return dialogs.askOccupiedTrack(text, {QStringLiteral("1")}).useOtherTrack; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        bool closed = false;
        whenModalOpens([&](QWidget* modal) {
            // sendEvent delivers the key synchronously, so the visibility can be read right after
            // it.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &escape);
            closed = !modal->isVisible();
            // A box that ignored the key is closed with a button here, so that the test goes on.
            if (auto* box = qobject_cast<QMessageBox*>(modal); !closed && box != nullptr)
                box->buttons().constFirst()->click();
            else if (!closed)
                modal->close();
        });
        // Escape must give each box's cancel answer, false; the void calls above yield false
        // through the comma operator.
        EXPECT_FALSE(c.show());
        EXPECT_TRUE(closed);
    }
}
