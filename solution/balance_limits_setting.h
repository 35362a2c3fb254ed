// The balancer's search limits as the settings hold them, for the dissociation checks.
#pragma once

#include "settings/settings.h"
#include "solution/dissociation_balance_logic.h"

inline BalanceLimits CurrentBalanceLimits() { return {BalanceLimitMin, BalanceLimitMid, BalanceLimitMax}; }
