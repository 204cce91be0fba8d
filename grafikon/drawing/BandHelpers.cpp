#include "grafikon/drawing/BandHelpers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <numeric>
#include <system_error>

namespace grafikon {

namespace {

// The processor time this thread has taken, in nanoseconds.
std::int64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

// One drawing's bands, taken in turn by the threads that draw them.
struct BandHelpers::Work {
    std::size_t count;
    const std::function<void(std::size_t)>& drawBand;
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failures;
    std::vector<std::int64_t> cpuNs; // each band's processor time
    int helping = 0;                 // helpers that joined and have not left, under the helpers' mutex
};

std::thread BandHelpers::StartThread(std::function<void()> run) {
    return std::thread(std::move(run));
}

BandHelpers::BandHelpers(int threads, ThreadStart start)
    : threads_(std::max(threads, 0)), start_(std::move(start)) {}

BandHelpers::~BandHelpers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workPosted_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

int BandHelpers::running() const {
    const std::lock_guard lock(mutex_);
    return int(helpers_.size());
}

void BandHelpers::startOnce() {
    if (started_)
        return;
    started_ = true;
    std::vector<std::thread> started;
    started.reserve(size_t(threads_));
    try {
        for (int i = 0; i < threads_; ++i)
            started.push_back(start_([this] { serve(); }));
    } catch (const std::system_error&) {
        // No more threads to be had: those started help, and the drawing thread draws the rest.
    }
    const std::lock_guard lock(mutex_);
    helpers_ = std::move(started);
}

void BandHelpers::takeBands(Work& work) {
    for (;;) {
        const std::size_t band = work.next.fetch_add(1, std::memory_order_relaxed);
        if (band >= work.count)
            return;
        const std::int64_t began = ThreadCpuNs();
        try {
            work.drawBand(band);
        } catch (...) {
            work.failures[band] = std::current_exception();
        }
        work.cpuNs[band] = ThreadCpuNs() - began;
    }
}

void BandHelpers::serve() {
    std::uint64_t joined = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        workPosted_.wait(lock, [&] { return stopping_ || (work_ && posted_ != joined); });
        if (stopping_)
            return;
        joined = posted_;
        Work& work = *work_;
        ++work.helping;
        lock.unlock();
        takeBands(work);
        lock.lock();
        if (--work.helping == 0)
            helperLeft_.notify_all();
    }
}

void BandHelpers::draw(std::size_t count, const std::function<void(std::size_t)>& drawBand) {
    if (count == 0)
        return;
    Work work{count, drawBand, {}, std::vector<std::exception_ptr>(count), std::vector<std::int64_t>(count)};
    size_t woken = 0;
    if (count > 1)
        startOnce();
    // Timed from here: starting the helpers, once in the program's life, is not the bands' cost.
    const auto began = std::chrono::steady_clock::now();
    if (count > 1) {
        const std::lock_guard lock(mutex_);
        woken = std::min(helpers_.size(), count - 1);
        if (woken > 0) {
            work_ = &work;
            ++posted_;
        }
    }
    for (size_t i = 0; i < woken; ++i)
        workPosted_.notify_one();
    takeBands(work);
    if (woken > 0) {
        // No helper joins from now on; those that joined end the bands they took.
        std::unique_lock lock(mutex_);
        work_ = nullptr;
        helperLeft_.wait(lock, [&] { return work.helping == 0; });
        const auto wall = std::chrono::steady_clock::now() - began;
        payoff_.drawn(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count(),
                      std::accumulate(work.cpuNs.begin(), work.cpuNs.end(), std::int64_t(0)));
    }
    for (const std::exception_ptr& failure : work.failures)
        if (failure)
            std::rethrow_exception(failure);
}

BandHelpers& ProgramBandHelpers() {
#ifdef GRAFIKON_DRAWING_ON_ONE_THREAD
    static BandHelpers helpers(0);
#else
    static BandHelpers helpers(MostBands - 1);
#endif
    return helpers;
}

} // namespace grafikon
