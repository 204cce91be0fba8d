#pragma once

#include <QString>
#include <memory>

class QSettings;

// The two stored options and the one that is always on.
struct TSettings {
    bool SlowDownWhilePhoning = true;
    bool InitialDelays = false;
    bool SoundsOn = true;
};

// "Simulator.ini": section "Nastaveni", values "1"/"0" written the moment they change. Reading takes a
// missing file, key or a value that is not a whole number as the default, any other number as true.
// Opening it creates no file.
class IniFile {
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);
    QString path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QSettings> settings_;
};

inline const QString SettingsSection = QStringLiteral("Nastaveni");
inline const QString InitialDelaysKey = QStringLiteral("Zpozdeni");
inline const QString SoundsKey = QStringLiteral("Zvuky");

// Where the desktop keeps a user's settings: the XDG configuration folder.
QString DefaultSettingsPath();

// Reads both stored options into settings (the third one is always on).
void ReadSettings(const IniFile& ini, TSettings& settings);
