// The player, staff and team editors in the running program: the profile strip's Edit, the staff strip's Edit and
// TEAM > Edit open them; SAVE on untouched inputs writes every record back unchanged; a save through the inputs
// says "Saved!" after the change is made; outside commissioner mode the protected inputs are read-only; "None" as
// arena empties and hides the arena rows.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "ui/screens/player/player_edit_screen.h"
#include "ui/screens/team/team_edit_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/arena.h"
#include "world/face_data.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the player, staff and team editors through their widgets and checks the records behind
// them. The fixture opens a game, adds an arena for each club and one staff member, and points the
// global selection ids at its records, since the editors are requested without an id. The tests
// open a screen, settle the event queue, fetch the editor, find its inputs by object name, press
// SAVE and compare single fields, or whole records as the byte stream that Save writes. Screens
// have to be closed before the records in the global lists are freed.
template <class Record>
QByteArray bytes(const Record& record)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    record.Save(stream);
    return out;
}

class Editors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        // Carries out any delete that closing the dialog has posted, before the world underneath
        // is changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game->world->generateRosters();
        game->manager->commissionerMode = true;
        // The id is the manager's index in g_PersonalList. The staff member below follows the same
        // scheme: its id is the list size just before its append.
        game->manager->id = g_PersonalList.indexOf(game->manager);
        for (CTeam* team : qAsConst(game->world->teams)) {
            auto* arena = new Arena;
            // Id and arenaId are the index this arena is about to get, which is why the tests can
            // reach it with g_ArenaList.at(team->arenaId).
            arena->id = uint16_t(g_ArenaList.size());
            arena->name = QStringLiteral("%1 Gardens").arg(team->name);
            arena->capacity = 14000;
            arena->quality = 4;
            team->arenaId = g_ArenaList.size();
            g_ArenaList.append(arena);
        }
        staff = new CPersonal;
        staff->id = g_PersonalList.size();
        staff->job = JOB_GENERAL_MANAGER;
        staff->teamId = club(1)->id;
        staff->birthDate = QDate(1970, 3, 4);
        staff->salary = 300000;
        staff->contractYears = 3;
        staff->patience = staff->tactics = 12;
        g_PersonalList.append(staff);
        // The link runs both ways: the staff member names the club, and the club names the staff
        // member as its general manager.
        club(1)->generalManagerId = staff->id;
        // Club 0 is the current club and the selected player comes from its roster, while the
        // selected staff member belongs to club 1.
        g_CurrentTeam = club(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        player = game->world->rosterOf(club(0)).at(3);
        g_SelectedPlayerId = player->id;
        g_SelectedStaffId = staff->id;
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    // Takes things down from the outside in: the screen first, then the records it showed, then
    // the game, and the shell last. The staff member leaves the list before it is deleted, so the
    // end of the game does not meet a dangling pointer there.
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        g_PersonalList.removeAll(staff);
        delete staff;
        qDeleteAll(g_ArenaList);
        // qDeleteAll frees the arenas but leaves their pointers in the list. Emptying it also lets
        // the next test's arena indexes start at 0 again.
        g_ArenaList.clear();
        game.reset();
        fx.stop();
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }
    // Gives null when no screen or another kind of screen is open, so the assertion after a call
    // also proves that the right editor came up.
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    // Pending deletes go first, so a screen that was replaced is gone before the other events run.
    // A delete posted while those events run waits for the next call.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Null stands both for a missing strip and for a strip without a button of that name; the
    // callers assert on it.
    QPushButton* stripTab(const char* name)
    {
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        return strip ? strip->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }
    QPushButton* teamMenuEdit()
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        // Caption and tooltip both have to match, so another Edit button in the same menu is
        // passed over.
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Edit") && button->toolTip().contains(QLatin1String("about the team")))
                return button;
        return nullptr;
    }
    template <class Screen>
    QPushButton* saveButton(Screen* screen)
    {
        // The search goes by a shared object name, and the caption picks the button. The template
        // keyword is needed because the type of screen depends on a template parameter.
        for (QPushButton* button : screen->template findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (button->text() == QLatin1String("SAVE"))
                return button;
        return nullptr;
    }

    // Declared before game because OpenGame is built from it. Members are destroyed in reverse
    // order, so the game also goes before its shell if TearDown has not released it.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CPlayer* player = nullptr;
    CPersonal* staff = nullptr;
};

TEST_F(Editors, EveryEntryOpensItsEditor)
{
    rkv_test::ConnectionGuard guard;
    // The profile strip's Edit.
    openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
    settle();
    // The tab belongs to the upper area and not to the profile page, so it is searched for in the
    // strip.
    QPushButton* edit = stripTab("_playerEditBio");
    ASSERT_NE(edit, nullptr);
    edit->click();
    settle();
    PlayerEditScreen* playerEditor = current<PlayerEditScreen>();
    ASSERT_NE(playerEditor, nullptr);
    EXPECT_EQ(playerEditor->playerId(), player->id);
    EXPECT_EQ(playerEditor->page(), 0);
    // The attributes page on the open editor.
    base->openScreen(ScreenRequest::playerEdit(-1, false, 1));
    settle();
    // The pointer is the same as before: a second request for the player already open switches the
    // page in place and builds no new editor.
    EXPECT_EQ(current<PlayerEditScreen>(), playerEditor);
    EXPECT_EQ(playerEditor->page(), 1);
    auto* offense = playerEditor->findChild<QLabel*>(QStringLiteral("OffenseAbility"));
    ASSERT_NE(offense, nullptr);
    // isVisibleTo asks whether the label would show if the editor did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(offense->isVisibleTo(playerEditor));
    EXPECT_TRUE(offense->text().startsWith(QLatin1String("Ability: ")));

    // The staff strip's Edit.
    openScreen(ScreenRequest::staffInfo().withStrip());
    settle();
    QPushButton* staffEdit = stripTab("_staffEdit");
    ASSERT_NE(staffEdit, nullptr);
    staffEdit->click();
    settle();
    PersonalEditScreen* staffEditor = current<PersonalEditScreen>();
    ASSERT_NE(staffEditor, nullptr);
    EXPECT_EQ(staffEditor->staffId(), staff->id);

    // TEAM > Edit.
    QPushButton* teamEdit = teamMenuEdit();
    ASSERT_NE(teamEdit, nullptr);
    teamEdit->click();
    settle();
    TeamEditScreen* teamEditor = current<TeamEditScreen>();
    ASSERT_NE(teamEditor, nullptr);
    EXPECT_EQ(teamEditor->teamId(), club(0)->id);

}

TEST_F(Editors, SaveOnUntouchedInputsWritesEveryRecordBackUnchanged)
{
    rkv_test::ConnectionGuard guard;
    for (CPlayer* each : game->world->rosterOf(club(0)).mid(0, 3)) {
        // A fresh editor for each player: an open one only refreshes its own.
        base->openScreen(ScreenRequest::teamHome());
        settle();
        // The request carries -1, so the editor takes its player from this global, which therefore
        // has to be set before the request.
        g_SelectedPlayerId = each->id;
        base->openScreen(ScreenRequest::playerEdit(-1, false, 0));
        settle();
        auto* editor = current<PlayerEditScreen>();
        ASSERT_NE(editor, nullptr) << "player " << each->id;
        ASSERT_EQ(editor->playerId(), each->id);
        // Taken after the editor has opened, so a difference can only come from the save. An input
        // that clamps or rounds a value would show up here even for a field without an assertion
        // of its own.
        const QByteArray before = bytes(*each);
        // A new recorder in each round, so the count of 1 below belongs to this player's save
        // alone.
        RecordingDialogHost said;
        saveButton(editor)->click();
        ASSERT_EQ(said.messages.count(), 1);
        EXPECT_EQ(said.messages.at(0).text, QStringLiteral("Saved!"));
        EXPECT_EQ(bytes(*each), before) << "player " << each->id;
    }
    base->openScreen(ScreenRequest::personalEdit());
    settle();
    auto* staffEditor = current<PersonalEditScreen>();
    ASSERT_NE(staffEditor, nullptr);
    const QByteArray staffBefore = bytes(*staff);
    saveButton(staffEditor)->click();
    EXPECT_EQ(bytes(*staff), staffBefore);
    base->openScreen(ScreenRequest::teamEdit());
    settle();
    auto* teamEditor = current<TeamEditScreen>();
    ASSERT_NE(teamEditor, nullptr);
    const QByteArray teamBefore = bytes(*club(0));
    // The club and its arena are separate records and the team editor has inputs for both, so both
    // are compared.
    const QByteArray arenaBefore = bytes(*g_ArenaList.at(club(0)->arenaId));
    saveButton(teamEditor)->click();
    EXPECT_EQ(bytes(*club(0)), teamBefore);
    EXPECT_EQ(bytes(*g_ArenaList.at(club(0)->arenaId)), arenaBefore);
}

TEST_F(Editors, ASaveThroughTheInputsSaysSavedAfterTheChange)
{
    rkv_test::ConnectionGuard guard;
    base->openScreen(ScreenRequest::playerEdit(-1, false, 0));
    settle();
    auto* editor = current<PlayerEditScreen>();
    ASSERT_NE(editor, nullptr);
    editor->findChild<QSpinBox*>(QStringLiteral("_Height"))->setValue(79);
    editor->findChild<QLineEdit*>(QStringLiteral("_LastName"))->setText(QStringLiteral("Stonebridge"));
    editor->findChild<QSpinBox*>(QStringLiteral("_Checking"))->setValue(35);
    // The recorder has to exist before the click to receive the message that the save raises.
    RecordingDialogHost said;
    saveButton(editor)->click();
    ASSERT_EQ(said.messages.count(), 1);
    EXPECT_EQ(said.messages.at(0).text, QStringLiteral("Saved!"));
    EXPECT_EQ(player->height, 79);
    EXPECT_EQ(player->GetLastName(), QStringLiteral("Stonebridge"));
    EXPECT_EQ(player->Checking, 35);
    // The input has to hold 35 after the save as well, and not fall back to the value the editor
    // was opened with.
    EXPECT_EQ(editor->findChild<QSpinBox*>(QStringLiteral("_Checking"))->value(), 35);

    base->openScreen(ScreenRequest::personalEdit());
    settle();
    auto* staffEditor = current<PersonalEditScreen>();
    ASSERT_NE(staffEditor, nullptr);
    staffEditor->findChild<QSpinBox*>(QStringLiteral("_Tactics"))->setValue(18);
    staffEditor->findChild<QLineEdit*>(QStringLiteral("_City"))->setText(QStringLiteral("Nowhere, XX, YY"));
    RecordingDialogHost staffSaid;
    saveButton(staffEditor)->click();
    ASSERT_EQ(staffSaid.messages.count(), 1);
    // The message is longer here than a plain "Saved!", because it also has to name the city text.
    // The two checks leave the wording between them open. The odd city does not stop the rest of
    // the save: tactics is still stored as 18.
    EXPECT_TRUE(staffSaid.messages.at(0).text.startsWith(QLatin1String("Saved!")));
    EXPECT_TRUE(staffSaid.messages.at(0).text.contains(QLatin1String("Nowhere")));
    EXPECT_EQ(staff->tactics, 18);
}

TEST_F(Editors, OutsideCommissionerModeTheProtectedInputsAreReadOnly)
{
    // Switched off before any editor is opened, so each of the three is built under the
    // restriction.
    game->manager->commissionerMode = false;
    base->openScreen(ScreenRequest::playerEdit(-1, false, 0));
    settle();
    auto* editor = current<PlayerEditScreen>();
    ASSERT_NE(editor, nullptr);
    // editable() is false and yet height and first name stay enabled below: the flag locks part of
    // the inputs, not the whole page.
    EXPECT_FALSE(editor->editable());
    EXPECT_TRUE(editor->findChild<QSpinBox*>(QStringLiteral("_Height"))->isEnabled());
    EXPECT_TRUE(editor->findChild<QLineEdit*>(QStringLiteral("_FirstName"))->isEnabled());
    EXPECT_FALSE(editor->findChild<ComboBox*>(QStringLiteral("_NationOneCombo"))->isEnabled());
    EXPECT_FALSE(editor->findChild<QCheckBox*>(QStringLiteral("_retired"))->isEnabled());
    EXPECT_FALSE(editor->findChild<QSpinBox*>(QStringLiteral("_Major1"))->isEnabled());
    // Several buttons can share this object name, so all of them are checked and not just the
    // first one found.
    for (QPushButton* team : editor->findChildren<QPushButton*>(QStringLiteral("LeagueCombo")))
        EXPECT_FALSE(team->isEnabled());
    base->openScreen(ScreenRequest::personalEdit());
    settle();
    auto* staffEditor = current<PersonalEditScreen>();
    ASSERT_NE(staffEditor, nullptr);
    EXPECT_FALSE(staffEditor->findChild<QSpinBox*>(QStringLiteral("_Patience"))->isEnabled());
    EXPECT_TRUE(staffEditor->findChild<QLineEdit*>(QStringLiteral("_LastName"))->isEnabled());
    base->openScreen(ScreenRequest::teamEdit());
    settle();
    auto* teamEditor = current<TeamEditScreen>();
    ASSERT_NE(teamEditor, nullptr);
    EXPECT_FALSE(teamEditor->findChild<ComboBox*>(QStringLiteral("_MarketSize"))->isEnabled());
    EXPECT_TRUE(teamEditor->findChild<QLineEdit*>(QStringLiteral("_TeamName"))->isEnabled());
}

TEST_F(Editors, NoneAsArenaEmptiesAndHidesTheArenaRows)
{
    rkv_test::ConnectionGuard guard;
    base->openScreen(ScreenRequest::teamEdit());
    settle();
    auto* editor = current<TeamEditScreen>();
    ASSERT_NE(editor, nullptr);
    auto* arenaName = editor->findChild<QLineEdit*>(QStringLiteral("_ArenaName"));
    ASSERT_NE(arenaName, nullptr);
    // The input starts with the name of the club's arena, which makes the empty text further down
    // a real change.
    EXPECT_EQ(arenaName->text(), g_ArenaList.at(club(0)->arenaId)->GetName());
    auto* arena = editor->findChild<ComboBox*>(QStringLiteral("_Arena"));
    // The "None" entry carries -1 as its data. findData also returns -1, but as a row, when
    // nothing matches, and the next assertion tells the two apart.
    const int none = arena->findData(-1);
    ASSERT_GE(none, 0);
    arena->setCurrentIndex(none);
    // setArena takes the row in the combo box, not the number of an arena. The direct call applies
    // the choice whichever signal of the combo box the editor listens to.
    editor->setArena(none);
    EXPECT_TRUE(arenaName->text().isEmpty());
    EXPECT_FALSE(arenaName->isVisibleTo(editor));
    EXPECT_EQ(editor->findChild<QSpinBox*>(QStringLiteral("_ArenaCapacityOne"))->value(), 0);
    saveButton(editor)->click();
    // The save cuts the link to the arena but leaves the arena record alone: it keeps its capacity
    // of 14000 although the emptied input showed 0. It is read at index 0 because the club's own
    // arenaId can no longer find it.
    EXPECT_EQ(club(0)->arenaId, -1);
    EXPECT_EQ(g_ArenaList.at(0)->capacity, 14000);
}

}  // namespace

namespace {

TEST_F(Editors, APickedColourReachesTheClubOnlyWithTheSave)
{
    rkv_test::ConnectionGuard guard;
    base->openScreen(ScreenRequest::teamEdit());
    settle();
    auto* editor = current<TeamEditScreen>();
    ASSERT_NE(editor, nullptr);
    QPushButton* jersey = nullptr;
    // A property that is not set reads as 0 through toInt, so buttons without a colour target
    // cannot match 5.
    for (QPushButton* button : editor->findChildren<QPushButton*>(QStringLiteral("action")))
        if (button->property("colourTarget").toInt() == 5)
            jersey = button;
    ASSERT_NE(jersey, nullptr);
    // The same number 5 selects the button above and the colour here, so the test and the button
    // speak of the same colour.
    const QColor before = teamEditColour(*club(0), 5);
    jersey->click();
    settle();
    // The shell's colour dialog, not the editor's own.
    auto* dialog = base->findChild<QColorDialog*>(QStringLiteral("TeamColourDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), base);
    EXPECT_EQ(dialog->currentColor(), before);  // preset to the club's stored colour
    const QColor picked(0x20, 0x90, 0x40);
    dialog->setCurrentColor(picked);
    // Accepting the dialog leaves the picked colour with the editor; the club still has the old
    // one until SAVE.
    dialog->accept();
    settle();
    EXPECT_EQ(teamEditColour(*club(0), 5), before);

    // The club's players and staff wear the uniform: their faces are drawn again; another club's are not, and the
    // game's cached jersey picture in the old colours goes.
    CPlayer* own = game->world->rosterOf(club(0)).at(0);
    CPlayer* otherClubs = game->world->rosterOf(club(1)).at(0);
    // The casts give the braced list a single element type, which pointers to different person
    // classes would not.
    for (CPerson* person : {static_cast<CPerson*>(own), static_cast<CPerson*>(otherClubs),
                            static_cast<CPerson*>(game->manager)}) {
        // The flags to watch are part of the face, so a person without one gets one first.
        if (!person->face)
            person->SetFace(new FaceData(person->id, int8_t(person->job)));
        // Both flags are cleared for all three people, so one that is set after the save can only
        // come from the save.
        person->face->homePictureOutdated = person->face->awayPictureOutdated = false;
    }
    ASSERT_NE(g_DATABASE, nullptr);
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    if (!g_DATABASE->m_pJerseyPicsDir)
        g_DATABASE->m_pJerseyPicsDir = new QDir(pictures.path());  // the game's folder, deleted with it
    // mkpath with a dot creates the folder itself if it does not exist yet.
    ASSERT_TRUE(g_DATABASE->m_pJerseyPicsDir->mkpath(QStringLiteral(".")));
    // The path is worked out before the save and kept, so the last check looks for the very file
    // created here even if the save changes what the name is built from.
    const QString cached = g_DATABASE->m_pJerseyPicsDir->filePath(club(0)->GetJerseyFileName(true));
    QFile file(cached);
    // An empty file will do, because only its existence is checked. It is closed before the save
    // so that this test holds no open handle when the file has to go.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    saveButton(editor)->click();
    EXPECT_EQ(teamEditColour(*club(0), 5), picked);
    EXPECT_TRUE(own->face->homePictureOutdated);
    EXPECT_TRUE(own->face->awayPictureOutdated);
    // Compares two truth values: a manager of club 0 must have an outdated face, and a manager who
    // is not at that club must have an untouched one. The test holds in either case.
    EXPECT_EQ(game->manager->GetTeamId() == club(0)->id, game->manager->face->homePictureOutdated);
    EXPECT_FALSE(otherClubs->face->homePictureOutdated);
    EXPECT_FALSE(QFile::exists(cached));
    // The pointer is global and outlives this test, while the temporary folder does not. Back at
    // null, it makes the branch above create a new folder the next time.
    delete g_DATABASE->m_pJerseyPicsDir;
    g_DATABASE->m_pJerseyPicsDir = nullptr;
}

}  // namespace

namespace {

TEST_F(Editors, APickOwnerChosenInTheTableIsSaved)
{
    rkv_test::ConnectionGuard guard;
    auto* draft = new Draft;
    // The draft's id is also its index in the list, which is why m_iDraftIndex can take it below.
    draft->m_iId = g_DraftList.size();
    draft->m_sName = QStringLiteral("Entry Draft");
    draft->m_nRounds = 2;
    draft->SetDate(2021, 6, 25);
    g_DraftList.append(draft);
    game->world->league->m_iDraftIndex = draft->m_iId;
    // Each club's pick table gets the year and the number of rounds of the draft, 2021 and 2,
    // before the editor is opened on it.
    for (CTeam* team : qAsConst(game->world->teams))
        team->FillPickTable(false, 2021, 2);
    base->openScreen(ScreenRequest::teamEdit());
    settle();
    auto* editor = current<TeamEditScreen>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->pickTable(0)->isVisibleTo(editor));
    EXPECT_FALSE(editor->pickTable(1)->isVisibleTo(editor));  // no second draft
    auto* owner = editor->findChild<ComboBox*>(QStringLiteral("_DraftOne1"));  // 2021, round 2
    ASSERT_NE(owner, nullptr);
    // The entries carry club ids as their data, so the owner is compared and chosen by id and not
    // by row.
    EXPECT_EQ(owner->currentData().toInt(), club(0)->id);
    owner->setCurrentIndex(owner->findData(club(2)->id));
    saveButton(editor)->click();
    // The 1 in the input's name counts from zero, while GetPickOwner counts rounds from one.
    // _DraftOne1 is therefore round 2, which now belongs to club 2, and round 1 keeps its owner.
    EXPECT_EQ(club(0)->GetPickOwner(2021, 2), club(2)->id);
    EXPECT_EQ(club(0)->GetPickOwner(2021, 1), club(0)->id);
    // The league is cut off from the draft and the editor closed before the drafts are freed. This
    // happens here because the fixture's TearDown does not touch g_DraftList.
    game->world->league->m_iDraftIndex = -1;
    base->closeCurrentScreen();
    settle();
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}

}  // namespace
