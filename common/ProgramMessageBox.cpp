#include "common/ProgramMessageBox.h"

#include <QAbstractButton>
#include <QApplication>

QMessageBox::StandardButton ShowProgramMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                                  const QString& text, QMessageBox::StandardButtons buttons) {
    // The program's name as its windows show it: the desktop adds no second one to a title that ends with it.
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, "Ano"},
        {QMessageBox::No, "Ne"},
        {QMessageBox::Help, "Nápověda"},
    };
    for (const auto& caption : captions)
        if (QAbstractButton* button = box.button(caption.button))
            button->setText(QString::fromUtf8(caption.caption));
    // Left to itself the box finds no cancel among "OK" and "Nápověda" and ignores Escape.
    box.setEscapeButton(box.button(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok));
    return QMessageBox::StandardButton(box.exec());
}
