#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

struct SimState;
class RealClockPort;

// A start-up step that cannot go on; its text is shown in an error box.
class StartUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The run-time variables' initial values, the settings read from iniPath and the start directory.
void InitialiseRunState(SimState& state, const QString& iniPath, const QString& startDirectory,
                        RealClockPort& clock);

// Right edges of the traffic-log columns from the header's section widths; 1000 beyond the last.
void ComputeLogColumns(SimState& state, const std::vector<int>& sectionWidths);

// Path of button image "tlacitko_<prefix>_..." relative to the start directory.
QString ButtonImagePath(const QString& startDirectory, const QString& fileName);

// Signal-box panel active, the simulated station and its first signal box current, then the derivations.
void FinishStationStartUp(SimState& state);

// Releases the network, the trains and what the station records refer to; safe to call more than once.
void ReleaseSimulationData(SimState& state);
