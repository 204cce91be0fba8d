#include "common/CodePage1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace {
constexpr const char* CodecName = "windows-1250";
}

QByteArray toCp1250(const QString& text) {
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("code page 1250 is not available in this Qt build");
    return encoder.encode(text);
}

QString fromCp1250(const QByteArray& bytes) {
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw std::runtime_error("code page 1250 is not available in this Qt build");
    return decoder.decode(bytes);
}
