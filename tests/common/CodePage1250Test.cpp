#include "common/CodePage1250.h"

#include <gtest/gtest.h>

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
