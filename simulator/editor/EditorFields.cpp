#include "simulator/editor/EditorFields.h"

#include "simulator/app/SimState.h"

namespace {

std::uint8_t byte(int value) {
    return std::uint8_t(value & 0xFF);
}

} // namespace

bool StoreEditorSpin(SimState& state, int spinEdit, int value) {
    if (spinEdit >= 1 && spinEdit <= 6) {
        if (!state.StationRecords.valid(state.SelectedStation))
            return false;
        TStation& s = state.StationRecords[state.SelectedStation];
        switch (spinEdit) {
        case 1:
            s.Length = value;
            break;
        case 2:
            s.StationKind = TStationKind(byte(value));
            break;
        case 3:
            s.MapPos.setX(value);
            break;
        case 4:
            s.MapPos.setY(value);
            break;
        case 5:
            s.MapPos2.setX(value);
            break;
        default:
            s.MapPos2.setY(value);
            break;
        }
        return true;
    }
    if (spinEdit >= 8 && spinEdit <= 11) {
        if (!state.LineRecords.valid(state.SelectedLine))
            return false;
        TLine& l = state.LineRecords[state.SelectedLine];
        switch (spinEdit) {
        case 8:
            l.Length = value;
            break;
        case 9:
            l.BlockKind = TBlockKind(byte(value));
            break;
        case 10:
            l.BlockEndIndex[0] = byte(value);
            break;
        default:
            l.BlockEndIndex[1] = byte(value);
            break;
        }
        return true;
    }
    if (spinEdit >= 12 && spinEdit <= 16) {
        if (!state.BlockPostRecords.valid(state.SelectedBlockPost))
            return false;
        TBlockPost& p = state.BlockPostRecords[state.SelectedBlockPost];
        switch (spinEdit) {
        case 12:
            p.Location = value;
            break;
        case 13:
            p.MapPos.setX(value);
            break;
        case 14:
            p.MapPos.setY(value);
            break;
        case 15:
            p.MapPos2.setX(value);
            break;
        default:
            p.MapPos2.setY(value);
            break;
        }
        return true;
    }
    if (spinEdit >= 17 && spinEdit <= 22) {
        if (!state.TimetableTrains.valid(state.SelectedTrain))
            return false;
        TTrain& t = state.TimetableTrains[state.SelectedTrain];
        switch (spinEdit) {
        case 17:
            t.TrainLength = value;
            break;
        case 18:
            t.TrainNumber = value;
            break;
        case 19:
            t.BaseSpeed = byte(value);
            break;
        case 20:
            t.HeadDir = byte(value);
            t.RearDir = byte(value);
            break;
        case 21:
            t.PrepTime = value / 1440.0;
            break;
        default:
            t.Probability = byte(value);
            break;
        }
        return true;
    }
    return false;
}

bool StoreEditorCheck(SimState& state, int checkBox, bool checked) {
    const std::uint8_t flag = checked ? 1 : 0;
    if (checkBox >= 1 && checkBox <= 3) {
        if (!state.StationRecords.valid(state.SelectedStation))
            return false;
        TStation& s = state.StationRecords[state.SelectedStation];
        (checkBox == 1 ? s.VypravciMale : checkBox == 2 ? s.UseVe : s.UseZe) = flag;
        return true;
    }
    if (checkBox >= 4 && checkBox <= 6) {
        if (!state.BlockPostRecords.valid(state.SelectedBlockPost))
            return false;
        TBlockPost& p = state.BlockPostRecords[state.SelectedBlockPost];
        (checkBox == 4 ? p.UseVe : checkBox == 5 ? p.UseZe : p.HlaskarMale) = flag;
        return true;
    }
    return false;
}
