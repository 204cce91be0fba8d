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

// The editor's page "Editace tratí a stanic" ("TabSheet4"): the stations, the lines with their stops and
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

    QComboBox* ComboBox1 = nullptr; // "Stanice:" the station edited
    QSpinBox* SpinEdit1 = nullptr;  // station length
    QSpinBox* SpinEdit2 = nullptr;  // "Typ st." station kind
    QSpinBox* SpinEdit3 = nullptr;  // x, y, x1, y1 on the map
    QSpinBox* SpinEdit4 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QSpinBox* SpinEdit7 = nullptr;  // "N.sm.tr.": the direction of a new station's line
    QCheckBox* CheckBox1 = nullptr; // "Muz"
    QCheckBox* CheckBox2 = nullptr; // "Ve"
    QCheckBox* CheckBox3 = nullptr; // "Ze"
    QLineEdit* Edit4 = nullptr;     // "Název GVD:" the timetable's name
    QLineEdit* Edit1 = nullptr;     // a new station's texts, separated by ";"
    QPushButton* Button1 = nullptr; // "Pridej stanici"
    QComboBox* ComboBox2 = nullptr; // "Trať:" the line edited
    QSpinBox* SpinEdit8 = nullptr;  // line length
    QSpinBox* SpinEdit9 = nullptr;  // "Typ z.z." block system
    QSpinBox* SpinEdit10 = nullptr; // "PB0:", "PB1:" the line's block ends
    QSpinBox* SpinEdit11 = nullptr;
    QComboBox* ComboBox3 = nullptr; // "Zast.:" the line's stops
    QPushButton* Button2 = nullptr; // "Přidej zastávku"
    QLineEdit* Edit2 = nullptr;     // a new stop's texts, separated by ";"
    QComboBox* ComboBox4 = nullptr; // "Hlaska:" block post to add to the line
    QPushButton* Button3 = nullptr; // "Přiřaď hlásku k trati", "Odstr. hl. z trati"
    QPushButton* Button4 = nullptr;
    QComboBox* ComboBox5 = nullptr; // "Hláska:" the block post edited
    QSpinBox* SpinEdit12 = nullptr; // "Umístění:" its place on the line
    QSpinBox* SpinEdit13 = nullptr; // x, y, x1, y1 on the map
    QSpinBox* SpinEdit14 = nullptr;
    QSpinBox* SpinEdit15 = nullptr;
    QSpinBox* SpinEdit16 = nullptr;
    QCheckBox* CheckBox4 = nullptr; // "Ve", "Ze", "Muz"
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLineEdit* Edit3 = nullptr;     // a new block post's texts, separated by ";"
    QPushButton* Button5 = nullptr; // "Pridej hlásku"

private:
    void CreateStationRows();
    void CreateLineRows();
    void CreatePostRows();
    void ConnectHandlers();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox5Change();
    // Every number and yes/no field of the page shares one handler (SpinEdit3Change, CheckBox1Click).
    void NumberChanged(EditorNumber field, int value);
    void FlagChanged(EditorFlag field, bool set);
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // Whether the edit's text was stored; a text refused is reported and the edit gets it back to correct.
    bool TextStored(QLineEdit* edit, bool stored, const QString& refusal);
    void RelabelLine(int line);

    EditorContext& context_;
    SimState& state_;
};
