#include "simulator/timetable/TimetableLoad.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <QFile>

QString DefaultTimetablePath(const SimState& state) {
    return state.StartDirectory + u'/' + DefaultTimetableName;
}

QStringList TimetableFileFilters() {
    return {QStringLiteral("Soubory s jízdním řádem (*sgv)"), QStringLiteral("Všechny soubory (*.*)")};
}

namespace {

QString readFailureText(TimetableReadResult result) {
    switch (result) {
    case TimetableReadResult::NotTimetable:
        return QStringLiteral("Toto není soubor s grafikonem.");
    case TimetableReadResult::NewerVersion:
        return QStringLiteral("Tento soubor byl vytvořen vyšší verzí Simulátoru.");
    default:
        return QStringLiteral("Chyba při načítání souboru");
    }
}

} // namespace

bool NastJ1Click(SimState& state, Ports& ports, bool withSender, TimetableWindowsHost* host) {
    QString path = DefaultTimetablePath(state);
    if (withSender) {
        FileDialogSpec spec;
        spec.defaultSuffix = QStringLiteral("sgv");
        spec.filters = TimetableFileFilters();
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
    const QByteArray bytes = file.readAll();
    LoadedTimetable loaded;
    const TimetableReadResult result = file.error() == QFileDevice::NoError
                                           ? ReadTimetable(bytes, state, loaded)
                                           : TimetableReadResult::ReadError;
    if (result != TimetableReadResult::Ok) {
        ports.dialogs.showError(readFailureText(result));
        return false;
    }
    GiveRoomForEditing(loaded.Network);
    static_cast<NetworkModel&>(state) = std::move(loaded.Network);
    state.TimetableName = loaded.TimetableName;
    state.SimStartTime = loaded.SimStartTime;
    InstantiateTimetable(state, ports, withSender, host);
    if (host != nullptr)
        host->SetCaption(MainCaption(state));
    return true;
}

QString SpeedText(const SimState& state) {
    if (state.Paused)
        return QStringLiteral("Pauza");
    if (state.SpeedFactor == 1 && state.SelectedSpeed == 1)
        return QStringLiteral("Normální rychlost");
    if (state.SpeedFactor != state.SelectedSpeed)
        return QStringLiteral("%1x zrychlená (zpomaleno při telefonování)").arg(state.SelectedSpeed);
    return QStringLiteral("%1x zrychlená").arg(state.SpeedFactor);
}

QString MainCaption(const SimState& state) {
    return state.BaseCaption + QStringLiteral(" - ") + state.TimetableName + QStringLiteral(" - ") +
           SpeedText(state);
}
