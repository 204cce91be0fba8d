/*
 * Builds dispatcher-panel records. Each Add function fills one record from its arguments, appends
 * it with RecordArray::add and returns what add returns. SetStartButtonList1 and
 * SetStartButtonList2 fill a start button's route lists after the button has been added.
 * FindPanelSignalLamp looks a lamp up by section and direction.
 */
#include "simulator/station/DispatcherPanelModel.h"

int AddRouteStartButton(RecordArray<TRouteStartButton>& buttons, int X, int Y, ButtonState State,
                        std::uint8_t Group, std::uint8_t PartnerStart, std::uint8_t StartSection,
                        std::uint8_t StartSwitch, std::uint8_t Direction) {
    TRouteStartButton button;
    button.X = X;
    button.Y = Y;
    button.State = State;
    button.Group = Group;
    button.PartnerStart = PartnerStart;
    button.StartSection = StartSection;
    button.StartSwitch = StartSwitch;
    button.Direction = Direction;
    return buttons.add(button);
}

namespace {

void fillList(std::array<std::uint8_t, StartButtonListRoom + 1>& routeList,
              std::array<std::uint8_t, StartButtonListRoom + 1>& endList,
              const std::array<std::uint8_t, StartButtonListFill>& routes,
              const std::array<std::uint8_t, StartButtonListFill>& endButtons, std::uint8_t n) {
    // The lists are read from 1: slot 0 is untouched, and slots above StartButtonListFill keep
    // their values. Example: n = 2 sets slots 1 and 2 from routes[0], routes[1] and their end
    // buttons, and zeroes slots 3 to StartButtonListFill.
    for (int i = 1; i <= StartButtonListFill; ++i) {
        // With n above StartButtonListFill every slot is filled, yet the list count keeps n.
        const bool used = i <= n;
        routeList[std::size_t(i)] = used ? routes[std::size_t(i - 1)] : 0;
        endList[std::size_t(i)] = used ? endButtons[std::size_t(i - 1)] : 0;
    }
}

} // namespace

void SetStartButtonList1(RecordArray<TRouteStartButton>& buttons, int index,
                         const std::array<std::uint8_t, StartButtonListFill>& routes,
                         const std::array<std::uint8_t, StartButtonListFill>& endButtons, std::uint8_t n) {
    // index is used unchecked, so it must name a button that has already been added.
    TRouteStartButton& button = buttons[index];
    fillList(button.RouteList1, button.EndList1, routes, endButtons, n);
    button.List1Count = n;
}

void SetStartButtonList2(RecordArray<TRouteStartButton>& buttons, int index,
                         const std::array<std::uint8_t, StartButtonListFill>& routes,
                         const std::array<std::uint8_t, StartButtonListFill>& endButtons, std::uint8_t n) {
    TRouteStartButton& button = buttons[index];
    fillList(button.RouteList2, button.EndList2, routes, endButtons, n);
    button.List2Count = n;
}

int AddRouteEndButton(RecordArray<TRouteEndButton>& buttons, int X, int Y, ButtonState State,
                      std::uint8_t Section, std::uint8_t Direction) {
    // A new end button starts Released.
    return buttons.add(TRouteEndButton{X, Y, State, PressVariant::Released, Section, Direction});
}

int AddGroupCancelButton(RecordArray<TGroupCancelButton>& buttons, int X, int Y, GroupCancelState State) {
    return buttons.add(TGroupCancelButton{X, Y, State, PressVariant::Released});
}

int AddEmergencyCancelButton(RecordArray<TEmergencyCancelButton>& buttons, int X, int Y, std::uint8_t StartA,
                             std::uint8_t StartB, std::uint8_t Counter) {
    // The record's last field starts at 0.
    return buttons.add(TEmergencyCancelButton{X, Y, StartA, StartB, Counter, 0});
}

int AddCancelCounter(RecordArray<TCancelCounter>& counters, int X, int Y, std::uint8_t Value) {
    return counters.add(TCancelCounter{X, Y, Value});
}

int AddSealedButton(RecordArray<TSealedButton>& buttons, int X, int Y) {
    return buttons.add(TSealedButton{X, Y});
}

int AddPanelSignalLamp(RecordArray<TPanelSignalLamp>& lamps, int X, int Y, SignalOrientation Orientation,
                       std::uint8_t Lit, std::uint8_t Section, int StopDistance, std::uint8_t Direction) {
    // Direction comes before StopDistance in the record, unlike the argument order.
    return lamps.add(TPanelSignalLamp{X, Y, Orientation, Lit, Section, Direction, StopDistance});
}

int AddBlockEnd(RecordArray<TBlockEnd>& blockEnds, const TBlockEnd& built) {
    TBlockEnd blockEnd = built;
    // Whatever the built record carries, a new block end starts free, with the line clear and
    // nothing pressed.
    blockEnd.State = BlockState::Free;
    blockEnd.LineClear = 1;
    blockEnd.Pressed = {};
    return blockEnds.add(blockEnd);
}

int FindPanelSignalLamp(const RecordArray<TPanelSignalLamp>& lamps, std::uint8_t Section,
                        std::uint8_t Direction) {
    // The first matching lamp wins; 0 means no lamp has that section and direction.
    for (int i = 1; i <= lamps.count(); ++i)
        if (lamps[i].Section == Section && lamps[i].Direction == Direction)
            return i;
    return 0;
}
