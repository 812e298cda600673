// A manager who starts unemployed answers a club's offer letter in the running program: "Negotiate Offer" in the
// inbox opens the club's three contracts, OK takes the chosen one and the top bar shows his new club; CANCEL
// leaves the offer open. Pictures of the letter and of the dialog on the X server.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "foundation/settings_file.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "newgame/game_initialiser.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/apply_for_job_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "world/leagues/league.h"
#include "foundation/settings.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// The action value that marks a letter as a job offer; the constructor of UnemployedGame picks the
// offers out of the inbox by it.
constexpr int32_t kJobOfferAction = -5;

// Four clubs in their colours; the owners of clubs 1 and 2 distrust their general managers, so the new game's
// openings make the unemployed manager two offers, dated the day before the game starts.
class UnemployedGame
{
public:
    // Clubs, budgets, staff, manager and texts are all set up before createJobOpenings runs,
    // because the letters are collected straight after it. A step that should influence the offers
    // belongs above that call.
    UnemployedGame() : world(4)
    {
        world.generateRosters();
        world.league->m_dLevel = 0.6;
        world.league->m_iFinancialValueA = 400000;
        world.league->m_iFinancialValueB = 400000;
        // One row for each club, read by club index below, so the number of rows must keep up with
        // the number passed to world.
        const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},
                                     {QColor(0, 104, 71), QColor(255, 255, 255)},
                                     {QColor(120, 0, 30), QColor(240, 180, 0)},
                                     {QColor(20, 20, 20), QColor(250, 70, 22)}};
        g_DATABASE = &database;
        database.m_bGameLoaded = true;
        for (int i = 0; i < world.teams.size(); ++i) {
            CTeam* team = world.teams.at(i);
            team->primaryColour = colours[i][0];
            team->secondaryColour = colours[i][1];
            team->textColour = QColor(Qt::white);
            // The logo is painted in the club's colours, so they have to be set first.
            team->logo = std::make_unique<QImage>(logoOf(*team));
            team->playerBudget = 1000000;
            team->staffBudget = 3000000;
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team, 400000)->id;
            // The condition covers the whole comparison: clubs 1 and 2 get an owner with
            // confidence 30, clubs 0 and 3 one with 80.
            addStaff(JOB_TEAM_OWNER, team, 0)->confidence = i == 1 || i == 2 ? 30 : 80;
        }
        // Last season's champion, for the league's box beside the letter.
        auto* record = new TeamSeasonRecord(world.teams.at(3)->id);
        record->seasonYear = 2019;
        record->leagueId = world.league->m_iId;
        record->champion = true;
        world.teams.at(3)->seasonRecords.append(record);
        // Without a team addStaff stores -1 as his club, which is what unemployed means in these
        // tests.
        manager = addStaff(JOB_GM_HEAD_COACH, nullptr, 0);
        manager->humanManager = true;
        manager->reputation = 20;
        manager->nation = uint16_t(g_NationList.indexOf(world.teams.at(1)->GetNation()));
        g_CurrentManagerIndex = manager->id;
        g_CurrentTeam = -1;
        // The letters in the program's own words, as in a game the program opened.
        m_previousTexts = g_TextEngine;
        // The global engine is swapped for one of the game's own, and the old pointer is kept for
        // the destructor to put back. The result of Load is stored because a fatal assertion can't
        // be used in a constructor; the first test checks it.
        g_TextEngine = new TextEngine;
        textsLoaded = g_TextEngine->Load();
        NullProgressSink progress;
        NullUserMessages messages;
        GameInitialiser(nullptr, progress, messages).createJobOpenings(*manager);
        QList<Message*> inbox;
        database.GetInboxMessages(inbox, 0);
        // The offers are keyed by the sending club, so a second offer from the same club would
        // replace the first. Letters with any other action are passed over.
        for (Message* message : qAsConst(inbox))
            if (message->action == kJobOfferAction)
                offers.insert(message->senderId, message);
    }
    // Screens and dialogs that show this game must be gone before this runs, since the people and
    // messages are deleted here. The globals are reset so that nothing later finds the database,
    // which is a member and dies right after this body.
    ~UnemployedGame()
    {
        delete g_TextEngine;
        g_TextEngine = m_previousTexts;
        database.ClearMessages();
        g_DATABASE = nullptr;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        g_CurrentTeam = -1;
    }

    CPersonal* addStaff(int32_t job, CTeam* team, int32_t salary)
    {
        auto* person = new CPersonal;
        // The id is the list's size before the person is added, so it equals his index. In a list
        // that starts empty, club 0 takes ids 0 and 1, club 3 takes 6 and 7, and the manager gets
        // 8.
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->salary = salary;
        person->nationalTeamId = -1;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        g_PersonalList.append(person);
        return person;
    }

    static QImage logoOf(const CTeam& team)
    {
        QImage image(90, 90, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(team.GetPrimaryColor());
        painter.setPen(QPen(team.GetSecondaryColor(), 6));
        // The pen is 6 wide and reaches 3 pixels beyond the ellipse, which spans 4 to 86. The ring
        // therefore runs from 1 to 89 and is not clipped by the image of 90.
        painter.drawEllipse(4, 4, 82, 82);
        return image;
    }

    rkv_test::FixtureWorld world;
    DATABASE database{QStringLiteral("Unemployed Game.lg")};
    CPersonal* manager = nullptr;
    QMap<int32_t, Message*> offers;  // by offering club
    bool textsLoaded = false;

private:
    TextEngine* m_previousTexts = nullptr;
};

// The window with the top bar on view and the inbox open on club 1's offer.
void openOffer(BaseScreen* base, const UnemployedGame& game)
{
    base->showUpperArea(true);
    base->upperArea()->SetUpperArea();
    base->upperArea()->UpdateUpperArea();
    // The offer of club 1 is dereferenced without a check, so the game must have produced it
    // before this is called.
    base->openScreen(ScreenRequest::news(game.offers.value(1)->id, -1, -1));
}

ManagerNewsScreen* inboxOf(BaseScreen* base)
{
    // Gives null when another screen, or none, is open; the tests use that to see whether the
    // inbox is on view.
    return qobject_cast<ManagerNewsScreen*>(base->currentScreen());
}

// The href of the inbox's "Negotiate Offer" under the letter on view; empty when it is not there.
QString negotiateLink(ManagerNewsScreen* inbox)
{
    const QString html = inbox->findChild<QTextBrowser*>(QStringLiteral("news_text"))->toHtml();
    const int label = html.indexOf(QStringLiteral("Negotiate Offer"));
    // Searches backwards from the label for the link that encloses it. If the label is missing,
    // label is -1, which lastIndexOf takes as the end of the text, so start may still find some
    // other link. That is why both values are tested.
    const int start = html.lastIndexOf(QStringLiteral("href=\""), label);
    if (label < 0 || start < 0)
        return QString();
    // Six is the length of href=" with its quote. If that begins at 100 and the closing quote
    // stands at 109, from is 106 and the three characters between are returned.
    const int from = start + 6;
    return html.mid(from, html.indexOf(QLatin1Char('"'), from) - from);
}

class JobOfferAnswer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        base->closeDialog();
        // Widgets given to deleteLater are destroyed here at once, so nothing of the start dialog
        // is left when the game replaces the globals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<UnemployedGame>();
        ASSERT_EQ(game->offers.size(), 2);
        openOffer(base, *game);
        ASSERT_NE(inboxOf(base), nullptr);
    }
    void TearDown() override
    {
        // The order matters: dialog and screen are closed and really deleted while the game they
        // show still exists, then the game goes, and the program stops last.
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }

    // Clicks the inbox's "Negotiate Offer" as the browser does and returns the dialog it opened.
    ApplyForJobDialog* negotiate()
    {
        const QString href = negotiateLink(inboxOf(base));
        // A fatal assertion needs a function that returns void, so this one only records the
        // failure. The callers assert on the returned pointer, which is null when no dialog or one
        // of another kind is open.
        EXPECT_FALSE(href.isEmpty()) << "no Negotiate Offer under the letter";
        emit inboxOf(base)->findChild<QTextBrowser*>(QStringLiteral("news_text"))->anchorClicked(
            QUrl(href, QUrl::TolerantMode));
        return qobject_cast<ApplyForJobDialog*>(base->currentDialog());
    }
    // The top bar's club line: the second headline, under the league and the date.
    QLabel* clubLine() const
    {
        const QList<QLabel*> lines =
            base->upperArea()->findChildren<QLabel*>(QStringLiteral("upper_area_calendar_headline"));
        // Both headlines share one object name, so the club's line is known only by its place. Any
        // count other than two gives null rather than a wrong label.
        return lines.size() == 2 ? lines.at(1) : nullptr;
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    std::unique_ptr<UnemployedGame> game;
};

}  // namespace

TEST_F(JobOfferAnswer, NegotiateOfferThenOkMakesHimTheClubsManager)
{
    CTeam* club = game->world.teams.at(1);
    ASSERT_TRUE(game->textsLoaded);
    EXPECT_TRUE(inboxOf(base)->findChild<QTextBrowser*>(QStringLiteral("news_text"))->toPlainText().contains(
        QStringLiteral("would like you to become their new manager")));
    ASSERT_NE(clubLine(), nullptr);
    EXPECT_TRUE(clubLine()->text().contains(QStringLiteral("Unemployed")));

    ApplyForJobDialog* dialog = negotiate();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->club(), club->id);
    EXPECT_EQ(dialog->currentMessage(), game->offers.value(1)->id);
    QRadioButton* options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = dialog->findChild<QRadioButton*>(QStringLiteral("_option%1").arg(i + 1));
        ASSERT_NE(options[i], nullptr) << i;
        EXPECT_TRUE(options[i]->text().contains(QStringLiteral(" for "))) << i;
    }
    EXPECT_TRUE(options[0]->isChecked());
    // The click lands near the left edge, on the button's round mark. The centre of a button that
    // is wider than its text might not count as a hit.
    QTest::mouseClick(options[1], Qt::LeftButton, Qt::NoModifier, QPoint(6, options[1]->height() / 2));
    ASSERT_TRUE(options[1]->isChecked());
    // Copied before OK is clicked, because the dialog is deleted after it and the salary and
    // seasons are compared later.
    const JobContractOption chosen = dialog->options().options[1];

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(base->progressDialog(), nullptr) << "the scouting reports' progress closed again";

    // The link is checked from both sides: the manager points to the club, and the club has him in
    // place of the general manager the fixture gave it.
    EXPECT_EQ(game->manager->teamId, club->id);
    EXPECT_EQ(club->generalManagerId, game->manager->id);
    EXPECT_EQ(game->manager->salary, chosen.salary);
    EXPECT_EQ(game->manager->contractYears, chosen.seasons);
    EXPECT_EQ(g_CurrentTeam, club->id);
    // The top bar names his club; the home page is his club's.
    EXPECT_TRUE(clubLine()->text().contains(club->GetName())) << clubLine()->text().toStdString();
    base->openHomeScreen(false);
    EXPECT_EQ(g_CurrentTeam, club->id);
    EXPECT_EQ(g_CurrentLeagueId, uint16_t(game->world.league->m_iId));
    EXPECT_TRUE(clubLine()->text().contains(club->GetName()));
    // Back in the inbox neither offer has its answers any more.
    base->openScreen(ScreenRequest::news(game->offers.value(2)->id, -1, -1));
    ASSERT_NE(inboxOf(base), nullptr);
    EXPECT_TRUE(negotiateLink(inboxOf(base)).isEmpty());
}

TEST_F(JobOfferAnswer, CancelLeavesTheOfferOpen)
{
    ASSERT_NE(clubLine(), nullptr);
    ApplyForJobDialog* dialog = negotiate();
    ASSERT_NE(dialog, nullptr);
    // findChild compares the whole object name, so this does not pick up the OK button, whose name
    // merely begins the same way.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("dialog_button")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(game->manager->teamId, -1);
    EXPECT_TRUE(clubLine()->text().contains(QStringLiteral("Unemployed")));
    ASSERT_NE(inboxOf(base), nullptr);
    EXPECT_FALSE(negotiateLink(inboxOf(base)).isEmpty()) << "the offer still waits for his answer";
}

namespace {

// Holds only the platform check. The test starts the program itself, since each window size needs
// a start of its own.
class JobOfferOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

// The picture shows the whole window, but only the widget passed as checked is examined for layout
// problems. A fatal failure in here leaves just this helper, and the calling test goes on.
void savePicture(Main* window, QWidget* checked, const QString& name)
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    const QPixmap picture = window->grab();
    ASSERT_FALSE(picture.isNull());
    const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    const QStringList problems = rkv_test::layoutProblems(checked);
    EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
}

}  // namespace

TEST_F(JobOfferOnX, TheOfferLetterAndItsContracts)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        SCOPED_TRACE(suffix.toStdString());
        rkv_test::ShellFixture fx;
        // Both passes start in the 1440x900 window. The larger one needs a running program first,
        // whose settings it can change and write.
        Main* window = fx.startForWindow(QSize(1440, 900));
        if (size.width() == 1920) {
            // A player who chose the whole screen: the setting is stored and the program started again with it, so
            // that the top bar, too, is built at the screen's width.
            g_CSettings->windowed = false;
            // The setting must be on disk before the stop, as the second start is meant to pick it
            // up from there. The window pointer is then taken anew, and base is fetched only after
            // this block, so neither refers to the stopped program.
            ASSERT_TRUE(writeSettingsFile());
            fx.stop();
            window = fx.startForWindow(size);
        }
        BaseScreen* base = fx.baseScreen();
        ASSERT_EQ(window->size(), size);
        base->closeDialog();
        {
            // The inner block ends the game's life before fx.stop(), the same order TearDown keeps
            // in the other fixture.
            UnemployedGame game;
            openOffer(base, game);
            ManagerNewsScreen* inbox = inboxOf(base);
            ASSERT_NE(inbox, nullptr);
            savePicture(window, inbox, QStringLiteral("job_offer_inbox_") + suffix);
            const QString href = negotiateLink(inbox);
            ASSERT_FALSE(href.isEmpty());
            auto* text = inbox->findChild<QTextBrowser*>(QStringLiteral("news_text"));
            emit text->anchorClicked(QUrl(href, QUrl::TolerantMode));
            auto* dialog = qobject_cast<ApplyForJobDialog*>(base->currentDialog());
            ASSERT_NE(dialog, nullptr);
            savePicture(window, dialog, QStringLiteral("job_offer_dialog_") + suffix);
            // Dialog and inbox are closed and their deferred deletes carried out inside the block,
            // while the letters and the club they show still exist.
            base->closeDialog();
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}
