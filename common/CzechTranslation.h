#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (the file chooser's captions, the buttons of the standard dialogs) in Czech, from Qt's
// translation "qtbase_cs" in Qt's translations folder. Returns the installed translator, owned by the
// application, or nullptr when the translation is not installed: those texts then stay in English.
QTranslator* InstallCzechQtTranslation(QCoreApplication& application);
