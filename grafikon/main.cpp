// The Dediroze program: the train-diagram editor. Creates its windows in their order and runs the
// message loop; it reads no command line.

#include "common/CzechTranslation.h"
#include "common/GuardedApplication.h"
#include "common/ProgramIcon.h"
#include "common/SafeSave.h"
#include "common/StartDirectory.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/QtEditorPorts.h"

int main(int argc, char** argv) {
    LetWritesBeyondTheFileSizeLimitFail();
    GuardedApplication application(argc, argv);
    InstallCzechQtTranslation(application);
    grafikon::SetApplicationTitle();
    // Its icon lies beside its run directory or in its installation.
    const QString startDirectory = FindStartDirectory(QCoreApplication::applicationDirPath());
    QGuiApplication::setDesktopFileName(EditorDesktopId);
    QApplication::setWindowIcon(ProgramWindowIcon(startDirectory, EditorDesktopId));
    grafikon::QtEditorDialogs dialogs;
    // What a window's handler lets escape ends in the editor's error box.
    const ErrorReportScope errorBox([&dialogs](const QString& message) { dialogs.showError(message); });
    grafikon::QtEditorFileChooser files({startDirectory, QCoreApplication::applicationDirPath()});
    grafikon::QtEditorPrinter printer;
    grafikon::EditorPorts ports{dialogs, files, &printer};
    grafikon::EditorWindowSet editor(ports);
    dialogs.setParent(editor.windows.diagramWindow);
    files.setParent(editor.windows.diagramWindow);
    printer.setParent(editor.windows.diagramWindow);
    editor.windows.diagramWindow->show();
    return application.exec();
}
