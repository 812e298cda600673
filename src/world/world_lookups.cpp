// Lookups of world records by id and by name over the world lists, position words and name capitals.
#include "world/world_lookups.h"

#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/concern.h"
#include "world/continent.h"
#include "world/hist_challenges.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// The element at that index of a world list, null outside it.
template <typename T>
T* at(const QList<T*>& list, int32_t index)
{
    // The bounds test comes first because QList::at requires a valid index. A negative id such as
    // -1 therefore gives null, as does an id equal to the list's size. A slot inside the list may
    // itself hold null, so callers of the getters below must check the result.
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

}  // namespace

// These getters treat the id as a position: get(3) is the fourth element, and the record's own id
// is not compared. Reordering a list or removing from its middle would make stored ids name other
// records.
Continent* Continent::get(int32_t id) { return at(g_ContinentList, id); }
Nation* Nation::get(int32_t id) { return at(g_NationList, id); }
// Takes a position in the list, not the state's own id; State::find searches by that. Region has
// the same pair.
State* State::get(int32_t index) { return at(g_StateList, index); }
City* City::get(int32_t id) { return at(g_CityList, id); }
Region* Region::get(int32_t index) { return at(g_RegionList, index); }
CLeague* CLeague::get(int32_t id) { return at(g_LeagueList, id); }
CTeam* CTeam::get(int32_t id) { return at(g_TeamList, id); }
// All-star and national teams sit in lists of their own, so one number can name a different team
// in each of the three getters.
CTeam* CTeam::getAllStar(int32_t id) { return at(g_AllStarTeamList, id); }
CTeam* CTeam::getNational(int32_t id) { return at(g_NationalTeamList, id); }
CPlayer* CPlayer::get(int32_t id) { return at(g_PlayerList, id); }
CPlayer* CPlayer::getRetired(int32_t id) { return at(g_RetiredPlayerList, id); }
CPersonal* CPersonal::get(int32_t id) { return at(g_PersonalList, id); }
int32_t CPersonal::placeOf(const CPersonal* person)
{
    if (!person)
        return -1;
    // Tries the slot named by the person's id first, which avoids a scan when id and place agree.
    // Pointers are compared, so another record in that slot is not mistaken for this one.
    if (at(g_PersonalList, person->id) == person)
        return person->id;
    // Searches by pointer when they disagree: a person with id 12 stored at place 9 gives 9, and
    // one not in the list gives -1. The cast only matches the list's element type; nothing is
    // changed.
    return int32_t(g_PersonalList.indexOf(const_cast<CPersonal*>(person)));
}
PlayerTemplate* PlayerTemplate::get(int32_t id) { return at(g_PlayerTemplateList, id); }
LeagueRules* LeagueRules::get(int32_t id) { return at(g_RulesList, id); }
CTournament* CTournament::get(int32_t id) { return at(g_TournamentList, id); }
Arena* Arena::get(int32_t id) { return at(g_ArenaList, id); }
InjuryType* InjuryType::get(int32_t id) { return at(g_InjuryTypeList, id); }
Draft* Draft::get(int32_t id) { return at(g_DraftList, id); }
Concern* Concern::get(int32_t id) { return at(g_ConcernList, id); }
NameEntry* NameEntry::get(int32_t index) { return at(g_NameTable, index); }
CHistChallenges* CHistChallenges::get(int32_t id) { return at(g_HistChallengeList, id); }

State* State::find(int32_t id)
{
    for (State* state : qAsConst(g_StateList))
        if (state && state->id == id)
            return state;
    return nullptr;
}

Region* Region::find(int32_t id)
{
    // Negative ids are turned away before the scan, so a region that itself carries a negative id
    // is never returned.
    if (id < 0)
        return nullptr;
    for (Region* region : qAsConst(g_RegionList))
        if (region && region->id == id)
            return region;
    return nullptr;
}

CTournament* CTournament::findOfSeason(int32_t key, uint16_t year)
{
    for (CTournament* t : qAsConst(g_TournamentList)) {
        if (!t || t->m_iKey != key)
            continue;
        const QDate d = t->m_dateStart;
        // A season runs from July to June: for 2017 a start in September 2017 or March 2018
        // matches, one in September 2018 does not. An unset date has month 0 and year 0 and
        // matches no season.
        if ((d.year() == year && d.month() > 6) || (d.year() == year + 1 && d.month() < 7))
            return t;
    }
    return nullptr;
}

int32_t NameEntry::findIndex(const QString& text)
{
    // Scans from the end, so among entries with the same text the one with the highest index is
    // returned.
    for (int32_t i = g_NameTable.size() - 1; i >= 0; --i) {
        const NameEntry* entry = g_NameTable.at(i);
        if (entry && nameOrEmpty(entry->name) == text)
            return i;
    }
    return -1;
}

CPlayer* CPlayer::findByExternalId(int32_t key)
{
    // -1 marks a player without an external id; as a key it would name whichever such player comes first.
    if (key == -1)
        return nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->LinkedId == key)
            return player;
    return nullptr;
}

Game* Game::get(int32_t leagueId, int32_t tournamentId, int32_t gameIndex, int32_t gameType)
{
    CLeague* league = CLeague::get(leagueId);
    CTournament* tournament = tournamentId >= 0 ? CTournament::get(tournamentId) : nullptr;
    // Type -1 takes the game from the league when tournamentId is exactly -1, otherwise from the
    // tournament. Another negative tournamentId, such as -2, gives null and does not fall back to
    // the league.
    if (gameType == -1) {
        if (tournamentId == -1)
            return league ? at(league->m_lGames, gameIndex) : nullptr;
        return tournament ? at(tournament->m_lGames, gameIndex) : nullptr;
    }
    // Type 4 reads the league's all-star games and ignores tournamentId; types other than -1 and 4
    // give null.
    if (gameType == 4)
        return league ? at(league->m_lAllStarGames, gameIndex) : nullptr;
    return nullptr;
}

int findNationByName(const QString& name)
{
    for (int i = 0; i < g_NationList.size(); ++i) {
        if (g_NationList.at(i) && g_NationList.at(i)->name == name)
            return i;
    }
    return -1;
}

int findPlayerTemplateByName(const QString& part)
{
    for (int i = 0; i < g_PlayerTemplateList.size(); ++i) {
        // An empty text is contained in every name, so it picks the first template that is not
        // null.
        if (g_PlayerTemplateList.at(i) && g_PlayerTemplateList.at(i)->name.contains(part, Qt::CaseSensitive))
            return i;
    }
    return 0;
}

QString positionAbbreviation(int16_t position)
{
    static const char* const words[] = {"G", "LD", "RD", "LW", "C", "RW"};
    // The limit follows the array's length, so a word added at the end becomes valid without
    // another change here.
    if (position < 0 || position >= int16_t(sizeof(words) / sizeof(words[0])))
        return QString();
    return QCoreApplication::translate("QObject", words[position]);
}

void upperCaseName(QString& text)
{
    // The prefix stays as written when the letter after it is a capital; the rest of the name is capitalised.
    int keep = 0;
    // The size tests guard the at() calls. The kept part includes the capital after the prefix:
    // "MacDonald" splits into "MacD" and "onald". "Mackey" has a small fourth letter, keeps
    // nothing and becomes "MACKEY".
    if (text.size() >= 4 && text.contains(QLatin1String("Mac")) && text.at(3).isUpper())
        keep = 4;
    else if (text.size() >= 3 && text.contains(QLatin1String("Mc")) && text.at(2).isUpper())
        keep = 3;
    text = text.left(keep) + text.mid(keep).toUpper();
}
