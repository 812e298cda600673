// CHelper: construction and the small text helpers of the rating and history tables.
#include "foundation/chelper.h"

CHelper::CHelper(QObject* parent) : QObject(parent) {}

CHelper::~CHelper() = default;

QString CHelper::GetPairText(uint16_t first, uint16_t second)
{
    return QStringLiteral("%1-%2").arg(first).arg(second);
}

int16_t CHelper::ClampRating(int16_t value)
{
    // Compared unsigned, so a negative value lands above 21 as well.
    return uint16_t(value) <= 21 ? value : int16_t(21);
}

CHelper* g_CHelper = nullptr;

void CHelper::ResetFilter()
{
    filter = PlayerFilter();
}

bool CHelper::PlayerPassesFilter(const CPlayer*, bool, int32_t) const
{
    return true;
}

double CHelper::FilterStarValue(double rating)
{
    return rating;
}
