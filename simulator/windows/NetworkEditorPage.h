#pragma once

#include "simulator/editor/EditorFields.h"

#include <QWidget>

struct EditorContext;
struct SimState;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The editor's page "Editace tratí a stanic": the stations, the lines with their stops and
// block posts, and the block posts, each chosen in a list and edited in the fields beside it.
class NetworkEditorPage : public QWidget {
public:
    NetworkEditorPage(QWidget* parent, EditorContext& context);

    // The lists of stations, lines and block posts filled from the records, the first of each chosen;
    // then the chosen records shown in the fields.
    void FillLists();
    void ShowChosen();
    // The page came up: the records chosen in its lists are the selected ones.
    void Chosen();
    // The timetable's name shown for editing.
    void ShowTimetableName();

    QComboBox* stationList = nullptr;  // "Stanice:" the station edited
    QSpinBox* stationLength = nullptr; // station length
    QSpinBox* stationKind = nullptr;   // "Typ st." station kind
    QSpinBox* stationMapX = nullptr;   // x, y, x1, y1 on the map
    QSpinBox* stationMapY = nullptr;
    QSpinBox* stationMapX2 = nullptr;
    QSpinBox* stationMapY2 = nullptr;
    QSpinBox* newLineDirection = nullptr;    // "N.sm.tr.": the direction of a new station's line
    QCheckBox* dispatcherMale = nullptr;     // "Muz"
    QCheckBox* stationUseVe = nullptr;       // "Ve"
    QCheckBox* stationUseZe = nullptr;       // "Ze"
    QLineEdit* timetableNameEdit = nullptr;  // "Název GVD:" the timetable's name
    QLineEdit* stationTextEdit = nullptr;    // a new station's texts, separated by ";"
    QPushButton* addStationButton = nullptr; // "Pridej stanici"
    QComboBox* lineList = nullptr;           // "Trať:" the line edited
    QSpinBox* lineLength = nullptr;          // line length
    QSpinBox* lineBlockKind = nullptr;       // "Typ z.z." block system
    QSpinBox* lineBlockEnd0 = nullptr;       // "PB0:", "PB1:" the line's block ends
    QSpinBox* lineBlockEnd1 = nullptr;
    QComboBox* stopList = nullptr;           // "Zast.:" the line's stops
    QPushButton* addStopButton = nullptr;    // "Přidej zastávku"
    QLineEdit* stopTextEdit = nullptr;       // a new stop's texts, separated by ";"
    QComboBox* linePostList = nullptr;       // "Hlaska:" block post to add to the line
    QPushButton* assignPostButton = nullptr; // "Přiřaď hlásku k trati", "Odstr. hl. z trati"
    QPushButton* removePostButton = nullptr;
    QComboBox* postList = nullptr;    // "Hláska:" the block post edited
    QSpinBox* postLocation = nullptr; // "Umístění:" its place on the line
    QSpinBox* postMapX = nullptr;     // x, y, x1, y1 on the map
    QSpinBox* postMapY = nullptr;
    QSpinBox* postMapX2 = nullptr;
    QSpinBox* postMapY2 = nullptr;
    QCheckBox* postUseVe = nullptr; // "Ve", "Ze", "Muz"
    QCheckBox* postUseZe = nullptr;
    QCheckBox* signalmanMale = nullptr;
    QLineEdit* postTextEdit = nullptr;    // a new block post's texts, separated by ";"
    QPushButton* addPostButton = nullptr; // "Pridej hlásku"

private:
    void CreateStationRows();
    void CreateLineRows();
    void CreatePostRows();
    void ConnectHandlers();
    void StationChosen(); // "Stanice:"
    void LineChosen();    // "Trať:"
    void StopChosen();    // "Zast.:"
    void PostChosen();    // "Hláska:"
    // Every number and every yes/no field of the page ("Délka:", "x:", "Ve", "Muz", ...) shares one
    // handler of each.
    void NumberChanged(EditorNumber field, int value);
    void FlagChanged(EditorFlag field, bool set);
    // "Typ st." left (Enter, or another field) while it shows the kind it had: binds a station of kind 0
    // without its track that can be bound; another is told why not on Enter only.
    void StationKindConfirmed();
    // The texts left after editing: "Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Vypravci:",
    // "Nazev;Zkratka;Umisteni;DelkaNast:", "Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Hláskař:".
    void StationTextEntered();
    void StopTextEntered();
    void PostTextEntered();
    void TimetableNameChanged(); // "Název GVD:"
    void AddStation();           // "Pridej stanici"
    void AddStop();              // "Přidej zastávku"
    void AssignPost();           // "Přiřaď hlásku k trati"
    void RemovePost();           // "Odstr. hl. z trati"
    void AddPost();              // "Pridej hlásku"
    // Whether the edit's text was stored; a text refused is reported and the edit gets it back to correct.
    bool TextStored(QLineEdit* edit, bool stored, const QString& refusal);
    void RelabelLine(int line);

    EditorContext& context_;
    SimState& state_;
};
