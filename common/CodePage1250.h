#pragma once

#include <QByteArray>
#include <QString>

// The one place where texts cross between Qt's Unicode strings and the code page 1250 bytes that the
// programs' files store. Characters the code page lacks become '?'.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);
