#pragma once

// A save written over a file, cut at many points of its work as a save killed there is, and what the
// program's own reader makes of each file a cut leaves: the old file, the new one, or one it refuses
// with its box; never another. Where it refuses it, a copy holds the old bytes exactly and the box names
// it; where it opens it, no copy is left once it has opened it. Once opened, the file takes no more room
// than its own bytes. The save runs where a new file cannot take the old one's place: as the ordinary
// user that a check of OrdinaryUser.h runs as, over a file in a folder that takes no new file (the copy
// goes into the user's data folder); or as the second member of the file's group (SharedFiles.h), over a
// file with a second name or of another owner (the copy goes beside it).

#include "OrdinaryUser.h"
#include "SharedFiles.h"
#include "common/OldContentCopy.h"
#include "common/SafeSave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>

struct CutOutcomes {
    int old = 0;
    int next = 0;
    int refused = 0;
    QStringList boxes; // every reader's text a refusal showed, once each, before its copy's sentence
    std::string failed;

    std::string counts() const {
        return "old " + std::to_string(old) + ", new " + std::to_string(next) + ", refused " +
               std::to_string(refused);
    }
};

// Where the file lies that a cut save writes over, and who saves it.
enum class CutPlace {
    ReadOnlyFolder, // the user's own, in a folder that takes no new file
    HardLinked,     // the second member's own, with a second name
    OwnedByAnother, // the first member's, writable by the group, saved by the second member
};

namespace cut_saves_detail {

// The file of one cut, made afresh with the old bytes, and the user who saves and opens it.
class FileToCut {
public:
    FileToCut(CutPlace place, const QString& name, const QByteArray& old) : place_(place) {
        if (place == CutPlace::ReadOnlyFolder) {
            folder_.emplace();
            path_ = folder_->file(name, old, 0644);
            folder_->setMode(0500);
            return;
        }
        shared_.emplace(place == CutPlace::HardLinked ? SharedFileKind::HardLinked
                                                      : SharedFileKind::GroupWritable,
                        name, old);
        path_ = shared_->path();
    }
    const QString& path() const { return path_; }
    // `run` as the user who saves the file.
    template <typename Run> auto asSaver(Run run) const {
        std::optional<AsSecondMember> member;
        if (place_ != CutPlace::ReadOnlyFolder)
            member.emplace();
        return run();
    }
    // The names in the file's folder but the copies: the file's own names.
    QStringList ownNames() const {
        QStringList names{QFileInfo(path_).fileName()};
        if (place_ == CutPlace::HardLinked)
            names << QStringLiteral("druhe jmeno");
        names.sort();
        return names;
    }
    // Where a copy of the old bytes goes.
    QString copiesFolder() const {
        return place_ == CutPlace::ReadOnlyFolder ? CopiesFolder() : QFileInfo(path_).absolutePath();
    }

private:
    CutPlace place_;
    std::optional<CheckFolder> folder_;
    std::optional<SharedFile> shared_;
    QString path_;
};

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace cut_saves_detail

// Where the save is cut: at every unit of its first and last `edge` units (where a header is zeroed
// and written) and at every sixteenth of it. `read` opens the file with the format's reader: the text of
// the box that refused it, or nothing where the file opened.
inline CutOutcomes CutsOfASaveWrittenOver(const QString& name, const QByteArray& old, const QByteArray& next,
                                          const WritingOver& writingOver,
                                          const std::function<std::optional<QString>(const QString&)>& read,
                                          qint64 edge = 40, CutPlace place = CutPlace::ReadOnlyFolder) {
    using namespace cut_saves_detail;
    CutOutcomes outcomes;
    const auto cutAt = [&](qint64 units, bool& cut) {
        const FileToCut file(place, name, old);
        const QString& path = file.path();
        const safe_save_detail::CutSave save =
            file.asSaver([&] { return safe_save_detail::SaveCutShort(path, next, writingOver, units); });
        cut = save.cut;
        const std::string where = "cut after " + std::to_string(units) + " units: ";
        const std::optional<QString> box = file.asSaver([&] { return read(path); });
        const QByteArray bytes = FileBytes(path);
        const QStringList copies = file.asSaver([&] { return CopiesOfOldContent(path); });
        if (box) {
            ++outcomes.refused;
            const QString reader = box->section(u'\n', 0, 0);
            if (!outcomes.boxes.contains(reader))
                outcomes.boxes << reader;
            if (box->isEmpty())
                outcomes.failed += where + "refused without a box; ";
            if (bytes == old || bytes == next)
                outcomes.failed += where + "a whole file refused: " + box->toStdString() + "; ";
            if (copies.size() != 1 || FileBytes(copies.first()) != old)
                outcomes.failed += where + "refused, and no one copy holds the old bytes; ";
            else if (!box->endsWith(OldContentKeptText(copies)))
                outcomes.failed += where + "the box names no copy: " + box->toStdString() + "; ";
        } else if (bytes == old) {
            ++outcomes.old;
        } else if (bytes == next) {
            ++outcomes.next;
        } else {
            outcomes.failed += where + "opens as another file; ";
        }
        if (!box && !copies.isEmpty())
            outcomes.failed += where + "a copy left beside a file that opens; ";
        QStringList beside = filesIn(QFileInfo(path).absolutePath());
        for (const QString& copy : copies)
            beside.removeAll(QFileInfo(copy).fileName());
        if (beside != file.ownNames() ||
            (place == CutPlace::ReadOnlyFolder && filesIn(CopiesFolder()).size() != copies.size()))
            outcomes.failed += where + "a file left beside it; ";
        if (RoomBeyondItsBytes(path) > 0)
            outcomes.failed += where + "room taken beyond its bytes once opened; ";
        for (const QString& copy : copies)
            if (QFileInfo(copy).absolutePath() != file.copiesFolder())
                outcomes.failed += where + "a copy in another folder: " + copy.toStdString() + "; ";
        file.asSaver([&] {
            for (const QString& copy : copies)
                QFile::remove(copy);
            return 0;
        });
        return save.unitsDone;
    };
    bool cut = false;
    const qint64 whole = cutAt(std::numeric_limits<qint64>::max(), cut);
    std::set<qint64> points;
    for (qint64 k = 0; k <= std::min(edge, whole); ++k) {
        points.insert(k);
        points.insert(whole - k);
    }
    for (int k = 1; k < 16; ++k)
        points.insert(whole * k / 16);
    for (const qint64 units : points) {
        cutAt(units, cut);
        if (cut != (units < whole))
            outcomes.failed += "cut after " + std::to_string(units) + " of " + std::to_string(whole) +
                               " units: " + (cut ? "stopped" : "ran whole") + "; ";
    }
    return outcomes;
}

// A longer file over a shorter one and back, of a format written with its header last: every cut leaves
// the old file, the new one, or one its reader refuses with one of `refusals` (and the sentence naming
// the copy of the old bytes), and each of the three comes about. What failed, empty when nothing did.
inline std::string
CutsOfHeaderLastSavesBothWays(const QString& name, const QByteArray& shorter, const QByteArray& longer,
                              const WritingOver& writingOver,
                              const std::function<std::optional<QString>(const QString&)>& read,
                              const QStringList& refusals, CutPlace place = CutPlace::ReadOnlyFolder) {
    std::string failed;
    for (const bool growing : {true, false}) {
        const std::string where = growing ? "a longer file: " : "a shorter file: ";
        const CutOutcomes cuts = CutsOfASaveWrittenOver(
            name, growing ? shorter : longer, growing ? longer : shorter, writingOver, read, 40, place);
        failed += cuts.failed;
        if (cuts.old == 0 || cuts.next == 0 || cuts.refused == 0)
            failed += where + cuts.counts() + "; ";
        for (const QString& box : cuts.boxes)
            if (!refusals.contains(box))
                failed += where + "refused with " + box.toStdString() + "; ";
    }
    return failed;
}
