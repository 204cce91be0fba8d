/*
 * Checks StdRandom's Random(n) on fixed seeds: zero for any n of zero or below, values in [0, n)
 * over 2000 draws, and equal draws from two generators given the same seed.
 */
#include "simulator/app/StdRandom.h"

#include <gtest/gtest.h>
#include <set>

TEST(StdRandom, ZeroOrLessGivesZero) {
    StdRandom random(7);
    for (int n : {0, -1, -1000})
        EXPECT_EQ(random.Random(n), 0) << n;
}

TEST(StdRandom, StaysBelowNAndReachesEveryValue) {
    StdRandom random(11);
    for (int n : {1, 2, 5, 100}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            seen.insert(v);
        }
        // Every value below n must turn up at least once, so a range that skips values fails here.
        EXPECT_EQ(int(seen.size()), n) << n;
    }
}

TEST(StdRandom, SameSeedSameDraws) {
    StdRandom a(12345);
    StdRandom b(12345);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.Random(1000), b.Random(1000));
}
