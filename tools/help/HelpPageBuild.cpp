#include "HelpPageBuild.h"

#include "HelpPageHtml.h"
#include "SignalBoxRouteTable.h"

#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/StationBuild.h"

bool BuildStationForHelp(SimState& state, const QString& runDirectory, QString& error) {
    BuildBuiltinStation(state);
    state.StartDirectory = runDirectory;
    try {
        LoadButtonImages(state);
    } catch (const StartUpError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    FinishStationStartUp(state);
    RepaintActivePanel(state);
    return true;
}

QString HelpPageFromTemplate(const SimState& state, const QString& templateText) {
    return FillHelpTemplate(templateText, SignalBoxLeverMap(state, state.PanelBitmap),
                            SignalBoxRouteTable(state, SignalBoxRouteRows(state)));
}
