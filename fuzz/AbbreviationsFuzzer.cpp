// The panels' abbreviation lists (ZkrP1_1.txt, ZkrP2_1.txt) as a panel switch reads them: code page
// 1250 text split into lines.

#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "simulator/interlocking/PanelSwitching.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = AbbreviationLines(bytes);
    // Every byte is one character of the code page, and every line break but a final one starts a line.
    qsizetype characters = 0;
    for (const QString& line : lines) {
        FuzzCheck(!line.contains(u'\n'), "no line break inside a line");
        characters += line.size() + 1;
    }
    FuzzCheck(characters <= bytes.size() + 1, "no more characters than bytes");
    FuzzCheck(lines.size() <= bytes.count('\n') + 1, "no more lines than line breaks allow");
    return 0;
}
