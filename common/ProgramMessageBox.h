#pragma once

#include <QMessageBox>

class QAbstractSpinBox;
class QWidget;

// A message box of either program: the program's name as its title, Czech button texts, and Escape as its
// cancel ("Ne" where the box asks, else "OK"), as every box of the programs closes with Escape. Returns the
// button that closed it.
QMessageBox::StandardButton ShowProgramMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                                  const QString& text, QMessageBox::StandardButtons buttons);

// Whether a spin box is held down by an arrow or a key: drawn with its arrow pressed, which only a held
// button or key does. While held it steps on by its own repeat; a box opens only after its release.
bool SpinBoxHeld(const QAbstractSpinBox* spin);
