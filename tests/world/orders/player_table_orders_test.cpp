// Tests of the player tables' column orders: the choice of a column's key, the keys' orders and the statistics pass.
#include "world/leagues/league_test_helpers.h"
#include "support/mini_world.h"
#include "support/world_date_hook.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/name_table.h"
#include "world/orders/player_table_keys.h"
#include "world/orders/player_table_orders.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <memory>
#include <vector>

namespace {

using K = PlayerTableKeyId;

// The kinds of the player-list views and the widest column any of them has.
const int kKinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 27, 28, 29, 30, 31, 49, 50};
constexpr int kMaxColumn = 20;

QString labelOf(const CPlayer* player)
{
    if (!player)
        return QStringLiteral("(null)");
    return player->GetLastName().isEmpty() ? QStringLiteral("(empty)") : player->GetLastName();
}

QString labels(const QList<CPlayer*>& players)
{
    QStringList texts;
    for (const CPlayer* player : players)
        texts.append(labelOf(player));
    return texts.join(QLatin1Char(' '));
}

// Whether the list runs through the groups in order, "A B | C": A and B in either order, then C.
::testing::AssertionResult followsGroups(const QList<CPlayer*>& players, const QString& expected)
{
    int at = 0;
    for (const QString& group : expected.split(QLatin1Char('|'))) {
        QStringList names = group.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (!names.isEmpty()) {
            if (at >= players.size() || !names.removeOne(labelOf(players.at(at))))
                return ::testing::AssertionFailure() << "order " << labels(players).toStdString() << ", expected "
                                                     << expected.toStdString();
            ++at;
        }
    }
    if (at != players.size())
        return ::testing::AssertionFailure() << "order " << labels(players).toStdString() << " is longer than "
                                             << expected.toStdString();
    return ::testing::AssertionSuccess();
}

// The four laws of a strict weak order over every pair and triple of the elements.
template <class Less>
::testing::AssertionResult isStrictWeakOrder(const QList<CPlayer*>& players, Less less)
{
    const int n = players.size();
    const std::vector<std::vector<char>> rows(static_cast<size_t>(n), std::vector<char>(static_cast<size_t>(n)));
    std::vector<std::vector<char>> lt = rows;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            lt[size_t(i)][size_t(j)] = less(players.at(i), players.at(j));
    auto name = [&](int i) { return labelOf(players.at(i)).toStdString() + "#" + std::to_string(i); };
    auto eq = [&](int i, int j) { return !lt[size_t(i)][size_t(j)] && !lt[size_t(j)][size_t(i)]; };
    for (int i = 0; i < n; ++i) {
        if (lt[size_t(i)][size_t(i)])
            return ::testing::AssertionFailure() << "not irreflexive at " << name(i);
        for (int j = 0; j < n; ++j) {
            if (lt[size_t(i)][size_t(j)] && lt[size_t(j)][size_t(i)])
                return ::testing::AssertionFailure() << "not asymmetric: " << name(i) << ", " << name(j);
            for (int k = 0; k < n; ++k) {
                if (lt[size_t(i)][size_t(j)] && lt[size_t(j)][size_t(k)] && !lt[size_t(i)][size_t(k)])
                    return ::testing::AssertionFailure()
                           << "not transitive: " << name(i) << " < " << name(j) << " < " << name(k);
                if (eq(i, j) && eq(j, k) && !eq(i, k))
                    return ::testing::AssertionFailure() << "incomparability not transitive: " << name(i) << " ~ "
                                                         << name(j) << " ~ " << name(k);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The checker catches the rule of a clause column taken literally ("when both have a contract, the flag, else the
// name"): a set flag, a player without contract and an unset flag, named so that the names run the other way,
// make a cycle.
TEST(StrictWeakOrderCheckerTest, CatchesAFlagComparedOnlyWhenBothPlayersHaveAContract)
{
    NameEntry names[3];
    CPlayer players[3];
    const char* last[] = {"Abe", "Mid", "Zed"};
    for (int i = 0; i < 3; ++i) {
        names[i].name = QLatin1String(last[i]);
        players[i].SetLastName(&names[i]);
    }
    players[0].Contracts.append(Contract());
    players[0].Contracts.last().NoTradeClause = true;
    players[2].Contracts.append(Contract());
    auto literal = [](const CPlayer* a, const CPlayer* b) {
        const Contract* x = a->GetContract(false, false);
        const Contract* y = b->GetContract(false, false);
        if (x && y && x->NoTradeClause != y->NoTradeClause)
            return !x->NoTradeClause;
        return a->GetLastName() < b->GetLastName();
    };
    EXPECT_FALSE(isStrictWeakOrder({&players[0], &players[1], &players[2]}, literal));
    const LessByPlayerTableKey sound(PlayerTableKey{K::P27NoTradeClause}, true, PlayerTableViewer());
    EXPECT_TRUE(isStrictWeakOrder({&players[0], &players[1], &players[2]}, sound));
}

// Puts the table state of the user interface back after a test.
class ScopedTableGlobals
{
public:
    ScopedTableGlobals()
        : m_manager(g_CurrentManagerIndex), m_team(g_CurrentTeam), m_league(g_CurrentLeagueId),
          m_draft(g_SelectedDraftId)
    {
    }
    ~ScopedTableGlobals()
    {
        g_CurrentManagerIndex = m_manager;
        g_CurrentTeam = m_team;
        g_CurrentLeagueId = m_league;
        g_SelectedDraftId = m_draft;
    }
    ScopedTableGlobals(const ScopedTableGlobals&) = delete;
    ScopedTableGlobals& operator=(const ScopedTableGlobals&) = delete;

private:
    int32_t m_manager;
    int32_t m_team;
    uint16_t m_league;
    int32_t m_draft;
};

// A small world on 15 January 2020 (season 2019): two leagues (the first with a salary cap), three clubs, two
// injury types, the human manager of club 0 with one shortlist, and a draft.
//   club 0 "Riverton Rapids" (RIV, league 0), club 1 "Lakeside Lynx" (LAK, league 0), club 2 "Harbor Hawks"
//   (HAR, league 1).
// The reference roster, each with a last name of his own and the values the tables below expect:
//   Ahl      goalie  Sweden   happy 80, 30 years, goalie condition 90, #31, RIV contract 3,000,000 x 3, waivers
//   Berg     LD      no nation  50, 22, condition 75, #4, plays for HAR, RIV organisation, LAK contract 5,000,000 x 2
//   Carlsson C       Canada   50, 22, injured (may play), #19, plays for LAK, no organisation or contract
//   Dahl     C       The United States  -5, 35, injured (type gone), #91, LAK contract 1,000,000 x 1
//   Ek       RW      Sweden   95, 19, condition 100, #4, RIV contract 1,000,000 x 1, waivers
//   Falk     LW      Canada   20, 27, condition 75, #12, RIV contract 750,000 x 4
class PlayerTableWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Random.seed(1234);
        capped = leagues.addLeague();
        uncapped = leagues.addLeague();
        for (CLeague* league : {capped, uncapped}) {
            league->m_sName = league == capped ? QStringLiteral("Northern League") : QStringLiteral("Coastal League");
            league->m_iDraftIndex = -1;
            league->m_iSecondDraftIndex = -1;
        }
        LeagueRules* cappedRules = g_RulesList.at(capped->m_nRulesIndex);
        cappedRules->SalaryCap = 80000000;
        cappedRules->MinimumSalary = 500000;
        LeagueRules* uncappedRules = g_RulesList.at(uncapped->m_nRulesIndex);
        uncappedRules->SalaryCap = 0;
        uncappedRules->MinimumSalary = 300000;
        riverton = club(capped, "Riverton", "Rapids", "RIV");
        lakeside = club(capped, "Lakeside", "Lynx", "LAK");
        harbor = club(uncapped, "Harbor", "Hawks", "HAR");
        g_InjuryTypeList.append(injuryType("Sprained Ankle", 2));
        g_InjuryTypeList.append(injuryType("Concussion", 4));

        manager = new CPersonal;
        manager->teamId = riverton->id;
        manager->commissionerMode = false;
        manager->CreateShortlist(QStringLiteral("Watch"));
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
        g_CurrentTeam = riverton->id;
        g_CurrentLeagueId = 0xFFFF;
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_nPicksPerRound = 3;
        g_DraftList.append(draft);
        g_SelectedDraftId = -1;

        makeReferenceRoster();
    }

    void TearDown() override
    {
        for (CLeague* league : qAsConst(g_LeagueList)) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    CTeam* club(CLeague* league, const char* name, const char* nickname, const char* abbreviation)
    {
        CTeam* team = leagues.addTeam(league->m_iId);
        team->name = QLatin1String(name);
        team->nickname = QLatin1String(nickname);
        team->abbreviation = QLatin1String(abbreviation);
        return team;
    }

    static InjuryType* injuryType(const char* name, uint16_t bodyPart)
    {
        auto* type = new InjuryType;
        type->name = QLatin1String(name);
        type->body_part = bodyPart;
        type->id = g_InjuryTypeList.size();
        return type;
    }

    // A player of the club (none: -1) with a last name (null: none at all) and neutral values.
    CPlayer* player(const char* lastName, int position, int32_t teamId)
    {
        CPlayer* p = leagues.addPlayer(teamId);
        if (lastName) {
            m_names.push_back(std::make_unique<NameEntry>());
            m_names.back()->name = QString::fromUtf8(lastName);
            p->SetLastName(m_names.back().get());
        }
        p->Position = position;
        p->FranchiseId = -1;
        p->nation = 9999;
        p->birthCity = -1;
        p->birthDate = QDate(2019 - 25, 6, 1);
        p->happiness = 50;
        p->Condition = 100;
        p->Fitness = 100;
        p->InjuryId = -1;
        p->ScoutingError = 0;
        p->Aging = 25;
        p->Ability = 5.0;
        p->PotentialRating = 6.0;
        p->WaiverSeason = 9998;  // no waivers
        return p;
    }

    static void age(CPlayer* p, int years) { p->birthDate = QDate(2019 - years, 6, 1); }

    static Contract& contract(CPlayer* p, const CTeam* team, int32_t salary, int years)
    {
        Contract contract;
        contract.TeamId = team->id;
        for (int slot = 0; slot < years; ++slot) {
            contract.SetSalary(slot, 0, salary);
            contract.SetSalary(slot, 1, salary);
        }
        p->Contracts.append(contract);
        return p->Contracts.last();
    }

    void report(CPlayer* p, uint16_t level, double ability, double potential, const CTeam* team = nullptr)
    {
        auto* r = new ScoutReport;
        r->teamId = (team ? team : riverton)->id;
        r->level = level;
        r->perceivedAbility = ability;
        r->perceivedPotential = potential;
        p->ScoutReports.append(r);
    }

    // One played regular-season game of the league with the player's line: ratings and a few counters.
    struct Line {
        double rating = 0.0, offensive = 0.0, defensive = 0.0;
        uint16_t goals = 0, assists = 0, games = 1, faceoffs = 0, faceoffsWon = 0, shifts = 0;
        int year = 2019;
    };
    Game* playedGame(CLeague* league)
    {
        auto* game = new Game;
        game->m_nType = GAME_REGULAR_SEASON;
        game->m_iLeagueId = league->m_iId;
        game->m_iId = league->m_lGames.size();
        game->m_Date = QDate(2019, 12, 1);
        league->m_lGames.append(game);
        return game;
    }
    void skaterGame(CPlayer* p, CLeague* league, const Line& l)
    {
        const Game* game = playedGame(league);
        auto* line = new SkaterGameLine;
        line->year = uint16_t(l.year);
        line->teamId = uint16_t(p->teamId);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->sequence = uint16_t(game->m_iId);
        line->competitionId = -1;
        line->gamesPlayed = l.games;
        line->goals = l.goals;
        line->assists = l.assists;
        line->faceoffs = l.faceoffs;
        line->faceoffsWon = l.faceoffsWon;
        line->extraCountersD[1] = l.shifts;
        line->timeOnIce = 900 * l.games;
        line->shotsOnGoal = uint16_t(l.goals * 3);
        line->gameRating = l.rating;
        line->ratingDoubles[0] = l.offensive;
        line->ratingDoubles[1] = l.defensive;
        p->SkaterStatLines.append(line);
    }
    void goalieGame(CPlayer* p, CLeague* league, double rating, uint16_t goalsAgainst, uint16_t shots)
    {
        const Game* game = playedGame(league);
        auto* line = new GoalieGameLine;
        line->year = 2019;
        line->teamId = uint16_t(p->teamId);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->sequence = uint16_t(game->m_iId);
        line->competitionId = -1;
        line->gamesPlayed = 1;
        line->gamesStarted = 1;
        line->timePlayed = 3600;
        line->goalsAgainst = goalsAgainst;
        line->shotsAgainst = shots;
        line->wins = goalsAgainst < 3 ? 1 : 0;
        line->losses = goalsAgainst < 3 ? 0 : 1;
        line->gameRating = rating;
        p->GoalieStatLines.append(line);
    }

    void makeReferenceRoster()
    {
        const int sweden = 2, canada = 0, usa = 1;
        ahl = player("Ahl", POSITION_GOALIE, riverton->id);
        ahl->nation = sweden;
        ahl->birthCity = 5;
        ahl->happiness = 80;
        age(ahl, 30);
        ahl->Condition = 10;
        ahl->Fitness = 90;
        ahl->JerseyNumber = 31;
        ahl->FranchiseId = riverton->id;
        contract(ahl, riverton, 3000000, 3);
        ahl->WaiverSeason = 2010;
        ahl->height = 74;
        ahl->weight = 200;
        ahl->Shoots = SHOOTS_LEFT;
        ahl->Ability = 6.5;
        report(ahl, 3, 7.0, 7.5);
        goalieGame(ahl, capped, 6.0, 2, 30);

        berg = player("Berg", POSITION_LEFT_DEFENCE, harbor->id);
        age(berg, 22);
        berg->Condition = 75;
        berg->JerseyNumber = 4;
        berg->FranchiseId = riverton->id;
        contract(berg, lakeside, 5000000, 2);
        berg->height = 72;
        berg->weight = 190;
        berg->Shoots = SHOOTS_RIGHT;
        report(berg, 1, 5.5, 8.0);
        skaterGame(berg, uncapped, {6.0, 2.0, 4.0});

        carlsson = player("Carlsson", POSITION_CENTRE, lakeside->id);
        carlsson->nation = canada;
        carlsson->birthCity = 2;
        age(carlsson, 22);
        carlsson->InjuryId = 0;
        carlsson->InjuryRecovering = true;
        carlsson->InjuryDaysLeft = 5;
        carlsson->InjuryDate = QDate(2020, 1, 10);
        carlsson->JerseyNumber = 19;
        carlsson->height = 72;
        carlsson->weight = 185;
        carlsson->Shoots = SHOOTS_NOT_SET;
        carlsson->Ability = 6.0;
        carlsson->PotentialRating = 9.0;
        skaterGame(carlsson, capped, {7.5, 5.0, 2.5});

        dahl = player("Dahl", POSITION_CENTRE, lakeside->id);
        dahl->nation = usa;
        dahl->happiness = -5;
        age(dahl, 35);
        dahl->InjuryId = 7;  // a type that is gone
        dahl->InjuryRecovering = false;
        dahl->InjuryDaysLeft = 40;
        dahl->JerseyNumber = 91;
        dahl->FranchiseId = lakeside->id;
        contract(dahl, lakeside, 1000000, 1);
        dahl->height = 70;
        dahl->weight = 210;
        dahl->Shoots = SHOOTS_LEFT;
        dahl->Ability = 5.5;
        dahl->PotentialRating = 6.0;
        skaterGame(dahl, capped, {4.0, 1.0, 3.0});

        ek = player("Ek", POSITION_RIGHT_WING, riverton->id);
        ek->nation = sweden;
        ek->birthCity = 5;
        ek->happiness = 95;
        age(ek, 19);
        ek->Condition = 100;
        ek->JerseyNumber = 4;
        ek->FranchiseId = riverton->id;
        contract(ek, riverton, 1000000, 1);
        ek->WaiverSeason = 2019;
        ek->height = 76;
        ek->weight = 185;
        ek->Shoots = SHOOTS_RIGHT;
        ek->Ability = 8.0;
        ek->PotentialRating = 8.0;

        falk = player("Falk", POSITION_LEFT_WING, riverton->id);
        falk->nation = canada;
        falk->happiness = 20;
        age(falk, 27);
        falk->Condition = 75;
        falk->JerseyNumber = 12;
        falk->FranchiseId = riverton->id;
        contract(falk, riverton, 750000, 4);
        falk->height = 71;
        falk->weight = 175;
        falk->Shoots = SHOOTS_LEFT;
        falk->Ability = 4.0;
        falk->PotentialRating = 5.0;
        skaterGame(falk, capped, {8.0, 6.0, 2.0});

        roster = {falk, dahl, ahl, ek, carlsson, berg};
    }

    // The players that test the orders' edge: ties in value and name, "berg" against "Berg", empty and absent last
    // names, no contract, nation, city, report or team, an injury of a type that is gone, goalies and skaters,
    // and a null entry.
    QList<CPlayer*> tiedRoster()
    {
        QList<CPlayer*> list = roster;
        CPlayer* twin = player("Berg", POSITION_LEFT_DEFENCE, harbor->id);  // Berg's values again
        age(twin, 22);
        twin->Condition = 75;
        twin->JerseyNumber = 4;
        twin->FranchiseId = riverton->id;
        contract(twin, lakeside, 5000000, 2);
        twin->height = 72;
        twin->weight = 190;
        twin->Shoots = SHOOTS_RIGHT;
        report(twin, 1, 5.5, 8.0);
        skaterGame(twin, uncapped, {6.0, 2.0, 4.0});
        list.append(twin);

        CPlayer* lower = player("berg", POSITION_LEFT_DEFENCE, harbor->id);
        lower->nation = 1;
        lower->FranchiseId = lakeside->id;
        Contract& clauses = contract(lower, lakeside, 5000000, 2);
        clauses.NoTradeClause = true;
        clauses.NoMovementClause = true;
        clauses.TwoWayOffered = true;
        clauses.TerminationLeague = uncapped->m_iId;
        lower->InjuryId = 1;
        lower->InjuryDaysLeft = 12;
        lower->InjuryDate = QDate(2019, 12, 24);
        skaterGame(lower, uncapped, {6.0, 2.0, 4.0, 2, 3, 1, 10, 12, 5});
        manager->AddToShortlist(0, lower);
        list.append(lower);

        CPlayer* empty = player("", POSITION_GOALIE, -1);  // a free-agent goalie with an empty name
        empty->InjuryId = 7;
        empty->InjuryRecovering = true;
        empty->LeagueRights.append({capped->m_iId, RightsTeamIdField(lakeside->id)});
        list.append(empty);

        CPlayer* unnamed = player(nullptr, POSITION_RIGHT_WING, riverton->id);  // no last name at all
        unnamed->FranchiseId = harbor->id;
        unnamed->SecondRole = 3;
        unnamed->DraftHistory = {0, 2018, 1, 2, riverton->id, 5, harbor->id};
        unnamed->DraftHistoryCount = 1;
        unnamed->SetTrainingFocus(2);
        skaterGame(unnamed, capped, {5.0, 1.0, 1.0, 4, 0, 1, 20, 5, 30});
        riverton->draftList.append(unnamed);
        list.append(unnamed);

        CPlayer* ahlAgain = player("Ahl", POSITION_GOALIE, riverton->id);
        ahlAgain->nation = 2;
        ahlAgain->happiness = 80;
        age(ahlAgain, 30);
        ahlAgain->Fitness = 90;
        ahlAgain->FranchiseId = riverton->id;
        report(ahlAgain, 3, 7.0, 7.5);
        goalieGame(ahlAgain, capped, 6.0, 5, 25);
        list.append(ahlAgain);

        list.append(nullptr);
        return list;
    }

    PlayerTableSortContext context(int kind, int column, bool ascending) const
    {
        PlayerTableSortContext c;
        c.kind = kind;
        c.column = column;
        c.ascending = ascending;
        c.rules = PlayerTableContextRules(g_CurrentTeam, -1);
        c.statsScope = 1;
        c.statsLeagueId = capped->m_iId;
        c.currentTeamId = g_CurrentTeam;
        c.currentDraftId = g_SelectedDraftId;
        c.currentLeagueId = g_CurrentLeagueId;
        return c;
    }

    // The sort of a table whose screen shows what the test put on view when it sorts.
    QList<CPlayer*> sortedBy(PlayerTableSortContext c, QList<CPlayer*> list)
    {
        c.currentTeamId = g_CurrentTeam;
        c.currentDraftId = g_SelectedDraftId;
        c.currentLeagueId = g_CurrentLeagueId;
        EXPECT_TRUE(SortPlayerTable(list, c)) << "kind " << c.kind << " column " << c.column;
        return list;
    }

    // The viewer of the keys for what the test put on view.
    static PlayerTableViewer shownViewer()
    {
        return PlayerTableViewerFor(g_CurrentTeam, g_SelectedDraftId, g_CurrentLeagueId);
    }

    ScopedTableGlobals globals;
    rkv_test::MiniWorld geography;
    rkv_test::LeagueWorld leagues;
    rkv_test::WorldDateHook date;
    std::vector<std::unique_ptr<NameEntry>> m_names;
    CLeague* capped = nullptr;
    CLeague* uncapped = nullptr;
    CTeam* riverton = nullptr;
    CTeam* lakeside = nullptr;
    CTeam* harbor = nullptr;
    CPersonal* manager = nullptr;
    Draft* draft = nullptr;
    CPlayer* ahl = nullptr;
    CPlayer* berg = nullptr;
    CPlayer* carlsson = nullptr;
    CPlayer* dahl = nullptr;
    CPlayer* ek = nullptr;
    CPlayer* falk = nullptr;
    QList<CPlayer*> roster;
};

// ---- Every order is a strict weak order, and the sort follows it ----

TEST_F(PlayerTableWorld, EveryColumnOfEveryListViewIsAStrictWeakOrderThatTheSortFollows)
{
    const QList<CPlayer*> players = tiedRoster();
    g_SelectedDraftId = draft->m_iId;
    struct Viewer { const char* what; int32_t team; bool seesAll; };
    const Viewer viewers[] = {{"the manager of Riverton", riverton->id, false},
                              {"a manager who sees every rating", riverton->id, true},
                              {"a manager without a club", -1, false}};
    int checked = 0;
    for (const Viewer& viewer : viewers) {
        manager->teamId = viewer.team;
        manager->commissionerMode = viewer.seesAll;
        for (const int kind : kKinds)
            for (int column = 0; column <= kMaxColumn; ++column)
                for (const bool ascending : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << viewer.what << ", kind " << kind << ", column " << column
                                                      << (ascending ? ", ascending" : ", descending"));
                    PlayerTableSortContext c = context(kind, column, ascending);
                    c.draftContext = draft;
                    PlayerTableKey key;
                    if (!PlayerTableKeyFor(c, key))
                        continue;
                    RunPlayerTableStatisticsPass(players, c);
                    const uint16_t shownLeague = g_CurrentLeagueId;
                    if (key.id == K::S53GameRatingOfScope)
                        g_CurrentLeagueId = uint16_t(c.statsLeagueId);
                    const LessByPlayerTableKey less(key, ascending, shownViewer());
                    ASSERT_TRUE(isStrictWeakOrder(players, less));
                    g_CurrentLeagueId = shownLeague;

                    QList<CPlayer*> sorted = players;
                    ASSERT_TRUE(SortPlayerTable(sorted, c));
                    if (key.id == K::S53GameRatingOfScope)
                        g_CurrentLeagueId = uint16_t(c.statsLeagueId);
                    for (int i = 0; i + 1 < sorted.size(); ++i)
                        ASSERT_FALSE(less(sorted.at(i + 1), sorted.at(i)))
                            << labels(sorted).toStdString() << " at " << i;
                    g_CurrentLeagueId = shownLeague;
                    EXPECT_EQ(sorted.last(), nullptr);
                    ++checked;
                }
    }
    // The columns of the choice table (the history views of kinds 28 to 31 and 50 among them), both
    // indicators, three viewers.
    EXPECT_EQ(checked, 3 * 2 * 339);
}

// ---- The columns of the roster views against their expected orders ----

struct ReferenceCase {
    int kind;
    int column;
    bool capLeague;     // the shown club's league has a salary cap
    const char* ascending;   // groups of players, "|" between groups that the order separates
    const char* descending;
};

class ReferenceOrders : public PlayerTableWorld, public ::testing::WithParamInterface<ReferenceCase>
{
};

TEST_P(ReferenceOrders, ColumnOrdersThePlayersAsExpectedUnderBothIndicators)
{
    const ReferenceCase c = GetParam();
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " column " << c.column
                                          << (ascending ? " ascending" : " descending"));
        PlayerTableSortContext context = this->context(c.kind, c.column, ascending);
        context.rules = g_RulesList.at((c.capLeague ? capped : uncapped)->m_nRulesIndex);
        EXPECT_TRUE(followsGroups(sortedBy(context, roster), QLatin1String(ascending ? c.ascending : c.descending)));
    }
}

// Ahl G, Berg LD, Carlsson C, Dahl C, Ek RW, Falk LW; see the world above for the values.
const ReferenceCase kInfoCases[] = {
    {0, 1, true, "Ahl|Berg|Falk|Carlsson|Dahl|Ek", "Ek|Carlsson|Dahl|Falk|Berg|Ahl"},
    {0, 2, true, "Ahl|Berg|Carlsson|Dahl|Ek|Falk", "Falk|Ek|Dahl|Carlsson|Berg|Ahl"},
    // No tie-break within a nation; the player without one first, then last.
    {0, 4, true, "Berg|Carlsson Falk|Ahl Ek|Dahl", "Dahl|Ahl Ek|Carlsson Falk|Berg"},
    // Happiness below 0 is the unhappiest, not the happiest.
    {0, 5, true, "Ek|Ahl|Berg|Carlsson|Falk|Dahl", "Dahl|Falk|Berg|Carlsson|Ahl|Ek"},
    {0, 6, true, "Ek|Berg|Carlsson|Falk|Ahl|Dahl", "Dahl|Ahl|Falk|Berg|Carlsson|Ek"},
    // A goalie's own condition; injured 100 when he may play, else 0.
    {0, 7, true, "Dahl|Berg|Falk|Ahl|Carlsson|Ek", "Carlsson|Ek|Ahl|Berg|Falk|Dahl"},
    {0, 8, true, "Berg|Ek|Falk|Carlsson|Ahl|Dahl", "Dahl|Ahl|Carlsson|Falk|Berg|Ek"},
    // Cap hit: Berg's contract is with another club than his organisation's, so its full figure counts.
    {0, 9, true, "Carlsson|Falk|Dahl|Ek|Ahl|Berg", "Berg|Ahl|Dahl|Ek|Falk|Carlsson"},
    // Salary: away from his organisation Berg counts the minimum salary of the league he plays in.
    {0, 9, false, "Carlsson|Berg|Falk|Dahl|Ek|Ahl", "Ahl|Dahl|Ek|Falk|Berg|Carlsson"},
    {0, 10, true, "Carlsson|Dahl|Ek|Berg|Ahl|Falk", "Falk|Ahl|Berg|Dahl|Ek|Carlsson"},
    {0, 11, true, "Carlsson|Dahl|Ahl|Berg|Ek|Falk", "Ahl|Berg|Ek|Falk|Dahl|Carlsson"},
    {0, 12, true, "Berg|Carlsson|Dahl|Falk|Ahl|Ek", "Ahl|Ek|Berg|Carlsson|Dahl|Falk"},
    {0, 13, true, "Ek|Dahl|Ahl|Berg|Carlsson|Falk", "Falk|Carlsson|Ahl|Berg|Dahl|Ek"},
    {0, 14, true, "Ahl|Ek|Dahl|Berg|Carlsson|Falk", "Falk|Carlsson|Berg|Dahl|Ahl|Ek"},
    {0, 15, true, "Ahl|Ek|Falk|Carlsson|Dahl|Berg", "Berg|Dahl|Carlsson|Falk|Ahl|Ek"},
    // Ability and potential from Riverton's reports (Ahl, Berg), else as the club's league sees them.
    {0, 16, true, "Ek|Ahl|Carlsson|Berg|Dahl|Falk", "Falk|Berg|Dahl|Carlsson|Ahl|Ek"},
    {0, 17, true, "Carlsson|Berg|Ek|Ahl|Dahl|Falk", "Falk|Dahl|Ahl|Berg|Ek|Carlsson"},
    // The report level, then the true ability, the higher first under both indicators.
    {0, 18, true, "Ahl|Berg|Ek|Carlsson|Dahl|Falk", "Ek|Carlsson|Dahl|Falk|Berg|Ahl"},
    {49, 1, true, "Ahl|Berg|Falk|Carlsson|Dahl|Ek", "Ek|Carlsson|Dahl|Falk|Berg|Ahl"},
    {49, 2, true, "Ahl|Berg|Carlsson|Dahl|Ek|Falk", "Falk|Ek|Dahl|Carlsson|Berg|Ahl"},
    {49, 4, true, "Berg|Carlsson Falk|Ahl Ek|Dahl", "Dahl|Ahl Ek|Carlsson Falk|Berg"},
    {49, 5, true, "Ek|Ahl|Berg|Carlsson|Falk|Dahl", "Dahl|Falk|Berg|Carlsson|Ahl|Ek"},
    {49, 6, true, "Ek|Berg|Carlsson|Falk|Ahl|Dahl", "Dahl|Ahl|Falk|Berg|Carlsson|Ek"},
    {49, 7, true, "Dahl|Berg|Falk|Ahl|Carlsson|Ek", "Carlsson|Ek|Ahl|Berg|Falk|Dahl"},
    {49, 8, true, "Berg|Ek|Falk|Carlsson|Ahl|Dahl", "Dahl|Ahl|Carlsson|Falk|Berg|Ek"},
    {49, 9, true, "Dahl|Falk|Berg|Carlsson|Ahl|Ek", "Ek|Ahl|Berg|Carlsson|Falk|Dahl"},
    {49, 10, true, "Falk|Carlsson|Ek|Berg|Ahl|Dahl", "Dahl|Ahl|Berg|Carlsson|Ek|Falk"},
    {49, 11, true, "Ahl|Dahl|Falk|Carlsson|Berg|Ek", "Berg|Ek|Carlsson|Ahl|Dahl|Falk"},
    {49, 12, true, "Ek|Dahl|Ahl|Berg|Carlsson|Falk", "Falk|Carlsson|Ahl|Berg|Dahl|Ek"},
    {49, 13, true, "Ahl|Ek|Dahl|Berg|Carlsson|Falk", "Falk|Carlsson|Berg|Dahl|Ahl|Ek"},
    {49, 14, true, "Ahl|Ek|Falk|Carlsson|Dahl|Berg", "Berg|Dahl|Carlsson|Falk|Ahl|Ek"},
    {49, 15, true, "Ek|Ahl|Carlsson|Berg|Dahl|Falk", "Falk|Berg|Dahl|Carlsson|Ahl|Ek"},
    {49, 16, true, "Carlsson|Berg|Ek|Ahl|Dahl|Falk", "Falk|Dahl|Ahl|Berg|Ek|Carlsson"},
    {49, 17, true, "Ahl|Berg|Ek|Carlsson|Dahl|Falk", "Ek|Carlsson|Dahl|Falk|Berg|Ahl"},
};

INSTANTIATE_TEST_SUITE_P(InfoViews, ReferenceOrders, ::testing::ValuesIn(kInfoCases));

TEST_F(PlayerTableWorld, TheFitnessOrderLeavesEachPlayersFitnessInHisListRank)
{
    sortedBy(context(0, 7, true), roster);
    EXPECT_EQ(ahl->listRank, 90);
    EXPECT_EQ(carlsson->listRank, 100);
    EXPECT_EQ(dahl->listRank, 0);
    EXPECT_EQ(berg->listRank, 75);
}

TEST_F(PlayerTableWorld, GameRatingColumnsLeaveTheTotalsAsTheyWere)
{
    falk->EditSkaterTotals().Goals = 41;
    sortedBy(context(0, 13, true), roster);
    EXPECT_EQ(falk->SkaterTotals().Goals, 41);
}

// ---- Conditional entries ----

TEST_F(PlayerTableWorld, SalaryColumnSortsByCapHitOnlyUnderACapOfTheShownClubsLeague)
{
    struct Case { const char* what; int32_t team; int seasonYear; K expected; };
    auto* record = new TeamSeasonRecord(riverton->id);
    record->seasonYear = 2017;
    record->leagueId = uncapped->m_iId;
    riverton->seasonRecords.append(record);
    const Case cases[] = {{"a club of the capped league", riverton->id, -1, K::P9CapHit},
                          {"a club of the league without a cap", harbor->id, -1, K::P8Salary},
                          {"no club on view", -1, -1, K::P8Salary},
                          {"a club that named no club", 99, -1, K::P8Salary},
                          {"the season the club played in the league without a cap", riverton->id, 2017, K::P8Salary},
                          {"a season without a record: the club's own league", riverton->id, 2015, K::P9CapHit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CurrentTeam = c.team;
        PlayerTableSortContext sort = context(0, 9, true);
        sort.rules = PlayerTableContextRules(g_CurrentTeam, c.seasonYear);
        PlayerTableKey key;
        ASSERT_TRUE(PlayerTableKeyFor(sort, key));
        EXPECT_EQ(key.id, c.expected);
    }
    LeagueRules* rules = g_RulesList.at(capped->m_nRulesIndex);
    rules->SalaryCap = 1;
    g_CurrentTeam = riverton->id;
    PlayerTableSortContext sort = context(0, 9, true);
    sort.rules = PlayerTableContextRules(g_CurrentTeam, -1);
    PlayerTableKey key;
    ASSERT_TRUE(PlayerTableKeyFor(sort, key));
    EXPECT_EQ(key.id, K::P9CapHit);
}

TEST_F(PlayerTableWorld, SummaryGameRatingReadsTheStatisticsLeagueOnlyWhileItSorts)
{
    // Falk rates 8 in the capped league and 2 in the other, Carlsson 7.5 and 9.
    skaterGame(falk, uncapped, {2.0});
    skaterGame(carlsson, uncapped, {9.0});
    const QList<CPlayer*> pair = {carlsson, falk};
    struct Case { int32_t statsLeague; int scope; const char* ascending; };
    const Case cases[] = {{capped->m_iId, 1, "Carlsson|Falk"}, {uncapped->m_iId, 1, "Falk|Carlsson"}};
    for (const Case& c : cases) {
        g_CurrentLeagueId = 0x7777;
        PlayerTableSortContext sort = context(11, 18, true);
        sort.statsLeagueId = c.statsLeague;
        sort.statsScope = c.scope;
        EXPECT_TRUE(followsGroups(sortedBy(sort, pair), QLatin1String(c.ascending)));
        EXPECT_EQ(g_CurrentLeagueId, 0x7777);
    }
    struct TypeCase { int scope; int type; };
    for (const TypeCase t : {TypeCase{4, 1}, TypeCase{5, 3}, TypeCase{2, 4}, TypeCase{1, 2}, TypeCase{10, 2}}) {
        PlayerTableSortContext sort = context(11, 18, true);
        sort.statsScope = t.scope;
        PlayerTableKey key;
        ASSERT_TRUE(PlayerTableKeyFor(sort, key));
        EXPECT_EQ(key.gameRatingType, t.type) << "scope " << t.scope;
    }
}

TEST_F(PlayerTableWorld, DraftPoolTeamColumnNamesTheRightsHolderOnlyInAnExpansionDraft)
{
    PlayerTableSortContext sort = context(27, 10, true);
    PlayerTableKey key;
    ASSERT_TRUE(PlayerTableKeyFor(sort, key));
    EXPECT_EQ(key.id, K::P31OrganisationName);
    sort.draftContext = draft;
    ASSERT_TRUE(PlayerTableKeyFor(sort, key));
    EXPECT_EQ(key.id, K::P31OrganisationName);
    draft->m_bExpansionDraft = true;
    ASSERT_TRUE(PlayerTableKeyFor(sort, key));
    EXPECT_EQ(key.id, K::P40RightsTeamName);
}

// ---- Columns without a key ----

TEST_F(PlayerTableWorld, AColumnWithoutAKeyLeavesTheListInItsOrder)
{
    struct Case { int kind; int column; };
    const Case cases[] = {{0, 0}, {0, 3}, {49, 3}, {1, 3}, {4, 0}, {11, 0}, {20, 7}, {20, 9}, {27, 5},
                          {0, 19}, {2, 1}, {17, 1}, {99, 1}, {0, -1}};
    for (const Case& c : cases) {
        QList<CPlayer*> list = roster;
        EXPECT_FALSE(SortPlayerTable(list, context(c.kind, c.column, true))) << c.kind << "/" << c.column;
        EXPECT_EQ(list, roster) << c.kind << "/" << c.column;
    }
    // Kind 21 sorts on its first column, unlike the others.
    PlayerTableKey key;
    EXPECT_TRUE(PlayerTableKeyFor(context(21, 0, true), key));
    EXPECT_EQ(key.id, K::P1Position);
}

// ---- Rating keys and the viewer ----

TEST_F(PlayerTableWorld, RatingColumnsFollowWhatTheViewersClubHasScouted)
{
    for (CPlayer* p : qAsConst(roster)) {
        p->Balance = p->Speed = p->Acceleration = uint16_t(6 + 2 * roster.indexOf(p));
        p->Passing = 10;
    }
    // Skating: Falk 6, Dahl 8, Ahl 10, Ek 12, Carlsson 14, Berg 16; only Ahl and Berg are scouted by Riverton.
    EXPECT_TRUE(followsGroups(sortedBy(context(4, 3, true), roster), "Carlsson|Dahl|Ek|Falk|Ahl|Berg"));
    EXPECT_TRUE(followsGroups(sortedBy(context(4, 3, false), roster), "Berg|Ahl|Carlsson|Dahl|Ek|Falk"));

    manager->commissionerMode = true;
    EXPECT_TRUE(followsGroups(sortedBy(context(4, 3, true), roster), "Falk|Dahl|Ahl|Ek|Carlsson|Berg"));
    EXPECT_TRUE(followsGroups(sortedBy(context(8, 5, false), roster), "Ahl|Berg|Carlsson|Dahl|Ek|Falk"));

    manager->commissionerMode = false;
    manager->teamId = -1;
    for (const int kind : {4, 5, 6, 7, 8, 9, 10})
        for (const bool ascending : {true, false})
            EXPECT_TRUE(followsGroups(sortedBy(context(kind, 3, ascending), roster), "Ahl|Berg|Carlsson|Dahl|Ek|Falk"))
                << "kind " << kind;
}

TEST_F(PlayerTableWorld, GoalieAttributeViewSortsItsPositioningColumnByTheComposite)
{
    // The attribute alone would put Dahl first; with recovery Falk is lowest.
    manager->commissionerMode = true;
    dahl->GPositioning = 4, dahl->Recovery = 18;    // composite 11
    falk->GPositioning = 8, falk->Recovery = 8;     // 8
    ek->GPositioning = 12, ek->Recovery = 12;       // 12
    EXPECT_TRUE(followsGroups(sortedBy(context(10, 3, true), {dahl, falk, ek}), "Falk|Dahl|Ek"));
}

TEST_F(PlayerTableWorld, TheComposites)
{
    CPlayer* centre = falk;
    centre->Position = POSITION_CENTRE;
    centre->ShootingRange = 18;
    centre->ShootingAccuracy = 15;
    EXPECT_EQ(centre->GetShooting(), 25);
    berg->ShootingRange = 18;
    berg->ShootingAccuracy = 15;
    EXPECT_EQ(berg->GetShooting(), 16);
    centre->Balance = 10, centre->Speed = 11, centre->Acceleration = 13;
    EXPECT_EQ(centre->GetPhysicalKey(), 11);
    centre->Glove = 15, centre->Blocker = 12;
    EXPECT_EQ(centre->GetListKeyI(), 13);
    centre->GPokecheck = 10, centre->GPuckhandling = 11, centre->GPassing = 12;
    EXPECT_EQ(centre->GetListKeyF(), 11);
    centre->BigGames = 10, centre->Consistency = 12, centre->MentalToughness = 14, centre->Leadership = 17;
    EXPECT_EQ(centre->GetListKeyG(), 13);
    centre->Adaptability = 9, centre->Determination = 8;
    EXPECT_EQ(centre->GetListKeyD(), 11);
    // Injury proneness lowers the goalie's conditioning as it does the skater's.
    centre->GoalieStamina = 16, centre->Stamina = 16;
    centre->InjuryProneness = 40;
    EXPECT_EQ(centre->GetListKeyE(), 16);
    EXPECT_EQ(centre->GetListKeyE(), centre->GetConditioning());
    centre->InjuryProneness = 200;
    EXPECT_EQ(centre->GetListKeyE(), 8);
}

// ---- Person keys with missing records ----

TEST_F(PlayerTableWorld, ClauseColumnsPlacePlayersWithoutAContractAsOneGroup)
{
    // Carlsson has no contract; Dahl's contract has the clauses.
    for (Contract& c : dahl->Contracts) {
        c.NoTradeClause = true;
        c.TerminationLeague = uncapped->m_iId;
    }
    EXPECT_TRUE(followsGroups(sortedBy(context(19, 8, true), roster), "Carlsson|Ahl|Berg|Ek|Falk|Dahl"));
    EXPECT_TRUE(followsGroups(sortedBy(context(19, 8, false), roster), "Dahl|Ahl|Berg|Ek|Falk|Carlsson"));
    // "Coastal League" before "None".
    EXPECT_TRUE(followsGroups(sortedBy(context(19, 6, true), roster), "Carlsson|Dahl|Ahl|Berg|Ek|Falk"));
    EXPECT_TRUE(followsGroups(sortedBy(context(19, 6, false), roster), "Ahl|Berg|Ek|Falk|Dahl|Carlsson"));
}

TEST_F(PlayerTableWorld, HealthColumnsPutTheUninjuredLastAndReadNoMissingInjuryType)
{
    falk->InjuryId = 1;  // Concussion, head
    falk->InjuryDaysLeft = 20;
    falk->InjuryDate = QDate(2019, 12, 30);
    // Dahl's injury type is gone: no days, no name, no date.
    EXPECT_TRUE(followsGroups(sortedBy(context(3, 3, true), roster), "Falk|Carlsson|Ahl|Berg|Dahl|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(3, 4, true), roster), "Carlsson|Falk|Ahl|Berg|Dahl|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(3, 6, true), roster), "Carlsson|Falk|Ahl|Berg|Dahl|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(3, 6, false), roster), "Ahl|Berg|Dahl|Ek|Falk|Carlsson"));
}

TEST_F(PlayerTableWorld, NameTieBreaksCompareCodeUnits)
{
    CPlayer* lower = player("berg", POSITION_LEFT_DEFENCE, -1);
    CPlayer* upper = player("Berg", POSITION_LEFT_DEFENCE, -1);
    CPlayer* accented = player("\xc3\x85s", POSITION_LEFT_DEFENCE, -1);  // "Ås" after every ASCII letter
    CPlayer* none = player(nullptr, POSITION_LEFT_DEFENCE, -1);
    const QList<CPlayer*> list = {lower, accented, upper, none};
    EXPECT_TRUE(followsGroups(sortedBy(context(0, 1, true), list), "(empty)|Berg|berg|\xc3\x85s"));
    EXPECT_TRUE(followsGroups(sortedBy(context(0, 1, false), list), "(empty)|Berg|berg|\xc3\x85s"));
    EXPECT_TRUE(followsGroups(sortedBy(context(0, 2, false), list), "\xc3\x85s|berg|Berg|(empty)"));
}

// ---- The statistics pass ----

class StatisticsPass : public PlayerTableWorld
{
protected:
    // Points 10 with 6 goals in 20 games, 10 with 6 goals in 18, 10 with 4 goals in 10, and 12.
    void SetUp() override
    {
        PlayerTableWorld::SetUp();
        x = player("Xu", POSITION_CENTRE, riverton->id);
        y = player("Young", POSITION_CENTRE, riverton->id);
        z = player("Zane", POSITION_CENTRE, riverton->id);
        w = player("Wolfe", POSITION_CENTRE, riverton->id);
        skaterGame(x, capped, {0, 0, 0, 6, 4, 20, 10, 12, 30});
        skaterGame(y, capped, {0, 0, 0, 6, 4, 18, 20, 5, 0});
        skaterGame(z, capped, {0, 0, 0, 4, 6, 10, 0, 0, 20});
        skaterGame(w, capped, {0, 0, 0, 8, 4, 20, 3, 1, 0});
        for (CPlayer* p : {x, y, z, w})
            p->EditSkaterTotals().Points = 999;  // what an earlier sum left
        four = {z, x, w, y};
    }
    CPlayer* x = nullptr;
    CPlayer* y = nullptr;
    CPlayer* z = nullptr;
    CPlayer* w = nullptr;
    QList<CPlayer*> four;
};

TEST_F(StatisticsPass, PointsAreSummedFromTheScopesLinesThenTieBrokenByGoalsAndFewerGames)
{
    EXPECT_TRUE(followsGroups(sortedBy(context(12, 6, true), four), "Wolfe|Young|Xu|Zane"));
    EXPECT_EQ(x->SkaterTotals().Points, 10);
    EXPECT_EQ(y->SkaterTotals().GamesPlayed, 18);
    // The descending indicator turns all three round; an equal player still goes by his name.
    CPlayer* twin = player("Abel", POSITION_CENTRE, riverton->id);
    skaterGame(twin, capped, {0, 0, 0, 6, 4, 20});
    EXPECT_TRUE(followsGroups(sortedBy(context(12, 6, false), {z, x, w, y, twin}), "Zane|Abel|Xu|Young|Wolfe"));
    // Lines of another league are not in the scope.
    skaterGame(z, uncapped, {0, 0, 0, 9, 9, 1});
    EXPECT_TRUE(followsGroups(sortedBy(context(12, 6, true), four), "Wolfe|Young|Xu|Zane"));
}

TEST_F(StatisticsPass, PreviousSeasonSumsLastYearsSeasonLines)
{
    auto* line = new SkaterSeasonLine;
    line->year = 2018;
    line->teamId = uint16_t(riverton->id);
    line->leagueId = uint16_t(capped->m_iId);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = 80;
    line->goals = 40;
    line->assists = 40;
    z->SkaterSeasonLines.append(line);
    PlayerTableSortContext sort = context(12, 6, true);
    sort.previousSeason = true;
    EXPECT_TRUE(followsGroups(sortedBy(sort, four), "Zane|Wolfe|Xu|Young"));
    EXPECT_EQ(z->SkaterTotals().Points, 80);
    EXPECT_EQ(w->SkaterTotals().Points, 0);
    // In the summary view only the skaters take last season; goalies keep this season's lines.
    sort.kind = 11;
    sortedBy(sort, {z, ahl});
    EXPECT_EQ(z->SkaterTotals().GamesPlayed, 80);
    EXPECT_EQ(ahl->GoalieTotals().GamesPlayed, 1);
}

TEST_F(StatisticsPass, FaceoffsLostAreSignedAndRatiosWithoutADivisorAreZero)
{
    // Lost: Xu 10 - 12 = -2, Young 15, Zane 0, Wolfe 2.
    EXPECT_TRUE(followsGroups(sortedBy(context(13, 11, true), four), "Young|Wolfe|Zane|Xu"));
    // Shifts per game: Xu 30 / 20, Zane 20 / 10; a player without games has none, whatever his shifts.
    CPlayer* idle = player("Idle", POSITION_CENTRE, riverton->id);
    skaterGame(idle, capped, {0, 0, 0, 0, 0, 0, 0, 0, 50});
    const QList<CPlayer*> list = {x, z, idle, w};
    EXPECT_TRUE(followsGroups(sortedBy(context(15, 9, true), list), "Zane|Xu|Idle|Wolfe"));
    // Average shift: even-strength seconds over shifts (Xu 18000 / 30, Zane 9000 / 20); Wolfe has no shifts.
    EXPECT_TRUE(followsGroups(sortedBy(context(15, 10, true), list), "Xu|Zane|Idle|Wolfe"));
    EXPECT_EQ(idle->SkaterTotals().GamesPlayed, 0);
}

TEST_F(StatisticsPass, GoalieViewSumsGoalieLinesAndSummaryGamesMixBothKinds)
{
    goalieGame(ahl, capped, 5.0, 1, 20);
    CPlayer* backup = player("Borg", POSITION_GOALIE, riverton->id);
    goalieGame(backup, capped, 5.0, 4, 30);
    EXPECT_TRUE(followsGroups(sortedBy(context(18, 3, true), {backup, ahl}), "Ahl|Borg"));
    EXPECT_EQ(ahl->GoalieTotals().GamesPlayed, 2);
    // Goals against, the most first.
    EXPECT_TRUE(followsGroups(sortedBy(context(18, 9, true), {ahl, backup}), "Borg|Ahl"));
    // The summary's games: the goalie's goalie games against the skaters' games.
    EXPECT_TRUE(followsGroups(sortedBy(context(11, 3, true), {ahl, x, z}), "Xu|Zane|Ahl"));
}

TEST_F(StatisticsPass, ShiftsPerGameDropTheRemainderSoCloseRatesGoByName)
{
    // 41 and 59 shifts in 20 games are both 2 a game; 60 in 20 are 3.
    CPlayer* b = player("Brandt", POSITION_CENTRE, riverton->id);
    CPlayer* a = player("Arnold", POSITION_CENTRE, riverton->id);
    CPlayer* c = player("Cole", POSITION_CENTRE, riverton->id);
    skaterGame(b, capped, {0, 0, 0, 0, 0, 20, 0, 0, 41});
    skaterGame(a, capped, {0, 0, 0, 0, 0, 20, 0, 0, 59});
    skaterGame(c, capped, {0, 0, 0, 0, 0, 20, 0, 0, 60});
    EXPECT_TRUE(followsGroups(sortedBy(context(15, 9, true), {b, a, c}), "Cole|Arnold|Brandt"));
    EXPECT_TRUE(followsGroups(sortedBy(context(15, 9, false), {c, b, a}), "Arnold|Brandt|Cole"));
}

TEST_F(StatisticsPass, StatisticColumnsOfEachViewSortHighFirstUnderTheAscendingIndicator)
{
    struct Case {
        int kind;
        int column;
        const char* ascending;
        const char* descending;
    };
    // Xu 6 G 4 A 20 GP, Young 6 G 4 A 18 GP, Zane 4 G 6 A 10 GP, Wolfe 8 G 4 A 20 GP; faceoffs 10/12, 20/5,
    // 0/0, 3/1.
    const Case cases[] = {
        {11, 4, "Wolfe|Xu Young|Zane", "Zane|Xu Young|Wolfe"},
        {12, 5, "Zane|Wolfe Xu Young", "Wolfe Xu Young|Zane"},
        {13, 8, "Young|Xu|Wolfe|Zane", "Zane|Wolfe|Xu|Young"},
        // Faceoff percentage: Xu 120 (his line has more won than taken), Wolfe 33.3, Young 25, Zane none.
        {13, 9, "Xu|Wolfe|Young|Zane", "Zane|Young|Wolfe|Xu"},
        {14, 3, "Wolfe Xu|Young|Zane", "Zane|Young|Wolfe Xu"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(followsGroups(sortedBy(context(c.kind, c.column, true), four), c.ascending))
            << c.kind << " column " << c.column;
        EXPECT_TRUE(followsGroups(sortedBy(context(c.kind, c.column, false), four), c.descending))
            << c.kind << " column " << c.column;
    }
    // Equal values go by name A to Z under both indicators.
    EXPECT_TRUE(followsGroups(sortedBy(context(14, 3, true), four), "Wolfe|Xu|Young|Zane"));
    EXPECT_TRUE(followsGroups(sortedBy(context(14, 3, false), four), "Zane|Young|Wolfe|Xu"));
}

TEST_F(StatisticsPass, TheGoaliesAverageSortsTheMostGoalsAgainstFirst)
{
    goalieGame(ahl, capped, 5.0, 1, 20);
    CPlayer* backup = player("Borg", POSITION_GOALIE, riverton->id);
    goalieGame(backup, capped, 5.0, 4, 30);
    CPlayer* idle = player("Cato", POSITION_GOALIE, riverton->id);
    EXPECT_TRUE(followsGroups(sortedBy(context(18, 11, true), {ahl, idle, backup}), "Borg|Ahl|Cato"));
    EXPECT_TRUE(followsGroups(sortedBy(context(18, 14, true), {idle, backup, ahl}), "Ahl|Borg|Cato"));
    EXPECT_TRUE(followsGroups(sortedBy(context(18, 14, false), {ahl, backup, idle}), "Cato|Borg|Ahl"));
}

TEST_F(StatisticsPass, HistoryListsSortTheTotalsTheirScreensLeft)
{
    // No pass runs for the season and index lists: the totals stay as the screen left them.
    x->EditSkaterTotals().FirstGoals = 2;
    y->EditSkaterTotals().FirstGoals = 5;
    z->EditSkaterTotals().FirstGoals = 0;
    w->EditSkaterTotals().FirstGoals = 2;
    EXPECT_TRUE(followsGroups(sortedBy(context(28, 14, true), four), "Young|Wolfe|Xu|Zane"));
    EXPECT_EQ(x->SkaterTotals().Points, 999);
    EXPECT_TRUE(followsGroups(sortedBy(context(28, 0, true), {ahl, x}), "Ahl|Xu"));
    // "FROM-TO": the first season, then the last, the latest first.
    x->listRank = 2010, x->listRank2 = 2015;
    y->listRank = 2012, y->listRank2 = 2013;
    z->listRank = 2010, z->listRank2 = 2018;
    w->listRank = 2008, w->listRank2 = 2019;
    EXPECT_TRUE(followsGroups(sortedBy(context(30, 3, true), four), "Young|Zane|Xu|Wolfe"));
    ahl->EditGoalieTotals().TimePlayed = 7200;
    CPlayer* backup = player("Borg", POSITION_GOALIE, riverton->id);
    backup->EditGoalieTotals().TimePlayed = 3659;
    EXPECT_TRUE(followsGroups(sortedBy(context(31, 5, true), {backup, ahl}), "Ahl|Borg"));
    EXPECT_TRUE(followsGroups(sortedBy(context(29, 3, false), {ahl, backup}), "Borg|Ahl"));
    PlayerTableKey key;
    PlayerTableSortContext column = context(30, 0, true);
    EXPECT_FALSE(PlayerTableKeyFor(column, key)) << "the index lists do not sort their first column";
    column.kind = 26;
    column.column = 3;
    EXPECT_FALSE(PlayerTableKeyFor(column, key)) << "the training plan does not sort";
}

TEST_F(StatisticsPass, AlumniSortByTheirCurrentClubAndTheirCareerWithTheClubOnView)
{
    g_CurrentTeam = riverton->id;
    CPlayer* away = player("Aalto", POSITION_CENTRE, lakeside->id);
    CPlayer* free = player("Moss", POSITION_CENTRE, -1);
    // "-" without a club sorts before the letters.
    EXPECT_TRUE(followsGroups(sortedBy(context(50, 3, true), {x, away, free}), "Moss|Aalto|Xu"));
    EXPECT_TRUE(followsGroups(sortedBy(context(50, 3, false), {free, x, away}), "Xu|Aalto|Moss"));
    // The career with the club on view: Xu's 10 points against Wolfe's 8; Wolfe's season elsewhere is not counted.
    auto season = [this](CPlayer* p, const CTeam* team, uint16_t goals, uint16_t assists) {
        auto* line = new SkaterSeasonLine;
        line->year = 2018;
        line->teamId = uint16_t(team->id);
        line->leagueId = uint16_t(capped->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = 40;
        line->goals = goals;
        line->assists = assists;
        p->SkaterSeasonLines.append(line);
    };
    season(x, riverton, 4, 6);
    season(w, riverton, 5, 3);
    season(w, lakeside, 20, 20);
    EXPECT_TRUE(followsGroups(sortedBy(context(50, 7, true), {w, x}), "Xu|Wolfe"));
    EXPECT_EQ(w->SkaterTotals().Points, 8);
    EXPECT_TRUE(followsGroups(sortedBy(context(50, 7, false), {x, w}), "Wolfe|Xu"));
}

TEST_F(StatisticsPass, OneGamesLinesPutPlayersWithoutTheLineFirst)
{
    // The lines of the game being shown belong to the game; the players only point at them.
    SkaterGameLine twoGoals, oneAssist, goalieScoring;
    twoGoals.goals = 2;
    oneAssist.assists = 1;
    goalieScoring.assists = 1;
    GoalieGameLine busy, quiet;
    busy.shotsAgainst = 30;
    quiet.shotsAgainst = 20;
    x->GameSkaterLine = &twoGoals;
    y->GameSkaterLine = &oneAssist;
    ahl->GameGoalieLine = &quiet;
    ahl->GameSkaterLine = &goalieScoring;
    CPlayer* backup = player("Borg", POSITION_GOALIE, riverton->id);
    backup->GameGoalieLine = &busy;
    // z and w were not dressed: no line, first under both indicators, among themselves by name.
    EXPECT_TRUE(followsGroups(sortedBy(context(22, 5, true), {x, y, z, w}), "Wolfe|Zane|Xu|Young"));
    EXPECT_TRUE(followsGroups(sortedBy(context(22, 5, false), {x, w, y, z}), "Wolfe|Zane|Young|Xu"));
    EXPECT_TRUE(followsGroups(sortedBy(context(22, 4, true), {x, y, z}), "Zane|Young|Xu"));
    EXPECT_TRUE(followsGroups(sortedBy(context(25, 3, true), {ahl, x, backup}), "Xu|Borg|Ahl"));
    EXPECT_TRUE(followsGroups(sortedBy(context(25, 3, false), {backup, ahl, x}), "Xu|Ahl|Borg"));
    // A goalie's assists are those of his skater line of the game.
    EXPECT_TRUE(followsGroups(sortedBy(context(25, 7, true), {backup, ahl}), "Ahl|Borg"));
    for (CPlayer* p : {x, y, ahl, backup}) {
        p->GameSkaterLine = nullptr;
        p->GameGoalieLine = nullptr;
    }
}

TEST_F(StatisticsPass, TheSummarysGoaliesShowTheSkaterFiguresOfTheSameScope)
{
    // An assist credited to his skater line of a game; an earlier sum of another scope left 7.
    skaterGame(ahl, capped, {0, 0, 0, 0, 1, 1});
    ahl->EditSkaterTotals().Assists = 7;
    sortedBy(context(11, 5, true), {ahl, x});
    EXPECT_EQ(ahl->SkaterTotals().Assists, 1);
    EXPECT_EQ(ahl->GoalieTotals().GamesPlayed, 1);
    // Lines of another league are not his figures here.
    skaterGame(ahl, uncapped, {0, 0, 0, 0, 3, 1});
    EXPECT_TRUE(followsGroups(sortedBy(context(11, 5, true), {x, ahl}), "Xu|Ahl"));
    EXPECT_EQ(ahl->SkaterTotals().Assists, 1);
}

// ---- The draft log, central scouting, a running game's lineups and the drafted alumni ----

// A draft-history row: draft id, year, round, pick in the round, drafting club, overall pick, club drafted from.
void draftRow(CPlayer* p, int32_t draftId, int year, int round, int pick, int32_t by, int overall, int32_t from)
{
    const int32_t row[7] = {draftId, year, round, pick, by, overall, from};
    for (int32_t value : row)
        p->DraftHistory.append(value);
    p->DraftHistoryCount = uint16_t(p->DraftHistoryCount + 1);
}

// The kinds of the single screens' lists and the widest column any of them has.
const int kScreenListKinds[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 51};

TEST_F(PlayerTableWorld, EveryColumnOfTheDraftScoutingAndGameListsIsAStrictWeakOrderThatTheSortFollows)
{
    QList<CPlayer*> players = tiedRoster();
    // Draft rows with ties, a pick not kept by round, clubs that are gone and players without the row shown.
    int n = 0;
    for (CPlayer* p : players) {
        if (!p)
            continue;
        const int32_t by = n % 4 == 0 ? 77 : n % 2 ? riverton->id : lakeside->id;  // 77: a club that is gone
        const int32_t from = n % 3 == 0 ? -1 : harbor->id;
        p->DraftHistory.clear();
        p->DraftHistoryCount = 0;
        draftRow(p, draft->m_iId, 2015, n % 3, n % 5 == 0 ? -1 : n % 2, by, n / 2, from);
        p->listRank = n % 6 == 5 ? 3 : 0;  // a row he does not have
        p->listRank2 = 0;
        p->listValue = (n % 4) * 0.5;
        p->listValue2 = (n % 3) * 0.5;
        p->GameEnduranceLeft = uint16_t(n % 3 * 100);
        p->GameRating = n % 2 ? 5.5 : 6.25;
        ++n;
    }
    CLeague* shown = capped;
    shown->m_lScoutingLists[CLeague::kFuturesList] = {{ahl->id, 5.0, 6.0}, {berg->id, 5.0, 7.0}};
    shown->m_lScoutingLists[CLeague::kWatchList] = {{falk->id, 4.0, 4.5}, {ek->id, 4.0, 4.5}};
    g_SelectedDraftId = draft->m_iId;
    g_CurrentLeagueId = uint16_t(shown->m_iId);
    int checked = 0;
    for (const int kind : kScreenListKinds)
        for (int column = 0; column <= kMaxColumn; ++column)
            for (const int roundSize : {-1, 0, 30})
                for (const bool ascending : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "kind " << kind << ", column " << column << ", round size "
                                                      << roundSize << (ascending ? ", ascending" : ", descending"));
                    PlayerTableSortContext c = context(kind, column, ascending);
                    c.draftContext = draft;
                    c.draftRoundSize = roundSize;
                    PlayerTableKey key;
                    if (!PlayerTableKeyFor(c, key))
                        continue;
                    RunPlayerTableStatisticsPass(players, c);
                    const LessByPlayerTableKey less(key, ascending, shownViewer());
                    ASSERT_TRUE(isStrictWeakOrder(players, less));
                    QList<CPlayer*> sorted = players;
                    ASSERT_TRUE(SortPlayerTable(sorted, c));
                    for (int i = 0; i + 1 < sorted.size(); ++i)
                        ASSERT_FALSE(less(sorted.at(i + 1), sorted.at(i)))
                            << labels(sorted).toStdString() << " at " << i;
                    EXPECT_EQ(sorted.last(), nullptr);
                    ++checked;
                    // Kind 51's pass put the draft's id where its keys look.
                    if (kind == 51)
                        for (const CPlayer* p : players)
                            if (p) {
                                ASSERT_EQ(p->listRank, draft->m_iId);
                            }
                }
    // Columns with a key: 10 + 14 + 16 + 7 + 5 + 10 + 11 + 15 + 15 + 6, three round sizes, both indicators.
    EXPECT_EQ(checked, 109 * 3 * 2);
}

TEST_F(PlayerTableWorld, TheDraftLogsPickSortsByTheRoundSizeItShows)
{
    // Round 2 pick 5 (values 1 and 4) of a 30-club round is pick 35 counted from 1: after round 1's last pick.
    CPlayer* lastOfFirst = player("Ulm", POSITION_CENTRE, -1);
    CPlayer* fifthOfSecond = player("Abel", POSITION_CENTRE, -1);
    CPlayer* unkept = player("Moor", POSITION_CENTRE, -1);
    draftRow(lastOfFirst, 0, 2015, 0, 29, riverton->id, 29, -1);
    draftRow(fifthOfSecond, 0, 2015, 1, 4, riverton->id, 2, -1);  // the overall pick as recorded says 3rd
    draftRow(unkept, 0, 2015, 1, -1, riverton->id, 5, -1);
    const QList<CPlayer*> three = {fifthOfSecond, unkept, lastOfFirst};
    for (CPlayer* p : three)
        p->listRank = 0;
    EXPECT_EQ(DraftPickInRoundsOf(*fifthOfSecond, 0, 30), 34);
    EXPECT_EQ(DraftPickInRoundsOf(*unkept, 0, 30), 5);
    EXPECT_EQ(DraftPickInRoundsOf(*fifthOfSecond, 0, 0), 2);
    EXPECT_EQ(DraftPickInRoundsOf(*fifthOfSecond, 1, 30), 0) << "a row he does not have";
    for (const int kind : {40, 41, 42}) {
        SCOPED_TRACE(kind);
        PlayerTableSortContext c = context(kind, 1, true);
        c.draftRoundSize = 30;
        EXPECT_TRUE(followsGroups(sortedBy(c, three), "Moor|Ulm|Abel"));
        c.ascending = false;
        EXPECT_TRUE(followsGroups(sortedBy(c, three), "Abel|Ulm|Moor"));
        // The overall pick alone (a historical game, an expansion draft).
        c.ascending = true;
        c.draftRoundSize = 0;
        EXPECT_TRUE(followsGroups(sortedBy(c, three), "Abel|Moor|Ulm"));
        // The shown draft's picks per round (3) without a round size of the rows.
        g_SelectedDraftId = draft->m_iId;
        c.draftRoundSize = -1;
        EXPECT_TRUE(followsGroups(sortedBy(c, three), "Moor|Abel|Ulm"));
        g_SelectedDraftId = -1;
        // "ROUND" sorts, low first under the ascending indicator, then by name.
        EXPECT_TRUE(followsGroups(sortedBy(context(kind, 0, true), three), "Ulm|Abel|Moor"));
    }
    PlayerTableKey key;
    EXPECT_FALSE(PlayerTableKeyFor(context(41, 14, true), key)) << "\"SH A\" has no order";
    EXPECT_TRUE(PlayerTableKeyFor(context(42, 15, true), key));
    EXPECT_EQ(key.id, K::T12SavePercentage);
    // "TEAM" and "DRAFTED FROM": a club that is gone reads as the empty text, before every name.
    CPlayer* gone = player("Zorn", POSITION_CENTRE, -1);
    draftRow(gone, 0, 2015, 0, 1, 77, 1, 77);
    gone->listRank = 0;
    lastOfFirst->DraftHistory[6] = lakeside->id;
    for (const int column : {8, 9}) {
        EXPECT_TRUE(followsGroups(sortedBy(context(40, column, true), {lastOfFirst, gone}), "Zorn|Ulm"));
        EXPECT_TRUE(followsGroups(sortedBy(context(40, column, false), {gone, lastOfFirst}), "Ulm|Zorn"));
    }
}

TEST_F(PlayerTableWorld, CentralScoutingSortsTheLeagueTheRowsShowAndTheirRanks)
{
    // "LEAGUE": the league of the team he plays for, not that of his organisation. Berg plays in the Coastal
    // League for a Northern League organisation.
    capped->m_sAbbreviation = QStringLiteral("ONL");
    uncapped->m_sAbbreviation = QStringLiteral("WCL");
    CPlayer* free = player("Moss", POSITION_CENTRE, -1);
    for (const int kind : {45, 46, 47, 48}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(followsGroups(sortedBy(context(kind, 5, true), {berg, free, ek}), "Moss|Ek|Berg"));
        EXPECT_TRUE(followsGroups(sortedBy(context(kind, 5, false), {free, ek, berg}), "Berg|Ek|Moss"));
    }
    // "Rank" under the ascending indicator: the 40th before the 1st.
    ek->listRank = 1;
    falk->listRank = 40;
    dahl->listRank = 12;
    for (CPlayer* p : {ek, falk, dahl})
        p->listRank2 = 0;
    for (const int kind : {46, 47, 48}) {
        EXPECT_TRUE(followsGroups(sortedBy(context(kind, 6, true), {ek, falk, dahl}), "Falk|Dahl|Ek"));
        EXPECT_TRUE(followsGroups(sortedBy(context(kind, 6, false), {ek, falk, dahl}), "Ek|Dahl|Falk"));
    }
    PlayerTableKey key;
    EXPECT_FALSE(PlayerTableKeyFor(context(45, 0, true), key)) << "the running number";
    EXPECT_TRUE(PlayerTableKeyFor(context(45, 8, true), key));
    EXPECT_EQ(key.id, K::S50GameRating) << "\"Last 5\" sorts by the average";
    // The talents of a ranking list are the values the screen stored from the list it shows.
    ek->listValue2 = 4.0, ek->listValue = 9.0;
    falk->listValue2 = 6.0, falk->listValue = 7.0;
    EXPECT_TRUE(followsGroups(sortedBy(context(47, 14, true), {ek, falk}), "Falk|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(47, 15, true), {falk, ek}), "Ek|Falk"));
    // The futures and watch lists look the players up in the shown league's lists.
    capped->m_lScoutingLists[CLeague::kFuturesList] = {{ek->id, 5.0, 6.0}, {falk->id, 5.5, 5.0}};
    capped->m_lScoutingLists[CLeague::kWatchList] = {{ek->id, 3.0, 8.0}};
    g_CurrentLeagueId = uint16_t(capped->m_iId);
    EXPECT_TRUE(followsGroups(sortedBy(context(45, 9, true), {ek, falk}), "Falk|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(45, 10, true), {falk, ek}), "Ek|Falk"));
    EXPECT_TRUE(followsGroups(sortedBy(context(46, 11, true), {falk, ek}), "Ek|Falk"));
}

TEST_F(PlayerTableWorld, DraftedAlumniPlaceThePlayersWithoutADraftingClubTogether)
{
    // The draft shown is draft 0; "Hale" went in another draft only, "Gone" was picked by a club that is gone.
    CPlayer* aho = player("Aho", POSITION_CENTRE, -1);
    CPlayer* gone = player("Gone", POSITION_CENTRE, -1);
    CPlayer* hale = player("Hale", POSITION_CENTRE, -1);
    CPlayer* zeta = player("Zeta", POSITION_CENTRE, -1);
    draftRow(aho, 0, 2015, 2, 1, riverton->id, 40, -1);
    draftRow(gone, 0, 2015, 0, 4, 77, 4, -1);
    draftRow(hale, 5, 2014, 0, 0, lakeside->id, 0, -1);
    draftRow(zeta, 0, 2015, 0, 2, lakeside->id, 2, -1);
    const QList<CPlayer*> four = {zeta, hale, aho, gone};
    PlayerTableSortContext c = context(51, 4, true);
    c.draftContext = draft;
    // Without a club (gone, or no row of the draft) first under A to Z, last under Z to A; each group by name.
    EXPECT_TRUE(followsGroups(sortedBy(c, four), "Gone|Hale|Zeta|Aho"));
    c.ascending = false;
    EXPECT_TRUE(followsGroups(sortedBy(c, four), "Aho|Zeta|Gone|Hale"));
    const LessByPlayerTableKey less(PlayerTableKey{K::D6DraftingTeamOfDraft}, true, shownViewer());
    EXPECT_TRUE(isStrictWeakOrder(four, less));
    // A row of another draft gives -1 for the year, the round and the overall pick: before every real value.
    for (const int column : {3, 5, 6}) {
        c = context(51, column, true);
        c.draftContext = draft;
        EXPECT_EQ(sortedBy(c, four).first(), hale) << column;
    }
    c = context(51, 6, true);
    c.draftContext = draft;
    EXPECT_TRUE(followsGroups(sortedBy(c, four), "Hale|Zeta|Gone|Aho"));
}

TEST_F(PlayerTableWorld, ARunningGamesLineupsSortByWhatIsLeftOfTheGame)
{
    ek->GameEnduranceLeft = 300;
    falk->GameEnduranceLeft = 120;
    ek->GameRating = 7.5;
    falk->GameRating = 8.0;
    EXPECT_TRUE(followsGroups(sortedBy(context(43, 4, true), {ek, falk}), "Falk|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(43, 5, true), {falk, ek}), "Ek|Falk"));
    EXPECT_TRUE(followsGroups(sortedBy(context(44, 4, false), {ek, falk}), "Falk|Ek"));
    EXPECT_TRUE(followsGroups(sortedBy(context(43, 7, true), {dahl, ek}), "Ek|Dahl")) << "\"NR\": #4 before #91";
}

}  // namespace

// ---- The lineup pools of the lines editors, kinds 32 to 39 ----

TEST_F(PlayerTableWorld, LineupPoolColumnsAreStrictWeakOrdersThatTheSortFollows)
{
    const QList<CPlayer*> players = tiedRoster();
    int checked = 0;
    for (const bool seesAll : {false, true}) {
        manager->commissionerMode = seesAll;
        for (int kind = 32; kind <= 39; ++kind)
            for (int column = 0; column <= kMaxColumn; ++column)
                for (const bool ascending : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "kind " << kind << ", column " << column
                                                      << (ascending ? ", ascending" : ", descending"));
                    const PlayerTableSortContext c = context(kind, column, ascending);
                    PlayerTableKey key;
                    // The visible columns of kinds 32 to 39; every one but the check box sorts.
                    static constexpr int kVisible[8] = {7, 6, 8, 7, 8, 8, 8, 7};
                    if (!PlayerTableKeyFor(c, key)) {
                        EXPECT_TRUE(column == 0 || column >= kVisible[kind - 32]) << "a pool column without an order";
                        continue;
                    }
                    EXPECT_NE(column, 0) << "the check-box column sorts nothing";
                    RunPlayerTableStatisticsPass(players, c);
                    const LessByPlayerTableKey less(key, ascending, shownViewer());
                    ASSERT_TRUE(isStrictWeakOrder(players, less));
                    QList<CPlayer*> sorted = players;
                    ASSERT_TRUE(SortPlayerTable(sorted, c));
                    for (int i = 0; i + 1 < sorted.size(); ++i)
                        ASSERT_FALSE(less(sorted.at(i + 1), sorted.at(i))) << labels(sorted).toStdString();
                    EXPECT_EQ(sorted.last(), nullptr);
                    ++checked;
                }
    }
    // Columns with an order: 6, 5, 7, 6, 7, 7, 7 and 6; both indicators; two viewers.
    EXPECT_EQ(checked, 2 * 2 * 51);
}

TEST_F(PlayerTableWorld, LineupPoolsSortNameThenPositionAndTheirFigures)
{
    struct Case {
        int kind;
        int column;
        K key;
    };
    const Case cases[] = {
        {32, 1, K::P2LastName},        {32, 2, K::P1Position},         {32, 3, K::P4Happiness},
        {32, 4, K::P6Fitness},         {32, 5, K::S50GameRating},      {32, 6, K::R2Ability},
        {33, 3, K::P6Fitness},         {33, 5, K::R2Ability},          {34, 3, K::S2SkaterGamesPlayed},
        {34, 6, K::S5Points},          {34, 7, K::S17ShootingPercentage}, {35, 6, K::S5Points},
        {36, 4, K::S20Hits},           {37, 7, K::S19FaceoffPercentage}, {38, 3, K::T1GamesPlayed},
        {38, 6, K::T5OvertimeLosses},  {38, 7, K::T9GoalsAgainstAverage}, {39, 4, K::T3Wins},
    };
    for (const Case& c : cases) {
        PlayerTableKey key;
        ASSERT_TRUE(PlayerTableKeyFor(context(c.kind, c.column, true), key)) << c.kind << " " << c.column;
        EXPECT_EQ(key.id, c.key) << c.kind << " " << c.column;
    }
    PlayerTableKey key;
    EXPECT_FALSE(PlayerTableKeyFor(context(33, 6, true), key));
    EXPECT_FALSE(PlayerTableKeyFor(context(35, 7, true), key));
    EXPECT_FALSE(PlayerTableKeyFor(context(39, 7, true), key));
}
