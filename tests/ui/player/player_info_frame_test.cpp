// The player profile's frame on the profile world: the player each refresh reads, the history entry, the browse
// slots, "Change Scout", the screen's own links, the row clicks, the selections, the waiver claim and the outside
// database's page; then the profile in the running program, reached from a roster row, a link, the strip, the
// history and again after a resize.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "platform/platform.h"
#include "support/dialog_requests.h"
#include "support/profile_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/player_detail_panels.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The club's own report and the league's central report on a player.
struct Reports
{
    Reports(rkv_test::ProfileWorld& w, CPlayer* player) : league(w.world.league)
    {
        team = new ScoutReport;
        team->teamId = w.club0->id;
        player->ScoutReports.append(team);
        league->m_lCentralScouts.append(&scout);
        PlayerValueEntry item;
        item.playerId = player->id;
        league->m_lScoutingLists[CLeague::kFuturesList].append(item);
        central = new ScoutReport;
        central->teamId = -1;
        central->scout = &scout;
        player->ScoutReports.append(central);
    }
    ~Reports()
    {
        league->m_lCentralScouts.removeOne(&scout);
        league->m_lScoutingLists[CLeague::kFuturesList].clear();
    }

    CLeague* league;
    CPersonal scout;
    ScoutReport* team = nullptr;
    ScoutReport* central = nullptr;
};

// The profile built straight on a window-sized parent, as BaseScreen builds it.
class ProfileFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(1440, 900);
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 235;
    }
    void TearDown() override { clearScreenHistory(); }

    std::unique_ptr<PlayerInfoScreen> build(int playerId, bool retired = false, int page = 0)
    {
        g_SelectedPlayerId = playerId;
        return std::make_unique<PlayerInfoScreen>(&parent, retired, page);
    }
    // "Change Scout": the scouting page's button, or a stand-in that the next refresh takes up when the scouting
    // page has none.
    QPushButton* changeScout(PlayerInfoScreen& screen)
    {
        auto* button = screen.findChild<QPushButton*>(QStringLiteral("action_menu_button"));
        if (!button) {
            button = new QPushButton(&screen);
            button->setObjectName(QStringLiteral("action_menu_button"));
            screen.updateScreen();
        }
        return button;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ProfileWorld w;
    QWidget parent;
};

}  // namespace

TEST_F(ProfileFrame, EveryRefreshReadsTheSelectedPlayerFromHisOwnList)
{
    const struct
    {
        int id;
        bool retired;
        CPlayer* player;
    } cases[] = {{w.skaterId, false, w.skater},
                 {w.goalieId, false, w.goalie},
                 {w.retiredId, true, w.retired},
                 {w.retiredId, false, g_PlayerList.value(w.retiredId)},
                 {-1, false, nullptr},
                 {-1, true, nullptr},
                 {99999, false, nullptr},
                 {99999, true, nullptr}};
    for (const auto& c : cases) {
        for (int page : {0, 9}) {
            auto screen = build(c.id, c.retired, page);
            EXPECT_EQ(screen->player(), c.player) << c.id << " " << c.retired << " page " << page;
            EXPECT_EQ(screen->playerId(), c.id);
            EXPECT_EQ(screen->objectName(), QStringLiteral("HomeScreen"));
            EXPECT_EQ(screen->geometry(), QRect(0, 0, 1440, 900 - 235));
            // The contract panel stands on every page but the ratings page.
            auto* contract = screen->findChild<PlayerContractLabel*>();
            ASSERT_TRUE(contract);
            EXPECT_FALSE(contract->isHidden());
        }
    }

    // The selection changes under the screen: the next refresh shows the new player and tells the top bar.
    auto screen = build(w.skaterId);
    QList<QList<int>> told;
    QObject::connect(screen.get(), &PlayerInfoScreen::updateUpperAreaInfo,
                     [&](int n, int l, CTeam* t, int p, int s, int g, bool r) {
                         told.append({n, l, t ? 1 : 0, p, s, g, r ? 1 : 0});
                     });
    QList<bool> backAndForth;
    QObject::connect(screen.get(), &PlayerInfoScreen::updateSubBackAndForth, [&](bool on) { backAndForth.append(on); });
    QList<int> menus;
    QObject::connect(screen.get(), &PlayerInfoScreen::updateActionMenu, [&](ScreenId id, qint32 m) { menus << screenNumber(id) << m; });
    QObject::connect(screen.get(), &PlayerInfoScreen::updatePictureMenu,
                     [&](ScreenId id, qint32 m) { menus << screenNumber(id) << m; });
    g_BrowseList = {w.goalie, w.skater};
    g_SelectedPlayerId = w.goalieId;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_EQ(screen->player(), w.goalie);
    EXPECT_EQ(g_BrowseIndex, 0);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), (QList<int>{-1, -1, 0, w.goalieId, -1, -1, 0}));
    EXPECT_EQ(backAndForth, QList<bool>{true});
    EXPECT_EQ(menus, (QList<int>{13, -1, 13, -1}));

    // The ratings page hides the contract panel; a player outside the browse list has no place in it.
    screen->setPage(PlayerInfoScreen::RatingsPage);
    g_SelectedPlayerId = 99999;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_TRUE(screen->findChild<PlayerContractLabel*>()->isHidden());
    EXPECT_EQ(screen->player(), nullptr);
    EXPECT_EQ(g_BrowseIndex, -1);
    screen.reset();
    EXPECT_EQ(backAndForth.last(), false) << "closing hides the previous and next player buttons";
}

TEST_F(ProfileFrame, AHistoryEntryRestoresAllSixValues)
{
    resetScreenHistory();
    auto screen = build(w.retiredId, true, PlayerInfoScreen::CareerPage);
    EXPECT_EQ(screen->careerGameType(), 1);
    EXPECT_EQ(screen->careerView(), 0);
    EXPECT_EQ(screen->historyView(), 0);
    screen->TableSplitSlot(5);
    screen->TableSetSlotCareerStats(2);
    screen->TableSetSlotHistory(3);
    screen->saveHistoryState();
    screen.reset();
    ASSERT_EQ(g_HistoryCount, 1);
    const ScreenHistoryEntry entry = g_ScreenHistory.at(0);
    EXPECT_EQ(entry.screenId, ScreenId::PlayerInfo);

    g_SelectedPlayerId = w.retiredId;
    PlayerInfoScreen restored(entry, &parent);
    EXPECT_EQ(restored.playerId(), w.retiredId);
    EXPECT_TRUE(restored.retired());
    EXPECT_TRUE(restored.get_retired());
    EXPECT_EQ(restored.player(), w.retired);
    EXPECT_EQ(restored.page(), PlayerInfoScreen::CareerPage);
    EXPECT_EQ(restored.careerGameType(), 5);
    EXPECT_EQ(restored.careerView(), 2);
    EXPECT_EQ(restored.historyView(), 3);
}

TEST_F(ProfileFrame, TheSelectionSlotsStoreTheItemDataOfTheirOwnComboBox)
{
    auto screen = build(w.skaterId, false, PlayerInfoScreen::CareerPage);
    QComboBox split;
    for (int data : {1, 5, 4, 2, 10})
        split.addItem(QString::number(data), data);
    QComboBox career;
    for (int data : {0, 1, 2})
        career.addItem(QString::number(data), data);
    QComboBox history;
    for (int data : {0, 1, 2, 3})
        history.addItem(QString::number(data), data);
    QObject::connect(&split, SIGNAL(activated(int)), screen.get(), SLOT(TableSplitSlot(int)));
    QObject::connect(&career, SIGNAL(activated(int)), screen.get(), SLOT(TableSetSlotCareerStats(int)));
    QObject::connect(&history, SIGNAL(activated(int)), screen.get(), SLOT(TableSetSlotHistory(int)));

    emit split.activated(1);  // "Playoffs"
    EXPECT_EQ(screen->careerGameType(), 5);
    emit split.activated(4);  // "International"
    EXPECT_EQ(screen->careerGameType(), 10);
    emit career.activated(2);
    EXPECT_EQ(screen->careerView(), 2);
    emit history.activated(3);
    EXPECT_EQ(screen->historyView(), 3);
    // Called without a combo box, the number itself is stored.
    screen->TableSplitSlot(4);
    EXPECT_EQ(screen->careerGameType(), 4);
}

TEST_F(ProfileFrame, PreviousAndNextWrapAroundTheBrowseList)
{
    CPlayer* third = w.world.rosterOf(w.club2).first();
    g_BrowseList = {w.goalie, w.skater, third};
    auto screen = build(w.skaterId);
    EXPECT_EQ(g_BrowseIndex, 1);
    QList<int> told;
    QObject::connect(screen.get(), &PlayerInfoScreen::updateUpperAreaInfo,
                     [&](int, int, CTeam*, int p, int, int, bool) { told.append(p); });

    const struct
    {
        bool next;
        CPlayer* shown;
    } steps[] = {{true, third}, {true, w.goalie}, {false, third}, {false, w.skater}, {false, w.goalie},
                 {false, third}};
    for (const auto& s : steps) {
        told.clear();
        if (s.next)
            screen->load_next_player();
        else
            screen->load_prev_player();
        EXPECT_EQ(screen->player(), s.shown);
        EXPECT_EQ(g_SelectedPlayerId, s.shown->GetId());
        EXPECT_EQ(g_BrowseList.at(g_BrowseIndex), s.shown);
        EXPECT_FALSE(told.isEmpty());
        EXPECT_EQ(told.first(), s.shown->GetId());
    }

    // A player outside the list steps to its first or its last player.
    g_SelectedPlayerId = w.world.rosterOf(w.club1).first()->GetId();
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    ASSERT_EQ(g_BrowseIndex, -1);
    screen->load_next_player();
    EXPECT_EQ(screen->player(), w.goalie);
    g_SelectedPlayerId = w.world.rosterOf(w.club1).first()->GetId();
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    screen->load_prev_player();
    EXPECT_EQ(screen->player(), third);

    // A retired player in the list is read from the retired list; an empty list changes nothing.
    g_BrowseList = {w.skater, w.retired};
    screen->load_prev_player();
    EXPECT_EQ(screen->player(), w.retired);
    EXPECT_TRUE(screen->retired());
    screen->load_prev_player();
    EXPECT_EQ(screen->player(), w.skater);
    EXPECT_FALSE(screen->retired());
    g_BrowseList.clear();
    screen->load_next_player();
    screen->load_prev_player();
    EXPECT_EQ(screen->player(), w.skater);
}

TEST_F(ProfileFrame, ChangeScoutIsEnabledWithBothReportsAndSwitchesBetweenThem)
{
    Reports reports(w, w.skater);
    auto screen = build(w.skaterId, false, PlayerInfoScreen::ScoutingPage);
    QPushButton* button = changeScout(*screen);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(screen->chosenReport(), reports.team);
    button->click();
    EXPECT_EQ(screen->chosenReport(), reports.central);
    button->click();
    EXPECT_EQ(screen->chosenReport(), reports.team);

    // The goalie has no reports: the button is off and no report is shown; back on the skater his club's again.
    screen->changeScoutSlot();
    EXPECT_EQ(screen->chosenReport(), reports.central);
    g_SelectedPlayerId = w.goalieId;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(screen->chosenReport(), nullptr);
    g_SelectedPlayerId = w.skaterId;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(screen->chosenReport(), reports.team);

    // A manager without a club: nothing to switch, nothing shown.
    w.manager->teamId = -1;
    auto clubless = build(w.skaterId, false, PlayerInfoScreen::ScoutingPage);
    EXPECT_FALSE(changeScout(*clubless)->isEnabled());
    EXPECT_EQ(clubless->chosenReport(), nullptr);
    clubless->changeScoutSlot();
    EXPECT_EQ(clubless->chosenReport(), nullptr);
    w.manager->teamId = w.club0->id;
}

TEST_F(ProfileFrame, TheScreensOwnLinksSelectAndOpenWhatTheyName)
{
    CLeague* league = w.world.league;
    // An unplayed league game, a played All-Star game and a played playoff game of the edition with key 4.
    auto* unplayed = new Game;
    unplayed->m_iId = league->m_lGames.size();
    league->m_lGames.append(unplayed);
    auto* allStar = new Game;
    allStar->m_bPlayed = true;
    league->m_lAllStarGames.append(allStar);
    auto* final = new Game;
    final->m_bPlayed = true;
    w.playoffs->m_lGames.append(final);

    auto screen = build(w.skaterId, false, PlayerInfoScreen::GameLogPage);
    RecordingScreenNavigator navigator;
    QSignalSpy dispatched(screen.get(), SIGNAL(openLabelLink(QString)));

    enum Opens { Nothing, TeamSeason, Roster, LeagueSeason, Report, AllStarReport };
    const int club1 = w.club1->id;
    const struct
    {
        QString link;
        Opens opens;
        int year;     // the season the history screens get
        int team;     // the club the request selects
        int game;     // g_CurrentGameIndex afterwards
        int tournament;
        int league;   // g_CurrentLeagueId afterwards (the game's), or the league the request selects
    } cases[] = {
        {QStringLiteral("Team#%1_2019").arg(club1), TeamSeason, 2019, club1, -7, -7, 0xFFFF},
        {QStringLiteral("Team#%1_2020").arg(club1), Roster, -1, club1, -7, -7, 0xFFFF},
        {QStringLiteral("Team#%1_2021").arg(club1), Roster, -1, club1, -7, -7, 0xFFFF},
        {QStringLiteral("Team#%1").arg(club1), Roster, -1, club1, -7, -7, 0xFFFF},
        {QStringLiteral("Team#9999_2019"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("League#0_2018"), LeagueSeason, 2018, -7, -7, -7, 0},
        {QStringLiteral("League#77_2018"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("Score#%1_-1_0_1").arg(w.games.at(2)->m_iId), Report, -1, -7, w.games.at(2)->m_iId, -1, 0},
        {QStringLiteral("Score#%1_-1_0_1").arg(unplayed->m_iId), Nothing, -1, -7, unplayed->m_iId, -1, 0},
        {QStringLiteral("Score#0_-1_0_4"), AllStarReport, -1, -7, 0, -1, 0},
        {QStringLiteral("Score#0_4_-1_5"), Report, -1, -7, 0, w.playoffs->m_iId, 0},
        {QStringLiteral("Score#0_55_-1_5"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("Score#99_-1_0_1"), Nothing, -1, -7, 99, -1, 0},
        {QStringLiteral("Team#-1_2019"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("League#-2_2019"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("Score#-3_-1_0_1"), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("team#%1").arg(club1), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QStringLiteral("player#%1").arg(w.goalieId), Nothing, -1, -7, -7, -7, 0xFFFF},
        {QString(), Nothing, -1, -7, -7, -7, 0xFFFF},
    };
    for (const auto& c : cases) {
        g_CurrentTeam = -7;
        g_CurrentGameIndex = -7;
        g_CurrentTournamentIndex = -7;
        g_CurrentLeagueId = 0xFFFF;
        navigator.clear();
        dispatched.clear();
        screen->openLabelLinkSlot(c.link);
        const std::string name = c.link.toStdString();
        EXPECT_EQ(dispatched.count(), 0) << name;
        QList<ScreenRequest> expected;
        switch (c.opens) {
        case Nothing: break;
        case TeamSeason:
            expected << ScreenRequest::teamHistorySeason(c.year).withStrip().ofClub(c.team).inNationalView(false);
            break;
        case Roster: expected << ScreenRequest::roster(-1, -1).ofClub(c.team).inNationalView(false); break;
        case LeagueSeason:
            expected << ScreenRequest::leagueHistorySeason(c.year).withStrip().ofLeague(c.league);
            break;
        case Report: expected << ScreenRequest::boxscore(false); break;
        case AllStarReport: expected << ScreenRequest::boxscore(true); break;
        }
        EXPECT_EQ(navigator.requests, expected) << name;
        // The clubs and leagues of the links are the requests' subjects; a game's place is the selection.
        EXPECT_EQ(g_CurrentTeam, -7) << name;
        EXPECT_EQ(g_CurrentGameIndex, c.game) << name;
        EXPECT_EQ(g_CurrentTournamentIndex, c.tournament) << name;
        EXPECT_EQ(g_CurrentLeagueId, uint16_t(c.opens == LeagueSeason ? 0xFFFF : c.league)) << name;
    }

    league->m_lGames.removeOne(unplayed);
    delete unplayed;
    league->m_lAllStarGames.removeOne(allStar);
    delete allStar;
    w.playoffs->m_lGames.removeOne(final);
    delete final;
}

TEST_F(ProfileFrame, TheRightsAndDraftRowsOpenTheirClubAndDraft)
{
    auto* expansion = new Draft;
    expansion->m_iId = g_DraftList.size();
    expansion->m_bExpansionDraft = true;
    g_DraftList.append(expansion);
    auto* entry = new Draft;
    entry->m_iId = g_DraftList.size();
    g_DraftList.append(entry);

    auto screen = build(w.skaterId, false, PlayerInfoScreen::ContractPage);
    RecordingScreenNavigator navigator;
    auto row = [](int year, int team, int draftId) {
        auto* item = new QTreeWidgetItem;
        item->setData(1, Qt::DisplayRole, year);
        item->setText(6, QString::number(team));
        item->setText(7, QString::number(draftId));
        return item;
    };

    // Rights: the "All" row (-1), a club that is gone and a missing row open nothing.
    for (int team : {-1, 9999}) {
        std::unique_ptr<QTreeWidgetItem> item(row(0, team, -1));
        screen->OpenTeamSlot(item.get(), 1);
    }
    screen->OpenTeamSlot(nullptr, 0);
    EXPECT_TRUE(navigator.requests.isEmpty());
    std::unique_ptr<QTreeWidgetItem> rights(row(0, w.club2->id, -1));
    screen->OpenTeamSlot(rights.get(), 1);
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).ofClub(w.club2->id).inNationalView(false)}));

    // Draft rows: an expansion draft in its own year, an entry draft (or one that is gone) in the season before.
    const struct
    {
        int draftId;
        int year, shownDraft;
    } cases[] = {{expansion->m_iId, 2017, expansion->m_iId}, {entry->m_iId, 2016, -1}, {9999, 2016, -1}};
    for (const auto& c : cases) {
        navigator.clear();
        std::unique_ptr<QTreeWidgetItem> item(row(2017, w.club1->id, c.draftId));
        screen->OpenDraftInfoSlot(item.get(), 0);
        // The draft's page of the league history, with the drafting club and its league as the subject.
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::leagueHistorySeasonDraft(c.year, c.shownDraft)
                                                                .withStrip()
                                                                .ofClub(w.club1->id)
                                                                .inNationalView(false)
                                                                .ofLeague(w.club1->GetLeagueId())}))
            << c.draftId;
    }
    navigator.clear();
    std::unique_ptr<QTreeWidgetItem> gone(row(2017, 9999, entry->m_iId));
    screen->OpenDraftInfoSlot(gone.get(), 0);
    screen->OpenDraftInfoSlot(nullptr, 0);
    EXPECT_TRUE(navigator.requests.isEmpty());

    g_DraftList.removeOne(expansion);
    g_DraftList.removeOne(entry);
    delete expansion;
    delete entry;
}

TEST_F(ProfileFrame, AWaiverClaimWithoutATeamIsRefusedAndClaimsNothing)
{
    // A player of club 1 on the league's waivers, as the league's waiver move puts him.
    CPlayer* waived = w.world.rosterOf(w.club1).first();
    w.world.league->m_vWaivers << waived->id << 2;
    waived->RosterStatus = 2;
    auto screen = build(waived->id);
    RecordingDialogHost host;
    QList<MessageRequest>& message = host.messages;
    QSignalSpy done(screen.get(), &PlayerInfoScreen::waiverClaimPlaced);
    w.manager->teamId = -1;
    screen->openWaiverPickSlot();
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.first().title, QStringLiteral("Attention!"));
    EXPECT_FALSE(message.first().text.isEmpty());
    EXPECT_EQ(done.count(), 0);
    for (CTeam* team : g_TeamList)
        EXPECT_FALSE(team->waiverClaims.contains(waived->id));

    // With his club the claim is placed and reported done; a second one is refused.
    w.manager->teamId = w.club0->id;
    message.clear();
    screen->openWaiverPickSlot();
    EXPECT_TRUE(w.club0->waiverClaims.contains(waived->id));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.first().at(0).toInt(), 18);
    EXPECT_EQ(message.count(), 0);
    screen->openWaiverPickSlot();
    EXPECT_EQ(done.count(), 1);
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.first().text, QStringLiteral("Your club has claimed %1 already.").arg(waived->GetFullName()));
    EXPECT_EQ(w.club0->waiverClaims.count(waived->id), 1);
    w.club0->RemoveWaiverPick(waived->id);

    // Off the waiver list, and the club's own skater, who never was on it: each refusal is told, nothing claimed.
    w.world.league->RemoveFromWaivers(waived->id);
    for (CPlayer* player : {waived, w.skater}) {
        SCOPED_TRACE(player->GetFullName().toStdString());
        auto profile = build(player->id);
        QSignalSpy placed(profile.get(), &PlayerInfoScreen::waiverClaimPlaced);
        message.clear();
        profile->openWaiverPickSlot();
        ASSERT_EQ(message.count(), 1);
        EXPECT_EQ(message.first().text, QStringLiteral("%1 is not on waivers.").arg(player->GetFullName()));
        EXPECT_EQ(placed.count(), 0);
        EXPECT_FALSE(w.club0->CheckWaiverForPlayer(player->id));
    }
}

TEST_F(ProfileFrame, TheOutsideDatabasePageOpensOnlyForAKnownId)
{
    QList<QUrl> opened;
    const platform::OpenUrlHandler previous = platform::setOpenUrlHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto screen = build(w.skaterId);
    for (int id : {0, -1}) {
        w.skater->LinkedId = id;
        screen->openWebpage();
    }
    EXPECT_TRUE(opened.isEmpty());
    w.skater->LinkedId = 4711;
    screen->openWebpage();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().toString().endsWith(QStringLiteral("/player.php?player=4711")));
    EXPECT_TRUE(opened.first().scheme().startsWith(QStringLiteral("http")));
    // Nobody on view: nothing opens.
    g_SelectedPlayerId = -1;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    screen->openWebpage();
    EXPECT_EQ(opened.size(), 1);
    platform::setOpenUrlHandler(previous);
}

TEST_F(ProfileFrame, ThePageSlotsAskForTheirPagesWithTheRetiredFlag)
{
    auto screen = build(w.retiredId, true);
    const struct
    {
        void (PlayerInfoScreen::*slot)();
        int page;
    } cases[] = {{&PlayerInfoScreen::openPlayerSeasonstatsSlot, PlayerInfoScreen::SeasonPage},
                 {&PlayerInfoScreen::openPlayerCareerstatsSlot, PlayerInfoScreen::CareerPage},
                 {&PlayerInfoScreen::openPlayerScoutingSlot, PlayerInfoScreen::ScoutingPage},
                 {&PlayerInfoScreen::openPlayerContractSlot, PlayerInfoScreen::ContractPage},
                 {&PlayerInfoScreen::openPlayerRatingsSlot, PlayerInfoScreen::RatingsPage},
                 {&PlayerInfoScreen::openPlayerHistorySlot, PlayerInfoScreen::HistoryPage}};
    RecordingScreenNavigator navigator;
    for (const auto& c : cases) {
        navigator.clear();
        (screen.get()->*c.slot)();
        // The page of this player's profile, retired, on the strip's road.
        EXPECT_EQ(navigator.requests,
                  (QList<ScreenRequest>{ScreenRequest::playerInfo(w.retiredId, true, c.page).withStrip()}))
            << c.page;
    }
    navigator.clear();
    screen->openPlayerEditSlot();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::playerEdit(w.retiredId)}));
}

namespace {

// The profile in the running program: the real start-up's window with the profile world as the open game.
class ProfileInShell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.start();
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->closeDialog();
        processDeletes();
        w = std::make_unique<rkv_test::ProfileWorld>();
        g_DATABASE = new DATABASE(QStringLiteral("Profile Test Game.lg"));
        g_DATABASE->m_bGameLoaded = true;
        base->showUpperArea(true);
        resetScreenHistory();
    }
    void TearDown() override
    {
        base->closeDialog();
        base->closeCurrentScreen();
        processDeletes();
        w.reset();
        delete g_DATABASE;
        g_DATABASE = nullptr;
        fx.stop();
    }
    PlayerInfoScreen* profile() const { return qobject_cast<PlayerInfoScreen*>(base->currentScreen()); }
    ButtonLabel* strip() const { return base->upperArea()->subMenuStrip; }
    // A click on the player's row of the roster on view, as a user opens his profile from it.
    void clickRosterRow(int playerId)
    {
        auto* roster = qobject_cast<RosterScreen*>(base->currentScreen());
        ASSERT_TRUE(roster);
        auto* table = roster->findChild<PlayerTable*>(QStringLiteral("alternate_row_color"));
        ASSERT_TRUE(table);
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < table->topLevelItemCount() && !row; ++i)
            if (table->topLevelItem(i)->text(g_IdColumn).toInt() == playerId)
                row = table->topLevelItem(i);
        ASSERT_TRUE(row);
        const QRect rect = table->visualItemRect(row);
        const QPoint at(table->columnViewportPosition(2) + 3, rect.center().y());
        QWidget* viewport = table->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        processDeletes();
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    std::unique_ptr<rkv_test::ProfileWorld> w;
};

}  // namespace

TEST_F(ProfileInShell, ARosterRowOpensTheProfileWithTheRosterAsBrowseList)
{
    g_CurrentTeam = w->club0->id;
    base->openScreen(ScreenRequest::roster(-1, -1));
    processDeletes();
    clickRosterRow(w->skaterId);

    ASSERT_TRUE(profile());
    EXPECT_EQ(profile()->player(), w->skater);
    EXPECT_EQ(profile()->page(), PlayerInfoScreen::ProfilePage);
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->type, 12);
    EXPECT_GE(g_BrowseIndex, 0);
    EXPECT_EQ(g_BrowseList.at(g_BrowseIndex), w->skater);
    // The top bar's previous and next player buttons are shown, and step through the roster.
    auto* next = base->upperArea()->findChild<QPushButton*>(QStringLiteral("upper_area_next_button"));
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->isHidden());
    EXPECT_TRUE(next->isEnabled());
    PlayerInfoScreen* shown = profile();
    next->click();
    EXPECT_EQ(profile(), shown);
    EXPECT_EQ(profile()->player(), g_BrowseList.at((g_BrowseList.indexOf(w->skater) + 1) % g_BrowseList.size()));
}

TEST_F(ProfileInShell, LinksAndTheStripChangeThePageOfTheSameScreen)
{
    base->links()->open(QStringLiteral("player#%1").arg(w->skaterId));
    processDeletes();
    PlayerInfoScreen* shown = profile();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->player(), w->skater);
    shown->TableSplitSlot(5);
    shown->TableSetSlotCareerStats(1);
    shown->TableSetSlotHistory(2);

    // The strip's tabs and the opener change only the page.
    ASSERT_TRUE(strip());
    auto* contract = strip()->findChild<QPushButton*>(QStringLiteral("_playerContract"));
    ASSERT_TRUE(contract);
    contract->click();
    processDeletes();
    EXPECT_EQ(profile(), shown);
    EXPECT_EQ(shown->page(), PlayerInfoScreen::ContractPage);
    base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
    EXPECT_EQ(profile(), shown);
    EXPECT_EQ(shown->page(), PlayerInfoScreen::ProfilePage);
    base->openScreen(ScreenRequest::playerInfo(-1, false, -1));  // no page: the page stays
    EXPECT_EQ(shown->page(), PlayerInfoScreen::ProfilePage);
    EXPECT_EQ(shown->careerGameType(), 5);
    EXPECT_EQ(shown->careerView(), 1);
    EXPECT_EQ(shown->historyView(), 2);

    // A retired player's career link on the open profile: the same screen, his list, the career page.
    base->links()->open(QStringLiteral("player_career_retired#%1").arg(w->retiredId));
    processDeletes();
    EXPECT_EQ(profile(), shown);
    EXPECT_TRUE(shown->retired());
    EXPECT_EQ(shown->player(), w->retired);
    EXPECT_EQ(shown->page(), PlayerInfoScreen::CareerPage);
    EXPECT_TRUE(strip()->retiredPlayer);
    // And an active player's link from there reads the active list again.
    base->links()->open(QStringLiteral("player#%1").arg(w->goalieId));
    EXPECT_FALSE(shown->retired());
    EXPECT_EQ(shown->player(), w->goalie);
    EXPECT_EQ(shown->page(), PlayerInfoScreen::ProfilePage);
}

TEST_F(ProfileInShell, GoingBackShowsTheProfileAsItWasLeft)
{
    g_SelectedPlayerId = w->retiredId;
    openScreen(ScreenRequest::playerInfo(-1, true, PlayerInfoScreen::HistoryPage).withStrip());
    processDeletes();
    ASSERT_TRUE(profile());
    EXPECT_EQ(profile()->player(), w->retired);
    profile()->TableSplitSlot(10);
    profile()->TableSetSlotCareerStats(2);
    profile()->TableSetSlotHistory(1);

    g_CurrentTeam = w->club0->id;
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
    processDeletes();
    ASSERT_FALSE(profile());
    g_SelectedPlayerId = w->goalieId;  // someone else selected meanwhile

    base->upperArea()->BackSlot();
    processDeletes();
    ASSERT_TRUE(profile());
    EXPECT_EQ(profile()->player(), w->retired);
    EXPECT_TRUE(profile()->retired());
    EXPECT_EQ(g_SelectedPlayerId, w->retiredId);
    EXPECT_EQ(profile()->page(), PlayerInfoScreen::HistoryPage);
    EXPECT_EQ(profile()->careerGameType(), 10);
    EXPECT_EQ(profile()->careerView(), 2);
    EXPECT_EQ(profile()->historyView(), 1);
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->type, 12);
    EXPECT_TRUE(strip()->retiredPlayer);
}

// The page's Previous and Next step through the list they stepped through when it was left: a profile opened from
// another list meanwhile (another club's roster) does not hand its list to the page Back shows.
TEST_F(ProfileInShell, BackToAProfileStepsThroughItsOwnListAgain)
{
    g_BrowseList = {w->goalie, w->skater, w->retired};
    g_SelectedPlayerId = w->skaterId;
    openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage).withStrip());
    processDeletes();
    ASSERT_TRUE(profile());
    ASSERT_EQ(g_BrowseList.at(g_BrowseIndex), w->skater);

    // Another club's roster, and from its row another player's page, the roster his list.
    openScreen(ScreenRequest::roster(-1, -1).ofClub(w->club2->id).withStrip());
    processDeletes();
    ASSERT_FALSE(profile());
    CPlayer* other = w->world.rosterOf(w->club2).first();
    clickRosterRow(other->GetId());
    ASSERT_TRUE(profile());
    ASSERT_EQ(profile()->player(), other);
    ASSERT_NE(g_BrowseList, (QList<CPlayer*>{w->goalie, w->skater, w->retired}));

    base->upperArea()->BackSlot();
    processDeletes();
    ASSERT_FALSE(profile()) << "the roster first";
    base->upperArea()->BackSlot();
    processDeletes();
    ASSERT_TRUE(profile());
    ASSERT_EQ(profile()->player(), w->skater);
    EXPECT_EQ(g_BrowseList, (QList<CPlayer*>{w->goalie, w->skater, w->retired}));
    EXPECT_EQ(g_BrowseIndex, 1);
    auto* next = base->upperArea()->findChild<QPushButton*>(QStringLiteral("upper_area_next_button"));
    ASSERT_TRUE(next);
    next->click();
    EXPECT_EQ(profile()->player(), w->retired) << "the retired player of the list, not the active one of his id";
    EXPECT_TRUE(profile()->retired());
}

TEST_F(ProfileInShell, AfterAResizeTheProfileIsBuiltAgainAtTheNewSize)
{
    g_SelectedPlayerId = w->skaterId;
    base->openScreen(ScreenRequest::playerInfo(-1, false, 0));
    processDeletes();
    PlayerInfoScreen* first = profile();
    ASSERT_TRUE(first);
    auto* details = first->findChild<PlayerPersonalDetailsLabel*>();
    ASSERT_TRUE(details);
    const QRect before = details->geometry();
    EXPECT_EQ(before.width(), base->width() / 4);

    const QSize old = base->size();
    base->resize(old.width() - 160, old.height() - 132);
    EXPECT_EQ(details->geometry(), before) << "the boxes keep their places while the profile stays";

    g_CurrentTeam = w->club0->id;
    base->openScreen(ScreenRequest::roster(-1, -1));
    processDeletes();
    g_SelectedPlayerId = w->goalieId;
    base->openScreen(ScreenRequest::playerInfo(-1, false, 0));
    processDeletes();
    ASSERT_TRUE(profile());
    EXPECT_EQ(profile()->player(), w->goalie);
    EXPECT_EQ(profile()->width(), base->width());
    auto* rebuilt = profile()->findChild<PlayerPersonalDetailsLabel*>();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->geometry().width(), base->width() / 4);
    EXPECT_NE(rebuilt->geometry(), before);
    base->resize(old);
}
