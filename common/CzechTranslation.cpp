#include "common/CzechTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallCzechQtTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // The program speaks Czech whatever the desktop's language, so the file is named, not looked up
    // by the system's locale.
    if (!translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
