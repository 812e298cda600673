// Pages of 100 rows in the long player and staff lists: how many pages a list fills and the page kept in range.
#pragma once

constexpr int kListPageRows = 100;

// The pages that `rows` rows fill, at least one: 0 and 100 rows fill one page, 101 to 200 rows two.
int listPageCount(int rows);
// The page held between 0 and the last page of `rows` rows.
int clampListPage(int page, int rows);
// The page after a "Prev" (step -1) or "Next" (step +1), held between 0 and the last page.
int steppedListPage(int page, int step, int rows);
