// CTournament: the rollover of an edition at the change of season: the next edition with its host and start event,
// the national teams moved between the championship divisions, the relegation exchange and the old games freed.
#include "world/tournaments/tournament.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/tournament_news.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_lookups.h"
#include "world/world_state.h"

#include <functional>

namespace {

// Closes the editions held in the season and prepares what follows them. RollOverSeasonTournaments
// walks the tournament list and hands the editions that qualify to createSeasonTournaments, which
// branches on the type. A typical branch copies the old edition to a later year, chooses a host,
// archives the old one and points the start event at the new one. Where national teams change
// division, that comes before the host draw, because candidates are picked by division. The old
// edition's games are freed at the end.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The result may be null, also when there is no database, so callers test it before they move a
// date.
LeagueEvent* findEvent(int32_t type, int32_t league, int32_t parameter)
{
    return g_DATABASE ? g_DATABASE->FindLeagueEvent(type, league, parameter) : nullptr;
}

// The event that starts the competition now starts this edition. No event is made when there is none.
void moveEvent(int32_t type, const CTournament& edition)
{
    if (LeagueEvent* event = findEvent(type, -1, -1)) {
        event->date = edition.m_dateStart;
        event->parameter = edition.m_iId;
    }
}

// The id is the edition's index in g_TournamentList, and sub-tournament ids are looked up that
// way, so entries must not be removed or reordered. The start date is set after the copy, so the
// copy cannot overwrite it. The append can reallocate the list: do not call this inside a range
// loop over it.
CTournament* newEdition(const CTournament& old, int years)
{
    auto* edition = new CTournament;
    g_TournamentList.append(edition);
    edition->m_iId = g_TournamentList.size() - 1;
    edition->CopyFromPreviousEdition(old);
    edition->m_dateStart = old.m_dateStart.addYears(years);
    return edition;
}

// RollOverSeasonTournaments passes over an archived edition, so it is not rolled a second time.
void archive(CTournament& old)
{
    old.m_bActive = false;
    old.m_bArchived = true;
}

// An edition of the same competition already made for a later year (the four-yearly games and their rounds are
// made ahead): it takes the start event and the award definitions, and the old edition is left as it is.
bool rollIntoFutureEdition(const CTournament& old, int32_t eventType)
{
    // The first match in list order is taken, which need not be the nearest year. Years are
    // compared, not full dates, so another edition of the same year does not count.
    for (CTournament* other : qAsConst(g_TournamentList)) {
        if (!other || other == &old || other->m_iType != old.m_iType ||
            other->m_dateStart.year() <= old.m_dateStart.year())
            continue;
        moveEvent(eventType, *other);
        other->m_lAwards = old.m_lAwards;
        return true;
    }
    return false;
}

QList<CTeam*> nationalTeams(const std::function<bool(const CTeam&)>& accepts)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->teamType == TEAM_TYPE_NATIONAL && accepts(*team))
            teams.append(team);
    return teams;
}

// A national team ranked within [best, worst] this season. A team without a nation has no ranking (0) and is left
// out: it cannot be placed by a ranking it does not have.
QList<CTeam*> rankedBetween(uint16_t best, uint16_t worst)
{
    return nationalTeams([best, worst](const CTeam& team) {
        const uint16_t ranking = team.GetWorldRanking();
        return ranking >= best && ranking <= worst;
    });
}

QList<CTeam*> ofDivision(int32_t division)
{
    return nationalTeams([division](const CTeam& team) { return team.nationalTeamCategory == division; });
}

// The new edition's host city is the home of one of the candidates, with its news; none keeps the copied host.
void hostFromCandidates(CTournament& edition, const QList<CTeam*>& candidates)
{
    if (candidates.isEmpty())
        return;
    // Scales the draw to an index and caps it at the last one. With four candidates 0.6 gives 2,
    // and a draw of exactly 1.0 would give 4, past the end, without the cap.
    const int drawn = std::min(int(g_Random.rand() * double(candidates.size())), candidates.size() - 1);
    edition.m_iHostCityId = candidates.at(drawn)->cityId;
    PostTournamentHostNews(&edition);
}

// A large city of the old host's nation; a host city without nation, or a nation without such a city, keeps the
// old host.
void sameNationHost(CTournament& edition, const CTournament& old)
{
    const Nation* nation = NationOfCity(old.m_iHostCityId);
    if (!nation)
        return;
    const int32_t city = nation->PickRandomCity(true);
    if (city >= 0)
        edition.m_iHostCityId = city;
}

// A human manager of a relegated national team loses the post with 79 chances in 100; a computer coach stays.
void dismissalCheck(CTeam* team)
{
    if (!team)
        return;
    // Fetched before the post is given up, because the news at the end still needs the manager.
    CPersonal* manager = CPersonal::get(team->GetGeneralManager());
    if (!manager || !manager->humanManager)
        return;
    const int r = int(g_Random.randScaled(101.0));
    if (1 + r > 80)
        return;
    team->ReleaseNationalTeamManager();
    PostNationalTeamDismissalNews(manager, team);
}

// One row describes what the final table of a division tournament does to nationalTeamCategory.
// createSeasonTournaments applies it before it makes the next edition.
struct DivisionMove
{
    int32_t type;
    int32_t division;  // the tournament's own division code
    int32_t first;     // the winner's new code
    int32_t second;    // -1: the runner-up stays
    int32_t last;      // -1: the last stays and nobody is let go
    int32_t event;
};

// Row 46 reads: winner and runner-up go to 0, the last goes to 2, and event 42 starts the next
// edition. Row 50 has -1 for second and last, so the winner alone moves. The rows form three
// ladders, 0 to 5, 8 to 13 and 14 to 19. Their top codes 0, 8 and 14 have no row and are handled
// in the branches for types 45, 51 and 57.
const DivisionMove kDivisionMoves[] = {
    {46, 1, 0, 0, 2, 42},    {47, 2, 1, -1, 3, 43},   {48, 3, 2, -1, 4, 44},   {49, 4, 3, -1, 5, 45},
    {50, 5, 4, -1, -1, 46},  {52, 9, 8, -1, 10, 52},  {53, 10, 9, -1, 11, 53}, {54, 11, 10, -1, 12, 54},
    {55, 12, 11, -1, 13, 55}, {56, 13, 12, -1, -1, 56}, {58, 15, 14, -1, 16, 58}, {59, 16, 15, -1, 17, 59},
    {60, 17, 16, -1, 18, 60}, {61, 18, 17, -1, 19, 61}, {62, 19, 18, -1, -1, 62},
};

// Null means the type has no row, and createSeasonTournaments then goes on to its next branch.
const DivisionMove* divisionMoveOf(int32_t type)
{
    for (const DivisionMove& move : kDivisionMoves)
        if (move.type == type)
            return &move;
    return nullptr;
}

// Season 2020 runs from 1 July 2020 to 30 June 2021, both days included. The start must also lie
// before now, so an edition that begins today or later stays out.
bool inSeason(const CTournament& tournament, const QDate& now, int seasonYear)
{
    const QDate from(seasonYear, 7, 1);
    const QDate to(seasonYear + 1, 6, 30);
    return tournament.m_dateStart < now && tournament.m_dateStart >= from && tournament.m_dateStart <= to;
}

}  // namespace

// Covers the types that have a branch in createSeasonTournaments, which asks this before it clears
// the games. A type added there but not here would keep its old games.
bool CTournament::IsRolledOverAtSeasonChange(int32_t type)
{
    return type == 38 || type == 78 || type == 81 || type == 97 || (type >= 40 && type <= 70) ||
           IsRelegationType(type);
}

void CTournament::createSeasonTournaments()
{
    const int32_t type = m_iType;
    if (type == 38 || type == 78 || type == 97) {
        CTournament* edition = newEdition(*this, 1);
        archive(*this);
        // The copy is expected to bring the sub-tournament list along. For each entry whose league
        // is found, that league's event 22 is pointed at the new edition.
        for (int32_t subId : qAsConst(edition->m_lSubTournaments)) {
            const CTournament* sub = g_TournamentList.value(subId, nullptr);
            const CLeague* league = sub ? CLeague::get(sub->m_iLeagueId) : nullptr;
            if (!league)
                continue;
            if (LeagueEvent* event = findEvent(22, league->m_iId, -1)) {
                event->date = edition->m_dateStart;
                event->parameter = edition->m_iId;
            }
        }
    } else if (type == 81) {
        // Clubs of leagues nobody plays hand back the players lent for the competition.
        for (int group = 1; group <= 8; ++group)
            if (const QList<CTeam*>* teams = GroupByNumber(group))
                for (CTeam* team : *teams) {
                    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
                    if (league && !league->m_bPlayable)
                        team->franchiseRoster.clear();
                }
        CTournament* edition = newEdition(*this, 1);
        archive(*this);
        // The event is looked up by the old edition's id and then given the new one, which is the
        // id the next rollover will search for.
        if (LeagueEvent* event = findEvent(71, -1, m_iId)) {
            event->date = edition->m_dateStart;
            event->parameter = edition->m_iId;
        }
        // Event 12 of a league is pulled forward to the start of the new edition when it would
        // come later; an earlier date stays.
        for (const QList<CLeague*>* leagues : {&edition->m_lLeagues, &edition->m_lSecondLeagues})
            for (const CLeague* league : *leagues)
                if (league)
                    if (LeagueEvent* preseason = findEvent(12, league->m_iId, -1))
                        if (preseason->date > edition->m_dateStart)
                            preseason->date = edition->m_dateStart;
    } else if (type == 40) {
        CTournament* edition = newEdition(*this, 4);
        sameNationHost(*edition, *this);
        archive(*this);
        moveEvent(40, *edition);
    } else if (type == 41) {
        // A later edition, if already made, takes over: it gets event 50, the awards and a fresh
        // sub-tournament list with the first type 44 edition that has yet to start. This edition
        // is not archived in that case. Otherwise a new one is made four years on, with a host
        // drawn from g_OlympicHostCityList if that has entries.
        CTournament* future = nullptr;
        for (CTournament* other : qAsConst(g_TournamentList))
            if (other && other != this && other->m_iType == 41 && other->m_dateStart.year() > m_dateStart.year()) {
                future = other;
                break;
            }
        if (future) {
            moveEvent(50, *future);
            future->m_lSubTournaments.clear();
            for (const CTournament* other : qAsConst(g_TournamentList))
                if (other && other->m_iType == 44 && other->m_dateStart > today()) {
                    future->m_lSubTournaments.append(other->m_iId);
                    break;
                }
            future->m_lAwards = m_lAwards;
        } else {
            CTournament* edition = newEdition(*this, 4);
            if (!g_OlympicHostCityList.isEmpty()) {
                const int drawn = std::min(int(g_Random.rand() * double(g_OlympicHostCityList.size())),
                                           g_OlympicHostCityList.size() - 1);
                edition->m_iHostCityId = g_OlympicHostCityList.at(drawn);
                PostTournamentHostNews(edition);
            }
            archive(*this);
            moveEvent(50, *edition);
        }
    } else if (type >= 42 && type <= 44) {
        // Ranking bands of the host candidates: type 42 takes 28 to 35, type 43 takes 18 to 27 and
        // type 44 takes 9 to 17. Type 43 gives round 1 and therefore event 48.
        static const uint16_t kBest[] = {28, 18, 9};
        static const uint16_t kWorst[] = {35, 27, 17};
        const int round = type - 42;
        const int32_t event = 47 + round;
        if (!rollIntoFutureEdition(*this, event)) {
            CTournament* edition = newEdition(*this, 4);
            hostFromCandidates(*edition, rankedBetween(kBest[round], kWorst[round]));
            archive(*this);
            moveEvent(event, *edition);
        }
    } else if (type == 45) {
        rollOverWorldChampionship();
    } else if (const DivisionMove* move = divisionMoveOf(type)) {
        QList<CTeam*> table;
        GetGroupTable(table, 1, 0);
        // An empty table moves nobody, but the next edition is still made below.
        if (!table.isEmpty()) {
            table.first()->nationalTeamCategory = move->first;
            if (move->second >= 0 && table.size() >= 2)
                table.at(1)->nationalTeamCategory = move->second;
            if (move->last >= 0) {
                table.last()->nationalTeamCategory = move->last;
                dismissalCheck(table.last());
            }
        }
        CTournament* edition = newEdition(*this, 1);
        // The moves just made already count here. After type 47 the winner has left code 2 for 1
        // and the last has gone to 3, so neither is a candidate for the next edition.
        hostFromCandidates(*edition, ofDivision(move->division));
        archive(*this);
        moveEvent(move->event, *edition);
    } else if (type == 51 || type == 57) {
        if (!m_lPlacementSeries.isEmpty()) {
            const TournamentSeries& game = m_lPlacementSeries.first();
            // The second team is the loser if the first has more wins. Otherwise, equal counts
            // included, it is the first team.
            CTeam* loser = game.m_iWins1 > game.m_iWins2 ? game.m_pTeam2 : game.m_pTeam1;
            if (loser) {
                // Codes 9 and 15 are the divisions of types 52 and 58 in kDivisionMoves, one step
                // below 8 and 14.
                loser->nationalTeamCategory = type == 51 ? 9 : 15;
                dismissalCheck(loser);
            }
        }
        // For these two types the event number equals the type, so type is passed as both.
        if (!rollIntoFutureEdition(*this, type)) {
            CTournament* edition = newEdition(*this, 1);
            hostFromCandidates(*edition, ofDivision(type == 51 ? 8 : 14));
            archive(*this);
            moveEvent(type, *edition);
        }
    } else if (type == 63) {
        CTournament* edition = newEdition(*this, 1);
        const Nation* old = NationOfCity(m_iHostCityId);
        // The host changes between two nations by name: after Canada comes the Czech Republic, and
        // after anything else, a missing nation included, comes Canada. If no city is found, the
        // host is left as newEdition made it.
        const bool wasFirst = old && old->GetName() == QLatin1String("Canada");
        const Nation* next = Nation::get(
            findNationByName(wasFirst ? QStringLiteral("Czech Republic") : QStringLiteral("Canada")));
        const int32_t city = next ? next->PickRandomCity(true) : -1;
        if (city >= 0)
            edition->m_iHostCityId = city;
        archive(*this);
        moveEvent(63, *edition);
    } else if (type >= 64 && type <= 69) {
        CTournament* edition = newEdition(*this, 1);
        sameNationHost(*edition, *this);
        archive(*this);
        moveEvent(type, *edition);
    } else if (type == 70) {
        CTournament* edition = newEdition(*this, 4);
        // Candidates are chosen by the exact name of their nation, so a renamed nation would drop
        // out of the draw without notice.
        hostFromCandidates(*edition, nationalTeams([](const CTeam& team) {
                               const Nation* nation = team.GetNation();
                               if (!nation)
                                   return false;
                               const QString name = nation->GetName();
                               return name == QLatin1String("Japan") || name == QLatin1String("China") ||
                                      name == QLatin1String("South Korea") || name == QLatin1String("Kazakhstan");
                           }));
        archive(*this);
        moveEvent(70, *edition);
    } else if (IsRelegationType(type)) {
        // The marks are worked out again from the stored results: a game saved after the round's end keeps them.
        RemarkRelegatedTeams();
        // Needs the marks set by the call before it, so the two must keep their order. This branch
        // makes no new edition and moves no start event.
        ExchangeRelegatedTeams();
    }
    // Stays behind the branches because they still work from the results; the relegation marks,
    // for one, are rebuilt from them.
    if (IsRolledOverAtSeasonChange(type))
        ClearGames();
}

void CTournament::rollOverWorldChampionship()
{
    // Next year's hosts play in the top division whatever their place.
    CTeam* hostA = nullptr;
    CTeam* hostB = nullptr;
    // Next year's edition must already be in the list for its hosts to be spared. If it is not,
    // both pointers stay null and the bottom team of each group goes down.
    for (const CTournament* other : qAsConst(g_TournamentList))
        if (other && other->m_iType == 45 && other->m_dateStart.year() == GetCurrentYear() + 1) {
            hostA = other->GetHostNationalTeam();
            hostB = other->GetSecondHostNationalTeam();
            if (hostB == hostA)
                hostB = nullptr;
            break;
        }
    for (uint16_t group : {uint16_t(1), uint16_t(2)}) {
        QList<CTeam*> table;
        GetGroupTable(table, group, 0);
        // Walks up from the bottom to the first team that is not a host, so at most one team per
        // group goes down. If the last of eight is a host, the seventh goes instead.
        for (int i = table.size() - 1; i >= 0; --i) {
            CTeam* team = table.at(i);
            if (!team || team == hostA || team == hostB)
                continue;
            team->nationalTeamCategory = 1;
            dismissalCheck(team);
            break;
        }
    }
    // Comes after the relegations, so they take effect whether or not a later edition takes over.
    if (rollIntoFutureEdition(*this, 41))
        return;
    CTournament* edition = newEdition(*this, 1);
    // The teams relegated above already have code 1 and are out of the draw. Canada and the United
    // States are left out by full team name, the latter with its article.
    hostFromCandidates(*edition, nationalTeams([](const CTeam& team) {
                           const QString name = team.GetFullName();
                           return team.nationalTeamCategory == 0 && name != QLatin1String("Canada") &&
                                  name != QLatin1String("The United States");
                       }));
    archive(*this);
    moveEvent(41, *edition);
}

int CTournament::RollOverSeasonTournaments()
{
    const QDate now = today();
    const int seasonYear = g_WorldState ? g_WorldState->current_year : now.year();
    int rolled = 0;
    const int count = g_TournamentList.size();  // editions made meanwhile are not visited
    // Goes by index because the body appends to g_TournamentList, which can invalidate iterators.
    // List order matters too: a host draw sees the division moves of the tournaments handled
    // before it.
    for (int i = 0; i < count; ++i) {
        CTournament* tournament = g_TournamentList.at(i);
        // Archived and not-held editions are skipped before the date test, and the returned count
        // covers the editions handed on, whichever branch they took.
        if (!tournament || tournament->m_bArchived || tournament->m_bNotHeld ||
            !inSeason(*tournament, now, seasonYear))
            continue;
        tournament->createSeasonTournaments();
        ++rolled;
    }
    return rolled;
}
