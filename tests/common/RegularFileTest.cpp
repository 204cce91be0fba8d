/*
 * Checks that ReadRegularFile returns a status with the whole of a file's bytes only for a regular
 * file no larger than its limit. It also checks that RegularFileRefusal words each refusal in
 * Czech.
 */
#include "common/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

// A file exactly at the limit is read, and one byte over is TooLarge with no bytes. An empty file
// under a limit of zero is read. A folder and /dev/zero are NotRegularFile, and a missing path is
// CannotOpen.
TEST(RegularFile, ReadsWholeFilesUpToTheLimitAndNothingElse) {
    QTemporaryDir dir;
    const QByteArray ten("0123456789");
    const struct {
        QString path;
        qint64 limit;
        RegularFileStatus status;
        QByteArray bytes;
    } cases[] = {
        {written(dir, "ten", ten), 10, RegularFileStatus::Read, ten},
        {written(dir, "ten-over", ten), 9, RegularFileStatus::TooLarge, {}},
        {written(dir, "empty", {}), 0, RegularFileStatus::Read, {}},
        {dir.filePath(QStringLiteral("missing")), 10, RegularFileStatus::CannotOpen, {}},
        {dir.path(), 10, RegularFileStatus::NotRegularFile, {}},
        {QStringLiteral("/dev/zero"), 10, RegularFileStatus::NotRegularFile, {}},
    };
    for (const auto& c : cases) {
        const RegularFileContents read = ReadRegularFile(c.path, c.limit);
        EXPECT_EQ(read.status, c.status) << c.path.toStdString();
        EXPECT_EQ(read.bytes, c.bytes) << c.path.toStdString();
    }
}

// The limit appears in the message in binary units, 64 * 1024 * 1024 as "64 MB" and 64 * 1024 as
// "64 kB". CannotOpen gives an empty text.
TEST(RegularFile, RefusalsSayWhyInCzech) {
    EXPECT_EQ(RegularFileRefusal(RegularFileStatus::NotRegularFile, QStringLiteral("/tmp/a/roura.gvd"), 100),
              QStringLiteral("„roura.gvd“ není obyčejný soubor, nelze jej načíst."));
    EXPECT_EQ(
        RegularFileRefusal(RegularFileStatus::TooLarge, QStringLiteral("velky.gvd"), 64 * 1024 * 1024),
        QStringLiteral("Soubor „velky.gvd“ je větší než 64 MB. Tak velký soubor nemůže být správný, nelze "
                       "jej načíst."));
    EXPECT_EQ(
        RegularFileRefusal(RegularFileStatus::TooLarge, QStringLiteral("ZkrP1_1.txt"), 64 * 1024),
        QStringLiteral("Soubor „ZkrP1_1.txt“ je větší než 64 kB. Tak velký soubor nemůže být správný, nelze "
                       "jej načíst."));
    EXPECT_EQ(RegularFileRefusal(RegularFileStatus::CannotOpen, QStringLiteral("a"), 1), QString());
}
