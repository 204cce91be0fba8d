#pragma once

#include <array>
#include <functional>

struct TelephonePanel;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class ShapeLamp;

// The telephone beside the timetable list: the keys of the lines and block posts with their lamps, the
// ringing key and the handset, under the caption "Telefon:". It shows the telephone's model and hands
// the clicks to the main window.
class TelephoneControls {
public:
    struct Handlers {
        std::function<void(int)> lineKey; // by the key's number
        std::function<void(int)> postKey;
        std::function<void()> ringKey;
        std::function<void()> handset;
    };
    void Create(QWidget* page, const Handlers& handlers);
    // The lamps, the ringing key and the handset as the model has them.
    void Show(const TelephonePanel& phone);

    // The keys of the lines ("Vt", "Hr", "Jř", "Mn", "Cha") and block posts ("Pi", "ČO") are found by their
    // names of the design (TelephoneKeys).
    QLabel* caption = nullptr;      // "Telefon:"
    QPushButton* ringKey = nullptr; // "Vyzvánění": rings the line chosen
    QToolButton* handset = nullptr; // the handset, lifted or put down

private:
    // Indexed as the model's lamps: 2n - 1 red and 2n green for key n; element 0 unused.
    std::array<ShapeLamp*, 11> lineLamps_{};
    std::array<ShapeLamp*, 7> postLamps_{};
};
