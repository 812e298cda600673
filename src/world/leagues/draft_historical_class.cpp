// Draft::createHistoricalDraftClass: the real players of the year join the world and fill the entry draft.
#include "database/base_world_import.h"
#include "database/database.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>

namespace {

int currentYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 2000;
}

// Whether the historical players enter by their debut year rather than by their first season line.
bool entersByCareerYears()
{
    return g_GameSettings && g_GameSettings->hist_draft_classes;
}

// The players of the historical quick start's "players.dat"; none when the file is missing or unreadable.
QList<CPlayer*> readHistoricalPlayers()
{
    QList<CPlayer*> players;
    const QString folder = historicalQuickStartFolder();
    if (folder.isEmpty())
        return players;
    QFile file(QDir(folder).filePath(QStringLiteral("players.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return players;
    QDataStream in(&file);
    if (!readPlayersFile(in, players, false)) {
        writeTraceLine(QStringLiteral("createHistoricalDraftClass -> players.dat of the historical data unreadable"));
        qDeleteAll(players);
        players.clear();
    }
    return players;
}

// The historical data names clubs by their import key: the first club of the world with that key takes over.
void linkSeasonLineTeams(const QList<CPlayer*>& players)
{
    QHash<int32_t, int32_t> teamByKey;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && !teamByKey.contains(team->databaseId))
            teamByKey.insert(team->databaseId, team->id);
    for (CPlayer* player : players) {
        for (SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines))
            if (line && teamByKey.contains(line->teamId))
                line->teamId = uint16_t(teamByKey.value(line->teamId));
        for (GoalieSeasonLine* line : qAsConst(player->GoalieSeasonLines))
            if (line && teamByKey.contains(line->teamId))
                line->teamId = uint16_t(teamByKey.value(line->teamId));
    }
}

bool hasSeasonLineFor(const CPlayer& player, int year)
{
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
        if (line && line->year == year)
            return true;
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
        if (line && line->year == year)
            return true;
    return false;
}

NameEntry* nameAt(int32_t index)
{
    return index >= 0 && index < g_NameTable.size() ? g_NameTable.at(index) : nullptr;
}

// The first entry of the table with this text of the kind (first or last name), else a new one.
NameEntry* defaultName(const QString& text, bool firstName)
{
    for (NameEntry* entry : qAsConst(g_NameTable))
        if (entry && entry->name == text && entry->isFirstName == firstName && !entry->isNickName)
            return entry;
    return firstName ? AddFirstName(text) : AddLastName(text);
}

// Names from the world's table by his indexes; the missing or empty ones get the defaults. The shared entries
// of the table are never changed.
void linkNames(CPlayer& player)
{
    player.firstName = nameAt(player.firstNameId);
    player.lastName = nameAt(player.lastNameId);
    player.nickName = nameAt(player.nickNameId);
    if (player.nickName && player.nickName->name == QLatin1String("NULL"))
        player.nickName = nullptr;
    if (!player.nickName)
        player.nickNameId = 0;
    if (!player.firstName || player.firstName->name.isEmpty())
        player.firstName = defaultName(QStringLiteral("Jim"), true);
    if (!player.lastName)
        player.lastName = defaultName(QStringLiteral("Unknown"), false);
    else if (player.lastName->name.isEmpty())
        player.lastName = defaultName(QStringLiteral("Smith"), false);
    if (player.firstName)
        player.firstNameId = player.firstName->id;
    if (player.lastName)
        player.lastNameId = player.lastName->id;
}

// Places him in the first dead slot of the player list, or at its end; his id is the slot.
void joinWorld(CPlayer* player)
{
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        CPlayer* old = g_PlayerList.at(i);
        if (old && old->playerFlag && old->retired) {
            delete old;
            g_PlayerList[i] = player;
            player->id = i;
            return;
        }
    }
    g_PlayerList.append(player);
    player->id = g_PlayerList.size() - 1;
}

}  // namespace

void Draft::createHistoricalDraftClass(CLeague* league)
{
    m_lPool.clear();
    if (!league)
        return;
    m_nPicksPerRound = league->GetNumberOfTeams(-1, -1);
    const int year = currentYear();

    QList<CPlayer*> incoming = readHistoricalPlayers();
    linkSeasonLineTeams(incoming);

    // Historical keys already in the world. A player generated by the world has none and matches nobody.
    QSet<QString> present;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* p : *list)
            if (p && !p->HistoricalId.isEmpty())
                present.insert(p->HistoricalId);

    const bool byCareerYears = entersByCareerYears();
    QList<CLeague*> rightsLeagues;
    for (CPlayer* h : qAsConst(incoming)) {
        const QString key = h->GetHistoricalId();
        const bool known = !key.isEmpty() && present.contains(key);
        const bool due = !known && h->birthDate.isValid() && h->birthDate.year() < year &&
                         (byCareerYears ? int(h->HistDebutYear) == year + 1 : hasSeasonLineFor(*h, year + 1));
        if (!due) {
            delete h;
            continue;
        }
        if (!key.isEmpty())
            present.insert(key);  // a key listed twice in the file enters once
        joinWorld(h);

        qDeleteAll(h->SkaterSeasonLines);
        h->SkaterSeasonLines.clear();
        qDeleteAll(h->GoalieSeasonLines);
        h->GoalieSeasonLines.clear();
        h->ClearContracts();
        h->DraftHistory.clear();

        h->Position = h->GetBestPosition();
        h->ApplyHistoricalTemplate(true);
        h->CalculateOverallRating(true);
        h->UpdateAbilityRating(true);
        h->UpdateAbilityRating(false);
        league->GenerateScoutReports(h);
        linkNames(*h);

        for (int i = 0; i < h->GetLeagueRightsCount(); ++i) {
            h->SetLeagueRightsTeamAt(i, RIGHTS_NOBODY);
            CLeague* rightsLeague = DATABASE::GetLeague(h->LeagueRights.at(i).LeagueId);
            if (rightsLeague && !rightsLeagues.contains(rightsLeague))
                rightsLeagues.append(rightsLeague);
        }
        h->InitCareerCurve(false);
        h->IniTeamRoles();
    }
    incoming.clear();
    // Each league's undrafted rights once for all arrivals, rather than a walk of the world per arrival.
    for (CLeague* rightsLeague : qAsConst(rightsLeagues))
        rightsLeague->UpdateUndraftedRights(false);

    if (g_trace_mode)
        writeTraceLine(QStringLiteral("CREATE DRAFT CLASS"), QString());

    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        if (player->GetLeagueRightsTeam(league->m_iId) != RIGHTS_NOBODY || !FitsDraft(*player, false))
            continue;
        m_lPool.append(player);
        if (g_trace_mode && player->id < g_PlayerList.size())
            writeTraceLine(player->GetHistoricalId());
    }
    BuildPickValues();
}
