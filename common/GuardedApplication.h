#pragma once

#include <QApplication>
#include <QString>
#include <functional>

// The application object of both programs and the one place where an exception that escapes an event
// handler (a click, a key, a menu command, a timer) ends: the event counts as not handled, the program's
// own error box shows the exception's message and the message loop goes on. Logic reports the failures
// it foresees itself; this net is for the rest.
//
// Qt's widget libraries are built without exception support: unwinding through them runs none of their
// destructors, so each caught exception leaves the few small objects their frames held allocated.
class GuardedApplication : public QApplication {
public:
    using ErrorReport = std::function<void(const QString& message)>;

    GuardedApplication(int& argc, char** argv);

    // The program's error box (see ErrorReportScope); without one a message goes to the log.
    void setErrorReport(ErrorReport report);

    bool notify(QObject* receiver, QEvent* event) override;

    // The running application, nullptr when it is no GuardedApplication.
    static GuardedApplication* instance();

private:
    void report(const QString& message);

    ErrorReport report_;
    bool reporting_ = false;
};

// Plugs a program's error box into the running application's net for as long as it lives, so that the
// net never reaches a box that is gone.
class ErrorReportScope {
public:
    explicit ErrorReportScope(GuardedApplication::ErrorReport report);
    ~ErrorReportScope();
    ErrorReportScope(const ErrorReportScope&) = delete;
    ErrorReportScope& operator=(const ErrorReportScope&) = delete;
};

// The error box's text for an exception that is not a std::exception.
inline const QString UnknownErrorText = QStringLiteral("Neznámá chyba.");
