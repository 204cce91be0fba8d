#include "simulator/timetable/TimetableLoad.h"

#include "simulator/model/Ports.h"
#include "simulator/model/SimState.h"

#include <QFile>

QString DefaultTimetablePath(const SimState& state) {
    return state.StartDirectory + u'/' + DefaultTimetableName;
}

bool NastJ1Click(SimState& state, Ports& ports, bool withSender) {
    QString path = DefaultTimetablePath(state);
    if (withSender) {
        FileDialogSpec spec;
        spec.defaultSuffix = QStringLiteral("sgv");
        spec.filters = {QStringLiteral("Soubory s jízdním řádem (*sgv)"),
                        QStringLiteral("Všechny soubory (*.*)")};
        const auto chosen = ports.files.chooseOpenFile(spec);
        if (!chosen)
            return false;
        path = *chosen;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ports.dialogs.showError(QStringLiteral("Chyba při otevírání souboru."));
        return false;
    }
    ports.dialogs.showError(QStringLiteral("Chyba při načítání souboru"));
    return false;
}

QString SpeedText(int speedFactor) {
    return speedFactor == 1 ? QStringLiteral("normální rychlost")
                            : QStringLiteral("%1x zrychlená").arg(speedFactor);
}

QString MainCaption(const SimState& state) {
    return state.BaseCaption + QStringLiteral(" - ") + state.TimetableName + QStringLiteral(" - ") +
           SpeedText(state.SpeedFactor);
}
