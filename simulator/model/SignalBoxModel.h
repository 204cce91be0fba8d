#pragma once

#include "simulator/model/RecordArray.h"

// Element tables of signal box No. 3.
struct SignalBoxModel {};
