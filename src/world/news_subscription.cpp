// NewsSubscription: construction and its form inside the staff record.
#include "world/news_subscription.h"

#include <QtCore/QDataStream>

namespace {
// The first staff record version whose subscription entries hold the category flags.
constexpr int32_t kFlagsSinceVersion = 10;
}  // namespace

NewsSubscription::NewsSubscription() : subscribedId(-1)
{
    for (bool& flag : categoryFlags)
        flag = false;
}

NewsSubscription::NewsSubscription(int32_t id, const bool flags[kCategoryCount]) : subscribedId(id)
{
    for (int i = 0; i < kCategoryCount; ++i)
        categoryFlags[i] = flags[i];
}

bool NewsSubscription::Load(QDataStream& in, int32_t staffRecordVersion)
{
    if (staffRecordVersion < kFlagsSinceVersion) {
        int32_t oldId = 0, oldValue = 0;
        in >> oldId >> oldValue;
        return false;
    }
    in >> subscribedId;
    for (bool& flag : categoryFlags)
        in >> flag;
    return true;
}

void NewsSubscription::Save(QDataStream& out) const
{
    out << subscribedId;
    for (bool flag : categoryFlags)
        out << flag;
}

int64_t newsSubscriptionMinBytes(int32_t staffRecordVersion)
{
    return staffRecordVersion < kFlagsSinceVersion ? 8 : 4 + NewsSubscription::kCategoryCount;
}
