/*
 * Reports, one line per problem and empty when none, how a window misses its screen's available
 * area. It checks whether its frame leaves the screen, whether the frame plus a usual title bar is
 * wider or taller than the screen, and whether each visible button of the window itself lies
 * outside the shown part of the frame.
 */
#include "fakes/ScreenFit.h"

#include <QAbstractButton>
#include <QScreen>
#include <QWidget>
#include <sstream>

namespace {

// A window manager puts its title bar on top of the frame Qt knows; a usual one takes this much.
constexpr int TitleBarHeight = 30;

// A button's text, when it has one, follows the object name in quotes.
std::string Named(const QWidget& widget) {
    std::string name = widget.objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->text().isEmpty())
        name += " \"" + button->text().toStdString() + "\"";
    return name;
}

std::string Rect(const QRect& r) {
    std::ostringstream text;
    text << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return text.str();
}

} // namespace

std::string OffTheScreen(const QWidget& window) {
    std::ostringstream off;
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (!screen.contains(frame))
        off << Named(window) << ": " << Rect(frame) << " lies off the screen\n";
    // A maximised window gets no title bar allowance. Otherwise, on a screen 1000 high, a frame of
    // 980 needs 1010 and is reported.
    const int titleBar = window.isMaximized() ? 0 : TitleBarHeight;
    if (frame.width() > screen.width() || frame.height() + titleBar > screen.height())
        off << Named(window) << ": " << Rect(frame) << " and a title bar do not fit the screen\n";
    const QRect shown = screen.intersected(frame);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Hidden buttons, and buttons that belong to another window among the children, are
        // skipped.
        if (!button->isVisible() || button->window() != &window)
            continue;
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!shown.contains(place))
            off << Named(*button) << ": " << Rect(place) << " is not on the screen\n";
    }
    return off.str();
}
