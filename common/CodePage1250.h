#pragma once

#include <QByteArray>
#include <QString>

// The one place where texts cross between Qt's Unicode strings and the code page 1250 bytes that the
// programs' files store. Characters the code page lacks become '?'.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);

// The characters of text that code page 1250 lacks (a character beyond 16 bits counts as one), each once
// and in the order of their first appearance; empty when the files can hold the whole text.
QString CharactersOutsideCp1250(const QString& text);
// What an editor says when it refuses such a text: the message naming those characters; empty for a text
// the files can hold.
QString Cp1250Refusal(const QString& text);
