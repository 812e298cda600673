// The record books of a new world: empty single-game records and ten-place leaderboards for every playable
// league, its clubs, their playoffs, the national teams and the national-team tournaments.
#include "database/database.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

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

RecordBoardEntry* newCareerBoard(int kind, const Owner& owner)
{
    auto* board = new RecordBoardEntry;
    board->kind = kind;
    board->league = owner.league;
    board->team = owner.team;
    board->value = owner.key;
    for (int place = 0; place < kBoardPlaces; ++place)
        board->holders.append(RecordHolder{});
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
        board->holders.append(RecordHolder2{});
    return board;
}

// The key of the league's playoff tournament, named by its rules; -1 when it has none.
int32_t playoffKey(const CLeague& league)
{
    const LeagueRules* rules = DATABASE::GetRules(league.GetRulesIndex());
    if (!rules || rules->PlayoffsTournament < 0)
        return kNoCompetition;
    const CTournament* playoffs = DATABASE::GetTournament(rules->PlayoffsTournament);
    return playoffs ? playoffs->m_iKey : kNoCompetition;
}

void appendLeagueBooks(RecordLists& books, CLeague* league)
{
    const int32_t playoffs = playoffKey(*league);
    const bool hasPlayoffs = playoffs != kNoCompetition;
    const Owner season{league, nullptr, kNoCompetition};
    const Owner playoff{league, nullptr, playoffs};

    for (int kind = 0; kind < kBoardKinds; ++kind) {
        books.boards[LEAGUE_BOARDS].append(newCareerBoard(kind, season));
        if (hasPlayoffs) {
            books.boards[PLAYOFF_BOARDS].append(newCareerBoard(kind, playoff));
            books.boards2[PLAYOFF_BOARDS].append(newSeasonBoard(kind, playoff));
        }
    }
    for (int kind = 0; kind < kBoardKinds; ++kind)
        books.boards2[LEAGUE_BOARDS].append(newSeasonBoard(kind, season));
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
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards[TEAM_BOARDS].append(newCareerBoard(kind, club));
        for (int kind = 0; kind < kBoardKinds; ++kind)
            books.boards2[TEAM_BOARDS].append(newSeasonBoard(kind, club));
        appendGameRecords(books.gameRecords[TEAM_GAMES], club);
        appendGameRecords(books.gameRecords[TEAM_ROOKIE_GAMES], club);
        if (hasPlayoffs) {
            for (int kind = 0; kind < kBoardKinds; ++kind)
                books.boards[TEAM_PLAYOFF_BOARDS].append(newCareerBoard(kind, clubPlayoff));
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
    // Worlds with a history of their own (the historical seasons) would fill the leaderboards from the
    // players' past seasons; the worlds this program builds start without one, so their books start empty.
    if (!blankRecords)
        writeTraceLine(QStringLiteral("CreateRecordBooks"),
                       QStringLiteral("No season history to fill the leaderboards from: they start empty"));
    RecordLists& books = g_RecordLists;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() && league->m_bPlayable)
            appendLeagueBooks(books, league);
    for (CTeam* nationalTeam : qAsConst(g_NationalTeamList))
        if (nationalTeam)
            appendGameRecords(books.gameRecords[NATIONAL_TEAM_GAMES], Owner{nullptr, nationalTeam, kNoCompetition});
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->IsNationalTeamTournament())
            appendGameRecords(books.gameRecords[TOURNAMENT_GAMES], Owner{nullptr, nullptr, tournament->m_iKey});
}
