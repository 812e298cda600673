// Pages of the long lists.
#include "app/roster/roster_pages.h"

#include <algorithm>

int listPageCount(int rows)
{
    return std::max(1, (std::max(0, rows) + kListPageRows - 1) / kListPageRows);
}

int clampListPage(int page, int rows)
{
    return std::clamp(page, 0, listPageCount(rows) - 1);
}

int steppedListPage(int page, int step, int rows)
{
    // The page is clamped before the step too: page 9 of 150 rows becomes 1, and "Prev" then gives
    // 0.
    return clampListPage(clampListPage(page, rows) + step, rows);
}
