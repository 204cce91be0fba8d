#pragma once

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"

#include <QByteArray>
#include <QString>

// The default timetable's file, built from its sources once for the whole run.
inline const QByteArray& DefaultTimetable() {
    static const QByteArray* bytes = [] {
        QString error;
        auto* made = new QByteArray(DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error));
        FuzzCheck(!made->isEmpty(), "the default timetable is built");
        return made;
    }();
    return *bytes;
}
