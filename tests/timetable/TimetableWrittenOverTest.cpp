// "Uložit JŘ" where no new file can take the old timetable's place: the file is written over, its header
// last, so that a save cut short anywhere leaves the old timetable, the new one, or a file that "Načíst
// JŘ" refuses with its box; and the file keeps its owner, group, permissions and names.

#include "TimetableFixture.h"
#include "fakes/CutSaves.h"
#include "fakes/FakePorts.h"
#include "fakes/FullDisk.h"
#include "fakes/SharedFiles.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/timetable/TimetableSave.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray timetableNamed(const TimetableFixture& f, const QString& name) {
    return WriteTimetable(name, f.state.SimStartTime, f.state, f.state);
}

// What "Načíst JŘ" makes of the file: nothing where it loads it, else the box that refused it. One state
// loads every file of a test, as a program left running would.
std::optional<QString> loadRefusal(const QString& path) {
    static TimetableFixture f;
    FakeWorld world;
    world.files.openAnswer = path;
    if (LoadTimetable(f.state, world.ports, true))
        return std::nullopt;
    return world.dialogs.texts().join(u'|');
}

} // namespace

// A longer timetable over a shorter one and back, cut at every unit of the first and last steps of the
// save and at every sixteenth of it: each file a cut leaves is the old timetable, the new one, or
// refused as no timetable or as a file that cannot be read, with its old bytes in a copy that the box
// names. Here the folder takes no new file, and the copy lies in the user's data folder.
TEST(SaveTimetable, ASaveWrittenOverAndCutShortLeavesTheOldTheNewOrARefusedFile) {
    ExpectAsOrdinaryUser([] {
        const TimetableFixture f;
        return CutsOfHeaderLastSavesBothWays(
            QStringLiteral("den.sgv"), timetableNamed(f, QStringLiteral("Starý")),
            timetableNamed(f, QStringLiteral("Nový jízdní řád ").repeated(12)), TimetableWritingOver,
            loadRefusal,
            {QStringLiteral("Toto není soubor s grafikonem."), QStringLiteral("Chyba při načítání souboru")});
    });
}

// The same cuts by the second member of the file's group, over a file with a second name and over the
// first member's file: the copy of the old bytes lies beside the file, and "Načíst JŘ" names it.
TEST(SaveTimetable, ASharedFileWrittenOverAndCutShortKeepsItsOldContentInACopy) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        const TimetableFixture f;
        for (const CutPlace place : {CutPlace::HardLinked, CutPlace::OwnedByAnother})
            failed += CutsOfHeaderLastSavesBothWays(
                QStringLiteral("den.sgv"), timetableNamed(f, QStringLiteral("Starý")),
                timetableNamed(f, QStringLiteral("Nový jízdní řád ").repeated(12)), TimetableWritingOver,
                loadRefusal,
                {QStringLiteral("Toto není soubor s grafikonem."),
                 QStringLiteral("Chyba při načítání souboru")},
                place);
        return failed;
    });
}

// "Uložit JŘ" by the second member of the file's group, over each file that no new file can take the
// place of unchanged: the new timetable is written over it, and it keeps its owner, group, permissions,
// identity and other name. On a full disk the file keeps every byte and its time, and the save's box
// says it failed.
TEST(SaveTimetable, AFileThatNoNewFileCanReplaceIsWrittenOverAndKeepsWhatItIs) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        TimetableFixture f;
        const QByteArray old = timetableNamed(f, QStringLiteral("Starý"));
        const QByteArray next = timetableNamed(f, f.state.TimetableName);
        for (const SharedFileKind kind : SharedFileKinds)
            for (const bool full : {false, true}) {
                const std::string where = NameOf(kind) + (full ? ", a full disk" : "") + ": ";
                SharedFile file(kind, QStringLiteral("den.sgv"), old);
                FakeWorld world;
                world.files.saveAnswer = file.path();
                bool saved = false;
                {
                    const AsSecondMember member;
                    std::optional<FullDisk> disk;
                    if (full)
                        disk.emplace();
                    saved = SaveTimetable(f.state, world.ports);
                }
                const QStringList boxes =
                    full ? QStringList{QStringLiteral("Chyba při ukládání souboru")} : QStringList{};
                if (saved == full || FileBytes(file.path()) != (full ? old : next))
                    failed += where + (saved ? "saved" : "not saved") + "; ";
                if (world.dialogs.texts() != boxes)
                    failed +=
                        where + Differs("boxes", boxes.join(u'|'), world.dialogs.texts().join(u'|')) + "; ";
                const std::string changed = file.changed(full);
                if (!changed.empty())
                    failed += where + changed;
            }
        return failed;
    });
}
