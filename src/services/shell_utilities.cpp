// Small helpers several screens share.
#include "services/shell_utilities.h"

#include "foundation/random_generator.h"
#include "foundation/settings.h"

bool rollChance(int percent)
{
    const double u = double(g_Random.randInt()) / 4294967295.0;
    return 1.0 + 100.0 * u < double(percent);
}

QString lastGameName()
{
    return g_CSettings ? g_CSettings->last_game : QString();
}
