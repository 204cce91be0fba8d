#pragma once

#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "grafikon/windows/DiagramPaintBox.h"
#include "grafikon/windows/DiagramWindow.h"
#include "grafikon/windows/EditorStartUp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The editor's windows as the program creates them, over fake ports; the main window shown at a fixed
// size so that paint-box coordinates are known.
struct EditorWindowTest : testing::Test {
    EditorWindowTest() { grafikon::SetApplicationTitle(); }

    grafikon::DiagramWindow& diagramWindow() { return *editor.windows.diagramWindow; }
    void showAt(QSize size) {
        diagramWindow().setWindowState(Qt::WindowNoState);
        diagramWindow().show();
        diagramWindow().resize(size);
        QApplication::processEvents();
    }
    // The picture the diagram area shows is the one a fresh drawing of the window's document and view makes.
    void expectShownAsAfresh(const std::string& after) {
        grafikon::DiagramWindow& window = diagramWindow();
        EXPECT_TRUE(window.DiagramArea->frame() ==
                    FreshPicture(window.document(), window.view(), window.DiagramArea->size()))
            << "after " << after << ", the window shows another picture than a fresh drawing";
    }
    // Runs the action once the next modal dialog's event loop has started.
    static void whenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    grafikon::EditorPorts ports{dialogs, files};
    grafikon::EditorWindowSet editor{ports};
    QTemporaryDir dir;
};
