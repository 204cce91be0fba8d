#pragma once

// A disk that is full after `room` bytes of any file this process writes, for as long as the object
// lives: a write beyond them fails (EFBIG, the kernel's own failure of a file that may not grow, with
// its signal ignored), as a write to a full file system does. Files already there stay as they are and
// can be read; a file that needs no more room than `room` is still written. With `signalIgnored` false
// the limit is a user's file size limit (ulimit -f): a write beyond it also raises SIGXFSZ, which ends
// the process unless the writer ignores it.

#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0, bool signalIgnored = true) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousSignal_ = std::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
        rlimit limit = before_;
        limit.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previousSignal_)(int) = SIG_DFL;
};
