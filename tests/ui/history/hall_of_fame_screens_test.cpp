// The Hall of Fame in the running program: the ballot dialogs opened from the letters' inbox links, MANAGER > Hall
// Of Fame with its skater and goalie lists, the league history awards screen with its groups, its description row
// kept on top under a header sort and its group brought back by Back; pictures on the X server.
#include "app/history/hof_rows.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "news/hall_of_fame_letters.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/hof_ballot_dialogs.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/history/hof_screen.h"
#include "ui/screens/history/league_history_awards_screen.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test runs in a freshly opened game with an empty Hall of Fame and eight retired players,
// whose ids 0 to 5 are skaters and 6 and 7 goalies. The helpers write straight into the flat lists
// of g_HallOfFame or into the league's awards, then open a screen or dialog through base and read
// its widgets back. Much of this state is global and outlives a test, so SetUp starts by resetting
// it and TearDown takes it apart again.
class HallOfFameScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game opens on the settings held in fx, so a derived fixture that wants another
        // window size must change fx before it calls this SetUp.
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        // A widget given to deleteLater only goes when its DeferredDelete event is delivered.
        // Sending these events by hand, here and after most steps below, removes closed dialogs
        // and replaced screens at once, so that later lookups meet only what is on view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_HallOfFame.reset();
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        g_CurrentTeam = game->world->teams.at(0)->id;
        // Steps taken while the game was opening are forgotten, so Back in a test walks only over
        // the screens opened after this.
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        // Eight retired players: six forwards with careers, two goalies.
        for (int i = 0; i < 8; ++i)
            retire(i < 6 ? 3 : 0, 2000);
    }
    void TearDown() override
    {
        if (!game)
            return;  // skipped before the game opened
        g_WorldState->game_mode = 0;
        // The dialog and the screen go first, and their pending deletes are carried out, because
        // they may still show the players and letters deleted below.
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_HallOfFame.reset();
        // The retired players belong to this list, and nothing else here deletes them. The clear
        // that follows keeps the next test from meeting dead pointers and lets its ids start at 0
        // again.
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        if (g_DATABASE)
            g_DATABASE->ClearMessages();
        // The game was built on fx, so it is closed before fx is stopped.
        game.reset();
        fx.stop();
    }

    // Makes a retired player with ten seasons from firstYear on. The figures grow with his id, so
    // the order in a sorted table is known beforehand: skater 5 has 35 goals and 35 assists a
    // season, skater 0 has 20 and 30; goalie 7 wins 32 games a season, goalie 6 wins 31.
    CPlayer* retire(int position, int firstYear)
    {
        CPlayer* player = game->world->addFictionalPlayer(nullptr, g_RetiredPlayerList.size() % 3, position, 5, 38);
        // He must not stay among the active players as well: TearDown deletes him through the
        // retired list.
        g_PlayerList.removeAll(player);
        // Taken before the append, the size is the index he is about to get. The tests rely on id
        // and index being equal, as when g_RetiredPlayerList.at(2) is compared with a link to
        // player 2.
        player->id = g_RetiredPlayerList.size();
        player->retired = true;
        player->InRetiredList = 1;
        // Any season lines he was created with are dropped, so that his totals come from the ten
        // seasons below alone.
        qDeleteAll(player->SkaterSeasonLines);
        player->SkaterSeasonLines.clear();
        qDeleteAll(player->GoalieSeasonLines);
        player->GoalieSeasonLines.clear();
        for (int y = 0; y < 10; ++y) {
            if (position == 0) {
                auto* line = new GoalieSeasonLine;
                line->year = uint16_t(firstYear + y);
                line->gameKind = 1;
                line->gamesPlayed = 55;
                line->wins = uint16_t(25 + player->id);
                line->shotsAgainst = 1500;
                line->goalsAgainst = 130;
                line->timePlayed = 55 * 3600;
                player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = uint16_t(firstYear + y);
                line->gameKind = 1;
                line->gamesPlayed = 80;
                line->goals = uint16_t(20 + 3 * player->id);
                line->assists = uint16_t(30 + player->id);
                line->plusMinus = int16_t(player->id - 2);
                player->SkaterSeasonLines.append(line);
            }
        }
        g_RetiredPlayerList.append(player);
        return player;
    }

    // Posts the letter, moves the world on a day (the answer link shows the day after) and opens it in the inbox.
    Message* openLetter(void (*post)(CPersonal*), const QString& title)
    {
        // The letter is written from the present state of g_HallOfFame, so a test fills in the
        // ballot before it calls openLetter.
        post(game->manager);
        Message* letter = nullptr;
        // The loop does not stop at a match: if several letters carry the title, the last in the
        // list is taken.
        for (Message* m : qAsConst(g_DATABASE->m_lMessages))
            if (m && m->GetTitle() == title)
                letter = m;
        // Without such a letter nothing is opened and the date stays as it was; callers assert on
        // the result.
        if (!letter)
            return nullptr;
        g_WorldState->current_date = letter->date.addDays(1);
        base->openScreen(ScreenRequest::news(letter->id, -1, -1));
        return letter;
    }

    // Returns the address behind the answer with this caption, or an empty string when the inbox
    // is not on view or the letter offers no such answer. The tests use the empty result as the
    // sign that a letter has been answered.
    QString answerLink(const QString& caption) const
    {
        auto* inbox = qobject_cast<ManagerNewsScreen*>(base->currentScreen());
        if (!inbox)
            return QString();
        const QString html = inbox->findChild<QTextBrowser*>(QStringLiteral("news_text"))->toHtml();
        const int label = html.indexOf(caption);
        // Searches backwards from the caption, since the address stands in the tag that opens
        // before the link's text.
        const int start = html.lastIndexOf(QStringLiteral("href=\""), label);
        // The label has to be tested too: with -1 as its start, lastIndexOf searches from the end
        // of the text and could return some other link.
        if (label < 0 || start < 0)
            return QString();
        // Skips the six characters of href=" so that the address runs from here to the next quote.
        const int from = start + 6;
        return html.mid(from, html.indexOf(QLatin1Char('"'), from) - from);
    }

    // Follows the answer as a click on the link would. A failed ASSERT leaves only this helper and
    // not the test, which is why the callers check the dialog themselves afterwards.
    void clickAnswer(const QString& caption)
    {
        const QString href = answerLink(caption);
        ASSERT_FALSE(href.isEmpty()) << "no " << caption.toStdString() << " under the letter";
        auto* inbox = qobject_cast<ManagerNewsScreen*>(base->currentScreen());
        emit inbox->findChild<QTextBrowser*>(QStringLiteral("news_text"))->anchorClicked(QUrl(href, QUrl::TolerantMode));
    }

    // Presses near the left edge at half height, where a check box or radio button usually has its
    // mark, so a wide widget with a short text is still hit. If the click closes the dialog, w may
    // be deleted on return and must not be used again.
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Puts these players on the ballot as rows of three numbers: the id, a figure that falls as
    // the id rises, and the votes, at 0. The ids 0 and 1 give 0, 100, 0, 1, 99, 0 and a count of
    // 2.
    void candidates(const QList<int>& ids)
    {
        g_HallOfFame.m_lCandidates.clear();
        for (int id : ids)
            g_HallOfFame.m_lCandidates << id << 100 - id << 0;
        g_HallOfFame.m_nCandidateCount = uint16_t(ids.size());
    }

    // Adds rows of two numbers, the id and the year 2020. It appends to the list but sets the
    // count from this call alone, so the two agree only when the list was empty; each test calls
    // it once.
    void induct(const QList<int>& ids)
    {
        for (int id : ids)
            g_HallOfFame.m_lInductees << id << 2020;
        g_HallOfFame.m_nInducteeCount = uint16_t(ids.size());
    }

    // Null when another screen is on view, so the tests also use it to check which screen they
    // have reached.
    HofScreen* hofScreen() const { return qobject_cast<HofScreen*>(base->currentScreen()); }
    LeagueHistoryAwardsScreen* awardsScreen() const
    {
        return qobject_cast<LeagueHistoryAwardsScreen*>(base->currentScreen());
    }

    // Replaces the league's awards with six of its own, each with one winner for every season from
    // 2005 to 2011. The league takes over the new objects.
    void addAwards()
    {
        CLeague* league = game->world->league;
        qDeleteAll(league->m_lAwards);
        league->m_lAwards.clear();
        g_WorldState->current_year = 2012;
        const struct {
            uint16_t type;
            const char* name;
        } kinds[] = {{AWARDS_TYPE_GOALS, "Goal Scoring Trophy"}, {AWARDS_TYPE_POINTS, "Scoring Title"},
                     {AWARDS_TYPE_PLUS_MINUS, "Two-Way Cup"},    {AWARDS_TYPE_BEST_DEF, "Blue Line Award"},
                     {AWARDS_TYPE_BEST_GOALIE, "Goaltending Prize"}, {AWARDS_TYPE_MVP, "League MVP"}};
        for (const auto& k : kinds) {
            auto* award = new Award;
            award->m_nType = k.type;
            award->m_sName = QString::fromLatin1(k.name);
            // The number is the award's type, not its count of seasons. The goal scoring award is
            // expected to read "Best of 7", and its seven winners are a coincidence.
            award->m_sShortName = QStringLiteral("Best of ") + QString::number(k.type);
            for (int s = 2005; s <= 2011; ++s) {
                // Goalie awards alternate between players 7 and 6, the others go round the six
                // skaters. For 2005 that gives goalie 6 + 1 = 7 and skater 2005 % 6 = 1.
                const int winner = k.type == AWARDS_TYPE_BEST_GOALIE ? 6 + s % 2 : s % 6;
                // A winner row is four numbers, with the season second and the winner's id third;
                // m_iWinnerRows counts rows, not numbers.
                award->m_lWinners << -1 << s << winner << 1;
                ++award->m_iWinnerRows;
            }
            league->m_lAwards.append(award);
        }
    }

    // Declared before game, so that it is also destroyed after it.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    // Borrowed from game and valid only until game is reset.
    BaseScreen* base = nullptr;
};

// Follows a nomination from the letter to the ballot and back to the letter. Suggestions are rows
// of two numbers, and the second travels with the player: choosing 3, 70 must add the candidate
// row 3, 70, 0.
TEST_F(HallOfFameScreens, NominatePlayerPutsTheChosenSuggestionOnTheBallotOnce)
{
    candidates({0, 1});
    g_HallOfFame.m_lSuggestions = {1, 90, 2, 80, 3, 70};  // the first already stands
    g_HallOfFame.m_nSuggestionCount = 3;
    Message* letter = openLetter(postHofNominationMessage, QStringLiteral("Select a Hall of Fame Nominee"));
    ASSERT_NE(letter, nullptr);
    clickAnswer(QStringLiteral("Nominate Player"));
    auto* dialog = qobject_cast<NominateForHofDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    QList<QRadioButton*> choices;
    // Looks for as many options as there are suggestions and keeps those that exist, so an option
    // too many would show up in the count below.
    for (int i = 0; i < 3; ++i)
        if (auto* r = dialog->findChild<QRadioButton*>(QStringLiteral("_option%1").arg(i)))
            choices << r;
    auto* heading = dialog->findChild<QLabel*>(QStringLiteral("hint_box"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Please select the player you want to nominate for the Hall of Fame:"));
    EXPECT_LE(heading->sizeHint().width(), heading->width()) << "the whole sentence shows";
    ASSERT_EQ(choices.size(), 2) << "a player on the ballot is not offered again";
    EXPECT_EQ(choices.at(0)->text(), g_RetiredPlayerList.at(2)->GetFullName());
    EXPECT_TRUE(choices.at(0)->isChecked());
    click(choices.at(1));
    ASSERT_TRUE(choices.at(1)->isChecked());
    click(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")));
    EXPECT_EQ(base->currentDialog(), nullptr);
    // The two candidates from the start fill the first six numbers, so the new row begins at index
    // 6.
    EXPECT_EQ(g_HallOfFame.m_lCandidates.mid(6), (QList<int32_t>{3, 70, 0}));
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 3);
    EXPECT_TRUE(letter->GetBody().contains(QStringLiteral("You have nominated <a href=player_retired#3 ")));
    // The letter is opened anew, because the page on view was built before the answer.
    base->openScreen(ScreenRequest::news(letter->id, -1, -1));
    EXPECT_TRUE(answerLink(QStringLiteral("Nominate Player")).isEmpty()) << "answered";
}

// Cancels the ballot once, then votes up to the limit. Three players are already elected, which
// leaves one vote; the next test has four elected and none left.
TEST_F(HallOfFameScreens, SubmitVoteHoldsTheLimitAndCancelLeavesTheBallotOpen)
{
    candidates({0, 1, 2, 3, 4, 5});
    g_HallOfFame.m_lElected = {g_RetiredPlayerList.at(6), g_RetiredPlayerList.at(7), g_RetiredPlayerList.at(5)};
    g_HallOfFame.m_nBallotRound = 2;
    Message* letter = openLetter(postHofRunoffMessage, QStringLiteral("Hall of Fame Runoff"));
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->GetBody().contains(QStringLiteral("You can select up to 1 players, or none at all.")));

    clickAnswer(QStringLiteral("Submit Vote"));
    auto* dialog = qobject_cast<VoteForHofDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("hint_box"))->text(), QStringLiteral("Please select 1 player:"));
    click(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button")));
    EXPECT_EQ(base->currentDialog(), nullptr);
    base->openScreen(ScreenRequest::news(letter->id, -1, -1));
    // Cancelling must not use up the answer: the same link has to be there for the second try.
    ASSERT_FALSE(answerLink(QStringLiteral("Submit Vote")).isEmpty()) << "CANCEL leaves the ballot to answer";

    clickAnswer(QStringLiteral("Submit Vote"));
    // The first dialog is gone, so the pointer has to be fetched again.
    dialog = qobject_cast<VoteForHofDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    QList<QAbstractButton*> boxes;
    for (int i = 0; i < 6; ++i)
        boxes << dialog->findChild<CheckBoxYellow*>(QStringLiteral("_option%1").arg(i));
    // A box that was not found is in the list as null and would crash the clicks below.
    ASSERT_FALSE(boxes.contains(nullptr));
    click(boxes.at(2));
    EXPECT_TRUE(boxes.at(2)->isChecked());
    // Reaching the limit disables every box but the checked one, which stays enabled so that the
    // choice can be taken back.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boxes.at(i)->isEnabled(), i == 2) << i;
    click(boxes.at(4));
    EXPECT_FALSE(boxes.at(4)->isChecked()) << "the limit holds";
    click(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")));
    // Row 2 starts at 2 * 3 = 6 and its votes stand two places further, at index 8. The sum over
    // all rows then shows that no other candidate got a vote.
    EXPECT_EQ(g_HallOfFame.m_lCandidates.at(2 * 3 + 2), 1);
    int total = 0;
    for (int i = 2; i < g_HallOfFame.m_lCandidates.size(); i += 3)
        total += g_HallOfFame.m_lCandidates.at(i);
    EXPECT_EQ(total, 1);
    EXPECT_TRUE(letter->GetBody().contains(QStringLiteral("You have voted for:<br><br><a href=player_retired#2 ")));
}

// The lower end of the limit: with four elected the ballot still opens, but every box is disabled
// from the start and OK leaves all the votes at 0.
TEST_F(HallOfFameScreens, WithNoVoteLeftNoBoxCanBeChecked)
{
    candidates({0, 1, 2});
    g_HallOfFame.m_lElected = {g_RetiredPlayerList.at(4), g_RetiredPlayerList.at(5), g_RetiredPlayerList.at(6),
                               g_RetiredPlayerList.at(7)};
    g_HallOfFame.m_nBallotRound = 1;
    // Opened directly, since this test needs no letter.
    base->openDialog(DialogRequest::voteForHof(-1));
    auto* dialog = qobject_cast<VoteForHofDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("hint_box"))->text(), QStringLiteral("Please select 0 player:"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dialog->findChild<CheckBoxYellow*>(QStringLiteral("_option%1").arg(i))->isEnabled()) << i;
    click(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")));
    for (int i = 2; i < g_HallOfFame.m_lCandidates.size(); i += 3)
        EXPECT_EQ(g_HallOfFame.m_lCandidates.at(i), 0);
}

// A letter answered after its ballot moved on: OK records nothing, and the manager reads why instead of a dialog
// that closes as if his vote or nominee were in.
TEST_F(HallOfFameScreens, AnAnswerTheBallotNoLongerTakesIsToldWhy)
{
    const struct
    {
        const char* what;
        bool vote;
        // Changes the ballot into the state that refuses the answer. It runs after the common
        // setup and before the dialog opens, so the dialog itself still comes up and the refusal
        // has to come from OK.
        std::function<void()> ballot;
        const char* told;
    } cases[] = {
        {"the ballot counted", true, [] { g_HallOfFame.m_nBallotRound = 0; },
         "The Hall of Fame ballot has been counted: your vote was not recorded."},
        {"his vote already in", true,
         [] {
             // Both rounds are set to 2: the manager's vote counts as given when its round is the
             // one now under way.
             g_HallOfFame.m_nBallotRound = 2;
             g_HallOfFame.m_nManagerVoteRound = 2;
         },
         "Your vote on this ballot is already in: nothing more was recorded."},
        {"the first ballot under way", false, [] { g_HallOfFame.m_nBallotRound = 1; },
         "The nominations closed with the first Hall of Fame ballot: nobody was nominated."},
        {"his nominee named", false, [] { g_HallOfFame.m_bManagerNominated = true; },
         "You have nominated a player for the Hall of Fame this year already: nobody else was nominated."},
        {"nobody left to name", false, [] { g_HallOfFame.m_lSuggestions.clear(); },
         "No player is left to nominate for the Hall of Fame this year."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty Hall of Fame, so the flags and rounds set by one case do
        // not reach the next.
        g_HallOfFame.reset();
        candidates({0, 1, 2});
        g_HallOfFame.m_lSuggestions = {3, 70, 4, 60};
        g_HallOfFame.m_nSuggestionCount = 2;
        c.ballot();
        // Copied after the case has made its change, so the comparison at the end sees only what
        // OK did.
        const QList<int32_t> before = g_HallOfFame.m_lCandidates;
        base->openDialog(c.vote ? DialogRequest::voteForHof(-1) : DialogRequest::nominateForHof(-1));
        QWidget* dialog = base->currentDialog();
        ASSERT_TRUE(c.vote ? qobject_cast<VoteForHofDialog*>(dialog) != nullptr
                           : qobject_cast<NominateForHofDialog*>(dialog) != nullptr);
        click(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")));
        // The message has to take the ballot's place as the current dialog; a ballot that merely
        // closed would leave null here.
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        ASSERT_NE(message, nullptr) << "the manager hears why";
        EXPECT_EQ(message->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(), QString::fromLatin1(c.told));
        EXPECT_EQ(g_HallOfFame.m_lCandidates, before) << "nothing was recorded";
        // The message is closed before the next case opens its own dialog.
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Goes from the empty list through the menu to both lists. Of the five inducted, players 0, 3 and
// 5 must appear as skaters and 6 and 7 as goalies, which shows that the split goes by position and
// not by the order of induction.
TEST_F(HallOfFameScreens, TheManagerMenuOpensTheSkatersAndTheTabsSwitchToTheGoalies)
{
    // Before anybody is inducted the tables say so.
    base->openScreen(ScreenRequest::hallOfFame(0));
    ASSERT_NE(hofScreen(), nullptr);
    EXPECT_EQ(hofScreen()->table()->topLevelItemCount(), 0);
    ASSERT_NE(hofScreen()->emptyNote(), nullptr);
    EXPECT_TRUE(hofScreen()->emptyNote()->isVisibleTo(hofScreen()));
    EXPECT_EQ(hofScreen()->emptyNote()->text(), QStringLiteral("No skater has been inducted into the Hall of Fame yet."));

    induct({0, 6, 3, 7, 5});
    // The entry is offered in a standard game too, not only under INTERNATIONAL.
    ASSERT_EQ(g_WorldState->game_mode, 0);
    base->upperArea()->OpenManagerMenu();
    auto* menu = base->upperArea()->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QPushButton* entry = nullptr;
    // Goes by the text on the button. If the menu lacks the entry the pointer stays null and the
    // assertion after the loop stops the test.
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Hall Of Fame"))
            entry = button;
    ASSERT_NE(entry, nullptr);
    entry->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(hofScreen(), nullptr);
    // Fetched only after the menu has opened the screen, and used again after the switch to the
    // goalies: the tab must refill this same table.
    Table* table = hofScreen()->table();
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_FALSE(hofScreen()->emptyNote()->isVisibleTo(hofScreen()));
    EXPECT_EQ(table->headerItem()->text(8), QStringLiteral("PTS"));
    // Highest points first: player 5 has the most goals and assists.
    EXPECT_EQ(table->topLevelItem(0)->text(kHofIdColumn), QStringLiteral("5"));
    // The first and last of his ten seasons: 2000 and 2000 + 9.
    EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("2000"));
    EXPECT_EQ(table->topLevelItem(0)->text(4), QStringLiteral("2009"));
    // Player 5 has 20 + 3 * 5 goals and 30 + 5 assists in each of ten seasons, 700 points in all.
    // Players 3 and 0 follow with 620 and 500.
    EXPECT_EQ(table->topLevelItem(0)->text(8), QString::number(10 * (20 + 15 + 30 + 5)));

    base->openScreen(ScreenRequest::hallOfFame(1));  // the strip's "Goalie" tab with the screen on view
    ASSERT_NE(hofScreen(), nullptr);
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->headerItem()->text(7), QStringLiteral("W"));
    // Goalie 7 leads with 10 * 32 = 320 wins against 310 for goalie 6, who is therefore the second
    // row clicked below.
    EXPECT_EQ(table->topLevelItem(0)->text(kHofIdColumn), QStringLiteral("7"));

    // A left click on a row asks for the retired player's profile.
    RecordingScreenNavigator navigator;
    emit table->itemClicked(table->topLevelItem(1), 0);
    // Comparing the whole list also proves that one click makes one request and no more.
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(6, true, 0).withStrip()}));
}

// The Hall of Fame and the search are of the whole world: the bar names them, not the club whose page was on view
// before (nor a national team and a season), and Back to either names it again. Beside such a title, as beside the
// game settings' "GAME SETUP", the logo box shows the badge of the club whose colours the bar wears, not an empty box.
TEST_F(HallOfFameScreens, TheHallOfFameAndTheSearchNameThemselvesInTheBar)
{
    QLabel* headline = base->upperArea()->headlineLabel();
    QLabel* logo = base->upperArea()->bigLogoLabel();
    CTeam* club = CTeam::get(game->manager->GetTeamId());
    ASSERT_NE(club, nullptr);
    // The badge is recognised by its size, so the test depends on the bar showing a 90 by 90
    // picture unscaled.
    QImage badge(90, 90, QImage::Format_ARGB32);
    badge.fill(QColor(200, 30, 40));
    club->logo = std::make_unique<QImage>(badge);
    const auto badgeShown = [&] {
        return logo->isVisibleTo(base->upperArea()) && logo->pixmap(Qt::ReturnByValue).toImage().size() == badge.size();
    };
    // The bar writes names in capitals, so the club's name has to be raised before the comparison.
    const QString clubName = club->GetFullName(-1).toUpper();
    base->openScreen(ScreenRequest::teamHome(club->GetId()).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(headline->text().contains(clubName)) << headline->text().toStdString();
    // The club's page is dropped from the history, so the steps back below cover only the screens
    // that follow.
    resetScreenHistory();

    base->openScreen(ScreenRequest::hallOfFame(0).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(hofScreen(), nullptr);
    EXPECT_EQ(headline->text(), QStringLiteral("HALL OF FAME"));
    EXPECT_TRUE(badgeShown());
    base->openScreen(ScreenRequest::hallOfFame(1));  // the goalies' tab keeps it
    EXPECT_EQ(headline->text(), QStringLiteral("HALL OF FAME"));

    base->openScreen(ScreenRequest::search(0).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::Search);
    EXPECT_EQ(headline->text(), QStringLiteral("SEARCH"));
    EXPECT_TRUE(badgeShown());
    base->openScreen(ScreenRequest::gameSettings(0).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::Settings);
    EXPECT_EQ(headline->text(), QStringLiteral("GAME SETUP"));
    EXPECT_TRUE(badgeShown()) << "the logo box of the game settings stands empty";
    // From the settings the first step back reaches the search and the second the Hall of Fame.
    // Each screen must set its title again on return, not only when it is first opened.
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(base->currentScreen()->screenId(), ScreenId::Search);

    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(hofScreen(), nullptr);
    EXPECT_EQ(headline->text(), QStringLiteral("HALL OF FAME"));
    base->openScreen(ScreenRequest::teamHome(club->GetId()).withStrip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(headline->text().contains(clubName)) << "a club's page names its club again";
}

TEST_F(HallOfFameScreens, TheLineUnderARetiredPlayersNameCallsHimRetiredNotAFreeAgent)
{
    // A Hall of Fame row's profile of a retired player, and an active player without a club.
    CPlayer* active = game->world->addFictionalPlayer(nullptr, 0, 3, 5, 30);
    // The second argument of playerInfo says whether the id is that of a retired player. Each case
    // checks both the word that must be there and the word that must not, as a line carrying both
    // would pass a single check.
    const struct {
        const char* name;
        ScreenRequest request;
        const char* reads;
        const char* never;
    } cases[] = {
        {"retired", ScreenRequest::playerInfo(3, true, 0).withStrip(), " | RETIRED | ", "FREE AGENT"},
        {"free agent", ScreenRequest::playerInfo(active->id, false, 0).withStrip(), " | FREE AGENT | ", "RETIRED"},
    };
    for (const auto& c : cases) {
        base->openScreen(c.request);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString line = base->upperArea()->subLineLabel()->text();
        EXPECT_TRUE(line.contains(QLatin1String(c.reads))) << c.name << ": " << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String(c.never))) << c.name << ": " << line.toStdString();
    }
    // The profile of the active player is still on view, so it is closed before he is deleted.
    base->closeCurrentScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_PlayerList.removeAll(active);
    delete active;
}

// Covers three things in turn: the description row under both sort orders, the switch to the
// goalies' awards, and the group that Back restores.
TEST_F(HallOfFameScreens, AwardsGroupsKeepTheDescriptionRowOnTopAndBackBringsTheGroup)
{
    addAwards();
    openScreen(ScreenRequest::leagueHistoryAwards(0).withStrip());  // the strip's "Awards" tab
    ASSERT_NE(awardsScreen(), nullptr);
    Table* table = awardsScreen()->table();
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("GOAL SCORING TROPHY"));
    // One description row and one row for each season from 2005 to 2011.
    ASSERT_EQ(table->topLevelItemCount(), 1 + 7);
    EXPECT_EQ(table->topLevelItem(0)->text(1), QStringLiteral("(Best of 7)"));
    EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("2005/06"));
    // The winner is shown by a label laid over the cell, so his link is read from the widget and
    // not from the item's text.
    auto* cell = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(1), 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->text().contains(QStringLiteral("player_career_retired#1 "))) << cell->text().toStdString();

    // A sort either way keeps the descriptions first.
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        // Ascending comes last, so the seasons are back in their first order when the group
        // changes.
        table->sortItems(0, order);
        EXPECT_EQ(table->topLevelItem(0)->text(1), QStringLiteral("(Best of 7)")) << order;
        EXPECT_EQ(table->topLevelItem(1)->text(0), order == Qt::DescendingOrder ? QStringLiteral("2011/12")
                                                                                : QStringLiteral("2005/06"));
    }

    ComboBox* groups = awardsScreen()->groupBox();
    ASSERT_NE(groups, nullptr);
    groups->setCurrentIndex(1);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    emit groups->activated(1);
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("GOALTENDING PRIZE"));
    auto* goalieCell = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(1), 1));
    ASSERT_NE(goalieCell, nullptr);
    // The rate is (1500 - 130) / 1500 = .913. Both goalies have the same games, shots and goals
    // against, so the text holds whichever of them won the season in this row.
    EXPECT_TRUE(goalieCell->text().contains(QStringLiteral("GP: 55 SV%: .913 SO: 0"))) << goalieCell->text().toStdString();

    // To the Hall of Fame and back: the goalie group again.
    base->openScreen(ScreenRequest::hallOfFame(0));
    ASSERT_NE(hofScreen(), nullptr);
    // The first step back stays on the screen on view (the cursor stands past it), the second reaches the awards.
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(hofScreen(), nullptr);
    base->upperArea()->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(awardsScreen(), nullptr);
    // The group is checked in the screen's state, in the box and in the table, since each could
    // fall back to the first group on its own.
    EXPECT_EQ(awardsScreen()->awardGroup(), 1);
    EXPECT_EQ(awardsScreen()->groupBox()->currentIndex(), 1);
    EXPECT_EQ(awardsScreen()->table()->headerItem()->text(1), QStringLiteral("GOALTENDING PRIZE"));
}

// The awards page shows what the other league history pages show: the national teams' tournament while their view
// is on, though a club league stays selected under it; the league in the clubs' view; the tournament the league
// screens were turned to when no league is chosen.
TEST_F(HallOfFameScreens, TheAwardsAreOfTheLeagueOrTournamentTheOtherHistoryPagesShow)
{
    addAwards();
    auto* cup = new CTournament;
    // The size before the append is the index the cup will have, which lets m_iId serve as
    // g_CurrentTournamentIndex below.
    cup->m_iId = g_TournamentList.size();
    cup->m_iType = 55;
    cup->m_iKey = 70;
    cup->m_sName = QStringLiteral("Nations Cup");
    auto* mvp = new Award;
    mvp->m_nType = AWARDS_TYPE_TOURNAMENT_MVP;
    mvp->m_sName = QStringLiteral("Cup MVP");
    mvp->m_sShortName = QStringLiteral("Best of the cup");
    mvp->m_lWinners << -1 << 2010 << 0 << 1;
    mvp->m_iWinnerRows = 1;
    cup->m_lAwards.append(mvp);
    g_TournamentList.append(cup);

    const int league = game->world->league->m_iId;
    struct Case {
        const char* view;
        bool national;
        // An int here, narrowed to uint16_t when it is set; 0xFFFF still fits and stands for no
        // league.
        int league;
        const char* firstTitle;
        bool groupsShown;
    };
    const Case cases[] = {
        {"the national teams' view", true, league, "CUP MVP", false},
        {"the clubs' view on the league", false, league, "GOAL SCORING TROPHY", true},
        {"the clubs' view on the tournament alone", false, 0xFFFF, "CUP MVP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // Leaving for the home screen first makes each case open the awards screen anew, after the
        // view, league and tournament have been changed.
        base->openScreen(ScreenRequest::home());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_NationalTeamsView = c.national;
        g_CurrentLeagueId = uint16_t(c.league);
        g_CurrentTournamentIndex = cup->m_iId;
        base->openScreen(ScreenRequest::leagueHistoryAwards(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(awardsScreen(), nullptr);
        // Turned into a std::string so that the characters are compared and not two pointers.
        EXPECT_EQ(awardsScreen()->table()->headerItem()->text(1).toStdString(), c.firstTitle);
        EXPECT_EQ(awardsScreen()->groupBox()->isVisibleTo(awardsScreen()), c.groupsShown);
        // The table starts under the group box, or at the box's top when none is offered: no empty band above it.
        if (c.groupsShown)
            EXPECT_GT(awardsScreen()->table()->y(), awardsScreen()->groupBox()->geometry().bottom());
        else
            EXPECT_LE(awardsScreen()->table()->y(), 5);
    }

    // The screen shows the cup's awards, so it goes before they are deleted. The selection is then
    // put back and the cup taken out of the list, since these globals outlast the test.
    base->closeCurrentScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_NationalTeamsView = false;
    g_CurrentTournamentIndex = -1;
    g_CurrentLeagueId = uint16_t(league);
    g_TournamentList.removeAll(cup);
    // The awards were created here and are deleted apart from the cup that lists them.
    qDeleteAll(cup->m_lAwards);
    delete cup;
}

// Adds pictures of the real window to the fixture. Every picture is also checked for layout
// problems, so these tests can fail without anybody looking at the files.
class HallOfFameScreensOnX : public HallOfFameScreens
{
protected:
    void SetUp() override
    {
        // Skipping returns before the game is opened, which is the case TearDown allows for when
        // game is null.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // 1440 by 900 is the window a 1920 by 1080 screen gives; the full size is the player's choice.
        if (full) {
            // Both values must be set before the call below, which opens the window.
            fx.available = fx.screen;
            fx.resolution = QStringLiteral("1920 * 1080");
        }
        HallOfFameScreens::SetUp();
    }
    void run();
    // Read in SetUp, so a derived fixture has to set it in its constructor; the body of the test
    // would be too late.
    bool full = false;

    // Saves the whole window under this name in the artefact folder, but checks the layout of the
    // given widget only.
    void picture(const QString& name, QWidget* checked)
    {
        // Five rounds of events with 20 ms between them, about a tenth of a second, let pending
        // layouts and repaints finish before the grab.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap shot = fx.window()->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(checked);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
};

class HallOfFameScreensFullOnX : public HallOfFameScreensOnX
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, and the base class's false is set
    // before this body runs, so the value holds in time.
    HallOfFameScreensFullOnX() { full = true; }
};

// The tour of pictures shared by both window sizes. The order matters: the empty list has to be
// taken before anybody is inducted, and the vote before the ballot is emptied for the nominations.
void HallOfFameScreensOnX::run()
{
    // The size is part of every file name, so the two tests do not overwrite each other's
    // pictures.
    const QString size = QStringLiteral("%1x%2").arg(fx.window()->width()).arg(fx.window()->height());
    // Our own flags: three stripes in each nation's colours.
    const QColor stripes[][3] = {{Qt::red, Qt::white, Qt::red},       {Qt::blue, Qt::white, Qt::red},
                                 {Qt::blue, Qt::yellow, Qt::blue},    {Qt::white, Qt::blue, Qt::white},
                                 {Qt::white, Qt::red, Qt::white}};
    // Bounded by the nations that exist and by the five rows of colours above.
    for (int n = 0; n < g_NationList.size() && n < 5; ++n) {
        QPixmap flag(36, 24);
        QPainter painter(&flag);
        for (int i = 0; i < 3; ++i)
            painter.fillRect(12 * i, 0, 12, 24, stripes[n][i]);
        // The drawing is finished before the pixmap is copied into the nation.
        painter.end();
        g_NationList.at(n)->flag = flag;
    }
    base->openScreen(ScreenRequest::hallOfFame(0));
    ASSERT_NE(hofScreen(), nullptr);
    picture(QStringLiteral("hof_empty_%1.png").arg(size), hofScreen());
    induct({0, 6, 3, 7, 5, 1});
    // Opened again so that the table is filled with the players just inducted.
    base->openScreen(ScreenRequest::hallOfFame(0));
    ASSERT_NE(hofScreen(), nullptr);
    picture(QStringLiteral("hof_skaters_%1.png").arg(size), hofScreen());
    base->openScreen(ScreenRequest::hallOfFame(1));
    picture(QStringLiteral("hof_goalies_%1.png").arg(size), hofScreen());
    addAwards();
    base->openScreen(ScreenRequest::leagueHistoryAwards(0));
    ASSERT_NE(awardsScreen(), nullptr);
    for (int g = 0; g < 4; ++g) {
        awardsScreen()->TableContentSlot(g);
        picture(QStringLiteral("awards_group%1_%2.png").arg(g).arg(size), awardsScreen());
    }
    candidates({0, 1, 2, 3, 4, 5, 6, 7});
    g_HallOfFame.m_nBallotRound = 1;
    base->openDialog(DialogRequest::voteForHof(-1));
    picture(QStringLiteral("hof_vote_%1.png").arg(size), base->currentDialog());
    base->closeDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Back to the time before the first ballot. With no candidates standing, none of the eight
    // suggestions is held back as already on the ballot, and the dialog is pictured with its
    // longest list here.
    g_HallOfFame.m_nBallotRound = 0;
    g_HallOfFame.m_lSuggestions.clear();
    for (int i = 0; i < 8; ++i)
        g_HallOfFame.m_lSuggestions << i << 10;
    candidates({});
    base->openDialog(DialogRequest::nominateForHof(-1));
    picture(QStringLiteral("hof_nominate_%1.png").arg(size), base->currentDialog());
}

TEST_F(HallOfFameScreensOnX, At1440x900)
{
    // Makes sure the window really has the size the test is named for, or the pictures would be of
    // some other layout.
    ASSERT_EQ(fx.window()->size(), QSize(1440, 900));
    run();
}

TEST_F(HallOfFameScreensFullOnX, At1920x1080)
{
    ASSERT_EQ(fx.window()->size(), QSize(1920, 1080));
    run();
}

}  // namespace
