#pragma once

#include <QString>
#include <QStringList>

// The error boxes a load of a timetable and a running day may rightly show, each text as the program
// shows it, with %1, %2 where it puts in trains, numbers or names. The program makes these boxes from
// the texts here, and whatever checks a load or a day (the fuzz targets, the soaked day) knows a box by
// them (IsBoxOf). A new box the load or the day may rightly show gets its text here and a row in its
// list below; then every check accepts it.

// "Načíst JŘ": the reader's refusals.
inline const QString ReadErrorText = QStringLiteral("Chyba při načítání souboru");
inline const QString NotTimetableText = QStringLiteral("Toto není soubor s grafikonem.");
inline const QString NewerVersionText = QStringLiteral("Tento soubor byl vytvořen vyšší verzí Simulátoru.");
// A day with more running trains than live numbers: how many would run, and how many can.
inline const QString TooManyTrainsText =
    QStringLiteral("Podle jízdního řádu by dnes jelo %1 vlaků, simulátor jich zvládne nejvýše %2.");
// The trains a loaded day leaves out, by their reason; both sentences in one box when both have trains.
inline const QString NotPlacedTrainsText =
    QStringLiteral("Tyto vlaky nelze přistavit na výchozí kolej, dnes nepojedou: %1.");
inline const QString TooLongTrainsText =
    QStringLiteral("Tyto vlaky jsou delší než kolej, na které končí, dnes nepojedou: %1.");
// A timetable whose station 1 is not of kind 0 runs no train: the station's name and kind, and the mend.
inline const QString SimulatedStationKindText = QStringLiteral(
    "Simulovaná stanice musí mít typ 0: stanice %1 je v jízdním řádu uložena jako typ %2, stanice bez "
    "kolejiště, a proto dnes nepojede žádný vlak. Opravíte to v editoru: „Editovat JŘ“, na stránce "
    "„Editace tratí a stanic“ vyberte stanici %1, nastavte „Typ st.“ 0, jízdní řád uložte („Uložit JŘ“) "
    "a znovu jej načtěte („Načíst JŘ“).");
// A timetable whose station 1 is of kind 0 but bound to no track runs no train either: the station's name
// and the mend.
inline const QString SimulatedStationTrackText = QStringLiteral(
    "Simulovaná stanice musí mít kolejiště simulátoru: stanice %1 je v jízdním řádu uložena jako typ 0 bez "
    "kolejiště, a proto dnes nepojede žádný vlak. Opravíte to v editoru: „Editovat JŘ“, na stránce "
    "„Editace tratí a stanic“ vyberte stanici %1, do „Typ st.“ zadejte 0 a potvrďte klávesou Enter, "
    "jízdní řád uložte („Uložit JŘ“) a znovu jej načtěte („Načíst JŘ“).");

// A network an earlier editor saved with what the network editor now refuses: the day runs, but its trains
// do not run over such a line as the timetable says. One box names each fault with its mend, between the
// first and the last sentence here.
inline const QString NetworkFaultsText = QStringLiteral(
    "Tratě v jízdním řádu mají chyby, kvůli kterým po nich vlaky nepojedou, jak mají. Opravíte je v "
    "editoru: „Editovat JŘ“, stránka „Editace tratí a stanic“, kde vyberete trať („Trať:“) nebo hlásku "
    "(„Hláska:“).");
inline const QString NetworkFaultsMendText =
    QStringLiteral("Pak jízdní řád uložte („Uložit JŘ“) a znovu jej načtěte („Načíst JŘ“).");
// A line with a second block post: the line, its first post, the other.
inline const QString SecondBlockPostText =
    QStringLiteral("Na trati %1 je kromě hlásky %2 i hláska %3, vlaky se ale po trati hlásí jen přes jednu: "
                   "u trati vyberte v „Hlaska:“ hlásku %3 a stiskněte „Odstr. hl. z trati“.");
// A block post on a line with a line block: the line, the post.
inline const QString PostOnLineBlockText =
    QStringLiteral("Trať %1 má poloautomatický blok (typ z.z. 1), a přesto na ní leží hláska %2: u trati "
                   "vyberte v „Hlaska:“ hlásku %2 a stiskněte „Odstr. hl. z trati“.");
// A block post beyond the ends of its line: the post, its place, the line, its length, the last metre.
inline const QString PostOffTheLineText = QStringLiteral(
    "Hláska %1 leží %2 m od začátku trati %3, která je dlouhá %4 m, tedy ne mezi jejími konci: "
    "u hlásky nastavte „Umístění:“ mezi 1 a %5 m, nebo u trati větší „Délka:“.");
// A line shorter than its longest train: the line, its length, the train, the train's length.
inline const QString LineShorterThanTrainText =
    QStringLiteral("Trať %1 je dlouhá %2 m, jezdí po ní ale vlak %3 dlouhý %4 m: u trati nastavte "
                   "„Délka:“ aspoň %4 m.");
// A block end the panel of the line's end station does not have: the line, the station, the block end,
// the end (0 or 1), the panel's block end towards the line's other end (0: none).
inline const QString WrongBlockEndText =
    QStringLiteral("Trať %1 má u stanice %2 poloautomatický blok číslo %3, který panel stanice k této trati "
                   "nemá: u trati nastavte „PB%4:“ %5.");

// A placed train's place, in the running day: the player chose a track shorter than the train, or the
// train's start is no track of the station (once an edit has taken it away).
inline const QString ShorterTrackText = QStringLiteral("Kolej je kratší než vlak!");
inline const QString NoStartTrackText =
    QStringLiteral("Vlak %1 nelze přistavit: jeho výchozí kolej ve stanici neexistuje.");

// The box of a refused load: the timetable and the day loaded before stay.
inline const QStringList LoadRefusalTexts{
    ReadErrorText,
    NotTimetableText,
    NewerVersionText,
    TooManyTrainsText,
};
// The box of a load that started its day.
inline const QStringList LoadedDayTexts{
    NotPlacedTrainsText, TooLongTrainsText,        SimulatedStationKindText, SimulatedStationTrackText,
    NetworkFaultsText,   NetworkFaultsMendText,    SecondBlockPostText,      PostOnLineBlockText,
    PostOffTheLineText,  LineShorterThanTrainText, WrongBlockEndText,
};
// The error boxes of a tick that are no failure of the day.
inline const QStringList DayTexts{
    ShorterTrackText,
    NoStartTrackText,
};

// A station's or block post's name put into a box: a file may give it none, and a box names every record
// it speaks of, so a record without a name goes by its number.
QString NameInBox(const QString& name, int number);

// Whether `shown` is one of `texts`, or several of them in one box, joined by spaces, each with any
// text in place of its %1 to %9.
bool IsBoxOf(const QStringList& texts, const QString& shown);
