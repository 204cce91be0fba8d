#pragma once

#include "grafikon/drawing/BandPayoff.h"
#include "grafikon/drawing/DiagramDrawingGuard.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace grafikon {

// Threads that draw bands of a drawing beside the thread that draws it, started when first needed and
// kept until the helpers are let go (the program's own for the program's life), so that no drawing
// waits for a thread to start. The bands are taken one at a time by whichever thread comes first, the
// drawing thread among them: a band that no helper has begun is drawn by the drawing thread itself, which
// then waits only for the bands helpers are drawing. So a machine too busy to run the helpers makes a
// drawing no slower than its bands drawn one after another, but for a band a helper has begun, which the
// next drawings that choose their bands avoid by choosing one (bandsPay); and a helper never runs unless a
// drawing has bands for it.
class BandHelpers {
public:
    // What starts a helper's thread; it throws when no thread can be had.
    using ThreadStart = std::function<std::thread(std::function<void()>)>;
    static std::thread StartThread(std::function<void()> run);

    explicit BandHelpers(int threads, ThreadStart start = StartThread);
    ~BandHelpers();
    BandHelpers(const BandHelpers&) = delete;
    BandHelpers& operator=(const BandHelpers&) = delete;

    // How many threads were asked for: at most so many bands are drawn side by side with this thread's.
    int threads() const { return threads_; }
    // How many run: none before the first drawing of more than one band, and fewer than asked for when
    // some could not be started (the drawing thread then draws their bands).
    int running() const;

    // Calls drawBand(i) for every band i from 0 to count - 1, once each, on this thread or a helper's,
    // and returns once every band has ended. An exception that drawing a band threw is thrown here once
    // every band has ended. drawBand must write nothing that another band writes or reads.
    void draw(std::size_t count, const std::function<void(std::size_t)>& drawBand);

    // Whether the next drawing that chooses its bands may have more than one, as the drawings in bands
    // beside helpers have paid lately (BandPayoff); by the drawing thread only.
    bool bandsPay() { return payoff_.pays(); }

private:
    struct Work;

    void startOnce();
    void serve();
    static void takeBands(Work& work);

    const int threads_;
    ThreadStart start_;
    bool started_ = false; // by the drawing thread only
    BandPayoff payoff_;    // by the drawing thread only
    std::vector<std::thread> helpers_;

    mutable std::mutex mutex_;
    std::condition_variable workPosted_;
    std::condition_variable helperLeft_;
    Work* work_ = nullptr;     // the work helpers may join, none between drawings
    std::uint64_t posted_ = 0; // how many works were posted: a helper joins each once
    bool stopping_ = false;
};

// The most bands a drawing is cut into: the program's helpers draw all but one of them.
inline constexpr int MostBands = 4;
// The program's helpers, kept for its life: MostBands - 1 threads, started at its first drawing in bands.
// A fuzz build has none, so that an input lies alike in memory on every run.
BandHelpers& ProgramBandHelpers();

} // namespace grafikon
