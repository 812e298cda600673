// What the editors show beside their records: commissioner mode and the attribute groups' shown values.
#include "app/player/editor_rules.h"

#include "foundation/globals.h"
#include "world/personal.h"

#include <cmath>

bool editorCommissionerMode()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager && manager->commissionerMode;
}

int abilityShownValue(int sum, bool goalieGroup)
{
    if (sum <= 0)
        return sum;
    return int(std::lround(double(sum) / (goalieGroup ? 220.0 : 140.0) * 1000.0));
}
