// The page "Editace tratí a stanic": stations, lines with their stops and block posts, block posts.

#include "simulator/windows/NetworkEditorPage.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/windows/EditorContext.h"
#include "simulator/windows/EditorFieldControls.h"
#include "simulator/windows/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

void setChecked(QCheckBox* box, std::uint8_t flag) {
    box->setChecked(flag != 0);
}

bool movesOnTheMap(EditorNumber field) {
    switch (field) {
    case EditorNumber::StationMapX:
    case EditorNumber::StationMapY:
    case EditorNumber::StationMapX2:
    case EditorNumber::StationMapY2:
    case EditorNumber::PostMapX:
    case EditorNumber::PostMapY:
    case EditorNumber::PostMapX2:
    case EditorNumber::PostMapY2:
        return true;
    default:
        return false;
    }
}

} // namespace

NetworkEditorPage::NetworkEditorPage(QWidget* parent, EditorContext& context)
    : QWidget(parent), context_(context), state_(context.state) {
    setObjectName(QStringLiteral("TabSheet4"));
    CreateStationRows();
    CreateLineRows();
    CreatePostRows();
    ConnectHandlers();
}

void NetworkEditorPage::CreateStationRows() {
    ComboBox1 = NewDropDownList(this, QStringLiteral("ComboBox1"));
    SpinEdit1 = NumberSpin(this, EditorNumber::StationLength);
    SpinEdit2 = NumberSpin(this, EditorNumber::StationKind);
    SpinEdit3 = NumberSpin(this, EditorNumber::StationMapX);
    SpinEdit4 = NumberSpin(this, EditorNumber::StationMapY);
    SpinEdit5 = NumberSpin(this, EditorNumber::StationMapX2);
    SpinEdit6 = NumberSpin(this, EditorNumber::StationMapY2);
    SpinEdit7 = NewSpinEdit(this, QStringLiteral("SpinEdit7"), 0, 1);
    RowPlacer station(this, 5);
    station.field(QStringLiteral("Stanice:"), ComboBox1, 120);
    const struct {
        const char* caption;
        QSpinBox* control;
        int width;
    } stationFields[] = {
        {"Délka:", SpinEdit1, 70},   {"Typ st.:", SpinEdit2, 36}, {"x:", SpinEdit3, 56},
        {"y:", SpinEdit4, 56},       {"x1:", SpinEdit5, 56},      {"y1:", SpinEdit6, 56},
        {"N.sm.tr.", SpinEdit7, 36},
    };
    for (const auto& field : stationFields) {
        station.field(QString::fromUtf8(field.caption), field.control, field.width);
    }

    CheckBox2 = FlagBox(this, EditorFlag::StationUseVe);
    CheckBox3 = FlagBox(this, EditorFlag::StationUseZe);
    CheckBox1 = FlagBox(this, EditorFlag::StationDispatcherMale);
    Edit4 = NewEdit(this, QStringLiteral("Edit4"));
    RowPlacer flags(this, 30);
    flags.place(CheckBox2, 40);
    flags.place(CheckBox3, 40);
    flags.place(CheckBox1, 48);
    flags.field(QStringLiteral("Název GVD:"), Edit4, 200);

    Edit1 = NewEdit(this, QStringLiteral("Edit1"));
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Pridej stanici"));
    RowPlacer stationText(this, 53);
    stationText.field(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Vypravci:"), Edit1, 300);
    stationText.place(Button1, 100);
}

void NetworkEditorPage::CreateLineRows() {
    ComboBox2 = NewDropDownList(this, QStringLiteral("ComboBox2"));
    SpinEdit8 = NumberSpin(this, EditorNumber::LineLength);
    SpinEdit9 = NumberSpin(this, EditorNumber::LineBlockKind);
    SpinEdit10 = NumberSpin(this, EditorNumber::LineBlockEnd0);
    SpinEdit11 = NumberSpin(this, EditorNumber::LineBlockEnd1);
    ComboBox3 = NewDropDownList(this, QStringLiteral("ComboBox3"));
    Button2 = NewButton(this, QStringLiteral("Button2"), QStringLiteral("Přidej zastávku"));
    RowPlacer line(this, 77);
    line.field(QStringLiteral("Trať:"), ComboBox2, 150);
    line.field(QStringLiteral("Délka:"), SpinEdit8, 70);
    line.field(QStringLiteral("Typ z.z.:"), SpinEdit9, 36);
    line.field(QStringLiteral("PB0:"), SpinEdit10, 36);
    line.field(QStringLiteral("PB1:"), SpinEdit11, 36);
    line.field(QStringLiteral("Zast.:"), ComboBox3, 100);
    line.place(Button2, 100);

    Edit2 = NewEdit(this, QStringLiteral("Edit2"));
    ComboBox4 = NewDropDownList(this, QStringLiteral("ComboBox4"));
    Button3 = NewButton(this, QStringLiteral("Button3"), QStringLiteral("Přiřaď hlásku k trati"));
    Button4 = NewButton(this, QStringLiteral("Button4"), QStringLiteral("Odstr. hl. z trati"));
    RowPlacer stop(this, 100);
    stop.field(QStringLiteral("Nazev;Zkratka;Umisteni;DelkaNast:"), Edit2, 180);
    stop.field(QStringLiteral("Hlaska:"), ComboBox4, 100);
    stop.place(Button3, 120);
    stop.place(Button4, 100);
}

void NetworkEditorPage::CreatePostRows() {
    ComboBox5 = NewDropDownList(this, QStringLiteral("ComboBox5"));
    SpinEdit12 = NumberSpin(this, EditorNumber::PostLocation);
    SpinEdit13 = NumberSpin(this, EditorNumber::PostMapX);
    SpinEdit14 = NumberSpin(this, EditorNumber::PostMapY);
    SpinEdit15 = NumberSpin(this, EditorNumber::PostMapX2);
    SpinEdit16 = NumberSpin(this, EditorNumber::PostMapY2);
    CheckBox4 = FlagBox(this, EditorFlag::PostUseVe);
    CheckBox5 = FlagBox(this, EditorFlag::PostUseZe);
    CheckBox6 = FlagBox(this, EditorFlag::PostSignalmanMale);
    RowPlacer post(this, 125);
    post.field(QStringLiteral("Hláska:"), ComboBox5, 120);
    const struct {
        const char* caption;
        QSpinBox* control;
    } postFields[] = {
        {"Umístění:", SpinEdit12}, {"x:", SpinEdit13},  {"y:", SpinEdit14},
        {"x1:", SpinEdit15},       {"y1:", SpinEdit16},
    };
    for (const auto& field : postFields) {
        post.field(QString::fromUtf8(field.caption), field.control, field.control == SpinEdit12 ? 70 : 56);
    }
    post.place(CheckBox4, 40);
    post.place(CheckBox5, 40);
    post.place(CheckBox6, 48);

    Edit3 = NewEdit(this, QStringLiteral("Edit3"));
    Button5 = NewButton(this, QStringLiteral("Button5"), QStringLiteral("Pridej hlásku"));
    RowPlacer postText(this, 149);
    postText.field(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Hláskař:"), Edit3, 300);
    postText.place(Button5, 100);
}

void NetworkEditorPage::ConnectHandlers() {
    ConnectNumberSpins(this, [this](EditorNumber field, int value) { NumberChanged(field, value); });
    ConnectFlagBoxes(this, [this](EditorFlag field, bool set) { FlagChanged(field, set); });
    connect(ComboBox1, &QComboBox::activated, this, &NetworkEditorPage::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &NetworkEditorPage::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &NetworkEditorPage::ComboBox3Change);
    connect(ComboBox5, &QComboBox::activated, this, &NetworkEditorPage::ComboBox5Change);
    connect(Edit1, &QLineEdit::editingFinished, this, &NetworkEditorPage::Edit1Exit);
    connect(Edit2, &QLineEdit::editingFinished, this, &NetworkEditorPage::Edit2Exit);
    connect(Edit3, &QLineEdit::editingFinished, this, &NetworkEditorPage::Edit3Exit);
    connect(Edit4, &QLineEdit::textChanged, this, &NetworkEditorPage::Edit4Change);
    connect(Button1, &QPushButton::clicked, this, &NetworkEditorPage::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &NetworkEditorPage::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &NetworkEditorPage::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &NetworkEditorPage::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &NetworkEditorPage::Button5Click);
}

void NetworkEditorPage::FillLists() {
    EditorFillingScope filling(state_);
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox5})
        list->clear();
    for (int i = 1; i <= state_.StationCount(); ++i)
        ComboBox1->addItem(state_.StationRecords[i].Nazev);
    for (int i = 1; i <= state_.LineCount(); ++i)
        ComboBox2->addItem(LineLabel(state_, i));
    for (int i = 1; i <= state_.BlockPostCount(); ++i)
        ComboBox5->addItem(state_.BlockPostRecords[i].Nazev);
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox5})
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    // The name shown is the loaded timetable's, or the next keystroke would rename it from the old one.
    ShowTimetableName();
}

void NetworkEditorPage::ShowChosen() {
    ComboBox1Change();
    ComboBox2Change();
    ComboBox5Change();
}

void NetworkEditorPage::Chosen() {
    state_.SelectedStation = ComboBox1->currentIndex() + 1;
    state_.SelectedLine = ComboBox2->currentIndex() + 1;
    state_.SelectedBlockPost = ComboBox5->currentIndex() + 1;
    state_.TrainPathLines.fill(0);
    state_.SelectedTrain = 0;
    RedrawEditorView(state_);
}

void NetworkEditorPage::ShowTimetableName() {
    Edit4->setText(state_.TimetableName);
    Edit4Change();
}

void NetworkEditorPage::ComboBox1Change() {
    if (state_.EditorFilling)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedStation = ComboBox1->currentIndex() + 1;
        if (!state_.StationRecords.valid(state_.SelectedStation))
            return;
        const TStation& s = state_.StationRecords[state_.SelectedStation];
        const bool kinded = s.StationKind != TStationKind::Simulated;
        SpinEdit1->setValue(kinded ? s.Length : 0);
        EnableWithCaption(SpinEdit1, kinded);
        SpinEdit2->setValue(CodeValue(s.StationKind));
        SpinEdit3->setValue(s.MapPos.x());
        SpinEdit4->setValue(s.MapPos.y());
        SpinEdit5->setValue(s.MapPos2.x());
        SpinEdit6->setValue(s.MapPos2.y());
        SpinEdit7->setValue((s.ExitSide[1] + 1) % 2);
        setChecked(CheckBox1, s.VypravciMale);
        setChecked(CheckBox2, s.UseVe);
        setChecked(CheckBox3, s.UseZe);
        Edit1->setText(StationText(s));
    }
    RedrawEditorView(state_);
}

void NetworkEditorPage::ComboBox2Change() {
    if (state_.EditorFilling || ComboBox2->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox3->clear();
        ComboBox4->clear();
        state_.SelectedLine = ComboBox2->currentIndex() + 1;
        if (!state_.LineRecords.valid(state_.SelectedLine))
            return;
        const TLine& l = state_.LineRecords[state_.SelectedLine];
        for (int k = 1; k <= std::min<int>(l.StopCount, LineStopCapacity); ++k)
            ComboBox3->addItem(l.Stops[std::size_t(k)].Nazev);
        const bool stops = ComboBox3->count() > 0;
        EnableWithCaption(ComboBox3, stops);
        EnableWithCaption(Edit2, stops);
        if (stops) {
            ComboBox3->setCurrentIndex(0);
            state_.SelectedStop = 1;
            Edit2->setText(StopText(l.Stops[1]));
        } else {
            Edit2->clear();
        }
        SpinEdit8->setValue(l.Length);
        SpinEdit9->setValue(CodeValue(l.BlockKind));
        const bool blocked = l.BlockKind != TBlockKind::TelephoneOnly;
        SpinEdit10->setValue(blocked ? l.BlockEndIndex[0] : 0);
        SpinEdit11->setValue(blocked ? l.BlockEndIndex[1] : 0);
        EnableWithCaption(SpinEdit10, blocked);
        EnableWithCaption(SpinEdit11, blocked);
        for (int k = 1; k <= std::min<int>(l.BlockPostCount, LinePostCapacity); ++k) {
            const int post = l.Posts[std::size_t(k)];
            ComboBox4->addItem(state_.BlockPostRecords.valid(post) ? state_.BlockPostRecords[post].Nazev
                                                                   : QString());
        }
        EnableWithCaption(ComboBox4, ComboBox4->count() > 0);
        if (ComboBox4->count() > 0)
            ComboBox4->setCurrentIndex(0);
    }
    RedrawEditorView(state_);
}

void NetworkEditorPage::ComboBox3Change() {
    if (state_.EditorFilling)
        return;
    EditorFillingScope filling(state_);
    state_.SelectedStop = ComboBox3->currentIndex() + 1;
    if (!state_.LineRecords.valid(state_.SelectedLine))
        return;
    const TLine& l = state_.LineRecords[state_.SelectedLine];
    if (state_.SelectedStop >= 1 && state_.SelectedStop <= std::min<int>(l.StopCount, LineStopCapacity))
        Edit2->setText(StopText(l.Stops[std::size_t(state_.SelectedStop)]));
}

void NetworkEditorPage::ComboBox5Change() {
    if (state_.EditorFilling || ComboBox5->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedBlockPost = ComboBox5->currentIndex() + 1;
        if (!state_.BlockPostRecords.valid(state_.SelectedBlockPost))
            return;
        const TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
        SpinEdit12->setValue(p.Location);
        SpinEdit13->setValue(p.MapPos.x());
        SpinEdit14->setValue(p.MapPos.y());
        SpinEdit15->setValue(p.MapPos2.x());
        SpinEdit16->setValue(p.MapPos2.y());
        setChecked(CheckBox4, p.UseVe);
        setChecked(CheckBox5, p.UseZe);
        setChecked(CheckBox6, p.HlaskarMale);
        Edit3->setText(BlockPostText(p));
    }
    RedrawEditorView(state_);
}

void NetworkEditorPage::NumberChanged(EditorNumber field, int value) {
    if (state_.EditorFilling)
        return;
    if (const QString refusal = EditorNumberRefusal(state_, field, value); !refusal.isEmpty()) {
        context_.ports.dialogs.showError(refusal);
        ShowChosen(); // the stored numbers again
        return;
    }
    if (!StoreEditorNumber(state_, field, value))
        return;
    if (movesOnTheMap(field))
        RedrawEditorView(state_);
    if (field == EditorNumber::StationKind)
        EnableWithCaption(SpinEdit1, TStationKind(value) != TStationKind::Simulated);
    if (field == EditorNumber::LineBlockKind) {
        EnableWithCaption(SpinEdit10, TBlockKind(value) != TBlockKind::TelephoneOnly);
        EnableWithCaption(SpinEdit11, TBlockKind(value) != TBlockKind::TelephoneOnly);
    }
}

void NetworkEditorPage::FlagChanged(EditorFlag field, bool set) {
    if (!state_.EditorFilling)
        StoreEditorFlag(state_, field, set);
}

bool NetworkEditorPage::TextStored(QLineEdit* edit, bool stored, const QString& refusal) {
    if (stored)
        return true;
    // While the refusal's message is open and the edit takes the focus back, its exits are no new texts.
    context_.refusingText = true;
    context_.ports.dialogs.showError(refusal);
    context_.pages->setCurrentWidget(this);
    edit->setFocus();
    context_.refusingText = false;
    return false;
}

void NetworkEditorPage::RelabelLine(int line) {
    if (line >= 1 && line <= ComboBox2->count())
        ComboBox2->setItemText(line - 1, LineLabel(state_, line));
}

void NetworkEditorPage::Edit1Exit() {
    if (state_.EditorFilling || context_.refusingText || !state_.StationRecords.valid(state_.SelectedStation))
        return;
    TStation& s = state_.StationRecords[state_.SelectedStation];
    if (!TextStored(Edit1, StoreStationText(s, Edit1->text()), QStringLiteral("Chyba v textu stanice")))
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox1->setItemText(state_.SelectedStation - 1, s.Nazev);
        ComboBox1->setCurrentIndex(state_.SelectedStation - 1);
        for (int k = 1; k <= std::min<int>(s.ExitCount, ExitCapacity); ++k)
            RelabelLine(s.ExitLine[std::size_t(k)]);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    RedrawEditorView(state_);
}

void NetworkEditorPage::Edit2Exit() {
    if (state_.EditorFilling || context_.refusingText || !state_.LineRecords.valid(state_.SelectedLine))
        return;
    TLine& l = state_.LineRecords[state_.SelectedLine];
    if (state_.SelectedStop < 1 || state_.SelectedStop > std::min<int>(l.StopCount, LineStopCapacity))
        return;
    TLineStop& stop = l.Stops[std::size_t(state_.SelectedStop)];
    if (!TextStored(Edit2, StoreStopText(stop, Edit2->text()), QStringLiteral("Chyba v textu zastávky")))
        return;
    EditorFillingScope filling(state_);
    ComboBox3->setItemText(state_.SelectedStop - 1, stop.Nazev);
    ComboBox3->setCurrentIndex(state_.SelectedStop - 1);
}

void NetworkEditorPage::Edit3Exit() {
    if (state_.EditorFilling || context_.refusingText ||
        !state_.BlockPostRecords.valid(state_.SelectedBlockPost))
        return;
    TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
    if (!TextStored(Edit3, StoreBlockPostText(p, Edit3->text()), QStringLiteral("Chyba v textu hlásky")))
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox5->setItemText(state_.SelectedBlockPost - 1, p.Nazev);
        ComboBox5->setCurrentIndex(state_.SelectedBlockPost - 1);
        if (p.Line != 0) {
            RelabelLine(p.Line);
            ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
        }
    }
    RedrawEditorView(state_);
}

void NetworkEditorPage::Edit4Change() {
    state_.TimetableName = Edit4->text().left(255);
    if (state_.EditorMode)
        window()->setWindowTitle(state_.BaseCaption + QStringLiteral(" - ") + state_.TimetableName +
                                 QStringLiteral(" - Pauza"));
}

void NetworkEditorPage::Button1Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorStation(state_, state_.SelectedStation, SpinEdit7->value());
    if (!added.refusal.isEmpty())
        context_.ports.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox1->addItem(state_.StationRecords[added.number].Nazev);
        ComboBox1->setCurrentIndex(added.number - 1);
        ComboBox2->addItem(LineLabel(state_, state_.LineCount()));
        ComboBox2->setCurrentIndex(state_.LineCount() - 1);
    }
    ComboBox1Change();
    ComboBox2Change();
}

void NetworkEditorPage::Button2Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorStop(state_, state_.SelectedLine);
    if (!added.refusal.isEmpty())
        context_.ports.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedStop = added.number;
        ComboBox3->addItem(state_.LineRecords[state_.SelectedLine].Stops[std::size_t(added.number)].Nazev);
        ComboBox3->setCurrentIndex(added.number - 1);
        EnableWithCaption(Edit2, true);
        EnableWithCaption(ComboBox3, true);
    }
    ComboBox3Change();
}

void NetworkEditorPage::Button5Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorBlockPost(state_);
    if (!added.refusal.isEmpty())
        context_.ports.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox5->addItem(state_.BlockPostRecords[added.number].Nazev);
        ComboBox5->setCurrentIndex(added.number - 1);
    }
    ComboBox5Change();
}

void NetworkEditorPage::Button3Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult assigned =
        AssignBlockPostToLine(state_, state_.SelectedBlockPost, state_.SelectedLine);
    if (!assigned.refusal.isEmpty())
        context_.ports.dialogs.showError(assigned.refusal);
    if (assigned.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        RelabelLine(state_.SelectedLine);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    ComboBox2Change();
    ComboBox5Change();
}

void NetworkEditorPage::Button4Click() {
    if (state_.EditorFilling || ComboBox4->currentIndex() < 0)
        return;
    if (!RemoveBlockPostFromLine(state_, state_.SelectedLine, ComboBox4->currentIndex() + 1))
        return;
    {
        EditorFillingScope filling(state_);
        RelabelLine(state_.SelectedLine);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    ComboBox2Change();
}
