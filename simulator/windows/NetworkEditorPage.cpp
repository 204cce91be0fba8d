// The page "Editace tratí a stanic": stations, lines with their stops and block posts, block posts.

#include "simulator/windows/NetworkEditorPage.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/timetable/SimulatedStation.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/EditorContext.h"
#include "simulator/windows/EditorFieldControls.h"
#include "simulator/windows/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Flags are stored as bytes; any non-zero value checks the box.
void setChecked(QCheckBox* box, std::uint8_t flag) {
    box->setChecked(flag != 0);
}

// True for the map coordinates of stations and block posts, the numbers whose change moves
// something drawn on the panel.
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

// The page keeps the editor context and a reference to its simulation state. The three groups of
// rows are built top to bottom, and the handlers are connected only after every control exists.
NetworkEditorPage::NetworkEditorPage(QWidget* parent, EditorContext& context)
    : QWidget(parent), context_(context), state_(context.state) {
    setObjectName(NetworkEditorPageComponents::Page);
    CreateStationRows();
    CreateLineRows();
    CreatePostRows();
    ConnectHandlers();
}

void NetworkEditorPage::CreateStationRows() {
    stationList = NewDropDownList(this, NetworkEditorPageComponents::StationList);
    stationLength = NumberSpin(this, EditorNumber::StationLength);
    stationKind = NumberSpin(this, EditorNumber::StationKind);
    stationMapX = NumberSpin(this, EditorNumber::StationMapX);
    stationMapY = NumberSpin(this, EditorNumber::StationMapY);
    stationMapX2 = NumberSpin(this, EditorNumber::StationMapX2);
    stationMapY2 = NumberSpin(this, EditorNumber::StationMapY2);
    // The direction of the line a new station gets, 0 or 1; AddStation reads it.
    newLineDirection = NewSpinEdit(this, NetworkEditorPageComponents::NewLineDirection, 0, 1);
    // Each RowPlacer lays one row at the given y, placing captioned fields left to right at the
    // given pixel widths.
    RowPlacer station(this, 5);
    station.field(QStringLiteral("Stanice:"), stationList, 120);
    const struct {
        const char* caption;
        QSpinBox* control;
        int width;
    } stationFields[] = {
        {"Délka:", stationLength, 70},
        {"Typ st.:", stationKind, 36},
        {"x:", stationMapX, 56},
        {"y:", stationMapY, 56},
        {"x1:", stationMapX2, 56},
        {"y1:", stationMapY2, 56},
        {"N.sm.tr.", newLineDirection, 36},
    };
    for (const auto& field : stationFields) {
        station.field(QString::fromUtf8(field.caption), field.control, field.width);
    }

    // The flag boxes are placed without captions, 40 to 48 pixels wide.
    stationUseVe = FlagBox(this, EditorFlag::StationUseVe);
    stationUseZe = FlagBox(this, EditorFlag::StationUseZe);
    dispatcherMale = FlagBox(this, EditorFlag::StationDispatcherMale);
    timetableNameEdit = NewEdit(this, NetworkEditorPageComponents::TimetableNameEdit);
    RowPlacer flags(this, 30);
    flags.place(stationUseVe, 40);
    flags.place(stationUseZe, 40);
    flags.place(dispatcherMale, 48);
    flags.field(QStringLiteral("Název GVD:"), timetableNameEdit, 200);

    stationTextEdit = NewEdit(this, NetworkEditorPageComponents::StationTextEdit);
    addStationButton =
        NewButton(this, NetworkEditorPageComponents::AddStationButton, QStringLiteral("Pridej stanici"));
    RowPlacer stationText(this, 53);
    // The caption lists the semicolon-separated parts of the text that StationText shows and
    // StoreStationText reads back.
    stationText.field(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Vypravci:"), stationTextEdit,
                      300);
    stationText.place(addStationButton, 100);
}

void NetworkEditorPage::CreateLineRows() {
    lineList = NewDropDownList(this, NetworkEditorPageComponents::LineList);
    lineLength = NumberSpin(this, EditorNumber::LineLength);
    // A length is refused below the line's longest train: the figures typed on the way to a length are
    // no lengths, so the field stores once the typing is done (Enter, another field, the arrows).
    lineLength->setKeyboardTracking(false);
    lineBlockKind = NumberSpin(this, EditorNumber::LineBlockKind);
    lineBlockEnd0 = NumberSpin(this, EditorNumber::LineBlockEnd0);
    lineBlockEnd1 = NumberSpin(this, EditorNumber::LineBlockEnd1);
    stopList = NewDropDownList(this, NetworkEditorPageComponents::StopList);
    addStopButton =
        NewButton(this, NetworkEditorPageComponents::AddStopButton, QStringLiteral("Přidej zastávku"));
    RowPlacer line(this, 77);
    line.field(QStringLiteral("Trať:"), lineList, 150);
    line.field(QStringLiteral("Délka:"), lineLength, 70);
    line.field(QStringLiteral("Typ z.z.:"), lineBlockKind, 36);
    line.field(QStringLiteral("PB0:"), lineBlockEnd0, 36);
    line.field(QStringLiteral("PB1:"), lineBlockEnd1, 36);
    line.field(QStringLiteral("Zast.:"), stopList, 100);
    line.place(addStopButton, 100);

    stopTextEdit = NewEdit(this, NetworkEditorPageComponents::StopTextEdit);
    linePostList = NewDropDownList(this, NetworkEditorPageComponents::LinePostList);
    assignPostButton = NewButton(this, NetworkEditorPageComponents::AssignPostButton,
                                 QStringLiteral("Přiřaď hlásku k trati"));
    removePostButton =
        NewButton(this, NetworkEditorPageComponents::RemovePostButton, QStringLiteral("Odstr. hl. z trati"));
    RowPlacer stop(this, 100);
    // The same pattern as the station text: a stop's parts separated by semicolons.
    stop.field(QStringLiteral("Nazev;Zkratka;Umisteni;DelkaNast:"), stopTextEdit, 180);
    stop.field(QStringLiteral("Hlaska:"), linePostList, 100);
    stop.place(assignPostButton, 120);
    stop.place(removePostButton, 100);
}

void NetworkEditorPage::CreatePostRows() {
    postList = NewDropDownList(this, NetworkEditorPageComponents::PostList);
    postLocation = NumberSpin(this, EditorNumber::PostLocation);
    postMapX = NumberSpin(this, EditorNumber::PostMapX);
    postMapY = NumberSpin(this, EditorNumber::PostMapY);
    postMapX2 = NumberSpin(this, EditorNumber::PostMapX2);
    postMapY2 = NumberSpin(this, EditorNumber::PostMapY2);
    postUseVe = FlagBox(this, EditorFlag::PostUseVe);
    postUseZe = FlagBox(this, EditorFlag::PostUseZe);
    signalmanMale = FlagBox(this, EditorFlag::PostSignalmanMale);
    RowPlacer post(this, 125);
    post.field(QStringLiteral("Hláska:"), postList, 120);
    const struct {
        const char* caption;
        QSpinBox* control;
    } postFields[] = {
        {"Umístění:", postLocation}, {"x:", postMapX},   {"y:", postMapY},
        {"x1:", postMapX2},          {"y1:", postMapY2},
    };
    for (const auto& field : postFields) {
        // Only the location field is wider, at 70 pixels; the four map coordinates get 56.
        post.field(QString::fromUtf8(field.caption), field.control, field.control == postLocation ? 70 : 56);
    }
    post.place(postUseVe, 40);
    post.place(postUseZe, 40);
    post.place(signalmanMale, 48);

    postTextEdit = NewEdit(this, NetworkEditorPageComponents::PostTextEdit);
    addPostButton =
        NewButton(this, NetworkEditorPageComponents::AddPostButton, QStringLiteral("Pridej hlásku"));
    RowPlacer postText(this, 149);
    postText.field(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Hláskař:"), postTextEdit, 300);
    postText.place(addPostButton, 100);
}

// Number spins and flag boxes each go through one handler keyed by their field. The lists use
// activated, which fires only on the user's choice, so setCurrentIndex in the fill code does not
// select anything. The text edits store on editingFinished, while the timetable name stores on
// every text change.
void NetworkEditorPage::ConnectHandlers() {
    ConnectNumberSpins(this, [this](EditorNumber field, int value) { NumberChanged(field, value); });
    ConnectFlagBoxes(this, [this](EditorFlag field, bool set) { FlagChanged(field, set); });
    connect(stationKind, &QSpinBox::editingFinished, this, &NetworkEditorPage::StationKindConfirmed);
    connect(stationList, &QComboBox::activated, this, &NetworkEditorPage::StationChosen);
    connect(lineList, &QComboBox::activated, this, &NetworkEditorPage::LineChosen);
    connect(stopList, &QComboBox::activated, this, &NetworkEditorPage::StopChosen);
    connect(postList, &QComboBox::activated, this, &NetworkEditorPage::PostChosen);
    connect(stationTextEdit, &QLineEdit::editingFinished, this, &NetworkEditorPage::StationTextEntered);
    connect(stopTextEdit, &QLineEdit::editingFinished, this, &NetworkEditorPage::StopTextEntered);
    connect(postTextEdit, &QLineEdit::editingFinished, this, &NetworkEditorPage::PostTextEntered);
    connect(timetableNameEdit, &QLineEdit::textChanged, this, &NetworkEditorPage::TimetableNameChanged);
    connect(addStationButton, &QPushButton::clicked, this, &NetworkEditorPage::AddStation);
    connect(addStopButton, &QPushButton::clicked, this, &NetworkEditorPage::AddStop);
    connect(assignPostButton, &QPushButton::clicked, this, &NetworkEditorPage::AssignPost);
    connect(removePostButton, &QPushButton::clicked, this, &NetworkEditorPage::RemovePost);
    connect(addPostButton, &QPushButton::clicked, this, &NetworkEditorPage::AddPost);
}

// Records are 1-based and list items 0-based, so record i is item i-1. Each list starts on its
// first item when it has any, and on none when it is empty.
void NetworkEditorPage::FillLists() {
    EditorFillingScope filling(state_);
    for (QComboBox* list : {stationList, lineList, postList})
        list->clear();
    for (int i = 1; i <= state_.StationCount(); ++i)
        stationList->addItem(state_.StationRecords[i].Nazev);
    for (int i = 1; i <= state_.LineCount(); ++i)
        lineList->addItem(LineLabel(state_, i));
    for (int i = 1; i <= state_.BlockPostCount(); ++i)
        postList->addItem(state_.BlockPostRecords[i].Nazev);
    for (QComboBox* list : {stationList, lineList, postList})
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    // The name shown is the loaded timetable's, or the next keystroke would rename it from the old one.
    ShowTimetableName();
}

// Shows the stored records for the three current list choices again; each method returns early
// while filling.
void NetworkEditorPage::ShowChosen() {
    StationChosen();
    LineChosen();
    PostChosen();
}

// Takes the selections from the lists, clears the marked train path and deselects the train, then
// redraws the panel.
void NetworkEditorPage::Chosen() {
    state_.SelectedStation = stationList->currentIndex() + 1;
    state_.SelectedLine = lineList->currentIndex() + 1;
    state_.SelectedBlockPost = postList->currentIndex() + 1;
    state_.TrainPathLines.fill(0);
    state_.SelectedTrain = 0;
    context_.showStateOnPanel();
}

void NetworkEditorPage::ShowTimetableName() {
    timetableNameEdit->setText(state_.TimetableName);
    TimetableNameChanged();
}

// Stores the list choice and fills the station's fields inside the filling scope, so the field
// handlers do not store them back. An invalid number returns from within the scope without
// redrawing the panel. A simulated station shows length 0 in a disabled field.
void NetworkEditorPage::StationChosen() {
    if (state_.EditorFilling)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedStation = stationList->currentIndex() + 1;
        if (!state_.StationRecords.valid(state_.SelectedStation))
            return;
        const TStation& s = state_.StationRecords[state_.SelectedStation];
        const bool kinded = s.StationKind != TStationKind::Simulated;
        stationLength->setValue(kinded ? s.Length : 0);
        EnableWithCaption(stationLength, kinded);
        stationKind->setValue(CodeValue(s.StationKind));
        stationMapX->setValue(s.MapPos.x());
        stationMapY->setValue(s.MapPos.y());
        stationMapX2->setValue(s.MapPos2.x());
        stationMapY2->setValue(s.MapPos2.y());
        // Shows the opposite of exit side 1: a stored 0 shows 1, and a stored 1 shows 0.
        newLineDirection->setValue((s.ExitSide[1] + 1) % 2);
        setChecked(dispatcherMale, s.VypravciMale);
        setChecked(stationUseVe, s.UseVe);
        setChecked(stationUseZe, s.UseZe);
        stationTextEdit->setText(StationText(s));
    }
    context_.showStateOnPanel();
}

// Rebuilds the stop and post sublists for the chosen line, with counts capped at the list
// capacities. Stops are 1-based, so the first is selected as stop 1. A telephone-only block shows
// both ends as 0, disabled.
void NetworkEditorPage::LineChosen() {
    if (state_.EditorFilling || lineList->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        stopList->clear();
        linePostList->clear();
        state_.SelectedLine = lineList->currentIndex() + 1;
        if (!state_.LineRecords.valid(state_.SelectedLine))
            return;
        const TLine& l = state_.LineRecords[state_.SelectedLine];
        for (int k = 1; k <= std::min<int>(l.StopCount, LineStopCapacity); ++k)
            stopList->addItem(l.Stops[std::size_t(k)].Nazev);
        const bool stops = stopList->count() > 0;
        EnableWithCaption(stopList, stops);
        EnableWithCaption(stopTextEdit, stops);
        if (stops) {
            stopList->setCurrentIndex(0);
            state_.SelectedStop = 1;
            stopTextEdit->setText(StopText(l.Stops[1]));
        } else {
            stopTextEdit->clear();
        }
        lineLength->setValue(l.Length);
        lineBlockKind->setValue(CodeValue(l.BlockKind));
        const bool blocked = l.BlockKind != TBlockKind::TelephoneOnly;
        lineBlockEnd0->setValue(blocked ? l.BlockEndIndex[0] : 0);
        lineBlockEnd1->setValue(blocked ? l.BlockEndIndex[1] : 0);
        EnableWithCaption(lineBlockEnd0, blocked);
        EnableWithCaption(lineBlockEnd1, blocked);
        for (int k = 1; k <= std::min<int>(l.BlockPostCount, LinePostCapacity); ++k) {
            const int post = l.Posts[std::size_t(k)];
            // A post number without a record still gets an empty item, so item k-1 keeps matching
            // the line's post slot k, the slot RemovePost passes on.
            linePostList->addItem(state_.BlockPostRecords.valid(post) ? state_.BlockPostRecords[post].Nazev
                                                                      : QString());
        }
        EnableWithCaption(linePostList, linePostList->count() > 0);
        if (linePostList->count() > 0)
            linePostList->setCurrentIndex(0);
    }
    context_.showStateOnPanel();
}

// Unlike the other choices, a stop choice does not redraw the panel. A stop outside the line's
// count leaves the text edit as it was.
void NetworkEditorPage::StopChosen() {
    if (state_.EditorFilling)
        return;
    EditorFillingScope filling(state_);
    state_.SelectedStop = stopList->currentIndex() + 1;
    if (!state_.LineRecords.valid(state_.SelectedLine))
        return;
    const TLine& l = state_.LineRecords[state_.SelectedLine];
    if (state_.SelectedStop >= 1 && state_.SelectedStop <= std::min<int>(l.StopCount, LineStopCapacity))
        stopTextEdit->setText(StopText(l.Stops[std::size_t(state_.SelectedStop)]));
}

// Fills the block post's fields from its record inside the filling scope, then redraws the panel.
void NetworkEditorPage::PostChosen() {
    if (state_.EditorFilling || postList->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedBlockPost = postList->currentIndex() + 1;
        if (!state_.BlockPostRecords.valid(state_.SelectedBlockPost))
            return;
        const TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
        postLocation->setValue(p.Location);
        postMapX->setValue(p.MapPos.x());
        postMapY->setValue(p.MapPos.y());
        postMapX2->setValue(p.MapPos2.x());
        postMapY2->setValue(p.MapPos2.y());
        setChecked(postUseVe, p.UseVe);
        setChecked(postUseZe, p.UseZe);
        setChecked(signalmanMale, p.HlaskarMale);
        postTextEdit->setText(BlockPostText(p));
    }
    context_.showStateOnPanel();
}

// A refusal is checked before anything is stored. A refused value shows its message and the stored
// numbers again, which puts the spin back. When StoreEditorNumber stores nothing, nothing is
// redrawn.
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
        context_.showStateOnPanel();
    // The kind decides the length shown and how the network view draws the station; a station made
    // simulated again has lost its length.
    if (field == EditorNumber::StationKind)
        StationChosen();
    // The block-end fields are enabled from the value just typed, not from the record.
    if (field == EditorNumber::LineBlockKind) {
        EnableWithCaption(lineBlockEnd0, TBlockKind(value) != TBlockKind::TelephoneOnly);
        EnableWithCaption(lineBlockEnd1, TBlockKind(value) != TBlockKind::TelephoneOnly);
    }
}

void NetworkEditorPage::StationKindConfirmed() {
    // A station of kind 0 without its track shows 0, and 0 typed over it changes no value: the
    // confirmation stores it, which binds the station to the built-in track. A station that cannot be
    // bound is told why only on Enter, which leaves the field its focus: moving the focus on (a click
    // elsewhere, Tab) confirms nothing there.
    if (state_.EditorFilling || stationKind->value() != CodeValue(TStationKind::Simulated) ||
        !SimulatedWithoutTrack(state_, state_.SelectedStation))
        return;
    // Stores the kind only on Enter, which leaves the field its focus, or when the station can be
    // bound to the built-in track.
    if (stationKind->hasFocus() || CanBindToBuiltInTrack(state_, state_.SelectedStation))
        NumberChanged(EditorNumber::StationKind, stationKind->value());
}

// Flags are stored directly, with no refusal and no redraw.
void NetworkEditorPage::FlagChanged(EditorFlag field, bool set) {
    if (!state_.EditorFilling)
        StoreEditorFlag(state_, field, set);
}

// Returns the stored flag unchanged. On a refusal it shows the message, brings this page forward
// and gives the edit the focus. refusingText is set only for that time, so the edit's exits
// meanwhile are ignored.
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

// Numbers outside the list, such as 0 for no line, are ignored.
void NetworkEditorPage::RelabelLine(int line) {
    if (line >= 1 && line <= lineList->count())
        lineList->setItemText(line - 1, LineLabel(state_, line));
}

// After storing, the station's item is renamed and each line through its exits, up to
// ExitCapacity, is relabelled. The line list's selection is then set back to SelectedLine.
void NetworkEditorPage::StationTextEntered() {
    if (state_.EditorFilling || context_.refusingText || !state_.StationRecords.valid(state_.SelectedStation))
        return;
    TStation& s = state_.StationRecords[state_.SelectedStation];
    if (!TextStored(stationTextEdit, StoreStationText(s, stationTextEdit->text()),
                    TextRefusal(stationTextEdit->text(), QStringLiteral("Chyba v textu stanice"))))
        return;
    {
        EditorFillingScope filling(state_);
        stationList->setItemText(state_.SelectedStation - 1, s.Nazev);
        stationList->setCurrentIndex(state_.SelectedStation - 1);
        for (int k = 1; k <= std::min<int>(s.ExitCount, ExitCapacity); ++k)
            RelabelLine(s.ExitLine[std::size_t(k)]);
        lineList->setCurrentIndex(state_.SelectedLine - 1);
    }
    context_.showStateOnPanel();
}

void NetworkEditorPage::StopTextEntered() {
    if (state_.EditorFilling || context_.refusingText || !state_.LineRecords.valid(state_.SelectedLine))
        return;
    TLine& l = state_.LineRecords[state_.SelectedLine];
    // Only a stop within the line's count, capped at capacity, can take the text.
    if (state_.SelectedStop < 1 || state_.SelectedStop > std::min<int>(l.StopCount, LineStopCapacity))
        return;
    TLineStop& stop = l.Stops[std::size_t(state_.SelectedStop)];
    if (!TextStored(stopTextEdit, StoreStopText(stop, stopTextEdit->text()),
                    TextRefusal(stopTextEdit->text(), QStringLiteral("Chyba v textu zastávky"))))
        return;
    EditorFillingScope filling(state_);
    stopList->setItemText(state_.SelectedStop - 1, stop.Nazev);
    stopList->setCurrentIndex(state_.SelectedStop - 1);
}

void NetworkEditorPage::PostTextEntered() {
    if (state_.EditorFilling || context_.refusingText ||
        !state_.BlockPostRecords.valid(state_.SelectedBlockPost))
        return;
    TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
    if (!TextStored(postTextEdit, StoreBlockPostText(p, postTextEdit->text()),
                    TextRefusal(postTextEdit->text(), QStringLiteral("Chyba v textu hlásky"))))
        return;
    {
        EditorFillingScope filling(state_);
        postList->setItemText(state_.SelectedBlockPost - 1, p.Nazev);
        postList->setCurrentIndex(state_.SelectedBlockPost - 1);
        // A Line of 0 means the post is on no line, so no line label is renewed.
        if (p.Line != 0) {
            RelabelLine(p.Line);
            lineList->setCurrentIndex(state_.SelectedLine - 1);
        }
    }
    context_.showStateOnPanel();
}

// A refused name is put back under a signal blocker, because setText would emit textChanged and
// re-enter this slot. In editor mode the title is built as the base caption, the name and "Pauza".
void NetworkEditorPage::TimetableNameChanged() {
    if (const QString refusal = StoreTimetableName(state_, timetableNameEdit->text()); !refusal.isEmpty()) {
        {
            // Only the restoring setText is silenced; the blocker ends with its scope, before the
            // error is shown.
            const QSignalBlocker quiet(timetableNameEdit);
            timetableNameEdit->setText(state_.TimetableName);
        }
        context_.ports.dialogs.showError(refusal);
        return;
    }
    if (state_.EditorMode)
        window()->setWindowTitle(state_.BaseCaption + QStringLiteral(" - ") + state_.TimetableName +
                                 QStringLiteral(" - Pauza"));
}

void NetworkEditorPage::AddStation() {
    if (state_.EditorFilling)
        return;
    // The refusal and the number are read separately: a message may be shown even when something
    // was added, and a number of 0 means nothing was added.
    const EditorResult added = AddEditorStation(state_, state_.SelectedStation, newLineDirection->value());
    if (!added.refusal.isEmpty())
        context_.ports.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        stationList->addItem(state_.StationRecords[added.number].Nazev);
        stationList->setCurrentIndex(added.number - 1);
        // A new station brings a new line, taken to be the last one, number LineCount().
        lineList->addItem(LineLabel(state_, state_.LineCount()));
        lineList->setCurrentIndex(state_.LineCount() - 1);
    }
    // The fields are filled after the scope closes, since both methods return early while filling.
    StationChosen();
    LineChosen();
}

void NetworkEditorPage::AddStop() {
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
        // The new stop's number is also its 1-based place in the stop list.
        stopList->addItem(state_.LineRecords[state_.SelectedLine].Stops[std::size_t(added.number)].Nazev);
        stopList->setCurrentIndex(added.number - 1);
        EnableWithCaption(stopTextEdit, true);
        EnableWithCaption(stopList, true);
    }
    StopChosen();
}

void NetworkEditorPage::AddPost() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorBlockPost(state_);
    if (!added.refusal.isEmpty())
        context_.ports.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        // The new post goes to the end of the post list, at item number-1.
        postList->addItem(state_.BlockPostRecords[added.number].Nazev);
        postList->setCurrentIndex(added.number - 1);
    }
    PostChosen();
}

void NetworkEditorPage::AssignPost() {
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
        lineList->setCurrentIndex(state_.SelectedLine - 1);
    }
    // LineChosen refills the line's post sublist with the newly assigned post, then PostChosen
    // shows the chosen post again.
    LineChosen();
    PostChosen();
}

void NetworkEditorPage::RemovePost() {
    if (state_.EditorFilling || linePostList->currentIndex() < 0)
        return;
    // The sublist item plus one is the post's slot on the line, kept aligned by LineChosen.
    if (!RemoveBlockPostFromLine(state_, state_.SelectedLine, linePostList->currentIndex() + 1))
        return;
    {
        EditorFillingScope filling(state_);
        RelabelLine(state_.SelectedLine);
        lineList->setCurrentIndex(state_.SelectedLine - 1);
    }
    LineChosen();
}
