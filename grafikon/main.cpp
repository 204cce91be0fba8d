// The Dediroze program: the train-diagram editor. Creates its windows in their order and runs the
// message loop; it reads no command line.

#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"
#include "grafikon/windows/QtEditorPorts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    grafikon::SetApplicationTitle();
    grafikon::QtEditorDialogs dialogs;
    grafikon::QtEditorFileChooser files;
    grafikon::QtEditorPrinter printer;
    grafikon::EditorPorts ports{dialogs, files, &printer};
    grafikon::EditorWindowSet editor(ports);
    dialogs.setParent(editor.windows.Form1);
    files.setParent(editor.windows.Form1);
    printer.setParent(editor.windows.Form1);
    editor.windows.Form1->show();
    return application.exec();
}
