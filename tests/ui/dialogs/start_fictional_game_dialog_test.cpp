// NEW CUSTOM GAME through the real program offscreen on the shipped opening world: the wizard's pages from the
// format to the ready page for three levels, the manager set-up and the home screen; a custom league's playoff
// formats; the game name's refusals; CANCEL; and a missing quick start.
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "app/navigation/dialog_request.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "world/texts/text_engine.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "support/played_games.h"
#include "support/widgets/dialog_controls.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/close_game_dialog.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/start_fictional_game_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QStringListModel>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using rkv_test::buttonWithText;
using rkv_test::teamAction;

void settleStartFictionalGameDialog()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FictionalWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->closeDialog();  // the first update's notes
        settleStartFictionalGameDialog();
    }
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        settleStartFictionalGameDialog();
        fx.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }

    StartScreen* startScreen() const { return qobject_cast<StartScreen*>(base->currentScreen()); }
    void clickEntry(const char* name)
    {
        ASSERT_TRUE(startScreen());
        auto* entry = startScreen()->findChild<StartScreenSmallButton*>(QLatin1String(name));
        ASSERT_TRUE(entry) << name;
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(entry, Qt::LeftButton);
        settleStartFictionalGameDialog();
    }
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }
    // NEW CUSTOM GAME: the wizard on its first page.
    StartFictionalGameDialog* openWizard()
    {
        clickEntry("custom_game_button");
        auto* wizard = qobject_cast<StartFictionalGameDialog*>(base->currentDialog());
        EXPECT_TRUE(wizard);
        if (wizard) {
            EXPECT_EQ(wizard->panel()->size(), QSize(1024, 768));
        }
        EXPECT_EQ(base->progressDialog(), nullptr);
        return wizard;
    }
    // The widget of that class and name the user sees on the wizard's current page.
    template <class W>
    static W* shown(QWidget* wizard, const QString& name)
    {
        for (W* w : wizard->findChildren<W*>(name))
            if (w->isVisibleTo(wizard))
                return w;
        return nullptr;
    }
    static QString title(QWidget* wizard)
    {
        auto* header = wizard->findChild<QLabel*>(QStringLiteral("dialog_header"));
        return header ? header->text() : QString();
    }
    static void click(QWidget* wizard, const char* name)
    {
        QPushButton* button = shown<QPushButton>(wizard, QLatin1String(name));
        ASSERT_TRUE(button) << name << " on " << qPrintable(title(wizard));
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settleStartFictionalGameDialog();
    }
    static QPushButton* shownButtonWithText(QWidget* wizard, const QString& text)
    {
        for (QPushButton* button : wizard->findChildren<QPushButton*>())
            if (button->isVisibleTo(wizard) && button->text() == text)
                return button;
        return nullptr;
    }
    static void choose(ComboBox* box, int row)
    {
        ASSERT_TRUE(box);
        ASSERT_LT(row, box->count());
        box->setCurrentIndex(row);
        emit box->activated(row);
    }
    static QStringList items(ComboBox* box)
    {
        QStringList texts;
        for (int i = 0; box && i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    // The clubs the grid shows, by their name fields.
    static int shownRows(QWidget* wizard)
    {
        int rows = 0;
        for (LineEdit* edit : wizard->findChildren<LineEdit*>())
            if (edit->objectName().startsWith(QLatin1String("_TeamName")) && edit->isVisibleTo(wizard))
                ++rows;
        return rows;
    }
    // The manager on the first club of the top league, the set-up's OKs, and the home screen.
    void finishManagerSetUp()
    {
        auto* manager = qobject_cast<CreateManagerDialog*>(base->currentDialog());
        ASSERT_TRUE(manager) << qPrintable(messageText());
        QTest::mouseClick(buttonWithText(manager, QStringLiteral("No")), Qt::LeftButton);
        auto* clubs = manager->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
        ASSERT_TRUE(clubs && clubs->menu());
        QAction* club = teamAction(clubs->menu(), 0);
        ASSERT_TRUE(club);
        club->trigger();
        QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);  // to the news page
        QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);  // to the ratings page
        QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);
        settleStartFictionalGameDialog();
        EXPECT_EQ(messageText(), QString());
        EXPECT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
        EXPECT_EQ(base->currentDialog(), nullptr);
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
};

}  // namespace

TEST_F(FictionalWizard, ThreeLevelsFromTheShippedLeaguesReachTheHomeScreenWithWhatWasTyped)
{
    StartFictionalGameDialog* wizard = openWizard();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(g_WorldState->game_mode, 1);
    EXPECT_EQ(title(wizard), QStringLiteral("START A FICTIONAL GAME"));
    auto* structure = shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure"));
    ASSERT_TRUE(structure);
    EXPECT_EQ(structure->count(), 37);
    // The default item names the shipped world's own top league.
    EXPECT_EQ(structure->currentText(), QStringLiteral("2017 NCHL"));
    EXPECT_EQ(structure->itemText(0), QStringLiteral("Custom"));
    EXPECT_FALSE(shown<SpinBox>(wizard, QStringLiteral("_GamesBox"))) << "the custom block waits for Custom";
    ASSERT_TRUE(shown<ComboBox>(wizard, QStringLiteral("_SelectNation")));
    EXPECT_GE(shown<ComboBox>(wizard, QStringLiteral("_SelectNation"))->currentIndex(), 0);
    // The clubs start with full rosters: no day runs an initial draft yet, so it is not offered.
    auto* initialDraft = shown<QCheckBox>(wizard, QStringLiteral("_IniDraftBox"));
    ASSERT_TRUE(initialDraft);
    EXPECT_FALSE(initialDraft->isChecked());
    EXPECT_FALSE(initialDraft->isEnabled());
    EXPECT_EQ(initialDraft->toolTip(), QStringLiteral("Not available yet"));
    click(wizard, "dialog_button_ok");

    // Structure: the shipped top league's 31 clubs in two conferences; the tabs list one division at a time.
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE STRUCTURE"));
    const int allClubs = int(g_TeamList.size());
    EXPECT_EQ(allClubs, 31);
    const int firstDivision = shownRows(wizard);
    EXPECT_GT(firstDivision, 0);
    EXPECT_LT(firstDivision, allClubs);
    QPushButton* secondConference = shownButtonWithText(wizard, QStringLiteral("Conference 2"));
    ASSERT_TRUE(secondConference);
    QTest::mouseClick(secondConference, Qt::LeftButton);
    for (LineEdit* edit : wizard->findChildren<LineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("_TeamName")) && edit->isVisibleTo(wizard)) {
            const int index = edit->objectName().mid(9).section(QLatin1Char('_'), 0, 0).toInt();
            EXPECT_EQ(g_TeamList.at(index)->conferenceIndex, 1) << qPrintable(edit->objectName());
        }
    QTest::mouseClick(shownButtonWithText(wizard, QStringLiteral("Conference 1")), Qt::LeftButton);

    // One club renamed, a city from its completer, market and arena capacity set; the league renamed.
    const CTeam* club = g_TeamList.at(0);
    const QString key = QStringLiteral("0_0");
    LineEdit* name = shown<LineEdit>(wizard, QStringLiteral("_TeamName") + key);
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Riverton Rapids"));
    LineEdit* city = shown<LineEdit>(wizard, QStringLiteral("_TeamCity") + key);
    ASSERT_TRUE(city && city->completer());
    const QStringList cities = qobject_cast<QStringListModel*>(city->completer()->model())
                                   ? qobject_cast<QStringListModel*>(city->completer()->model())->stringList()
                                   : QStringList();
    ASSERT_GE(cities.size(), 2);
    const QString newCity = cities.at(0) == city->text() ? cities.at(1) : cities.at(0);
    city->setText(newCity);
    auto* market = shown<ComboBox>(wizard, QStringLiteral("_TeamMarket") + key);
    ASSERT_TRUE(market);
    // Every word of the market and fan lists reads whole in its box ("Very Small" and "Very Loyal" the longest).
    auto* fans = shown<ComboBox>(wizard, QStringLiteral("_TeamFans") + key);
    ASSERT_TRUE(fans);
    for (ComboBox* box : {market, fans}) {
        const int kept = box->currentIndex();
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            const QStringList cut = rkv_test::cutTexts(box);
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
        }
        box->setCurrentIndex(kept);
    }
    market->setCurrentIndex(5);
    auto* capacity = shown<SpinBox>(wizard, QStringLiteral("_TeamArenaCap") + key);
    ASSERT_TRUE(capacity);
    capacity->setValue(12345);
    LineEdit* leagueName = shown<LineEdit>(wizard, QStringLiteral("league1"));
    ASSERT_TRUE(leagueName);
    leagueName->setText(QStringLiteral("Polar Crown League"));
    click(wizard, "dialog_button_ok");

    // Rules: cap and floor, the deadline day by its month, the dressed players by the active roster.
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE PLAYOFFS AND RULES"));
    EXPECT_FALSE(shown<ComboBox>(wizard, QStringLiteral("PO_TypeVal"))) << "the shipped league brings its playoffs";
    auto* cap = shown<QSpinBox>(wizard, QStringLiteral("_SalaryCap0"));
    auto* floor = shown<QSpinBox>(wizard, QStringLiteral("_SalaryFloor0"));
    auto* capActive = shown<QCheckBox>(wizard, QStringLiteral("_SalaryCapActive0"));
    ASSERT_TRUE(cap && floor && capActive);
    capActive->setChecked(true);
    cap->setValue(30000000);
    floor->setValue(40000000);
    EXPECT_EQ(cap->value(), 40000000) << "raising the floor past the cap raises the cap";
    cap->setValue(25000000);
    EXPECT_EQ(floor->value(), 25000000) << "lowering the cap below the floor lowers the floor";
    // The shipped clubs' payrolls stay within the league's money rules: no floor, no cap.
    floor->setValue(0);
    capActive->setChecked(false);
    EXPECT_FALSE(cap->isEnabled()) << "the cap's amount waits for its check";
    auto* month = shown<QSpinBox>(wizard, QStringLiteral("_TradingDeadlineMonth0"));
    auto* day = shown<QSpinBox>(wizard, QStringLiteral("_TradingDeadlineDay0"));
    ASSERT_TRUE(month && day);
    month->setValue(4);
    day->setValue(30);
    EXPECT_EQ(day->maximum(), 30);
    month->setValue(2);
    EXPECT_EQ(day->maximum(), daysInMonth(g_WorldState->current_year, 2));
    EXPECT_EQ(day->value(), day->maximum()) << "a day beyond the month's end is its last day";
    auto* active = shown<QSpinBox>(wizard, QStringLiteral("_ActiveRoster0"));
    auto* dressed = shown<QSpinBox>(wizard, QStringLiteral("_PlayersDressed0"));
    ASSERT_TRUE(active && dressed);
    dressed->setValue(23);
    EXPECT_EQ(active->minimum(), 23) << "the active roster holds every player dressed";
    EXPECT_GE(active->value(), 23);
    dressed->setValue(18);
    EXPECT_EQ(active->minimum(), RulesLimits::kMinActiveRoster);
    active->setValue(21);
    EXPECT_EQ(dressed->maximum(), 21) << "never more dressed than on the active roster";
    dressed->setValue(23);
    EXPECT_EQ(dressed->value(), 21);
    click(wizard, "dialog_button_ok");

    // Ready: the farm league is next.
    EXPECT_EQ(title(wizard), QStringLiteral("START THE GAME OR ADD MORE LEAGUES"));
    QPushButton* add = shown<QPushButton>(wizard, QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->text(), QStringLiteral("ADD FARM LEAGUE"));
    click(wizard, "dialog_button_ok");

    // Farm level after the shipped top league: only its own default item, then the parents page.
    EXPECT_EQ(title(wizard), QStringLiteral("ADD A MINOR LEAGUE"));
    structure = shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure"));
    ASSERT_TRUE(structure);
    EXPECT_EQ(items(structure), QStringList{QStringLiteral("2017 FHL")});
    EXPECT_FALSE(shown<QLabel>(wizard, QStringLiteral("_MinorTeamInfo")));
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE STRUCTURE"));
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT PARENT TEAMS"));
    int parentBoxes = 0;
    for (ComboBox* box : wizard->findChildren<ComboBox*>())
        if (box->objectName().startsWith(QLatin1String("_ParentTeam")) && box->isVisibleTo(wizard)) {
            ++parentBoxes;
            EXPECT_GE(box->currentIndex(), 0) << qPrintable(box->objectName());
        }
    EXPECT_EQ(parentBoxes, 30);
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE PLAYOFFS AND RULES"));
    click(wizard, "dialog_button_ok");
    add = shown<QPushButton>(wizard, QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->text(), QStringLiteral("ADD JUNIOR LEAGUE"));
    click(wizard, "dialog_button_ok");

    // Junior level: the three shipped junior leagues behind three League tabs.
    EXPECT_EQ(title(wizard), QStringLiteral("ADD A JUNIOR LEAGUE"));
    structure = shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure"));
    ASSERT_TRUE(structure);
    EXPECT_EQ(structure->currentText(), QStringLiteral("2017 PJHL / LJL / GLJL"));
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE STRUCTURE"));
    ASSERT_EQ(g_LeagueList.size(), 5);
    ASSERT_TRUE(shownButtonWithText(wizard, QStringLiteral("League 3")));
    QTest::mouseClick(shownButtonWithText(wizard, QStringLiteral("League 3")), Qt::LeftButton);
    EXPECT_GT(shownRows(wizard), 0);
    // The third junior league has divisions but no conferences: its own set of tabs, its own name fields.
    EXPECT_FALSE(shownButtonWithText(wizard, QStringLiteral("Conference 1")));
    QPushButton* secondDivision = shownButtonWithText(wizard, QStringLiteral("Division 2"));
    ASSERT_TRUE(secondDivision);
    QTest::mouseClick(secondDivision, Qt::LeftButton);
    EXPECT_TRUE(shown<LineEdit>(wizard, QStringLiteral("div1Three")));
    EXPECT_FALSE(shown<LineEdit>(wizard, QStringLiteral("div1")));
    EXPECT_GT(shownRows(wizard), 0);
    for (LineEdit* edit : wizard->findChildren<LineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("_TeamName")) && edit->isVisibleTo(wizard)) {
            const CTeam* team = g_TeamList.at(edit->objectName().mid(9).section(QLatin1Char('_'), 0, 0).toInt());
            EXPECT_EQ(team->leagueId, 4) << qPrintable(edit->objectName());
            EXPECT_EQ(team->divisionIndex, 1) << qPrintable(edit->objectName());
        }
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE PLAYOFFS AND RULES"));
    // One rules tab per junior league: the third shows its own game rules alone.
    EXPECT_TRUE(shown<QSpinBox>(wizard, QStringLiteral("_PointsWin2")));
    QPushButton* thirdRules = shownButtonWithText(wizard, g_LeagueList.at(4)->GetAbbreviation());
    ASSERT_TRUE(thirdRules);
    QTest::mouseClick(thirdRules, Qt::LeftButton);
    EXPECT_TRUE(shown<QSpinBox>(wizard, QStringLiteral("_PointsWin4")));
    EXPECT_FALSE(shown<QSpinBox>(wizard, QStringLiteral("_PointsWin2")));
    EXPECT_FALSE(shown<QSpinBox>(wizard, QStringLiteral("_SalaryCap0"))) << "the junior limits are the level's own";
    click(wizard, "dialog_button_ok");
    EXPECT_FALSE(shown<QPushButton>(wizard, QStringLiteral("dialog_button_ok"))) << "no level after the juniors";
    QPushButton* cancel = shown<QPushButton>(wizard, QStringLiteral("dialog_button_cancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->x(), 220) << "CANCEL keeps its place when no level follows";
    ASSERT_TRUE(shown<QPushButton>(wizard, QStringLiteral("action_button")));
    EXPECT_EQ(shown<QPushButton>(wizard, QStringLiteral("action_button"))->x(), 20);

    // Each page made its NEXT STEP (the ready page its ADD button) once, over all three passes.
    EXPECT_EQ(wizard->findChildren<QPushButton*>(QStringLiteral("dialog_button_ok")).size(), 5 + 1)
        << "the four pages' pairs, the ready page's, and the frame's own hidden OK";
    EXPECT_EQ(wizard->findChildren<QPushButton*>(QStringLiteral("dialog_button_cancel")).size(), 5);

    // START THE GAME: the manager set-up follows, then the home screen of the new game.
    LineEdit* gameName = shown<LineEdit>(wizard, QStringLiteral("_GameName"));
    ASSERT_TRUE(gameName);
    gameName->setText(QStringLiteral("Wizard World"));
    click(wizard, "action_button");
    ASSERT_TRUE(g_DATABASE);
    // The game takes its name with the first save, which the manager set-up makes.
    EXPECT_FALSE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Wizard World.lg")));
    EXPECT_FALSE(g_GameSettings->challenge_mode) << "NEW CUSTOM GAME counts no achievements";
    finishManagerSetUp();
    EXPECT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Wizard World.lg")));
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("Wizard World"));
    EXPECT_EQ(g_DATABASE->m_sGameFolder, QStringLiteral("Wizard World.lg"));
    // The new game is the open game, as a loaded one is: the world reads its own date and league events, and the
    // top bar's PLAY plays its days.
    EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
    EXPECT_EQ(worldCurrentDate(), g_WorldState->current_date);
    EXPECT_EQ(leagueEventCalendar(), &g_DATABASE->m_lLeagueEvents);
    // The season's events of the top league are in the calendar: its entry draft and the start of its regular season.
    const auto hasEvent = [](int type) {
        for (const LeagueEvent* event : qAsConst(g_DATABASE->m_lLeagueEvents))
            if (event && event->league == 0 && event->type == type)
                return true;
        return false;
    };
    EXPECT_TRUE(hasEvent(2)) << "the entry draft";
    EXPECT_TRUE(hasEvent(14)) << "the regular season's start";
    // CONTINUE on the next start opens this game.
    EXPECT_EQ(g_CSettings->last_game, QStringLiteral("Wizard World.lg"));
    {
        const QDate today = g_WorldState->current_date;
        g_WorldState->sim_date = today.addDays(1);
        ASSERT_TRUE(base->upperArea());
        base->upperArea()->ProgressWorld(PROGRESS_TO_DATE);
        settleStartFictionalGameDialog();
        EXPECT_EQ(g_WorldState->current_date, today.addDays(1)) << qPrintable(messageText());
        base->closeDialog();
    }

    // What was typed is in the world.
    EXPECT_EQ(club->name, QStringLiteral("Riverton Rapids"));
    EXPECT_EQ(club->market, 5);
    ASSERT_TRUE(City::get(club->cityId));
    EXPECT_EQ(City::get(club->cityId)->GetNameWithState(), newCity);
    ASSERT_TRUE(Arena::get(club->arenaId));
    EXPECT_EQ(Arena::get(club->arenaId)->capacity, 12345);
    EXPECT_EQ(g_LeagueList.at(0)->m_sName, QStringLiteral("Polar Crown League"));
    const LeagueRules* rules = LeagueRules::get(g_LeagueList.at(0)->m_nRulesIndex);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->TradingDeadlineDate.month(), 2);
    EXPECT_EQ(rules->DressedList, 21);
    EXPECT_EQ(rules->ActiveRoster, 21);
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == 1) {
            const CTeam* parent = CTeam::get(team->parentTeams[0]);
            ASSERT_TRUE(parent) << qPrintable(team->name);
            EXPECT_EQ(parent->leagueId, 0);
        }

    // The wizard's world plays: the continue driver over the top league's first week plays the games of every
    // league on those days and moves the standings.
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    ASSERT_TRUE(manager);
    // The user leaves his games, lines and roster moves to the computer, as the manager set-up offers.
    manager->coachGames = false;
    manager->aiLineups = true;
    manager->aiRosterMoves = true;
    // The first week of the regular season (the preseason's games before it count in no standings).
    QDate regularSeason;
    for (const LeagueEvent* event : qAsConst(g_DATABASE->m_lLeagueEvents))
        if (event && event->league == 0 && event->type == 14)
            regularSeason = event->date;
    ASSERT_TRUE(regularSeason.isValid());
    QDate firstGame;
    for (const Game* game : qAsConst(g_LeagueList.at(0)->m_lGames))
        if (game && game->GetDate() >= regularSeason && (!firstGame.isValid() || game->GetDate() < firstGame))
            firstGame = game->GetDate();
    ASSERT_TRUE(firstGame.isValid()) << "the top league has a schedule";
    const QDate lastDay = firstGame.addDays(6);
    struct Days : WindowContinueHooks
    {
        QDate from;
        rkv_test::PlayedGames played;
        QList<QDate> seen;
        QStringList stops;  // what a stop opened for the manager
        void showMessage(const QString& title, const QString& text, const QString&) override
        {
            stops << title + QStringLiteral(": ") + text;
        }
        void showLongMessage(const QString& title, const QString& text, const QString&) override
        {
            stops << title + QStringLiteral(": ") + text;
        }
        void openLineupScreen() override { stops << QStringLiteral("lineup"); }
        void openRosterScreen(int roster) override { stops << QStringLiteral("roster %1").arg(roster); }
        void openRosterLimitDialog(int answer, int team) override
        {
            stops << QStringLiteral("roster limit %1 %2").arg(answer).arg(team);
        }
        void openPossibleFreeAgentsScreen() override { stops << QStringLiteral("free agents"); }
        void openManagerNews() override { stops << QStringLiteral("news"); }
        void openDraftScreen() override { stops << QStringLiteral("draft"); }
        void openCreateManagerDialog() override { stops << QStringLiteral("manager"); }
        void dayDone(const QDate& newDate) override
        {
            const QDate day = newDate.addDays(-1);
            if (day >= from) {
                played.addDay(day);
                seen.append(day);
            }
        }
    } days;
    days.from = firstGame;
    g_WorldState->sim_date = lastDay.addDays(1);
    for (int run = 0; run < 40 && g_WorldState->current_date <= lastDay; ++run) {
        manager->stopSimulation = 0;
        const ContinueRun done = progressWorld(PROGRESS_TO_DATE, days);
        if (done.daysSimulated == 0)
            break;
        settleStartFictionalGameDialog();
    }
    EXPECT_GT(g_WorldState->current_date, lastDay) << qPrintable(days.stops.join(QLatin1Char('\n')));
    EXPECT_EQ(days.seen.size(), 7);
    EXPECT_GT(days.played.games, 0);
    EXPECT_TRUE(days.played.faults.isEmpty()) << qPrintable(days.played.faults.join(QLatin1Char('\n')));
    for (int leagueId : {0, 1}) {
        int points = 0;
        int playedGames = 0;
        for (const Game* game : qAsConst(g_LeagueList.at(leagueId)->m_lGames))
            if (game && game->GetDate() <= lastDay && game->GetDate() >= firstGame) {
                EXPECT_TRUE(game->m_bPlayed) << leagueId;
                ++playedGames;
            }
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == leagueId)
                points += team->currentStatLine.points;
        EXPECT_GT(playedGames, 0) << leagueId;
        EXPECT_GT(points, 0) << "the standings moved in league " << leagueId;
    }

    // Saved and read back through the load road, the world keeps its clubs, names and parents.
    const int teams = g_TeamList.size();
    const QDate today = g_WorldState->current_date;
    ASSERT_TRUE(g_DATABASE->SaveGame()) << qPrintable(g_DATABASE->LastError());
    base->loadGame(QStringLiteral("Wizard World.lg"));
    settleStartFictionalGameDialog();
    ASSERT_TRUE(g_DATABASE) << qPrintable(messageText());
    EXPECT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen()));
    EXPECT_EQ(g_TeamList.size(), teams);
    EXPECT_EQ(g_WorldState->current_date, today);
    EXPECT_EQ(g_LeagueList.size(), 5);
    EXPECT_EQ(g_TeamList.at(0)->name, QStringLiteral("Riverton Rapids"));
    EXPECT_EQ(g_WorldState->game_mode, 1);
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == 1) {
            const CTeam* parent = CTeam::get(team->parentTeams[0]);
            ASSERT_TRUE(parent) << qPrintable(team->name);
            EXPECT_EQ(parent->leagueId, 0);
        }
}

TEST_F(FictionalWizard, ACustomLeagueOfTwoConferencesOfTwoDivisionsOffersItsPlayoffFormats)
{
    StartFictionalGameDialog* wizard = openWizard();
    ASSERT_TRUE(wizard);
    choose(shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure")), 0);
    ASSERT_TRUE(shown<SpinBox>(wizard, QStringLiteral("_GamesBox"))) << "Custom shows its block";
    EXPECT_EQ(shown<SpinBox>(wizard, QStringLiteral("_GamesBox"))->value(), 10);
    EXPECT_FALSE(shown<QCheckBox>(wizard, QStringLiteral("_RealPlayers"))->isEnabled());
    auto* conferences = shown<ComboBox>(wizard, QStringLiteral("_NumConfsVal"));
    choose(conferences, conferences->findData(2));
    auto* divisions = shown<ComboBox>(wizard, QStringLiteral("_NumDivsVal"));
    choose(divisions, divisions->findData(2));
    for (int d = 1; d <= 4; ++d) {
        auto* box = shown<SpinBox>(wizard, QStringLiteral("_TeamsDiv%1Box").arg(d));
        ASSERT_TRUE(box) << d;
        box->setValue(4);
    }
    EXPECT_FALSE(shown<SpinBox>(wizard, QStringLiteral("_TeamsDiv5Box")));
    EXPECT_FALSE(shown<SpinBox>(wizard, QStringLiteral("_TeamsBox")));
    shown<SpinBox>(wizard, QStringLiteral("_GamesBox"))->setValue(40);
    shown<LineEdit>(wizard, QStringLiteral("_LeagueName"))->setText(QStringLiteral("Maple Shield League"));
    click(wizard, "dialog_button_ok");

    EXPECT_EQ(title(wizard), QStringLiteral("EDIT LEAGUE STRUCTURE"));
    EXPECT_EQ(g_TeamList.size(), 16);
    EXPECT_EQ(shownRows(wizard), 4) << "one division of four clubs at a time";
    click(wizard, "dialog_button_ok");

    // The formats that fit sixteen clubs in two conferences of two divisions each.
    auto* formats = shown<ComboBox>(wizard, QStringLiteral("PO_TypeVal"));
    ASSERT_TRUE(formats);
    QList<int> codes;
    for (int i = 0; i < formats->count(); ++i)
        codes << formats->itemData(i).toInt();
    EXPECT_EQ(codes, (QList<int>{76, 9, 77, 72, 89, 26, 91, 19, 18, 2}));
    // The playoffs are named after the league typed on the first page.
    ASSERT_TRUE(shown<LineEdit>(wizard, QStringLiteral("PO_NameVal")));
    EXPECT_EQ(shown<LineEdit>(wizard, QStringLiteral("PO_NameVal"))->text(), QStringLiteral("Maple Shield League Playoffs"));
    EXPECT_EQ(formats->itemText(codes.size() - 1), QStringLiteral("16 Teams, 4 per Div"));
    choose(formats, codes.indexOf(18));
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(title(wizard), QStringLiteral("START THE GAME OR ADD MORE LEAGUES"));
    const LeagueRules* rules = LeagueRules::get(g_LeagueList.at(0)->m_nRulesIndex);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->RegSeasonGames, 40);
    EXPECT_EQ(g_LeagueList.at(0)->m_sName, QStringLiteral("Maple Shield League"));
    ASSERT_TRUE(wizard->builder()->playoffTournament);
    EXPECT_EQ(wizard->builder()->playoffTournament->m_iType, 18);

    // After a custom main league the farm list has "Custom" with the count hint, and the 16-club format.
    click(wizard, "dialog_button_ok");
    auto* structure = shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure"));
    ASSERT_TRUE(structure);
    ASSERT_TRUE(findStructurePreset(15));
    EXPECT_EQ(items(structure), (QStringList{QStringLiteral("Custom"), findStructurePreset(15)->label}));
    QLabel* hint = shown<QLabel>(wizard, QStringLiteral("_MinorTeamInfo"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("Please assign a total number of 16 teams."));
    // The farm league starts with its top league's season, the 40 games typed above, not a season of 10.
    ASSERT_TRUE(shown<SpinBox>(wizard, QStringLiteral("_GamesBox")));
    EXPECT_EQ(shown<SpinBox>(wizard, QStringLiteral("_GamesBox"))->value(), 40);

    // The farm league of the 16-club format: its playoffs take its own name, not the main league's typed before.
    choose(structure, 1);
    shown<LineEdit>(wizard, QStringLiteral("_LeagueName"))->setText(QStringLiteral("Birch Valley League"));
    for (int step = 0; step < 3 && !shown<LineEdit>(wizard, QStringLiteral("PO_NameVal")); ++step)
        click(wizard, "dialog_button_ok");
    ASSERT_TRUE(shown<LineEdit>(wizard, QStringLiteral("PO_NameVal"))) << qPrintable(title(wizard));
    EXPECT_EQ(shown<LineEdit>(wizard, QStringLiteral("PO_NameVal"))->text(), QStringLiteral("Birch Valley League Playoffs"));
}

// A user who clicks the bottom-left button of every page starts a fictional game: that button is always the step
// forward (NEXT STEP, then START THE GAME on the ready page), CANCEL always beside it, and adding a league is a
// button of the ready page's own text.
TEST_F(FictionalWizard, ClickingTheBottomLeftButtonOfEveryPageStartsTheGame)
{
    StartFictionalGameDialog* wizard = openWizard();
    ASSERT_TRUE(wizard);
    const int bottom = wizard->panel()->height() - 53;
    const auto buttonAt = [&](int x) -> QPushButton* {
        for (QPushButton* button : wizard->findChildren<QPushButton*>())
            if (button->isVisibleTo(wizard) && button->geometry().topLeft() == QPoint(x, bottom))
                return button;
        return nullptr;
    };
    QStringList pages;
    for (int step = 0; step < 12 && base->currentDialog() == wizard; ++step) {
        const QString page = title(wizard);
        pages << page;
        QPushButton* forward = buttonAt(20);
        ASSERT_TRUE(forward) << qPrintable(page);
        QPushButton* cancel = buttonAt(220);
        ASSERT_TRUE(cancel) << qPrintable(page);
        EXPECT_EQ(cancel->text(), QStringLiteral("CANCEL")) << qPrintable(page);
        EXPECT_TRUE(forward->text() == QStringLiteral("NEXT STEP") || forward->text() == QStringLiteral("START THE GAME"))
            << qPrintable(page) << " " << qPrintable(forward->text());
        if (page == QStringLiteral("START THE GAME OR ADD MORE LEAGUES")) {
            EXPECT_EQ(forward->text(), QStringLiteral("START THE GAME"));
            QPushButton* add = shown<QPushButton>(wizard, QStringLiteral("dialog_button_ok"));
            ASSERT_TRUE(add);
            EXPECT_EQ(add->text(), QStringLiteral("ADD FARM LEAGUE"));
            EXPECT_GT(add->y() + add->height(), 0);
            EXPECT_LT(add->y() + add->height(), bottom) << "the choice to add a league is not in the bottom row";
        }
        ASSERT_TRUE(forward->isEnabled()) << qPrintable(page);
        QTest::mouseClick(forward, Qt::LeftButton);
        settleStartFictionalGameDialog();
    }
    ASSERT_NE(base->currentDialog(), wizard) << qPrintable(pages.join(QStringLiteral(" / ")));
    EXPECT_EQ(pages.last(), QStringLiteral("START THE GAME OR ADD MORE LEAGUES"));
    ASSERT_TRUE(g_DATABASE) << qPrintable(messageText());
    EXPECT_EQ(g_WorldState->game_mode, 1) << "a fictional game";
    finishManagerSetUp();
}

TEST_F(FictionalWizard, TheGameNameIsCheckedAndCancelClearsTheWorld)
{
    StartFictionalGameDialog* wizard = openWizard();
    ASSERT_TRUE(wizard);
    click(wizard, "dialog_button_ok");
    click(wizard, "dialog_button_ok");
    click(wizard, "dialog_button_ok");
    LineEdit* gameName = shown<LineEdit>(wizard, QStringLiteral("_GameName"));
    QPushButton* start = shown<QPushButton>(wizard, QStringLiteral("action_button"));
    ASSERT_TRUE(gameName && start);
    EXPECT_EQ(gameName->text(), QStringLiteral("Name Your Game"));
    gameName->clear();
    EXPECT_FALSE(start->isEnabled()) << "an empty name cannot start";
    QTest::keyClicks(gameName, QStringLiteral("   "));
    EXPECT_TRUE(start->isEnabled()) << "only the empty text disables";
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(messageText(), QStringLiteral("Invalid Game Name!"));
    base->closeDialog();
    settleStartFictionalGameDialog();
    EXPECT_EQ(base->currentDialog(), wizard) << "the wizard is back under the message";

    // A name whose folder exists: told, and the page returns with the name.
    ASSERT_TRUE(QDir(baseFolder(DUDA_SAVEDGAMES)).mkpath(QStringLiteral("Taken.lg")));
    gameName->setText(QStringLiteral("Taken"));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(messageText(), QStringLiteral("This game name already exists!"));
    EXPECT_EQ(g_DATABASE, nullptr) << "nothing is created";
    base->closeDialog();
    settleStartFictionalGameDialog();
    EXPECT_EQ(title(wizard), QStringLiteral("START THE GAME OR ADD MORE LEAGUES"));
    EXPECT_EQ(shown<LineEdit>(wizard, QStringLiteral("_GameName")), gameName);
    EXPECT_EQ(gameName->text(), QStringLiteral("Taken"));
    int nameFields = wizard->findChildren<LineEdit*>(QStringLiteral("_GameName")).size();
    EXPECT_EQ(nameFields, 1);

    // CANCEL: the wizard closes and the world is empty; a standard game started next is a standard one.
    click(wizard, "dialog_button_cancel");
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_TRUE(g_LeagueList.isEmpty());
    EXPECT_TRUE(g_NationList.isEmpty());
    EXPECT_EQ(g_WorldState->game_mode, 0);
    clickEntry("new_game_button");
    auto* nameDialog = qobject_cast<EnterGameNameDialog*>(base->currentDialog());
    ASSERT_TRUE(nameDialog);
    QTest::keyClicks(nameDialog->findChild<LineEditYellow*>(), QStringLiteral("Standard After Wizard"));
    QTest::mouseClick(nameDialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    settleStartFictionalGameDialog();
    ASSERT_TRUE(g_DATABASE) << qPrintable(messageText());
    EXPECT_EQ(g_WorldState->game_mode, 0);
}

// The wizard asked for through its command while a new game is open whose first save never became whole: START
// THE GAME lets that game go as closing it does. Its hidden working folder goes with it when nothing of a save is in
// it, and stays when its first save was written there but could not take the game's name.
TEST_F(FictionalWizard, StartingTheGameOverANewGameNeverSavedTakesThatGamesWorkingFolderAway)
{
    struct Case {
        const char* what;
        bool saveWritten;
    };
    const Case cases[] = {
        {"nothing of a save in it", false},
        {"its first save written but without the game's name", true},
    };
    const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.saveWritten ? QStringLiteral("Dusk") : QStringLiteral("Evening");
        QString work;
        {
            // The folder is the open game's alone once its maker is done with it.
            const GameFolder::CreateResult made = GameFolder::createGameWorkFolder(name, savedGames);
            ASSERT_TRUE(made.ok) << qPrintable(made.error);
            work = made.folder;
            g_DATABASE = new DATABASE(made.name);
            g_DATABASE->BuildInWorkFolder(QFileInfo(made.folder).fileName(), made.name);
            ASSERT_TRUE(g_DATABASE->CreateGameFolders());
            if (c.saveWritten) {
                ASSERT_TRUE(QDir(savedGames).mkpath(made.name));  // another game took the name meanwhile
                EXPECT_FALSE(g_DATABASE->SaveGame());
            }
        }
        ASSERT_TRUE(QFileInfo(work).isDir());

        base->openDialog(DialogRequest::startFictional(false));
        settleStartFictionalGameDialog();
        auto* wizard = qobject_cast<StartFictionalGameDialog*>(base->currentDialog());
        ASSERT_TRUE(wizard) << qPrintable(messageText());
        click(wizard, "dialog_button_ok");
        click(wizard, "dialog_button_ok");
        click(wizard, "dialog_button_ok");
        LineEdit* gameName = shown<LineEdit>(wizard, QStringLiteral("_GameName"));
        QPushButton* start = shown<QPushButton>(wizard, QStringLiteral("action_button"));
        ASSERT_TRUE(gameName && start);
        gameName->setText(name + QStringLiteral(" Again"));
        QTest::mouseClick(start, Qt::LeftButton);
        settleStartFictionalGameDialog();

        ASSERT_TRUE(g_DATABASE) << qPrintable(messageText());
        EXPECT_NE(g_DATABASE->m_sGameFolder, QFileInfo(work).fileName()) << "the wizard's game is a new one";
        EXPECT_TRUE(QFileInfo(QDir(savedGames).filePath(g_DATABASE->m_sGameFolder)).isDir());
        EXPECT_EQ(QFileInfo(work).isDir(), c.saveWritten);
        // The wizard handed its game over to the manager's set-up; the next case starts from the start screen again.
        EXPECT_TRUE(qobject_cast<CreateManagerDialog*>(base->currentDialog())) << qPrintable(messageText());
        base->closeDialog();
        settleStartFictionalGameDialog();
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
    }
}

TEST_F(FictionalWizard, AMissingQuickStartIsToldAndTheWizardCloses)
{
    QDir(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/OpeningDay.quick"))).removeRecursively();
    clickEntry("custom_game_button");
    EXPECT_FALSE(qobject_cast<StartFictionalGameDialog*>(base->currentDialog()));
    EXPECT_TRUE(messageText().startsWith(QStringLiteral("The base world is incomplete"))) << qPrintable(messageText());
    EXPECT_TRUE(g_NationList.isEmpty()) << "no half world";
    EXPECT_EQ(g_WorldState->game_mode, 0);
}

TEST_F(FictionalWizard, EveryOpenMenuEntryReachesItsDialogOrPage)
{
    using Check = std::function<bool()>;
    auto dialogIs = [this](const char* className) {
        return [this, className] { return base->currentDialog() && base->currentDialog()->inherits(className); };
    };
    auto pageIs = [this](StartScreen::Page page) {
        return [this, page] { return startScreen() && startScreen()->currentPage() == page; };
    };
    struct Entry
    {
        const char* name;
        bool enabled;
        Check reached;
    };
    const Entry entries[] = {
        {"new_game_button", true, dialogIs("EnterGameNameDialog")},
        {"custom_game_button", true, dialogIs("StartFictionalGameDialog")},
        {"historical_game_button", true, dialogIs("StartHistoricalDialog")},
        {"historical_challenge_button", true, dialogIs("StartHistChallengeDialog")},
        {"startscreen_load_button", true, dialogIs("LoadGameDialog")},
        {"startscreen_quickstart_button", true, dialogIs("LoadQuickstartDialog")},
        {"startscreen_settings_button", true, pageIs(StartScreen::Page::Settings)},
        {"startscreen_achievements_button", true, pageIs(StartScreen::Page::Achievements)},
        {"startscreen_rankings_button", true, pageIs(StartScreen::Page::Rankings)},
        {"startscreen_steamworks_button", false, nullptr},
        {"startscreen_exit_button", true, dialogIs("CloseGameDialog")},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(startScreen());
        startScreen()->ShowStartMenu();
        auto* entry = startScreen()->findChild<StartScreenSmallButton*>(QLatin1String(e.name));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->isEnabled(), e.enabled);
        if (!e.enabled)
            continue;
        QTest::mouseClick(entry, Qt::LeftButton);
        settleStartFictionalGameDialog();
        EXPECT_TRUE(e.reached());
        // The wizard's CANCEL leaves no world behind; the other dialogs simply close.
        if (auto* wizard = qobject_cast<StartFictionalGameDialog*>(base->currentDialog()))
            click(wizard, "dialog_button_cancel");
        else if (base->currentDialog())
            base->closeDialog();
        settleStartFictionalGameDialog();
        EXPECT_EQ(base->currentDialog(), nullptr);
    }
    EXPECT_TRUE(g_TeamList.isEmpty());
}

TEST_F(FictionalWizard, DamagedLeagueDataIsToldAndTheFormatPageStays)
{
    StartFictionalGameDialog* wizard = openWizard();
    ASSERT_TRUE(wizard);
    // The base world was read; the shipped leagues come from the quick start only at NEXT STEP.
    QFile leagues(QDir(wizard->quickStartFolder).filePath(QStringLiteral("leagues.dat")));
    ASSERT_TRUE(leagues.open(QIODevice::WriteOnly | QIODevice::Truncate));
    leagues.write("not a league file");
    leagues.close();
    click(wizard, "dialog_button_ok");
    EXPECT_EQ(messageText(), QStringLiteral("The quick start is damaged: leagues.dat could not be read."));
    base->closeDialog();
    settleStartFictionalGameDialog();
    EXPECT_EQ(base->currentDialog(), wizard);
    EXPECT_EQ(title(wizard), QStringLiteral("START A FICTIONAL GAME"));
    EXPECT_TRUE(shown<ComboBox>(wizard, QStringLiteral("_SelectPreDefinedStructure")));
    EXPECT_TRUE(g_LeagueList.isEmpty()) << "nothing of the step is built";
    EXPECT_TRUE(g_TeamList.isEmpty());
}
