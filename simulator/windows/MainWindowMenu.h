#pragma once

#include <array>

class QAction;
class QActionGroup;
class QMenuBar;

// The main menu: "Soubor", "Simulace", "Statistika", "Editor JŘ", "Nápověda".
struct MainWindowMenu {
    QMenuBar* MainMenu1 = nullptr;
    QAction* Exportgrafikonu1 = nullptr;
    QAction* Exportaspijetaodhlek1 = nullptr; // "Export časů přijetí a odhlášek..."
    QAction* Konec1 = nullptr;
    QAction* Dispozinvprav1 = nullptr; // "Dispoziční výpravčí" panel
    QAction* Stavdlo31 = nullptr;      // "Stavědlo č. 3" panel
    QAction* Pauza1 = nullptr;
    std::array<QAction*, 6> SpeedItems{}; // "Normální" .. "50x zrychlená", as SpeedMenuItems lists them
    QAction* Potenzpodn1 = nullptr;       // "Počáteční zpoždění ..."
    QAction* Zvuky1 = nullptr;
    QAction* Dopravndenk1 = nullptr;
    QAction* Seznamvlak1 = nullptr;
    QAction* EditovatJ1 = nullptr;      // "Editovat JŘ"
    QAction* UloitJ1 = nullptr;         // "Uložit JŘ"
    QAction* NastJ1 = nullptr;          // "Načíst JŘ"
    QAction* Obsah1 = nullptr;          // "Obsah": the help page
    QAction* Oaplikaci1 = nullptr;      // "O aplikaci"
    QActionGroup* PanelGroup = nullptr; // radio group 1
    QActionGroup* SpeedGroup = nullptr; // radio group 2

    // The item of a speed; none for a speed the menu does not offer.
    QAction* SpeedItem(int factor) const;
};
