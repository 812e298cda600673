// The world popup's two league pages: the nation blocks and league buttons of each, in their columns.
#include "app/navigation/world_menu_layout.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/nation_orders.h"

#include <algorithm>

namespace {

// Turns the global nation and league lists into flat vectors of positioned buttons, one builder
// per page. Both builders filter, stable-sort and then walk a running cursor that gives each
// button its x, y and width. The nation page also asks for each nation's own leagues and puts a
// heading above them. The page width is computed afterwards from the finished buttons. The global
// lists are read but not reordered, because sorting happens on local copies.
struct Columns
{
    int x = 20;
    int y = 45;
    int width = 255;
    int started = 0;
    void next()
    {
        // The step uses the old width before it changes, so columns start at x 20, 275, 530, 785
        // and 1020; the one at 785 is the first 235 wide.
        x += width;
        y = 45;
        if (++started == 3)
            width = 235;
    }
};

}  // namespace

QList<CLeague*> worldMenuNationLeagues(const Nation& nation)
{
    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive() || league->GetNationIndex() != uint16_t(nation.GetIndex()))
            continue;
        const int type = league->m_iLeagueType;
        if (type == LEAGUE_SENIOR || type == LEAGUE_COLLEGE || type == LEAGUE_JUNIOR_A || league->m_bPlayable)
            leagues.append(league);
    }
    // Stable, so leagues of equal level keep their order in g_LeagueList.
    std::stable_sort(leagues.begin(), leagues.end(), LessByLeagueLevelDesc);
    return leagues;
}

QVector<WorldMenuButton> worldMenuFirstPage()
{
    QList<Nation*> nations;
    for (Nation* nation : qAsConst(g_NationList))
        if (nation)
            nations.append(nation);
    // Nulls were dropped above, so the comparison gets real nations.
    std::stable_sort(nations.begin(), nations.end(), LessByNationName);
    QVector<WorldMenuButton> buttons;
    Columns c;
    for (const Nation* nation : qAsConst(nations)) {
        const QList<CLeague*> leagues = worldMenuNationLeagues(*nation);
        if (leagues.isEmpty())
            continue;
        WorldMenuButton heading;
        heading.x = c.x;
        heading.y = c.y;
        heading.width = c.width;
        heading.text = nation->GetName().toUpper();
        heading.nation = nation;
        buttons.append(heading);
        c.y += 17;
        for (int i = 0; i < leagues.size(); ++i) {
            const CLeague* league = leagues.at(i);
            WorldMenuButton button;
            button.x = c.x;
            button.y = c.y;
            button.width = c.width;
            button.text = league->GetName();
            button.leagueId = league->GetId();
            button.playable = league->m_bPlayable;
            buttons.append(button);
            // A break inside a nation needs another league to follow; after the last one the
            // decision is left to the check below the loop. The heading is not repeated in the new
            // column.
            if (c.y < 640)
                c.y += 17;
            else if (i + 1 < leagues.size())
                c.next();
            else
                c.y += 17;
        }
        // With a heading at 45 and one league at 62, y goes 79, 81, then 98 for the next heading.
        c.y += 2;
        if (c.y >= 580 && c.x < 1000)
            c.next();
        else
            c.y += 17;
    }
    return buttons;
}

QVector<WorldMenuButton> worldMenuSecondPage()
{
    QList<CLeague*> leagues;
    // A generic league passes whatever its type. A college league that is not playable meets the
    // tests of both pages.
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() &&
            (league->m_bGeneric || (!league->m_bPlayable && league->m_iLeagueType != LEAGUE_SENIOR)))
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), LessByLeagueName);
    QVector<WorldMenuButton> buttons;
    Columns c;
    for (const CLeague* league : qAsConst(leagues)) {
        WorldMenuButton button;
        button.x = c.x;
        button.y = c.y;
        button.width = c.width;
        button.text = league->GetName();
        button.leagueId = league->GetId();
        buttons.append(button);
        // Rows run from 45 to 640 in steps of 17, which makes 36 buttons per full column.
        if (c.y < 640)
            c.y += 17;
        else
            c.next();
    }
    return buttons;
}

int worldMenuPageWidth(const QVector<WorldMenuButton>& buttons, int minimum)
{
    // A button at x 785 with width 235 needs 785 + 235 + 20 = 1040; an empty page returns the
    // minimum.
    int right = minimum;
    for (const WorldMenuButton& b : buttons)
        right = std::max(right, b.x + b.width + 20);
    return right;
}
