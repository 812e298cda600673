// The hover card offscreen: its children after a skater's and a goalie's fill, and BaseScreen showing it at the
// popup anchor, keeping it for the same player, hiding it, and showing nothing for ids that name nobody.
#include "app/navigation/app_globals.h"
#include "app/widgets/player_popup_card.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/widgets/player_popup_card.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_label.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QHeaderView>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace player_ratings;

// Spreads sum over the N slots of an attribute group so that the values add up to exactly sum.
// Each slot gets the whole quotient, and the first sum % N slots get one more. With seven slots
// and a sum of 31, the quotient is 4 and the remainder 3: three slots get 5 and four get 4, which
// makes 31 again. The sum must not be negative, and each share has to fit into 16 bits.
template <std::size_t N>
void setGroupPlayerPopupCard(CPlayer& player, const AttributeSlot (&group)[N], int sum)
{
    // N is cast to int so that the division, the remainder and the comparison stay signed instead
    // of being converted to size_t.
    for (std::size_t i = 0; i < N; ++i)
        player.*(group[i].field) = uint16_t(sum / int(N) + (int(i) < sum % int(N) ? 1 : 0));
}

// Appends one season line to the player, whose list takes over the raw pointer: nothing here keeps
// or deletes it, and SetUp frees such lists with qDeleteAll. The int arguments are narrowed to 16
// bits, so they have to lie within 0 to 65535.
void addSkaterSeason(CPlayer& p, int year, int team, int league, int kind, int games)
{
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = uint16_t(kind);
    line->gamesPlayed = uint16_t(games);
    // Goals and assists are the same in each line; their sum, 7 + 9 = 16, is what the first test
    // expects in the PTS column.
    line->goals = 7;
    line->assists = 9;
    p.SkaterSeasonLines.append(line);
}

// Prepares a skater of team 0 and a goalie of team 1 with known ratings and seasons, plus a
// visible parent widget for the cards. The fixture never deletes the two players; it only borrows
// the pointers that the world hands out.
class PlayerCard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        skater = world.addFictionalPlayer(world.teams.at(0), 0, POSITION_CENTRE, 5, 24);
        goalie = world.addFictionalPlayer(world.teams.at(1), 2, POSITION_GOALIE, 5, 27);
        for (CPlayer* p : {skater, goalie}) {
            p->ScoutingError = 0;
            // With these values in both fields, the first test expects the second and third flag
            // labels to be hidden.
            p->secondNation = 9999;
            p->thirdNation = 9999;
            // qDeleteAll frees the lines but leaves their pointers in the list, so each clear()
            // must follow at once. After this, only the seasons added below exist: the goalie has
            // none, which a later test relies on for its empty table.
            qDeleteAll(p->SkaterSeasonLines);
            p->SkaterSeasonLines.clear();
            qDeleteAll(p->GoalieSeasonLines);
            p->GoalieSeasonLines.clear();
        }
        // The four sums lead to four different outcomes, one of them without a class, so a value
        // or class that lands on the wrong label is noticed.
        setGroupPlayerPopupCard(*skater, kOffensive, 84);     // 12: "high"
        setGroupPlayerPopupCard(*skater, kDefensive, 31);     // 4: "very_low"
        setGroupPlayerPopupCard(*skater, kPhysical, 70);      // 10: no class
        setGroupPlayerPopupCard(*skater, kSkaterMental, 119); // 17: "very_high"
        // Each year gets two lines: kind 1 with 50 to 53 games and kind 5 with 6 games. The card
        // has to leave out the kind 5 lines and the oldest year, so the eight lines come down to
        // three rows, and the games column tells which line a row came from.
        for (int year = 2016; year <= 2019; ++year) {
            addSkaterSeason(*skater, year, world.teams.at(0)->id, world.league->m_iId, 1, 50 + year - 2016);
            addSkaterSeason(*skater, year, world.teams.at(0)->id, world.league->m_iId, 5, 6);
        }
        setGroupPlayerPopupCard(*goalie, kGoalie, 154);       // 14
        // The host is shown because a child widget only counts as visible when its parents are on
        // view.
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        host->show();
    }
    // Destroys the host, and any widget still parented to it, before the members that hold the
    // world go.
    void TearDown() override { host.reset(); }

    // Finds a label at any depth below the card by its object name. It uses EXPECT because gtest's
    // ASSERT macros need a function returning void; a missing label is therefore reported by name
    // and null is still returned.
    static QLabel* child(const QWidget& card, const char* name)
    {
        auto* label = card.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    // Members are built in this order and destroyed in reverse, so the world is gone before the
    // settings and the connection guard end. Keep the guard first if members are added.
    rkv_test::ConnectionGuard guard;
    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{3};
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(PlayerCard, ASkatersCardShowsHisLinesCategoriesStarsAndLatestSeasons)
{
    // The nation gets a pixmap of its own, so that the later check for a non-null flag does not
    // depend on image files.
    QPixmap flag(18, 12);
    flag.fill(Qt::red);
    world.nations.at(skater->nation)->flag = flag;
    // The card lives on the stack although it has a parent. It is destroyed at the end of the
    // test, before TearDown resets the host, and removes itself from the parent then, so it is not
    // deleted twice.
    PlayerPopupLabel card(host.get());
    EXPECT_EQ(card.geometry(), QRect(0, 0, 375, 165));
    // Before the first fill the card reports -1, which is not the id of a player in the list.
    EXPECT_EQ(card.playerId(), -1);
    card.SetPlayer(skater);
    card.show();

    EXPECT_EQ(card.playerId(), skater->id);
    EXPECT_EQ(child(card, "BoxHeaderLabelSmallBold")->toolTip(), skater->GetHoverCardTitle());
    // The label may show the line shortened, with one character standing for the rest. Dropping
    // the last character must then leave a beginning of the full line: "Abcd…" passes for
    // "Abcdefg" because "Abcd" is its start.
    const QString line = child(card, "playerInfo")->text();
    EXPECT_TRUE(line == skater->GetHoverCardLine() || skater->GetHoverCardLine().startsWith(line.chopped(1)))
        << line.toStdString();
    EXPECT_EQ(child(card, "talent")->text(), QStringLiteral("Talent"));
    EXPECT_FALSE(child(card, "Nationality")->isHidden());
    EXPECT_FALSE(child(card, "Nationality")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(child(card, "Nationality")->toolTip(), world.nations.at(skater->nation)->GetName());
    EXPECT_TRUE(child(card, "Nationality2")->isHidden()) << "one nationality: the other flags are hidden";
    EXPECT_TRUE(child(card, "Nationality3")->isHidden());

    const char* names[] = {"OFF", "DEF", "PHY", "MEN"};
    const char* values[] = {"12", "4", "10", "17"};
    const char* classes[] = {"high", "very_low", "", "very_high"};
    // The name labels count from one, cat1 to cat4, while categoryValue() counts from zero. The
    // temporary byte array behind constData() lives until the end of the full expression, long
    // enough for the lookup.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(child(card, QStringLiteral("cat%1").arg(i + 1).toLatin1().constData())->text(),
                  QLatin1String(names[i]));
        ASSERT_NE(card.categoryValue(i), nullptr);
        EXPECT_EQ(card.categoryValue(i)->text(), QLatin1String(values[i]));
        // The class of a value is held in the label's object name, which Qt style sheets can
        // select on; an empty name means no class.
        EXPECT_EQ(card.categoryValue(i)->objectName(), QLatin1String(classes[i]));
        EXPECT_EQ(card.categoryValue(i)->y(), 59);
    }
    // Looking the label up by its type and class name must lead to the same object as the
    // accessor, which also fixes the type of the value labels.
    EXPECT_EQ(card.findChild<StandartLabelBlack*>(QStringLiteral("very_high")), card.categoryValue(3));

    auto* stars = card.findChild<StarLabel*>(QStringLiteral("talent_img"));
    ASSERT_NE(stars, nullptr);
    // The expected stars come from the same rating functions instead of a fixed number, so the
    // test holds if the rating formula changes.
    const StarCount expected = starCount(userPerceivedRating(*skater, false));
    int shown = 0;
    // Only stars with an object name count as lit, and a half star is one label like a full one:
    // three full stars and a half give four.
    for (QLabel* star : stars->findChildren<QLabel*>())
        if (!star->objectName().isEmpty())
            ++shown;
    EXPECT_EQ(shown, expected.full + (expected.half ? 1 : 0));

    auto* table = card.findChild<Table*>(QStringLiteral("NoHoverBlack"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->geometry(), QRect(5, 77, 355, 83));
    EXPECT_EQ(table->header()->objectName(), QStringLiteral("Header"));
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_EQ(table->columnCount(), 10);
    EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("PTS"));
    ASSERT_EQ(table->topLevelItemCount(), 3) << "the three latest regular seasons";
    EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("2019-20"));
    // The newest season comes first: 50 + 2019 - 2016 = 53 games. A 6 here would mean that the
    // kind 5 line of that year had been taken.
    EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("53"));
    EXPECT_EQ(table->topLevelItem(0)->text(6), QStringLiteral("16"));
    // The third row is 2017, so 2016 is the season that fell out.
    EXPECT_EQ(table->topLevelItem(2)->text(0), QStringLiteral("2017-18"));
    EXPECT_EQ(table->topLevelItem(0)->textAlignment(1), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(table->topLevelItem(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
    int visible = 0;
    // Columns 0 to 8 of the ten have to fill the table's width of 355 exactly; the last column is
    // left out of the sum.
    for (int i = 0; i < 9; ++i)
        visible += table->header()->sectionSize(i);
    EXPECT_EQ(visible, 355);
}

TEST_F(PlayerCard, AGoalieAfterASkaterTakesHisColumnsCategoriesAndTeamColours)
{
    // The switch, the header template and both club colours are set before the first fill, because
    // the style sheet is checked right after it. The colours differ, so the second check can tell
    // a refreshed sheet from the skater's.
    settings.settings.team_colors = true;
    settings.settings.style_table_header_team_color =
        QStringLiteral("QHeaderView::section { background-color: [BACKGROUND]; color: [TEXT]; }");
    world.teams.at(0)->primaryColour = QColor(QStringLiteral("#102030"));
    world.teams.at(1)->primaryColour = QColor(QStringLiteral("#a0b0c0"));
    PlayerPopupLabel card(host.get());
    card.SetPlayer(skater);
    // This pointer is used again after the goalie's fill, so the test relies on the card refilling
    // its table rather than replacing it.
    auto* table = card.findChild<Table*>(QStringLiteral("NoHoverBlack"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->styleSheet().contains(QStringLiteral("#102030")));

    card.SetPlayer(goalie);
    EXPECT_EQ(card.playerId(), goalie->id);

    EXPECT_TRUE(table->styleSheet().contains(QStringLiteral("#a0b0c0"))) << "the goalie's club's colours";
    EXPECT_EQ(child(card, "cat1")->text(), QStringLiteral("GOA"));
    EXPECT_EQ(card.categoryValue(0)->text(), QStringLiteral("14"));
    EXPECT_EQ(card.categoryValue(0)->objectName(), QStringLiteral("high"));
    EXPECT_EQ(child(card, "cat2")->text(), QStringLiteral("MEN"));
    // A goalie uses two of the four category places. The others must lose the text as well as the
    // object name, or the skater's 10 and 17 and the "very_high" class would stay on view.
    for (int i : {2, 3}) {
        EXPECT_TRUE(child(card, QStringLiteral("cat%1").arg(i + 1).toLatin1().constData())->text().isEmpty());
        EXPECT_TRUE(card.categoryValue(i)->text().isEmpty());
        EXPECT_TRUE(card.categoryValue(i)->objectName().isEmpty());
    }
    // The goalie's table has one column more than the skater's ten, so the columns have to be set
    // anew when the kind of player changes.
    EXPECT_EQ(table->columnCount(), 11);
    EXPECT_EQ(table->headerItem()->text(4), QStringLiteral("GAA"));
    EXPECT_EQ(table->topLevelItemCount(), 0) << "a goalie without seasons: an empty table, no skater rows left";

    // No player leaves the card as it is.
    card.SetPlayer(nullptr);
    EXPECT_EQ(card.playerId(), goalie->id);
}

namespace {

// A screen on view, so that the next one can replace it.
class PlainScreen : public ScreenBase
{
public:
    PlainScreen(QWidget* parent, int id) : ScreenBase(parent, screenIdOfNumber(id)) {}
    void saveHistoryState() override {}
    void updateScreen() override {}
};

// Adds a 1280 x 720 BaseScreen to the two players, so that the card is driven through playerCard()
// instead of being filled directly.
class PlayerCardOnBaseScreen : public PlayerCard
{
protected:
    void SetUp() override
    {
        // The shell's shared state is reset before anything is built on it and again as the last
        // step of TearDown, so no test sees what another left behind.
        rkv_test::resetShellState();
        PlayerCard::SetUp();
        // The window size globals and the geometry of the screen must agree; the test near the
        // lower right corner depends on these limits.
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        base = std::make_unique<BaseScreen>(nullptr);
        base->setGeometry(0, 0, 1280, 720);
        base->show();
    }
    void TearDown() override
    {
        // The screen goes first, while the players its card was filled with still exist. The
        // retired players are freed here rather than in the test, so they also go when an ASSERT
        // ends it early, and the cleared list lets the next test count on an empty one.
        base.reset();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        PlayerCard::TearDown();
        rkv_test::resetShellState();
    }
    // Searches anew on each call, so no pointer is kept across a card being created or replaced.
    // The result is null while the screen has no card.
    PlayerPopupLabel* card() const { return base->findChild<PlayerPopupLabel*>(QStringLiteral("PlayerPopupLabel")); }
    // False both for a card that does not exist and for a hidden one, so tests can ask before
    // anything has been shown.
    bool cardShown() const { return card() && card()->isVisible(); }

    std::unique_ptr<BaseScreen> base;
};

}  // namespace

TEST_F(PlayerCardOnBaseScreen, TheCardOpensAtTheAnchorStaysForTheSamePlayerAndHides)
{
    g_PopupAnchor = QPoint(100, 100);
    base->playerCard()->show(skater->id, false);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(card()->pos(), QPoint(145, 140)) << "beside the pointer, 40 below it without a top bar";
    EXPECT_EQ(card()->playerId(), skater->id);

    // The anchor moves before the repeated call. If the card were placed again it would be at
    // (345, 340), where the goalie's card opens next.
    g_PopupAnchor = QPoint(300, 300);
    base->playerCard()->show(skater->id, false);
    EXPECT_EQ(card()->pos(), QPoint(145, 140)) << "the same player again: the card stays";
    base->playerCard()->show(goalie->id, false);
    EXPECT_EQ(card()->pos(), QPoint(345, 340));
    EXPECT_EQ(card()->playerId(), goalie->id);

    // Near the lower right corner it opens above and to the left of the point, inside the window.
    base->playerCard()->hide();
    EXPECT_FALSE(cardShown());
    // The usual offset of 45 and 40 would lead to (1295, 740), outside the 1280 x 720 window, so
    // the card has to choose another side. The test asks only that it lies inside, not for an
    // exact place.
    g_PopupAnchor = QPoint(1250, 700);
    base->playerCard()->show(skater->id, false);
    ASSERT_TRUE(cardShown());
    EXPECT_TRUE(base->rect().contains(card()->geometry())) << card()->x() << "," << card()->y();

    // The three-argument form without the move places it at the anchor.
    base->playerCard()->hide();
    g_PopupAnchor = QPoint(20, 30);
    // With false as the last argument the card sits on the anchor itself, without the offset of 45
    // and 40.
    base->playerCard()->showAt(goalie->id, false, false);
    EXPECT_EQ(card()->pos(), QPoint(20, 30));

    // A new screen hides the card.
    base->installScreen(new PlainScreen(base.get(), 1));
    EXPECT_FALSE(cardShown());
}

// The card never stays over what the user reads next: a dialog opening hides it, and so does the pointer reaching
// the card itself.
TEST_F(PlayerCardOnBaseScreen, ADialogOrThePointerOnTheCardHidesIt)
{
    g_PopupAnchor = QPoint(100, 100);
    base->playerCard()->show(skater->id, false);
    ASSERT_TRUE(cardShown());
    base->openMessageDialog(QStringLiteral("Trade Offer"), QStringLiteral("The answer."), QStringLiteral("Ok"),
                            QString(), QString());
    EXPECT_FALSE(cardShown()) << "the dialog's text is not hidden under the card";
    base->closeDialog();
    // Carries out pending deleteLater() calls now. No event loop runs in the test, so anything
    // closeDialog() left for later deletion would still exist when the next card opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    base->playerCard()->show(goalie->id, false);
    ASSERT_TRUE(cardShown());
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(card(), &enter);
    EXPECT_FALSE(cardShown());
}

TEST_F(PlayerCardOnBaseScreen, IdsThatNameNobodyAndTheSwitchedOffCardShowNothing)
{
    g_PopupAnchor = QPoint(100, 100);
    // Covers both sides of the valid range: negative ids, the first id past the end, and one
    // further out.
    for (int id : {-1, -100, int(g_PlayerList.size()), int(g_PlayerList.size()) + 5})
        base->playerCard()->show(id, false);
    base->playerCard()->show(0, true);  // the retired list is empty
    EXPECT_FALSE(cardShown());

    settings.settings.disable_player_popup = true;
    base->playerCard()->show(skater->id, false);
    base->playerCard()->showAt(skater->id, false, true);
    EXPECT_FALSE(cardShown()) << "the setting switches the card off in both forms";

    // The card must work again on the same screen, so the setting has to be looked at on each call
    // and not just when the screen is built.
    settings.settings.disable_player_popup = false;
    base->playerCard()->show(skater->id, false);
    ASSERT_TRUE(cardShown());
    // A bad id afterwards leaves the card as it is.
    base->playerCard()->show(-1, false);
    EXPECT_EQ(card()->playerId(), skater->id);
    EXPECT_TRUE(cardShown());
}

TEST_F(PlayerCardOnBaseScreen, ARetiredPlayerHasHisOwnCardEvenWhereTheIdsOfTheListsMeet)
{
    auto* retired = new CPlayer;
    // Id 0 also names the first entry of the active list, so only the second argument of show()
    // tells the two players apart.
    retired->id = 0;
    retired->retired = true;
    retired->Position = POSITION_LEFT_WING;
    retired->SetPositionRating(POSITION_LEFT_WING, 0, 16);
    g_RetiredPlayerList.append(retired);
    CPlayer* active = g_PlayerList.at(0);

    g_PopupAnchor = QPoint(100, 100);
    base->playerCard()->show(0, false);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(card()->findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmallBold"))->toolTip(),
              active->GetHoverCardTitle());
    // The number is the same as in the call before. The rule that the same player keeps his card
    // must therefore compare the retired flag too, or the active player would stay on view.
    base->playerCard()->show(0, true);
    EXPECT_TRUE(card()->showsRetired());
    EXPECT_EQ(card()->findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmallBold"))->toolTip(),
              retired->GetHoverCardTitle());
}

TEST_F(PlayerCardOnBaseScreen, APlayerLinksHoverReachesTheCardThroughTheConnection)
{
    // Declared in the test, so the label and its connections are gone before TearDown destroys the
    // screen that is its parent.
    TextLabel text(base.get());
    text.setGeometry(10, 20, 400, 100);
    // The name is inserted last, so a percent sign in it cannot be taken for a placeholder.
    text.setHtml(QStringLiteral("<a href=player#%1>%2</a> plays here.").arg(skater->id).arg(skater->GetFullName()));
    text.show();
    QObject::connect(&text, &TextLabel::OpenPlayerPopup, base->playerCard(), &PlayerCardHost::show);
    QObject::connect(&text, &TextLabel::ClosePlayerPopup, base->playerCard(), &PlayerCardHost::hide);
    QTextCursor cursor(text.document());
    // Document positions count the displayed characters, not the markup, so position 2 lies within
    // the player's name and thus on the link.
    cursor.setPosition(2);
    const QPoint onLink = text.cursorRect(cursor).center();
    // cursorRect() gives viewport coordinates, and a text widget gets its mouse events through the
    // viewport, so the move is sent there.
    QMouseEvent move(QEvent::MouseMove, onLink, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text.viewport(), &move);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(card()->playerId(), skater->id);

    // The end of the document lies behind "plays here.", off the link, so this move has to close
    // the card.
    QTextCursor end(text.document());
    end.movePosition(QTextCursor::End);
    QMouseEvent away(QEvent::MouseMove, text.cursorRect(end).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text.viewport(), &away);
    EXPECT_FALSE(cardShown());
}
