#include "common/CodePage1250.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <gtest/gtest.h>
#include <thread>

TEST(CodePage1250, CzechLettersRoundTripWithTheirBytes) {
    const QString text = QStringLiteral("Přílišžluťoučkýkůň ŠŤŽ");
    const QByteArray bytes = toCp1250(text);
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8);                // ř
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 0x9E);                // ž
    EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 3]), 0x8A); // Š
    EXPECT_EQ(fromCp1250(bytes), text);
}

TEST(CodePage1250, EveryByteDecodesToOneCharacter) {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(fromCp1250(all).size(), all.size());
}

// One converter serves every text of a thread: each text converts as a converter made for it alone
// converts it, whatever was converted before (a character the code page lacks, a byte it leaves
// undefined), on any thread.
TEST(CodePage1250, EachTextConvertsAsIfAlone) {
    const QStringList texts = {QStringLiteral("€中 Tarnovec"), QStringLiteral("Líšná"), QString(),
                               QStringLiteral("Hrádek zastávka")};
    const QList<QByteArray> bytes = {QByteArray("\x81\x83x\x98"), QByteArray("\x8a\xe8"), QByteArray()};
    const auto convertAll = [&] {
        bool same = true;
        for (const QString& text : texts)
            same = same && toCp1250(text) ==
                               QStringEncoder("windows-1250", QStringConverter::Flag::Stateless).encode(text);
        for (const QByteArray& b : bytes)
            same = same && fromCp1250(b) ==
                               QStringDecoder("windows-1250", QStringConverter::Flag::Stateless).decode(b);
        return same;
    };
    EXPECT_TRUE(convertAll());
    EXPECT_TRUE(convertAll()); // again, after every other text
    bool sameOnAnotherThread = false;
    std::thread other([&] { sameOnAnotherThread = convertAll(); });
    other.join();
    EXPECT_TRUE(sameOnAnotherThread);
}
