/*
 * Reads the simulator's text export of trains into the document. Its bytes are decoded and split
 * into lines, and each block of lines becomes one train, with station names turned into 1-based
 * station numbers. A train with an origin and at least one later point is appended through
 * DocumentCommands. Import asks for the file through the ports, reads it with a size limit and
 * passes the bytes on; the train and time labels are made anew only when no bad time stopped the
 * read.
 */
#include "grafikon/model/ExportImport.h"

#include "common/CodePage1250.h"
#include "common/KilledSaveLeftovers.h"
#include "common/RegularFile.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/model/LabelMaking.h"

namespace grafikon {

namespace {

constexpr qsizetype TimeTextLength = 5;

// A whole signed decimal number that fits 32 bits; 0 for any other text.
std::int32_t DelayValue(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return 0;
    // Any whitespace gives 0 even where toInt accepts the text: '+3' gives 3, while ' 3' and '3x'
    // give 0.
    for (QChar c : text)
        if (c.isSpace())
            return 0;
    return value;
}

// The time at the start of a field: its first five characters, a leading blank read as "0".
std::optional<double> FieldTime(const QString& field) {
    QString text = field.left(TimeTextLength);
    // ' 7:30' becomes '07:30' before TextToTime reads it.
    if (text.startsWith(u' '))
        text[0] = u'0';
    return TextToTime(text, false);
}

// The difference written after the time: from the sixth character up to the end of the field.
std::int32_t FieldDelay(const QString& field) {
    // Only a sign right after the five time characters starts a difference: '08:15+3' gives 3,
    // while '08:15' and '08:15 x' give 0.
    if (field.size() <= TimeTextLength || (field[TimeTextLength] != u'+' && field[TimeTextLength] != u'-'))
        return 0;
    return DelayValue(field.mid(TimeTextLength));
}

// NoPoint until a departure gives the train its origin, Origin after that, and Path once a later
// point is appended; only Path trains are added.
enum class BlockState { NoPoint, Origin, Path };

} // namespace

StationNumbers StationNumbersByName(const DiagramDocument& doc) {
    StationNumbers numbers;
    // Stations A, B, A give A=1 and B=2, so the later A can never be found by name.
    for (size_t i = 0; i < doc.Stations().size(); ++i)
        if (!numbers.contains(doc.Stations()[i].Name))
            numbers.insert(doc.Stations()[i].Name, std::int32_t(i + 1));
    return numbers;
}

std::int32_t FindStationByName(const StationNumbers& numbers, const QString& name) {
    return numbers.value(name, 0);
}

void AppendStop(TGraphTrain& train, std::int32_t delay, std::int32_t point, double time) {
    // StartPoint 0 marks a train with no origin yet, which is why station numbers start at 1.
    if (train.StartPoint == 0) {
        train.StartPoint = point;
        train.StartTime = time;
        train.StartDelay = delay;
        return;
    }
    train.Stops.push_back({point, time, delay});
}

QStringList SplitExportLines(const QByteArray& bytes) {
    QString text = fromCp1250(bytes);
    // CR LF is folded before bare CR so that it does not become two line ends: 'a' CR LF 'b' CR LF
    // gives the lines 'a' and 'b'.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString InvalidTimeText(const QString& field) {
    return QStringLiteral("'%1' není platný čas.").arg(field.left(TimeTextLength));
}

ExportReadResult ReadGraphExport(DiagramDocument& doc, const QStringList& lines) {
    ExportReadResult result;
    const StationNumbers names = StationNumbersByName(doc);
    qsizetype next = 0;
    // A block needs at least its number line and one more line.
    while (lines.size() - next >= 2) {
        TGraphTrain train;
        train.Number = lines[next++].left(TrainNumberCapacity);
        BlockState state = BlockState::NoPoint;
        // A block ends at a line starting with '-' or at the end of the lines.
        for (; next < lines.size() && !lines[next].startsWith(u'-'); ++next) {
            const QString& line = lines[next];
            const qsizetype tab = line.indexOf(u'\t');
            // Lines of unknown stations, and lines without a tab, are skipped.
            const std::int32_t point = FindStationByName(names, tab < 0 ? line : line.left(tab));
            if (point == 0 || tab < 0)
                continue;
            QString rest = line.mid(tab + 1);
            // With no arrival, only the tab before the departure is dropped; on an empty rest this
            // removes nothing.
            if (rest.isEmpty() || rest.startsWith(u'\t')) {
                rest.remove(0, 1);
            } else {
                const qsizetype arrivalEnd = rest.indexOf(u'\t');
                const QString arrival = arrivalEnd < 0 ? rest : rest.left(arrivalEnd);
                const auto time = FieldTime(arrival);
                if (!time) {
                    result.badTime = arrival;
                    return result; // the block's train was not read whole and is not added
                }
                // An arrival before the train has an origin is checked but not kept. A later
                // arrival is appended as a stop, and a departure on the same line becomes a second
                // stop at that point.
                if (state != BlockState::NoPoint) {
                    AppendStop(train, FieldDelay(arrival), point, *time);
                    state = BlockState::Path;
                }
                rest = arrivalEnd < 0 ? QString() : rest.mid(arrivalEnd + 1);
            }
            if (!rest.isEmpty() && !rest.startsWith(u'\t')) {
                const auto time = FieldTime(rest);
                if (!time) {
                    result.badTime = rest;
                    return result;
                }
                AppendStop(train, FieldDelay(rest), point, *time);
                // For example, station A with departure 08:00 followed by B with arrival 08:10
                // gives origin A and one stop, with state Path.
                state = state == BlockState::NoPoint ? BlockState::Origin : BlockState::Path;
            }
        }
        if (next < lines.size())
            ++next; // the closing line
        // A block with only an origin, or with no timed point at all, adds nothing.
        if (state == BlockState::Path) {
            DocumentCommands::AppendTrain(doc, std::move(train));
            ++result.trainsAdded;
        }
    }
    return result;
}

bool ImportGraphExport(DiagramDocument& doc, EditorPorts& ports, const LabelMetrics& metrics) {
    FileDialogOptions options;
    options.filters = {QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("Všechny soubory (*)")};
    options.defaultSuffix = QStringLiteral("txt");
    options.fileInUse = doc.SaveFileName();
    const auto name = ports.files.chooseOpenFile(options);
    if (!name)
        return false;
    RemoveWhatKilledSavesLeft(*name);
    const RegularFileContents file = ReadRegularFile(*name, MaxExportFileSize);
    // Open and read failures share one message; every other refusal gets a text made from its
    // status, the file name and the limit.
    switch (file.status) {
    case RegularFileStatus::Read:
        break;
    case RegularFileStatus::CannotOpen:
    case RegularFileStatus::ReadFailed:
        ports.dialogs.showErrorWithHelp(ImportOpenErrorText);
        return false;
    default:
        ports.dialogs.showErrorWithHelp(RegularFileRefusal(file.status, *name, MaxExportFileSize));
        return false;
    }
    // The result is true even when a bad time ended the read, since trains before it may have been
    // added.
    ApplyGraphExport(doc, file.bytes, ports.dialogs, metrics);
    return true;
}

void ApplyGraphExport(DiagramDocument& doc, const QByteArray& bytes, EditorDialogPort& dialogs,
                      const LabelMetrics& metrics) {
    const ExportReadResult result = ReadGraphExport(doc, SplitExportLines(bytes));
    if (result.badTime) {
        // The trains read before the bad line stay; their labels wait for the next command that makes them.
        dialogs.showError(InvalidTimeText(*result.badTime));
        return;
    }
    CreateTrainLabels(doc, metrics);
    BuildTimeLabels(doc);
}

} // namespace grafikon
