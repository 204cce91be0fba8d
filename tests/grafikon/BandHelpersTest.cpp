// The threads that draw bands beside the drawing thread: started at the first drawing in bands and kept,
// every band drawn once whoever takes it, and a drawing that never waits for a helper that has not begun:
// one that cannot be started or that the machine does not run leaves its bands to the drawing thread.

#include "grafikon/drawing/BandHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

using namespace grafikon;

namespace {

// Which thread drew each band, and how often each was drawn.
struct DrawnBands {
    explicit DrawnBands(size_t count) : times(count), by(count) {}

    void draw(size_t band) {
        ++times[band];
        by[band] = std::this_thread::get_id();
    }
    bool eachOnce() const {
        for (const std::atomic<int>& t : times)
            if (t != 1)
                return false;
        return true;
    }
    bool allBy(std::thread::id thread) const {
        for (const std::thread::id& id : by)
            if (id != thread)
                return false;
        return true;
    }

    std::vector<std::atomic<int>> times;
    std::vector<std::thread::id> by;
};

// Starts no thread: the machine has none to give.
std::thread NoThread(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

} // namespace

TEST(BandHelpers, StartAtTheFirstDrawingInBandsAndDrawEveryBandOnce) {
    BandHelpers helpers(3);
    EXPECT_EQ(helpers.threads(), 3);
    EXPECT_EQ(helpers.running(), 0);
    DrawnBands one(1);
    helpers.draw(1, [&](size_t band) { one.draw(band); });
    EXPECT_TRUE(one.eachOnce());
    EXPECT_TRUE(one.allBy(std::this_thread::get_id()));
    EXPECT_EQ(helpers.running(), 0) << "one band needs no helper";
    // Many drawings of every count, so that helpers come late, early and not at all.
    for (int round = 0; round < 200; ++round)
        for (size_t count = 2; count <= 9; ++count) {
            DrawnBands bands(count);
            helpers.draw(count, [&](size_t band) { bands.draw(band); });
            ASSERT_TRUE(bands.eachOnce()) << count << " bands, round " << round;
        }
    EXPECT_EQ(helpers.running(), 3);
}

TEST(BandHelpers, WithoutThreadsTheDrawingThreadDrawsEveryBand) {
    BandHelpers none(3, NoThread);
    DrawnBands bands(4);
    none.draw(4, [&](size_t band) { bands.draw(band); });
    EXPECT_EQ(none.running(), 0);
    EXPECT_TRUE(bands.eachOnce());
    EXPECT_TRUE(bands.allBy(std::this_thread::get_id()));

    // One thread to be had, and no more: it helps.
    int started = 0;
    BandHelpers one(3, [&](std::function<void()> run) {
        if (started++ == 1)
            return NoThread(run);
        return std::thread(std::move(run));
    });
    DrawnBands more(8);
    one.draw(8, [&](size_t band) { more.draw(band); });
    EXPECT_EQ(one.running(), 1);
    EXPECT_TRUE(more.eachOnce());
}

// Helpers started but not yet run, as on a machine busy with other work: the drawing takes every band
// itself and ends without them; once they run, they find nothing left and the next drawing has them.
TEST(BandHelpers, ADrawingNeverWaitsForAHelperThatHasNotBegun) {
    std::promise<void> machineFree;
    const std::shared_future<void> free = machineFree.get_future().share();
    BandHelpers helpers(3, [free](std::function<void()> run) {
        return std::thread([free, run = std::move(run)] {
            free.wait();
            run();
        });
    });
    DrawnBands bands(4);
    helpers.draw(4, [&](size_t band) { bands.draw(band); });
    EXPECT_TRUE(bands.eachOnce());
    EXPECT_TRUE(bands.allBy(std::this_thread::get_id()));
    machineFree.set_value();
    DrawnBands later(6);
    helpers.draw(6, [&](size_t band) { later.draw(band); });
    EXPECT_TRUE(later.eachOnce());
}

// Every band is drawn whatever another throws; the failure is thrown on the drawing thread once all have
// ended.
TEST(BandHelpers, AFailureIsThrownOnceEveryBandHasEnded) {
    BandHelpers helpers(3);
    for (size_t failing = 0; failing < 7; ++failing) {
        DrawnBands bands(7);
        EXPECT_THROW(helpers.draw(7,
                                  [&](size_t band) {
                                      bands.draw(band);
                                      if (band == failing)
                                          throw std::runtime_error("band");
                                  }),
                     std::runtime_error);
        EXPECT_TRUE(bands.eachOnce()) << failing;
    }
}
