// The manager set-up dialogs offscreen: the page flow, birth date, reputation and rating points of "Set Up Your
// Manager", the several managers, passwords and online-league rule of its one-page form, and the game
// initialisation both OKs run on a small saved world.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/manager_model.h"
#include "support/saved_game_folder.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/dialog_controls.h"
#include "newgame/human_manager_setup.h"
#include "ui/dialogs/add_manager_dialog.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

using rkv_test::buttonWithText;
using rkv_test::teamAction;

// Looks a widget up by its object name at any depth below the parent, so pages that are hidden are
// searched too. The check is EXPECT and not ASSERT because a fatal check returns without a value,
// which a function returning a pointer cannot do. A missing name is therefore reported and null
// comes back, and callers that use the result more than once check it again with ASSERT_NE.
template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Sends a mouse press and release to the middle of the button instead of calling its slot, so a
// disabled button does not react. The ASSERT leaves just this helper: the calling test runs on
// after a missing button, which is why the tests check the page or the counts afterwards.
void click(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads a label's text as a number. A missing label gives -1, which also pulls a sum such as
// gmTotal off its expected value, and text that is no number gives 0.
int labelNumber(QWidget* parent, const char* name)
{
    QLabel* label = child<QLabel>(parent, name);
    return label ? label->text().toInt() : -1;
}

// A host window of the program's size over the small saved world ("Season1.lg", one playable league of four
// clubs, its staff); the world date is 15 January 2020.
class ManagerDialogs : public ::testing::Test
{
protected:
    // The window size globals are set before the host is built, and the host is shown so that the
    // dialogs opened in it can be visible and take clicks. The members are built before SetUp
    // runs, so the loop goes over the teams of the world as game left them. Every club is made
    // active here, before a test opens its dialog and looks for clubs in the team menu.
    void SetUp() override
    {
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 720);
        host->show();
        for (CTeam* team : g_TeamList)
            team->active = true;
    }
    // The host goes first, and the dialogs still open in it go with it, while the world they show
    // is still there: game is destroyed later, with the fixture. The window size goes to fixed
    // values and not to remembered ones, while the manager index returns to the value kept by the
    // fixture.
    void TearDown() override
    {
        host.reset();
        g_WindowWidth = 1024;
        g_WindowHeight = 576;
        g_CurrentManagerIndex = m_previousManager;
    }
    // The caller gets a plain pointer and the host is passed as the parent, so a test may leave
    // the dialog to TearDown. Tests that open one dialog after another in a loop delete each
    // themselves.
    AddManagerDialog* openAddManager()
    {
        auto* dialog = new AddManagerDialog(host.get(), QStringLiteral("Set Up Your Manager"), QString(),
                                            QStringLiteral("OK"), QString(), QString());
        dialog->show();
        return dialog;
    }
    CreateManagerDialog* openCreateManager()
    {
        auto* dialog = new CreateManagerDialog(host.get(), QStringLiteral("Set Up Your Manager"), QString(),
                                               QStringLiteral("OK"), QString(), QString());
        dialog->show();
        return dialog;
    }
    // "No" on the challenge page, the personal page's OK and the news page's OK.
    void toRatingsPage(CreateManagerDialog* dialog)
    {
        // This short way works because no club is chosen: an unemployed manager has no expansion
        // club, so the personal page's OK leads straight to the news page. A failed ASSERT returns
        // from this helper alone, and the calling test goes on with whatever page is shown.
        click(buttonWithText(dialog, QStringLiteral("No")));
        click(buttonWithText(dialog, QStringLiteral("OK")));
        ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);
        click(buttonWithText(dialog, QStringLiteral("OK")));
        ASSERT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    }
    // Adds the free points to the four manager ratings. A point moved between the pool and a
    // rating leaves this sum alone, which makes it the quantity to check after clicks. With the
    // reset ratings the pool holds 12 and negotiating 5, so the other three make up 15 of the
    // total of 32.
    int gmTotal(QWidget* dialog)
    {
        return labelNumber(dialog, "_gmpoints") + labelNumber(dialog, "_negotiating") +
               labelNumber(dialog, "_discipline") + labelNumber(dialog, "_selfpreservation") +
               labelNumber(dialog, "_player_management");
    }
    // The coach's counterpart of gmTotal. It takes the label names from the rating table, from
    // kGmRatingCount up to but not including kManagerRatingCount, so it relies on the manager
    // ratings standing first in that table and on each objectName being the name of a label.
    int coachTotal(QWidget* dialog)
    {
        int sum = labelNumber(dialog, "_coachpoints");
        for (int r = kGmRatingCount; r < kManagerRatingCount; ++r)
            sum += labelNumber(dialog, managerRatingTable().at(r).objectName);
        return sum;
    }

    // Members are built in the order of declaration and destroyed in reverse. The guard thus
    // exists before the saved world is loaded and outlives both the world and the host, and game
    // is there before the first widget.
    rkv_test::ConnectionGuard guard;
    rkv_test::SavedGameFolder game;
    std::unique_ptr<QWidget> host;

private:
    // Declared after game, so it is initialised once the world has been set up and holds the index
    // as it stands just before the test. TearDown writes it back, because the tests that start a
    // game change the global.
    int32_t m_previousManager = g_CurrentManagerIndex;
};

// ---- CreateManagerDialog

// Every text of the dialog's pages reads as written English: hyphenated words without spaces round the hyphen,
// a space after each full stop, no doubled spaces.
TEST_F(ManagerDialogs, ThePagesTextsJoinTheirWordsAndSentencesRightly)
{
    CreateManagerDialog* dialog = openCreateManager();
    // Three faults in one pattern: a hyphen with spaces between small letters ("play - mode"), a
    // full stop run into a capital ("end.Next"), and two or more spaces between visible
    // characters. A single space after a full stop matches none of them.
    const QRegularExpression faults(QStringLiteral("[a-z] - [a-z]|[a-z]\\.[A-Z]|\\S  +\\S"));
    int read = 0;
    // findChildren also returns the labels of pages not shown at the moment, so one pass right
    // after opening covers the whole dialog without walking its pages.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        const QString text = label->text();
        // Labels under 40 characters are passed over, so field captions and numbers do not count
        // as read texts.
        if (text.size() < 40)
            continue;
        ++read;
        EXPECT_FALSE(faults.match(text).hasMatch()) << text.toStdString();
    }
    // Without this lower bound the test would pass when no long label was found at all, since the
    // loop would then check nothing.
    EXPECT_GE(read, 4) << "the play-mode texts and the news page's introduction";
}

TEST_F(ManagerDialogs, PagesRunFromChallengeOverPersonalToRatings)
{
    CreateManagerDialog* dialog = openCreateManager();
    auto* firstName = child<LineEditYellow>(dialog, "_FirstName");
    ASSERT_NE(firstName, nullptr);
    // isVisibleTo asks whether the widget would show if the dialog did, so the answer depends on
    // the page and not on the state of the host window.
    EXPECT_FALSE(firstName->isVisibleTo(dialog)) << "the dialog opens on the challenge page";
    EXPECT_NE(buttonWithText(dialog, QStringLiteral("Yes")), nullptr);

    // The answer goes straight into the global game settings, before any later page is confirmed.
    // "No" leads to the same personal page, which is the way most of the other tests take.
    click(buttonWithText(dialog, QStringLiteral("Yes")));
    EXPECT_TRUE(g_GameSettings->challenge_mode);
    EXPECT_TRUE(firstName->isVisibleTo(dialog));
    EXPECT_EQ(firstName->text(), QStringLiteral("Joe"));
    EXPECT_EQ(child<LineEditYellow>(dialog, "_LastName")->text(), QStringLiteral("Average"));

    // A name typed and left reaches the record.
    firstName->setText(QStringLiteral("Mats"));
    // setText does not emit editingFinished, so the signal is sent by hand to stand for leaving
    // the field. Without it the record would still hold the old name at this point.
    emit firstName->editingFinished();
    const CPersonal* manager = dialog->model().manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->firstName, nullptr);
    EXPECT_EQ(manager->firstName->name, QStringLiteral("Mats"));

    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(dialog->model().page(), ManagerModel::NewsPage) << "no expansion club: on to the news page";
    EXPECT_FALSE(firstName->isVisibleTo(dialog));
    EXPECT_TRUE(child<QCheckBox>(dialog, "General_0")->isVisibleTo(dialog));
    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    EXPECT_FALSE(firstName->isVisibleTo(dialog));
    EXPECT_TRUE(child<QLabel>(dialog, "_gmpoints")->isVisibleTo(dialog));
    // These are the values before any rating template is chosen. The templates bring other totals,
    // so a change to the reset ratings shows up here and in the first check of the rating points
    // test.
    EXPECT_EQ(labelNumber(dialog, "_negotiating"), 5);
    EXPECT_EQ(labelNumber(dialog, "_tactics_skills"), 14);
    EXPECT_EQ(labelNumber(dialog, "_gmpoints"), 12);
    EXPECT_EQ(labelNumber(dialog, "_coachpoints"), 20);
}

// BACK is a real button on top of the page shown, left of OK, on the pages that have one before them.
bool backOnTop(CreateManagerDialog* dialog, QPushButton* back)
{
    if (!back->isVisibleTo(dialog))
        return false;
    // The visible flag alone would not notice a page lying over the button. childAt returns the
    // topmost visible child at a point of the dialog, so a page raised above BACK would be
    // returned in its place and the comparison would fail. The centre has to be mapped first, as
    // childAt takes the dialog's coordinates and not the button's.
    const QPoint centre = back->mapTo(dialog, back->rect().center());
    return dialog->childAt(centre) == back;
}

TEST_F(ManagerDialogs, BackWalksTheNewsAndRatingsPagesBackToThePersonalPage)
{
    CreateManagerDialog* dialog = openCreateManager();
    auto* back = child<QPushButton>(dialog, "dialog_button_back");
    auto* ok = child<QPushButton>(dialog, "dialog_button_ok");
    ASSERT_TRUE(back && ok);
    EXPECT_EQ(back->text(), QStringLiteral("BACK"));
    EXPECT_FALSE(back->isVisibleTo(dialog)) << "nothing before the challenge page";
    // The offset of 107 is the button's own width of 97 and a gap of 10 to the left edge of OK.
    // Both buttons share the same top and height.
    EXPECT_EQ(back->geometry(), QRect(ok->x() - 107, ok->y(), 97, ok->height()));

    click(buttonWithText(dialog, QStringLiteral("No")));
    auto* firstName = child<LineEditYellow>(dialog, "_FirstName");
    EXPECT_FALSE(back->isVisibleTo(dialog)) << "nothing before the personal page";
    click(ok);
    ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);
    EXPECT_TRUE(backOnTop(dialog, back));
    click(back);
    EXPECT_EQ(dialog->model().page(), ManagerModel::PersonalPage);
    EXPECT_TRUE(firstName->isVisibleTo(dialog));
    EXPECT_FALSE(child<QCheckBox>(dialog, "General_0")->isVisibleTo(dialog));
    EXPECT_FALSE(back->isVisibleTo(dialog));

    // Two clicks on the same OK: the first goes from the personal page to the news page, the
    // second from there to the ratings page.
    click(ok);
    click(ok);
    ASSERT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    EXPECT_TRUE(backOnTop(dialog, back));
    click(back);
    EXPECT_EQ(dialog->model().page(), ManagerModel::NewsPage);
    EXPECT_TRUE(child<QCheckBox>(dialog, "General_0")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QLabel>(dialog, "_gmpoints")->isVisibleTo(dialog));
    // Going forward again after BACK has to hide the news page once more. The two checks after it
    // would catch a page that stays visible after being visited twice.
    click(ok);
    EXPECT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    EXPECT_TRUE(child<QLabel>(dialog, "_gmpoints")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QCheckBox>(dialog, "General_0")->isVisibleTo(dialog));
}

TEST_F(ManagerDialogs, BackFromTheNewsPageOfTheExpansionClubShowsTheExpansionPage)
{
    // Both conditions are needed for the expansion page: game mode 0 and the key "P197" on the
    // club chosen. They are set before the dialog opens, and club 2 is then picked in the menu.
    // The next test shows that either condition alone leads past the page.
    g_WorldState->game_mode = 0;
    g_TeamList.at(2)->abbreviationKey = QStringLiteral("P197");
    CreateManagerDialog* dialog = openCreateManager();
    auto* back = child<QPushButton>(dialog, "dialog_button_back");
    ASSERT_NE(back, nullptr);
    click(buttonWithText(dialog, QStringLiteral("No")));
    QAction* action = teamAction(child<QPushButton>(dialog, "LeagueComboYellow")->menu(), 2);
    ASSERT_NE(action, nullptr);
    action->trigger();
    click(buttonWithText(dialog, QStringLiteral("OK")));
    ASSERT_EQ(dialog->model().page(), ManagerModel::ExpansionPage);
    // The pointer is kept and asked again after the page has been left and re-entered, so the
    // page's widgets must be hidden and shown, not destroyed and rebuilt.
    QPushButton* reDraft = buttonWithText(dialog, QStringLiteral("Re-draft"));
    ASSERT_NE(reDraft, nullptr);
    EXPECT_TRUE(backOnTop(dialog, back));
    click(reDraft);
    ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);
    // BACK has to retrace the way taken. The news page is reached from the personal page or from
    // the expansion page, and here it must return to the latter, then from there to the personal
    // page.
    click(back);
    EXPECT_EQ(dialog->model().page(), ManagerModel::ExpansionPage);
    EXPECT_TRUE(reDraft->isVisibleTo(dialog));
    EXPECT_FALSE(child<QCheckBox>(dialog, "General_0")->isVisibleTo(dialog));
    click(back);
    EXPECT_EQ(dialog->model().page(), ManagerModel::PersonalPage);
    EXPECT_FALSE(reDraft->isVisibleTo(dialog));
    EXPECT_TRUE(child<LineEditYellow>(dialog, "_FirstName")->isVisibleTo(dialog));
}

TEST_F(ManagerDialogs, TheExpansionClubOfAModernGameShowsTheExpansionPage)
{
    struct Case {
        uint16_t gameMode;
        const char* key;
        bool expansion;
    };
    // The first row meets both conditions. The second has the right key in game mode 2 and the
    // third has game mode 0 with another key, so each condition is seen to matter by itself.
    const Case cases[] = {{0, "P197", true}, {2, "P197", false}, {0, "P100", false}};
    for (const Case& c : cases) {
        g_WorldState->game_mode = c.gameMode;
        g_TeamList.at(2)->abbreviationKey = QLatin1String(c.key);
        CreateManagerDialog* dialog = openCreateManager();
        click(buttonWithText(dialog, QStringLiteral("No")));
        auto* teamButton = child<QPushButton>(dialog, "LeagueComboYellow");
        QAction* action = teamAction(teamButton->menu(), 2);
        ASSERT_NE(action, nullptr);
        action->trigger();
        click(buttonWithText(dialog, QStringLiteral("OK")));
        // The expansion case has one page more. "Re-draft" both sets the model's flag and moves
        // on, so after this branch either kind of case stands on the news page and the checks
        // below serve both.
        if (c.expansion) {
            EXPECT_EQ(dialog->model().page(), ManagerModel::ExpansionPage) << c.key;
            click(buttonWithText(dialog, QStringLiteral("Re-draft")));
            EXPECT_TRUE(dialog->model().reDraft);
        } else {
            EXPECT_FALSE(dialog->model().reDraft);
        }
        EXPECT_EQ(dialog->model().page(), ManagerModel::NewsPage) << c.gameMode << " " << c.key;
        click(buttonWithText(dialog, QStringLiteral("OK")));
        EXPECT_EQ(dialog->model().page(), ManagerModel::RatingsPage) << c.gameMode << " " << c.key;
        // Each case changes the world and needs a dialog built after that change, so the old one
        // is removed instead of piling up in the host.
        delete dialog;
    }
}

TEST_F(ManagerDialogs, TheNewsPageListsPlayableLeaguesByAbbreviationAndWritesOneSubscriptionPerRow)
{
    // Two more playable leagues and one that is not: rows by abbreviation in character-code order.
    QList<CLeague*> added;
    for (const char* abbreviation : {"abc", "ZZZ", "AAA"}) {
        auto* league = new CLeague;
        // The id is the list size before the append, which makes it the league's own position in
        // the list. The lookup of a club's league further down, by at(leagueId), relies on ids and
        // positions being the same.
        league->m_iId = g_LeagueList.size();
        league->m_sAbbreviation = QLatin1String(abbreviation);
        // "abc" and "AAA" become playable and "ZZZ" does not, so the order of rows and the leaving
        // out of a league are tested with the same three entries.
        league->m_bPlayable = QLatin1String(abbreviation) != QLatin1String("ZZZ");
        g_LeagueList.append(league);
        added.append(league);
    }
    CreateManagerDialog* dialog = openCreateManager();
    click(buttonWithText(dialog, QStringLiteral("No")));
    QAction* club = teamAction(child<QPushButton>(dialog, "LeagueComboYellow")->menu(), 0);
    ASSERT_NE(club, nullptr);
    club->trigger();
    click(buttonWithText(dialog, QStringLiteral("OK")));
    ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);

    QTableWidget* table = nullptr;
    // More than one table may carry this object name, so the column count decides: one column for
    // the league's label and eight for the check boxes.
    for (QTableWidget* each : dialog->findChildren<QTableWidget*>(QStringLiteral("alternate_row_color")))
        if (each->columnCount() == 9)
            table = each;
    ASSERT_NE(table, nullptr);
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto* label = qobject_cast<const QLabel*>(table->cellWidget(row, 0));
        shown << (label ? label->text() : QString());
    }
    QStringList expected;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league->m_bPlayable)
            expected << league->m_sAbbreviation;
    // QString's less-than compares character codes and knows no language rules, so "AAA" comes
    // before "abc" because "A" (65) is less than "a" (97). The expected list must be sorted this
    // way to match the rows.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_LT(shown.indexOf(QStringLiteral("AAA")), shown.indexOf(QStringLiteral("abc"))) << "upper case first";
    EXPECT_FALSE(shown.contains(QStringLiteral("ZZZ")));

    // The club's league is checked in every column; the added leagues in none.
    const CLeague* own = g_LeagueList.at(g_TeamList.at(0)->leagueId);
    // The number in a check box's name is the row in the sorted table and not the league's id, so
    // the row has to be looked up from the abbreviation first.
    const int ownRow = shown.indexOf(own->m_sAbbreviation);
    ASSERT_GE(ownRow, 0);
    // The order of these names carries meaning: the index is the category number passed to
    // IsSubscribed below, and the box stands in column index + 1. "Awards_%1" is index 5, for
    // example, and so sits in column 6.
    const char* names[] = {"General_%1", "Trans_%1", "Contracts_%1", "GamePerf_%1",
                           "Accomplishments_%1", "Awards_%1", "AwardsMinor_%1", "Injuries_%1"};
    for (int c = 0; c < 8; ++c) {
        auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(names[c]).arg(ownRow));
        ASSERT_NE(box, nullptr) << names[c];
        EXPECT_TRUE(box->isChecked()) << names[c];
        EXPECT_EQ(table->cellWidget(ownRow, c + 1), box);
        auto* other = dialog->findChild<QCheckBox*>(QString::fromLatin1(names[c]).arg(shown.indexOf("AAA")));
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->isChecked());
    }

    // A cleared box: one league subscription per row, that category off in its row, the others as shown.
    const CPersonal* manager = dialog->model().manager();
    ASSERT_NE(manager, nullptr);
    // Counted before the box is cleared, so the check below shows that rewriting the league
    // subscriptions leaves the team subscriptions alone.
    const int teamSubscriptions = manager->teamSubscriptions.size();
    // One change writes the whole table to the record: afterwards there is a subscription for each
    // row, including those of leagues with no box ticked.
    dialog->findChild<QCheckBox*>(QStringLiteral("Awards_%1").arg(ownRow))->setChecked(false);
    EXPECT_EQ(manager->leagueSubscriptions.size(), table->rowCount());
    EXPECT_EQ(manager->teamSubscriptions.size(), teamSubscriptions);
    // Category 5 is "Awards", the box just cleared, so it alone is expected to be off for the
    // club's league while the other seven stay on.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(manager->IsSubscribed(own->m_iId, -1, -1, c), c != 5) << c;
    // The list of added leagues is in the order of creation, so 2 is "AAA", which has a row with
    // nothing ticked, and 1 is "ZZZ", which has no row. Neither may count as subscribed.
    EXPECT_FALSE(manager->IsSubscribed(added.at(2)->m_iId, -1, -1, 0));
    EXPECT_FALSE(manager->IsSubscribed(added.at(1)->m_iId, -1, -1, 0)) << "no subscription without a row";

    // On to the ratings page; the subscriptions stay as written.
    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    EXPECT_FALSE(manager->IsSubscribed(own->m_iId, -1, -1, 5));
    // The order matters: the dialog that shows the leagues goes first, then each league leaves the
    // global list before it is deleted, so the list never holds a pointer to a deleted league.
    delete dialog;
    for (CLeague* league : qAsConst(added)) {
        g_LeagueList.removeAll(league);
        delete league;
    }
}

TEST_F(ManagerDialogs, BirthDateCombosMoveADayThatDoesNotExistToTheFirst)
{
    CreateManagerDialog* dialog = openCreateManager();
    click(buttonWithText(dialog, QStringLiteral("No")));
    auto* year = child<ComboBoxYellow>(dialog, "_YearCombo");
    auto* month = child<ComboBoxYellow>(dialog, "_MonthCombo");
    auto* day = child<ComboBoxYellow>(dialog, "_DayCombo");
    // Read from the model so that the test follows the world's date. With the world in 2020 and an
    // age of 18 this is 2002, and the entry shown at first is 2002 - 22 = 1980, forty years before
    // the world's year.
    const int latest = dialog->model().latestBirthYear();
    ASSERT_EQ(year->count(), 70);
    EXPECT_EQ(year->itemText(0), QString::number(latest));
    // A manager of 40 at first: the newest year offered is the year he turns 18.
    EXPECT_EQ(year->currentText(), QString::number(latest - 22));
    EXPECT_EQ(month->currentText(), QStringLiteral("June"));
    EXPECT_EQ(day->currentText(), QStringLiteral("28"));

    // activated is the signal of a choice made by the user and a call to setCurrentIndex would not
    // send it, so it is emitted by hand. Its argument is a position counted from 0: 0 is January
    // and 30 is the 31st.
    emit month->activated(0);   // January
    emit day->activated(30);    // the 31st
    emit month->activated(1);   // February has no 31st
    // The day goes to the 1st and not to the last day of the shorter month: 31 January becomes 1
    // February, although that month has a 28th.
    EXPECT_EQ(dialog->model().birthDate(), QDate(latest - 22, 2, 1));

    // 29 February of a leap year, then a year without one.
    const int leapIndex = latest - 2000;
    emit year->activated(leapIndex);
    emit day->activated(28);
    EXPECT_EQ(dialog->model().birthDate(), QDate(2000, 2, 29));
    EXPECT_EQ(day->count(), 29);
    // 29 February 2000 has no counterpart in 2001, so the day falls back to the 1st just as it
    // does on a change of month. The day list shrinks from 29 to 28 entries, and the three combos
    // must show the corrected date as well as the model holding it.
    emit year->activated(leapIndex - 1);  // 2001
    EXPECT_EQ(dialog->model().birthDate(), QDate(2001, 2, 1));
    EXPECT_EQ(day->count(), 28);
    EXPECT_EQ(year->currentText(), QStringLiteral("2001"));
    EXPECT_EQ(month->currentText(), QStringLiteral("February"));
    EXPECT_EQ(day->currentText(), QStringLiteral("1"));

    // The date reaches the record when the page is stored.
    emit child<LineEditYellow>(dialog, "_NickName")->editingFinished();
    EXPECT_EQ(dialog->model().manager()->birthDate, QDate(2001, 2, 1));
}

TEST_F(ManagerDialogs, ReputationIsChosenOnlyByAnUnemployedManager)
{
    CreateManagerDialog* dialog = openCreateManager();
    click(buttonWithText(dialog, QStringLiteral("No")));
    auto* reputation = child<ComboBoxYellow>(dialog, "_ReputationCombo");
    auto* teamButton = child<QPushButton>(dialog, "LeagueComboYellow");
    EXPECT_EQ(reputation->count(), 11);
    EXPECT_TRUE(reputation->isEnabled());
    EXPECT_EQ(teamButton->text(), QStringLiteral("Start Unemployed"));

    QAction* club = teamAction(teamButton->menu(), 1);
    ASSERT_NE(club, nullptr);
    club->trigger();
    // The choice is in the record at once, without the page's OK. The reputation goes with it: the
    // list shrinks from 11 entries to the single "Automatic", and the record holds 0.
    EXPECT_EQ(newJobTeam(*dialog->model().manager()), 1);
    ASSERT_EQ(reputation->count(), 1);
    EXPECT_EQ(reputation->itemText(0), QStringLiteral("Automatic"));
    EXPECT_FALSE(reputation->isEnabled());
    EXPECT_EQ(teamAction(teamButton->menu(), 1), nullptr) << "the chosen club leaves the menu";
    EXPECT_EQ(dialog->model().manager()->reputation, 0);

    // The entry for no club is told apart by its data, -1, as club ids start at 0. Submenus and
    // separators are skipped, so what is found is an entry that can be chosen at the top level of
    // the menu.
    QAction* unemployed = nullptr;
    for (QAction* action : teamButton->menu()->actions())
        if (!action->menu() && !action->isSeparator() && action->data().toInt() == -1)
            unemployed = action;
    ASSERT_NE(unemployed, nullptr);
    unemployed->trigger();
    EXPECT_EQ(reputation->count(), 11);
    EXPECT_TRUE(reputation->isEnabled());
    EXPECT_EQ(teamButton->text(), QStringLiteral("Start Unemployed"));
    EXPECT_NE(teamAction(teamButton->menu(), 1), nullptr) << "the club is offered again";
}

TEST_F(ManagerDialogs, RatingPointsMoveByPlusAndMinusAndTemplatesKeepTheTotals)
{
    CreateManagerDialog* dialog = openCreateManager();
    toRatingsPage(dialog);
    EXPECT_EQ(gmTotal(dialog), 32) << "the reset ratings before any template";

    // One click moves one point: negotiating goes from 5 to 6 and the manager's pool from 12 to
    // 11. The minus button below works the other way on the coach's pool, which grows from 20 to
    // 21.
    click(child<QPushButton>(dialog, "add_negotiating"));
    EXPECT_EQ(labelNumber(dialog, "_negotiating"), 6);
    EXPECT_EQ(labelNumber(dialog, "_gmpoints"), 11);
    click(child<QPushButton>(dialog, "sub_coach_g"));
    EXPECT_EQ(labelNumber(dialog, "_coach_g"), 3);
    EXPECT_EQ(labelNumber(dialog, "_coachpoints"), 21);

    auto* gmTemplate = child<ComboBoxYellow>(dialog, "_GmTemplate");
    auto* coachTemplate = child<ComboBoxYellow>(dialog, "_CoachTemplate");
    // A template replaces the ratings and the pool together, so the total becomes 28 whatever was
    // clicked before. The minus and plus that follow may meet a limit in some templates. The total
    // must hold then too, as a click that cannot change a rating may not change the pool either.
    for (int i = 0; i < gmTemplate->count(); ++i) {
        emit gmTemplate->activated(i);
        EXPECT_EQ(gmTotal(dialog), 28) << i;
        click(child<QPushButton>(dialog, "sub_discipline"));
        click(child<QPushButton>(dialog, "add_selfpreservation"));
        EXPECT_EQ(gmTotal(dialog), 28) << i;
    }
    // The coach templates share a total of 70. Here the plus comes first, so in a template with an
    // empty pool it finds no point to spend, and the total must still be the same after both
    // clicks.
    for (int i = 0; i < coachTemplate->count(); ++i) {
        emit coachTemplate->activated(i);
        EXPECT_EQ(coachTotal(dialog), 70) << i;
        click(child<QPushButton>(dialog, "add_motivation_skills"));
        click(child<QPushButton>(dialog, "sub_coach_pro"));
        EXPECT_EQ(coachTotal(dialog), 70) << i;
    }

    // "Balanced" empties the coach pool: "+" does nothing; "Tactics" stays within 11 to 16.
    emit coachTemplate->activated(1);
    EXPECT_EQ(labelNumber(dialog, "_coachpoints"), 0);
    click(child<QPushButton>(dialog, "add_coach_for"));
    EXPECT_EQ(labelNumber(dialog, "_coach_for"), 6);
    EXPECT_EQ(labelNumber(dialog, "_tactics_skills"), 16);
    // Eight clicks are more than the range allows: five take the rating from 16 to its lower limit
    // of 11 and the other three do nothing. The pool therefore ends at 5 and not at 8.
    for (int i = 0; i < 8; ++i)
        click(child<QPushButton>(dialog, "sub_tactics_skills"));
    EXPECT_EQ(labelNumber(dialog, "_tactics_skills"), 11);
    EXPECT_EQ(labelNumber(dialog, "_coachpoints"), 5);
    // Both pools are shown on the same page, not on two pages reached one after the other.
    EXPECT_EQ(child<QLabel>(dialog, "_coachpoints")->parentWidget(), child<QLabel>(dialog, "_gmpoints")->parentWidget());
}

TEST_F(ManagerDialogs, TheRatingsPageOkInitialisesAndSavesTheGameThenHandsItOver)
{
    game.db->AddLeagueEvent(QDate(2020, 1, 17), 12, 0, "Preseason Start", -1);
    CreateManagerDialog* dialog = openCreateManager();
    // The spies must be in place before the clicks, as they record nothing that happened earlier.
    // The signatures are text matched at run time: if one no longer fits the dialog's signal, the
    // spy stays at 0, so a changed signal has to be changed here as well.
    QSignalSpy opened(dialog, SIGNAL(OpenProgressBar(int)));
    QSignalSpy closed(dialog, SIGNAL(CloseProgressBar()));
    QSignalSpy steps(dialog, SIGNAL(UpdateProgressBar(int, QString)));
    QSignalSpy handOver(dialog, SIGNAL(closeAddManagerDialog()));
    QSignalSpy started(dialog, SIGNAL(StartGame()));
    QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));

    click(buttonWithText(dialog, QStringLiteral("No")));
    QAction* club = teamAction(child<QPushButton>(dialog, "LeagueComboYellow")->menu(), 0);
    ASSERT_NE(club, nullptr);
    club->trigger();
    click(buttonWithText(dialog, QStringLiteral("OK")));
    ASSERT_EQ(dialog->model().page(), ManagerModel::NewsPage);
    click(buttonWithText(dialog, QStringLiteral("OK")));
    ASSERT_EQ(dialog->model().page(), ManagerModel::RatingsPage);
    // Setting the index sends no activated signal, so the preference has to reach the record
    // through the page's OK. The check for 4 after the start of the game shows that it did.
    child<ComboBoxYellow>(dialog, "_OffensivePreference")->setCurrentIndex(4);
    const int32_t index = dialog->model().managerIndex();
    click(buttonWithText(dialog, QStringLiteral("OK")));

    // A failed preparation or save would be told in a message, so its text is printed to show the
    // cause when the count is not 0.
    EXPECT_EQ(messages.count(), 0) << (messages.isEmpty() ? "" : qPrintable(messages.first().at(1).toString()));
    EXPECT_EQ(handOver.count(), 1);
    EXPECT_EQ(started.count(), 0) << "this dialog hands over through closeAddManagerDialog";
    EXPECT_GE(opened.count(), 1);
    // The progress bar may open more than once, but each opening needs its closing, or the bar
    // would stay over the program after the hand-over.
    EXPECT_EQ(opened.count(), closed.count());
    EXPECT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first().at(1).toString(), QStringLiteral("Initializing Game"));
    const CPersonal* manager = g_PersonalList.at(index);
    EXPECT_EQ(manager->teamId, 0);
    EXPECT_EQ(manager->offensivePreference, 4);
    EXPECT_EQ(g_CurrentManagerIndex, index);
    EXPECT_TRUE(QFile::exists(game.gameDir().filePath(QStringLiteral("personal.dat"))));
}

TEST_F(ManagerDialogs, AFailedSaveIsToldAndTheDialogStays)
{
    game.db->AddLeagueEvent(QDate(2020, 1, 16), 12, 0, "Preseason Start", -1);
    // The hook is asked with a file's name, and false makes that write fail. Just players.dat is
    // refused, so the save breaks off at one known file while the world has already been prepared.
    game.db->m_WriteFault = [](const QString& name) { return name != QStringLiteral("players.dat"); };
    CreateManagerDialog* dialog = openCreateManager();
    QSignalSpy handOver(dialog, SIGNAL(closeAddManagerDialog()));
    QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
    toRatingsPage(dialog);
    click(buttonWithText(dialog, QStringLiteral("OK")));

    EXPECT_EQ(handOver.count(), 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Error!"));
    EXPECT_TRUE(dialog->isVisible());
    // The world was prepared before the save failed, so the ratings have been used already.
    // Further changes would no longer match the prepared world, and the plus button is therefore
    // disabled.
    EXPECT_FALSE(child<QPushButton>(dialog, "add_negotiating")->isEnabled()) << "the prepared world takes no changes";

    // The next OK saves the prepared world without preparing it again.
    game.db->m_WriteFault = nullptr;
    // Created after the first OK, so it holds the steps of the second run alone. "Prepare Players"
    // would appear among them if the preparation were run again on a world that has been through
    // it.
    QSignalSpy steps(dialog, SIGNAL(UpdateProgressBar(int, QString)));
    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(handOver.count(), 1);
    // Still the one message from the first attempt: the second save adds none.
    EXPECT_EQ(messages.count(), 1);
    for (const QList<QVariant>& step : steps)
        EXPECT_NE(step.at(1).toString(), QStringLiteral("Prepare Players"));
    EXPECT_TRUE(QFile::exists(game.gameDir().filePath(QStringLiteral("players.dat"))));
}

// ---- AddManagerDialog

void clickRowManagerDialogs(Table* table, int row, Qt::MouseButton mouse = Qt::LeftButton)
{
    // The rows are drawn on the table's viewport and visualItemRect gives its coordinates, so the
    // click must go to the viewport and not to the table itself. Left shows the row's manager,
    // right fills the context menu.
    QTreeWidgetItem* item = table->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(table->viewport(), mouse, Qt::NoModifier, table->visualItemRect(item).center());
}

// The right-click menu of the manager table (the dialog's own menu, not the team menu).
QMenu* contextMenu(QWidget* dialog)
{
    // The search stops at the dialog's direct children, which leaves out the team menu because
    // that one belongs to its button. The menu can exist with no entries, so callers look at its
    // actions and not just at the pointer.
    const QList<QMenu*> menus = dialog->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.first();
}

// Triggers the club's entry without opening the menu, for the manager shown at that moment. A club
// already taken by one of the managers is missing from the menu, and asking for it fails here with
// its id.
void chooseTeam(QWidget* dialog, int32_t teamId)
{
    QAction* action = teamAction(child<QPushButton>(dialog, "LeagueCombo")->menu(), teamId);
    ASSERT_NE(action, nullptr) << teamId;
    action->trigger();
}

TEST_F(ManagerDialogs, ManagersAreAddedShownAndRemovedThroughTheTable)
{
    AddManagerDialog* dialog = openAddManager();
    auto* table = child<Table>(dialog, "alternate_row_color");
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("Joe Average (no team)"));
    const CPersonal* first = dialog->setup().manager();
    // Four ratings are sampled from the record of a newly made manager, each of which has to lie
    // between 5 and 13, both included.
    for (uint16_t rating : {first->negotiating, first->playerManagement, first->coachingGoalies, first->evaluatePotential})
        EXPECT_TRUE(rating >= 5 && rating <= 13) << rating;

    // With one manager a right click offers nothing.
    clickRowManagerDialogs(table, 0, Qt::RightButton);
    ASSERT_NE(contextMenu(dialog), nullptr);
    EXPECT_TRUE(contextMenu(dialog)->actions().isEmpty());

    auto* firstName = child<LineEdit>(dialog, "_FirstName");
    firstName->setText(QStringLiteral("Anna"));
    // The name was typed but editingFinished was not sent, so the button itself must store the
    // shown manager before it makes and shows the next one. Otherwise "Anna" would be lost when
    // the fields are refilled.
    click(buttonWithText(dialog, QStringLiteral("ADD ADDITIONAL MANAGER")));
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("Anna Average (no team)")) << "the shown manager was stored";
    EXPECT_EQ(firstName->text(), QStringLiteral("Joe")) << "the new manager is shown";

    // The new manager is the one shown, so club 1 goes to the second row. The click on row 0 then
    // shows the first manager again, from whose menu that club must now be missing.
    chooseTeam(dialog, 1);
    clickRowManagerDialogs(table, 0);
    EXPECT_EQ(firstName->text(), QStringLiteral("Anna"));
    EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("Joe Average (%1)").arg(g_TeamList.at(1)->GetFullName()));
    EXPECT_EQ(teamAction(child<QPushButton>(dialog, "LeagueCombo")->menu(), 1), nullptr)
        << "a club one manager chose is not offered to the others";

    // Remove the first manager: the other is shown and every id is its list position again.
    clickRowManagerDialogs(table, 0, Qt::RightButton);
    QMenu* menu = contextMenu(dialog);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Remove Manager"));
    menu->actions().first()->trigger();
    // The entry was triggered directly and not clicked, so the menu opened by the right click is
    // still up and has to be closed by hand before it can catch later clicks.
    menu->hide();
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(firstName->text(), QStringLiteral("Joe"));
    EXPECT_EQ(HumanManagerSetup::humanManagerCount(), 1);
    // Managers are found by their position in this list, through g_CurrentManagerIndex for
    // example, so after a removal the ids behind the gap have to move up with the positions.
    for (int i = 0; i < g_PersonalList.size(); ++i)
        EXPECT_EQ(g_PersonalList.at(i)->id, i);
}

TEST_F(ManagerDialogs, PasswordsThatDisagreeAreToldAndStoredOnlyAsAVerifier)
{
    AddManagerDialog* dialog = openAddManager();
    QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
    QSignalSpy opened(dialog, SIGNAL(OpenProgressBar(int)));
    auto* use = child<QCheckBox>(dialog, "_UsePassword");
    auto* first = child<LineEdit>(dialog, "_Password1");
    auto* second = child<LineEdit>(dialog, "_Password2");
    const CPersonal* manager = dialog->setup().manager();

    use->setChecked(true);
    first->setText(QStringLiteral("puck-2020"));
    second->setText(QStringLiteral("puck-2021"));
    // Leaving the second field is what compares the two. On a mismatch nothing is stored and the
    // texts stay, whereas a match stores the verifier and empties both fields.
    emit second->editingFinished();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Error!"));
    EXPECT_FALSE(manager->HasPasswordVerifier());
    EXPECT_EQ(second->text(), QStringLiteral("puck-2021")) << "the fields stay for the correction";

    // OK does not start a game with an unconfirmed password.
    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(opened.count(), 0);

    second->setText(QStringLiteral("puck-2020"));
    emit second->editingFinished();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(manager->usePassword);
    EXPECT_TRUE(manager->HasPasswordVerifier());
    EXPECT_TRUE(manager->CheckPassword(QStringLiteral("puck-2020")));
    EXPECT_NE(manager->passwordVerifier, QStringLiteral("puck-2020"));
    EXPECT_TRUE(use->isChecked());
    EXPECT_TRUE(first->text().isEmpty()) << "a stored password is never shown";
    EXPECT_TRUE(second->text().isEmpty());

    // Unticking removes the stored verifier as well as the flag, so no old password stays behind
    // in the record of a manager who no longer uses one.
    use->setChecked(false);
    EXPECT_FALSE(manager->usePassword);
    EXPECT_FALSE(manager->HasPasswordVerifier());
}

// "Use Password" ticked with both fields left empty stores no password: the manager would be open to anyone while
// the box says he is protected. OK names him and starts nothing; the box stays ticked for the user to finish.
TEST_F(ManagerDialogs, AUsePasswordTickWithoutAPasswordIsToldAndStartsNoGame)
{
    const struct
    {
        const char* name;
        bool earlierManager;  // the ticked box is an earlier manager's, another one is shown
    } cases[] = {{"the manager shown", false}, {"an earlier manager", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddManagerDialog* dialog = openAddManager();
        QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
        QSignalSpy opened(dialog, SIGNAL(OpenProgressBar(int)));
        auto* use = child<QCheckBox>(dialog, "_UsePassword");
        // The name differs from the default "Joe", so in the second case the message can be seen
        // to name the manager with the ticked box and not the one shown.
        child<LineEdit>(dialog, "_FirstName")->setText(QStringLiteral("Anna"));
        use->setChecked(true);
        // Fetched before the button is clicked: adding a manager makes setup().manager() return
        // the new one, while the checks below are about the one who was ticked.
        const CPersonal* ticked = dialog->setup().manager();
        if (c.earlierManager)
            click(buttonWithText(dialog, QStringLiteral("ADD ADDITIONAL MANAGER")));
        EXPECT_EQ(messages.count(), 0) << "ticking the box alone is no mistake yet";
        click(buttonWithText(dialog, QStringLiteral("OK")));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Error!"));
        EXPECT_EQ(messages.first().at(1).toString(),
                  QStringLiteral("Anna Average has \"Use Password\" ticked but no password. Please enter the password "
                                 "in both fields, or untick \"Use Password\"."));
        EXPECT_EQ(opened.count(), 0) << "nothing starts";
        EXPECT_TRUE(ticked->usePassword);
        EXPECT_FALSE(ticked->HasPasswordVerifier());
        // The second case expects 2 and not 3, so the manager set up in the first case must no
        // longer be in the list when the second dialog counts its own.
        EXPECT_EQ(HumanManagerSetup::humanManagerCount(), c.earlierManager ? 2 : 1) << "the managers stay as set up";
        delete dialog;
    }
    // Given a password in both fields, nothing stands in the way.
    AddManagerDialog* dialog = openAddManager();
    child<QCheckBox>(dialog, "_UsePassword")->setChecked(true);
    child<LineEdit>(dialog, "_Password1")->setText(QStringLiteral("blue-line"));
    auto* second = child<LineEdit>(dialog, "_Password2");
    second->setText(QStringLiteral("blue-line"));
    emit second->editingFinished();
    // passwordProblem is static and looks at the managers in the global list, not at one dialog's
    // fields. An empty text means that none of them stands in the way of a start.
    EXPECT_TRUE(HumanManagerSetup::passwordProblem().isEmpty());
    delete dialog;
}

TEST_F(ManagerDialogs, TwoManagersMayNotRunAFarmOrJuniorClubAndACorrectedSetUpStartsTheGame)
{
    struct Case {
        const char* name;
        bool farm;      // club 1 has a parent club
        bool junior;    // the league is a junior league
        const char* text;
    };
    // The first two cases set one condition each. The third sets both and expects the farm text,
    // which fixes the order in which the rules are told.
    const Case cases[] = {
        {"farm", true, false, "It's not possible to manage farm teams in an online league."},
        {"junior", false, true, "It's not possible to manage junior league teams in an online league."},
        {"farm before junior", true, true, "It's not possible to manage farm teams in an online league."},
    };
    for (const Case& c : cases) {
        // A parent of 3 makes club 1 a farm club, while -1 stands for none. Both values are
        // written in each round, so nothing is carried over from the case before.
        g_TeamList.at(1)->parentTeams[0] = c.farm ? 3 : -1;
        g_LeagueList.at(0)->m_iLeagueType = c.junior ? LEAGUE_MAJOR_JUNIOR : LEAGUE_SENIOR;
        AddManagerDialog* dialog = openAddManager();
        QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
        QSignalSpy opened(dialog, SIGNAL(OpenProgressBar(int)));
        // The first manager takes club 0 and the second club 1, so in the farm case just one of
        // the two clubs breaks the rule, and that is enough for a refusal.
        chooseTeam(dialog, 0);
        click(buttonWithText(dialog, QStringLiteral("ADD ADDITIONAL MANAGER")));
        chooseTeam(dialog, 1);
        click(buttonWithText(dialog, QStringLiteral("OK")));
        ASSERT_EQ(messages.count(), 1) << c.name;
        EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Attention"));
        EXPECT_TRUE(messages.first().at(1).toString().startsWith(QLatin1String(c.text))) << c.name;
        EXPECT_EQ(messages.first().at(3).toString(), QStringLiteral("CANCEL"));
        EXPECT_EQ(opened.count(), 0) << "nothing starts";
        // The dialog remembers the refusal, because it changes how a later successful OK ends: the
        // next test shows StartGame being sent in place of closeAddManagerDialog.
        EXPECT_TRUE(dialog->initRefused());
        EXPECT_EQ(HumanManagerSetup::humanManagerCount(), 2) << "the managers stay as set up";
        delete dialog;
    }
    g_TeamList.at(1)->parentTeams[0] = -1;
    g_LeagueList.at(0)->m_iLeagueType = LEAGUE_SENIOR;
}

TEST_F(ManagerDialogs, TheOkAfterARefusalStartsTheGameAndOneWithoutHandsItOver)
{
    g_TeamList.at(1)->parentTeams[0] = 3;
    AddManagerDialog* dialog = openAddManager();
    QSignalSpy handOver(dialog, SIGNAL(closeAddManagerDialog()));
    QSignalSpy started(dialog, SIGNAL(StartGame()));
    QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
    chooseTeam(dialog, 1);
    click(buttonWithText(dialog, QStringLiteral("ADD ADDITIONAL MANAGER")));
    chooseTeam(dialog, 2);
    click(buttonWithText(dialog, QStringLiteral("OK")));
    ASSERT_TRUE(dialog->initRefused());

    // One manager alone may run the farm club: remove the other.
    auto* table = child<Table>(dialog, "alternate_row_color");
    clickRowManagerDialogs(table, 1, Qt::RightButton);
    contextMenu(dialog)->actions().first()->trigger();
    contextMenu(dialog)->hide();
    // Read after the removal, since taking a manager out of the list renumbers the ids, and an
    // index fetched earlier could point at another record.
    const int32_t index = dialog->setup().managerIndex();
    click(buttonWithText(dialog, QStringLiteral("OK")));
    EXPECT_EQ(messages.count(), 1) << (messages.count() > 1 ? qPrintable(messages.last().at(1).toString()) : "");
    // After an earlier refusal the dialog starts the game itself through StartGame. The second
    // half of the test runs without a refusal and expects the two counts the other way round.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(handOver.count(), 0);
    EXPECT_EQ(g_CurrentManagerIndex, index);
    EXPECT_EQ(g_PersonalList.at(index)->teamId, 1);
    g_TeamList.at(1)->parentTeams[0] = -1;

    // Without a refusal, two managers on clubs: the game is handed over and nobody is the current manager.
    AddManagerDialog* second = openAddManager();
    QSignalSpy secondHandOver(second, SIGNAL(closeAddManagerDialog()));
    QSignalSpy secondStarted(second, SIGNAL(StartGame()));
    chooseTeam(second, 0);
    child<QCheckBox>(second, "_Commissioner")->setChecked(true);
    click(buttonWithText(second, QStringLiteral("ADD ADDITIONAL MANAGER")));
    chooseTeam(second, 3);
    click(buttonWithText(second, QStringLiteral("OK")));
    EXPECT_EQ(secondHandOver.count(), 1);
    EXPECT_EQ(secondStarted.count(), 0);
    // With two managers there is no single current one, and the global then holds 0xFFFF (65535).
    // The marker is this value and not -1, which matters wherever the index is compared.
    EXPECT_EQ(g_CurrentManagerIndex, 0xFFFF);
    EXPECT_TRUE(QFile::exists(game.gameDir().filePath(QStringLiteral("personal.dat"))));
}

}  // namespace

// A manager's name that would show as another (a right-to-left override, a lone zero-width space) is refused in both
// set-ups, with its reason: the record keeps the name it had, the field keeps what was typed, and the new game's
// set-up stays on the personal page until the name is mended.
TEST_F(ManagerDialogs, AManagersNameThatWouldShowAsAnotherIsRefusedWithItsReason)
{
    // The first name has visible letters followed by a character that cannot be seen, the second
    // has nothing visible at all, so a check for an empty text alone would let both through.
    const QString names[] = {QStringLiteral("Mats\u202E"), QStringLiteral("\u200B")};
    {
        CreateManagerDialog* dialog = openCreateManager();
        QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
        click(buttonWithText(dialog, QStringLiteral("Yes")));
        auto* lastName = child<LineEditYellow>(dialog, "_LastName");
        const CPersonal* manager = dialog->model().manager();
        ASSERT_NE(manager, nullptr);
        for (const QString& typed : names) {
            SCOPED_TRACE(typed.toStdString());
            lastName->setText(typed);
            emit lastName->editingFinished();
            EXPECT_EQ(manager->lastName->name, QStringLiteral("Average"));
            EXPECT_EQ(lastName->text(), typed) << "the field keeps what was typed";
            // Counted after the field has been left, so the one message expected below comes from
            // OK and not from the signal sent above. The second block counts before the signal
            // instead, because there leaving the field must itself give the message.
            const int before = messages.count();
            click(buttonWithText(dialog, QStringLiteral("OK")));
            ASSERT_EQ(messages.count(), before + 1);
            EXPECT_TRUE(messages.last().at(1).toString().startsWith(QStringLiteral("A last name ")))
                << messages.last().at(1).toString().toStdString();
            EXPECT_EQ(dialog->model().page(), ManagerModel::PersonalPage);
        }
        // No editingFinished is sent for the mended name, so OK has to read the field itself,
        // store the name and only then move on to the news page.
        lastName->setText(QStringLiteral("Lindqvist"));
        click(buttonWithText(dialog, QStringLiteral("OK")));
        EXPECT_EQ(manager->lastName->name, QStringLiteral("Lindqvist"));
        EXPECT_EQ(dialog->model().page(), ManagerModel::NewsPage);
    }
    {
        AddManagerDialog* dialog = openAddManager();
        QSignalSpy messages(dialog, SIGNAL(openMessageDialogLong(QString, QString, QString, QString, QString)));
        auto* firstName = child<LineEdit>(dialog, "_FirstName");
        const CPersonal* manager = dialog->setup().manager();
        ASSERT_NE(manager, nullptr);
        // The name is taken from the record and not written out, so the check holds whatever
        // default the new manager was given.
        const QString had = manager->firstName->name;
        for (const QString& typed : names) {
            SCOPED_TRACE(typed.toStdString());
            const int before = messages.count();
            firstName->setText(typed);
            emit firstName->editingFinished();
            ASSERT_EQ(messages.count(), before + 1);
            EXPECT_TRUE(messages.last().at(1).toString().startsWith(QStringLiteral("A first name ")))
                << messages.last().at(1).toString().toStdString();
            EXPECT_EQ(manager->firstName->name, had);
            EXPECT_EQ(firstName->text(), typed);
        }
    }
}
