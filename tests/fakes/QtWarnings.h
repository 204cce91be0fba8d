#pragma once

// Qt's own warnings collected while an object of this class lives, so that a test can tell that an
// action made Qt complain on the console.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QtWarnings {
public:
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::collect)) { collected() = {}; }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // The warnings whose text contains `part`.
    QStringList containing(const QString& part) const { return collected().filter(part); }

private:
    static QStringList& collected() {
        static QStringList messages;
        return messages;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            collected() << message;
    }

    QtMessageHandler previous_;
};
