// The start-game wizard's lists: leagues, nations, clubs and the roster sets of a club.
#include "app/start/quick_start_wizard.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace quick_start_lists {

namespace {

// Builds the wizard's lists from the global league, nation, club and player lists. Each pair
// carries the entry's position in its global list, so a choice can be traced back after sorting;
// empty places are skipped without shifting those positions. A club's index from teamsOfLeague()
// goes into rosterRows(), whose cells line up with rosterColumns() only when both get the same set
// number.
QString tr(const char* text)
{
    return QCoreApplication::translate("StartGameDialog", text);
}

void sortByName(QList<QPair<QString, int>>& list)
{
    // QString's operator< compares character codes, not the user's locale, so capitals come before
    // small letters. Entries with equal names stay in index order.
    std::stable_sort(list.begin(), list.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) { return a.first < b.first; });
}

QList<QPair<QString, int>> leagues(bool playable)
{
    QList<QPair<QString, int>> list;
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        const CLeague* league = g_LeagueList.at(i);
        // One loop serves both lists: the flag picks either the playable mark or IsActive(), and
        // the two are independent tests.
        if (league && (playable ? league->m_bPlayable : league->IsActive()))
            list.append({league->GetName(), i});
    }
    sortByName(list);
    return list;
}

}  // namespace

QList<QPair<QString, int>> playableLeagues()
{
    return leagues(true);
}

QList<QPair<QString, int>> activeLeagues()
{
    return leagues(false);
}

QList<QPair<QString, int>> nations()
{
    QList<QPair<QString, int>> list;
    for (int i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i))
            list.append({g_NationList.at(i)->GetName(), i});
    sortByName(list);
    return list;
}

QList<QPair<QString, int>> teamsOfLeague(int league)
{
    QList<QPair<QString, int>> list;
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* team = g_TeamList.at(i);
        if (team && team->GetLeagueId() == league)
            list.append({team->GetFullName(), i});
    }
    // Added last and without sorting, so it closes the list even when the league has no clubs. Its
    // -1 makes rosterRows() return no rows.
    list.append({tr("No Team"), -1});
    return list;
}

QStringList rosterSetNames()
{
    return {tr("Info"), tr("Mental"), tr("Physical"), tr("Offensive"), tr("Defensive"), tr("Goalie")};
}

QList<Column> rosterColumns(int rosterSet)
{
    // These two columns lead every set and match the two cells each row in rosterRows() starts
    // with. Width 0 lets the player's name stretch.
    QList<Column> columns{{tr("Pos"), 45}, {tr("Player"), 0}};
    // The label order must follow the value order in rosterRows(), since nothing but position ties
    // them together. Rows shorter than eleven are filled up with null pointers, and row 0 is empty
    // because Info gets its columns below.
    static const char* const kSets[6][11] = {
        {},
        {"Agg", "Bra", "Det", "Tea", "Lea", "Tem", "Pro"},
        {"Acc", "Agi", "Bal", "Spe", "Sta", "Str", "Fig", "GRe", "GSt"},
        {"Scr", "GOp", "Pas", "Puc", "ShA", "ShR", "OfR"},
        {"Che", "Fac", "Hit", "Pos", "ShB", "Pok", "DeR"},
        {"Pos", "Pas", "Pok", "Blo", "Glo", "Reb", "Rec", "Puc", "Low", "MTo", "Ska"},
    };
    // Numbers outside 1 to 5 fall back to Info, just as the default case in rosterRows() does, so
    // columns and cells still agree.
    if (rosterSet <= 0 || rosterSet > 5) {
        columns.append({tr("Age"), 100});
        columns.append({tr("Shoots"), 75});
        columns.append({tr("Nationality"), 175});
        return columns;
    }
    // The null fillers are skipped: set 2 has nine labels and gives eleven columns with the two
    // leading ones.
    for (const char* label : kSets[rosterSet])
        if (label)
            columns.append({tr(label), 35});
    return columns;
}

QList<Row> rosterRows(int team, int rosterSet)
{
    QList<Row> rows;
    if (team < 0 || team >= g_TeamList.size())
        return rows;
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        // The club's position in g_TeamList is compared with the player's team id, so the two must
        // be the same number.
        if (!p || p->GetTeamId() != team)
            continue;
        Row row;
        row.cells << p->GetPositionShort(false) << p->GetFullName();
        // Writes through a reference to this row, so it must run before the row is appended. The
        // values stay integers, unlike the age, which is stored as text.
        auto add = [&row](std::initializer_list<int> values) {
            for (int v : values)
                row.cells << v;
        };
        switch (rosterSet) {
        case 1:
            add({p->Aggression, p->Bravery, p->Determination, p->Teamplayer, p->Leadership, p->Temperament,
                 p->Professionalism});
            break;
        case 2:
            add({p->Acceleration, p->Agility, p->Balance, p->Speed, p->Stamina, p->Strength, p->Fighting,
                 p->Reflexes, p->GoalieStamina});
            break;
        case 3:
            add({p->Screening, p->GettingOpen, p->Passing, p->Puckhandling, p->ShootingAccuracy, p->ShootingRange,
                 p->OffensiveRead});
            break;
        case 4:
            add({p->Checking, p->Faceoffs, p->Hitting, p->Positioning, p->ShotBlocking, p->Stickchecking,
                 p->DefensiveRead});
            break;
        case 5:
            add({p->GPositioning, p->GPassing, p->GPokecheck, p->Blocker, p->Glove, p->Rebound, p->Recovery,
                 p->GPuckhandling, p->LowShots, p->MentalToughness, p->GSkating});
            break;
        default: {
            const int nation = p->GetNationIndex();
            row.cells << tr("Age %1").arg(p->GetAge()) << p->GetShootsText()
                      << (nation < 9999 && nation < g_NationList.size() && g_NationList.at(nation)
                              ? g_NationList.at(nation)->GetName()
                              : QString());
            break;
        }
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace quick_start_lists
