#pragma once

// The panel is the view of the state: it reads the state and draws it. Only what owns a view and shows it
// sees the panel's headers (the panel itself, the windows, and the tests, benchmarks, fuzz targets and
// tools that draw); sim_panel defines SIM_PANEL_VIEW for whatever links it. The operations change the
// state only: their libraries do not link the panel, so any spelling of an include of a panel header
// stops their build here.
#ifndef SIM_PANEL_VIEW
#error "The panel's view is out of the operations' reach: they change the state, the panel draws it."
#endif
