#pragma once

#include "common/SafeSave.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct SimState;
struct Ports;

// The two stored options and the one that is always on.
struct TSettings {
    bool SlowDownWhilePhoning = true;
    bool InitialDelays = false;
    bool SoundsOn = true;
};

// "Simulator.ini": section "Nastaveni", values "1"/"0" written the moment they change. Read and written
// as ini files are: a section begins at its line "[name]" and holds lines "key=value"; names are
// compared without regard to case, blanks around names and values do not count, and the first section
// and the first key of a name are the ones read and written. Reading takes a missing file, key or a
// value that is not a whole number as the default, any other number as true. Opening it creates no
// file. A write changes only its key's line (or adds the key to its section, or the section at the end)
// and keeps every other byte of the file; the file is replaced whole or not at all (SaveWholeFile), so
// a failed write leaves it as it was. Where no new file can take its place (SettingsWritingOver) it is
// written over only for a change of one byte: a stored "0" that becomes "1", or back.
class IniFile {
public:
    explicit IniFile(const QString& path);

    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Saved, or why the file is as it was; NotWritten also where it could not be read, so that the rest
    // of it would be lost.
    [[nodiscard]] SafeSaveResult WriteBool(const QString& section, const QString& key, bool value);
    QString path() const { return path_; }

private:
    QString path_;
};

// No settings file comes near this; a larger one is not read, and not written over.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// Start-up reads the settings without a box, so a settings file is written over only where one write of
// one byte does it: a cut falls before that write or after it.
inline constexpr WritingOver SettingsWritingOver{WritingOver::Way::OneByteChange};

// The value of `key` in `section` of an ini file's text, blanks around it removed; empty without one.
std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key);
// The text with `key` of `section` set to `value`, every other byte kept.
QByteArray IniWithValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                        const QByteArray& value);

inline const QString SettingsSection = QStringLiteral("Nastaveni");
inline const QString InitialDelaysKey = QStringLiteral("Zpozdeni");
inline const QString SoundsKey = QStringLiteral("Zvuky");

// Where the desktop keeps a user's settings: the XDG configuration folder.
QString DefaultSettingsPath();

// Reads both stored options into settings (the third one is always on).
void ReadSettings(const IniFile& ini, TSettings& settings);

// The message of a setting that could not be written: the file keeps what it held, the setting holds
// until the program ends.
QString SettingNotSavedText(const QString& path);
// The same where the file was kept untouched for want of a new file in its place, with the reason.
QString SettingKeptText(SafeSaveResult result, const QString& path);

// Writes an option the user has just answered into the settings file, when there is one, and tells a
// failure in an error box.
void StoreSetting(SimState& state, Ports& ports, const QString& key, bool value);
