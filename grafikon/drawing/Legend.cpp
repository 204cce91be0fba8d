#include "grafikon/drawing/Legend.h"

namespace grafikon {

QStringList LegendLines(const DiagramDocument& doc, const QFontMetrics& metrics, int maxWidth) {
    // Measuring the whole line again at every entry would cost the square of its length. The line's
    // width is followed as the sum of its pieces instead, and the line is measured whole only when that
    // sum comes so near the limit that kerning and rounding where pieces join could decide.
    const int perJoin = metrics.height() / 4 + 1;
    QStringList lines;
    QString line;
    int width = 0; // the line's width, true within `doubt`
    int doubt = 0;
    const auto startLine = [&](const QString& entry) {
        line = entry;
        width = metrics.horizontalAdvance(entry);
        doubt = 0;
    };
    for (size_t i = 0; i < doc.Stations().size(); ++i) {
        const QString entry = QString::number(i + 1) + QStringLiteral(" - ") + doc.Stations()[i].Name;
        if (line.isEmpty()) {
            startLine(entry);
            continue;
        }
        const QString piece = QStringLiteral(", ") + entry;
        const int estimate = width + metrics.horizontalAdvance(piece);
        const int estimateDoubt = doubt + perJoin;
        if (estimate - estimateDoubt > maxWidth) {
            lines.append(line);
            startLine(entry);
        } else if (estimate + estimateDoubt <= maxWidth) {
            line += piece;
            width = estimate;
            doubt = estimateDoubt;
        } else if (const int measured = metrics.horizontalAdvance(line + piece); measured <= maxWidth) {
            line += piece;
            width = measured;
            doubt = 0;
        } else {
            lines.append(line);
            startLine(entry);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace grafikon
