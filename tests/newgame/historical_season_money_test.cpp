// A season of the shipped historical database begun as NEW HISTORICAL GAME begins it, and its change into the next:
// the clubs bear the season's abbreviations, the draft page tells the season's draft, the calendar holds its dates
// once, and the budgets and local TV deals are of the size of what the clubs pay their players; the seasons the
// history hands over, which carry games but no time on the ice, show no ice-time figures on the player's pages.
#include "app/draft/draft_board.h"
#include "app/player/career_table_rows.h"
#include "app/player/player_profile_summary.h"
#include "app/start/historical_game_start.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/test_files.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <gtest/gtest.h>

#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif
#ifndef RKV_HISTORICAL_FINANCES
#error "RKV_HISTORICAL_FINANCES names the default data's historical money by season"
#endif

namespace {

CTeam* clubWithKeyOf1988(const QString& key)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviationKey() == key)
            return team;
    return nullptr;
}

class HistoricalSeasonMoney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder()));
        const QString database = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"));
        ASSERT_TRUE(QDir().mkpath(database));
        const QString finances = QDir(database).filePath(QStringLiteral("historicalfinancialadjustments.csv"));
        QFile::remove(finances);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RKV_HISTORICAL_FINANCES), finances));
        g_Random.seed(1988u);
    }

    // NEW HISTORICAL GAME for the season with the start dialog's defaults, the manager on the club of `key`.
    CTeam* startSeason(int year, const char* key, QString& error, bool draftRookies = false)
    {
        HistoricalGameStart start;
        start.typedName = QStringLiteral("Eighties");
        start.season = uint16_t(year);
        start.draftRookies = draftRookies;
        const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
        if (!started.ok) {
            error = started.error;
            return nullptr;
        }
        CTeam* club = clubWithKeyOf1988(QLatin1String(key));
        if (!club || !club->active) {
            error = QStringLiteral("no active club %1").arg(QLatin1String(key));
            return nullptr;
        }
        if (!rkv_test::enterAsManagerOf(club->id, progress, messages, error))
            return nullptr;
        return club;
    }

    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
};

TEST_F(HistoricalSeasonMoney, The1988SeasonShowsItsOwnNamesAndItsBudgetsHoldOverTheChangeOfSeason)
{
    QString error;
    CTeam* club = startSeason(1988, "BOS", error);
    ASSERT_TRUE(club) << qPrintable(error);

    // The clubs that move and take other names years later bear the season's abbreviations.
    const struct {
        const char* key;
        const char* shown;
    } names[] = {{"CAR", "HFC"}, {"COL", "QUE"}, {"MIN", "MIN"}, {"PHO", "WIN"}};
    for (const auto& name : names) {
        const CTeam* team = clubWithKeyOf1988(QLatin1String(name.key));
        ASSERT_TRUE(team) << name.key;
        EXPECT_EQ(team->displayAbbreviation, QLatin1String(name.shown)) << name.key;
        EXPECT_EQ(team->GetAbbreviation(), QLatin1String(name.shown)) << name.key;
    }

    // The start dialog's default holds no entry draft: the draft page in the autumn says so, and no draft of past
    // seasons kept with the world passes for the one to come.
    CLeague* top = g_LeagueList.at(0);
    ASSERT_FALSE(g_GameSettings->hist_draft_rookies);
    g_WorldState->current_date = QDate(1988, 9, 18);
    const DraftBoardContext context = draftBoardContext(top->m_iId, leagueDraftToShow(*top));
    EXPECT_EQ(context.draft, nullptr);
    const QString info = draftInfoText(context);
    EXPECT_TRUE(info.contains(QStringLiteral("holds no entry draft in this game"))) << qPrintable(info);
    for (const Draft* draft : qAsConst(g_DraftList))
        if (draft && !draft->m_bExpansionDraft) {
            EXPECT_FALSE(draftHeldNow(*draft)) << qPrintable(draft->GetName());
        }

    // The calendar holds each of the league's start dates once (the PLAY menu lists them).
    QHash<int, int> starts;
    for (const LeagueEvent* event : qAsConst(g_DATABASE->m_lLeagueEvents))
        if (event && event->league == top->m_iId && (event->type == 12 || event->type == 14))
            ++starts[event->type];
    EXPECT_EQ(starts.value(12), 1);
    EXPECT_EQ(starts.value(14), 1);

    // The season's budgets: each club may pay what it pays its players.
    const auto expectBudgetsOfTheEra = [top](const char* when) {
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->GetLeagueId() != top->m_iId)
                continue;
            EXPECT_GE(team->playerBudget, team->GetPayroll(true, false, false)) << when << " " << qPrintable(team->name);
        }
    };
    expectBudgetsOfTheEra("at the start");
    // The local TV deals are of the era's money too, not a modern league's.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == top->m_iId) {
            EXPECT_GT(team->localTvRevenue, 0) << qPrintable(team->name);
            EXPECT_LT(team->localTvRevenue, 6000000) << qPrintable(team->name);
        }

    // Across the top league's day of free agency into 1989.
    g_WorldState->current_date = top->m_FreeAgencyDate.addDays(-1);
    AdvanceWorldDate();
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_year, 1989);
    expectBudgetsOfTheEra("in 1989");
    EXPECT_GT(club->GetAvailableMoneyFas(true), 0);
}

// A season taken over from the history has games but no recorded time on the ice: the player's recent seasons
// and his career table show no figure there ("-"), not a zero time; the stored line keeps its values.
TEST_F(HistoricalSeasonMoney, TheHistorysSeasonsShowNoIceTimeOnThePlayersPages)
{
    QString error;
    CTeam* club = startSeason(1988, "BOS", error);
    ASSERT_TRUE(club) << qPrintable(error);
    CPlayer* skater = nullptr;
    const SkaterSeasonLine* imported = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->teamId != club->id || !player->IsSkater())
            continue;
        // A player with games in each of his regular seasons, so that every row of his carries games.
        bool everySeasonPlayed = true;
        const SkaterSeasonLine* last = nullptr;
        for (const SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines)) {
            if (!line || line->gameKind != 1)
                continue;
            everySeasonPlayed = everySeasonPlayed && line->gamesPlayed > 0;
            if (line->year == 1987 && line->gamesPlayed >= 10)
                last = line;
        }
        if (last && everySeasonPlayed) {
            imported = last;
            skater = player;
            break;
        }
    }
    ASSERT_NE(skater, nullptr) << "a skater of the club played the season before";
    EXPECT_EQ(imported->timeOnIce + imported->powerPlayTimeOnIce + imported->shorthandedTimeOnIce, 0);
    const uint16_t games = imported->gamesPlayed;

    const ProfileTable recent = recentSeasonsTable(*skater, 1988);
    int atoi = -1;
    for (int c = 0; c < recent.columns.size(); ++c)
        if (recent.columns.at(c).header == QLatin1String("ATOI"))
            atoi = c;
    ASSERT_GE(atoi, 0);
    int shown = 0;
    for (const auto& row : recent.rows) {
        ASSERT_GT(row.size(), atoi);
        EXPECT_EQ(row.at(atoi).text, QStringLiteral("-")) << qPrintable(row.at(0).text);
        ++shown;
    }
    EXPECT_GT(shown, 0) << "his seasons of the history are among the recent ones";

    const CareerTable career = careerTable(skater, 1, 2);  // regular seasons, the ice-time columns
    ASSERT_EQ(career.set, CareerColumnSet::Expanded2);
    const int toi = int(career.headers.indexOf(QStringLiteral("TOI")));
    ASSERT_GE(toi, 0);
    ASSERT_FALSE(career.rows.isEmpty());
    for (const CareerTableRow& row : career.rows) {
        if (row.kind == CareerTableRow::Separator)
            continue;
        for (int c = toi; c < toi + 3; ++c)
            EXPECT_EQ(row.cells.at(c).value.toString(), QStringLiteral("-")) << career.headers.at(c).toStdString();
    }
    EXPECT_EQ(imported->gamesPlayed, games) << "the stored line is kept";
}


class HistoricalSeasonDrafts : public HistoricalSeasonMoney
{
};

// With "Draft Rookies" ticked the draft page of the season played names the draft held once the season is over, its
// date still to come and its order as the standings stand; once that draft is held (in the days after the change of
// season), the next year's. Before, the page named a draft of a past year, "starts on" a passed date, with no order.
TEST_F(HistoricalSeasonDrafts, TheDraftPageNamesTheComingDraftWithItsDateAndOrderThroughTheChangeOfSeason)
{
    QString error;
    CTeam* club = startSeason(1988, "BOS", error, true);
    ASSERT_TRUE(club) << qPrintable(error);
    ASSERT_TRUE(g_GameSettings->hist_draft_rookies);
    CLeague* top = g_LeagueList.at(0);
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        clubs += team && team->active && team->GetLeagueId() == top->m_iId;
    ASSERT_GT(clubs, 0);
    const auto expectComingDraft = [&](const char* when, int year) {
        SCOPED_TRACE(when);
        const DraftBoardContext context = draftBoardContext(top->m_iId, leagueDraftToShow(*top));
        ASSERT_NE(context.draft, nullptr);
        EXPECT_EQ(context.draft->GetName(), QStringLiteral("%1 Entry Draft").arg(year));
        EXPECT_EQ(context.draft->GetDate(), QDate(year, 7, 3));
        EXPECT_GT(context.draft->GetDate(), g_WorldState->current_date);
        const QString info = draftInfoText(context);
        EXPECT_TRUE(info.startsWith(QStringLiteral("The %1 Entry Draft starts on %2.")
                                        .arg(year)
                                        .arg(dateText(QDate(year, 7, 3), true))))
            << qPrintable(info);
        const QList<DraftOrderRow> rows = draftOrderRows(*context.draft, top);
        ASSERT_EQ(rows.size(), int(context.draft->m_nRounds) * clubs) << "every pick of every round";
        for (const DraftOrderRow& row : rows)
            EXPECT_FALSE(row.team.isEmpty()) << row.pick;
    };
    g_WorldState->current_date = QDate(1988, 9, 18);
    expectComingDraft("in the autumn of 1988", 1989);

    // Across the top league's day of free agency into 1989, and on over the draft's day.
    g_WorldState->current_date = top->m_FreeAgencyDate.addDays(-1);
    AdvanceWorldDate();
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_year, 1989);
    Draft* held = Draft::get(top->m_iDraftIndex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetName(), QStringLiteral("1989 Entry Draft"));
    EXPECT_GT(held->GetOrderCount(), 0) << "its order drawn at the change of season";
    for (int day = 0; day < 5 && g_WorldState->current_date <= QDate(1989, 7, 3); ++day)
        AdvanceWorldDate();
    EXPECT_TRUE(held->m_bFinished) << "held on its day";
    expectComingDraft("after the 1989 draft", 1990);
    // The 1990 class is the year's real prospects, who join at the next change of season: the page says so, with
    // its day, instead of leaving the empty list unexplained.
    const DraftBoardContext next = draftBoardContext(top->m_iId, leagueDraftToShow(*top));
    ASSERT_NE(next.draft, nullptr);
    EXPECT_TRUE(next.draft->m_lPool.isEmpty());
    ASSERT_GT(top->m_FreeAgencyDate, g_WorldState->current_date);
    EXPECT_TRUE(draftInfoText(next).endsWith(
        QStringLiteral(" Its class, the year's real prospects, joins the game at the change of season on %1: until "
                       "then no prospects are listed.")
            .arg(dateText(top->m_FreeAgencyDate, true))))
        << qPrintable(draftInfoText(next));
}

}  // namespace

