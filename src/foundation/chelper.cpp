// CHelper: construction, the small text helpers of the rating and history tables, and the player-list filter's
// fields (its test of a player reads the world: database/player_filter.cpp).
#include "foundation/chelper.h"

#include <cmath>

CHelper* g_CHelper = nullptr;
PlayerFilterServices g_PlayerFilterServices;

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

void CHelper::ResetFilter()
{
    filter = PlayerFilter();
}

double CHelper::FilterStarValue(double rating)
{
    double value = rating - 4.5;
    if (value < 0.0)
        value = 0.0;
    const double whole = std::floor(value);
    // Half a star more when the value rounded half away from zero lies above the whole part.
    return std::round(value) > whole ? whole + 0.5 : whole;
}

// The meta-object code of CHelper lives in this file's object, so linking the helper pulls in nothing else.
#include "moc_chelper.cpp"
