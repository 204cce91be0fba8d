/*
 * Reads a whole regular file within a byte limit through one descriptor, checking the file's kind
 * and size on that open descriptor before any byte is read. It also words the Czech refusals for
 * the kind and size failures.
 */
#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes its descriptor when it goes out of scope, so every early return below closes the file. It
// cannot be copied, which would close the descriptor twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Rounds down, so 1572864 bytes give "1 MB" and 1048575 bytes give "1023 kB".
QString SizeText(qint64 bytes) {
    constexpr qint64 MegaByte = 1024 * 1024;
    if (bytes >= MegaByte)
        return QStringLiteral("%1 MB").arg(bytes / MegaByte);
    return QStringLiteral("%1 kB").arg(bytes / 1024);
}

} // namespace

RegularFileContents ReadRegularFile(const QString& path, qint64 maxSize) {
    // Opened without waiting: opening a named pipe for reading would wait for a writer.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return {RegularFileStatus::CannotOpen, {}};
    // Checked on the open descriptor, so the kind and size are those of the very file that is
    // read.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return {RegularFileStatus::CannotOpen, {}};
    if (!S_ISREG(info.st_mode))
        return {RegularFileStatus::NotRegularFile, {}};
    if (info.st_size > maxSize)
        return {RegularFileStatus::TooLarge, {}};
    // A file that grows while it is read is read up to one byte past the limit, which refuses it.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxSize) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        // A full buffer that already holds maxSize + 1 bytes refuses the file. Otherwise the
        // buffer doubles, capped at maxSize + 1. A file that reports size 0 but has bytes starts
        // with one byte of room and grows to 2, 4 and so on.
        if (filled == bytes.size()) {
            if (filled > maxSize)
                return {RegularFileStatus::TooLarge, {}};
            bytes.resize(std::min<qsizetype>(filled * 2, qsizetype(maxSize) + 1));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        // An interrupted read is simply retried. Any other error ends the read with nothing
        // returned.
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {RegularFileStatus::ReadFailed, {}};
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxSize)
        return {RegularFileStatus::TooLarge, {}};
    bytes.resize(filled);
    return {RegularFileStatus::Read, bytes};
}

QString RegularFileRefusal(RegularFileStatus status, const QString& path, qint64 maxSize) {
    // Only the file name appears in the message, not its folder.
    const QString name = QFileInfo(path).fileName();
    switch (status) {
    case RegularFileStatus::NotRegularFile:
        return QStringLiteral("„%1“ není obyčejný soubor, nelze jej načíst.").arg(name);
    case RegularFileStatus::TooLarge:
        return QStringLiteral("Soubor „%1“ je větší než %2. Tak velký soubor nemůže být správný, nelze jej "
                              "načíst.")
            .arg(name, SizeText(maxSize));
    default:
        return {};
    }
}
