#include "common/CodePage1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace {

constexpr const char* CodecName = "windows-1250";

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
    return ThreadConverter<QStringEncoder>().encode(text);
}

QString fromCp1250(const QByteArray& bytes) {
    return ThreadConverter<QStringDecoder>().decode(bytes);
}
