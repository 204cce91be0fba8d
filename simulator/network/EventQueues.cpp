/*
 * Appends an event to the queue of a station or block post, found by its number in the record
 * table. A full queue throws EventQueueFull with a Czech message naming that record, so the event
 * never vanishes unnoticed.
 */
#include "simulator/network/EventQueues.h"

#include "simulator/network/NetworkModel.h"

#include <QString>

void AddStationEvent(NetworkModel& network, StationEventCode Code, int Param1, int Param2, int station,
                     double Due) {
    TStation& s = network.StationRecords[station];
    // The record is built in field order (code, due time, then both parameters), which differs
    // from the argument order.
    if (!s.Events.append({Code, Due, Param1, Param2}))
        throw EventQueueFull(
            QStringLiteral("Fronta událostí stanice %1 je plná.").arg(s.Nazev).toStdString());
}

void AddBlockPostEvent(NetworkModel& network, BlockPostEventCode Code, int Param1, int Param2, int post,
                       double Due) {
    TBlockPost& p = network.BlockPostRecords[post];
    if (!p.Events.append({Code, Due, Param1, Param2}))
        throw EventQueueFull(QStringLiteral("Fronta událostí hlásky %1 je plná.").arg(p.Nazev).toStdString());
}
