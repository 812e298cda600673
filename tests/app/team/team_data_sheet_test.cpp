// The data sheet, the information card and the depth chart of a club: number lines, owned picks of both drafts,
// affiliations, the card's fallbacks, the depth columns capped at twenty, link colours and the owned picks.
#include "team_pages_fixture.h"

#include "app/team/depth_chart.h"
#include "app/team/team_data_sheet.h"
#include "world/arena.h"
#include "world/leagues/draft.h"

namespace {

// Adds drafts to the club world. They sit in a global list, so they are freed and cleared after
// each test, before the base dismantles its own part.
class TeamDataSheetRules : public rkv_test::TeamPagesWorld
{
protected:
    void TearDown() override
    {
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        rkv_test::TeamPagesWorld::TearDown();
    }
    Draft* addDraft(const QDate& date, uint16_t rounds)
    {
        auto* draft = new Draft;
        // The id is the draft's index in the list, taken before it is appended. The first draft is
        // thus 0, and the name built from it appears in the expected texts.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("Entry Draft %1").arg(draft->m_iId);
        draft->m_nRounds = rounds;
        draft->m_Date = date;
        g_DraftList << draft;
        return draft;
    }
};

TEST_F(TeamDataSheetRules, NumberLinesListOneLinePerNumberAndSkipTheGoneAndTheOutOfRange)
{
    CTeam* club = clubs.at(0);
    CPlayer* a = player(club, "Aho");
    CPlayer* b = player(club, "Berg");
    const auto entry = [](uint16_t number, uint16_t kind, int32_t person) {
        RetiredNumber r;
        r.number = number;
        r.kind = kind;
        r.personId = person;
        return r;
    };
    // Only 9 and 99 may survive for kind 0: the numbers 0 and 150 are out of range and person 500
    // does not exist. 99 is entered first to show that the lines are sorted by number.
    club->retiredNumbers = {entry(99, 0, a->id), entry(9, 0, a->id), entry(9, 0, b->id), entry(9, 1, b->id),
                            entry(0, 0, a->id), entry(150, 0, a->id), entry(12, 0, 500)};
    const QString retired = teamNumberLines(*club, 0);
    const QStringList lines = retired.split(QStringLiteral("<br>"));
    ASSERT_EQ(lines.size(), 2) << retired.toStdString();
    // Both players with number 9 share one line, joined by a comma. The same number under kind 1
    // belongs to a separate text.
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("9 <a href=player#%1 ").arg(a->id)));
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral(", <a href=player#%1 ").arg(b->id)));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("99 ")));
    EXPECT_TRUE(teamNumberLines(*club, 1).startsWith(QStringLiteral("9 <a href=player#%1 ").arg(b->id)));
    EXPECT_EQ(teamNumberLines(*club, 1).count(QStringLiteral("<br>")), 0);
}

TEST_F(TeamDataSheetRules, DraftLinesListTheOwnedPicksOfThreeYearsAndTheirFirstOwners)
{
    Draft* first = addDraft(QDate(2020, 6, 25), 2);
    Draft* second = addDraft(QDate(2020, 7, 10), 1);
    league->m_iDraftIndex = first->m_iId;
    league->m_iSecondDraftIndex = second->m_iId;
    // Every club starts with its own picks, so the two transfers below account for all differences
    // in the expected text.
    for (CTeam* club : qAsConst(clubs)) {
        club->InitDraftPicks(false);
        club->FillPickTable(true, 2020, 1);
    }
    // A transfer is made on the original owner's table and names the new owner. Club 0 gains a
    // second-round pick of 2020, shown as "2 (CL1)", and loses its first round of 2021, so that
    // year lists only 2.
    clubs.at(1)->SetPickOwner(2020, 2, int16_t(clubs.at(0)->id));
    clubs.at(0)->SetPickOwner(2021, 1, int16_t(clubs.at(2)->id));
    const QString text = teamDraftPickLines(*clubs.at(0), today());
    EXPECT_EQ(text, QStringLiteral("Entry Draft 0<br><br>2020:<br> 1, 2, 2 (CL1)<br><br>2021:<br> 2<br><br>2022:<br> 1, 2"
                                   "<br><br><br>Entry Draft 1<br><br>2020:<br> 1<br><br>2021:<br> 1<br><br>2022:<br> 1"));

    // The draft day: before the draft begins its year is listed first, once it has begun the next one.
    EXPECT_EQ(teamDraftFirstYear(*first, QDate(2020, 6, 25)), 2020);
    // A pick number above zero marks the draft as begun. With it back at 0, the day after the
    // draft date is enough to move the first year to 2021.
    first->m_nPick = 3;
    EXPECT_EQ(teamDraftFirstYear(*first, QDate(2020, 6, 25)), 2021);
    first->m_nPick = 0;
    EXPECT_EQ(teamDraftFirstYear(*first, QDate(2020, 6, 26)), 2021);

    // Without a first draft the text starts with the breaks.
    league->m_iDraftIndex = -1;
    EXPECT_TRUE(teamDraftPickLines(*clubs.at(0), today()).startsWith(QStringLiteral("<br><br><br>Entry Draft 1")));

    // The depth chart's picks of the first draft: by season, round and first owner.
    league->m_iDraftIndex = first->m_iId;
    const QVector<DepthChartPick> picks = depthChartPicks(*clubs.at(0));
    // Three picks of 2020, one of 2021 and two of 2022 make six. The acquired pick is at index 2,
    // right after the club's own second-round pick.
    ASSERT_EQ(picks.size(), 6);
    EXPECT_EQ(picks.at(0).year, 2020);
    EXPECT_EQ(picks.at(0).round, 1);
    EXPECT_EQ(picks.at(2).firstOwner, clubs.at(1)->GetFullName());
    EXPECT_EQ(picks.at(2).round, 2);
    EXPECT_EQ(picks.at(3).year, 2021);
    EXPECT_EQ(picks.at(3).round, 2);  // its first round of 2021 went to club 2
}

TEST_F(TeamDataSheetRules, TheSheetAndTheCardShowAffiliationsAndFallBackToDashes)
{
    CTeam* club = clubs.at(0);
    farm->parentTeams[1] = 400;  // names no club: adds nothing
    TeamDataSheet sheet = teamDataSheet(club, today());
    ASSERT_TRUE(sheet.shown);
    EXPECT_EQ(sheet.parents, QStringLiteral("No Parent Teams"));
    EXPECT_TRUE(sheet.farms.contains(QStringLiteral("Farmhands")));
    EXPECT_TRUE(sheet.farms.endsWith(QStringLiteral(", ") + farmLeague->GetAbbreviation()));
    EXPECT_EQ(sheet.location, QStringLiteral("-"));
    EXPECT_TRUE(sheet.arenaName.isEmpty());
    // A null club is accepted and gives a sheet marked as not shown.
    EXPECT_FALSE(teamDataSheet(nullptr, today()).shown);
    // Market 6 has no size text, so the field stays empty.
    club->market = 6;
    EXPECT_TRUE(teamDataSheet(club, today()).marketSize.isEmpty());

    TeamInfoCard card = teamInfoCard(*club);
    EXPECT_EQ(card.title, club->GetFullName() + QStringLiteral(":  Team Info"));
    EXPECT_EQ(card.conference, QStringLiteral("-"));
    EXPECT_EQ(card.division, QStringLiteral("-"));
    EXPECT_EQ(card.arenaName, QStringLiteral("-"));
    EXPECT_EQ(card.affiliation, farm->GetFullName());
    EXPECT_EQ(card.affiliationFrom, QStringLiteral("-"));
    // The link is seen from both ends: the club names its farm as affiliation, and the farm names
    // the club it is affiliated from.
    EXPECT_EQ(teamInfoCard(*farm).affiliationFrom, club->GetFullName());
    Arena* arena = world.addArena(18500, 60, 4);
    arena->name = QStringLiteral("Ice Hall");
    club->arenaId = arena->id;
    // The card is a snapshot of texts, so it has to be built again after the arena is assigned.
    card = teamInfoCard(*club);
    EXPECT_EQ(card.arenaName, QStringLiteral("Ice Hall"));
    EXPECT_EQ(card.arenaCapacity, QStringLiteral("18,500"));
    EXPECT_EQ(card.arenaClubSeats, QStringLiteral("60"));
    // League 77 does not exist. This comes last because it detaches the club from its league for
    // the rest of the test.
    club->leagueId = 77;
    EXPECT_EQ(teamInfoCard(*club).league, QStringLiteral("-"));
}

TEST_F(TeamDataSheetRules, TheDepthChartHoldsTwentyPerPositionBestFirstAndColoursByRelation)
{
    CTeam* club = clubs.at(0);
    // Ratings are stored two per position, so a position's first entry is at twice its index. It
    // gets 15 and all others 0, which leaves no doubt about the player's best position.
    const auto withBest = [](CPlayer* p, int position, double ability) {
        p->PositionCount = POSITION_COUNT;
        p->PositionRatings = QVector<uint16_t>(POSITION_COUNT * 2, 0);
        p->PositionRatings[position * 2] = 15;
        p->Ability = ability;
    };
    // 25 centres are five more than a column holds. Abilities rise from 1.0 to 8.2 in order of
    // creation, so the column must reverse that order and drop the weakest five.
    for (int i = 0; i < 25; ++i)
        withBest(player(club, "Centre", POSITION_CENTRE), POSITION_CENTRE, 1.0 + i * 0.3);
    // Zed is created before Ada with the same ability, so the order of the goalies can come only
    // from the name.
    CPlayer* zed = player(club, "Zed", POSITION_GOALIE);
    withBest(zed, POSITION_GOALIE, 5.0);
    CPlayer* ada = player(club, "Ada", POSITION_GOALIE);
    withBest(ada, POSITION_GOALIE, 5.0);
    CPlayer* defensive = player(club, "Forward", POSITION_LEFT_WING);
    withBest(defensive, POSITION_LEFT_DEFENCE, 5.0);  // a forward best on defence: in no column
    // With 9.0 he beats every centre of the club and would head the column if players of other
    // clubs were let in.
    CPlayer* outsider = player(clubs.at(1), "Other", POSITION_CENTRE);
    withBest(outsider, POSITION_CENTRE, 9.0);

    const auto columns = depthChartColumns(*club);
    EXPECT_EQ(columns[3].size(), kDepthChartRows);
    EXPECT_EQ(columns[3].first()->Ability, 1.0 + 24 * 0.3);
    for (int i = 1; i < columns[3].size(); ++i)
        EXPECT_GT(columns[3].at(i - 1)->Ability, columns[3].at(i)->Ability);
    EXPECT_EQ(columns[0], (QList<CPlayer*>{ada, zed}));  // equal ability: by last name
    EXPECT_TRUE(columns[2].isEmpty());
    EXPECT_FALSE(columns[3].contains(outsider));

    EXPECT_TRUE(depthChartPlayerLink(*ada, *club).contains(QStringLiteral("color: green;")));
    ada->RosterStatus = 3;  // sent to reserve
    EXPECT_TRUE(depthChartPlayerLink(*ada, *club).contains(QStringLiteral("color: #3399ff;")));
    ada->teamId = farm->id;  // of the organisation, playing for the farm club
    EXPECT_TRUE(depthChartPlayerLink(*ada, *club).contains(QStringLiteral("color: #3399ff;")));
    // Clearing both the franchise and the team cuts his last ties to the club, so he is no member
    // and his link turns red.
    ada->FranchiseId = -1;
    ada->teamId = -1;
    EXPECT_FALSE(isDepthChartMember(*ada, *club));
    EXPECT_TRUE(depthChartPlayerLink(*ada, *club).contains(QStringLiteral("color: #ff4d4d;")));
    // These links begin with "Player#" in capitals, while the number lines write "player#". Code
    // that reads the links must allow for both spellings.
    EXPECT_TRUE(depthChartPlayerLink(*ada, *club).startsWith(QStringLiteral("<a href=Player#%1 style=").arg(ada->id)));
}

// The prospects are the club's young rookies: a veteran who never played in the league is a rookie there (the
// league sets no rookie age) but no prospect.
TEST_F(TeamDataSheetRules, TheProspectsAreYoungRookiesNotVeteransNewToTheLeague)
{
    CTeam* club = clubs.at(0);
    const int season = world.state.current_year;
    struct Row {
        const char* name;
        int age;
        bool prospect;
    };
    // The age limit is inclusive: kProspectAge itself still counts, one year more does not.
    const Row rows[] = {{"Young", 19, true}, {"Edge", kProspectAge, true}, {"Older", kProspectAge + 1, false},
                        {"Veteran", 31, false}};
    QList<CPlayer*> players;
    for (const Row& row : rows) {
        CPlayer* p = player(club, row.name, POSITION_CENTRE);
        // A birthday in March has passed by 15 September, so the age is simply the season minus
        // the birth year.
        p->birthDate = QDate(season - row.age, 3, 1);  // his age on 15 September of the season
        ASSERT_EQ(p->GetAgeAtSeptember15(season), row.age) << row.name;
        // All four must be rookies, or a player could be missing from the prospects for a reason
        // other than his age.
        ASSERT_TRUE(p->IsRookie(club->GetLeagueId())) << row.name << " has not played in the league";
        players.append(p);
    }
    const QList<CPlayer*> prospects = depthChartProspects(*club);
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(prospects.contains(players.at(i)), rows[i].prospect) << rows[i].name;
}

}  // namespace
