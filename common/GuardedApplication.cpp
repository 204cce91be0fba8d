#include "common/GuardedApplication.h"

#include <QScopedValueRollback>
#include <exception>
#include <utility>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setErrorReport(ErrorReport report) {
    report_ = std::move(report);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = UnknownErrorText;
    }
    // Shown once the exception is gone: the box runs its own message loop.
    report(message);
    return false;
}

GuardedApplication* GuardedApplication::instance() {
    return dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
}

void GuardedApplication::report(const QString& message) {
    // A handler that fails again while its box is open (a timer's, say) would stack boxes without end:
    // one box at a time, the others go to the log.
    if (!report_ || reporting_) {
        qCritical("%s", qUtf8Printable(message));
        return;
    }
    const QScopedValueRollback<bool> open(reporting_, true);
    report_(message);
}

ErrorReportScope::ErrorReportScope(GuardedApplication::ErrorReport report) {
    if (GuardedApplication* application = GuardedApplication::instance())
        application->setErrorReport(std::move(report));
}

ErrorReportScope::~ErrorReportScope() {
    if (GuardedApplication* application = GuardedApplication::instance())
        application->setErrorReport({});
}
