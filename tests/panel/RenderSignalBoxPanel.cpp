// Renders the signal-box panel image in a few states into PNG files, without a window:
// render_signal_box_panel [output directory] [BMP directory].

#include "panel/PanelTestSupport.h"
#include "simulator/app/StartUp.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/SectionIndication.h"
#include "simulator/station/StationBuild.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString bmpDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outDir);

    // As at start-up: the signal-box panel is the first one painted.
    SimState state;
    PanelView view;
    BuildBuiltinStation(state);
    InstallRunButtonImages(view, bmpDir);
    FinishStationStartUp(state);
    RepaintActivePanel(view, state);
    bool ok = SavePanelImage(view, outDir, QStringLiteral("signal_box_rest"));

    // At work: levers turned, a switch being thrown, trains on a few tracks, a shunting walk locked, the
    // entry signals cleared, a route set from "LK" and one entered from "VLK".
    for (int lever : {1, 5, 12, 18, 22})
        state.SwitchLevers[lever].Turned = 1;
    SetSwitchesFromLevers(state);
    state.Switches[21].ThrowDoneTime = 0.5;
    for (int section : {22, 30, 72})
        state.TrackSections[section].Occupied = 1;
    for (int section : {18, 23})
        state.TrackSections[section].LeverLocked = 1;
    state.Switches[22].RouteLocked = 1;
    state.Signals[2].RedLamp = SignalLampState::Dark;
    state.Signals[2].GreenLamp = SignalLampState::Lit;
    state.Signals[16].RedLamp = SignalLampState::Dark;
    state.Signals[16].YellowLamp = SignalLampState::Lit;
    state.Signals[31].GreenLamp = SignalLampState::Lit;
    state.Signals[3].WhiteLamp = SignalLampState::Lit;
    state.Signals[5].WhiteLamp = SignalLampState::Lit;
    state.ReleaseLevers[1].State = ButtonState::Steady;
    state.RouteSetLevers[1].State = ButtonState::Steady;
    state.ReleaseLampPairs[1].State = ReleaseLampState::Red;
    state.ReleaseLevers[3].State = ButtonState::Blinking;
    state.ReleaseLampPairs[3].State = ReleaseLampState::RedWhite;
    state.RouteLockLevers[10].State = ButtonState::Steady;
    state.SignalClearLevers[1].Pressed = PressVariant::Left;
    state.SignalBoxElements[177].State = IndicationState::Route;
    state.SignalLevers[3].Pressed = PressVariant::Right;
    RefreshSectionIndications(state);
    state.BlinkPhase = 1;
    RepaintActivePanel(view, state);
    ok = SavePanelImage(view, outDir, QStringLiteral("signal_box_working")) && ok;

    // The dark half of the blink.
    state.BlinkPhase = 0;
    DrawPanelFromState(view, state, false);
    ok = SavePanelImage(view, outDir, QStringLiteral("signal_box_blink_phase_0")) && ok;
    return ok ? 0 : 1;
}
