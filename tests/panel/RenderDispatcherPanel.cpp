// Renders the dispatcher panel image in a few states into PNG files, without a window:
// render_dispatcher_panel [output directory] [BMP directory].

#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/SectionIndication.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString bmpDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outDir);

    SimState state;
    PanelView view;
    BuildDispatcherPanelState(state);
    InstallRunButtonImages(view, bmpDir);
    // At rest before a timetable is loaded: the exit sections are locked.
    RefreshSectionIndications(state);
    RepaintActivePanel(view, state);
    bool ok = SavePanelImage(view, outDir, QStringLiteral("dispatcher_rest"));

    // A route from the left throat into track 1 and one from the "SK" exit to track 101.
    state.RouteStartButtons[6].State = ButtonState::Steady;
    state.RouteEndButtons[16].State = ButtonState::Steady;
    state.RouteStartButtons[19].State = ButtonState::Steady;
    state.RouteEndButtons[52].State = ButtonState::Steady;
    state.PanelSignalLamps[28].Lit = 1;
    state.PanelSignalLamps[62].Lit = 1;
    for (int section : {10, 19})
        SetSectionIndicationState(section, IndicationState::Route, state.DispatcherSections,
                                  state.DispatcherElements);
    DrawPanelFromState(view, state, false);
    ok = SavePanelImage(view, outDir, QStringLiteral("dispatcher_route_set")) && ok;

    // Trains on several tracks, a train arrived over the line block.
    for (int section : {1, 10, 16, 28, 33, 36})
        SetSectionIndicationState(section, IndicationState::Occupied, state.DispatcherSections,
                                  state.DispatcherElements);
    state.BlockEnds[1].State = BlockState::TrainArrived;
    state.BlockEnds[1].LineClear = 0;
    ShowBlockEndStates(state);
    state.EmergencyCancelButtons[2].CoverOpen = 1;
    state.CancelCounters[4].Count = 17;
    DrawPanelFromState(view, state, false);
    ok = SavePanelImage(view, outDir, QStringLiteral("dispatcher_occupied")) && ok;

    // A route being chosen and a released route waiting to be dissolved, in the lit half of the blink.
    state.RouteStartButtons[9].State = ButtonState::Blinking;
    state.RouteEndButtons[36].State = ButtonState::Blinking;
    state.GroupCancelButtons[3].State = GroupCancelState::Blinking;
    SetSectionIndicationState(12, IndicationState::Blinking, state.DispatcherSections,
                              state.DispatcherElements);
    state.BlinkPhase = 1;
    DrawPanelFromState(view, state, false);
    ok = SavePanelImage(view, outDir, QStringLiteral("dispatcher_blink_phase_1")) && ok;

    return ok ? 0 : 1;
}
