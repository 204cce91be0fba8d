#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole file that a user chose or that lies in the program's folder. Only a regular file is
// read: a named pipe, a device or a folder could block the program or never end. What is larger than
// the caller's limit is refused before it is read, so that no file can take the memory.

enum class RegularFileStatus {
    Read,
    CannotOpen,     // missing, not permitted
    NotRegularFile, // a named pipe, a device, a socket, a folder
    TooLarge,       // larger than the limit
    ReadFailed,     // an input/output error while reading
};

struct RegularFileContents {
    RegularFileStatus status = RegularFileStatus::CannotOpen;
    QByteArray bytes; // the whole file when Read
};

RegularFileContents ReadRegularFile(const QString& path, qint64 maxSize);

// The Czech message of a refused file: not a regular file, or larger than maxSize. Empty for the other
// results, which the callers report in their own words.
QString RegularFileRefusal(RegularFileStatus status, const QString& path, qint64 maxSize);
