#include "simulator/app/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

IniFile::IniFile(const QString& path)
    : path_(path), settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

IniFile::~IniFile() = default;

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    // toBool() would read "abc" as true; only whole numbers count.
    bool ok = false;
    const int value = settings_->value(section + u'/' + key).toString().trimmed().toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    settings_->setValue(section + u'/' + key, value ? QStringLiteral("1") : QStringLiteral("0"));
    settings_->sync();
}

QString DefaultSettingsPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Simulator.ini");
}

void ReadSettings(const IniFile& ini, TSettings& settings) {
    settings.InitialDelays = ini.ReadBool(SettingsSection, InitialDelaysKey, false);
    settings.SoundsOn = ini.ReadBool(SettingsSection, SoundsKey, true);
}
