#include "grafikon/model/StationListEditing.h"

#include "common/CodePage1250.h"
#include "grafikon/model/PathLabels.h"

#include <algorithm>

namespace grafikon {

namespace {

using enum KindBox;

struct KindRule {
    KindBox box;
    std::vector<KindBox> clearedWhenChecked;
    std::vector<KindBox> keepWithoutDopravna; // unchecked: Dopravna comes back unless one of these is on
};

const std::vector<KindRule>& KindRules() {
    static const std::vector<KindRule> rules = {
        {Dopravna, {Hradlo, Hlaska, Odbocka, Zastavka, Nakladiste, Kilometr}, {}},
        {Hradlo, {Dopravna, Hlaska, Odbocka, Kilometr}, {Zastavka, Nakladiste}},
        {Hlaska, {Dopravna, Hradlo, Odbocka, Kilometr}, {Zastavka, Nakladiste}},
        {Odbocka, {Dopravna, Hradlo, Hlaska, Kilometr}, {Zastavka, Nakladiste}},
        {Zastavka, {Dopravna, Kilometr}, {Nakladiste, Hradlo, Hlaska, Odbocka}},
        {Nakladiste, {Dopravna, Kilometr}, {Zastavka, Hradlo, Hlaska, Odbocka}},
        {Kilometr, {Dopravna, Hradlo, Hlaska, Odbocka, Zastavka, Nakladiste}, {}},
    };
    return rules;
}

bool& Box(KindBoxes& boxes, KindBox box) {
    return boxes[size_t(box)];
}

StationKindRef FindKind(const DiagramDocument& doc, int row) {
    const auto found = std::find_if(doc.StationKinds.begin(), doc.StationKinds.end(),
                                    [&](const StationKindRef& k) { return k->StationNo == row; });
    return found == doc.StationKinds.end() ? nullptr : *found;
}

KindBoxes BoxesOf(const TGraphStationKind& k) {
    return {k.Dopravna != 0, k.Hradlo != 0,     k.Hlaska != 0,  k.Odbocka != 0,
            k.Zastavka != 0, k.Nakladiste != 0, k.Kilometr != 0};
}

bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

std::vector<TGraphStationKind> BeginEditStations(const DiagramDocument& doc, StationGrid& grid) {
    if (doc.NoDocument) {
        grid.resize(1);
    } else {
        grid.clear();
        for (const TGraphStation& station : doc.Stations)
            grid.push_back({station.Name, QString::number(station.Km)});
        if (grid.size() < size_t(MaxStations))
            grid.push_back({});
    }
    if (grid.empty())
        grid.push_back({});
    std::vector<TGraphStationKind> backup;
    for (const StationKindRef& kind : doc.StationKinds)
        backup.push_back(*kind);
    return backup;
}

void EmptyFirstStationRow(StationGrid& grid) {
    if (grid.empty())
        grid.push_back({});
    grid.front() = {};
}

void CancelEditStations(DiagramDocument& doc, const std::vector<TGraphStationKind>& backup) {
    DrawingChanged(doc);
    doc.StationKinds.clear();
    for (const TGraphStationKind& kind : backup)
        doc.StationKinds.push_back(std::make_shared<TGraphStationKind>(kind));
    LinkStationKinds(doc, MissingKind::Leave);
}

void ApplyStationGrid(DiagramDocument& doc, const StationGrid& grid, EditorDialogPort& dialogs) {
    if (grid.size() <= 1 && (grid.empty() || grid[0].name.isEmpty() || Blank(grid[0].km))) {
        doc.NoDocument = true;
        FreeStations(doc);
        BuildStationKmTable(doc);
        BuildTimeLabels(doc);
        return;
    }
    doc.NoDocument = false;
    if (dialogs.askYesNo(DeleteTrainsQuestion))
        FreeTrains(doc);
    FreeStations(doc);
    size_t count = grid.size();
    if (Blank(grid.back().name) || Blank(grid.back().km))
        --count;
    count = std::min(count, size_t(MaxStations));
    for (size_t i = 0; i < count; ++i) {
        bool ok = false;
        const int km = grid[i].km.trimmed().toInt(&ok);
        doc.Stations.push_back({grid[i].name.trimmed().left(StationNameCapacity), ok ? km : 0, nullptr});
    }
    LinkStationKinds(doc, MissingKind::Leave);
    BuildStationKmTable(doc);
    // The minute digits of the trains kept stand at their stations' new kilometres.
    BuildTimeLabels(doc);
}

std::optional<QString> StoreStationCell(StationGrid& grid, int row, int column, const QString& text) {
    if (row < 1 || size_t(row) > grid.size())
        return std::nullopt;
    if (column == 1) {
        if (const QString refusal = Cp1250Refusal(text); !refusal.isEmpty())
            return refusal;
        grid[size_t(row) - 1].name = text;
    } else {
        grid[size_t(row) - 1].km = text;
    }
    return std::nullopt;
}

void StationCellEdited(DiagramDocument& doc, StationGrid& grid, int editedRow, int editedColumn,
                       int& cursorRow, int& cursorColumn) {
    if (grid.empty())
        grid.push_back({});
    if (!grid.back().name.isEmpty() && !Blank(grid.back().km) && grid.size() < size_t(MaxStations))
        grid.push_back({QString(), QStringLiteral("    ")});
    while (grid.size() >= 2 && grid.back().name.isEmpty() && Blank(grid.back().km) &&
           (grid[grid.size() - 2].name.isEmpty() || Blank(grid[grid.size() - 2].km))) {
        const int before = int(grid.size()) - 1;
        std::erase(doc.OldDopravnaList, before);
        if (cursorRow == int(grid.size()))
            --cursorRow;
        grid.pop_back();
    }
    if (cursorRow == editedRow && cursorColumn == editedColumn) {
        if (editedColumn == 1) {
            cursorColumn = 2;
        } else if (editedRow < int(grid.size())) {
            cursorColumn = 1;
            ++cursorRow;
        }
    }
}

KindBoxes ShowRowKind(DiagramDocument& doc, int row) {
    if (const StationKindRef kind = FindKind(doc, row))
        return BoxesOf(*kind);
    auto kind = std::make_shared<TGraphStationKind>();
    kind->StationNo = row;
    kind->Dopravna = 1;
    doc.StationKinds.insert(doc.StationKinds.begin(), kind);
    return BoxesOf(*kind);
}

KindBoxes ClickKindBox(KindBoxes boxes, KindBox clicked) {
    for (const KindRule& rule : KindRules()) {
        if (rule.box != clicked)
            continue;
        if (Box(boxes, clicked)) {
            for (KindBox other : rule.clearedWhenChecked)
                Box(boxes, other) = false;
        } else if (std::none_of(rule.keepWithoutDopravna.begin(), rule.keepWithoutDopravna.end(),
                                [&](KindBox b) { return Box(boxes, b); })) {
            Box(boxes, Dopravna) = true;
        }
    }
    return boxes;
}

void StoreKindFlags(DiagramDocument& doc, int row, const KindBoxes& boxes) {
    DrawingChanged(doc); // the station's line is drawn in its kind's pen
    StationKindRef kind = FindKind(doc, row);
    if (!kind) {
        kind = std::make_shared<TGraphStationKind>();
        kind->StationNo = row;
        doc.StationKinds.push_back(kind);
    }
    kind->Dopravna = boxes[size_t(Dopravna)];
    kind->Hradlo = boxes[size_t(Hradlo)];
    kind->Hlaska = boxes[size_t(Hlaska)];
    kind->Odbocka = boxes[size_t(Odbocka)];
    kind->Zastavka = boxes[size_t(Zastavka)];
    kind->Nakladiste = boxes[size_t(Nakladiste)];
    kind->Kilometr = boxes[size_t(Kilometr)];
}

} // namespace grafikon
