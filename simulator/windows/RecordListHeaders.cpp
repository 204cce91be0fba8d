/*
 * Returns the traffic log's heading rows from one table of columns, so the three rows always line
 * up. The train-list heading is the timetable heading without its first section.
 */
#include "simulator/windows/RecordListHeaders.h"

namespace {

// The traffic log's three header rows, column by column; the widths are the column edges of the log.
struct LogColumn {
    // The widths add up to 55 + 36 + 47 + 41 + 38 + 31 + 38 + 30 + 35 + 40 + 90 = 481. That is the
    // width the traffic-log page gives its headings and its list.
    int width;
    QString top;
    QString middle;
    QString bottom;
};
const LogColumn LogHeader[] = {
    {55, QStringLiteral("Vlak"), QStringLiteral("Druh"), QStringLiteral("Číslo")},
    {36, QStringLiteral("Přijetí"), QStringLiteral("Dal "), QStringLiteral("Dostal")},
    {47, QStringLiteral("Předv.odj"), QStringLiteral("Sousední"), QStringLiteral("Vlastní  ")},
    {41, QStringLiteral("PMD "), QStringLiteral("dovolen"), QStringLiteral("do  ")},
    {38, QStringLiteral("Odj."), QStringLiteral("sous."), QStringLiteral("stanice")},
    {31, QStringLiteral("Kolej"), QStringLiteral("na"), QStringLiteral("z")},
    {38, QString(), QStringLiteral("Příj."), QStringLiteral("Odj.")},
    {30, QString(), QStringLiteral("+/-"), QStringLiteral("+/-")},
    {35, QStringLiteral("Délka"), QStringLiteral("metrů"), QStringLiteral("nápr.")},
    {40, QStringLiteral("Odhláš."), QStringLiteral("Dána"), QStringLiteral("Došla")},
    {90, QStringLiteral("Poznámky"), QString(), QString()},
};

} // namespace

std::vector<HeaderSection> TrafficLogHeaderRow(int row) {
    std::vector<HeaderSection> sections;
    for (const LogColumn& column : LogHeader)
        sections.push_back({row == 0 ? column.top : row == 1 ? column.middle : column.bottom, column.width});
    return sections;
}

std::vector<HeaderSection> TrainListHeader() {
    const std::vector<HeaderSection> sections = TimetableListHeader();
    // Skips the first section: the timetable's 14 sections become the train list's 13.
    return {sections.begin() + 1, sections.end()};
}
