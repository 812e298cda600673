// The manager a new game is played through: his record's defaults, the names he types, his birth date, the
// club choice and page flow, and the rules of the rating points and templates.
#include "newgame/manager_model.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using R = ManagerRating;

// Each test gets a fresh world and settings, while the models it makes put their managers into the
// global g_PersonalList. The destructor body runs before the members go, so the people are deleted
// while the world and the settings still stand.
class ManagerModelTest : public ::testing::Test
{
protected:
    // The global settings pointer aims at this object's m_settings, so what a model writes into
    // the settings can be read here. It must be put back in the destructor, or it would outlive
    // the object it points to.
    ManagerModelTest() : m_previousSettings(g_GameSettings) { g_GameSettings = &m_settings; }
    ~ManagerModelTest() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_GameSettings = m_previousSettings;
    }

    // Adds the unspent GM pool to the ratings below kGmRatingCount. Raising a rating takes one
    // point from the pool and lowering it gives one back, so the buttons leave this sum as it is;
    // a reset or a template may change it.
    int gmTotal(const ManagerModel& m) const
    {
        int sum = m.gmPoints;
        for (int i = 0; i < kGmRatingCount; ++i)
            sum += m.rating(static_cast<R>(i));
        return sum;
    }
    // The same sum for the coach's side. Its ratings start at kGmRatingCount, where the GM's stop,
    // so no rating is counted on both sides.
    int coachTotal(const ManagerModel& m) const
    {
        int sum = m.coachPoints;
        for (int i = kGmRatingCount; i < kManagerRatingCount; ++i)
            sum += m.rating(static_cast<R>(i));
        return sum;
    }
    // Walks from the challenge page to the ratings page (no expansion club chosen).
    static void toRatingsPage(ManagerModel& m)
    {
        m.next();
        m.next();
        // A failed ASSERT returns from this helper alone. The calling test goes on from whatever
        // page the model is on, so its later failures may have their cause here.
        ASSERT_EQ(m.page(), ManagerModel::NewsPage);
        m.next();
        ASSERT_EQ(m.page(), ManagerModel::RatingsPage);
    }

    rkv_test::FixtureWorld world;  // 15 August 2020
    GameSettings m_settings;
    GameSettings* m_previousSettings;
};

// The test world's day is 15 August 2020, which gives the birth year: 2020 less 40 is 1980. The
// newest year offered, 2002, makes an 18-year-old, and 70 years counted down from it end at 1933.
TEST_F(ManagerModelTest, ANewManagerIsJoeAverageFromNation174BornFortyYearsAgo)
{
    // The earlier manager takes place 0 in g_PersonalList, which is why the new one is expected at
    // index and id 1. Both are deleted through the list by the destructor of the test class.
    CPersonal* earlier = new CPersonal;
    earlier->humanManager = true;
    g_PersonalList.append(earlier);

    ManagerModel model;
    const CPersonal* m = model.manager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(model.managerIndex(), 1);
    EXPECT_EQ(m->id, 1);
    EXPECT_TRUE(m->humanManager);
    EXPECT_FALSE(earlier->humanManager) << "only the manager made now is human";
    EXPECT_FALSE(model.careerRestart());
    ASSERT_TRUE(m->firstName && m->lastName);
    EXPECT_EQ(m->firstName->name, QStringLiteral("Joe"));
    EXPECT_EQ(m->lastName->name, QStringLiteral("Average"));
    EXPECT_EQ(m->nation, 174);
    EXPECT_EQ(m->secondNation, 9999);
    EXPECT_EQ(newJobTeam(*m), -1);
    EXPECT_EQ(m->job, 0);
    EXPECT_EQ(m->birthDate, QDate(1980, 6, 28)) << "40 years old until the user chooses; 2002 is the newest year offered";
    EXPECT_EQ(m->philosophies.size(), 14);
    EXPECT_TRUE(m->breakOnInjury);
    EXPECT_EQ(m->injuryFilter, 3);
    EXPECT_FALSE(m->breakOnDayToDayInjury);
    EXPECT_TRUE(m->breakOnInjuryListReturn && m->breakOnPersonalMessage && m->breakOnTradeProposal);
    EXPECT_EQ(model.gmPoints, 12);
    EXPECT_EQ(model.coachPoints, 20);
    EXPECT_EQ(model.birthYears().size(), 70);
    EXPECT_EQ(model.birthYears().first(), 2002);
}

// The retired manager must be looked at before his human flag is taken away, because afterwards
// nothing marks him as the manager of the career that ended. The test before this one covers the
// other outcome: a human manager who has not retired gives no restart.
TEST_F(ManagerModelTest, AHumanManagerWhoseCareerEndedMakesItARestart)
{
    CPersonal* retired = new CPersonal;
    retired->humanManager = true;
    retired->staffRetired = true;
    g_PersonalList.append(retired);
    ManagerModel model;
    EXPECT_TRUE(model.careerRestart());
    EXPECT_FALSE(retired->humanManager);
}

TEST_F(ManagerModelTest, TypedNamesAreAddedOnceAndEmptyOnesFallBack)
{
    ManagerModel model;
    // Counted once the model exists, so that default names it may have put into the table are not
    // mistaken for typed ones.
    const int before = g_NameTable.size();
    model.entries.firstName = QStringLiteral("Ilkka");
    model.entries.lastName = QStringLiteral("Rautavaara");
    model.entries.nickName = QStringLiteral("Iku");
    model.saveChanges();
    const CPersonal* m = model.manager();
    EXPECT_EQ(g_NameTable.size(), before + 3);
    ASSERT_TRUE(m->nickName);
    EXPECT_EQ(m->nickName->name, QStringLiteral("Iku"));
    EXPECT_EQ(NameEntry::get(m->firstNameId), m->firstName);

    model.saveChanges();
    EXPECT_EQ(g_NameTable.size(), before + 3) << "a name typed again is reused";

    // Empty entries end differently by field. First and last name go back to Joe and Average,
    // while the nick name becomes none, which shows as id -1 and a null pointer together.
    model.entries.firstName.clear();
    model.entries.lastName.clear();
    model.entries.nickName.clear();
    model.saveChanges();
    EXPECT_EQ(m->firstName->name, QStringLiteral("Joe"));
    EXPECT_EQ(m->lastName->name, QStringLiteral("Average"));
    EXPECT_EQ(m->nickNameId, -1);
    EXPECT_EQ(m->nickName, nullptr);
    EXPECT_EQ(m->reputation, 0);
}

// Names that would show as another are not stored, and the personal page is not left until they are mended.
TEST_F(ManagerModelTest, NamesThatWouldShowAsAnotherAreNotStoredAndThePageStays)
{
    ManagerModel model;
    model.next();
    ASSERT_EQ(model.page(), ManagerModel::PersonalPage);
    const CPersonal* m = model.manager();
    // The first of the three turns the reading direction, and the other two draw as nothing. The
    // first name typed beside them is a good one, which shows that saveChanges stores the names
    // together or not at all, and that next() refuses while namesProblem has text.
    for (const QString& typed : {QStringLiteral("\u202EnotS"), QStringLiteral("\u200B"), QStringLiteral("\uFEFF\u3164")}) {
        model.entries.firstName = QStringLiteral("Ilkka");
        model.entries.nickName = typed;
        model.saveChanges();
        EXPECT_TRUE(model.namesProblem().startsWith(QStringLiteral("A nick name "))) << model.namesProblem().toStdString();
        EXPECT_EQ(m->firstName->name, QStringLiteral("Joe")) << "none of the three is stored";
        EXPECT_EQ(m->nickName, nullptr);
        model.next();
        EXPECT_EQ(model.page(), ManagerModel::PersonalPage);
    }
    model.entries.nickName = QStringLiteral("Iku");
    model.saveChanges();
    EXPECT_TRUE(model.namesProblem().isEmpty());
    EXPECT_EQ(m->firstName->name, QStringLiteral("Ilkka"));
    model.next();
    EXPECT_EQ(model.page(), ManagerModel::NewsPage);
}

TEST_F(ManagerModelTest, ABirthDateThatDoesNotExistBecomesTheFirstOfTheMonth)
{
    struct Case
    {
        QDate start;
        char part;  // 'y', 'm', 'd'
        // Counted from 0 in the list of the part: month 1 is February, day 30 is the 31st, and the
        // years run down from 2002, so year 6 is 1996.
        int index;
        QDate expected;
    };
    // The newest year offered is 2002.
    const Case cases[] = {
        {QDate(2002, 1, 31), 'm', 1, QDate(2002, 2, 1)},
        {QDate(2000, 2, 29), 'y', 1, QDate(2001, 2, 1)},
        {QDate(2000, 2, 29), 'y', 6, QDate(1996, 2, 29)},
        {QDate(2002, 4, 10), 'd', 30, QDate(2002, 4, 1)},
        {QDate(2002, 4, 10), 'd', 29, QDate(2002, 4, 30)},
        {QDate(2002, 6, 28), 'm', 11, QDate(2002, 12, 28)},
    };
    for (const Case& c : cases) {
        ManagerModel model;
        // Year, month and day are set in this order so that no step passes through a date that
        // does not exist. From the default 28 June 1980 to 29 February 2000 the way is 28 June
        // 2000, 28 February 2000, then the 29th. With the day first, a 31 would already fail in
        // June.
        model.editBirthdayYear(2002 - c.start.year());
        model.editBirthdayMonth(c.start.month() - 1);
        model.editBirthdayDay(c.start.day() - 1);
        ASSERT_EQ(model.birthDate(), c.start);
        if (c.part == 'y')
            model.editBirthdayYear(c.index);
        else if (c.part == 'm')
            model.editBirthdayMonth(c.index);
        else
            model.editBirthdayDay(c.index);
        // 31 January moved to February would be 31 February, so the 1st is expected. 29 February
        // 2000 falls to the 1st in 2001 but stays in 1996, a leap year. Day 31 of April goes to
        // the 1st as well, not to the 30th.
        EXPECT_EQ(model.birthDate(), c.expected) << qPrintable(c.start.toString(Qt::ISODate)) << " " << c.part;
        EXPECT_EQ(model.daysInBirthMonth(), c.expected.daysInMonth());
        // Each model adds its manager to the list; emptied here, it lets the next case start like
        // the first.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
}

TEST_F(ManagerModelTest, ChoosingAClubTurnsTheReputationIntoAutomaticAndLeavesTheMenu)
{
    ManagerModel model;
    EXPECT_EQ(model.reputationItems().size(), 11);
    EXPECT_TRUE(model.reputationEnabled());
    EXPECT_EQ(model.teamButtonText(), QStringLiteral("Start Unemployed"));

    CTeam* club = world.teams.at(1);
    model.selectTeam(club->id);
    EXPECT_EQ(newJobTeam(*model.manager()), club->id);
    // With a club chosen, the eleven reputations give way to a single item whose data is -1.
    ASSERT_EQ(model.reputationItems().size(), 1);
    EXPECT_EQ(model.reputationItems().first().data, -1);
    EXPECT_FALSE(model.reputationEnabled());
    EXPECT_EQ(model.manager()->reputation, 0);
    EXPECT_EQ(model.teamButtonText(), club->GetFullName());

    // With true the chosen club is left out of its menu group, with false the group holds all the
    // world's clubs, so the two sizes differ by one.
    const auto menu = model.teamMenu(true);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_FALSE(menu.first().teams.contains(club));
    EXPECT_EQ(menu.first().teams.size(), world.teams.size() - 1);
    EXPECT_EQ(model.teamMenu(false).first().teams.size(), world.teams.size());

    model.selectTeam(4711);
    EXPECT_EQ(model.teamId(), -1) << "an id that names no club is unemployed";
    EXPECT_EQ(model.teamButtonText(), QStringLiteral("Start Unemployed"));
}

TEST_F(ManagerModelTest, TheExpansionPageComesOnlyForTheExpansionClubOfAModernGame)
{
    struct Case
    {
        const char* key;
        uint16_t gameMode;
        ManagerModel::Page afterPersonal;
    };
    const Case cases[] = {
        {"P197", 0, ManagerModel::ExpansionPage},
        {"P197", 2, ManagerModel::NewsPage},
        {"P001", 0, ManagerModel::NewsPage},
    };
    for (const Case& c : cases) {
        // The page depends on the club's key and the game mode together. P197 in mode 0 gets it,
        // while the same club in mode 2 and another club in mode 0 go straight on to the news.
        world.teams.at(0)->abbreviationKey = QString::fromLatin1(c.key);
        g_WorldState->game_mode = c.gameMode;
        ManagerModel model;
        model.challengeMode = true;
        // next() answers false while it moves from page to page, and true when pressed on the
        // ratings page. The first call leaves the challenge page, and by then the challenge choice
        // has reached the global settings.
        EXPECT_FALSE(model.next());
        EXPECT_TRUE(m_settings.challenge_mode);
        model.selectTeam(world.teams.at(0)->id);
        EXPECT_FALSE(model.next());
        EXPECT_EQ(model.page(), c.afterPersonal) << c.key << " mode " << c.gameMode;
        if (model.page() == ManagerModel::ExpansionPage) {
            EXPECT_FALSE(model.next());
        }
        EXPECT_EQ(model.page(), ManagerModel::NewsPage);
        EXPECT_FALSE(model.next());
        EXPECT_EQ(model.page(), ManagerModel::RatingsPage);
        // BACK walks the same pages the other way, and stops on the personal page.
        const ManagerModel::Page before = c.afterPersonal;
        EXPECT_TRUE(model.back());
        EXPECT_EQ(model.page(), ManagerModel::NewsPage);
        EXPECT_TRUE(model.back());
        EXPECT_EQ(model.page(), before == ManagerModel::ExpansionPage ? ManagerModel::ExpansionPage
                                                                       : ManagerModel::PersonalPage);
        if (model.page() == ManagerModel::ExpansionPage) {
            EXPECT_TRUE(model.back());
        }
        EXPECT_EQ(model.page(), ManagerModel::PersonalPage);
        EXPECT_FALSE(model.back());
        EXPECT_EQ(model.page(), ManagerModel::PersonalPage);
        // After the refused back() the walk goes forward once more, with or without the expansion
        // page, to reach the page where next() answers true.
        while (model.page() != ManagerModel::RatingsPage)
            model.next();
        EXPECT_TRUE(model.next()) << "OK on the ratings page starts the game";
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    g_WorldState->game_mode = 0;
}

TEST_F(ManagerModelTest, TheNewsPageRowsFollowTheSubscriptionsAndTheirRewriteKeepsOnePerRow)
{
    // The fixture's league 0 and two more: one playable with a lower-case abbreviation, one not playable.
    world.league->m_bPlayable = true;
    // In the list expected below TST comes before jr, which an alphabet blind to case would turn
    // round. AAA would head an alphabetical list, so its absence shows that the league was left
    // out for not being playable.
    world.league->m_sAbbreviation = QStringLiteral("TST");
    CLeague* junior = world.addLeague(2);
    junior->m_bPlayable = true;
    junior->m_sAbbreviation = QStringLiteral("jr");
    CLeague* hidden = world.addLeague(2);
    hidden->m_bPlayable = false;
    hidden->m_sAbbreviation = QStringLiteral("AAA");
    const QList<CLeague*> leagues = ManagerModel::newsLeagues();
    ASSERT_EQ(leagues, (QList<CLeague*>{world.league, junior}));

    ManagerModel model;
    model.next();
    // The club is chosen before the news page is entered, so the first reading of the rows already
    // follows it: row 0, the club's league, comes up with its eight categories set and row 1 with
    // none.
    model.selectTeam(world.teams.at(0)->id);
    model.next();
    ASSERT_EQ(model.page(), ManagerModel::NewsPage);
    QVector<ManagerModel::NewsRow> rows = model.newsRows(leagues);
    ASSERT_EQ(rows.size(), 2);
    for (int c = 0; c < 8; ++c) {
        EXPECT_TRUE(rows[0].categories[c]) << "the club's league, category " << c;
        EXPECT_FALSE(rows[1].categories[c]) << c;
    }
    CPersonal* manager = model.manager();
    const bool all[8] = {true, true, true, true, true, true, true, true};
    manager->AddLeagueSubscription(hidden->m_iId, all);  // a league without a row

    struct Case
    {
        int row;
        int category;
        bool checked;
    };
    const Case cases[] = {{0, 3, false}, {1, 7, true}, {1, 0, true}, {0, 3, true}};
    for (const Case& c : cases) {
        // The changes pile up, since rows is not read afresh between the cases: row 0 loses
        // category 3, row 1 gains 7 and then 0, and row 0 gets 3 back. Writing replaces the league
        // subscriptions with one per row, which also removes the one for the league that has no
        // row.
        rows[c.row].categories[c.category] = c.checked;
        model.writeNewsRows(rows);
        EXPECT_EQ(manager->leagueSubscriptions.size(), 2) << "one per row";
        EXPECT_FALSE(manager->IsSubscribed(hidden->m_iId, -1, -1, 0));
        const QVector<ManagerModel::NewsRow> read = model.newsRows(leagues);
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(read[r].categories[k], rows[r].categories[k]) << r << " " << k;
    }
    EXPECT_EQ(manager->teamSubscriptions.size(), 1) << "the club's team subscription stays";
    // Every box of a row cleared still leaves its row's subscription.
    for (bool& flag : rows[1].categories)
        flag = false;
    model.writeNewsRows(rows);
    EXPECT_EQ(manager->leagueSubscriptions.size(), 2);
}

TEST_F(ManagerModelTest, EnteringTheRatingsPageResetsTheRatingsAndSubscribesTheNews)
{
    ManagerModel model;
    toRatingsPage(model);
    const CPersonal* m = model.manager();
    for (int i = 0; i < kManagerRatingCount; ++i) {
        const R r = static_cast<R>(i);
        const int expected = i < kGmRatingCount ? 5 : (r == R::Tactics ? 14 : 4);
        EXPECT_EQ(model.rating(r), expected) << managerRatingInfo(r).name;
    }
    EXPECT_EQ(gmTotal(model), 32) << "the reset gives the GM side 4 points more than a template";
    EXPECT_EQ(coachTotal(model), 70);
    ASSERT_EQ(m->leagueSubscriptions.size(), 1) << "an unemployed manager follows league 0";
    EXPECT_TRUE(m->teamSubscriptions.isEmpty());
    model.subscribeNews();
    EXPECT_EQ(m->leagueSubscriptions.size(), 1) << "a subscription is added once";
}

TEST_F(ManagerModelTest, EveryTemplateKeepsThePoolTotalsAndPlusMinusMoveOnePoint)
{
    ManagerModel model;
    toRatingsPage(model);
    for (int g = 0; g < gmTemplates().size(); ++g) {
        model.applyGmTemplate(g);
        EXPECT_EQ(gmTotal(model), 28) << gmTemplates().at(g).name;
    }
    for (int c = 0; c < coachTemplates().size(); ++c) {
        model.applyCoachTemplate(c);
        EXPECT_EQ(coachTotal(model), 70) << coachTemplates().at(c).name;
        EXPECT_GE(model.rating(R::Tactics), 12);
        EXPECT_LE(model.rating(R::Tactics), 16);
    }

    // Custom templates: 12 and 20 points to spend.
    model.applyGmTemplate(0);
    model.applyCoachTemplate(0);
    struct Case
    {
        R rating;
        bool raise;
        int startValue;
        bool moves;
    };
    // The rows stand at the limits. Negotiating comes down from 4 but does not rise above 13,
    // Discipline stops at 0, and Tactics keeps between 11 and 16. Motivation at 12 can still rise.
    const Case cases[] = {
        {R::Negotiating, true, 4, true},   {R::Negotiating, false, 4, true},
        {R::Negotiating, true, 13, false}, {R::Discipline, false, 0, false},
        {R::Tactics, true, 16, false},     {R::Tactics, false, 11, false},
        {R::Tactics, false, 12, true},     {R::Motivation, true, 12, true},
    };
    for (const Case& c : cases) {
        const ManagerRatingInfo& info = managerRatingInfo(c.rating);
        // Bring the rating to its start value through the buttons, the pool paying or taking the difference.
        model.applyGmTemplate(0);
        model.applyCoachTemplate(0);
        uint16_t& pool = info.gm ? model.gmPoints : model.coachPoints;
        // Forty points are more than the way to a start value costs, so a refusal below comes from
        // the rating's limit and not from an empty pool.
        pool = 40;
        // The work is done in the condition, which also ends the loop when the button refuses. A
        // start value that cannot be reached therefore ends at the ASSERT below instead of looping
        // for ever.
        while (model.rating(c.rating) < c.startValue && model.raise(c.rating)) {
        }
        while (model.rating(c.rating) > c.startValue && model.lower(c.rating)) {
        }
        ASSERT_EQ(model.rating(c.rating), c.startValue) << info.name;
        const int poolBefore = pool;
        const bool moved = c.raise ? model.raise(c.rating) : model.lower(c.rating);
        EXPECT_EQ(moved, c.moves) << info.name << (c.raise ? " +" : " -") << " at " << c.startValue;
        // A refused press must leave both numbers alone. A raise of Negotiating from 4 gives 5 and
        // a pool of one less; lowering it gives 3 and one more.
        const int step = moved ? (c.raise ? 1 : -1) : 0;
        EXPECT_EQ(model.rating(c.rating), c.startValue + step);
        EXPECT_EQ(pool, poolBefore - step);
    }

    // An empty pool buys nothing.
    model.applyGmTemplate(1);
    model.applyCoachTemplate(1);
    for (int i = 0; i < kManagerRatingCount; ++i)
        EXPECT_FALSE(model.raise(static_cast<R>(i)));
    model.applyGmTemplate(99);
    EXPECT_EQ(model.gmTemplate, 1) << "a template outside the list changes nothing";
}

TEST_F(ManagerModelTest, TemplatesSetThePreferencesOfTheJobTheyBelongTo)
{
    struct Case
    {
        int job;
        bool gmSide;
        int index;
        bool sets;
    };
    // Template 2 of the GM list sets the preferences for job 1, and template 9 of the coach list
    // sets them for job 0. The last two rows hold coach template 0 to the reverse: set for job 1,
    // left alone for job 0.
    const Case cases[] = {
        {1, true, 2, true},   {0, true, 2, false},  {0, false, 9, true},
        {1, false, 9, false}, {0, false, 0, false}, {1, false, 0, true},
    };
    for (const Case& c : cases) {
        ManagerModel model;
        model.entries.job = c.job;
        model.saveChanges();
        // No template selects 0, 0.
        model.offensivePreference = 0;
        model.physicalPreference = 0;
        const ManagerTemplate& t = (c.gmSide ? gmTemplates() : coachTemplates()).at(c.index);
        if (c.gmSide)
            model.applyGmTemplate(c.index);
        else
            model.applyCoachTemplate(c.index);
        const bool set = model.offensivePreference == t.offensivePreference &&
                         model.physicalPreference == t.physicalPreference;
        EXPECT_EQ(set, c.sets) << "job " << c.job << " " << t.name;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
}

}  // namespace
