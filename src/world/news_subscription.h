// NewsSubscription: which categories of news about one league, team or tournament reach a manager.
#pragma once

#include <cstdint>

class QDataStream;

class NewsSubscription
{
public:
    static constexpr int kCategoryCount = 8;  // the message categories, in code order

    NewsSubscription();
    NewsSubscription(int32_t id, const bool flags[kCategoryCount]);

    // The id and the eight flags. Files of staff record version 9 or older hold an entry of two int32
    // instead, which this reads and drops: false then, and the caller keeps no subscription.
    bool Load(QDataStream& in, int32_t staffRecordVersion);
    void Save(QDataStream& out) const;

    int32_t subscribedId;  // league, team or tournament id, by the list that holds the subscription
    bool categoryFlags[kCategoryCount];
};

// The least bytes one entry takes in a staff record of the version.
int64_t newsSubscriptionMinBytes(int32_t staffRecordVersion);
