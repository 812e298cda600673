// The short team texts: title link, season abbreviation, record texts, streak, city, last meeting, owner's
// goal, weak position and national-team category.
#include "support/mini_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

class TeamTextWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        league->m_sName = QStringLiteral("Test League");
        league->m_sAbbreviation = QStringLiteral("TL");
        rules = g_RulesList.last();
        rules->PointsLossOvertime = 0;
        rules->PointsLossPenaltys = 0;
        rules->PointsDraw = 0;
        rules->PlayoffsTournament = -1;
        rules->RelegationLeague = -1;
        club = world.addTeam(league->m_iId);
        club->name = QStringLiteral("Oslo");
        club->nickname = QStringLiteral("Wolves");
        opponent = world.addTeam(league->m_iId);
        opponent->displayAbbreviation = QStringLiteral("HOK");
    }
    void TearDown() override
    {
        qDeleteAll(league->m_lGames);
        league->m_lGames.clear();
    }
    void addGame(CTeam* home, CTeam* away, uint16_t homeGoals, uint16_t awayGoals, int day)
    {
        auto* game = new Game;
        game->m_bPlayed = true;
        game->m_nType = 0;
        game->m_nHomeTeamId = uint16_t(home->id);
        game->m_nAwayTeamId = uint16_t(away->id);
        game->m_nHomeGoals = homeGoals;
        game->m_nAwayGoals = awayGoals;
        game->m_Date = QDate(2019, 11, day);
        league->m_lGames.append(game);
    }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* opponent = nullptr;
};

TEST_F(TeamTextWorld, TitleLinksNameTheTeamOfTheSeasonAskedFor)
{
    club->nicknameFirst = true;
    EXPECT_TRUE(club->GetTitleLink(-1).contains(QStringLiteral(">Wolves Oslo</a>")));
    auto* record = new TeamSeasonRecord(club->id);
    record->seasonYear = 2009;
    record->name = QStringLiteral("Christiania");
    record->abbreviation = QStringLiteral("CHR");
    club->seasonRecords.append(record);
    const QString old = club->GetTitleLink(2009);
    EXPECT_TRUE(old.startsWith(QStringLiteral("<a href=team_info#%1 ").arg(club->id)));
    EXPECT_TRUE(old.contains(QStringLiteral(">Christiania 2009/10</a>"))) << old.toStdString();
    EXPECT_TRUE(club->GetTitleLink(2012).contains(QStringLiteral(">Wolves Oslo</a>")));
    club->displayAbbreviation = QStringLiteral("OSL");
    EXPECT_EQ(club->GetSeasonAbbreviation(2009), QStringLiteral("CHR"));
    EXPECT_EQ(club->GetSeasonAbbreviation(2012), QStringLiteral("OSL"));
    EXPECT_EQ(club->GetSeasonAbbreviation(-1), QStringLiteral("OSL"));
}

TEST_F(TeamTextWorld, RecordTextsUseTheSingularForExactlyOnePoint)
{
    club->currentStatLine.regulationWins = 1;
    club->currentStatLine.regulationLosses = 2;
    struct Case
    {
        uint16_t points;
        QString full;
        QString shortText;
        QString record;
    };
    const Case cases[] = {
        {1, QStringLiteral("1-2-0, 1 Point"), QStringLiteral("1-2-0, 1 Pt"), QStringLiteral("1-2-0, 1 Point, TL")},
        {0, QStringLiteral("1-2-0, 0 Pts"), QStringLiteral("1-2-0, 0 Pts"), QStringLiteral("1-2-0, 0 Points, TL")},
        {2, QStringLiteral("1-2-0, 2 Pts"), QStringLiteral("1-2-0, 2 Pts"), QStringLiteral("1-2-0, 2 Points, TL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        club->currentStatLine.points = c.points;
        EXPECT_EQ(club->GetRecordPointsText(), c.full);
        EXPECT_EQ(club->GetRecordPointsShortText(), c.shortText);
        EXPECT_EQ(club->GetRecordText(), c.record);
        EXPECT_TRUE(club->GetRecordLinkText(false, true).contains(c.record));
    }
    CTeam leagueless;
    EXPECT_TRUE(leagueless.GetRecordLinkText(true, true).isEmpty());
}

TEST_F(TeamTextWorld, StreaksCountBackFromTheNewestResult)
{
    struct Case
    {
        QVector<uint16_t> results;
        QString text;
    };
    const Case cases[] = {{{1, 0, 0}, QStringLiteral("W2")}, {{0, 1, 1, 1}, QStringLiteral("L3")}, {{}, QStringLiteral("-")},
                          {{0, 2}, QStringLiteral("L0")}};
    for (const Case& c : cases) {
        club->lastTenResults = c.results;
        EXPECT_EQ(club->GetStreakText(), c.text);
    }
}

TEST_F(TeamTextWorld, LastMeetingTakesTheLatestPlayedGameOfTheSide)
{
    QString text;
    club->GetLastMeetingText(opponent, text, 1, 0, 0xFFFF);
    EXPECT_EQ(text, QStringLiteral("None"));
    addGame(club, opponent, 1, 5, 1);
    addGame(club, opponent, 4, 2, 20);
    club->GetLastMeetingText(opponent, text, 1, 0, 0xFFFF);
    EXPECT_EQ(text, QStringLiteral("Won vs HOK (4 - 2)"));
    addGame(club, opponent, 2, 4, 25);
    club->GetLastMeetingText(opponent, text, 1, 0, 0xFFFF);
    EXPECT_EQ(text, QStringLiteral("Lost vs HOK (4 - 2)"));
    addGame(opponent, club, 3, 3, 26);
    club->GetLastMeetingText(opponent, text, 2, 0, 0xFFFF);
    EXPECT_EQ(text, QStringLiteral("Draw at HOK (3 - 3)"));
    club->GetLastMeetingText(opponent, text, 3, 0, 0xFFFF);
    EXPECT_EQ(text, QStringLiteral("None"));
}

TEST_F(TeamTextWorld, OwnerGoalsFollowTheLeagueRules)
{
    struct Case
    {
        uint16_t goal;
        bool playoffs;
        bool relegation;
        bool divisions;
        QString text;
    };
    const Case cases[] = {
        {0, false, false, false, QStringLiteral("Championship")},
        {1, true, false, false, QStringLiteral("Playoffs")},
        {2, true, false, true, QStringLiteral("Playoff Race")},
        {1, false, false, false, QStringLiteral("Upper Third")},
        {2, true, false, false, QStringLiteral("Playoff Race")},
        {2, false, false, false, QStringLiteral("Upper Half")},
        {3, false, false, true, QStringLiteral("Rebuild")},
        {4, false, true, false, QStringLiteral("Stay In The League")},
        {4, false, false, false, QStringLiteral("Avoid The Bottom Quarter")},
        {9, false, false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        club->ownersGoal = c.goal;
        // Tournament 0 is a playoff setting as well: only -1 means none.
        rules->PlayoffsTournament = c.playoffs ? 0 : -1;
        rules->RelegationLeague = c.relegation ? 1 : -1;
        league->m_vConferenceNames = QVector<QString>(CLeague::kConferenceSlots);
        league->m_vDivisionNames = QVector<QString>(CLeague::kDivisionSlots);
        if (c.divisions)
            league->m_vDivisionNames[0] = QStringLiteral("North");
        EXPECT_EQ(club->GetOwnerGoalText(), c.text);
    }
}

TEST_F(TeamTextWorld, OwnerGoalsWithoutLeagueRulesTakeTheTextsOfALeagueWithoutPlayoffs)
{
    struct Case
    {
        uint16_t goal;
        QString text;
    };
    const Case cases[] = {
        {1, QStringLiteral("Upper Third")},
        {2, QStringLiteral("Upper Half")},
        {4, QStringLiteral("Avoid The Bottom Quarter")},
    };
    for (uint16_t rulesIndex : {uint16_t(999), uint16_t(0xFFFF)}) {
        league->m_nRulesIndex = rulesIndex;
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("rules %1, goal %2").arg(rulesIndex).arg(c.goal).toStdString());
            club->ownersGoal = c.goal;
            EXPECT_EQ(club->GetOwnerGoalText(), c.text);
        }
    }
}

TEST_F(TeamTextWorld, WeakPositionIsTheFirstWeakOneExceptRightWing)
{
    std::fill(std::begin(club->positionStrengths), std::end(club->positionStrengths), uint16_t(1));
    club->positionStrengths[5] = 0;
    EXPECT_EQ(club->GetWeakPositionText(), QStringLiteral("none."));
    club->positionStrengths[3] = 0;
    club->positionStrengths[2] = 0;
    EXPECT_EQ(club->GetWeakPositionText(), QStringLiteral("Right Defense"));
    club->positionStrengths[0] = 0;
    EXPECT_EQ(club->GetWeakPositionText(), QStringLiteral("Goalie"));
}

TEST_F(TeamTextWorld, CityAndNationalCategory)
{
    EXPECT_EQ(club->GetCityText(), QStringLiteral("-"));
    {
        rkv_test::MiniWorld geography;
        club->cityId = 2;  // Toronto, Ontario, Canada
        EXPECT_EQ(club->GetCityText(), QStringLiteral("Toronto, ON, CAN"));
    }
    const QString categories[] = {QStringLiteral("WC"), QStringLiteral("DIV 1A"), QStringLiteral("DIV 1B"),
                                  QStringLiteral("DIV 2A"), QStringLiteral("DIV 2B"), QStringLiteral("DIV 3")};
    for (int i = 0; i < 6; ++i) {
        club->nationalTeamCategory = i;
        EXPECT_EQ(club->GetNationalCategoryText(), categories[i]);
    }
    club->nationalTeamCategory = 6;
    EXPECT_EQ(club->GetNationalCategoryText(), QStringLiteral("-"));
}

}  // namespace
