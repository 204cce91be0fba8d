/*
 * Reads the plain-text tables of a timetable source folder into a TimetableSource.
 * ReadTimetableSource reads each file in turn with ReadTable, which splits it into numbered rows
 * of fields. It then passes the rows to that file's reader, which checks the field count and
 * converts fields through a RowReader. The first problem stops reading and leaves a message naming
 * the file, the line and the cause. StationNumber and TrackSection then look up the read tables by
 * name.
 */
#include "TimetableSource.h"

#include <QFile>
#include <QRegularExpression>

namespace {

struct Table {
    QString File;
    // Line numbers are 1-based lines of the file, counting comment and blank lines, so messages
    // point at the real line.
    std::vector<std::pair<int, QStringList>> Rows; // line number, fields
};

// Rows of a table file: '#' starts a comment line, blank lines are skipped. Fields are separated by '|'
// when the row has one, else by white space; '|' between white-space fields is only a visual divider.
bool ReadTable(const QString& folder, const QString& name, bool barSeparated, Table& table, QString& error) {
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = name + QStringLiteral(": cannot be opened");
        return false;
    }
    table.File = name;
    // Splitting on '\n' and then trimming each line also drops a trailing '\r'.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields;
        if (barSeparated) {
            // Bar-separated fields keep empty ones: "a||b" gives three fields, the middle one
            // empty.
            for (const QString& f : line.split(QLatin1Char('|')))
                fields << f.trimmed();
        } else {
            // Only a '|' standing alone between spaces is dropped; a '|' touching other text stays
            // inside its field.
            for (const QString& f : line.split(space, Qt::SkipEmptyParts))
                if (f != QLatin1String("|"))
                    fields << f;
        }
        table.Rows.emplace_back(i + 1, fields);
    }
    return true;
}

class RowReader {
public:
    // Keeps references to the table's row, so the Table must outlive the reader.
    RowReader(const Table& table, int row, QString& error)
        : table_(table), line_(table.Rows[row].first), fields_(table.Rows[row].second), error_(error) {}

    bool expect(int count) {
        if (fields_.size() == count)
            return true;
        return fail(QStringLiteral("%1 fields, %2 expected").arg(fields_.size()).arg(count));
    }
    QString text(int i) const { return fields_[i]; }
    int number(int i) {
        bool ok = false;
        // On a bad number the failure is recorded and toInt's result is still returned, so callers
        // check ok() once the whole row is read.
        const int v = fields_[i].toInt(&ok);
        if (!ok)
            fail(QStringLiteral("field %1 is no number").arg(i + 1));
        return v;
    }
    std::optional<int> optionalNumber(int i) {
        if (fields_[i] == QLatin1String("-"))
            return std::nullopt;
        return number(i);
    }
    // hh:mm as minutes of the day; hh:mm:ss as seconds when `seconds` is set.
    std::optional<int> time(int i, bool seconds = false) {
        if (fields_[i] == QLatin1String("-"))
            return std::nullopt;
        // Each part must have exactly two digits: "07:45" gives 465 minutes, and "06:15:30" read
        // with seconds gives 22530. The seconds part must be present exactly when seconds is set,
        // so "06:15:30" read as minutes fails.
        static const QRegularExpression hm(QStringLiteral("^(\\d\\d):(\\d\\d)(?::(\\d\\d))?$"));
        const auto m = hm.match(fields_[i]);
        if (!m.hasMatch() || m.captured(3).isEmpty() != !seconds) {
            fail(QStringLiteral("field %1 is no time").arg(i + 1));
            return std::nullopt;
        }
        const int minutes = m.captured(1).toInt() * 60 + m.captured(2).toInt();
        return seconds ? minutes * 60 + m.captured(3).toInt() : minutes;
    }
    bool fail(const QString& what) {
        // Only the first failure writes the error, as file:line: cause, so later failures in the
        // same row cannot overwrite it.
        if (ok_)
            error_ = QStringLiteral("%1:%2: %3").arg(table_.File).arg(line_).arg(what);
        ok_ = false;
        return false;
    }
    bool ok() const { return ok_; }

private:
    const Table& table_;
    int line_;
    const QStringList& fields_;
    QString& error_;
    bool ok_ = true;
};

bool ReadHeader(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        const QStringList& f = table.Rows[r].second;
        if (f.size() >= 2 && f[0] == QLatin1String("name")) {
            // timetable.txt is split on white space, so the fields after "name" are joined back
            // with single spaces to keep a name that contains spaces.
            source.Name = QStringList(f.mid(1)).join(QLatin1Char(' '));
        } else if (f.size() == 2 && f[0] == QLatin1String("start")) {
            // The start row needs hh:mm:ss and is kept in seconds; a bad time sets the error, and
            // the row then fails the ok() check.
            source.StartSeconds = row.time(1, true).value_or(0);
        } else {
            row.fail(QStringLiteral("unknown row"));
        }
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadStations(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(13))
            return false;
        // Fields fill SourceStation in declaration order: six texts, then the seven numbers Man
        // through Y.
        source.Stations.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                                   row.text(5), row.number(6), row.number(7), row.number(8), row.number(9),
                                   row.number(10), row.number(11), row.number(12)});
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadLines(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(8))
            return false;
        // A line's number must equal its row position, so block posts that name a line by number
        // refer to its position in this table.
        if (row.number(0) != int(r) + 1)
            return row.fail(QStringLiteral("lines must be numbered 1, 2, ... in order"));
        source.Lines.push_back({row.text(1), row.text(2), row.number(3), row.number(4), row.number(5),
                                row.number(6), row.number(7)});
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadBlockPosts(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(13))
            return false;
        // Same layout as stations: six texts, then the seven numbers Man through Y of
        // SourceBlockPost.
        source.BlockPosts.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                                     row.text(5), row.number(6), row.number(7), row.number(8), row.number(9),
                                     row.number(10), row.number(11), row.number(12)});
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadTracks(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(2))
            return false;
        source.Tracks.push_back({row.text(0), row.number(1)});
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadTrackGroups(const Table& table, TimetableSource& source, QString& error) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(3))
            return false;
        if (row.number(0) != int(r) + 1)
            return row.fail(QStringLiteral("groups must be numbered 1, 2, ... in order"));
        // The track names of a group are separated by white space inside their bar-separated
        // field.
        source.TrackGroups.push_back(row.text(1).split(space, Qt::SkipEmptyParts));
        if (!row.ok())
            return false;
    }
    return true;
}

bool ReadTrains(const Table& table, TimetableSource& source, QString& error) {
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        RowReader row(table, int(r), error);
        if (!row.expect(19))
            return false;
        SourceTrain t;
        t.Number = row.number(0);
        t.Kind = row.text(1);
        t.Speed = row.number(2);
        t.Length = row.number(3);
        t.Type = row.number(4);
        t.From = row.text(5);
        t.Departure = row.time(6);
        t.TaArrival = row.time(7);
        t.TaDeparture = row.time(8);
        // Field 9 is either "pr" for a pass-through, which gets 0 dwell seconds, or the dwell in
        // seconds.
        t.PassThrough = row.text(9) == QLatin1String("pr");
        t.DwellSeconds = t.PassThrough ? 0 : row.number(9);
        t.Group = row.number(10);
        t.Track = row.text(11);
        t.To = row.text(12);
        t.Arrival = row.time(13);
        t.Then = row.optionalNumber(14);
        t.PrepMinutes = row.optionalNumber(15);
        t.Cancel = row.time(16);
        t.Place = row.time(17);
        // A "-" demand becomes 0, a train that runs always.
        t.Demand = row.optionalNumber(18).value_or(0);
        // A row with any bad field is not added.
        if (!row.ok())
            return false;
        source.Trains.push_back(t);
    }
    return true;
}

} // namespace

std::optional<TimetableSource> ReadTimetableSource(const QString& folder, QString& error) {
    struct Part {
        const char* File;
        bool BarSeparated;
        bool (*Read)(const Table&, TimetableSource&, QString&);
    };
    // Files are read in this order, and the first file that cannot be read or has a bad row ends
    // reading. timetable.txt, tracks.txt and trains.txt are split on white space; the others use
    // '|'.
    const Part parts[] = {
        {"timetable.txt", false, ReadHeader}, {"stations.txt", true, ReadStations},
        {"lines.txt", true, ReadLines},       {"blockposts.txt", true, ReadBlockPosts},
        {"tracks.txt", false, ReadTracks},    {"trackgroups.txt", true, ReadTrackGroups},
        {"trains.txt", false, ReadTrains},
    };
    TimetableSource source;
    for (const Part& part : parts) {
        Table table;
        if (!ReadTable(folder, QString::fromLatin1(part.File), part.BarSeparated, table, error) ||
            !part.Read(table, source, error))
            return std::nullopt;
    }
    return source;
}

int StationNumber(const TimetableSource& source, const QString& zkratka) {
    // The first station with the abbreviation wins, numbered by its row position.
    for (size_t i = 0; i < source.Stations.size(); ++i)
        if (source.Stations[i].Zkratka == zkratka)
            return int(i) + 1;
    return 0;
}

int TrackSection(const TimetableSource& source, const QString& name) {
    // The first track with the name wins.
    for (const SourceTrack& track : source.Tracks)
        if (track.Name == name)
            return track.Section;
    return 0;
}
