#pragma once

#include "simulator/model/RecordArray.h"

// Element tables of the dispatcher's route-setting panel.
struct DispatcherPanelModel {};
