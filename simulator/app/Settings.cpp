/*
 * Reads and rewrites single keys of an ini text while keeping every other byte, and builds the
 * settings file on top of that. linesOf splits the text into line spans without line ends, and
 * placeOf walks them to find the first section of a name and its first matching key, or that
 * section's last non-blank line. IniValue cuts the value out at that place, and IniWithValue
 * splices a line in. IniFile rereads the whole file on each call, capped at MaxSettingsFileSize,
 * writes through SaveWholeFile, and keeps nothing but its path. StoreSetting turns a failed write
 * into an error box.
 */
#include "simulator/app/Settings.h"

#include "common/RegularFile.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

namespace {

// One line of an ini text, its line end left out.
struct IniLine {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// An empty text gives no lines, and a last line without '\n' still counts. Example: "a\r\nb" gives
// the spans [0,1) and [3,4); the '\r' falls outside the span, but `next` steps past it.
std::vector<IniLine> linesOf(const QByteArray& text) {
    std::vector<IniLine> lines;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = text.indexOf('\n', begin);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > begin && text[end - 1] == '\r')
            --end;
        lines.push_back({begin, end});
        begin = next;
    }
    return lines;
}

bool sameName(const QByteArray& a, const QByteArray& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section a header line opens, or nothing for another line.
std::optional<QByteArray> sectionOf(const QByteArray& line) {
    // "[ x ]b" gives "x": text after the first ']' is ignored. A line that lacks the opening '['
    // or any ']' is not a header.
    const QByteArray trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(']');
    if (!trimmed.startsWith('[') || close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// Where a key's line is, or where its section is, in an ini text.
struct KeyPlace {
    std::optional<std::size_t> keyLine;     // the key's line
    std::optional<std::size_t> lastOfGroup; // the section's last line that is not blank
};

// Once the wanted section has begun, the next header ends the search, so a later section of the
// same name is never looked at. lastOfGroup starts at the header line itself, so a key added to an
// empty section goes right under its header. Lines without '=' are skipped as keys but still move
// lastOfGroup. After a break on the key, lastOfGroup may stop short, but it is only used when no
// key was found.
KeyPlace placeOf(const QByteArray& text, const std::vector<IniLine>& lines, const QByteArray& section,
                 const QByteArray& key) {
    KeyPlace place;
    bool inSection = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const QByteArray line = text.mid(lines[n].begin, lines[n].end - lines[n].begin);
        if (const std::optional<QByteArray> name = sectionOf(line)) {
            if (place.lastOfGroup)
                break; // only the first section of the name counts
            inSection = sameName(*name, section);
            if (inSection)
                place.lastOfGroup = n;
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            place.lastOfGroup = n;
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && sameName(line.left(equals).trimmed(), key)) {
            place.keyLine = n;
            break;
        }
    }
    return place;
}

// A single "\r\n" anywhere in the text makes every added line end in "\r\n".
QByteArray lineEndOf(const QByteArray& text) {
    return text.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

} // namespace

std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key) {
    const std::vector<IniLine> lines = linesOf(text);
    const KeyPlace place = placeOf(text, lines, section, key);
    if (!place.keyLine)
        return std::nullopt;
    const IniLine line = lines[*place.keyLine];
    const QByteArray whole = text.mid(line.begin, line.end - line.begin);
    // placeOf matched this line on its '=', so indexOf finds it. Quotes are stripped only as a
    // pair: "\"x\"" gives x, while a lone "\"" is kept.
    QByteArray value = whole.mid(whole.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

QByteArray IniWithValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                        const QByteArray& value) {
    const std::vector<IniLine> lines = linesOf(text);
    const KeyPlace place = placeOf(text, lines, section, key);
    const QByteArray eol = lineEndOf(text);
    // The key is written as the caller spells it. A replaced line therefore loses the file's
    // spelling and the blanks around it, but its line end lies outside the span and is kept.
    const QByteArray keyLine = key + '=' + value;
    QByteArray result = text;
    if (place.keyLine) {
        const IniLine line = lines[*place.keyLine];
        return result.replace(line.begin, line.end - line.begin, keyLine);
    }
    if (place.lastOfGroup) {
        const IniLine line = lines[*place.lastOfGroup];
        // Finds the '\n' that ends the section's last line. Without one, that line is the file's
        // last and has no line end. Example: "[S]\na=1" with b=0 added becomes "[S]\na=1\nb=0\n".
        const qsizetype after = text.indexOf('\n', line.end);
        if (after < 0)
            return result + eol + keyLine + eol;
        return result.insert(after + 1, keyLine + eol);
    }
    // A new section goes at the end, after a line end and one blank line, unless the text is
    // empty. Example: "" with S/k=1 gives "[S]\nk=1\n".
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += eol;
    if (!result.isEmpty())
        result += eol;
    return result + '[' + section + ']' + eol + keyLine + eol;
}

IniFile::IniFile(const QString& path) : path_(path) {}

// A missing, oversized or unreadable file gives the default, and so do a missing key and a value
// that is not a whole number, such as "" or "abc". "2" reads as true.
bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    const RegularFileContents file = ReadRegularFile(path_, MaxSettingsFileSize);
    if (file.status != RegularFileStatus::Read)
        return defaultValue;
    const std::optional<QByteArray> value = IniValue(file.bytes, section.toUtf8(), key.toUtf8());
    bool ok = false;
    const int number = value ? value->toInt(&ok) : 0;
    return ok ? number != 0 : defaultValue;
}

SafeSaveResult IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    QByteArray text;
    // An existing file that cannot be read is left alone, because writing from an empty text would
    // drop its other lines.
    if (QFileInfo::exists(path_)) {
        const RegularFileContents file = ReadRegularFile(path_, MaxSettingsFileSize);
        if (file.status != RegularFileStatus::Read)
            return SafeSaveResult::NotWritten;
        text = file.bytes;
    } else if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return SafeSaveResult::NotCreated;
    }
    const QByteArray written = IniWithValue(text, section.toUtf8(), key.toUtf8(),
                                            value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
    return SaveWholeFile(path_, written, SettingsWritingOver);
}

QString DefaultSettingsPath() {
    // Falls back to ~/.config when Qt reports no configuration folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Simulator.ini");
}

void ReadSettings(const IniFile& ini, TSettings& settings) {
    settings.InitialDelays = ini.ReadBool(SettingsSection, InitialDelaysKey, false);
    settings.SoundsOn = ini.ReadBool(SettingsSection, SoundsKey, true);
}

QString SettingNotSavedText(const QString& path) {
    return QStringLiteral(
               "Chyba při ukládání nastavení do souboru %1. Nastavení platí jen do ukončení programu.")
        .arg(path);
}

QString SettingKeptText(SafeSaveResult result, const QString& path) {
    return QStringLiteral("Chyba při ukládání nastavení. ") + KeptForWantOfANewFileText(result, path) +
           QStringLiteral(" Nastavení platí jen do ukončení programu.");
}

void StoreSetting(SimState& state, Ports& ports, const QString& key, bool value) {
    // Without an IniFile, nothing is written and no box is shown.
    if (!state.Ini)
        return;
    const SafeSaveResult result = state.Ini->WriteBool(SettingsSection, key, value);
    // A file kept for want of a new file gets a message with that reason. Any other result but
    // Saved gets the general message.
    if (KeptForWantOfANewFile(result))
        ports.dialogs.showError(SettingKeptText(result, state.Ini->path()));
    else if (result != SafeSaveResult::Saved)
        ports.dialogs.showError(SettingNotSavedText(state.Ini->path()));
}
