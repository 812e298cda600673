// The world popup's league pages without widgets: which leagues each page lists and where each button stands.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

class CLeague;
class Nation;

struct WorldMenuButton
{
    int x = 0;
    int y = 0;
    int width = 0;
    QString text;
    const Nation* nation = nullptr;  // a nation's heading (not a league)
    int32_t leagueId = -1;           // a league's button
    bool playable = false;           // a playable league's button looks brighter
};

// The leagues a nation's block of the first page lists: its active leagues that are senior, college or junior A
// leagues, or playable; highest level first.
QList<CLeague*> worldMenuNationLeagues(const Nation& nation);

// The first page, "LEAGUES OF THE WORLD": per nation by name (a leading "The " left out) its heading and its leagues,
// in columns from (20, 45) that break at y 640 inside a nation and at y 580 between nations (while x is below
// 1000); three columns 255 wide, then 235.
QVector<WorldMenuButton> worldMenuFirstPage();

// The second page: the active generic leagues and the active non-senior leagues that are not playable, by name.
QVector<WorldMenuButton> worldMenuSecondPage();

// The right edge of the page's buttons (the width the page needs), at least `minimum`.
int worldMenuPageWidth(const QVector<WorldMenuButton>& buttons, int minimum);
