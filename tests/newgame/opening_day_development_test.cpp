// A new game of the shipped opening world develops and ages its players day by day (their skills declining from their
// late twenties): the training camp on the way
// to the start date, the 31 October month end with the manager's development report and an old player's decline
// line, and a season to 30 June in which the young rise and the old fall, unattached players retire on 1 January
// and everybody past his limit may retire on 30 June, the retired archived that day. The season's last days are
// played by CONTINUE: the run that reaches 30 June shows the season summary once, with the manager's season scored,
// his league's award winners and his rating points to spend.
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "database/database.h"
#include "news/message.h"
#include "app/dialogs/season_awards_cards.h"
#include "sim/day_advance.h"
#include "sim/manager_season_score.h"
#include "support/new_user_play.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

int composite(const CPlayer& p)
{
    if (p.Position == POSITION_GOALIE)
        return p.GetGoalieRating(false) + p.GetMentalRating(false);
    return p.GetOffensiveRating(false) + p.GetDefensiveRating(false) + p.GetPhysicalRating(false) +
           p.GetMentalRating(false);
}

int lettersTitled(const QString& title)
{
    int n = 0;
    for (const Message* m : qAsConst(g_DATABASE->m_lMessages))
        n += m && m->GetTitle() == title;
    return n;
}

void advanceTo(const QDate& date)
{
    while (g_WorldState->current_date < date)
        AdvanceWorldDate();
}

bool active(const CPlayer* p)
{
    return p && !p->IsSlotFree() && !p->retired;
}

// The season summary's core as the continue driver leaves it on 30 June: shown once, the season scored once (its
// categories adding up when his club has a record), the league's award cards naming their winners, and the points
// spent within the rules.
void checkSeasonSummary(const CTeam* club, const rkv_test::UserScreens& screens)
{
    EXPECT_EQ(screens.told.count(QStringLiteral("end of season %1").arg(club->GetLeagueId())), 1)
        << qPrintable(screens.told.join(QLatin1Char('\n')));
    const int season = g_WorldState->current_year;
    ManagerSeasonScore* score = managerSeasonScore(g_CurrentManagerIndex);
    ASSERT_NE(score, nullptr) << "the day advance scores the season on reaching its last day";
    EXPECT_EQ(score->season, season);
    // The day advance alone plays no games: his club has a regular-season record only when games were played, and
    // without one the season scores nothing (no total, no points), as the summary shows it.
    int sum = 0;
    for (int category : score->categories)
        sum += category;
    EXPECT_EQ(score->total, score->hasRecord ? kSeasonScoreBase + sum : 0);
    EXPECT_EQ(scoreManagerSeason(g_CurrentManagerIndex), score) << "a second call scores nothing again";
    EXPECT_EQ(score->pointsLeft, ratingPointsForScore(score->total));

    // Without games the award days find no candidates; the awards of a played season are the two-season report's
    // check (a release run by CONTINUE with every game played). Whatever cards there are name their winners.
    const QList<AwardCard> cards = seasonAwardCards(CLeague::get(club->GetLeagueId()), season);
    for (const AwardCard& card : cards) {
        EXPECT_NE(card.winner, nullptr) << qPrintable(card.awardName);
        EXPECT_FALSE(card.winnerName.isEmpty()) << qPrintable(card.awardName);
    }

    // The points: one at a time over the ratings, none above the top value, none back below the start value.
    CPersonal* manager = g_PersonalList.at(g_CurrentManagerIndex);
    openRatingPoints(*score, *manager);
    const uint16_t offered = score->pointsLeft;
    int spent = 0;
    for (int rating = 0; score->pointsLeft > 0 && rating < 10 * kManagerRatingCount; ++rating)
        spent += raiseRating(*score, *manager, rating % kManagerRatingCount) ? 1 : 0;
    EXPECT_EQ(spent + score->pointsLeft, offered);
    for (int rating = 0; rating < kManagerRatingCount; ++rating) {
        EXPECT_LE(managerRating(*manager, rating), kManagerRatingMax);
        EXPECT_GE(managerRating(*manager, rating), score->startValues[rating]);
    }
    EXPECT_FALSE(lowerRating(*score, *manager, 0) && managerRating(*manager, 0) < score->startValues[0]);
    closeRatingPoints(*score);
    EXPECT_EQ(score->pointsLeft, 0);
    EXPECT_FALSE(raiseRating(*score, *manager, 0)) << "the offer has ended";
}

TEST(OpeningDayDevelopment, CampMonthEndsAndASeasonOfAgeingAndRetirements)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20261228);
    const QDate start = g_WorldState->current_date;
    ASSERT_LT(start, QDate(start.year(), 10, 31));

    // The players' "Aging" stands in the middle of its scale, so that their skills begin to decline in their
    // late twenties (in months past 0.6 times the skill peak plus 14 times "Aging"), not in their teens.
    double declineAge = 0.0;
    int counted = 0;
    for (const CPlayer* p : qAsConst(g_PlayerList))
        if (active(p)) {
            declineAge += (0.6 * p->PeakAgeMonths + 14.0 * p->Aging) / 12.0;
            ++counted;
        }
    ASSERT_GT(counted, 0);
    EXPECT_GT(declineAge / counted, 24.0) << "the skills' mean age of decline";

    // Who is young and who is old now, and where they stand.
    // A freed record may come back as another player: the birth date tells them apart.
    struct Start {
        int composite;
        QDate born;
    };
    QHash<const CPlayer*, Start> young, old;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        if (!active(p) || p->GetTeamId() < 0)
            continue;
        if (p->GetAge() < 22)
            young.insert(p, Start{composite(*p), p->birthDate});
        else if (p->GetAge() > 32)
            old.insert(p, Start{composite(*p), p->birthDate});
    }
    ASSERT_GT(young.size(), 50);
    ASSERT_GT(old.size(), 20);

    // 31 October: every playable club's players grow, and the manager reads about his own.
    const QDate october(start.year(), 10, 31);
    advanceTo(october);
    AdvanceWorldDate();
    QSet<int32_t> grownClubs;
    QSet<int32_t> playableClubs;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = team && team->active ? CLeague::get(team->GetLeagueId()) : nullptr;
        if (league && league->m_bPlayable && !team->franchiseRoster.isEmpty())
            playableClubs.insert(team->id);
    }
    for (const CPlayer* p : qAsConst(g_PlayerList))
        if (active(p) && !p->MonthlyAttributeGains.isEmpty())
            grownClubs.insert(p->GetTeamId());
    int grownPlayable = 0;
    for (int32_t id : playableClubs)
        grownPlayable += grownClubs.contains(id);
    EXPECT_GT(grownPlayable, playableClubs.size() * 9 / 10) << grownPlayable << " of " << playableClubs.size();
    // The way to 31 October went through the pre-season's eve: the camp developed the clubs' players once.
    EXPECT_EQ(lettersTitled(QStringLiteral("Training Camp Development Report")), 1);
    int inCamp = 0, rostered = 0;
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        const CTeam* team = active(p) ? CTeam::get(p->GetTeamId()) : nullptr;
        const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
        if (!league || !league->m_bPlayable)
            continue;
        ++rostered;
        inCamp += p->SeasonFlag;
    }
    EXPECT_GT(inCamp, rostered * 3 / 4) << inCamp << " of " << rostered;

    ASSERT_EQ(lettersTitled(QStringLiteral("Development Report")), 1);
    QString report;
    for (const Message* m : qAsConst(g_DATABASE->m_lMessages))
        if (m && m->GetTitle() == QStringLiteral("Development Report"))
            report = m->GetBody();
    // Each of his organisation's players who grew this month is named, and the old ones' decline too.
    int named = 0;
    for (const CPlayer* p : qAsConst(game.club->franchiseRoster))
        if (p && !p->MonthlyAttributeGains.isEmpty()) {
            EXPECT_TRUE(report.contains(p->GetLinkHtml(LINK_FULL_NAME) + QStringLiteral(" ("))) << qPrintable(p->GetFullName());
            ++named;
        }
    EXPECT_EQ(report.count(QStringLiteral(" + ")) > 0, named > 0) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral(" - 1"))) << qPrintable(report);

    // On to the end of the season, counting the retirements of the two days.
    const QDate newYear(start.year() + 1, 1, 1);
    advanceTo(newYear);
    int retiredOnNewYear = 0;
    QList<CPlayer*> unattached;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (active(p) && p->GetFranchiseId() == -1)
            unattached.append(p);
    AdvanceWorldDate();
    for (const CPlayer* p : unattached)
        retiredOnNewYear += p->retired || p->IsSlotFree();
    EXPECT_GT(retiredOnNewYear, 0) << "unattached players retire on 1 January";

    const QDate seasonEnd(start.year() + 1, 6, 30);
    advanceTo(seasonEnd.addDays(-2));
    rkv_test::NewUserPlay user(workplace, game.club);
    rkv_test::UserScreens screens;
    QString error;
    ASSERT_TRUE(user.continueUntil(seasonEnd, screens, error)) << qPrintable(error);
    ASSERT_EQ(g_WorldState->current_date, seasonEnd);
    ASSERT_NO_FATAL_FAILURE(checkSeasonSummary(game.club, screens));
    QList<CPlayer*> before;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (active(p))
            before.append(p);
    AdvanceWorldDate();
    // The retired of 30 June leave the active list that day: archived (a free record in their place), or freed
    // when they never played in a played league.
    int retiredOnTheDay = 0;
    for (const CPlayer* p : qAsConst(before)) {
        if (active(p))
            continue;
        ++retiredOnTheDay;
        EXPECT_TRUE(p->InRetiredList || p->IsSlotFree());
        // Only a player past his limit ("Aging" + 17) draws on 30 June; a freed record no longer tells.
        if (p->InRetiredList) {
            EXPECT_GE(int(p->GetAge()), int(p->Aging) + 17) << qPrintable(p->GetFullName());
        }
    }
    // The season's two retirement days together send players out of the game (with the ageing in the middle of
    // its scale few are past their limit on the first 30 June: most of the opening class is young).
    EXPECT_GT(retiredOnNewYear + retiredOnTheDay, 0);
    for (int i = 0; i < g_PlayerList.size(); ++i)
        EXPECT_TRUE(g_PlayerList.at(i) && (g_PlayerList.at(i)->IsSlotFree() || !g_PlayerList.at(i)->retired)) << i;

    // The young rose and the old fell, on average.
    long youngBefore = 0, youngAfter = 0, oldBefore = 0, oldAfter = 0;
    int youngCount = 0, oldCount = 0;
    for (auto it = young.cbegin(); it != young.cend(); ++it)
        if (active(it.key()) && it.key()->birthDate == it.value().born) {
            youngBefore += it.value().composite;
            youngAfter += composite(*it.key());
            ++youngCount;
        }
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        if (active(it.key()) && it.key()->birthDate == it.value().born) {
            oldBefore += it.value().composite;
            oldAfter += composite(*it.key());
            ++oldCount;
        }
    ASSERT_GT(youngCount, 0);
    ASSERT_GT(oldCount, 0);
    EXPECT_GT(youngAfter, youngBefore) << youngCount << " young players";
    EXPECT_LT(oldAfter, oldBefore) << oldCount << " old players";
    EXPECT_GE(lettersTitled(QStringLiteral("Development Report")), 8);
}

}  // namespace
