/*
 * Makes, finds and names the copies of a file's old content that a save keeps while it writes over
 * the file. A copy goes beside the file as "<base>.puvodni-<six letters><suffix>". Where that
 * folder takes no new file, it goes to the per-user copies folder instead, with a hash of the path
 * added to the name. Made fills and syncs the copy before naming it, and returns it with its
 * descriptor still open and locked. CopiesOfOldContent finds copies through the same two CopyPlace
 * patterns, and the text functions turn the list into Czech messages.
 */
#include "common/OldContentCopy.h"

#include "common/SaveTarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

const QString CopyMark = QStringLiteral(".puvodni-");

// "grafikon.gvd": "grafikon" and ".gvd"; a name without a suffix keeps it all.
std::pair<QString, QString> baseAndSuffix(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name with no dot, or only a leading one (".profile"), stays whole as the base. For
    // "grafikon.gvd", dot is 8.
    if (dot <= 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

// What tells apart, in the one folder of copies, the copies of files of the same name in other folders.
QString pathMark(const SaveTarget& target) {
    // The first 8 hex digits of the SHA-1 of the encoded path, that is 32 bits of it.
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(target.path), QCryptographicHash::Sha1).toHex().left(8));
}

// Where a copy may lie: the folder and the beginning and end of the copy's name around its six letters.
struct CopyPlace {
    QString folder;
    QString prefix;
    QString suffix;
};

CopyPlace besideTheFile(const SaveTarget& target) {
    const auto [base, suffix] = baseAndSuffix(target.name);
    return {target.folder, base + CopyMark, suffix};
}

CopyPlace inTheCopiesFolder(const SaveTarget& target) {
    const auto [base, suffix] = baseAndSuffix(target.name);
    // Example: "grafikon.gvd" gives prefix "grafikon.puvodni-<8 hex>-" and suffix ".gvd".
    return {CopiesFolder(), base + CopyMark + pathMark(target) + u'-', suffix};
}

bool isCopyName(const CopyPlace& place, const QString& name) {
    static const QRegularExpression Letters(QStringLiteral("^[a-z0-9]{6}$"));
    // The length is checked first so that mid takes exactly the six characters between prefix and
    // suffix. Example: "grafikon.puvodni-ab12cd.gvd" has 27 - 17 - 4 = 6.
    const qsizetype letters = name.size() - place.prefix.size() - place.suffix.size();
    return letters == 6 && name.startsWith(place.prefix) && name.endsWith(place.suffix) &&
           Letters.match(name.mid(place.prefix.size(), 6)).hasMatch();
}

// The old file's bytes copied into `copy`, which is given the file's group (its owner too, for root) and
// permissions (readable and writable by its maker, who may have to open it) and its time; synced.
bool filledFrom(int copy, int old, const struct stat& oldState, const SaveTarget& target) {
    // Changing the owner needs privilege; the fallback passes -1 to leave the owner and sets only
    // the group. Its failure is ignored.
    if (::fchown(copy, target.owner, target.group) != 0)
        static_cast<void>(::fchown(copy, uid_t(-1), target.group));
    // Execute and special bits are dropped and the maker always keeps read and write: 0644 stays
    // 0644, 0444 becomes 0644.
    if (::fchmod(copy, (target.mode & 0666) | 0600) != 0)
        return false;
    // The copy runs in 1 MiB chunks: a 2.5 MiB file takes 1, 1 and then 0.5 MiB.
    constexpr qint64 Chunk = 1 << 20;
    for (qint64 at = 0; at < oldState.st_size; at += Chunk) {
        const qint64 size = std::min(Chunk, qint64(oldState.st_size) - at);
        const std::optional<QByteArray> bytes = ReadWhole(old, at, size);
        if (!bytes || !WrittenWhole(copy, bytes->constData(), size, at))
            return false;
    }
    // The times are set after the writes, which would otherwise change the modification time. A
    // failure here is ignored.
    const timespec times[2] = {oldState.st_atim, oldState.st_mtim};
    static_cast<void>(::futimens(copy, times));
    return SyncedToDisk(copy);
}

// Whether `place`'s folder takes a new file for the copy; the copy is in `made`, with its name, where it
// was made whole.
bool madeIn(const CopyPlace& place, const SaveTarget& target, int old, const struct stat& oldState,
            bool unnamedFirst, std::optional<std::pair<Descriptor, QString>>& made) {
    Descriptor copy(unnamedFirst ? UnnamedFileIn(place.folder) : -1);
    QString hidden;
    // The fallback creates the file with O_EXCL under the hidden prefix; `hidden` keeps that name
    // so it can be linked and then removed.
    if (copy.fd() < 0)
        copy = Descriptor(MadeUnderFreshName(
            place.folder, HiddenNamePrefix(target), QString(), hidden, [](const QByteArray& name) {
                return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            }));
    // This is the only false result: the folder would not take a new file, and Made then tries the
    // copies folder.
    if (copy.fd() < 0)
        return false;
    // The copy is locked before it is filled, so a NoSaveUses check on it meanwhile reports it in
    // use. The lock's result is not checked.
    LockedForSave(copy.fd());
    QString name;
    bool named = false;
    if (filledFrom(copy.fd(), old, oldState, target)) {
        // An empty `hidden` means an unnamed file, linked through /proc; otherwise the hidden name
        // is hard-linked under the copy name.
        if (hidden.isEmpty()) {
            named = FreshlyNamed(copy.fd(), place.folder, place.prefix, place.suffix, name);
        } else {
            const QByteArray from = QFile::encodeName(hidden);
            named = MadeUnderFreshName(place.folder, place.prefix, place.suffix, name,
                                       [&from](const QByteArray& to) {
                                           return ::link(from.constData(), to.constData());
                                       }) >= 0;
        }
    }
    // The hidden name goes whatever happened; an unnamed file that was never named disappears when
    // the descriptor closes.
    if (!hidden.isEmpty())
        ::unlink(QFile::encodeName(hidden).constData());
    if (named) {
        // The folder is synced so that the copy's new name lasts across a crash.
        SyncFolder(place.folder);
        made.emplace(std::move(copy), name);
    }
    // True even when filling or naming failed: the folder did take a file, so the copies folder is
    // not tried, `made` stays empty and Made returns nothing.
    return true;
}

} // namespace

std::optional<OldContentCopy> OldContentCopy::Made(const SaveTarget& target, int old,
                                                   const struct stat& oldState, bool unnamedFirst) {
    std::optional<std::pair<Descriptor, QString>> made;
    if (!madeIn(besideTheFile(target), target, old, oldState, unnamedFirst, made)) {
        const CopyPlace copies = inTheCopiesFolder(target);
        // mkpath also creates missing parent folders; an empty folder means Qt found no data
        // location.
        if (copies.folder.isEmpty() || !QDir().mkpath(copies.folder))
            return std::nullopt;
        madeIn(copies, target, old, oldState, unnamedFirst, made);
    }
    if (!made)
        return std::nullopt;
    return OldContentCopy(std::move(made->first), made->second);
}

void OldContentCopy::remove() {
    ::unlink(QFile::encodeName(path_).constData());
    file_.close();
}

QString CopiesFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Empty when Qt gives no writable data location; callers skip an empty folder.
    return data.isEmpty() ? QString() : data + QStringLiteral("/tarnovec/kopie");
}

QStringList CopiesOfOldContent(const QString& path) {
    const std::optional<SaveTarget> target = SaveTargetOf(path);
    if (!target)
        return {};
    QStringList copies;
    for (const CopyPlace& place : {besideTheFile(*target), inTheCopiesFolder(*target)}) {
        if (place.folder.isEmpty())
            continue;
        const QDir folder(place.folder);
        // Within each folder the copies are sorted by name, and those beside the file come first.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            if (isCopyName(place, name))
                copies << folder.filePath(name);
    }
    return copies;
}

QString OldContentKeptText(QStringList copies) {
    if (copies.isEmpty())
        return {};
    for (QString& copy : copies)
        copy = QDir::toNativeSeparators(copy);
    // One copy gets a sentence naming it; several are joined by commas in a sentence saying the
    // content is in one of them.
    if (copies.size() == 1)
        return QStringLiteral("Jeho předchozí obsah je uložen v souboru %1.").arg(copies.first());
    return QStringLiteral("Jeho předchozí obsah je uložen v jednom ze souborů %1.")
        .arg(copies.join(QStringLiteral(", ")));
}

QString CopiesOfOldContentText(const QString& path) {
    const QStringList copies = CopiesOfOldContent(path);
    if (copies.isEmpty())
        return {};
    return QStringLiteral("Ukládání souboru bylo zřejmě přerušeno. ") + OldContentKeptText(copies);
}
