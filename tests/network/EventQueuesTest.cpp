/*
 * Checks the station and block-post event queues. Entries are appended in call order whatever
 * their due time, are read from index 1, and removing one shifts the later entries down.
 * AddStationEvent and AddBlockPostEvent throw EventQueueFull once a queue holds its capacity, and
 * the entries already stored stay as they were.
 */
#include "simulator/network/EventQueues.h"

#include "simulator/network/NetworkModel.h"

#include <gtest/gtest.h>

// The second entry is due earlier (0.4 against 0.6) yet stays second, so the queue is not sorted
// by due time; index 3 lies past the count of 2 and throws.
TEST(EventQueue, AppendsInOrderWhateverTheDueTime) {
    StationEventQueue q;
    EXPECT_TRUE(q.append({StationEventCode::AllowOnwardDeparture, 0.6, 1, 2}));
    EXPECT_TRUE(q.append({StationEventCode::PanelSignalBackToStop, 0.4, 3, 0}));
    EXPECT_EQ(q.count(), 2);
    EXPECT_EQ(q[1].Code, StationEventCode::AllowOnwardDeparture);
    EXPECT_EQ(q[2].Code, StationEventCode::PanelSignalBackToStop);
    EXPECT_THROW(q[3], RecordIndexError);
}

TEST(EventQueue, RemovingMovesLaterEntriesDown) {
    BlockPostEventQueue q;
    for (int k : {1, 2, 3})
        q.append({BlockPostEventCode::ReportPassedTrain, 0.1, k, 0});
    q.removeAt(1);
    EXPECT_EQ(q.count(), 2);
    EXPECT_EQ(q[1].Param1, 2);
    EXPECT_EQ(q[2].Param1, 3);
    q.removeAt(2);
    EXPECT_EQ(q.count(), 1);
    EXPECT_EQ(q[1].Param1, 2);
}

// A record has to exist before the network-level add can reach its queue. Each loop fills a queue
// exactly to capacity with Param1 = k, so the last stored entry carries the capacity itself.
TEST(EventQueue, FullQueuesRefuseLoudly) {
    NetworkModel network;
    network.StationRecords.allocate(1);
    network.StationRecords.add(TStation{});
    network.BlockPostRecords.allocate(1);
    network.BlockPostRecords.add(TBlockPost{});
    for (int k = 1; k <= StationEventCapacity; ++k)
        AddStationEvent(network, StationEventCode::DispatchFromPlatform, k, 0, 1, 0.5);
    for (int k = 1; k <= BlockPostEventCapacity; ++k)
        AddBlockPostEvent(network, BlockPostEventCode::ReportPassedTrain, k, 0, 1, 0.5);
    EXPECT_THROW(AddStationEvent(network, StationEventCode::DispatchFromPlatform, 0, 0, 1, 0.5),
                 EventQueueFull);
    EXPECT_THROW(AddBlockPostEvent(network, BlockPostEventCode::ReportPassedTrain, 0, 0, 1, 0.5),
                 EventQueueFull);
    const TStation& s = network.StationRecords[1];
    EXPECT_EQ(s.EventCount(), StationEventCapacity);
    EXPECT_EQ(s.Events[StationEventCapacity].Param1, StationEventCapacity);
    EXPECT_EQ(network.BlockPostRecords[1].EventCount(), BlockPostEventCapacity);
}
