#pragma once

#include "MainWindowFixture.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/OutgoingCallWindow.h"

#include <QAction>

// The main window on the default timetable with the two call dialogs the telephone opens.
class CallDialogsFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        copyDefaultTimetable();
        windows.incomingCallWindow = &incomingCall;
        windows.outgoingCallWindow = &outgoingCall;
        incomingCall.setState(&state);
        outgoingCall.setContext(&state, &world.ports);
    }
    void TearDown() override {
        form.reset();
        windows.incomingCallWindow = nullptr;
        windows.outgoingCallWindow = nullptr;
        MainWindowFixture::TearDown();
    }

    // The main window shown, its first tick done and the clock at 50 times speed, ticked by hand.
    MainWindow& startAtFullSpeed() { return startAtFullSpeed(world.ports); }
    MainWindow& startAtFullSpeed(Ports& ports) {
        MainWindow& f = start(ports);
        tickByHand();
        showAndPaint();
        f.Tick();
        QCoreApplication::processEvents();
        f.menu.SpeedItem(50)->trigger();
        return f;
    }

    IncomingCallWindow incomingCall;
    OutgoingCallWindow outgoingCall;
};
