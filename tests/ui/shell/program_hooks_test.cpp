// Every question the core asks through a hooks or services object is answered once the program has started and
// loaded a game the way a player does: the main window's start-up, then the load dialog. A member left empty, or a
// hooks object the list below does not know, fails here.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/text_checks.h"
#include "news/inbox_answers.h"
#include "services/base_folders.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/draft.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/texts/text_engine.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using AnyFunction = std::function<void()>;
using AnyPointer = void (*)();

// The member counts are pinned by size: a member added to an object makes this file fail to build until the
// member joins its list below.
static_assert(sizeof(TextWorldHooks) == 13 * sizeof(AnyFunction), "list the new text hook below");
static_assert(sizeof(PlayerFilterServices) == 3 * sizeof(AnyFunction), "list the new filter service below");
static_assert(sizeof(PlayerListServices) == 3 * sizeof(AnyFunction), "list the new player-list service below");
static_assert(sizeof(InboxServices) == 3 * sizeof(AnyFunction), "list the new inbox service below");
static_assert(sizeof(PersonWorldServices) == 14 * sizeof(AnyPointer), "list the new person service below");
static_assert(sizeof(StaffWorldServices) == 3 * sizeof(AnyPointer), "list the new staff service below");
static_assert(sizeof(MessageRecordHooks) == 10 * sizeof(AnyPointer), "list the new message hook below");
static_assert(sizeof(StorylineArticleHooks) == 2 * sizeof(AnyPointer), "list the new storyline hook below");
static_assert(sizeof(DraftServices) == 1 * sizeof(AnyPointer), "list the new draft service below");
static_assert(sizeof(TournamentTableServices) == 1 * sizeof(AnyPointer), "list the new tournament service below");
static_assert(sizeof(FaceSystemServices) == 4 * sizeof(AnyPointer), "list the new face service below");
static_assert(sizeof(NameTextServices) == 1 * sizeof(AnyPointer), "list the new name service below");

struct HookMember {
    QString object;
    QString member;
    bool set;
};

#define RKV_HOOK(object, member) HookMember{QStringLiteral(#object), QStringLiteral(#member), bool(object.member)}

// Every member of every object the program fills (the face system's are listed apart: they come with it).
std::vector<HookMember> programHooks()
{
    return {
        RKV_HOOK(g_TextWorldHooks, playoffTournament),
        RKV_HOOK(g_TextWorldHooks, nationalTvDealLength),
        RKV_HOOK(g_TextWorldHooks, nationalTvMoney),
        RKV_HOOK(g_TextWorldHooks, bestPlayer),
        RKV_HOOK(g_TextWorldHooks, bestProspect),
        RKV_HOOK(g_TextWorldHooks, payroll),
        RKV_HOOK(g_TextWorldHooks, ownerGoalText),
        RKV_HOOK(g_TextWorldHooks, championships),
        RKV_HOOK(g_TextWorldHooks, birthCityName),
        RKV_HOOK(g_TextWorldHooks, isExtension),
        RKV_HOOK(g_TextWorldHooks, salaryVerdict),
        RKV_HOOK(g_TextWorldHooks, lengthVerdict),
        RKV_HOOK(g_TextWorldHooks, minorInjury),
        RKV_HOOK(g_PlayerFilterServices, maySignPlayer),
        RKV_HOOK(g_PlayerFilterServices, countOveragePlayers),
        RKV_HOOK(g_PlayerFilterServices, isRookie),
        RKV_HOOK(g_PlayerListServices, isSignableBy),
        RKV_HOOK(g_PlayerListServices, menuSelectedTeam),
        RKV_HOOK(g_PlayerListServices, runningTournament),
        RKV_HOOK(g_InboxServices, findMessage),
        RKV_HOOK(g_InboxServices, findMessageLink),
        RKV_HOOK(g_InboxServices, findTradeOffer),
        RKV_HOOK(g_PersonWorldServices, currentDate),
        RKV_HOOK(g_PersonWorldServices, gameMode),
        RKV_HOOK(g_PersonWorldServices, gameOpen),
        RKV_HOOK(g_PersonWorldServices, simulationExists),
        RKV_HOOK(g_PersonWorldServices, noBeardPercent),
        RKV_HOOK(g_PersonWorldServices, allowBeards),
        RKV_HOOK(g_PersonWorldServices, teamBeardFlag),
        RKV_HOOK(g_PersonWorldServices, teamJerseyIds),
        RKV_HOOK(g_PersonWorldServices, pictureFolder),
        RKV_HOOK(g_PersonWorldServices, photofitFolder),
        RKV_HOOK(g_PersonWorldServices, photoFolder),
        RKV_HOOK(g_PersonWorldServices, loadGlobalPhotos),
        RKV_HOOK(g_PersonWorldServices, loadPhotofitFiles),
        RKV_HOOK(g_PersonWorldServices, defaultPlayerPicture),
        RKV_HOOK(g_StaffWorldServices, teamLeagueId),
        RKV_HOOK(g_StaffWorldServices, farmTeamIds),
        RKV_HOOK(g_StaffWorldServices, defaultStaffPicture),
        RKV_HOOK(g_MessageRecordHooks, create),
        RKV_HOOK(g_MessageRecordHooks, destroy),
        RKV_HOOK(g_MessageRecordHooks, save),
        RKV_HOOK(g_MessageRecordHooks, load),
        RKV_HOOK(g_MessageRecordHooks, isDeleted),
        RKV_HOOK(g_MessageRecordHooks, markDeleted),
        RKV_HOOK(g_MessageRecordHooks, textChanged),
        RKV_HOOK(g_MessageRecordHooks, saveText),
        RKV_HOOK(g_MessageRecordHooks, markTextChanged),
        RKV_HOOK(g_MessageRecordHooks, releaseSavedText),
        RKV_HOOK(g_StorylineArticleHooks, applyEffects),
        RKV_HOOK(g_StorylineArticleHooks, post),
        RKV_HOOK(g_DraftServices, reprotect),
        RKV_HOOK(g_TournamentTableServices, participants),
        RKV_HOOK(g_NameTextServices, fontDrawsText),
    };
}

// The objects the face system fills when it starts (on a machine with OpenGL and faces on; NewUserFacesOnX checks
// them there): without it they stay empty by design, and the person code then draws no faces.
const QStringList kFaceSystemObjects = {QStringLiteral("g_FaceSystemServices")};

// Every hooks or services object the program's headers declare ("extern SomethingHooks g_Name;").
QSet<QString> declaredHookObjects()
{
    QSet<QString> names;
    const QString source = QDir(rkv_test::ProgramEnvironment::checkoutDataFolder()).absoluteFilePath(QStringLiteral("../src"));
    const QRegularExpression declaration(QStringLiteral("^extern\\s+\\w+(Hooks|Services)\\s+(g_\\w+)\\s*;"),
                                         QRegularExpression::MultilineOption);
    QDirIterator it(source, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = declaration.globalMatch(text);
        while (matches.hasNext())
            names.insert(matches.next().captured(2));
    }
    return names;
}

// A picture the test's saved game holds as its default staff picture.
QImage staffSilhouette()
{
    QImage image(60, 80, QImage::Format_ARGB32);
    image.fill(QColor(40, 60, 90));
    QPainter painter(&image);
    painter.setBrush(QColor(200, 200, 210));
    painter.drawEllipse(QRect(15, 8, 30, 34));
    painter.drawRect(QRect(8, 48, 44, 32));
    return image;
}

class ProgramHooks : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fx.stop();
    }

    // The program's start-up, then the shipped world's new game loaded through the load dialog; `beforeLoad` may
    // change the saved game's folder first.
    void startAndLoad(const std::function<void(const QDir& game)>& beforeLoad = {})
    {
        window = fx.start();
        ASSERT_NE(window, nullptr);
        base = fx.baseScreen();
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        QString error;
        const QString gameFolder = rkv_test::placeShippedSave(&error);
        ASSERT_FALSE(gameFolder.isEmpty()) << qPrintable(error);
        if (beforeLoad)
            beforeLoad(QDir(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(gameFolder)));
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        emit dialog->closeLoadGameDialog(gameFolder);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(g_DATABASE && g_DATABASE->m_bGameLoaded);
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
};

}  // namespace

TEST_F(ProgramHooks, EveryMemberOfEveryHooksObjectIsInstalledOnceAGameIsLoaded)
{
    ASSERT_NO_FATAL_FAILURE(startAndLoad());
    QSet<QString> checked;
    for (const HookMember& hook : programHooks()) {
        checked.insert(hook.object);
        EXPECT_TRUE(hook.set) << qPrintable(hook.object + QLatin1Char('.') + hook.member) << " is left unset";
    }
    for (const QString& object : kFaceSystemObjects)
        checked.insert(object);
    // A hooks object declared anywhere in the program must be in the list above.
    const QSet<QString> declared = declaredHookObjects();
    ASSERT_FALSE(declared.isEmpty());
    for (const QString& object : declared)
        EXPECT_TRUE(checked.contains(object)) << qPrintable(object) << " is declared but not checked here";
    for (const QString& object : checked)
        EXPECT_TRUE(declared.contains(object)) << qPrintable(object) << " is checked but no longer declared";
}

TEST_F(ProgramHooks, AStaffMemberWithoutAPhotoShowsTheGamesDefaultPictureInTheTopBar)
{
    const QImage silhouette = staffSilhouette();
    ASSERT_NO_FATAL_FAILURE(startAndLoad([&](const QDir& game) {
        const QString pictures = game.filePath(QStringLiteral("graphics/personnel_pics"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        ASSERT_TRUE(silhouette.save(QDir(pictures).filePath(QStringLiteral("default_personnel.png"))));
    }));
    // A staff member of the world who has no picture of his own.
    CPersonal* staff = nullptr;
    for (CPersonal* candidate : qAsConst(g_PersonalList)) {
        QImage own;
        if (candidate && !candidate->humanManager && !candidate->get_person_photo(own, false)) {
            staff = candidate;
            break;
        }
    }
    ASSERT_NE(staff, nullptr);
    g_SelectedStaffId = staff->id;
    openScreen(ScreenRequest::staffInfo());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLabel* picture = base->upperArea()->personPictureLabel();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(!picture->pixmap(Qt::ReturnByValue).isNull()) << "the top bar shows no picture";
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
              silhouette.convertToFormat(QImage::Format_ARGB32));
}

// The shipped world brings no pictures of its own and the tests run without faces: a goalie and a skater show the
// program's default portrait of their position in the top bar, a staff member the program's staff portrait, each
// the picture the build drew and the start-up installed in the user's "misc" folder.
TEST_F(ProgramHooks, PeopleWithoutPicturesShowTheProgramsDefaultPortraitsInTheTopBar)
{
    ASSERT_NO_FATAL_FAILURE(startAndLoad());
    const QDir misc(baseFolder(DUDA_USER_DATA) + QStringLiteral("/misc"));
    const auto installed = [&](const char* name) {
        return QImage(misc.filePath(QLatin1String(name))).convertToFormat(QImage::Format_ARGB32);
    };
    const auto shown = [&]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPixmap pixmap = base->upperArea()->personPictureLabel()->pixmap(Qt::ReturnByValue);
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage goaliePortrait = installed("default_player_goalie.png");
    const QImage skaterPortrait = installed("default_player_skater.png");
    const QImage staffPortrait = installed("default_personnel.png");
    for (const QImage* portrait : {&goaliePortrait, &skaterPortrait, &staffPortrait})
        ASSERT_EQ(portrait->size(), QSize(170, 154));
    EXPECT_NE(goaliePortrait, skaterPortrait);

    CPlayer* goalie = nullptr;
    CPlayer* skater = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        QImage own;
        if (!player || player->teamId < 0 || player->get_person_photo(own, true))
            continue;
        CPlayer*& slot = player->Position == POSITION_GOALIE ? goalie : skater;
        if (!slot)
            slot = player;
    }
    ASSERT_NE(goalie, nullptr);
    ASSERT_NE(skater, nullptr);
    openScreen(ScreenRequest::playerInfo(goalie->id));
    EXPECT_EQ(shown(), goaliePortrait) << "the goalie's portrait";
    EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() +
                                    QStringLiteral("/top_bar_default_goalie_portrait.png")));
    openScreen(ScreenRequest::playerInfo(skater->id));
    EXPECT_EQ(shown(), skaterPortrait) << "the skater's portrait";

    CPersonal* staff = nullptr;
    for (CPersonal* candidate : qAsConst(g_PersonalList)) {
        QImage own;
        if (candidate && !candidate->humanManager && !candidate->get_person_photo(own, false)) {
            staff = candidate;
            break;
        }
    }
    ASSERT_NE(staff, nullptr);
    g_SelectedStaffId = staff->id;
    openScreen(ScreenRequest::staffInfo());
    EXPECT_EQ(shown(), staffPortrait) << "the staff member's portrait";
}
