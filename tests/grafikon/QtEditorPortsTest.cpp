// The editor's file dialogs as the program shows them: where they open, the name they offer and their
// texts in Czech.

#include "grafikon/windows/QtEditorPorts.h"
#include "DiagramFixture.h"
#include "FakeEditorPorts.h"
#include "common/CzechTranslation.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/ExportImport.h"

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
    QTimer::singleShot(0, [look] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(dialog);
        dialog->reject();
    });
}

} // namespace

TEST(QtEditorPorts, EveryFileDialogOpensBesideTheDiagramAndSaveOffersItsName) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
    FakeEditorDialogs dialogs;
    QtEditorFileChooser files({root.filePath(QStringLiteral("install"))});
    EditorPorts ports{dialogs, files, nullptr};
    DiagramDocument doc;
    doc.NoDocument = false;
    doc.SaveFileName = root.filePath(QStringLiteral("work/plan.gvd"));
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
            folder = dialog->directory().canonicalPath();
            if (const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
        });
        c.run();
        EXPECT_EQ(folder, QDir(root.filePath(QStringLiteral("work"))).canonicalPath());
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    EXPECT_EQ(doc.SaveFileName, root.filePath(QStringLiteral("work/plan.gvd")));
}

TEST(QtEditorPorts, TheSaveDialogSpeaksCzech) {
    QTranslator* translator = InstallCzechQtTranslation(*qApp);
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
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(title, QStringLiteral("Uložit jako"));
    EXPECT_EQ(buttons.join(u'|'), QStringLiteral("&Uložit|Zrušit"));
}
