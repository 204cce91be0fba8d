#include "simulator/app/StartUp.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/station/Derivations.h"

#include <QImage>
#include <QImageReader>

void InitialiseRunState(SimState& state, const QString& iniPath, const QString& startDirectory,
                        RealClockPort& clock) {
    state.AbbreviationSortKey = 0;
    state.PanelBitmap = QImage();
    state.PlanBitmap = QImage();
    state.PlanBitmap2 = QImage();
    state.FilterGuard = true;
    state.BlinkPhase = 0;
    state.FirstTick = true;
    state.ForecastSteps = 0;
    state.ForecastCalls = 0;
    state.SimTenths = 0;
    state.BaseCaption = QStringLiteral("Simulátor železniční stanice Tarnovec");
    state.GridEditPending = false;
    state.Ini = std::make_unique<IniFile>(iniPath);
    ReadSettings(*state.Ini, state.Settings);
    state.StartDirectory = startDirectory;
    state.BlinkOffset = 0;
    static_cast<LinkTables&>(state) = LinkTables{};
    state.TimetableName = QStringLiteral("GVD 1999/2000");
    state.HeldRouteLockLever = 0;
    state.HeldSignalLever = 0;
    state.HeldSignalClearLever = 0;
    state.EditorFilling = false;
    state.Settings.SlowDownWhilePhoning = true;
    state.Paused = false;
    state.SpeedFactor = 1;
    state.SelectedSpeed = 1;
    state.IncomingLink = 0;
    state.MovingSwitchCount = 0;
    state.PickStationForPath = 0;
    state.SimStartTime = HoursMinutesSeconds(4, 16, 0);
    state.LastRealTime = clock.timeOfDay();
    state.DispatcherBackground = QImage();
    state.SignalBoxBackground = QImage();
}

void ComputeLogColumns(SimState& state, const std::vector<int>& sectionWidths) {
    int edge = 0;
    for (int j = 0; j < LogColumnCount; ++j) {
        if (j < int(sectionWidths.size())) {
            edge += sectionWidths[std::size_t(j)];
            state.LogColumns[std::size_t(j)] = edge;
        } else {
            state.LogColumns[std::size_t(j)] = 1000;
        }
    }
}

QString ButtonImagePath(const QString& startDirectory, const QString& fileName) {
    return startDirectory + QStringLiteral("/BMP/") + fileName;
}

namespace {

QImage loadButtonImage(const SimState& state, const QString& fileName) {
    const QString path = ButtonImagePath(state.StartDirectory, fileName);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw StartUpError(QStringLiteral("Nelze otevřít soubor %1.").arg(path).toStdString());
    // Black is the transparent colour of every button image.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return argb;
}

QString litName(const QString& colour, int lit, int variant) {
    return QStringLiteral("tlacitko_%1_%2_%3.bmp").arg(colour).arg(lit * 4).arg(variant);
}

} // namespace

void LoadButtonImages(SimState& state) {
    ButtonImages& images = state.Images;
    for (int variant = 0; variant <= 2; ++variant) {
        for (int lit = 0; lit <= 1; ++lit) {
            const auto l = std::size_t(lit);
            const auto v = std::size_t(variant);
            images.GreenButtonImages[l][v] =
                loadButtonImage(state, litName(QStringLiteral("z"), lit, variant));
            images.WhiteButtonImages[l][v] =
                loadButtonImage(state, litName(QStringLiteral("b"), lit, variant));
            images.OrangeButtonImages[l][v] =
                loadButtonImage(state, litName(QStringLiteral("or"), lit, variant));
            if (lit == 0)
                images.PlainButtonImages[v] =
                    loadButtonImage(state, QStringLiteral("tlacitko_n_%1.bmp").arg(variant));
        }
    }
}

void FinishStationStartUp(SimState& state) {
    state.ActivePanel = StationPanel::SignalBox;
    state.CurrentStation = 1;
    state.CurrentSignalBox = 1;
    RefreshSectionIndications(state);
    InitSwitchWorkingFields(state);
    SetSwitchesFromLevers(state);
}

void ReleaseSimulationData(SimState& state) {
    static_cast<NetworkModel&>(state) = NetworkModel{};
}
