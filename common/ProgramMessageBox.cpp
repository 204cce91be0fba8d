#include "common/ProgramMessageBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <optional>

namespace {

// A spin box held by an arrow or a key steps on by its own timer until the release, and an open box takes
// that release. Where a window manager activates the box, the focus leaving the spin box ends the steps;
// without one, every step would open another box over the last. So the held spin box gets its release
// before a box opens: a release ends the steps whatever the focus and activation are, and changes nothing
// else. (Disabling it would end them too, but would hand the focus on to the next control and run that
// control's exit handlers.)
struct HeldSpinBox : QAbstractSpinBox {
    static bool held(const QAbstractSpinBox* spin) {
        QStyleOptionSpinBox look;
        (spin->*&HeldSpinBox::initStyleOption)(&look);
        return look.state.testFlag(QStyle::State_Sunken);
    }
};

void ReleaseHeldSpinBoxes() {
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
        if (spin == nullptr || !SpinBoxHeld(spin))
            continue;
        QMouseEvent mouse(QEvent::MouseButtonRelease, QPointF(), spin->mapToGlobal(QPointF()), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(spin, &mouse);
        if (!SpinBoxHeld(spin))
            continue;
        // Still held: by a key.
        QKeyEvent key(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
        QCoreApplication::sendEvent(spin, &key);
    }
}

struct Box {
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButtons buttons;
    bool operator==(const Box&) const = default;
};

// The notice just closed, until the event that closed it has been handled. A spin box's key press steps
// once more after its refused step has been answered, before anything can release it: the same notice
// asked again in that event is the same refusal, answered already.
std::optional<Box> justAnswered;

} // namespace

bool SpinBoxHeld(const QAbstractSpinBox* spin) {
    return HeldSpinBox::held(spin);
}

QMessageBox::StandardButton ShowProgramMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                                  const QString& text, QMessageBox::StandardButtons buttons) {
    const bool notice = !buttons.testFlag(QMessageBox::No);
    const Box asked{icon, text, buttons};
    ReleaseHeldSpinBoxes();
    if (notice && justAnswered == asked)
        return QMessageBox::Ok;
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
    box.setEscapeButton(box.button(notice ? QMessageBox::Ok : QMessageBox::No));
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (notice) {
        justAnswered = asked;
        QTimer::singleShot(0, [] { justAnswered.reset(); });
    }
    return answer;
}
