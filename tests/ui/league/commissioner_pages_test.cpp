// The commissioner's pages in the running program, on a fixture league of four clubs on 1 July with the manager in
// commissioner mode: LEAGUE > Edit opens the rules editor and SAVE writes its fields, a league without its rules
// record offers no SAVE, the tools' EXPAND LEAGUE and CREATE PLAYER open their dialogs and OK does the work, TODAY'S
// EVENT opens the next-season page whose EDIT LEAGUE tab leads into the editor, and the league settings open from
// the league menu; on the X server, each page and dialog at 1920 x 1080 and 1440 x 900.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_player_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/expand_league_dialog.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/league/league_edit_screen.h"
#include "ui/screens/league/league_info_screen.h"
#include "ui/screens/league/league_settings_screen.h"
#include "ui/screens/league/next_season_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include "ui/dialogs/message_dialog.h"
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Finishes what a click has set going. processEvents() alone does not carry out deletions queued
// with deleteLater() here, so those are sent first. Without this, a closed screen, menu or dialog
// would still be there and findChild() could return it instead of its successor.
void settleCommissionerPages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The open game on 1 July, the manager in commissioner mode, the league with two divisions and a draft.
struct CommissionerGame
{
    // Opens a game with four clubs and shapes its league for the commissioner's pages. The current
    // league and club are selected before the upper bar is set up and updated, and the list
    // lengths are noted last, so the destructor can tell what a test has added.
    explicit CommissionerGame(rkv_test::ShellFixture& fx) : game(fx, 4)
    {
        base = game.base;
        world = game.world.get();
        league = world->league;
        league->m_bPlayable = true;
        league->m_sAbbreviation = QStringLiteral("NCHL");
        league->m_nNationIndex = 0;  // the new clubs' default cities are drawn from the league's nation
        league->SetDivisionName(0, QStringLiteral("Harbour"));
        league->SetDivisionName(1, QStringLiteral("Lakeshore"));
        // Whole-number division puts clubs 0 and 1 into division 0 and clubs 2 and 3 into division
        // 1.
        for (int i = 0; i < 4; ++i)
            world->teams.at(i)->divisionIndex = i / 2;
        world->generateRosters(3);
        // The year is kept and the day moved to 1 July, one of the conditions under which the
        // editor enables EXPAND LEAGUE.
        g_WorldState->current_date = QDate(g_WorldState->current_date.year(), 7, 1);
        g_WorldState->game_mode = 1;
        game.manager->commissionerMode = true;
        // The empty list of this object is installed only if no calendar is there yet. The
        // destructor checks for the same list before it takes it away, so a calendar set by
        // someone else is left alone.
        if (!leagueEventCalendar())
            setLeagueEventCalendar(&events);
        g_CurrentLeagueId = uint16_t(league->GetId());
        g_CurrentTeam = world->teams.at(0)->id;
        resetScreenHistory();
        game.bar->SetUpperArea();
        game.bar->UpdateUpperArea();
        // Lengths after the set-up. An expansion appends its arenas, drafts and staff, so whatever
        // lies beyond these lengths at the end came from the test.
        m_arenas = g_ArenaList.size();
        m_drafts = g_DraftList.size();
        m_staff = g_PersonalList.size();
    }
    // Takes down the pages first and the data after them: dialog and screen are closed and really
    // deleted before the arenas, drafts and people they may show are.
    ~CommissionerGame()
    {
        base->closeDialog();
        base->closeCurrentScreen();
        settleCommissionerPages();
        // What an expansion made belongs to no fixture: the schedules, arenas, drafts and staff.
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                each->ClearSchedule();
        // Trimming from the end leaves the older entries at their positions, and takeLast() has
        // the pointer out of the list before the object is deleted.
        while (g_ArenaList.size() > m_arenas)
            delete g_ArenaList.takeLast();
        while (g_DraftList.size() > m_drafts)
            delete g_DraftList.takeLast();
        while (g_PersonalList.size() > m_staff)
            delete g_PersonalList.takeLast();
        // The calendar is unset before its events are deleted, so that nothing can reach them
        // through it.
        if (leagueEventCalendar() == &events)
            setLeagueEventCalendar(nullptr);
        qDeleteAll(events);
        g_CurrentLeagueId = 0xFFFF;
    }

    // Declared first because base, world and league point into it. Members are destroyed in
    // reverse order after the destructor's body, so the game is still whole while the lists are
    // being trimmed.
    rkv_test::OpenGame game;
    BaseScreen* base = nullptr;
    rkv_test::FixtureWorld* world = nullptr;
    CLeague* league = nullptr;
    QList<LeagueEvent*> events;
    int m_arenas = 0;
    int m_drafts = 0;
    int m_staff = 0;
};

// Fixture for the tests that drive the pages through the real shell. The game sits behind a
// pointer so that TearDown can end it before the shell is stopped. Tests act through menus,
// requests and buttons, settle the pages after each step, and then ask current() or
// currentDialog() what is up.
class CommissionerPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = std::make_unique<CommissionerGame>(fx);
        base = g->base;
        // Opening the game may leave a dialog up. It is closed so that a dialog found later is one
        // the test has asked for.
        base->closeDialog();
        settleCommissionerPages();
    }
    void TearDown() override
    {
        g.reset();
        fx.stop();
    }

    // Returns the open screen if it is of the wanted type and nullptr otherwise, so a check
    // against nullptr is also a check that the right page has opened.
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // Opens the league menu in the upper bar and returns it, or nullptr if there is none. The
    // pages are settled before the search, so an earlier menu of the same name that is waiting to
    // be deleted is not picked up.
    TeamLeagueMenu* openLeagueMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        settleCommissionerPages();
        return base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    // Opens the league menu and clicks the visible entry with this caption. A failed ASSERT here
    // ends only this helper and not the test that called it, which is why the callers check for
    // themselves that the expected page is open.
    void clickMenuEntry(const QString& caption)
    {
        TeamLeagueMenu* menu = openLeagueMenu();
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisible())
                entry = button;
        ASSERT_NE(entry, nullptr) << qPrintable(caption);
        entry->click();
        settleCommissionerPages();
    }
    // Finds one of the editor's tools by its caption, or returns nullptr. The tools share the
    // object name "action", and hidden ones are passed over.
    QPushButton* toolButton(LeagueEditScreen* editor, const QString& text)
    {
        for (QPushButton* button : editor->findChildren<QPushButton*>(QStringLiteral("action")))
            if (button->text() == text && !button->isHidden())
                return button;
        return nullptr;
    }

    rkv_test::ConnectionGuard guard;
    // The game is built on this shell, so the shell is declared before it and outlives it.
    rkv_test::ShellFixture fx;
    std::unique_ptr<CommissionerGame> g;
    BaseScreen* base = nullptr;
};

TEST_F(CommissionerPages, TheRulesEditorOpensFromTheLeagueMenuAndSaves)
{
    clickMenuEntry(QStringLiteral("Edit"));
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->page(), 0);
    auto* save = editor->findChild<QPushButton*>(QStringLiteral("action_button"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isVisible());
    // The Rules tab of the strip turns the page.
    openScreen(ScreenRequest::leagueEdit(1).withStrip());
    settleCommissionerPages();
    // The same object must still be there: asking for another page of a screen that is already
    // open turns its page and does not build a new editor. The pointers and fields used below
    // depend on that.
    ASSERT_EQ(current<LeagueEditScreen>(), editor);
    EXPECT_EQ(editor->page(), 1);
    auto* dressed = editor->findChild<SpinBox*>(QStringLiteral("_DressedList"));
    auto* active = editor->findChild<SpinBox*>(QStringLiteral("_ActiveRoster"));
    ASSERT_TRUE(dressed && active);
    EXPECT_TRUE(dressed->isVisible());
    active->setValue(21);
    // The limit follows while typing, before anything is saved, so the form cannot hold more
    // dressed players than the active roster has.
    EXPECT_EQ(dressed->maximum(), 21) << "the dressed list follows the active roster";
    auto* name = editor->findChild<LineEdit*>(QStringLiteral("_Name"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Commissioner Cup League"));
    auto* points = editor->findChild<SpinBox*>(QStringLiteral("_PointsWin"));
    ASSERT_NE(points, nullptr);
    points->setValue(3);
    save->click();
    settleCommissionerPages();
    // One SAVE writes the name, the points and the roster size together.
    EXPECT_EQ(g->league->GetName(), QStringLiteral("Commissioner Cup League"));
    EXPECT_EQ(g->world->rules->PointsWin, 3);
    EXPECT_EQ(g->world->rules->ActiveRoster, 21);

    // A league whose rules record is missing says so and offers no SAVE.
    const uint16_t rulesIndex = g->league->m_nRulesIndex;
    // An index five past the end makes the league's rules impossible to find without removing the
    // record itself, which the checks below still read through world->rules.
    g->league->m_nRulesIndex = uint16_t(g_RulesList.size() + 5);
    editor->updateScreen();
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(editor->notice().contains(QStringLiteral("no rules record")));
    auto* notice = editor->findChild<QLabel*>(QStringLiteral("_EditNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), editor->notice());
    {
        // The save asked all the same (by the top bar's command, say) tells the notice again and writes nothing.
        RecordingDialogHost dialogs;
        editor->saveSlot();
        EXPECT_EQ(dialogs.messages, (QList<MessageRequest>{
                                        MessageRequest{"Attention", editor->notice(), "OK", QString(), QString(), false}}));
        // Still the 21 from the first save, so the refused save has touched nothing.
        EXPECT_EQ(g->world->rules->ActiveRoster, 21);
    }
    // The league gets its rules back before the fixture is taken down.
    g->league->m_nRulesIndex = rulesIndex;
}

// SAVE with the league's name emptied is refused with the reason, writes nothing and leaves every field as typed;
// a renamed league takes its logo file along instead of drawing a random one at the next load, and the versions of
// its logo for past seasons with it; the logo of another league whose name only begins alike stays.
TEST_F(CommissionerPages, TheRulesEditorRefusesAnEmptyNameAndARenamedLeagueKeepsItsLogo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The database holds its logo folder through an owning pointer, so the old object is deleted
    // before the temporary folder takes its place.
    delete g_DATABASE->m_pLeagueLogoDir;
    g_DATABASE->m_pLeagueLogoDir = new QDir(folder.path());
    QString before;
    g->league->GetLogoFileName(before, true);
    QImage logo(8, 8, QImage::Format_RGB32);
    // A plain green picture can be told from any other logo, so the check after the renaming
    // proves that the file was moved and not drawn anew. PNG keeps colours exactly, which allows
    // comparing a single pixel.
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(folder.filePath(before), "PNG"));
    // The file name without its four characters ".png". In this test the name hides the fixture's
    // base, the screen.
    const QString base = before.chopped(4);
    // The two forms a version for past seasons takes: a single year and a span of years.
    const QStringList versions = {QStringLiteral("_1990.png"), QStringLiteral("_2000-2009.png")};
    for (const QString& version : versions)
        ASSERT_TRUE(logo.save(folder.filePath(base + version), "PNG"));
    // Begins like the league's own file, but what follows is no year, so it has to be taken for
    // another league's logo and left where it is.
    const QString otherLeague = base + QStringLiteral("_west.png");
    ASSERT_TRUE(logo.save(folder.filePath(otherLeague), "PNG"));
    const QString stored = g->league->GetName();
    const int pointsWin = g->world->rules->PointsWin;

    clickMenuEntry(QStringLiteral("Edit"));
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    auto* save = editor->findChild<QPushButton*>(QStringLiteral("action_button"));
    auto* name = editor->findChild<LineEdit*>(QStringLiteral("_Name"));
    auto* points = editor->findChild<SpinBox*>(QStringLiteral("_PointsWin"));
    ASSERT_TRUE(save && name && points);
    // A value that surely differs from the stored one: 3, or 2 if the rules already say 3. With an
    // equal value a wrong write would go unnoticed.
    const int typedPoints = pointsWin == 3 ? 2 : 3;
    // A name of nothing but spaces counts as empty.
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        name->setText(QString::fromLatin1(typed));
        points->setValue(typedPoints);
        // A new recorder for each round, so the single message expected belongs to this attempt.
        RecordingDialogHost dialogs;
        save->click();
        settleCommissionerPages();
        EXPECT_EQ(dialogs.messages,
                  (QList<MessageRequest>{MessageRequest{"Attention", "A league needs a name; nothing was saved.", "OK",
                                                        QString(), QString(), false}}));
        EXPECT_EQ(g->league->GetName(), stored);
        EXPECT_EQ(g->world->rules->PointsWin, pointsWin) << "nothing was written";
        EXPECT_EQ(name->text(), QString::fromLatin1(typed)) << "the fields keep what was typed";
        EXPECT_EQ(points->value(), typedPoints);
    }

    name->setText(QStringLiteral("Harbour League"));
    save->click();
    settleCommissionerPages();
    ASSERT_EQ(g->league->GetName(), QStringLiteral("Harbour League"));
    // The points typed in the refused rounds were left in the field, and the save that succeeds
    // now takes them along.
    EXPECT_EQ(g->world->rules->PointsWin, typedPoints);
    QString after;
    g->league->GetLogoFileName(after, true);
    // The checks below need two different names: one file must be gone and the other must exist.
    ASSERT_NE(after, before);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(before)));
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(after)));
    EXPECT_EQ(QImage(folder.filePath(after)).pixelColor(0, 0), QColor(Qt::green));
    for (const QString& version : versions) {
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(base + version))) << qPrintable(version);
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(after.chopped(4) + version))) << qPrintable(version);
    }
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(otherLeague))) << "another league's logo is not a version";
    // The folder object is deleted and the pointer cleared, so the database does not go on
    // pointing at a directory that vanishes with this test.
    delete g_DATABASE->m_pLeagueLogoDir;
    g_DATABASE->m_pLeagueLogoDir = nullptr;
}

TEST_F(CommissionerPages, TheStructureSlotsAnswerByNameWithoutControlsOfTheirOwn)
{
    rkv_test::ConnectionGuard guard;
    g->league->SetConferenceName(0, QStringLiteral("East"));
    g->league->SetConferenceName(1, QStringLiteral("West"));
    g->league->SetDivisionName(4, QStringLiteral("Coast"));
    g->league->SetDivisionName(5, QStringLiteral("Lakes"));
    clickMenuEntry(QStringLiteral("Edit"));
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    const int clubs = g_TeamList.size();

    // A new club in division slot 6 stands in the second conference; it never joins the world's clubs.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "add_team_slot", Q_ARG(int, 6)));
    ASSERT_EQ(editor->structure().newTeams.size(), 1);
    // A bare pointer into the editor's pending structure, which owns the club. It holds until the
    // reload further down drops the new clubs and must not be used after that.
    const CTeam* added = editor->structure().newTeams.first().data();
    EXPECT_EQ(added->name, QStringLiteral("Teamname"));
    // The new club gets the next free id, as if it had been appended, although g_TeamList keeps
    // its length.
    EXPECT_EQ(added->id, clubs);
    EXPECT_EQ(added->GetConference(), 1);
    EXPECT_EQ(added->GetDivision(), 6);
    // The edit mark is kept per club id. 0.0 is a club that stays, and -99999.0, checked below,
    // one that is marked for removal.
    EXPECT_EQ(editor->structure().teams.value(added->id).EditMark, 0.0);
    EXPECT_EQ(g_TeamList.size(), clubs);
    // Marked, then dropped at once: the new club goes out of play, no club of the world is touched.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "remove_team_slot", Q_ARG(int, added->id)));
    EXPECT_EQ(editor->structure().teams.value(added->id).EditMark, -99999.0);
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "remove_team_slot_final", Q_ARG(int, added->id)));
    // The final removal only takes the club out of play. The object has to stay alive, as it is
    // still read here.
    EXPECT_FALSE(added->active);
    for (const CTeam* club : qAsConst(g->world->teams))
        EXPECT_TRUE(club->active);

    // The draft slots look for fields the pages do not build: they change nothing and fail on nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "setDraftOne", Q_ARG(int, 0)));
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "setDraftTwo", Q_ARG(int, 0)));
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "updateDraftOne"));
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "updateDraftTwo"));

    // A reload drops the pending new club; without conferences and divisions a new club stands in 0 and 0.
    for (int c = 0; c < CLeague::kConferenceSlots; ++c)
        g->league->SetConferenceName(c, QString());
    for (int d = 0; d < CLeague::kDivisionSlots; ++d)
        g->league->SetDivisionName(d, QString());
    editor->updateScreen();
    EXPECT_TRUE(editor->structure().newTeams.isEmpty());
    // Slot 6 is asked for again, but no division or conference has a name any more, so the number
    // is not taken over and the club gets 0 for both.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "add_team_slot", Q_ARG(int, 6)));
    ASSERT_EQ(editor->structure().newTeams.size(), 1);
    EXPECT_EQ(editor->structure().newTeams.first()->GetConference(), 0);
    EXPECT_EQ(editor->structure().newTeams.first()->GetDivision(), 0);
}

// Removing the league's interleague tournament asks first; the yes deletes that tournament, not another one a page
// or a link selected while the question was up.
TEST_F(CommissionerPages, TheInterleagueRemovalsYesDeletesTheTournamentItAskedAbout)
{
    CTournament part;  // the league's part of the interleague tournament
    part.m_iLeagueId = g->league->m_iId;
    // The three tournaments are local objects placed in a global list. They have to be taken out
    // again at the end of the test, before they go out of scope.
    g_TournamentList.append(&part);
    part.m_iId = g_TournamentList.size() - 1;
    CTournament interleague;
    interleague.m_iType = 38;
    // The interleague tournament names its part by id, so the part must already have its own: the
    // position in the list, set after the append.
    interleague.m_lSubTournaments.append(part.m_iId);
    g_TournamentList.append(&interleague);
    interleague.m_iId = g_TournamentList.size() - 1;
    CTournament other;
    other.m_sName = QStringLiteral("Lakeshore Cup 2020");
    g_TournamentList.append(&other);
    other.m_iId = g_TournamentList.size() - 1;

    clickMenuEntry(QStringLiteral("Edit"));
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    // The league is expected to find the interleague tournament through its part. Without this the
    // removal would have nothing to ask about.
    ASSERT_EQ(g->league->GetClubTournament(), &interleague);
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "removeInterleagueSlot"));
    auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
    ASSERT_NE(question, nullptr);
    // Another tournament is selected while the question is still up. The answer must go by the
    // tournament remembered when the question was asked and not by this global.
    g_CurrentTournamentIndex = other.m_iId;
    question->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
    settleCommissionerPages();
    // The removal marks the tournament as not held. It stays in the list, so the positions of the
    // others do not shift.
    EXPECT_TRUE(interleague.m_bNotHeld);
    EXPECT_FALSE(other.m_bNotHeld) << "the tournament selected meanwhile is kept";

    // The dialog is closed and the selection cleared before the tournaments leave the list, so
    // neither refers to one that is gone.
    base->closeDialog();
    g_CurrentTournamentIndex = -1;
    g_TournamentList.removeAll(&other);
    g_TournamentList.removeAll(&interleague);
    g_TournamentList.removeAll(&part);
}

TEST_F(CommissionerPages, ExpandLeagueAndCreatePlayerOpenTheirDialogs)
{
    openScreen(ScreenRequest::leagueEdit(0).withStrip());
    settleCommissionerPages();
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    QPushButton* expand = toolButton(editor, QStringLiteral("EXPAND LEAGUE"));
    ASSERT_NE(expand, nullptr);
    EXPECT_TRUE(expand->isEnabled()) << "1 July, the top league, commissioner mode";
    const int clubs = g_TeamList.size();
    expand->click();
    settleCommissionerPages();
    auto* dialog = qobject_cast<ExpandLeagueDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    // Only the first club is given a name here. The second keeps what the dialog proposes, and OK
    // still builds both.
    auto* nameOne = dialog->findChild<LineEditYellow*>(QStringLiteral("team_name_0"));
    ASSERT_NE(nameOne, nullptr);
    nameOne->setText(QStringLiteral("Harbourside"));
    dialog->okReactionSlot();
    settleCommissionerPages();
    EXPECT_EQ(g_TeamList.size(), clubs + 2);
    // New clubs are appended, so the old length of the list is the position of the first one.
    EXPECT_EQ(g_TeamList.at(clubs)->name, QStringLiteral("Harbourside"));
    EXPECT_TRUE(g_TeamList.at(clubs)->IsExpansionTeam());
    // Still the same editor, which is what keeps the button pointers taken before the expansion
    // valid.
    ASSERT_EQ(current<LeagueEditScreen>(), editor);
    EXPECT_FALSE(expand->isEnabled()) << "the league now holds expansion clubs";

    QPushButton* create = toolButton(editor, QStringLiteral("CREATE PLAYER"));
    ASSERT_NE(create, nullptr);
    // Closes whatever the expansion may have left up, so that the next dialog found is the one for
    // the new player.
    base->closeDialog();
    settleCommissionerPages();
    create->click();
    settleCommissionerPages();
    auto* creator = qobject_cast<CreatePlayerDialog*>(base->currentDialog());
    ASSERT_NE(creator, nullptr);
    const int players = g_PlayerList.size();
    // Records the request and also lets it through: the test checks both the request and the
    // profile page that really opens from it.
    PassingScreenNavigator navigator;
    creator->okReactionSlot();
    settleCommissionerPages();
    // The test stops here if no player was added, because the checks below take the last one in
    // the list to be the new one.
    ASSERT_EQ(g_PlayerList.size(), players + 1);
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::playerInfo(g_PlayerList.last()->id, false, 0).withStrip()}));
    EXPECT_EQ(g_SelectedPlayerId, g_PlayerList.last()->id);
    EXPECT_NE(current<PlayerInfoScreen>(), nullptr) << "the new player's profile opens";
}

// A new club without a name would share its logo and uniform files with every other: OK refuses the row, the
// dialog stays open with what was typed and says why, and nothing is built until the name is given.
TEST_F(CommissionerPages, ExpandLeagueRefusesANewClubWithoutAName)
{
    openScreen(ScreenRequest::leagueEdit(0).withStrip());
    settleCommissionerPages();
    LeagueEditScreen* editor = current<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    QPushButton* expand = toolButton(editor, QStringLiteral("EXPAND LEAGUE"));
    ASSERT_NE(expand, nullptr);
    expand->click();
    settleCommissionerPages();
    auto* dialog = qobject_cast<ExpandLeagueDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    // Fetches an input by its name pattern and row each time it is needed, so no pointer is kept
    // across the clicks on OK. The result is nullptr if the row does not exist.
    auto edit = [dialog](const char* name, int row) {
        return dialog->findChild<LineEditYellow*>(QString::fromLatin1(name).arg(row));
    };
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_NE(ok, nullptr);
    const int clubs = g_TeamList.size();
    const int arenas = g_ArenaList.size();
    const struct
    {
        int row;
        const char* name;
    } cases[] = {{0, ""}, {0, "   "}, {1, ""}, {1, " \t "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " named \"" << c.name << "\"");
        ASSERT_NE(edit("team_name_%1", 0), nullptr);
        ASSERT_NE(edit("team_name_%1", 1), nullptr);
        // Both rows first get valid names and then only the row under test is blanked, so each
        // round has exactly one reason for the refusal, whatever the round before has left.
        edit("team_name_%1", 0)->setText(QStringLiteral("Harbourside"));
        edit("team_name_%1", 1)->setText(QStringLiteral("Lakeview"));
        edit("team_name_%1", c.row)->setText(QString::fromLatin1(c.name));
        edit("team_nickname_%1", c.row)->setText(QStringLiteral("Gulls"));
        ok->click();
        settleCommissionerPages();
        ASSERT_EQ(base->currentDialog(), dialog) << "the dialog stays open";
        EXPECT_EQ(g_TeamList.size(), clubs);
        // The arenas are counted as well, since a new club brings its own. An arena left behind
        // would show that building had begun before the names were checked.
        EXPECT_EQ(g_ArenaList.size(), arenas);
        auto* told = dialog->findChild<QLabel*>(QStringLiteral("_ExpansionRowsRefusal"));
        ASSERT_NE(told, nullptr);
        EXPECT_FALSE(told->isHidden());
        // Rows are counted from 0 and clubs in the message from 1, so row 1 is reported as club 2.
        EXPECT_EQ(told->text(), QStringLiteral("Every new club needs a name: the name of club %1 is empty. Nothing "
                                               "was built.")
                                    .arg(c.row + 1));
        EXPECT_EQ(edit("team_name_%1", c.row)->text(), QString::fromLatin1(c.name)) << "what was typed stays";
        EXPECT_EQ(edit("team_nickname_%1", c.row)->text(), QStringLiteral("Gulls"));
        // 1 - row is the other row: its valid name must survive the refusal too.
        EXPECT_EQ(edit("team_name_%1", 1 - c.row)->text(), c.row == 0 ? QStringLiteral("Lakeview")
                                                                       : QStringLiteral("Harbourside"));
    }
    // Given its name, the same row builds both clubs.
    edit("team_name_%1", 1)->setText(QStringLiteral("Lakeview"));
    // After the last round row 0 still reads Harbourside and row 1 has its nickname Gulls, so the
    // missing name was the only thing in the way and nothing has to be typed twice.
    ok->click();
    settleCommissionerPages();
    ASSERT_EQ(g_TeamList.size(), clubs + 2);
    EXPECT_EQ(g_TeamList.at(clubs)->name, QStringLiteral("Harbourside"));
    EXPECT_EQ(g_TeamList.at(clubs + 1)->name, QStringLiteral("Lakeview"));
    EXPECT_EQ(g_TeamList.at(clubs + 1)->nickname, QStringLiteral("Gulls"));
}

TEST_F(CommissionerPages, NextSeasonLeadsIntoTheEditorAndSettingsOpenFromTheMenu)
{
    clickMenuEntry(QStringLiteral("Next Season"));
    NextSeasonScreen* next = current<NextSeasonScreen>();
    ASSERT_NE(next, nullptr);
    // The tab exists whether or not it may be used; commissioner mode decides only if it is
    // visible. That is why the last check of this test can read it without commissioner mode.
    ASSERT_NE(next->editLeagueTab(), nullptr);
    EXPECT_TRUE(next->editLeagueTab()->isVisible());
    next->editLeagueTab()->click();
    settleCommissionerPages();
    ASSERT_NE(current<LeagueEditScreen>(), nullptr);
    EXPECT_EQ(current<LeagueEditScreen>()->page(), 0);

    TeamLeagueMenu* menu = openLeagueMenu();
    ASSERT_NE(menu, nullptr);
    menu->openLeagueSettingsSlot();
    settleCommissionerPages();
    LeagueSettingsScreen* settings = current<LeagueSettingsScreen>();
    ASSERT_NE(settings, nullptr);
    auto* goals = settings->findChild<QDoubleSpinBox*>(QStringLiteral("value_one"));
    ASSERT_NE(goals, nullptr);
    // The field shows two decimals, so the stored value is rounded the same way before the
    // comparison: 5.678 becomes 568 hundredths and then 5.68.
    EXPECT_DOUBLE_EQ(goals->value(), qRound(g->world->rules->GoalsPerGame * 100) / 100.0);
    goals->setValue(6.1);
    settings->findChild<QPushButton*>(QStringLiteral("action_button"))->click();
    EXPECT_DOUBLE_EQ(g->world->rules->GoalsPerGame, 6.1);
    // A value the match engine cannot play is refused, and the user told why.
    goals->setValue(100.0);
    settings->findChild<QPushButton*>(QStringLiteral("action_button"))->click();
    settleCommissionerPages();
    // The 6.1 of the save before still stands, so the refused value was not written.
    EXPECT_DOUBLE_EQ(g->world->rules->GoalsPerGame, 6.1);
    auto* refusal = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_NE(refusal, nullptr);
    auto* refusalText = refusal->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_NE(refusalText, nullptr);
    EXPECT_TRUE(refusalText->text().startsWith(QStringLiteral("Goals/Game must lie between")))
        << refusalText->text().toStdString();
    base->closeDialog();
    settleCommissionerPages();

    // The league information sheet's button opens the settings too.
    openScreen(ScreenRequest::leagueInfo().withStrip());
    settleCommissionerPages();
    ASSERT_NE(current<LeagueInfoScreen>(), nullptr);
    auto* sheetButton = current<LeagueInfoScreen>()->findChild<QPushButton*>(QStringLiteral("_leagueSettings"));
    ASSERT_NE(sheetButton, nullptr);
    sheetButton->click();
    settleCommissionerPages();
    EXPECT_NE(current<LeagueSettingsScreen>(), nullptr);

    // Without commissioner mode the page shows only its INFO tab.
    g->game.manager->commissionerMode = false;
    openScreen(ScreenRequest::nextSeason().withStrip());
    settleCommissionerPages();
    ASSERT_NE(current<NextSeasonScreen>(), nullptr);
    EXPECT_FALSE(current<NextSeasonScreen>()->editLeagueTab()->isVisible());
}

// --- Pictures on the X server

class CommissionerPagesOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Under another platform plugin, such as offscreen, the pictures would not show what the X
        // server draws. A skip in SetUp() also keeps the test's body from running.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

TEST_F(CommissionerPagesOnX, EveryPageAndDialogAtTwoWindowSizes)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The size is chosen before the game is opened, so the pages are laid out for it from the
        // start and are not resized later.
        fx.chooseWindow(size);
        {
            // The inner block ends the game before the shell is stopped, the same order as in
            // CommissionerPages::TearDown().
            CommissionerGame game(fx);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            BaseScreen* base = game.base;
            base->closeDialog();
            // The entries build on each other and must run in this order: the expansion dialog
            // needs the editor that its own entry opens, and the player dialog uses the editor
            // still open beneath it after closing the dialog before.
            const struct
            {
                std::function<void()> open;
                const char* name;
            } pages[] = {
                {[] { openScreen(ScreenRequest::leagueEdit(0).withStrip()); }, "rules_editor_info"},
                {[] { openScreen(ScreenRequest::leagueEdit(1).withStrip()); }, "rules_editor_rules"},
                {[] { openScreen(ScreenRequest::leagueSettings().withStrip()); }, "league_settings"},
                {[] { openScreen(ScreenRequest::nextSeason().withStrip()); }, "next_season"},
                {[base] {
                     base->openScreen(ScreenRequest::leagueEdit(0));
                     // The editor's tool asks for the expansion of the league.
                     if (auto* editor = qobject_cast<LeagueEditScreen*>(base->currentScreen()))
                         emit editor->expansionAsked(0);
                 },
                 "expand_league_dialog"},
                {[base] {
                     base->closeDialog();
                     if (auto* editor = qobject_cast<LeagueEditScreen*>(base->currentScreen()))
                         emit editor->newPlayerAsked();
                 },
                 "create_player_dialog"},
            };
            for (const auto& page : pages) {
                page.open();
                // Five rounds of at least 20 ms each give layouts, delayed updates and repaints
                // about a tenth of a second to finish before the picture is taken.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                ASSERT_NE(base->currentScreen(), nullptr) << page.name;
                const QPixmap picture = window->grab();
                ASSERT_FALSE(picture.isNull());
                // Page and window size are part of the file name, as in
                // commissioner_next_season_1440x900.png, so the two sizes do not overwrite each
                // other.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/commissioner_%1_%2x%3.png")
                                         .arg(QLatin1String(page.name))
                                         .arg(size.width())
                                         .arg(size.height());
                // EXPECT and not ASSERT: if one picture cannot be written, the remaining pages are
                // still opened and tried.
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
            }
            base->closeDialog();
        }
        fx.stop();
    }
}

}  // namespace
