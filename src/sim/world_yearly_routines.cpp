// The yearly world routines: youth placement, college rights, nationality changes and national-team job offers.
#include "sim/world_yearly_routines.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/nationality_news.h"
#include "news/text_category_news.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <algorithm>
#include <cmath>

namespace {

// An index outside the list stands for "no nation", and callers use the null result to recognise
// an empty nationality slot.
const Nation* nationAt(int32_t index)
{
    return index >= 0 && index < g_NationList.size() ? g_NationList.at(index) : nullptr;
}

const CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// Gives -1 for null as well as for a nation that is not in the list. The cast is needed because
// the list holds non-const pointers; nothing is changed through it.
int32_t nationIndexOf(const Nation* nation)
{
    return nation ? int32_t(g_NationList.indexOf(const_cast<Nation*>(nation))) : -1;
}

const CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// The continent is recognised by its name, so this depends on the exact text "Europe" in the world
// data.
bool isEuropean(const Nation& nation)
{
    const int index = nation.continentIndex;
    const Continent* continent = index < g_ContinentList.size() ? g_ContinentList.at(index) : nullptr;
    return continent && continent->GetName() == QLatin1String("Europe");
}

// The age limit is exclusive: Under-14 with 15 still takes a player aged 14.
struct YouthLeague {
    const char* name;
    int belowAge;
};
constexpr YouthLeague kEuropeanYouth[] = {{"Under-14", 15}, {"Under-16", 17}, {"Under-18", 19}, {"Under-20", 21}};
constexpr YouthLeague kOtherYouth[] = {{"Bantam", 15}, {"Midget", 17}, {"Junior B", 21}};

// The first league of the list that is a youth league of his side of the world for his age.
CLeague* youthLeagueFor(bool european, int age)
{
    // The order of the league list decides, not that of the tables. A European aged 13 fits all
    // four youth levels and gets whichever of those leagues is listed first.
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        const auto fits = [&](const YouthLeague& youth) {
            return league->m_sName == QLatin1String(youth.name) && age < youth.belowAge;
        };
        if (european ? std::any_of(std::begin(kEuropeanYouth), std::end(kEuropeanYouth), fits)
                     : std::any_of(std::begin(kOtherYouth), std::end(kOtherYouth), fits))
            return league;
    }
    return nullptr;
}

// A club is near home if its city lies in one of the player's nations, or if its home region
// contains his birth city. The second test can succeed when the club's city is unknown.
bool nearHome(const CTeam& club, const CPlayer& player)
{
    const City* city = City::get(club.GetCityId());
    const int32_t nation = city ? city->GetNationIndex() : -1;
    if (nation >= 0 && (nation == player.nation || nation == player.secondNation || nation == player.thirdNation))
        return true;
    const Region* region = club.homeRegionId >= 0 ? Region::find(club.homeRegionId) : nullptr;
    const City* birthCity = City::get(player.birthCity);
    return region && birthCity && region->ContainsCity(*birthCity);
}

int32_t stateOfCity(int32_t cityId)
{
    const City* city = City::get(cityId);
    return city ? city->stateIndex : -1;
}

bool holds(const CPlayer& player, int32_t nation)
{
    return nation >= 0 && (nation == player.nation || nation == player.secondNation || nation == player.thirdNation);
}

// Gives -1 when the club or its nation cannot be found. Callers must treat that as unknown and not
// as a foreign nation.
int32_t clubNationIndex(int32_t clubId)
{
    const CTeam* club = clubAt(clubId);
    return club ? nationIndexOf(club->GetNation()) : -1;
}

CPersonal* humanManager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// Both the nation and its name must match. The team was found by a part of its name, so this
// confirms that it really belongs to the nation meant.
bool isNationOf(const CPersonal& manager, const Nation* nation, const char* name)
{
    const uint16_t nations[] = {manager.nation, manager.secondNation, manager.thirdNation};
    for (uint16_t index : nations)
        if (const Nation* own = nationAt(index); own && own == nation && own->GetName() == QLatin1String(name))
            return true;
    return false;
}

bool holdsNation(const CPersonal& manager, const Nation* nation)
{
    const int32_t index = nationIndexOf(nation);
    return index >= 0 && (index == manager.nation || index == manager.secondNation || index == manager.thirdNation);
}

CTeam* nationalTeamNamed(const char* part)
{
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->GetFullName().contains(QLatin1String(part)))
            return team;
    return nullptr;
}

// One tournament's offer of the Canadian or American team, for the tournaments he may coach it in.
int offerTournamentJobs(CPersonal& manager, CTeam* team, const char* nationName, const QDate& today)
{
    // A general manager index of 0 or more means the post is taken, and then nothing is offered.
    if (!team || team->GetGeneralManager() >= 0 || !isNationOf(manager, team->GetNation(), nationName))
        return 0;
    const CTeam* club = clubAt(manager.teamId);
    int titles = 0;
    for (const StaffSeasonRecord* record : qAsConst(manager.seasonRecords))
        if (record && record->champion)
            ++titles;
    int offers = 0;
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        // A tournament that starts today or has already started is too late for an offer.
        if (!tournament || !(tournament->m_dateStart > today))
            continue;
        // The two cases exclude each other: type 41 needs a manager with a club in league 0, type
        // 45 one without a club.
        const bool fits = (tournament->m_iType == 41 && club && club->GetLeagueId() == 0) ||
                          (tournament->m_iType == 45 && !club);
        if (!fits)
            continue;
        const int roll = int(1.0 + 40.0 * g_Random.rand());
        // Reputation 100 and two titles give 20 + 6 = 26, so a roll of 25 or less brings the
        // offer. Each tournament has its own roll, and one call can make several offers.
        if (roll < int(manager.reputation) / 5 + 3 * titles) {
            PostTournamentCoachOfferMessage(&manager, team, tournament);
            ++offers;
        }
    }
    return offers;
}

bool bigHockeyNation(const Nation& nation)
{
    const QString name = nation.GetName();
    return name == QLatin1String("Russia") || name == QLatin1String("Sweden") || name == QLatin1String("Finland") ||
           name == QLatin1String("Czech Republic");
}

// Without abroad, this goes through the teams of nations the manager holds; with it, through those
// of nations he does not hold. The two passes therefore cover separate groups.
int offerPermanentJobs(CPersonal& manager, bool abroad, uint16_t year)
{
    const CTeam* club = clubAt(manager.teamId);
    const CLeague* league = club ? leagueAt(club->GetLeagueId()) : nullptr;
    int offers = 0;
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        if (!team)
            continue;
        const QString name = team->GetFullName();
        // These two teams are left to offerTournamentJobs.
        if (name.contains(QLatin1String("Canada")) || name.contains(QLatin1String("United States")))
            continue;
        const Nation* nation = nullptr;
        if (abroad) {
            // Abroad, the nation is reached through the team's city and that city's state. A team
            // for which either is missing is passed over.
            const City* city = City::get(team->GetCityId());
            const State* state = city ? city->GetState() : nullptr;
            nation = state ? nationAt(state->nationIndex) : nullptr;
            if (!nation || holdsNation(manager, nation))
                continue;
        } else {
            nation = team->GetNation();
            if (!nation || !holdsNation(manager, nation))
                continue;
        }
        // A manager without a club has no league level to show, so he gets no offer from these
        // nations.
        if (bigHockeyNation(*nation) && !(league && league->m_dLevel >= 0.75))
            continue;
        const int now = nation->GetWorldRanking(year);
        // A larger ranking number is a worse place. A nation that went from 8 to 11 looks for a
        // manager; one that held its place or climbed does not.
        if (now <= nation->GetWorldRanking(uint16_t(year - 1)))
            continue;
        // A weaker nation is easier to get. Rank 12 and reputation 40 give 52, or 57 if it is the
        // manager's first nation, and the roll must stay below that.
        int chance = now + int(manager.reputation);
        if (!abroad && nationIndexOf(nation) == manager.nation)
            chance += 5;
        const int roll = int(1.0 + 100.0 * g_Random.rand());
        if (roll < chance) {
            PostNationalCoachOfferMessage(&manager, team);
            ++offers;
        }
    }
    return offers;
}

}  // namespace

// Places unattached players under 21 in a youth league that suits their age and side of the world,
// at a random club near home. A player is left where he is if no league or no such club exists.
int placeYouthPlayers()
{
    int placed = 0;
    // The count is taken before any move, so the pass covers the players present at its start.
    const int count = g_PlayerList.size();
    for (int i = 0; i < count; ++i) {
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->retired || player->IsSlotFree() || player->teamId >= 0 ||
            player->GetFranchiseId() >= 0 || player->GetAge() >= 21)
            continue;
        const Nation* nation = nationAt(player->nation);
        if (!nation)
            continue;
        CLeague* league = youthLeagueFor(isEuropean(*nation), player->GetAge());
        if (!league)
            continue;
        QList<CTeam*> candidates;
        for (CTeam* club : qAsConst(g_TeamList))
            if (club && club->active && club->GetLeagueId() == league->m_iId && nearHome(*club, *player))
                candidates.append(club);
        if (candidates.isEmpty())
            continue;
        // The upper limit keeps the index valid should the scaled draw reach the size of the list.
        CTeam* chosen = candidates.at(std::min(int(g_Random.randScaled(candidates.size())), candidates.size() - 1));
        // A refused move is not counted and is not tried with another club.
        if (league->MovePlayer(player, chosen, false))
            ++placed;
    }
    return placed;
}

// Gives college rights to promising players of college status who are at least 18. The colleges
// are collected first, since without one there is nothing to give.
int assignCollegeRights()
{
    QList<CTeam*> colleges;
    for (CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club ? leagueAt(club->GetLeagueId()) : nullptr;
        // A college league without a season this year is not active.
        if (league && !league->m_bPlayable && league->m_bActive && league->m_dLevel > 0.7 &&
            league->m_iLeagueType == 2)
            colleges.append(club);
    }
    if (colleges.isEmpty())
        return 0;
    int given = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        const CTeam* club = clubAt(player->teamId);
        const CLeague* league = club ? leagueAt(club->GetLeagueId()) : nullptr;
        // The player must be at the club that owns him, neither on loan nor held by another
        // franchise.
        if (!league || player->IsLoaned() || player->teamId != player->GetFranchiseId() || player->GetAge() < 18 ||
            player->JuniorStatus != JUNIOR_STATUS_COLLEGE ||
            (league->m_iLeagueType != 1 && league->m_iLeagueType != 3) ||
            player->GetPerceivedPotential(nullptr, nullptr) < 7.0)
            continue;
        CTeam* chosen = nullptr;
        // Either favourite will do. If both are colleges, the one earlier in the club list wins,
        // not the first favourite.
        for (CTeam* college : qAsConst(colleges))
            if (college->id == player->GetFavouriteTeam() || college->id == player->GetFavouriteTeam2()) {
                chosen = college;
                break;
            }
        if (!chosen) {
            // With a uniform draw the roll passes 3 about eight times in ten, and then colleges in
            // the birth state are preferred.
            const double roll = 1.0 + 10.0 * g_Random.rand();
            QList<CTeam*> pool;
            const int32_t home = stateOfCity(player->birthCity);
            if (roll > 3.0 && home >= 0)
                for (CTeam* college : qAsConst(colleges))
                    if (stateOfCity(college->GetCityId()) == home)
                        pool.append(college);
            // This covers a low roll, an unknown birth state and a state without a college, so the
            // pool below is never empty.
            if (pool.isEmpty())
                pool = colleges;
            chosen = pool.at(std::min(int(g_Random.randScaled(pool.size())), pool.size() - 1));
        }
        player->SetLeagueRightsTeam(chosen->GetLeagueId(), chosen->id);
        ++given;
    }
    return given;
}

// Moves a player to his second or third nation when his recent club seasons were all played there
// and none of his recent lines is of game kind 10. The return value is the number of players
// switched.
int switchNationalTeamAllegiances()
{
    const int year = g_WorldState ? g_WorldState->current_date.year() : 0;
    QList<CPlayer*> switched;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // A retired player plays for no national team again: his allegiance stays as it was.
        if (!player || player->retired || player->IsSlotFree())
            continue;
        const int32_t n2 = nationAt(player->secondNation) ? int32_t(player->secondNation) : -1;
        const int32_t n3 = nationAt(player->thirdNation) ? int32_t(player->thirdNation) : -1;
        if (n2 < 0 && n3 < 0)
            continue;
        // Both flags start true for a nation that exists, and one club line from elsewhere clears
        // them for good.
        bool international = false, home = false, all2 = n2 >= 0, all3 = n3 >= 0;
        for (const SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines)) {
            // In 2030 the lines from 2026 onwards count.
            if (!line || int(line->year) < year - 4)
                continue;
            if (line->gameKind == 10) {
                international = true;
                continue;
            }
            const int32_t nation = clubNationIndex(line->teamId);
            // A club whose nation is unknown speaks neither for nor against a switch.
            if (nation < 0)
                continue;
            home = true;
            all2 = all2 && nation == n2;
            all3 = all3 && nation == n3;
        }
        // Without the home test, a player with no club line at all would pass, because nothing had
        // cleared his flags.
        if (international || !home || !(all2 || all3))
            continue;
        // If both nations qualify, the second is preferred.
        const bool second = all2;
        const double roll = std::trunc(1.0 + g_Random.rand() * player->Loyalty);
        // Adaptability 10 and an age of 30 give 5 + 3 = 8. With loyalty 15 the roll runs from 1 to
        // 15, so he switches on 8 or less. More loyalty widens the roll and makes a switch rarer.
        if (0.5 * player->Adaptability + (year - player->birthDate.year()) / 10.0 < roll)
            continue;
        // The nations change places, so the old one is kept as a second or third nationality.
        const uint16_t first = player->nation;
        if (second) {
            player->nation = player->secondNation;
            player->secondNation = first;
        } else {
            player->nation = player->thirdNation;
            player->thirdNation = first;
        }
        // The national team index must follow the new first nation, or the player would still
        // point to his old team.
        if (const Nation* nation = nationAt(player->nation))
            player->NationalTeamIndex = nation->GetNationalTeamIndex();
        switched.append(player);
    }
    if (switched.isEmpty())
        return 0;
    const auto nameOf = [](const CPlayer* player) {
        const Nation* nation = nationAt(player->nation);
        return nation ? nation->GetName() : QString();
    };
    // Groups the players by nation for the news, those without a valid nation first. Two missing
    // nations compare as equal, which the sort needs for a consistent order, and players of one
    // nation keep their list order.
    std::stable_sort(switched.begin(), switched.end(), [&](const CPlayer* a, const CPlayer* b) {
        const Nation* na = nationAt(a->nation);
        const Nation* nb = nationAt(b->nation);
        if (!na || !nb)
            return !na && nb;
        return nameOf(a) < nameOf(b);
    });
    PostAllegianceSwitchNews(switched);
    return switched.size();
}

// Gives players a further nationality after enough league seasons in their present club's nation.
// Loyalty and then the nation's ranking each have to allow it through a draw of their own.
int naturalisePlayers()
{
    const auto season = uint16_t(g_WorldState ? g_WorldState->current_year : 0);
    QList<QPair<CPlayer*, int32_t>> naturalised;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree())
            continue;
        const CTeam* club = clubAt(player->teamId);
        if (!club)
            continue;
        const Nation* nation = club->GetNation();
        const int32_t target = nationIndexOf(nation);
        if (target < 0 || holds(*player, target))
            continue;
        uint16_t seasons = 0;
        // Lines from earlier clubs count too, as long as those clubs belong to the same nation.
        for (const SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines))
            if (line && line->gameKind == 1 && clubNationIndex(line->teamId) == target)
                ++seasons;
        if (!(seasons >= 5 || (seasons >= 3 && player->GetAge() <= 19)))
            continue;
        // With loyalty 10 and 5 seasons the draw must stay below 0.15. More seasons help, more
        // loyalty hinders.
        if (!(2.0 * (1.0 + g_Random.rand() * player->Loyalty) < seasons))
            continue;
        double v = nation->GetWorldRanking(season);
        // A ranking outside 1 to 60 is treated as the last place.
        if (v < 1 || v > 60)
            v = 60;
        // Dividing by 5 and rounding up puts the ranks in groups of five. Rank 23 gives 4.6 and so
        // 5, which passes for a draw below 0.2. Ranks 1 to 5 give 1, and the left side below never
        // falls under that.
        v /= 5.0;
        if (std::trunc(v) < v)
            v += 1.0;
        if (!(1.0 + 20.0 * g_Random.rand() < v))
            continue;
        // The first nation stays untouched, so the player's national team does not change here.
        // switchNationalTeamAllegiances reads these slots when it looks for a new allegiance.
        if (!nationAt(player->secondNation))
            player->secondNation = uint16_t(target);
        else
            player->thirdNation = uint16_t(target);
        // The nation is stored beside the player because it may have gone into either slot.
        naturalised.append({player, target});
    }
    if (naturalised.isEmpty())
        return 0;
    PostNewCitizensNews(naturalised);
    return naturalised.size();
}

// The steps run from the Canadian and American tournament posts to nations the manager holds and
// then to foreign ones. The first step that makes an offer ends the search, so later ones are
// reached only when those before made none. A manager who already has a national team gets
// nothing.
int offerNationalTeamJobs()
{
    CPersonal* manager = humanManager();
    if (!manager || manager->nationalTeamId >= 0 || !g_WorldState)
        return 0;
    const QDate today = g_WorldState->current_date;
    int offers = offerTournamentJobs(*manager, nationalTeamNamed("Canada"), "Canada", today);
    if (offers > 0)
        return offers;
    offers = offerTournamentJobs(*manager, nationalTeamNamed("United States"), "The United States", today);
    if (offers > 0)
        return offers;
    const auto year = uint16_t(g_WorldState->current_year);
    offers = offerPermanentJobs(*manager, false, year);
    if (offers > 0)
        return offers;
    return offerPermanentJobs(*manager, true, year);
}
