// The historical world's season selection: which leagues play, which clubs exist under which names, which players
// are active or retired, their new ids, every stored reference renumbered and the careers cut at the season.
#include "database/historical_world.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"  // a dropped league's games are deleted whole, their events with them
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <algorithm>

namespace historical_world {

namespace {

constexpr int kNoName = 9999;
constexpr int kFirstKeptLineYear = 1850;

bool draftRookies()
{
    return g_GameSettings && g_GameSettings->hist_draft_rookies;
}

// Career-span mode: players enter by their career years rather than by their first league line.
bool generateRookies()
{
    return g_GameSettings && g_GameSettings->hist_draft_classes;
}

// A reference to an old record through its map: the kept record's new id; -1 when it names a record that was
// not kept (so it never names another record by chance). Negative values are codes of their own and stay.
int32_t renumbered(const QHash<int32_t, int32_t>& map, int32_t value)
{
    if (value < 0)
        return value;
    return map.value(value, -1);
}

void freeLeague(CLeague* league)
{
    if (!league)
        return;
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
    qDeleteAll(league->m_lAllStarGames);
    league->m_lAllStarGames.clear();
    qDeleteAll(league->m_lCentralScouts);
    league->m_lCentralScouts.clear();
    delete league;
}

// The season record a club enters the season with: the exact one, else its latest earlier one (a club that folded
// keeps the names it last played under); null when none.
const TeamSeasonRecord* seasonRecordFor(const CTeam& team, int year, bool& exact)
{
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear == year) {
            exact = true;
            return record;
        }
    exact = false;
    const TeamSeasonRecord* latest = nullptr;
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->seasonYear < year && (!latest || record->seasonYear > latest->seasonYear))
            latest = record;
    return latest;
}

int indexOfName(const QVector<QString>& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i) == name)
            return i;
    return -1;
}

void takeOverTeam(Work& work, CTeam& team, int oldIndex, const TeamSeasonRecord& record, bool exact)
{
    const int year = work.year;
    team.id = g_TeamList.size();
    g_TeamList.append(&team);
    work.teamIds.insert(oldIndex, team.id);

    team.abbreviation = record.abbreviation;
    // The abbreviation the tables and texts show is the season's, not the one the club bears in the file's last season.
    team.displayAbbreviation = record.abbreviation;
    team.name = record.name;
    team.nickname = record.nickname;
    team.leagueId = record.leagueId;
    if (exact)
        team.active = true;
    else
        team.Deactivate();
    team.generalManagerId = -1;
    team.headCoachId = -1;

    const SeasonPlace place = seasonPlaceOf(record);
    const int32_t city = cityIndexOf(place.cityId);
    if (city >= 0)
        team.cityId = city;
    if (place.arenaIndex >= 0)
        team.arenaId = place.arenaIndex;

    placeInSeasonStructure(team, record);
    team.ApplySeasonColours(year);
}

// The first season of his regular-season lines in leagues 0-2, by the league his line's club plays in now.
template <class Line>
int firstLeagueSeason(const Work& work, const QList<Line*>& lines)
{
    int first = 2100;
    for (const Line* line : lines) {
        if (!line || line->gameKind != 1 || line->teamId >= work.oldTeams.size())
            continue;
        const int32_t league = work.oldLeagueOfTeam.value(line->teamId, -1);
        if (league >= 0 && league <= kWesternLeague)
            first = std::min(first, int(line->year));
    }
    return first;
}

enum class Fate { Active, Retired, Delete };

Fate fateOf(const Work& work, const CPlayer& player)
{
    const int year = work.year;
    const int born = player.birthDate.isValid() ? player.birthDate.year() : 0;
    const int currentYear = g_WorldState ? g_WorldState->current_year : year;
    if (born >= currentYear)
        return Fate::Delete;
    const int first = careerFirstSeason(player);
    const int last = careerLastSeason(player);
    if (generateRookies()) {
        if (first <= year && year <= last)
            return Fate::Active;
        if (year <= last || last == 0)
            return Fate::Delete;
        return Fate::Retired;
    }
    const int firstSkater = firstLeagueSeason(work, player.SkaterSeasonLines);
    const int firstGoalie = firstLeagueSeason(work, player.GoalieSeasonLines);
    if ((year >= firstSkater && year <= last) || (year >= firstGoalie && year <= last))
        return Fate::Active;
    if (year > last)
        return Fate::Retired;
    return Fate::Delete;
}

// His season line of the year's regular season among `lines`, or null.
template <class Line>
const Line* regularSeasonLine(const Work& work, const QList<Line*>& lines)
{
    for (const Line* line : lines)
        if (line && line->year == work.year && line->gameKind == 1 && line->teamId < work.oldTeams.size())
            return line;
    return nullptr;
}

// Whether a line of `lines` up to the year has games in the league.
template <class Line>
bool playedInLeague(const QList<Line*>& lines, int year, int leagueId)
{
    for (const Line* line : lines)
        if (line && line->year <= year && line->leagueId == leagueId && line->gamesPlayed != 0)
            return true;
    return false;
}

// His club of the season from his season line (a skater's, else a goalie's: goalies keep only goalie lines): a
// place on the roster, or only the rights for a teenager who has not played in that league yet.
void placeActivePlayer(const Work& work, CPlayer& player)
{
    const int year = work.year;
    player.ClearLeagueRights();
    int leagueId = -1;
    int teamId = -1;
    if (const SkaterSeasonLine* line = regularSeasonLine(work, player.SkaterSeasonLines)) {
        leagueId = line->leagueId;
        teamId = line->teamId;
    } else if (const GoalieSeasonLine* goalieLine = regularSeasonLine(work, player.GoalieSeasonLines)) {
        leagueId = goalieLine->leagueId;
        teamId = goalieLine->teamId;
    }
    if (teamId < 0)
        return;
    const int born = player.birthDate.isValid() ? player.birthDate.year() : year;
    const bool played = playedInLeague(player.SkaterSeasonLines, year, leagueId) ||
                        playedInLeague(player.GoalieSeasonLines, year, leagueId);
    if (year - 20 < born && !played) {
        LeagueRightsEntry entry;
        entry.LeagueId = leagueId;
        entry.TeamId = teamId;
        player.LeagueRights.append(entry);
        player.teamId = -1;
        player.FranchiseId = -1;
    } else {
        player.teamId = teamId;
        player.FranchiseId = teamId;
    }
}

template <class Line>
void renumberLineTeams(const Work& work, QList<Line*>& lines)
{
    for (Line* line : lines)
        if (line)
            line->teamId = uint16_t(renumbered(work.teamIds, line->teamId));
}

void renumberPlayer(const Work& work, CPlayer& player, bool active, const QSet<const CPlayer*>& activePlayers)
{
    player.teamId = renumbered(work.teamIds, player.teamId);
    player.FranchiseId = renumbered(work.teamIds, player.FranchiseId);
    player.SignedTeam = renumbered(work.teamIds, player.SignedTeam);
    if (active)
        for (int i = 0; i < player.GetLeagueRightsCount(); ++i)
            player.SetLeagueRightsTeamAt(i, renumbered(work.teamIds, player.GetLeagueRightsTeamAt(i)));
    for (int row = 0; row < player.DraftHistoryCount; ++row)
        for (int column : {4, 6}) {
            const int at = row * CPlayer::kDraftHistoryColumns + column;
            if (at < player.DraftHistory.size())
                player.DraftHistory[at] = renumbered(work.teamIds, player.DraftHistory.at(at));
        }
    renumberLineTeams(work, player.SkaterSeasonLines);
    renumberLineTeams(work, player.GoalieSeasonLines);
    for (ChemistryEntry& entry : player.LineChemistry)
        if (!active || !activePlayers.contains(entry.LineMate)) {
            entry.LineMate = nullptr;
            entry.Value = 0;
        }
}

template <class Line>
void cutCareer(QList<Line*>& lines, int year)
{
    QList<Line*> kept;
    QList<Line*> dropped;
    for (Line* line : qAsConst(lines)) {
        if (!line)
            continue;
        const CTeam* team = line->teamId < g_TeamList.size() ? g_TeamList.at(line->teamId) : nullptr;
        const int32_t league = team ? team->GetLeagueInSeason(line->year) : -1;
        const bool keep = line->year >= kFirstKeptLineYear && line->year < year && league >= 0 &&
                          league <= kWesternLeague && line->gamesPlayed != 0;
        (keep ? kept : dropped).append(line);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Line* a, const Line* b) { return a->year < b->year; });
    qDeleteAll(dropped);
    lines = kept;
}

// The historical data's season lines name a club by its import key; when the keys are the clubs' own (distinct)
// and differ from their places, the lines are put on the places first.
template <class Line>
void linesOnPlaces(QList<Line*>& lines, const QHash<int32_t, int32_t>& placeOfKey)
{
    for (Line* line : lines)
        if (line && placeOfKey.contains(line->teamId))
            line->teamId = uint16_t(placeOfKey.value(line->teamId));
}

void putSeasonLinesOnPlaces()
{
    QHash<int32_t, int32_t> placeOfKey;
    bool differs = false;
    for (int t = 0; t < g_TeamList.size(); ++t) {
        const CTeam* team = g_TeamList.at(t);
        if (!team || placeOfKey.contains(team->databaseId))
            return;  // keys that name no club alone: the lines name places already
        placeOfKey.insert(team->databaseId, t);
        differs = differs || team->databaseId != t;
    }
    if (!differs)
        return;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (CPlayer* player : *list)
            if (player) {
                linesOnPlaces(player->SkaterSeasonLines, placeOfKey);
                linesOnPlaces(player->GoalieSeasonLines, placeOfKey);
            }
}

}  // namespace

// The season's conference and division names of the league, from its season table; none without an entry.
void setSeasonNames(CLeague& league, int year)
{
    for (int slot = 0; slot < league.m_vConferenceNames.size(); ++slot)
        league.m_vConferenceNames[slot].clear();
    for (int slot = 0; slot < league.m_vDivisionNames.size(); ++slot)
        league.m_vDivisionNames[slot].clear();
    for (int row = 0; row < league.m_nSeasonTableRows; ++row) {
        if (league.GetSeasonTableValue(row, 0) != year)
            continue;
        for (int k = 1; k <= CLeague::kConferenceSlots; ++k) {
            const int ref = league.GetSeasonTableValue(row, k);
            if (ref != kNoName)
                league.SetConferenceName(uint16_t(k - 1), league.GetHistoricalConferenceName(ref));
        }
        for (int k = 9; k < 9 + CLeague::kDivisionSlots; ++k) {
            const int ref = league.GetSeasonTableValue(row, k);
            if (ref != kNoName)
                league.SetDivisionName(uint16_t(k - 9), league.GetHistoricalDivisionName(ref, 0));
        }
        return;
    }
}

int32_t cityIndexOf(int32_t cityId)
{
    if (cityId < 0)
        return -1;
    for (int c = 0; c < g_CityList.size(); ++c)
        if (g_CityList.at(c) && g_CityList.at(c)->id == cityId)
            return c;
    return -1;
}

void placeInSeasonStructure(CTeam& team, const TeamSeasonRecord& record)
{
    // An index past the historical names names nothing: its empty name must not match an unused slot.
    auto slotOf = [](const QVector<QString>& names, const QString& name) {
        return name.isEmpty() ? -1 : indexOfName(names, name);
    };
    const CLeague* league = CLeague::get(record.leagueId);
    if (record.conferenceIndex != -1) {
        team.conferenceIndex = -1;
        if (league && league->m_nHistoricalConferenceCount > 0)
            team.conferenceIndex =
                slotOf(league->m_vConferenceNames, league->GetHistoricalConferenceName(record.conferenceIndex));
    }
    if (record.divisionIndex != -1) {
        team.divisionIndex = -1;
        if (league && league->m_nHistoricalDivisionCount > 0)
            team.divisionIndex =
                slotOf(league->m_vDivisionNames, league->GetHistoricalDivisionName(record.divisionIndex, 0));
    }
}


void takeWorldAside(Work& work)
{
    putSeasonLinesOnPlaces();
    work.oldPlayers = g_PlayerList + g_RetiredPlayerList;
    work.oldActivePlayers = g_PlayerList.size();
    work.oldTeams = g_TeamList;
    work.oldLeagues = g_LeagueList;
    work.oldStaff = g_PersonalList;
    work.oldArenas = g_ArenaList;
    g_PlayerList.clear();
    g_RetiredPlayerList.clear();
    g_TeamList.clear();
    g_LeagueList.clear();
    g_PersonalList.clear();
    g_ArenaList.clear();
}

void linkCurrentDrafts(const Work& work)
{
    const bool withDrafts = draftRookies();
    for (int i = 0; i < work.oldLeagues.size(); ++i) {
        CLeague* league = work.oldLeagues.at(i);
        if (!league)
            continue;
        league->m_iSecondDraftIndex = -1;
        league->m_iDraftIndex = -1;
        if (!withDrafts)
            continue;
        // The season's own draft is the one held once it is over, early in July of the next year (the change
        // of season fills its class with the players who start in the next season): the draft of the year after.
        // The draft of the season's own year was held before the season began.
        int bestYear = -1;
        for (int d = 0; d < g_DraftList.size(); ++d) {
            const Draft* draft = g_DraftList.at(d);
            if (!draft || draft->m_bExpansionDraft || draftLeagueOf(*draft) != i)
                continue;
            const int year = draftYearOf(*draft);
            if (year <= work.year + 1 && year > bestYear) {
                bestYear = year;
                league->m_iDraftIndex = d;
            }
        }
    }
}

void selectSeason(Work& work)
{
    const int year = work.year;
    // The Hall of Fame is rebuilt from the players who become retired players of this world.
    work.oldHallOfFame = g_HallOfFame.m_lInductees;
    g_HallOfFame.m_nInducteeCount = 0;
    g_HallOfFame.m_lInductees.clear();

    for (Arena* arena : qAsConst(work.oldArenas)) {
        if (arena)
            arena->id = uint16_t(g_ArenaList.size());
        g_ArenaList.append(arena);
    }
    work.oldArenas.clear();

    // The loaded staff is not taken over: every club gets new staff later.
    qDeleteAll(work.oldStaff);
    work.oldStaff.clear();
    rebuildHumanManagerList();

    for (int position = 0; position < work.oldLeagues.size(); ++position) {
        CLeague* league = work.oldLeagues.at(position);
        if (!league)
            continue;
        if (position >= kHistoricalLeagues) {
            freeLeague(league);
            continue;
        }
        league->m_iId = g_LeagueList.size();
        g_LeagueList.append(league);
        if (position == kTopLeague) {
            setSeasonNames(*league, year);
        } else if (position == kReserveLeague) {
            setSeasonNames(*league, year);
            league->m_bPlayable = false;
            league->m_bActive = true;
        } else {
            league->m_bPlayable = false;
            league->m_bActive = false;
            if (leaguePlaysSeason(position, year)) {
                league->m_bActive = true;
                league->m_bPlayable = true;
                setSeasonNames(*league, year);
            }
        }
    }
    work.oldLeagues.clear();

    for (int t = 0; t < work.oldTeams.size(); ++t) {
        CTeam* team = work.oldTeams.at(t);
        if (!team)
            continue;
        work.oldLeagueOfTeam.insert(t, team->leagueId);
        bool exact = false;
        const TeamSeasonRecord* record = seasonRecordFor(*team, year, exact);
        if (!record || record->leagueId < 0 || record->leagueId >= kHistoricalLeagues ||
            record->leagueId >= g_LeagueList.size()) {
            work.droppedTeams.append(team);
            continue;
        }
        takeOverTeam(work, *team, t, *record, exact);
        work.oldLeagueOfTeam.insert(t, record->leagueId);
    }

    for (int u = 0; u < work.oldPlayers.size(); ++u) {
        CPlayer* player = work.oldPlayers.at(u);
        if (!player)
            continue;
        // The Hall of Fame names players of the retired list; a database without retired players (every player
        // of every season in one list) names them by their place in that list.
        const bool hallOfFameList = work.oldPlayers.size() > work.oldActivePlayers ? u >= work.oldActivePlayers
                                                                                   : true;
        const int32_t oldId = player->id;
        switch (fateOf(work, *player)) {
        case Fate::Active:
            player->id = g_PlayerList.size();
            g_PlayerList.append(player);
            work.playerIds.insert(u, player->id);
            player->retired = false;
            player->InRetiredList = 0;
            placeActivePlayer(work, *player);
            break;
        case Fate::Retired:
            player->id = g_RetiredPlayerList.size();
            g_RetiredPlayerList.append(player);
            work.retiredIds.insert(u, player->id);
            player->retired = true;
            player->InRetiredList = 1;
            if (hallOfFameList)
                for (int i = 0; i + 1 < work.oldHallOfFame.size(); i += 2)
                    if (work.oldHallOfFame.at(i) == oldId) {
                        g_HallOfFame.m_lInductees << player->id << work.oldHallOfFame.at(i + 1);
                        ++g_HallOfFame.m_nInducteeCount;
                        break;
                    }
            break;
        case Fate::Delete:
            delete player;
            work.oldPlayers[u] = nullptr;
            break;
        }
    }
}

void deleteDroppedTeams(Work& work)
{
    for (int t = 0; t < work.oldTeams.size(); ++t)
        if (work.droppedTeams.contains(work.oldTeams.at(t)))
            work.oldTeams[t] = nullptr;
    qDeleteAll(work.droppedTeams);
    work.droppedTeams.clear();
}

void renumberReferences(Work& work)
{
    for (CTeam* team : qAsConst(g_TeamList)) {
        for (int32_t& parent : team->parentTeams)
            parent = renumbered(work.teamIds, parent);
        for (int pick = 0; pick < team->draftPicks.size() / 3; ++pick)
            team->draftPicks[pick * 3 + 2] = int16_t(renumbered(work.teamIds, team->draftPicks.at(pick * 3 + 2)));
        for (int pick = 0; pick < team->draftTwoPicks.size() / 3; ++pick)
            team->draftTwoPicks[pick * 3 + 2] =
                int16_t(renumbered(work.teamIds, team->draftTwoPicks.at(pick * 3 + 2)));
        // Arenas keep their places.
    }
    stepProgress(3, tr("Create World"));

    QSet<const CPlayer*> active;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        active.insert(player);
    int step = 4;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        if (i % 100 == 0)
            stepProgress(step++, tr("Create World"));
        renumberPlayer(work, *g_PlayerList.at(i), true, active);
    }
    for (int i = 0; i < g_RetiredPlayerList.size(); ++i) {
        if (i % 100 == 0)
            stepProgress(step++, tr("Create World"));
        renumberPlayer(work, *g_RetiredPlayerList.at(i), false, active);
    }
}

void rebuildCareerLines(const Work& work)
{
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (CPlayer* player : *list) {
            cutCareer(player->SkaterSeasonLines, work.year);
            cutCareer(player->GoalieSeasonLines, work.year);
        }
}

}  // namespace historical_world
