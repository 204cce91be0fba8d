// Opening and saving through the ports: messages, the kept document and the kept file.

#include "grafikon/model/DiagramCommands.h"
#include "../fakes/CutSaves.h"
#include "../fakes/FullDisk.h"
#include "../fakes/NamedPipe.h"
#include "../fakes/OrdinaryUser.h"
#include "../fakes/SharedFiles.h"
#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/ExportImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace grafikon;

namespace {

struct CommandsTest : testing::Test {
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    DiagramDocument doc;
};

} // namespace

TEST_F(CommandsTest, OpenReadsTheChosenFileAndOffersItsNameForSaving) {
    files.openAnswer = write(QStringLiteral("a.gvd"), WriteDiagram(FixtureDocument()));
    KeptDrawing kept;
    DiagramView view;
    kept.show(doc, view, "the start");
    EXPECT_TRUE(OpenGraph(doc, ports, StartMetrics()));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(doc.Trains().size(), 2u);
    EXPECT_FALSE(doc.NoDocument());
    kept.show(doc, view, "\"&Otevřít\"");
    ASSERT_EQ(files.openOptions.size(), 1u);
    EXPECT_EQ(files.openOptions[0].filters.first(), QStringLiteral("Soubory s grafikonem (*.gvd)"));
    files.saveAnswer = std::nullopt;
    SaveGraph(doc, ports);
    ASSERT_EQ(files.saveOptions.size(), 1u);
    EXPECT_EQ(files.saveOptions[0].fileInUse, *files.openAnswer);
    EXPECT_TRUE(files.saveOptions[0].savesFileInUse);
    EXPECT_EQ(files.saveOptions[0].defaultSuffix, QStringLiteral("gvd"));
    EXPECT_FALSE(files.openOptions[0].savesFileInUse);
}

TEST_F(CommandsTest, OpenFailuresShowTheirMessageAndKeepTheDocument) {
    const QByteArray good = WriteDiagram(FixtureDocument());
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.gvd")), OpenErrorText},
        {write(QStringLiteral("text.gvd"), QByteArray("hello, this is not a diagram")), NotADiagramText},
        {write(QStringLiteral("cut.gvd"), good.left(good.size() - 1)), ReadErrorText},
    };
    KeptDrawing kept;
    DiagramView view;
    for (const auto& c : cases) {
        doc = FixtureDocument();
        kept.show(doc, view, "the fixture");
        dialogs.errors.clear();
        files.openAnswer = c.path;
        EXPECT_TRUE(OpenGraph(doc, ports, StartMetrics()));
        EXPECT_EQ(dialogs.errors, QStringList{c.message}) << c.path.toStdString();
        EXPECT_TRUE(doc == FixtureDocument()) << c.path.toStdString();
        kept.show(doc, view, "a refused \"&Otevřít\"");
    }
}

// A named pipe would keep the reader waiting for a writer and a huge file would take the memory: both
// are refused unread, each with a message saying why.
TEST_F(CommandsTest, OnlyRegularFilesOfADiagramsSizeAreRead) {
    const NamedPipe pipe(QStringLiteral("roura.gvd"));
    ASSERT_TRUE(pipe.created());
    const QString huge = write(QStringLiteral("obri.gvd"), WriteDiagram(FixtureDocument()));
    ASSERT_TRUE(QFile::resize(huge, MaxDiagramFileSize + 1)); // sparse: the disk holds next to nothing
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {pipe.path(), QStringLiteral("„roura.gvd“ není obyčejný soubor, nelze jej načíst.")},
        {huge, QStringLiteral("Soubor „obri.gvd“ je větší než 64 MB. Tak velký soubor nemůže být správný, "
                              "nelze jej načíst.")},
        {dir.path(),
         QStringLiteral("„%1“ není obyčejný soubor, nelze jej načíst.").arg(QDir(dir.path()).dirName())},
    };
    for (const auto& c : cases) {
        doc = FixtureDocument();
        dialogs.errors.clear();
        files.openAnswer = c.path;
        EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { OpenGraph(doc, ports, StartMetrics()); }))
            << c.path.toStdString();
        EXPECT_EQ(dialogs.errors, QStringList{c.message}) << c.path.toStdString();
        EXPECT_TRUE(doc == FixtureDocument()) << c.path.toStdString();
    }
}

// Nothing changed, not even the revision: the drawing has nothing to draw anew.
TEST_F(CommandsTest, CancelledOpenChangesNothing) {
    doc = FixtureDocument();
    const DiagramDocument before = doc;
    EXPECT_FALSE(OpenGraph(doc, ports, StartMetrics()));
    EXPECT_TRUE(doc == before);
    EXPECT_EQ(doc.Revision(), before.Revision());
}

TEST_F(CommandsTest, SaveWithoutDocumentShowsNoDialog) {
    SaveGraph(doc, ports);
    EXPECT_TRUE(files.saveOptions.empty());
}

TEST_F(CommandsTest, SaveWritesTheCurrentVersion) {
    doc = FixtureDocument();
    files.saveAnswer = dir.filePath(QStringLiteral("saved.gvd"));
    SaveGraph(doc, ports);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(contents(*files.saveAnswer), WriteDiagram(doc));
    EXPECT_EQ(doc.SaveFileName(), *files.saveAnswer);
}

// "Uložit" and "Uložit jako" on a full disk, over the diagram's own file and under a new name: the old
// file keeps every byte, no new file appears, and one box says the save failed.
TEST_F(CommandsTest, SaveOnAFullDiskLeavesTheOldFileWhole) {
    doc = FixtureDocument();
    const QByteArray old = WriteDiagram(FixtureDocument()).left(500);
    const QString own = write(QStringLiteral("own.gvd"), old);
    for (const QString& path : {own, dir.filePath(QStringLiteral("new.gvd"))}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.errors.clear();
        files.saveAnswer = path;
        {
            FullDisk full;
            SaveGraph(doc, ports);
        }
        EXPECT_EQ(dialogs.errors, QStringList{WriteErrorText});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("own.gvd")});
        EXPECT_EQ(contents(own), old);
    }
}

TEST_F(CommandsTest, SaveThatCannotCreateItsFileLeavesTheOldFileWhole) {
    doc = FixtureDocument();
    // A folder in the way: the file cannot be created; nothing else on disk changes.
    const QString blocked = dir.filePath(QStringLiteral("folder.gvd"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gvd")));
    files.saveAnswer = blocked;
    SaveGraph(doc, ports);
    EXPECT_EQ(dialogs.errors, QStringList{CreateErrorText});
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

// "Uložit jako" as an ordinary user over a diagram made read-only: one box, as creating the file would
// give, and the file keeps its bytes. A diagram the user may write, in a folder that takes no new file,
// is written over without a box.
TEST(DiagramSave, AReadOnlyFileIsRefusedAndAWritableOneInAReadOnlyFolderIsSaved) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        DiagramDocument doc = FixtureDocument();
        {
            CheckFolder dir;
            const QString path = dir.file(QStringLiteral("grafikon.gvd"), "stary", 0444);
            FakeEditorDialogs dialogs;
            FakeEditorFiles files;
            EditorPorts ports{dialogs, files};
            files.saveAnswer = path;
            SaveGraph(doc, ports);
            if (FileBytes(path) != "stary")
                failed += "the read-only file changed; ";
            if (dialogs.errors != QStringList{CreateErrorText} || !dialogs.helpErrors.isEmpty())
                failed += Differs("boxes", CreateErrorText, dialogs.errors.join(u'|')) + "; ";
        }
        {
            CheckFolder dir;
            const QString path = dir.file(QStringLiteral("grafikon.gvd"), "stary", 0644);
            dir.setMode(0500);
            FakeEditorDialogs dialogs;
            FakeEditorFiles files;
            EditorPorts ports{dialogs, files};
            files.saveAnswer = path;
            SaveGraph(doc, ports);
            if (FileBytes(path) != WriteDiagram(doc) || !dialogs.errors.isEmpty())
                failed += "a writable file in a read-only folder not saved: " +
                          dialogs.errors.join(u'|').toStdString();
        }
        return failed;
    });
}

// "Otevřít" and "Import..." remove the hidden file a save of the chosen file left when it was killed
// midway, whether the file then opens or not.
TEST_F(CommandsTest, OpeningAFileRemovesTheHiddenFileOfASaveKilledMidway) {
    const QString diagram = write(QStringLiteral("grafikon.gvd"), WriteDiagram(FixtureDocument()));
    const QString export_ = write(QStringLiteral("export.txt"), "neni export");
    const struct {
        const char* command;
        QString file;
        bool (*open)(DiagramDocument&, EditorPorts&, const LabelMetrics&);
    } opens[] = {{"Otevřít", diagram, OpenGraph}, {"Import...", export_, ImportGraphExport}};
    for (const auto& c : opens) {
        const QString hidden = QStringLiteral(".%1.ukladani-abc123").arg(QFileInfo(c.file).fileName());
        write(hidden, "zbytek");
        files.openAnswer = c.file;
        c.open(doc, ports, StartMetrics());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(hidden))) << c.command;
    }
}

namespace {

// What "Otevřít" makes of the file: nothing where it opens it, else the box that refused it.
std::optional<QString> openRefusal(const QString& path) {
    DiagramDocument doc;
    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    EditorPorts ports{dialogs, files};
    files.openAnswer = path;
    OpenGraph(doc, ports, StartMetrics());
    if (dialogs.errors.isEmpty())
        return std::nullopt;
    return dialogs.errors.join(u'|');
}

DiagramDocument withoutItsLastTrain(DiagramDocument doc) {
    DocumentCommands::RemoveLastTrain(doc);
    return doc;
}

} // namespace

// A longer diagram over a shorter one and back, cut at every unit of the first and last steps of the
// save and at every sixteenth of it: each file a cut leaves is the old diagram, the new one, or refused
// as no diagram, with its old bytes in a copy that the box names. Here the folder takes no new file, and
// the copy lies in the user's data folder.
TEST(DiagramSave, ASaveWrittenOverAndCutShortLeavesTheOldTheNewOrARefusedFile) {
    ExpectAsOrdinaryUser([] {
        return CutsOfHeaderLastSavesBothWays(
            QStringLiteral("grafikon.gvd"), WriteDiagram(withoutItsLastTrain(FixtureDocument())),
            WriteDiagram(FixtureDocument()), DiagramWritingOver, openRefusal, {NotADiagramText});
    });
}

// The same cuts by the second member of the file's group, over a file with a second name and over the
// first member's file: the copy of the old bytes lies beside the file, and "Otevřít" names it.
TEST(DiagramSave, ASharedFileWrittenOverAndCutShortKeepsItsOldContentInACopy) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        for (const CutPlace place : {CutPlace::HardLinked, CutPlace::OwnedByAnother})
            failed += CutsOfHeaderLastSavesBothWays(
                QStringLiteral("grafikon.gvd"), WriteDiagram(withoutItsLastTrain(FixtureDocument())),
                WriteDiagram(FixtureDocument()), DiagramWritingOver, openRefusal, {NotADiagramText}, place);
        return failed;
    });
}

// "Uložit jako" by the second member of the file's group, over each file that no new file can take the
// place of unchanged: the diagram is written over it, and it keeps its owner, group, permissions,
// identity and other name. On a full disk the file keeps every byte and its time, and the save's box
// says it failed.
TEST(DiagramSave, AFileThatNoNewFileCanReplaceIsWrittenOverAndKeepsWhatItIs) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        DiagramDocument doc = FixtureDocument();
        const QByteArray old = WriteDiagram(withoutItsLastTrain(FixtureDocument()));
        for (const SharedFileKind kind : SharedFileKinds)
            for (const bool full : {false, true}) {
                const std::string where = NameOf(kind) + (full ? ", a full disk" : "") + ": ";
                SharedFile file(kind, QStringLiteral("grafikon.gvd"), old);
                FakeEditorDialogs dialogs;
                FakeEditorFiles files;
                EditorPorts ports{dialogs, files};
                files.saveAnswer = file.path();
                {
                    const AsSecondMember member;
                    std::optional<FullDisk> disk;
                    if (full)
                        disk.emplace();
                    SaveGraph(doc, ports);
                }
                const QStringList boxes = full ? QStringList{WriteErrorText} : QStringList{};
                if (FileBytes(file.path()) != (full ? old : WriteDiagram(doc)))
                    failed += where + "the bytes; ";
                if (dialogs.errors != boxes)
                    failed += where + Differs("boxes", boxes.join(u'|'), dialogs.errors.join(u'|')) + "; ";
                const std::string changed = file.changed(full);
                if (!changed.empty())
                    failed += where + changed;
            }
        return failed;
    });
}
