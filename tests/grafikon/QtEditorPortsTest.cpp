// The editor's file dialogs as the program shows them: where they open, the name they offer and their
// texts in Czech.

#include "grafikon/windows/QtEditorPorts.h"
#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "common/CzechTranslation.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// Looks at the file dialog once it is open, then cancels it.
void whenFileDialogOpens(std::function<void(QFileDialog*)> look) {
    // The zero-delay timer runs the look only once the event loop turns again, which here is the
    // dialog's own modal loop started by the call that follows, so this must be armed before that
    // call and the dialog is then the active modal widget.
    QTimer::singleShot(0, [look] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // An ASSERT here leaves only the lambda, not the test: the look never runs, the captured
        // values stay empty and the expectations after the call fail instead.
        ASSERT_NE(dialog, nullptr);
        look(dialog);
        // Cancelling is what lets the opening call return, so every command below ends with no
        // file chosen.
        dialog->reject();
    });
}

} // namespace

TEST(QtEditorPorts, EveryFileDialogOpensBesideTheDiagramAndSaveOffersItsName) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
    FakeEditorDialogs dialogs;
    // The chooser is given an "install" folder that is never created; each dialog must still open
    // in "work", the folder of the document's save name.
    QtEditorFileChooser files({root.filePath(QStringLiteral("install"))});
    EditorPorts ports{dialogs, files, nullptr};
    DiagramContent content;
    content.Stations = {{QStringLiteral("Tarnovec"), 0, nullptr}};
    content.SaveFileName = root.filePath(QStringLiteral("work/plan.gvd"));
    DiagramDocument doc(std::move(content));
    const struct {
        const char* command;
        std::function<void()> run;
        const char* name;
    } cases[] = {
        {"Uložit", [&] { SaveGraph(doc, ports); }, "plan.gvd"},
        {"Otevřít", [&] { OpenGraph(doc, ports, StartMetrics()); }, ""},
        {"import", [&] { ImportGraphExport(doc, ports, StartMetrics()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QString folder;
        QString name;
        whenFileDialogOpens([&](QFileDialog* dialog) {
            // canonicalPath resolves links in the temporary path and is empty for a folder that
            // does not exist, which is why "work" is made above.
            folder = dialog->directory().canonicalPath();
            // Without a line edit of this object name the name stays empty, and only a command
            // expected to offer no name can pass.
            if (const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
        });
        c.run();
        EXPECT_EQ(folder, QDir(root.filePath(QStringLiteral("work"))).canonicalPath());
        // Only "Uložit" offers the document's file name; "Otevřít" and the import offer none.
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    // The cancelled dialogs leave the document's save name as it was.
    EXPECT_EQ(doc.SaveFileName(), root.filePath(QStringLiteral("work/plan.gvd")));
}

TEST(QtEditorPorts, TheSaveDialogSpeaksCzech) {
    QTranslator* translator = InstallCzechQtTranslation(*qApp);
    // A null translator stops the test here, before any dialog is opened.
    ASSERT_NE(translator, nullptr) << "Qt's Czech translation qtbase_cs is not installed";
    QtEditorFileChooser files;
    QString title;
    QStringList buttons;
    whenFileDialogOpens([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        if (const auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
    });
    FileDialogOptions options;
    options.filters = {QStringLiteral("Soubory s grafikonem (*.gvd)")};
    EXPECT_FALSE(files.chooseSaveFile(options).has_value());
    // The translator is removed and deleted right after the dialog closes, so no later test in the
    // same application gets Czech Qt texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(title, QStringLiteral("Uložit jako"));
    // The buttons are joined in the box's order with their accelerator signs kept, so both the
    // texts and their order are checked.
    EXPECT_EQ(buttons.join(u'|'), QStringLiteral("&Uložit|Zrušit"));
}

namespace {

// The title a desktop shows for a window: Qt adds " — " and the application's display name to a title
// that does not end with it already.
QString ShownTitle(const QWidget* window) {
    const QString display = QGuiApplication::applicationDisplayName();
    const QString title = window->windowTitle();
    // A title such as "Chyba" gets " — " and the display name appended; one that already ends with
    // the display name is kept whole, so it is not counted twice.
    return title.endsWith(display) ? title : title + QStringLiteral(" — ") + display;
}

} // namespace

// Every window and message box of the editor names the program once in its title.
TEST(QtEditorPorts, TitlesNameTheProgramOnce) {
    // The display name must be set before any window is built, since every shown title is counted
    // against it.
    SetApplicationTitle();
    FakeEditorDialogs fakeDialogs;
    FakeEditorFiles files;
    EditorPorts ports{fakeDialogs, files, nullptr};
    EditorWindowSet editor(ports);
    QtEditorDialogs boxes;
    boxes.setParent(editor.windows.diagramWindow);
    QStringList titles;
    const std::function<void()> shows[] = {
        [&] { boxes.showError(QStringLiteral("Chyba")); },
        [&] { boxes.showErrorWithHelp(QStringLiteral("Chyba")); },
        [&] { boxes.showInformation(QStringLiteral("Zpráva")); },
        [&] { boxes.askYesNo(QStringLiteral("Otázka?")); },
    };
    for (const auto& show : shows) {
        // As with the file dialogs, each box is looked at once its modal loop runs and closed
        // without an answer, so the show call returns.
        QTimer::singleShot(0, [&titles] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            titles << ShownTitle(box);
            box->close();
        });
        show();
    }
    // The diagram window and every top-level window whose parent it is are counted after the four
    // boxes.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->parentWidget() == editor.windows.diagramWindow || window == editor.windows.diagramWindow)
            titles << ShownTitle(window);
    // Four boxes and at least eight windows, so a search that finds too few windows fails here
    // rather than passing on an empty list.
    ASSERT_GE(titles.size(), 4 + 8);
    for (const QString& title : titles)
        EXPECT_EQ(title.count(QStringLiteral("Dediroze")), 1) << title.toStdString();
    // The first title is the error box's, which shows the program's name and nothing else.
    EXPECT_EQ(titles.first(), QStringLiteral("Dediroze 1.0"));
}
