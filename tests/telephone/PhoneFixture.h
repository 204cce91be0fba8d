#pragma once

#include "fakes/NetworkFixture.h"

// The player's station Tarnovec (1) with three neighbours and the far sides played by hand:
//
//   Alfa (2)  == line 1, telephone only ==            Tarnovec (1)
//   Beta (3)  == line 2, telephone, posts P1 (1), P2 (2) ==  Tarnovec
//   Gama (4)  == line 3, line block ==                Tarnovec
//
// Every line runs from the neighbour (end 0) to Tarnovec (end 1). Tarnovec's phone links are 1 Alfa,
// 2 Beta, 3 Gama; its post links 1 P1, 2 P2 (P2 is nearest to Tarnovec), and so are Beta's. Each
// neighbour's link 1 leads to Tarnovec; each post's links are 1 Beta and 2 Tarnovec. The helpers write
// the far side's records as the neighbour dispatchers and the block-post keepers do.
struct PhoneFixture : NetworkFixture {
    static constexpr int Ta = 1;
    static constexpr int Alfa = 2;
    static constexpr int Beta = 3;
    static constexpr int Gama = 4;

    PhoneFixture();

    TStation& ta() { return s.StationRecords[Ta]; }

    // A live train with entries at Tarnovec (from, to) and at the neighbour it leaves for or comes from.
    int addTrain(int number, int from, int to, double planArrival, double planDeparture);
    TTimetableEntry& taEntry(int train);
    TTimetableEntry& entryAt(int station, int train);

    // The player's call: the line key, the ringing key, the far side picking up, the handset.
    void callStation(int link);
    void farStationPicksUp(int station);
    void postJoins(int post);
    void lift();
    // Chooses the kind and the train (by number) in the outgoing dialog.
    void choose(const QString& kind, int trainNumber);
    // "Za&volat" and the dialog's timer: the message goes out.
    void send();
    // The far station answers the player's message.
    void farAnswers(int station, TReplyState replyState, const QString& reason = {});
    void postReplies(int post, TPostReplyState replyState);

    // A neighbour rings the player with a message, the player answers with the key, the neighbour
    // speaks.
    void neighbourCalls(int station, TMessageKind kind, int train, double time);
    void neighbourSpeaks(int station);
    void neighbourHangsUp(int station);

    void update(); // the tick's telephone step
};
