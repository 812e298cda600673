// The record books of a new world: empty single-game records and ten-place leaderboards for every playable
// league, its clubs, their playoffs, the national teams and the national-team tournaments; the leaderboards of a
// world with a history filled from its players' careers and seasons; the empty books of a league or club that enters
// later.
#include "database/database.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGameRecordKinds = 25;  // most goals ... lowest plus/minus in a game
constexpr int kBoardKinds = 16;       // goals ... goalie games played
constexpr int kBoardPlaces = 10;
constexpr int32_t kNoCompetition = -1;

// Positions in RecordLists::gameRecords, boards and boards2.
enum GameRecordList {
    LEAGUE_GAMES = 0,
    LEAGUE_ROOKIE_GAMES,
    PLAYOFF_GAMES,
    PLAYOFF_ROOKIE_GAMES,
    TOURNAMENT_GAMES,
    TEAM_GAMES,
    TEAM_ROOKIE_GAMES,
    TEAM_PLAYOFF_GAMES,
    TEAM_PLAYOFF_ROOKIE_GAMES,
    NATIONAL_TEAM_GAMES
};
enum BoardList { LEAGUE_BOARDS = 0, PLAYOFF_BOARDS, TEAM_BOARDS, TEAM_PLAYOFF_BOARDS };

// The books' owner: a league or a team, and the competition key (-1 the regular season; a tournament's key).
struct Owner
{
    CLeague* league = nullptr;
    CTeam* team = nullptr;
    int32_t key = kNoCompetition;
};

void appendGameRecords(QList<GameRecordEntry*>& list, const Owner& owner)
{
    for (int kind = 0; kind < kGameRecordKinds; ++kind) {
        auto* record = new GameRecordEntry;
        record->kind = kind;
        record->league = owner.league;
        record->team = owner.team;
        record->value = owner.key;  // a record book names its competition in its value
        record->extra = 0;          // the record itself: none yet
        list.append(record);
    }
}

constexpr int kFirstHistorySeason = 1917;
constexpr int kLastHistorySeason = 2016;
constexpr int kSkaterGamesCode = 520;
constexpr int kGoalieGamesCode = 611;

bool goalieKind(int kind)
{
    return kind >= 10;
}

// The kind's figure of the player's totals as the last leaderboard left them; averages as real numbers.
double figure(int kind, const CPlayer& p)
{
    const SkaterTotals& s = p.SkaterTotals();
    const GoalieTotals& g = p.GoalieTotals();
    switch (kind) {
    case 0: return s.Goals;
    case 1: return s.Assists;
    case 2: return s.Points;
    case 3: return s.PlusMinus;
    case 4: return s.FaceoffsWon;
    case 5: return s.Hits;
    case 6: return s.PenaltyMinutes;
    case 7: return s.PowerPlayGoals;
    case 8: return s.ShorthandedGoals;
    case 9: return s.GamesPlayed;
    case 10: return g.Wins;
    case 11: return g.Losses;
    case 12: return g.Shutouts;
    case kGoalsAgainstAverageBoardKind: return g.GoalsAgainstAverage * 1000.0;
    case kSavePercentageBoardKind: return g.SavePercentage * 10000.0;
    default: return g.GamesPlayed;
    }
}

int32_t storedValue(int kind, const CPlayer& p)
{
    return int32_t(std::trunc(figure(kind, p)));
}

// The career order of a kind: its figure (lowest first for the goals-against average), points then goals and
// fewer games, then the last name and, so that no two players are left in an open order, the id.
bool careerBefore(int kind, const CPlayer* a, const CPlayer* b)
{
    const double fa = figure(kind, *a), fb = figure(kind, *b);
    if (fa != fb)
        return kind == kGoalsAgainstAverageBoardKind ? fa < fb : fa > fb;
    if (kind == 2) {
        if (a->SkaterTotals().Goals != b->SkaterTotals().Goals)
            return a->SkaterTotals().Goals > b->SkaterTotals().Goals;
        if (a->SkaterTotals().GamesPlayed != b->SkaterTotals().GamesPlayed)
            return a->SkaterTotals().GamesPlayed < b->SkaterTotals().GamesPlayed;
    }
    const QString la = a->GetLastName(), lb = b->GetLastName();
    return la != lb ? la < lb : a->id < b->id;
}

// Whether a goalie's totals may stand on an average board: more than `games` games, and a save percentage
// above 0 for the save percentage board.
bool averageQualifies(int kind, const CPlayer& p, int games)
{
    if (kind != kGoalsAgainstAverageBoardKind && kind != kSavePercentageBoardKind)
        return true;
    return p.GoalieTotals().GamesPlayed > games &&
           (kind != kSavePercentageBoardKind || p.GoalieTotals().SavePercentage > 0);
}

// The top ten of the career list for the kind; the places nobody takes stay empty (100000 on the
// goals-against board).
QList<RecordHolder> careerTopTen(int kind, QList<CPlayer*> list)
{
    std::stable_sort(list.begin(), list.end(), [kind](const CPlayer* a, const CPlayer* b) { return careerBefore(kind, a, b); });
    QList<RecordHolder> holders;
    for (const CPlayer* player : qAsConst(list)) {
        if (holders.size() == kBoardPlaces)
            break;
        if (!averageQualifies(kind, *player, 100))
            continue;
        holders.append(RecordHolder{const_cast<CPlayer*>(player), nullptr, storedValue(kind, *player)});
    }
    while (holders.size() < kBoardPlaces)
        holders.append(RecordHolder{nullptr, nullptr, emptyBoardValue(kind)});
    return holders;
}

// Offers one season's totals of a listed player to a season board: he enters when he beats the tenth place
// (averages compared before truncation); equal values keep the one met first.
void offerSeason(RecordBoardEntry2& board, const CPlayer& player, int season)
{
    const int kind = board.kind;
    if (!averageQualifies(kind, player, 15))
        return;
    RecordHolder2& tenth = board.holders.last();
    const double value = figure(kind, player);
    const bool enters =
        kind == kGoalsAgainstAverageBoardKind ? double(tenth.value_b) > value : double(tenth.value_b) < value;
    if (!enters)
        return;
    const uint16_t teamId = goalieKind(kind) ? player.GoalieTotals().TeamId : player.SkaterTotals().TeamId;
    tenth = RecordHolder2{const_cast<CPlayer*>(&player), CTeam::get(teamId), season, storedValue(kind, player)};
    std::stable_sort(board.holders.begin(), board.holders.end(), [kind](const RecordHolder2& a, const RecordHolder2& b) {
        return kind == kGoalsAgainstAverageBoardKind ? a.value_b < b.value_b : a.value_b > b.value_b;
    });
}

// The boards of one owner, kinds 0 to 15: the career lists of its skaters and goalies, or none (blank).
struct CareerLists
{
    bool filled = false;
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
};

RecordBoardEntry* newCareerBoard(int kind, const Owner& owner, const CareerLists& lists = CareerLists())
{
    auto* board = new RecordBoardEntry;
    board->kind = kind;
    board->league = owner.league;
    board->team = owner.team;
    board->value = owner.key;
    if (lists.filled) {
        board->holders = careerTopTen(kind, goalieKind(kind) ? lists.goalies : lists.skaters);
        return board;
    }
    // A blank board's places hold the value nobody's figure loses to: on the goals-against board, where the smaller
    // value ranks first, a place of 0 would keep every goalie off it for good.
    for (int place = 0; place < kBoardPlaces; ++place)
        board->holders.append(RecordHolder{nullptr, nullptr, emptyBoardValue(kind)});
    return board;
}

RecordBoardEntry2* newSeasonBoard(int kind, const Owner& owner)
{
    auto* board = new RecordBoardEntry2;
    board->kind = kind;
    board->league = owner.league;
    board->team = owner.team;
    board->value = owner.key;
    for (int place = 0; place < kBoardPlaces; ++place)
        board->holders.append(RecordHolder2{nullptr, nullptr, 0, emptyBoardValue(kind)});
    return board;
}

// Fills the sixteen season boards of one owner from the seasons of its history: each season's skater and goalie
// lists once (the listed players do not depend on the statistic), offered to every kind's board.
template <class SeasonList>
void fillSeasonBoards(const QList<RecordBoardEntry2*>& boards, SeasonList seasonList)
{
    QList<CPlayer*> skaters, goalies;
    for (int season = kFirstHistorySeason; season <= kLastHistorySeason; ++season) {
        seasonList(skaters, kSkaterGamesCode, season);
        for (RecordBoardEntry2* board : boards)
            if (!goalieKind(board->kind))
                for (const CPlayer* player : qAsConst(skaters))
                    offerSeason(*board, *player, season);
        seasonList(goalies, kGoalieGamesCode, season);
        for (RecordBoardEntry2* board : boards)
            if (goalieKind(board->kind))
                for (const CPlayer* player : qAsConst(goalies))
                    offerSeason(*board, *player, season);
    }
}

// The key of the league's playoff tournament, named by its rules; -1 when it has none.
int32_t playoffKey(const CLeague& league)
{
    const LeagueRules* rules = LeagueRules::get(league.GetRulesIndex());
    if (!rules || rules->PlayoffsTournament < 0)
        return kNoCompetition;
    const CTournament* playoffs = CTournament::get(rules->PlayoffsTournament);
    return playoffs ? playoffs->m_iKey : kNoCompetition;
}

void appendLeagueBooks(RecordLists& books, CLeague* league, bool blank)
{
    const int32_t playoffs = playoffKey(*league);
    const bool hasPlayoffs = playoffs != kNoCompetition;
    const Owner season{league, nullptr, kNoCompetition};
    const Owner playoff{league, nullptr, playoffs};

    CareerLists careers;
    if (!blank) {
        careers.filled = true;
        league->GetCareerLeaders(careers.skaters, kSkaterGamesCode, 1);
        league->GetCareerLeaders(careers.goalies, kGoalieGamesCode, 1);
    }
    for (int kind = 0; kind < kBoardKinds; ++kind) {
        books.boards[LEAGUE_BOARDS].append(newCareerBoard(kind, season, careers));
        if (hasPlayoffs) {
            books.boards[PLAYOFF_BOARDS].append(newCareerBoard(kind, playoff));
            books.boards2[PLAYOFF_BOARDS].append(newSeasonBoard(kind, playoff));
        }
    }
    QList<RecordBoardEntry2*> leagueSeasons;
    for (int kind = 0; kind < kBoardKinds; ++kind) {
        leagueSeasons.append(newSeasonBoard(kind, season));
        books.boards2[LEAGUE_BOARDS].append(leagueSeasons.last());
    }
    if (!blank)
        fillSeasonBoards(leagueSeasons, [league](QList<CPlayer*>& out, int code, int year) {
            league->GetSeasonLeaders(out, code, year, false);
        });
    appendGameRecords(books.gameRecords[LEAGUE_GAMES], season);
    appendGameRecords(books.gameRecords[LEAGUE_ROOKIE_GAMES], season);
    if (hasPlayoffs) {
        appendGameRecords(books.gameRecords[PLAYOFF_GAMES], playoff);
        appendGameRecords(books.gameRecords[PLAYOFF_ROOKIE_GAMES], playoff);
    }

    // Every club of the league, active or not.
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || team->GetLeagueId() != league->m_iId)
            continue;
        const Owner club{nullptr, team, kNoCompetition};
        const Owner clubPlayoff{nullptr, team, playoffs};
        CareerLists clubCareers;
        if (!blank) {
            clubCareers.filled = true;
            team->BuildCareerLeaderboard(clubCareers.skaters, kSkaterGamesCode, kNoCompetition);
            team->BuildCareerLeaderboard(clubCareers.goalies, kGoalieGamesCode, kNoCompetition);
        }
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards[TEAM_BOARDS].append(newCareerBoard(kind, club, clubCareers));
        QList<RecordBoardEntry2*> clubSeasons;
        for (int kind = 0; kind < kBoardKinds; ++kind) {
            clubSeasons.append(newSeasonBoard(kind, club));
            books.boards2[TEAM_BOARDS].append(clubSeasons.last());
        }
        if (!blank)
            fillSeasonBoards(clubSeasons, [team](QList<CPlayer*>& out, int code, int year) {
                team->BuildSeasonLeaderboard(out, code, year, 1, nullptr);
            });
        appendGameRecords(books.gameRecords[TEAM_GAMES], club);
        appendGameRecords(books.gameRecords[TEAM_ROOKIE_GAMES], club);
        if (hasPlayoffs) {
            CareerLists playoffCareers;
            if (!blank) {
                playoffCareers.filled = true;
                team->BuildCareerLeaderboard(playoffCareers.skaters, kSkaterGamesCode, playoffs);
                team->BuildCareerLeaderboard(playoffCareers.goalies, kGoalieGamesCode, playoffs);
            }
            for (int kind = 0; kind < kBoardKinds; ++kind)
                books.boards[TEAM_PLAYOFF_BOARDS].append(newCareerBoard(kind, clubPlayoff, playoffCareers));
            for (int kind = 0; kind < kBoardKinds; ++kind)
                books.boards2[TEAM_PLAYOFF_BOARDS].append(newSeasonBoard(kind, clubPlayoff));
            appendGameRecords(books.gameRecords[TEAM_PLAYOFF_GAMES], clubPlayoff);
            appendGameRecords(books.gameRecords[TEAM_PLAYOFF_ROOKIE_GAMES], clubPlayoff);
        }
    }
}

}  // namespace

void DATABASE::CreateRecordBooks(bool blankRecords)
{
    // A world with a history of its own (the historical seasons) fills the leaderboards from its players' careers
    // and past seasons; the worlds built afresh start with empty books.
    RecordLists& books = g_RecordLists;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() && league->m_bPlayable)
            appendLeagueBooks(books, league, blankRecords);
    for (CTeam* nationalTeam : qAsConst(g_NationalTeamList))
        if (nationalTeam)
            appendGameRecords(books.gameRecords[NATIONAL_TEAM_GAMES], Owner{nullptr, nationalTeam, kNoCompetition});
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->IsNationalTeamTournament())
            appendGameRecords(books.gameRecords[TOURNAMENT_GAMES], Owner{nullptr, nullptr, tournament->m_iKey});
}

void DATABASE::CreateRecordBooks(CLeague* league, CTeam* team)
{
    RecordLists& books = g_RecordLists;
    if (league && g_LeagueList.contains(league) && league->IsActive() && league->m_bPlayable) {
        const Owner season{league, nullptr, kNoCompetition};
        const int32_t key = playoffKey(*league);
        const Owner tournament{league, nullptr, key};
        for (int kind = 0; kind < kBoardKinds; ++kind) {
            books.boards[LEAGUE_BOARDS].append(newCareerBoard(kind, season));
            if (key != kNoCompetition) {
                books.boards[PLAYOFF_BOARDS].append(newCareerBoard(kind, tournament));
                books.boards2[PLAYOFF_BOARDS].append(newSeasonBoard(kind, tournament));
            }
        }
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards2[LEAGUE_BOARDS].append(newSeasonBoard(kind, season));
        appendGameRecords(books.gameRecords[LEAGUE_GAMES], season);
        appendGameRecords(books.gameRecords[LEAGUE_ROOKIE_GAMES], season);
        if (key != kNoCompetition) {
            appendGameRecords(books.gameRecords[PLAYOFF_GAMES], tournament);
            appendGameRecords(books.gameRecords[PLAYOFF_ROOKIE_GAMES], tournament);
        }
    }
    if (team && g_TeamList.contains(team)) {
        const Owner club{nullptr, team, kNoCompetition};
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards[TEAM_BOARDS].append(newCareerBoard(kind, club));
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards2[TEAM_BOARDS].append(newSeasonBoard(kind, club));
        appendGameRecords(books.gameRecords[TEAM_GAMES], club);
        appendGameRecords(books.gameRecords[TEAM_ROOKIE_GAMES], club);
        const CLeague* clubLeague = CLeague::get(team->GetLeagueId());
        if (const CTournament* playoffs = clubLeague ? clubLeague->GetPlayoffTournament() : nullptr) {
            const Owner clubPlayoff{nullptr, team, playoffs->m_iKey};
            for (int kind = 0; kind < kBoardKinds; ++kind)
                books.boards[TEAM_PLAYOFF_BOARDS].append(newCareerBoard(kind, clubPlayoff));
            for (int kind = 0; kind < kBoardKinds; ++kind)
                books.boards2[TEAM_PLAYOFF_BOARDS].append(newSeasonBoard(kind, clubPlayoff));
            appendGameRecords(books.gameRecords[TEAM_PLAYOFF_GAMES], clubPlayoff);
            appendGameRecords(books.gameRecords[TEAM_PLAYOFF_ROOKIE_GAMES], clubPlayoff);
        }
    }
}
