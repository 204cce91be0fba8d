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

// The encoder's own substitute for a missing character is the control character SUB (0x1A); the files
// get the '?' that a reader sees as a lost character.
TEST(CodePage1250, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(toCp1250(QStringLiteral("Žst 中文 αβ")), QByteArray("\x8Est ?? ??"));
    EXPECT_EQ(toCp1250(QString::fromUtf8("vlak \xF0\x9F\x9A\x82!")), QByteArray("vlak ?!"));
    EXPECT_EQ(toCp1250(QStringLiteral("Cena 5 €")), QByteArray("Cena 5 \x80"));
}

TEST(CodePage1250, NamesEachCharacterItLacksOnce) {
    const struct {
        const char* utf8;
        const char* outside;
    } cases[] = {
        {"Přílišžluťoučký kůň €„“–", ""},
        {"中文 中", "中文"},
        {"Αθήνα", "Αθήνα"},
        {"α Žd α", "α"},
        {"vlak \xF0\x9F\x9A\x82 a \xF0\x9F\x98\x80\xF0\x9F\x9A\x82", "\xF0\x9F\x9A\x82\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharactersOutsideCp1250(QString::fromUtf8(c.utf8)), QString::fromUtf8(c.outside)) << c.utf8;
    EXPECT_EQ(Cp1250Refusal(QStringLiteral("Praha hl. n.")), QString());
    EXPECT_EQ(Cp1250Refusal(QString::fromUtf8("Peking 北京 \xF0\x9F\x98\x80")),
              QString::fromUtf8(
                  "Tyto znaky nelze do souboru uložit: 北 京 \xF0\x9F\x98\x80\nNapište text bez nich."));
}

// One converter serves every text of a thread: each text converts as a converter made for it alone
// converts it, whatever was converted before (a byte the code page leaves undefined), on any thread.
TEST(CodePage1250, EachTextConvertsAsIfAlone) {
    const QStringList texts = {QStringLiteral("€ Tarnovec"), QStringLiteral("Líšná"), QString(),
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
