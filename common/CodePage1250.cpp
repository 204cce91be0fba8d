#include "common/CodePage1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <bitset>
#include <stdexcept>

namespace {

constexpr const char* CodecName = "windows-1250";

// Which characters of the basic plane the code page holds: those its 256 bytes decode to (the five
// bytes it leaves undefined decode to the replacement character, which it does not hold).
const std::bitset<0x10000>& Cp1250Characters() {
    static const std::bitset<0x10000> held = [] {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        std::bitset<0x10000> set;
        for (QChar c : fromCp1250(all))
            if (c != QChar::ReplacementCharacter)
                set.set(c.unicode());
        return set;
    }();
    return held;
}

// The character at i: one code unit, or a surrogate pair as one character.
qsizetype CharacterLength(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

bool AllWithinCp1250(const QString& text) {
    const auto& held = Cp1250Characters();
    return std::all_of(text.begin(), text.end(), [&held](QChar c) { return held.test(c.unicode()); });
}

// The text with every character the code page lacks as '?'. The encoder would put its own substitute
// there, the control character SUB (0x1A), which no reader takes for a character the writer lost.
QString WithinCp1250(const QString& text) {
    if (AllWithinCp1250(text))
        return text;
    const auto& held = Cp1250Characters();
    QString within;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        within += length == 1 && held.test(text[i].unicode()) ? text[i] : QChar(u'?');
        i += length;
    }
    return within;
}

// Making a converter looks the code page up by name, which costs more than converting a short text: each
// thread keeps one of each. Stateless, so a text converted never depends on the texts before it.
template <typename Converter> Converter& ThreadConverter() {
    thread_local Converter converter(CodecName, QStringConverter::Flag::Stateless);
    if (!converter.isValid())
        throw std::runtime_error("code page 1250 is not available in this Qt build");
    return converter;
}

} // namespace

QByteArray toCp1250(const QString& text) {
    return ThreadConverter<QStringEncoder>().encode(WithinCp1250(text));
}

QString fromCp1250(const QByteArray& bytes) {
    return ThreadConverter<QStringDecoder>().decode(bytes);
}

QString CharactersOutsideCp1250(const QString& text) {
    if (AllWithinCp1250(text))
        return {};
    const auto& held = Cp1250Characters();
    QString outside;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        const QString character = text.mid(i, length);
        if ((length == 2 || !held.test(text[i].unicode())) && !outside.contains(character))
            outside += character;
        i += length;
    }
    return outside;
}

QString Cp1250Refusal(const QString& text) {
    const QString outside = CharactersOutsideCp1250(text);
    if (outside.isEmpty())
        return {};
    QStringList characters;
    for (qsizetype i = 0; i < outside.size();) {
        const qsizetype length = CharacterLength(outside, i);
        characters << outside.mid(i, length);
        i += length;
    }
    return QStringLiteral("Tyto znaky nelze do souboru uložit: %1\nNapište text bez nich.")
        .arg(characters.join(u' '));
}
