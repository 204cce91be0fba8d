#pragma once

#include <QMessageBox>

class QWidget;

// A message box of either program: the program's name as its title, Czech button texts, and Escape as its
// cancel ("Ne" where the box asks, else "OK"), as every box of the programs closes with Escape. Returns the
// button that closed it.
QMessageBox::StandardButton ShowProgramMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                                  const QString& text, QMessageBox::StandardButtons buttons);
