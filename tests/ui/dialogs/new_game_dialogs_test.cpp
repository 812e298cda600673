// The first dialogs of a new standard game offscreen: the game name handed on as typed, and the choice of playable
// leagues on a small world with a table of coupled leagues of its own.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/playable_leagues.h"
#include "support/choice_leagues.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/select_leagues_dialog.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/teams/team.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A host window of the program's size for the dialogs.
class NewGameDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals carry the same 1280 by 900 as the host, so code that reads them and code
        // that asks the parent widget agree on the size.
        g_WindowWidth = 1280;
        g_WindowHeight = 900;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 900);
        host->show();
    }
    void TearDown() override
    {
        // Deleting the host also deletes every dialog still parented to it, so a test may leave
        // its dialog open.
        host.reset();
        g_WindowWidth = 1024;
        g_WindowHeight = 576;
    }

    // Declared before the host, so it is constructed earlier and destroyed later than the host and
    // its dialogs.
    rkv_test::ConnectionGuard guard;
    std::unique_ptr<QWidget> host;
};

// ---- game name --------------------------------------------------------------------------------------------

TEST_F(NewGameDialogs, TheNameGoesOutAsTypedWithTheFixedDatabaseOnOkAndOnReturn)
{
    // QSignalSpy stores arguments as QVariant and finds their types by name at run time, so the
    // alias must be registered under the spelling used in the signal's signature.
    qRegisterMetaType<USHORT>("USHORT");
    struct Case
    {
        bool career;
        bool byReturn;
    };
    // Both values of the career flag and both ways of confirming occur, though not every pairing:
    // a standard game is confirmed by Return only.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        // On the stack although it has a parent: it is destroyed at the end of each pass, before
        // the host, and takes itself off the host's list of children.
        EnterGameNameDialog dialog(host.get(), QStringLiteral("Enter a name for the game ..."),
                                   QStringLiteral("Name:"), QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
        // Set after construction and expected back as the last argument of okReaction.
        dialog.careerMode = c.career;
        dialog.show();
        auto* edit = dialog.findChild<LineEditYellow*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty()) << "no initial name";
        QSignalSpy okReaction(&dialog, SIGNAL(okReaction(QString, QString, USHORT, bool, bool)));
        QSignalSpy closed(&dialog, SIGNAL(closeDialog()));

        // Two leading spaces, a double one in the middle and one at the end would each show up
        // trimming or collapsing done by the dialog.
        QTest::keyClicks(edit, QStringLiteral("  Sunday  Skaters "));
        if (c.byReturn)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            dialog.findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();

        // Return can reach both the edit and a default button, so the count shows that one key
        // press is not reported twice.
        ASSERT_EQ(okReaction.size(), 1) << c.career << c.byReturn;
        const QList<QVariant> args = okReaction.at(0);
        EXPECT_EQ(args.at(0).toString(), QStringLiteral("  Sunday  Skaters ")) << "the shell trims and checks";
        EXPECT_EQ(args.at(1).toString(), QString());
        // The same 1 that the entry of dbCombo carries as its data, checked in the next test.
        EXPECT_EQ(args.at(2).value<USHORT>(), 1);
        EXPECT_FALSE(args.at(3).toBool());
        EXPECT_EQ(args.at(4).toBool(), c.career);
        EXPECT_TRUE(closed.isEmpty()) << "the dialog does not close itself";
    }
}

TEST_F(NewGameDialogs, TheNameDialogOffersOnlyTheOpeningNightDatabaseAndCutsNoName)
{
    // The last argument is the initial name. The test above leaves it out and finds the edit
    // empty.
    EnterGameNameDialog dialog(host.get(), QStringLiteral("Enter a name for the game ..."), QStringLiteral("Name:"),
                               QStringLiteral("OK"), QStringLiteral("CANCEL"), QString(), QStringLiteral("Old"));
    dialog.show();
    auto* edit = dialog.findChild<LineEditYellow*>();
    EXPECT_EQ(edit->text(), QStringLiteral("Old"));
    // focusWidget() names the child that holds the focus within this window even when the window
    // is not the active one, so the check also works offscreen.
    EXPECT_EQ(dialog.focusWidget(), edit) << "the name is typed at once, not after a click";
    edit->clear();
    // A long name is kept whole for the check to refuse with its reason, not cut without a word.
    QTest::keyClicks(edit, QString(300, QLatin1Char('x')));
    // A maximum length below 300 set on the edit would drop the surplus keys silently and give a
    // smaller count here.
    EXPECT_EQ(edit->text().size(), 300);

    auto* db = dialog.findChild<ComboBoxYellow*>(QStringLiteral("dbCombo"));
    ASSERT_NE(db, nullptr);
    // The box is shown but disabled, so its one selected entry cannot be changed by the user.
    EXPECT_FALSE(db->isEnabled());
    EXPECT_EQ(db->currentData().toInt(), 1);
    auto* random = dialog.findChild<CheckBoxYellow*>(QStringLiteral("_random_names"));
    ASSERT_NE(random, nullptr);
    EXPECT_FALSE(random->isVisible());
    EXPECT_FALSE(random->isChecked());
    QStringList messages;
    // Hidden labels of the same object name are passed over, so the list holds only what the user
    // can read, in the order of the dialog's children.
    for (const QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("dialog_msg")))
        if (label->isVisible())
            messages << label->text();
    EXPECT_EQ(messages, (QStringList{"Name:", "Database:"}));
}

// ---- playable leagues -------------------------------------------------------------------------------------

// The fixture's top league (0, Canada) and a second base league, then switchable leagues with abbreviations
// of this world's own: three juniors that move together, a ladder of two, a locked league and one without a
// nation. The ladder's lower league names the top league when deselected: the base leagues must not follow.
class PlayableLeaguesDialog : public NewGameDialogs
{
protected:
    PlayableLeaguesDialog()
    {
        world.league->m_sAbbreviation = QStringLiteral("TOP");
        world.league->m_nNationIndex = 0;
        // The second league in the list, which is why the tests reach this base league as
        // g_LeagueList.at(1).
        rkv_test::appendChoiceLeague("SEC", 0);
        for (const char* junior : {"JRA", "JRB", "JRC"})
            rkv_test::appendChoiceLeague(junior, 0, 0.6);
        upper = rkv_test::appendChoiceLeague("UPP", 2);
        lower = world.addLeague(2);
        lower->m_sAbbreviation = QStringLiteral("LOW");
        lower->m_nNationIndex = 2;
        lower->m_dLevel = 0.7;
        locked = rkv_test::appendChoiceLeague("LCK", 1);
        rkv_test::appendChoiceLeague("NON", 9999);
        // Has to follow the last league with teams, so that the lower league's teams have players
        // too; the test of OK checks which rosters become empty.
        world.generateRosters();
        // Runs after the last league is added because every league gets one relation entry per
        // league in the list. With the nine leagues here each list holds nine zeros; filled
        // earlier, the lists would be too short.
        for (CLeague* league : qAsConst(g_LeagueList)) {
            league->m_bActive = true;
            league->m_bPlayable = true;
            league->m_lLeagueRelations = QList<int32_t>();
            for (int i = 0; i < g_LeagueList.size(); ++i)
                league->m_lLeagueRelations.append(0);
        }

        couplings.locked = QStringList{QStringLiteral("LCK")};
        couplings.together = {{QStringLiteral("JRA"), QStringLiteral("JRB"), QStringLiteral("JRC")}};
        // A row reads: the new state, the leagues clicked, the leagues that follow. Switching LOW
        // on also switches UPP on, and switching UPP off names LOW and TOP. LOW off and UPP on
        // have no row and so move nothing else.
        couplings.rows = {{true, {QStringLiteral("LOW")}, {QStringLiteral("UPP")}},
                          {false, {QStringLiteral("UPP")}, {QStringLiteral("LOW"), QStringLiteral("TOP")}}};
    }

    // The dialog belongs to the host. A test either deletes it or leaves it to TearDown.
    SelectLeaguesDialog* open()
    {
        auto* dialog = new SelectLeaguesDialog(host.get(), QStringLiteral("Select Playable Leagues"), QString(),
                                               QStringLiteral("OK"), QString(), QString());
        // Puts this world's table in place before the first click can look for coupled leagues.
        dialog->setCouplings(couplings);
        dialog->show();
        return dialog;
    }
    // Finds the box by the league's id in its object name and returns null when the league has
    // none, which the tests use to prove that a box is absent.
    static QCheckBox* box(QWidget* dialog, const CLeague* league)
    {
        return dialog->findChild<QCheckBox*>(QStringLiteral("_league_%1").arg(league->m_iId));
    }
    // A click on the box's indicator (a click beside its caption does not toggle it).
    static void click(QCheckBox* box)
    {
        // ASSERT needs a function that returns void, and on a null box it leaves only this helper,
        // so the test itself goes on to its next check.
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    }
    // Returns null for an unknown abbreviation. The tests dereference the result unchecked, so
    // they may pass only abbreviations set in the constructor.
    static CLeague* byAbbreviation(const char* abbreviation)
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            if (league->m_sAbbreviation == QLatin1String(abbreviation))
                return league;
        return nullptr;
    }
    // The abbreviations whose box is checked, and whether each box shows its league's flags.
    QStringList checked(QWidget* dialog)
    {
        QStringList out;
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (QCheckBox* b = box(dialog, league)) {
                // Every call thus also proves that the dialog and the world agree, whatever list
                // the caller goes on to compare.
                EXPECT_EQ(b->isChecked(), league->m_bPlayable) << qPrintable(league->m_sAbbreviation);
                EXPECT_EQ(PlayableLeagues::isDeselected(*league), !league->m_bPlayable);
                if (b->isChecked())
                    out << league->m_sAbbreviation;
            }
        // Sorted, so the expected lists in the tests are alphabetical and do not depend on the
        // order of g_LeagueList, where UPP stands before LOW.
        out.sort();
        return out;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the host and its
    // dialogs are gone before the leagues they show.
    rkv_test::FixtureWorld world{2};
    PlayableLeagues::Couplings couplings;
    CLeague* upper = nullptr;
    CLeague* lower = nullptr;
    CLeague* locked = nullptr;
};

TEST_F(PlayableLeaguesDialog, TheIntroductionWritesHyphenatedWordsWithoutSpaces)
{
    SelectLeaguesDialog* dialog = open();
    bool found = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Select your playable leagues"))) {
            found = true;
            EXPECT_TRUE(label->text().contains(QStringLiteral("the non-playable leagues"))) << label->text().toStdString();
        }
    // Without this the test would pass when no label begins with the expected words, since the
    // check in the loop would never run.
    EXPECT_TRUE(found);
}

TEST_F(PlayableLeaguesDialog, BaseLeaguesAreListedAsFixedAndEveryOtherLeagueOfANationGetsABox)
{
    SelectLeaguesDialog* dialog = open();
    EXPECT_EQ(box(dialog, world.league), nullptr);
    EXPECT_EQ(box(dialog, g_LeagueList.at(1)), nullptr);
    EXPECT_EQ(box(dialog, byAbbreviation("NON")), nullptr) << "no nation, no box";
    // The constructor made every league playable, so all six boxes start checked, the locked one
    // included: locking disables its box but does not clear it.
    EXPECT_EQ(checked(dialog), (QStringList{"JRA", "JRB", "JRC", "LCK", "LOW", "UPP"}));
    EXPECT_FALSE(box(dialog, locked)->isEnabled());
    EXPECT_TRUE(box(dialog, upper)->isEnabled());

    QStringList headings;
    for (const QLabel* label : dialog->findChildren<QLabel*>(QStringLiteral("entry_label")))
        headings << label->text();
    // The three juniors share the one heading for Canada, and the league without a nation adds
    // none.
    EXPECT_EQ(headings, (QStringList{"Base Leagues (Fixed)", "Canada", "Sweden", "The United States"}));
    delete dialog;
}

TEST_F(PlayableLeaguesDialog, AClickOnABoxSwitchesItsCoupledLeaguesButNeverABaseLeague)
{
    SelectLeaguesDialog* dialog = open();
    struct Case
    {
        const char* clicked;
        QStringList checkedAfter;
    };
    // The cases run on one dialog, each from the state the last one left. JRB off takes JRA and
    // JRC along, and JRC brings all three back. UPP off takes LOW, LOW on brings UPP back, and the
    // second click on LOW switches off LOW alone.
    const Case cases[] = {
        {"JRB", {"LCK", "LOW", "UPP"}},
        {"JRC", {"JRA", "JRB", "JRC", "LCK", "LOW", "UPP"}},
        {"UPP", {"JRA", "JRB", "JRC", "LCK"}},  // the row also names the top league: it stays
        {"LOW", {"JRA", "JRB", "JRC", "LCK", "LOW", "UPP"}},
        {"LOW", {"JRA", "JRB", "JRC", "LCK", "UPP"}},  // no row for the lower league switched off
    };
    for (const Case& c : cases) {
        click(box(dialog, byAbbreviation(c.clicked)));
        EXPECT_EQ(checked(dialog), c.checkedAfter) << c.clicked;
        // Checked separately because the base leagues have no box and so can never appear in the
        // list above.
        EXPECT_TRUE(world.league->m_bPlayable && g_LeagueList.at(1)->m_bPlayable) << c.clicked;
    }
    // The locked box ignores a click; the slot called with an id that has no box changes nothing.
    click(box(dialog, locked));
    EXPECT_TRUE(locked->m_bPlayable);
    // Called directly, since without a box there is nothing to click.
    dialog->changePlayable(byAbbreviation("NON")->m_iId);
    dialog->changePlayable(0);
    EXPECT_TRUE(byAbbreviation("NON")->m_bPlayable && world.league->m_bPlayable);
    delete dialog;
}

TEST_F(PlayableLeaguesDialog, SelectAndDeselectAllSwitchEveryBoxTheLockedOnesIncludedWithoutCoupling)
{
    SelectLeaguesDialog* dialog = open();
    // Both buttons have the same object name and are told apart only by their order among the
    // children. value() gives null when there are fewer, which the assertion below catches, and
    // the caption check confirms the order.
    auto* deselect = dialog->findChildren<QPushButton*>(QStringLiteral("dialog_button_cancel")).value(1);
    auto* select = dialog->findChildren<QPushButton*>(QStringLiteral("dialog_button_cancel")).value(0);
    ASSERT_TRUE(select && deselect);
    EXPECT_EQ(deselect->text(), QStringLiteral("DESELECT ALL"));
    deselect->click();
    EXPECT_TRUE(checked(dialog).isEmpty());
    // A disabled box only refuses clicks by the user; the button changes the locked league all the
    // same.
    EXPECT_FALSE(locked->m_bPlayable);
    EXPECT_FALSE(byAbbreviation("NON")->m_bPlayable) << "every shown league, with a box or not";
    EXPECT_TRUE(world.league->m_bPlayable && g_LeagueList.at(1)->m_bPlayable);
    // Starts with every box cleared, so a full list shows that each one was switched back on, the
    // locked one too.
    select->click();
    EXPECT_EQ(checked(dialog), (QStringList{"JRA", "JRB", "JRC", "LCK", "LOW", "UPP"}));
    delete dialog;
}

TEST_F(PlayableLeaguesDialog, OkPreparesTheWorldReportingProgressAndThenAsksToBeClosed)
{
    SelectLeaguesDialog* dialog = open();
    click(box(dialog, upper));  // the lower league follows
    ASSERT_FALSE(lower->m_bPlayable);

    // All four signals write into one list, so their order relative to each other is tested as
    // well. They are connected after the click on the box, so only what OK causes is recorded.
    QStringList events;
    QObject::connect(dialog, &SelectLeaguesDialog::OpenProgressBar,
                     [&](int max) { events << QStringLiteral("open %1").arg(max); });
    QObject::connect(dialog, &SelectLeaguesDialog::UpdateProgressBar,
                     [&](int step, const QString& text) { events << QStringLiteral("%1 %2").arg(step).arg(text); });
    QObject::connect(dialog, &SelectLeaguesDialog::CloseProgressBar, [&] { events << QStringLiteral("close bar"); });
    QObject::connect(dialog, &SelectLeaguesDialog::closeSelectLeaguesDialog,
                     [&] { events << QStringLiteral("close dialog"); });
    // click() returns after the connected lambdas have run, so the list is complete at the
    // comparison without waiting.
    dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();

    // The bar is opened with a maximum of 5 but only steps 1 to 4 are reported, and no "close bar"
    // may appear: the request to close the dialog comes last.
    EXPECT_EQ(events, (QStringList{"open 5", "1 Processing", "2 Processing", "3 Processing", "4 Processing",
                                   "close dialog"}));
    EXPECT_FALSE(upper->m_bPlayable || lower->m_bPlayable);
    EXPECT_TRUE(PlayableLeagues::isDeselected(*lower));
    // Tests both directions at once: teams of the deselected lower league must have lost their
    // players, and every other team must still have some.
    for (const CTeam* team : qAsConst(g_TeamList))
        EXPECT_EQ(team->franchiseRoster.isEmpty(), team->GetLeagueId() == lower->m_iId) << qPrintable(team->name);
    delete dialog;
}

}  // namespace
