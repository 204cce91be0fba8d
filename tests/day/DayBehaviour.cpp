/*
 * Only a positive chance draws from RandomPort; zero or a negative chance returns false without
 * taking a number.
 */
#include "day/DayBehaviour.h"

#include "simulator/network/RandomPort.h"

bool Chance(RandomPort& random, int perMille) {
    return perMille > 0 && random.Random(1000) < perMille;
}
