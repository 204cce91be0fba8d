/*
 * Builds the station and the panel pictures the help page needs, then fills the page template from
 * them. BuildStationForHelp must run first. It builds the built-in station, loads the button
 * images and finishes start-up. It then paints the active panel as the signal-box picture,
 * switches to the dispatcher panel through a host that ignores window work, paints again, and
 * reads the default timetable. HelpPageFromTemplate derives the places, routes and route choices
 * once and passes the same vectors to every table that needs them, because rows refer to places by
 * index.
 */
#include "HelpPageBuild.h"

#include "ClickMarks.h"
#include "DispatcherRouteTable.h"
#include "HelpPageHtml.h"
#include "RouteExclusionTable.h"
#include "SignalBoxRouteTable.h"

#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelView.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QFile>

namespace {

// The panel switch without a main window: no menu to check, no abbreviation list to fill.
class NoPanelWindow : public PanelSwitchHost {
public:
    // Each host hook is empty, so switching panels changes only the state that the repaint reads.
    void CheckPanelMenuItem(StationPanel) override {}
    void ReloadPanelAbbreviations(const QStringList&) override {}
    void ResortAbbreviations() override {}
};

bool ReadTimetableFacts(const SimState& state, HelpFacts& facts, const QString& path, QString& error) {
    QFile file(path);
    LoadedTimetable loaded;
    // A file that fails to open and a timetable that is not read Ok give the same error, which
    // names the path.
    if (!file.open(QIODevice::ReadOnly) ||
        ReadTimetable(file.readAll(), state, loaded) != TimetableReadResult::Ok) {
        error = QStringLiteral("cannot read the timetable %1").arg(path);
        return false;
    }
    const NetworkModel& network = loaded.Network;
    // Every valid end station of a line that is not the simulated one writes its names under the
    // line number; if a line has two such ends, the later one is kept.
    for (int line = 1; line <= network.LineRecords.count(); ++line)
        for (const int end : network.LineRecords[line].EndStation)
            if (network.StationRecords.valid(end) &&
                network.StationRecords[end].StationKind != TStationKind::Simulated) {
                facts.neighbours[line] = network.StationRecords[end].ZkracenyNazev;
                facts.destinations[line] = network.StationRecords[end].NazevZ;
            }
    facts.trackGroups = TrackGroupTableRows(state, network);
    facts.placedTrains = PlacedTrainRows(state, network);
    return true;
}

} // namespace

bool BuildStationForHelp(SimState& state, HelpFacts& facts, const QString& runDirectory, QString& error) {
    BuildBuiltinStation(state);
    state.StartDirectory = runDirectory;
    PanelView view;
    // Only StartUpError is caught here and turned into `error`; the state is then already built
    // but not finished.
    try {
        LoadButtonImages(view, runDirectory);
    } catch (const StartUpError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    FinishStationStartUp(state);
    // The images are stored so the click-area table can measure buttons as the panels draw them.
    facts.buttonImages = view.Images;
    RepaintActivePanel(view, state);
    // copy() takes a deep copy, because the view's bitmap is painted over again for the dispatcher
    // panel below.
    facts.signalBoxPanel = view.PanelBitmap.copy();
    NoPanelWindow window;
    ShowDispatcherPanel(state, window);
    // Switching only chooses the panel; it is drawn from the state as the window draws it.
    RepaintActivePanel(view, state);
    facts.dispatcherPanel = view.PanelBitmap.copy();
    return ReadTimetableFacts(state, facts, runDirectory + QLatin1Char('/') + DefaultTimetableName, error);
}

QString HelpPageFromTemplate(const SimState& state, const HelpFacts& facts, const QString& templateText) {
    // Routes and choices index into `places`, so all three are computed once and the same vectors
    // go to every table.
    const std::vector<DispatcherPlace> places = DispatcherPlaces(state);
    const std::vector<DispatcherRouteRow> routes = DispatcherRouteRows(state, places);
    const std::vector<RouteChoiceRow> choices = RouteChoiceRows(state, places, routes);
    // Each placeholder is replaced in the order listed; a placeholder that is absent from the
    // template adds nothing.
    return FillHelpTemplate(
        templateText,
        {{LeverMapPlaceholder, SignalBoxLeverMap(state, facts.signalBoxPanel)},
         {RouteTablePlaceholder, SignalBoxRouteTable(state, SignalBoxRouteRows(state))},
         {SwitchLegsPlaceholder, SwitchLegTable(SwitchLegRows(state))},
         {TrackGroupsPlaceholder, TrackGroupTable(facts.trackGroups)},
         {PlacedTrainsPlaceholder, PlacedTrainTable(facts.placedTrains)},
         {PlaceMapPlaceholder, DispatcherPlaceMap(state, facts.dispatcherPanel, places, facts.neighbours)},
         {ClickAreasPlaceholder,
          ClickAreaTable(state, places, facts.buttonImages, facts.dispatcherPanel, facts.signalBoxPanel)},
         {ClickFigurePlaceholder, ClickAreaFigure(state, facts.dispatcherPanel, facts.signalBoxPanel)},
         {DispatcherRoutesPlaceholder, DispatcherRouteTable(state, places, routes, facts.destinations)},
         {RouteExclusionsPlaceholder,
          RouteExclusionTable(state, places, choices, RouteExclusions(state, places, choices))}});
}
