#pragma once

// A named pipe in a folder of its own, for the readers that must refuse it rather than wait for a writer
// that never comes.

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& name) : path_(dir_.filePath(name)) {
        created_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    }

    bool created() const { return created_; }
    const QString& path() const { return path_; }

    // Runs `read`, which must come back by itself. One that waits for a writer is let go by a writer that
    // opens the pipe and closes it again, and the answer is false.
    bool ReturnsWithoutAWriter(const std::function<void()>& read) const {
        auto done = std::async(std::launch::async, read);
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
            done.get();
            return true;
        }
        const int writer = ::open(QFile::encodeName(path_).constData(), O_WRONLY);
        if (writer >= 0)
            ::close(writer);
        done.get();
        return false;
    }

private:
    QTemporaryDir dir_;
    QString path_;
    bool created_ = false;
};
