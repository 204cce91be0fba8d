#pragma once

#include <QByteArray>
#include <QString>

// The files the editor's window tests start from and look at.

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// One neighbour station and one train that calls only there: the least the editor can start from.
QByteArray seedTimetable();
