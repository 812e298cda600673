// Waivers from the player's side: the season his waiver exemption ends, whether he must pass waivers to be sent
// down and whether he stands on his league's waiver list.
#include "world/players/player.h"

#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <QtCore/QMap>
#include <cmath>

namespace {

constexpr uint16_t kNotComputed = 9999;
constexpr uint16_t kRegularSeasonLine = 1;
constexpr uint16_t kPlayoffLine = 5;

struct SeasonGames
{
    int first = 0;   // games of the regular season and playoffs in the first league of the world
    int second = 0;  // the same in the second league
    int junior = 0;  // games in any other junior league
};

template <class Line>
void countProfessionalGames(const QList<Line*>& lines, QMap<int, SeasonGames>& seasons)
{
    for (const Line* line : lines) {
        if (!line)
            continue;
        SeasonGames& season = seasons[line->year];
        const bool counted = line->gameKind == kRegularSeasonLine || line->gameKind == kPlayoffLine;
        if (line->leagueId == 0) {
            if (counted)
                season.first += line->gamesPlayed;
        } else if (line->leagueId == 1) {
            if (counted)
                season.second += line->gamesPlayed;
        } else if (const CLeague* league = CLeague::get(line->leagueId)) {
            if (league->m_iLeagueType != LEAGUE_SENIOR)
                season.junior += line->gamesPlayed;
        }
    }
}

// Seasons of exemption by his age in his first professional season: {skaters, goalies}; none below 18.
bool exemptSeasons(int age, bool goalie, int& seasons)
{
    static const int kTable[][2] = {{5, 6}, {4, 5}, {3, 4}, {3, 4}, {3, 4}, {3, 3}, {2, 2}, {1, 1}};
    if (age < 18)
        return false;
    seasons = kTable[std::min(age, 25) - 18][goalie ? 1 : 0];
    return true;
}

// Whether his games in the first two leagues end the exemption at once.
bool gamesEndExemption(int age, bool goalie, int firstGames, int bothGames)
{
    if (goalie) {
        if (age <= 19)
            return firstGames >= 80;
        if (age == 20)
            return bothGames >= 80;
        return age > 24 || bothGames >= 60;
    }
    if (age <= 19)
        return firstGames >= 160;
    if (age == 20)
        return bothGames >= 160;
    if (age == 21)
        return bothGames >= 80;
    if (age == 22)
        return bothGames >= 70;
    return age > 24 || bothGames >= 60;
}

// Whole years between two dates, 365 days a year, halves rounded up.
int roundedYears(const QDate& from, const QDate& to)
{
    return int(std::floor(double(from.daysTo(to)) / 365.0 + 0.5));
}

// Row `row`, column `column` of a rules table of {age, skater value, goalie value} triples; 0 outside it.
int tableValue(const QVector<uint16_t>& table, int row, int column)
{
    const int index = row * 3 + column;
    return row >= 0 && index < table.size() ? table.at(index) : 0;
}

template <class Line>
int gamesInLeague(const QList<Line*>& lines, int32_t leagueId)
{
    int games = 0;
    for (const Line* line : lines)
        if (line && line->leagueId == leagueId)
            games += line->gamesPlayed;
    return games;
}

}  // namespace

void CPlayer::UpdateWaiverSeason(int season)
{
    WaiverSeason = kNotComputed;
    if (!contracts::organisationOf(*this))
        return;
    const int given = season == -1 ? contracts::seasonYear() : season;
    const bool goalie = Position == POSITION_GOALIE;
    QMap<int, SeasonGames> seasons;
    if (goalie)
        countProfessionalGames(GoalieSeasonLines, seasons);
    else
        countProfessionalGames(SkaterSeasonLines, seasons);
    int first = -1;
    int firstTotal = 0;
    int secondTotal = 0;
    for (auto it = seasons.cbegin(); it != seasons.cend(); ++it) {
        const SeasonGames& games = it.value();
        firstTotal += games.first;
        secondTotal += games.second;
        const bool professional = games.first > 10 || (games.first + games.second > 0 && games.junior == 0);
        if (professional && first < 0)
            first = it.key();  // the map runs in year order: the first hit is the earliest season
    }
    if (first < 0)
        first = given;
    const int age = first - birthDate.year();
    int exempt = 0;
    if (exemptSeasons(age, goalie, exempt))
        WaiverSeason = uint16_t(first + exempt);
    if (gamesEndExemption(age, goalie, firstTotal, firstTotal + secondTotal))
        WaiverSeason = uint16_t(given);
}

bool CPlayer::IsWaiverEligible(bool playoffFreeze, bool ownTeam)
{
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules)
        return false;
    // Without the all-players rule only a player of his organisation's own club needs waivers.
    const bool exemptAway = !rules->UnconditionalWaivers && (teamId != FranchiseId || RosterStatus == 3) && !ownTeam;

    if (contracts::gameMode() != 1 && league->GetId() == 0) {
        if (WaiverSeason == kNotComputed)
            UpdateWaiverSeason(-1);
        if (exemptAway)
            return false;
        return int(WaiverSeason) <= contracts::seasonYear() && !league->m_bPostseasonStarted;
    }

    if (playoffFreeze && league->m_bPostseasonStarted)
        return false;
    if (!rules->UsesWaivers || rules->WaiverCounter == 0 || exemptAway)
        return false;

    QDate start;
    for (const Contract& contract : Contracts) {
        if (contract.Type != CONTRACT_TYPE_ENTRY_LEVEL)
            continue;
        const CTeam* team = CTeam::get(contract.TeamId);
        if (team && team->GetLeagueId() == league->GetId()) {
            start = contract.CreatedDate;
            break;
        }
    }
    if (!start.isValid()) {
        int earliest = -1;
        for (const SkaterSeasonLine* line : SkaterSeasonLines)
            if (line && line->leagueId == league->GetId() && line->gamesPlayed > 0 &&
                (earliest < 0 || line->year < earliest))
                earliest = line->year;
        if (earliest >= 0)
            start = QDate(earliest, 9, 1);
    }
    if (!start.isValid()) {
        if (const Contract* current = GetContract(false, false))
            start = current->CreatedDate;
    }
    if (!start.isValid())
        return false;

    const int ageAtStart = roundedYears(birthDate, start);
    const int yearsSince = roundedYears(start, contracts::today());
    const bool goalie = Position == POSITION_GOALIE;
    bool eligible = false;
    if (rules->WaiverYearsInForce) {
        const QVector<uint16_t>& ages = rules->WaiverYearsTable;
        int exempt = 1;
        if (ageAtStart <= tableValue(ages, 0, 0) && rules->WaiverYearsRows > 0) {
            exempt = tableValue(ages, 0, GetBestPosition() > 0 ? 1 : 2);
        } else {
            for (int row = 0; row < rules->WaiverYearsRows; ++row)
                if (tableValue(ages, row, 0) == ageAtStart) {
                    exempt = tableValue(ages, row, goalie ? 2 : 1);
                    break;
                }
        }
        eligible = exempt <= yearsSince;
    }
    if (rules->WaiverGamesInForce) {
        const QVector<uint16_t>& ages = rules->WaiverYearsTable;
        const QVector<uint16_t>& games = rules->WaiverGamesTable;
        const int column = GetBestPosition() > 0 ? 1 : 2;
        const int lastRow = rules->WaiverGamesRows - 1;
        int exemptGames = 0;
        if (ageAtStart <= tableValue(ages, 0, 0)) {
            exemptGames = tableValue(games, 0, column);
        } else if (lastRow >= 0 && ageAtStart >= tableValue(ages, lastRow, 0)) {
            exemptGames = tableValue(games, lastRow, column);
        } else {
            for (int row = 0; row < rules->WaiverYearsRows; ++row)
                if (tableValue(ages, row, 0) == ageAtStart) {
                    exemptGames = tableValue(games, row, column);
                    break;
                }
        }
        const int played = goalie ? gamesInLeague(GoalieSeasonLines, league->GetId())
                                  : gamesInLeague(SkaterSeasonLines, league->GetId());
        eligible = eligible || exemptGames < played;
    }
    // A player claimed off waivers is safe from a second claim for a month.
    return eligible && (!WaiverDate.isValid() || WaiverDate.daysTo(contracts::today()) >= 31);
}

bool CPlayer::IsOnWaivers() const
{
    const CLeague* league = contracts::leagueOfTeam(contracts::organisationOf(*this));
    if (!league)
        return false;
    // The waiver list holds pairs {player id, days left}.
    for (int i = 0; i < league->m_vWaivers.size(); i += 2)
        if (league->m_vWaivers.at(i) == id)
            return true;
    return false;
}
