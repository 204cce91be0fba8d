#include "common/SaveTarget.h"

#include "common/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own limit on the links followed in one name.
constexpr int MostLinksFollowed = 40;

// The name a link names, a relative one taken from the link's folder; empty when `path` is no link.
QString linkedName(const QString& path) {
    const QByteArray link = QFile::encodeName(path);
    QByteArray to(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), to.data(), std::size_t(to.size()));
    if (length <= 0 || length >= to.size())
        return {};
    const QString name = QFile::decodeName(to.left(length));
    return QDir::isAbsolutePath(name) ? name : QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
}

} // namespace

std::optional<SaveTarget> SaveTargetOf(const QString& path) {
    QString at = QFileInfo(path).absoluteFilePath();
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(QFile::encodeName(at).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        const QString next = linkedName(at);
        if (next.isEmpty() || followed == MostLinksFollowed)
            return std::nullopt;
        at = next;
    }
    const QFileInfo info(at);
    SaveTarget target;
    target.path = info.absoluteFilePath();
    target.folder = info.absolutePath();
    target.name = info.fileName();
    if (target.name.isEmpty())
        return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(target.path).constData(), &st) == 0) {
        // A device or a pipe is no file to put a new file in place of.
        if (!S_ISREG(st.st_mode))
            return std::nullopt;
        target.exists = true;
        target.mode = st.st_mode & 07777;
        target.owner = st.st_uid;
        target.group = st.st_gid;
        target.names = st.st_nlink;
    }
    return target;
}

QString HiddenNamePrefix(const SaveTarget& target) {
    return QLatin1Char('.') + target.name + SafeSaveTemporaryMark;
}

bool IsHiddenNameOf(const SaveTarget& target, const QString& fileName) {
    const QString prefix = HiddenNamePrefix(target);
    if (fileName.size() != prefix.size() + 6 || !fileName.startsWith(prefix))
        return false;
    for (qsizetype k = prefix.size(); k < fileName.size(); ++k) {
        const char16_t c = fileName[k].unicode();
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}
