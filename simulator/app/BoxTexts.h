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
    NotPlacedTrainsText,
    TooLongTrainsText,
    SimulatedStationKindText,
};
// The error boxes of a tick that are no failure of the day.
inline const QStringList DayTexts{
    ShorterTrackText,
    NoStartTrackText,
};

// Whether `shown` is one of `texts`, or several of them in one box, joined by spaces, each with any
// text in place of its %1 to %9.
bool IsBoxOf(const QStringList& texts, const QString& shown);
