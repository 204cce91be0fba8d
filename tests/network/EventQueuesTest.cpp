#include "simulator/network/EventQueues.h"

#include "simulator/network/NetworkModel.h"

#include <gtest/gtest.h>

TEST(EventQueue, AppendsInOrderWhateverTheDueTime) {
    EventQueue<StationEventCapacity> q;
    EXPECT_TRUE(q.append({5, 0.6, 1, 2}));
    EXPECT_TRUE(q.append({7, 0.4, 3, 0}));
    EXPECT_EQ(q.count(), 2);
    EXPECT_EQ(q[1].Code, 5);
    EXPECT_EQ(q[2].Code, 7);
    EXPECT_THROW(q[3], RecordIndexError);
}

TEST(EventQueue, RemovingMovesLaterEntriesDown) {
    EventQueue<StationEventCapacity> q;
    for (std::uint8_t code : {1, 2, 3})
        q.append({code, 0.1, code, 0});
    q.removeAt(1);
    EXPECT_EQ(q.count(), 2);
    EXPECT_EQ(q[1].Code, 2);
    EXPECT_EQ(q[2].Param1, 3);
    q.removeAt(2);
    EXPECT_EQ(q.count(), 1);
    EXPECT_EQ(q[1].Code, 2);
}

TEST(EventQueue, FullQueuesRefuseLoudly) {
    NetworkModel network;
    network.StationRecords.allocate(1);
    network.StationRecords.add(TStation{});
    network.BlockPostRecords.allocate(1);
    network.BlockPostRecords.add(TBlockPost{});
    for (int k = 1; k <= StationEventCapacity; ++k)
        AddStationEvent(network, 12, k, 0, 1, 0.5);
    for (int k = 1; k <= BlockPostEventCapacity; ++k)
        AddBlockPostEvent(network, 2, k, 0, 1, 0.5);
    EXPECT_THROW(AddStationEvent(network, 12, 0, 0, 1, 0.5), EventQueueFull);
    EXPECT_THROW(AddBlockPostEvent(network, 2, 0, 0, 1, 0.5), EventQueueFull);
    const TStation& s = network.StationRecords[1];
    EXPECT_EQ(s.EventCount(), StationEventCapacity);
    EXPECT_EQ(s.Events[StationEventCapacity].Param1, StationEventCapacity);
    EXPECT_EQ(network.BlockPostRecords[1].EventCount(), BlockPostEventCapacity);
}
