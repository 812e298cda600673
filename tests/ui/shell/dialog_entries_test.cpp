// The dialogs' entries: every kind of dialog a family registers opens from its request alone on the real window, in
// a small open game, and shows the dialog of its class with the request's values; a kind nobody registered opens
// nothing, and a dialog a test registers opens down the same road.
#include "app/navigation/dialog_request.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "app/shell/screen_entries.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DialogEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        noteShellWindows();
    }
    void TearDown() override
    {
        closeEverything();
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The windows the shell shows over the screen: its dialogs, tracked or not, and the cards and popups.
    QList<QWidget*> windowsOnTop() const
    {
        QList<QWidget*> windows;
        for (QWidget* child : base->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child != base->currentScreen() && !before.contains(child))
                windows << child;
        }
        return windows;
    }
    // The shell's own children on view (the top bar, the background labels), which are no dialogs.
    void noteShellWindows()
    {
        before.clear();
        for (QWidget* child : base->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                before.insert(child);
    }
    void closeEverything()
    {
        for (int i = 0; i < 8 && base->currentDialog(); ++i) {
            base->closeDialog();
            settle();
        }
        for (QWidget* window : windowsOnTop())
            window->close();
        settle();
        for (QWidget* window : windowsOnTop())
            delete window;
        settle();
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    // The shell's own children before a dialog opens (the top bar, the background), which are not dialogs.
    QSet<QWidget*> before;
};

// A dialog of its own that no family of the program has: what a new dialog brings.
class EntryProbeDialog : public BaseDialog
{
public:
    EntryProbeDialog(QWidget* parent, int value)
        : BaseDialog(parent, 400, 300, QStringLiteral("Probe"), QString(), QStringLiteral("OK"), QString(), QString()),
          value(value)
    {
    }
    int value;
};

void openEntryProbeDialog(ScreenHost& host, const DialogRequest& request)
{
    host.showDialog(new EntryProbeDialog(host.widget(), request.value));
}

}  // namespace

TEST_F(DialogEntriesTest, EveryRegisteredKindOpensTheDialogOfItsClassFromItsRequest)
{
    CTeam* own = game->world->teams.at(0);
    CTeam* other = game->world->teams.at(2);
    const int league = own->GetLeagueId();
    auto* scout = new CPersonal;
    scout->job = JOB_SCOUT;
    scout->teamId = own->id;
    NameEntry first, last;
    first.name = QStringLiteral("Ada");
    last.name = QStringLiteral("Lind");
    scout->SetFirstName(&first);
    scout->SetLastName(&last);
    g_PersonalList.append(scout);
    scout->id = g_PersonalList.size() - 1;

    struct Row
    {
        DialogRequest request;
        const char* shown;  // the class of the window the request shows
    };
    const Row rows[] = {
        {DialogRequest::saveAs(), "SaveAsDialog"},
        {DialogRequest::saveQuickstart(), "SaveQuickstartDialog"},
        {DialogRequest::selectGm(false), "SelectGmDialog"},
        {DialogRequest::addRemoveGms(), "AddRemoveGmDialog"},
        {DialogRequest::startScreenFromGame(), "StartScreen"},
        {DialogRequest::closeGame(), "CloseGameDialog"},
        {DialogRequest::simToDate(), "SimToDateDialog"},
        {DialogRequest::applyForJob(-1, other->id), "ApplyForJobDialog"},
        {DialogRequest::signStaff(-1, scout->id), "SignStaffDialog"},
        {DialogRequest::addScoutJob(scout->id), "AddScoutJobDialog"},
        {DialogRequest::achievements(false), "AchievementDialog"},
        {DialogRequest::endOfSeason(league), "EndOfSeasonDialog"},
        {DialogRequest::endOfCareer(), "EndOfCareerDialog"},
        {DialogRequest::createManager(), "CreateManagerDialog"},
        {DialogRequest::popupMenu(3), "ComplexMenuDialog"},
        {DialogRequest::message(MessageRequest{"Attention!", "A short story.", "OK", QString(), QString(), false}),
         "MessageDialog"},
        {DialogRequest::question(0, QStringLiteral("Two first-round picks.")), "QuestionDialog"},
        {DialogRequest::rosterLimit(10, own->id, DialogSubject::selection()), "RosterLimitDialog"},
        {DialogRequest::filter(), "FilterDialog"},
        {DialogRequest::tacticPicker(0), "SelectTacticDialog"},
        {DialogRequest::gameTacticPicker(9, true), "SelectTacticDialogGame"},
        {DialogRequest::rolePicker(0, 2, true), "SelectRoleDialog"},
        {DialogRequest::gameRolePicker(0, 2, true, true), "SelectRoleDialogGame"},
        {DialogRequest::gameOptions(DialogRequest::BreakGoals), "GameOptionsDialog"},
        {DialogRequest::colourPicker(0xff2040c0u), "QColorDialog"},
        {DialogRequest::help(1), "HelpDialog"},
        {DialogRequest::loadGame(), "LoadGameDialog"},
        {DialogRequest::enterGameName(MessageRequest{"Name", "Name:", "OK", "CANCEL", QString(), false}, false),
         "EnterGameNameDialog"},
        {DialogRequest::loadQuickstart(), "LoadQuickstartDialog"},
        {DialogRequest::selectLeagues(), "SelectLeaguesDialog"},
        {DialogRequest::addManager(), "AddManagerDialog"},
        {DialogRequest::startHistorical(false), "StartHistoricalDialog"},
        {DialogRequest::startHistoricalChallenge(), "StartHistChallengeDialog"},
        {DialogRequest::quickstartBuilder(), "StartGameDialog"},
        {DialogRequest::about(), "AboutDialog"},
        {DialogRequest::newUser(), "CreateNewUserDialog"},
        {DialogRequest::createItem(2, QStringLiteral("Harbour jerseys"), QStringLiteral("Blue")), "CreateItemDialog"},
        {DialogRequest::nominateForHof(-1), "NominateForHofDialog"},
        {DialogRequest::voteForHof(-1), "VoteForHofDialog"},
        {DialogRequest::assignNumbers(-1), "AssignNumbersDialog"},
        {DialogRequest::changeNumbers(-1), "ChangeNumbersDialog"},
        {DialogRequest::createShortlist(), "CreateShortlistDialog"},
        {DialogRequest::clearShortlist(0), "ClearShortlistDialog"},
        {DialogRequest::deleteShortlist(0), "DeleteShortlistDialog"},
        {DialogRequest::teamCard(other->id), "TeamInfoScreen"},
    };
    // Kinds this world cannot show, each opened down its road by a test of its own: the fictional-game wizard
    // reads the base data of a new world (FictionalWizard), a player's in-game card lies over a game being played
    // (MatchDayFlow).
    const QSet<int> elsewhere{DialogRequest::StartFictional, DialogRequest::GamePlayerCard};

    QSet<int> inTable;
    QStringList wrong;
    for (const Row& row : rows) {
        inTable.insert(row.request.kind);
        SCOPED_TRACE(row.request.describe().toStdString());
        ASSERT_NE(dialogEntry(row.request.kind), nullptr) << row.shown << " has no entry";
        noteShellWindows();
        const ScreenBase* screenBefore = base->currentScreen();
        // The manager set-ups add their new managers to the world at once; they go again with the dialog.
        const int persons = g_PersonalList.size();
        base->openDialog(row.request);
        settle();
        QStringList shown;
        for (QWidget* window : windowsOnTop())
            shown << QString::fromLatin1(window->metaObject()->className());
        if (base->currentScreen() != screenBefore && base->currentScreen())
            shown << QString::fromLatin1(base->currentScreen()->metaObject()->className());
        if (!shown.contains(QLatin1String(row.shown)))
            wrong << QStringLiteral("%1: %2 shows [%3]")
                         .arg(row.request.describe(), QLatin1String(row.shown), shown.join(QStringLiteral(", ")));
        closeEverything();
        while (g_PersonalList.size() > persons)
            delete g_PersonalList.takeLast();
        if (base->currentScreen() != screenBefore)
            base->openScreen(ScreenRequest::home());
        settle();
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();

    // Every kind the program has is registered (the online league's team file has no dialog yet), and is in the
    // table or opened elsewhere.
    for (int kind = DialogRequest::None + 1; kind < DialogRequest::KindCount; ++kind) {
        if (kind == DialogRequest::CreateTeamFile)
            continue;
        EXPECT_NE(dialogEntry(DialogRequest::Kind(kind)), nullptr) << "kind " << kind << " has no entry";
        EXPECT_TRUE(inTable.contains(kind) || elsewhere.contains(kind)) << "kind " << kind << " not in the table";
    }
    g_PersonalList.removeAll(scout);
    delete scout;
}

TEST_F(DialogEntriesTest, TheRequestsValuesReachTheDialog)
{
    base->openDialog(DialogRequest::message(MessageRequest{"Attention!", "A long story.", "OK", QString(), QString(), true}));
    auto* message = qobject_cast<MessageDialogLong*>(base->currentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(), QStringLiteral("A long story."));
    closeEverything();

    // The asker's side reaches the same road through the dialog host.
    askQuestion(15, QStringLiteral("Two first-round picks."));
    auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
    ASSERT_NE(question, nullptr);
    auto* text = question->findChild<QLabel*>(QStringLiteral("question_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QStringLiteral("Two first-round picks."))) << text->text().toStdString();
}

TEST_F(DialogEntriesTest, AKindWithoutAnEntryOpensNothingAndANewDialogOpensDownTheSameRoad)
{
    ASSERT_EQ(dialogEntry(DialogRequest::CreateTeamFile), nullptr);
    base->openDialog(DialogRequest::createTeamFile());
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);

    // A dialog the program does not have, registered as a family registers its own (here for the team file).
    const DialogEntries entries{{DialogRequest::CreateTeamFile, &openEntryProbeDialog}};
    DialogRequest request = DialogRequest::createTeamFile();
    request.value = 7;
    base->openDialog(request);
    auto* probe = dynamic_cast<EntryProbeDialog*>(base->currentDialog());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    closeEverything();
    EXPECT_EQ(base->currentDialog(), nullptr);
}
