#pragma once

#include <array>

class QAction;
class QActionGroup;
class QMenuBar;

// The main menu: "Soubor", "Simulace", "Statistika", "Editor JŘ", "Nápověda".
struct MainWindowMenu {
    QMenuBar* bar = nullptr;
    QAction* exportGraph = nullptr;           // "Export grafikonu..."
    QAction* exportAcceptanceTimes = nullptr; // "Export časů přijetí a odhlášek..."
    QAction* quit = nullptr;                  // "Konec"
    QAction* dispatcherPanel = nullptr;       // "Dispoziční výpravčí" panel
    QAction* signalBox = nullptr;             // "Stavědlo č. 3" panel
    QAction* pause = nullptr;                 // "Pauza"
    std::array<QAction*, 6> speedItems{}; // "Normální" .. "50x zrychlená", as SpeedMenuItems lists them
    QAction* initialDelays = nullptr;     // "Počáteční zpoždění ..."
    QAction* sounds = nullptr;            // "Zvuky"
    QAction* trafficLog = nullptr;        // "Dopravní deník..."
    QAction* trainList = nullptr;         // "Seznam vlaků..."
    QAction* editTimetable = nullptr;     // "Editovat JŘ"
    QAction* saveTimetable = nullptr;     // "Uložit JŘ"
    QAction* loadTimetable = nullptr;     // "Načíst JŘ"
    QAction* helpContents = nullptr;      // "Obsah": the help page
    QAction* about = nullptr;             // "O aplikaci"
    QActionGroup* panelGroup = nullptr;   // the two panels, one checked
    QActionGroup* speedGroup = nullptr;   // the speeds, one checked

    // The item of a speed; none for a speed the menu does not offer.
    QAction* SpeedItem(int factor) const;
};
