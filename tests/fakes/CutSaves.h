#pragma once

// A save written over a file, cut at many points of its work as a save killed there is, and what the
// program's own reader makes of each file a cut leaves: the old file, the new one, or one it refuses
// with its box; never another. The save runs where a new file cannot be made: as the ordinary user that
// a check of OrdinaryUser.h runs as, over a file in a folder that takes no new file.

#include "OrdinaryUser.h"
#include "common/SafeSave.h"

#include <QByteArray>
#include <QDir>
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
    QStringList boxes; // every box a refusal showed, once each
    std::string failed;

    std::string counts() const {
        return "old " + std::to_string(old) + ", new " + std::to_string(next) + ", refused " +
               std::to_string(refused);
    }
};

// Where the save is cut: at every unit of its first and last `edge` units (where a header is zeroed
// and written) and at every sixteenth of it. `read` opens the file with the format's reader: the text of
// the box that refused it, or nothing where the file opened.
inline CutOutcomes CutsOfASaveWrittenOver(const QString& name, const QByteArray& old, const QByteArray& next,
                                          const WritingOver& writingOver,
                                          const std::function<std::optional<QString>(const QString&)>& read,
                                          qint64 edge = 40) {
    CutOutcomes outcomes;
    const auto cutAt = [&](qint64 units, bool& cut) {
        CheckFolder dir;
        const QString path = dir.file(name, old, 0644);
        dir.setMode(0500);
        const safe_save_detail::CutSave save = safe_save_detail::SaveCutShort(path, next, writingOver, units);
        cut = save.cut;
        const std::string where = "cut after " + std::to_string(units) + " units: ";
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System) != QStringList{name})
            outcomes.failed += where + "a file left beside it; ";
        const QByteArray bytes = FileBytes(path);
        const std::optional<QString> box = read(path);
        if (box) {
            ++outcomes.refused;
            if (!outcomes.boxes.contains(*box))
                outcomes.boxes << *box;
            if (box->isEmpty())
                outcomes.failed += where + "refused without a box; ";
            if (bytes == old || bytes == next)
                outcomes.failed += where + "a whole file refused: " + box->toStdString() + "; ";
        } else if (bytes == old) {
            ++outcomes.old;
        } else if (bytes == next) {
            ++outcomes.next;
        } else {
            outcomes.failed += where + "opens as another file; ";
        }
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
// the old file, the new one, or one its reader refuses with one of `refusals`, and each of the three
// comes about. What failed, empty when nothing did.
inline std::string CutsOfHeaderLastSavesBothWays(
    const QString& name, const QByteArray& shorter, const QByteArray& longer, const WritingOver& writingOver,
    const std::function<std::optional<QString>(const QString&)>& read, const QStringList& refusals) {
    std::string failed;
    for (const bool growing : {true, false}) {
        const std::string where = growing ? "a longer file: " : "a shorter file: ";
        const CutOutcomes cuts = CutsOfASaveWrittenOver(name, growing ? shorter : longer,
                                                        growing ? longer : shorter, writingOver, read);
        failed += cuts.failed;
        if (cuts.old == 0 || cuts.next == 0 || cuts.refused == 0)
            failed += where + cuts.counts() + "; ";
        for (const QString& box : cuts.boxes)
            if (!refusals.contains(box))
                failed += where + "refused with " + box.toStdString() + "; ";
    }
    return failed;
}
