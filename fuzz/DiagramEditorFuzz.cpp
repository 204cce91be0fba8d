// Fuzz target of the diagram editor: a random sequence of the commands its windows call, with random
// arguments, applied to a diagram opened from a file (the stored files of every version, a small one the
// editor saved, and a large one, as the input's first byte picks): the station list editor (cells typed
// as their masks let them, kind boxes, OK with either answer, cancel), "Nový", the train editor (the
// highlight moved, numbers typed, points inserted and deleted, times typed through the time mask, the
// two check boxes, the label questions), label picking, dragging and dropping, the import of an export
// text, zooming, scrolling, panning, the train search, and saving and opening again. Then the diagram is
// drawn as the window shows it, by the drawing that followed the commands, and must be what a fresh
// drawing shows; and saved: the file must open with every field it holds as the commands left it, and
// save again to the same bytes. After every command the index by which the drawing finds the diagram's
// parts is made, as the window's drawing makes it, and must be the one the document makes anew: a
// command that changed the document without saying so would leave it stale.

#include "FuzzCheck.h"
#include "FuzzDiagram.h"
#include "FuzzRun.h"
#include "common/CodePage1250.h"
#include "grafikon/NetworkDiagram.h"
#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/drawing/DiagramFrame.h"
#include "grafikon/model/DiagramCommands.h"
#include "grafikon/model/DiagramFile.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/EditorTextUtils.h"
#include "grafikon/model/ExportImport.h"
#include "grafikon/model/LabelEditing.h"
#include "grafikon/model/StationListEditing.h"
#include "grafikon/model/TrainEditing.h"
#include "grafikon/model/ViewCommands.h"
#include "grafikon/model/ZoomCommands.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

using namespace grafikon;

namespace {

// The longest sequence tried: enough for a few dialogs' worth of edits, short enough for the time limit.
constexpr int MaxCommands = 120;
// A large network (more route points than this) costs more per command, in the saving and reading
// back and above all in building its index anew to check it: on it a sequence is shorter, and the
// index is checked after every few commands and after the last instead of after each one.
constexpr size_t MostStopsOfSmallDocument = 2000;
constexpr int MaxCommandsOnLargeNetwork = 40;
constexpr int CommandsPerIndexCheckOnLargeNetwork = 10;
const QSize PaintBox(1000, 600);

// Every question is answered from the input; nothing shown is kept.
class ScriptedDialogs : public EditorDialogPort {
public:
    explicit ScriptedDialogs(FuzzedDataProvider& input) : input_(input) {}
    void showError(const QString&) override {}
    void showErrorWithHelp(const QString&) override {}
    void showInformation(const QString&) override {}
    bool askYesNo(const QString&) override { return input_.ConsumeBool(); }

private:
    FuzzedDataProvider& input_;
};

enum class Command : std::uint8_t {
    OpenStations,
    TypeStationCell,
    ClickKindBox,
    CloseStations,
    NewDocument,
    OpenTrains,
    MoveTrainHighlight,
    TypeTrainNumber,
    InsertStation,
    InsertKilometre,
    TypeRouteTime,
    DeleteRoutePoint,
    TickCancelling,
    TickOnDemand,
    CloseTrains,
    PickLabel,
    DragLabel,
    DropLabel,
    Import,
    Zoom,
    ScrollByKey,
    Pan,
    FindTrain,
    EndHighlight,
    SaveAndOpen,
    kMaxValue = SaveAndOpen
};

// Characters the names and numbers are made of: letters of the code page, blanks, digits, separators the
// export uses and one character the code page lacks.
const QString Alphabet = QStringLiteral("Os Mn0123456789 áčěřšžýÍŮ-+:\t?€中");

QString AnyText(FuzzedDataProvider& in, int longest) {
    const int size = in.ConsumeIntegralInRange(0, longest);
    QString text;
    for (int i = 0; i < size; ++i)
        text += Alphabet[in.ConsumeIntegralInRange<qsizetype>(0, Alphabet.size() - 1)];
    return text;
}

// A kilometre cell takes up to four digits; a new row starts with four blanks.
QString KmCellText(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return QStringLiteral("    ");
    return QString::number(in.ConsumeIntegralInRange(0, 9999)).left(in.ConsumeIntegralInRange(0, 4));
}

// A time cell as its mask gives it: digits or blanks in "hh:mm".
QString TimeCellText(FuzzedDataProvider& in) {
    QString shown = QStringLiteral("__:__");
    for (int place : {0, 1, 3, 4})
        if (in.ConsumeBool())
            shown[place] = QChar(u'0' + in.ConsumeIntegralInRange(0, 9));
    return MaskedTimeText(shown, u'_');
}

QString ExportTime(FuzzedDataProvider& in) {
    QString time = QStringLiteral("%1:%2")
                       .arg(in.ConsumeIntegralInRange(0, 25), 2, 10, QChar(u'0'))
                       .arg(in.ConsumeIntegralInRange(0, 59), 2, 10, QChar(u'0'));
    if (in.ConsumeBool())
        time +=
            QStringLiteral("%1%2").arg(in.ConsumeBool() ? u'+' : u'-').arg(in.ConsumeIntegralInRange(0, 99));
    return time;
}

// An export text of a few trains through the diagram's stations (and now and then one it lacks).
QByteArray ExportText(FuzzedDataProvider& in, const DiagramDocument& doc) {
    QString text;
    const int trains = in.ConsumeIntegralInRange(1, 3);
    for (int t = 0; t < trains; ++t) {
        text += AnyText(in, 12) + QStringLiteral("\r\n");
        const int points = in.ConsumeIntegralInRange(0, 5);
        for (int p = 0; p < points; ++p) {
            const int station = in.ConsumeIntegralInRange(0, int(doc.Stations().size()));
            text +=
                station < int(doc.Stations().size()) ? doc.Stations()[size_t(station)].Name : AnyText(in, 8);
            text += u'\t' + (in.ConsumeBool() ? ExportTime(in) : QString()) + u'\t';
            text += (in.ConsumeBool() ? ExportTime(in) : QString()) + QStringLiteral("\r\n");
        }
        text += QStringLiteral("--------\r\n");
    }
    return toCp1250(text);
}

// The editor as its windows hold it between commands, on the document opened.
class Editor {
public:
    Editor(FuzzedDataProvider& in, DiagramDocument opened) : in_(in), dialogs_(in), doc_(std::move(opened)) {}

    void run(Command command);
    const DiagramDocument& document() const { return doc_; }
    // The diagram shown as the paint box shows it in the view the commands left, by the drawing that
    // followed them, and as a fresh drawing shows it.
    void draw();
    void checkIndex();

private:
    bool dialogOpen() const { return stationBackup_ || trainGrid_; }
    LabelMetrics metrics() const { return view_.labelMetrics(); }
    const TGraphTrain* currentTrain() const {
        return currentTrain_ >= 0 && size_t(currentTrain_) < doc_.Trains().size()
                   ? &doc_.Trains()[size_t(currentTrain_)]
                   : nullptr;
    }
    int routeRows() { return currentTrain() ? int(currentTrain()->Stops.size()) + 1 : 1; }
    // The current train is the highlighted row's.
    void highlightTrainRow(int row) {
        trainRow_ = row;
        currentTrain_ = row >= 1 && size_t(row) <= doc_.Trains().size() ? row - 1 : -1;
    }
    void moveStationCursor(int row) {
        if (row != stationRow_)
            ShowRowKind(doc_, row);
        stationRow_ = row;
    }

    void stationCommand(Command command);
    void trainCommand(Command command);
    void labelCommand(Command command);
    void viewCommand(Command command);

    FuzzedDataProvider& in_;
    ScriptedDialogs dialogs_;
    DiagramDocument doc_;
    DiagramView view_;
    DiagramDrawing drawing_;
    ScrollState bars_;
    QPoint panStart_;
    StationGrid stationGrid_{{}};
    std::optional<std::vector<TGraphStationKind>> stationBackup_; // the station editor is open
    int stationRow_ = 1;
    int stationColumn_ = 1;
    std::optional<QStringList> trainGrid_; // the train editor is open
    int trainRow_ = 1;
    int currentTrain_ = -1;
    std::optional<LabelDrag> drag_;
};

void Editor::run(Command command) {
    switch (command) {
    case Command::OpenStations:
    case Command::TypeStationCell:
    case Command::ClickKindBox:
    case Command::CloseStations:
        stationCommand(command);
        return;
    case Command::OpenTrains:
    case Command::MoveTrainHighlight:
    case Command::TypeTrainNumber:
    case Command::InsertStation:
    case Command::InsertKilometre:
    case Command::TypeRouteTime:
    case Command::DeleteRoutePoint:
    case Command::TickCancelling:
    case Command::TickOnDemand:
    case Command::CloseTrains:
        trainCommand(command);
        return;
    case Command::PickLabel:
    case Command::DragLabel:
    case Command::DropLabel:
        labelCommand(command);
        return;
    default:
        if (!dialogOpen())
            viewCommand(command);
    }
}

void Editor::stationCommand(Command command) {
    if (command == Command::OpenStations) {
        if (dialogOpen())
            return;
        stationBackup_ = BeginEditStations(doc_, stationGrid_);
        stationRow_ = 1;
        stationColumn_ = 1;
        ShowRowKind(doc_, 1);
        return;
    }
    if (!stationBackup_)
        return;
    switch (command) {
    case Command::TypeStationCell: {
        const int row = in_.ConsumeIntegralInRange(1, int(stationGrid_.size()));
        const int column = in_.ConsumeIntegralInRange(1, 2);
        moveStationCursor(row);
        stationColumn_ = column;
        if (StoreStationCell(stationGrid_, row, column, column == 1 ? AnyText(in_, 60) : KmCellText(in_)))
            return; // refused with its message: the cell shows what it had
        int cursorRow = stationRow_;
        StationCellEdited(doc_, stationGrid_, row, column, cursorRow, stationColumn_);
        moveStationCursor(cursorRow);
        return;
    }
    case Command::ClickKindBox: {
        KindBoxes boxes = ShowRowKind(doc_, stationRow_);
        const auto box = KindBox(in_.ConsumeIntegralInRange(0, int(boxes.size()) - 1));
        boxes[size_t(box)] = !boxes[size_t(box)];
        StoreKindFlags(doc_, stationRow_, ClickKindBox(boxes, box));
        return;
    }
    default:
        if (in_.ConsumeBool())
            ApplyStationGrid(doc_, stationGrid_, dialogs_);
        else
            CancelEditStations(doc_, *stationBackup_);
        stationBackup_.reset();
    }
}

void Editor::trainCommand(Command command) {
    if (command == Command::OpenTrains) {
        if (dialogOpen() || doc_.NoDocument())
            return;
        trainGrid_.emplace();
        for (const TGraphTrain& train : doc_.Trains())
            trainGrid_->append(train.Number);
        trainGrid_->append(QString());
        highlightTrainRow(std::max(int(doc_.Trains().size()), 1));
        return;
    }
    if (!trainGrid_)
        return;
    const TGraphTrain* train = currentTrain();
    const auto current = size_t(currentTrain_);
    switch (command) {
    case Command::MoveTrainHighlight:
        highlightTrainRow(in_.ConsumeIntegralInRange(1, int(trainGrid_->size())));
        return;
    case Command::TypeTrainNumber: {
        highlightTrainRow(in_.ConsumeIntegralInRange(1, int(trainGrid_->size())));
        (*trainGrid_)[trainRow_ - 1] = AnyText(in_, 25);
        int cursor = trainRow_;
        TrainNumberEdited(doc_, *trainGrid_, trainRow_, cursor, in_.ConsumeBool(), currentTrain_);
        highlightTrainRow(cursor);
        return;
    }
    case Command::InsertStation: {
        if (!train || doc_.Stations().empty())
            return;
        const QStringList items = StationListItems(doc_);
        int station = in_.ConsumeIntegralInRange(0, int(items.size()) - 1);
        if (in_.ConsumeBool()) { // "Dopravny a odbočky": the arrow keys skip to a traffic point
            const bool down = in_.ConsumeBool();
            station = std::clamp(NextTrafficPoint(items, station, station + (down ? 1 : -1), down), 0,
                                 int(items.size()) - 1);
        }
        const InsertMode mode = in_.ConsumeBool() ? InsertMode::AtCursor : InsertMode::AtEnd;
        InsertRoutePoint(doc_, current, station + 1, mode, in_.ConsumeIntegralInRange(1, routeRows()));
        return;
    }
    case Command::InsertKilometre:
        if (!train)
            return;
        InsertRoutePoint(doc_, current, in_.ConsumeIntegralInRange(-999, 999) - BareKmOffset,
                         InsertMode::AtEnd, 1);
        return;
    case Command::TypeRouteTime:
        if (!train)
            return;
        SetRouteTime(doc_, current, in_.ConsumeIntegralInRange(1, routeRows()), TimeCellText(in_));
        return;
    case Command::DeleteRoutePoint:
        if (!train)
            return;
        DeleteRouteRow(doc_, current, in_.ConsumeIntegralInRange(1, routeRows()));
        return;
    case Command::TickCancelling:
        if (train)
            SetCancelling(doc_, current, !train->Cancelling);
        return;
    case Command::TickOnDemand:
        if (train)
            SetOnDemand(doc_, current, !train->OnDemand);
        return;
    default:
        FinishEditTrains(doc_, dialogs_, metrics());
        trainGrid_.reset();
    }
}

void Editor::labelCommand(Command command) {
    if (dialogOpen())
        return;
    switch (command) {
    case Command::PickLabel: {
        if (doc_.TrainLabels().empty() || drag_)
            return;
        // Aimed at a label's reference point, where its outline lies, now and then beside it.
        const TTrainLabel& label =
            doc_.TrainLabels()[in_.ConsumeIntegralInRange<size_t>(0, doc_.TrainLabels().size() - 1)];
        const DiagramGeometry g{view_.ZoomLevel, view_.Scale, doc_.MaxKm()};
        const QPoint aim(g.imageX(label.Time) + 40 - 5 * view_.HScrollPos,
                         g.imageY(label.Km) - 2 * view_.VScrollPos);
        drag_ = PickLabelAt(
            doc_, view_, aim + QPoint(in_.ConsumeIntegralInRange(-8, 8), in_.ConsumeIntegralInRange(-8, 8)));
        return;
    }
    case Command::DragLabel:
        if (drag_)
            DragLabel(*drag_,
                      QPoint(in_.ConsumeIntegralInRange(-100, PaintBox.width() + 100),
                             in_.ConsumeIntegralInRange(-100, PaintBox.height() + 100)),
                      in_.ConsumeBool());
        return;
    default:
        if (!drag_)
            return;
        DropLabel(doc_, view_, *drag_, in_.ConsumeBool(), in_.ConsumeIntegralInRange(0, PaintBox.height()),
                  in_.ConsumeBool(), in_.ConsumeBool(), dialogs_);
        drag_.reset();
    }
}

void Editor::viewCommand(Command command) {
    switch (command) {
    case Command::NewDocument:
        NewDocument(doc_);
        EmptyFirstStationRow(stationGrid_);
        return;
    case Command::Import:
        ApplyGraphExport(doc_, ExportText(in_, doc_), dialogs_, metrics());
        return;
    case Command::Zoom:
        if (in_.ConsumeBool())
            ZoomIn(view_, bars_, PaintBox);
        else
            ZoomOut(view_, bars_, PaintBox);
        return;
    case Command::ScrollByKey:
        ScrollByKey(view_, bars_, ArrowKey(in_.ConsumeIntegralInRange(0, 3)), in_.ConsumeBool());
        return;
    case Command::Pan:
        PanTo(view_, bars_, panStart_,
              QPoint(in_.ConsumeIntegralInRange(0, PaintBox.width()),
                     in_.ConsumeIntegralInRange(0, PaintBox.height())));
        return;
    case Command::FindTrain:
        FindTrain(view_, doc_, dialogs_, AnyText(in_, 6));
        return;
    case Command::EndHighlight:
        EndHighlight(view_);
        return;
    default:
        // Saving without a document does nothing.
        if (!doc_.NoDocument())
            FuzzCheck(ReadDiagram(doc_, WriteDiagram(doc_), QStringLiteral("fuzz.gvd"), metrics()) ==
                          GvdReadResult::Ok,
                      "a saved diagram opens again");
    }
}

void Editor::checkIndex() {
    // What drawing would find the parts by now: what the index kept, and what a change made anew.
    FuzzCheck(CurrentIndex(drawing_, doc_) == BuildDiagramIndex(doc_),
              "the index follows every change of the document");
}

void Editor::draw() {
    ShowView(drawing_, PaintBox, doc_, view_);
    DiagramDrawing fresh;
    // Cut into bands, drawn one after another on this thread: the picture is the one drawn whole.
    fresh.bands.count = 3;
    DiagramView freshView = view_;
    ShowView(fresh, PaintBox, doc_, freshView);
    FuzzCheck(drawing_.frame.image == fresh.frame.image, "the drawing shows what a fresh drawing shows");
}

// The first field the file holds in which the opened diagram differs from the one the commands made;
// empty when there is none. The reader puts the labels in reverse order, makes labels for a file without
// any and gives a station without a kind record one, put first.
std::string FirstStoredDifference(const DiagramDocument& made, const DiagramDocument& opened) {
    if (made.Stations().size() != opened.Stations().size())
        return "station count";
    for (size_t i = 0; i < made.Stations().size(); ++i)
        if (made.Stations()[i].Name != opened.Stations()[i].Name ||
            made.Stations()[i].Km != opened.Stations()[i].Km)
            return "station " + std::to_string(i + 1);
    if (made.Trains().size() != opened.Trains().size())
        return "train count";
    for (size_t i = 0; i < made.Trains().size(); ++i)
        if (!(made.Trains()[i] == opened.Trains()[i]))
            return "train " + std::to_string(i + 1);
    if (opened.StationKinds().size() < made.StationKinds().size())
        return "kind count";
    const size_t added = opened.StationKinds().size() - made.StationKinds().size();
    for (size_t i = 0; i < made.StationKinds().size(); ++i)
        if (!(*made.StationKinds()[i] == *opened.StationKinds()[added + i]))
            return "kind " + std::to_string(i + 1);
    if (made.TrainLabels().empty())
        return {};
    if (made.TrainLabels().size() != opened.TrainLabels().size())
        return "label count";
    for (size_t i = 0; i < made.TrainLabels().size(); ++i)
        if (!(made.TrainLabels()[i] == opened.TrainLabels()[opened.TrainLabels().size() - 1 - i]))
            return "label " + std::to_string(i + 1);
    return {};
}

// Saved and opened: every field as the commands left it, and saved again, the same bytes.
void CheckSavedDiagramOpensAsItWas(const DiagramDocument& doc) {
    if (doc.NoDocument())
        return;
    const QByteArray saved = WriteDiagram(doc);
    DiagramDocument opened;
    FuzzCheck(ReadDiagram(opened, saved, {}, PlainLabelMetrics()) == GvdReadResult::Ok,
              "a saved diagram opens again");
    const std::string difference = FirstStoredDifference(doc, opened);
    if (!difference.empty())
        std::fprintf(stderr, "opened differently: %s\n", difference.c_str());
    FuzzCheck(difference.empty(), "a saved diagram opens with every field as it was made");
    std::vector<TTrainLabel> labels;
    if (!doc.TrainLabels().empty())
        labels.assign(opened.TrainLabels().rbegin(), opened.TrainLabels().rend());
    DocumentCommands::SetTrainLabels(opened, std::move(labels));
    std::vector<TGraphStationKind> kinds;
    const size_t added = opened.StationKinds().size() - doc.StationKinds().size();
    for (size_t i = added; i < opened.StationKinds().size(); ++i)
        kinds.push_back(*opened.StationKinds()[i]);
    DocumentCommands::SetStationKinds(opened, kinds);
    FuzzCheck(WriteDiagram(opened) == saved, "an opened diagram saves to the bytes it was opened from");
}

size_t StopCount(const DiagramDocument& doc) {
    size_t stops = 0;
    for (const TGraphTrain& train : doc.Trains())
        stops += train.Stops.size();
    return stops;
}

DiagramDocument Opened(const QByteArray& bytes) {
    DiagramDocument doc;
    FuzzCheck(ReadDiagram(doc, bytes, QStringLiteral("fuzz.gvd"), PlainLabelMetrics()) == GvdReadResult::Ok,
              "a stored diagram opens");
    return doc;
}

// The diagrams the editor starts from, opened once: the stored files of every version, the small diagram
// saved by this editor, and a network of 60 stations and 300 trains.
const std::vector<DiagramDocument>& OpenedFiles() {
    static const std::vector<DiagramDocument> files = [] {
        std::vector<DiagramDocument> opened;
        const QDir corpus(QStringLiteral(SIM_GVD_CORPUS_DIR));
        for (const QString& name :
             corpus.entryList({QStringLiteral("version*.gvd")}, QDir::Files, QDir::Name)) {
            QFile file(corpus.filePath(name));
            FuzzCheck(file.open(QIODevice::ReadOnly), "a stored diagram is there");
            opened.push_back(Opened(file.readAll()));
        }
        FuzzCheck(opened.size() == 10, "a stored diagram of every version");
        opened.push_back(Opened(WriteDiagram(SeedDiagram())));
        opened.push_back(Opened(WriteDiagram(NetworkDiagram(60, 300))));
        return opened;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    StartOffscreenGuiApplication(); // picking labels measures them in the label fonts
    OpenedFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const InputTimer timer(data, size);
    FuzzedDataProvider in(data, size);
    const std::vector<DiagramDocument>& files = OpenedFiles();
    // A copy of its own: the commands leave the diagram opened as it was.
    Editor editor(in, files[in.ConsumeIntegralInRange<size_t>(0, files.size() - 1)]);
    const bool large = StopCount(editor.document()) > MostStopsOfSmallDocument;
    const int commands = large ? MaxCommandsOnLargeNetwork : MaxCommands;
    const int checkEvery = large ? CommandsPerIndexCheckOnLargeNetwork : 1;
    for (int i = 0; i < commands && in.remaining_bytes() > 0; ++i) {
        editor.run(in.ConsumeEnum<Command>());
        if ((i + 1) % checkEvery == 0 || i + 1 == commands || in.remaining_bytes() == 0)
            editor.checkIndex();
    }
    editor.draw();
    CheckSavedDiagramOpensAsItWas(editor.document());
    return 0;
}
