// The bracket box offscreen on the fixture league: its child labels by object name, what each form shows and hides,
// a refill that leaves nothing of the earlier series, and the team links that reach the box's openLabelLink.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QColor>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// Stores a round's format code at the place the tournament keeps it. Rounds 1 to 3 go to indexes 2
// to 0, and rounds 4 to 8 to indexes 7 to 3: round 1 lands at 2, round 5 at 6 and round 6 at 5.
// Round 0 would share index 3 with round 8.
void setFormat(CTournament& tournament, int round, uint8_t code)
{
    tournament.m_iSeriesFormat[round <= 3 ? 3 - round : 11 - round] = code;
}

// Four teams and a tournament whose first round pairs 0 with 3 and 1 with 2, and a box of 300 x
// 120 from which the expected positions follow. The box belongs to the host. The host is declared
// after the world and the tournament, so it and the box are destroyed before the data they show.
class BracketBoxWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One colour for each team of the four-team league; a larger world would read past the end
        // of this array.
        const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
        for (int i = 0; i < world.teams.size(); ++i) {
            CTeam* team = world.teams.at(i);
            team->displayAbbreviation = team->abbreviation;
            // Each team gets a filled image, so an empty logo label means that the box did not set
            // one, not that the team had none.
            team->logo = std::make_unique<QImage>(20, 20, QImage::Format_ARGB32);
            team->logo->fill(colours[i]);
        }
        tournament.m_iType = 0;
        tournament.m_iFirstRound = ROUND_SEMI_FINALS;
        // In these tests the code acts as the number of wins that decides a series. With 4, the
        // score line shows a series of seven games, 2 * 4 - 1.
        setFormat(tournament, 1, 4);
        tournament.m_lRound1 = {series(0, 3, 0, 0), series(1, 2, 0, 0)};
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 400, 300);
        box = new PlayoffStandartLabel(host.get());
        box->setGeometry(10, 10, 300, 120);
        host->show();
    }

    // Builds a series from indexes into the world's teams, with the wins of the first team before
    // those of the second. The teams are borrowed pointers, and the wins are narrowed to 8 bits.
    TournamentSeries series(int first, int second, int wins1, int wins2) const
    {
        TournamentSeries s;
        s.m_pTeam1 = world.teams.at(first);
        s.m_pTeam2 = world.teams.at(second);
        s.m_iWins1 = uint8_t(wins1);
        s.m_iWins2 = uint8_t(wins2);
        return s;
    }
    // The three helpers below use the result without a null check, so their names must exist; the
    // first test verifies that for each label.
    QLabel* child(const char* name) const { return box->findChild<QLabel*>(QLatin1String(name)); }
    QString text(const char* name) const { return child(name)->text(); }
    // isVisibleTo() asks whether the label would be on view if the box were, so the answer does
    // not depend on the host.
    bool visible(const char* name) const { return child(name)->isVisibleTo(box); }
    bool hasLogo(const char* name) const
    {
        return !child(name)->pixmap(Qt::ReturnByValue).isNull();
    }

    rkv_test::ConnectionGuard guard;
    FixtureWorld world{4};
    CTournament tournament;
    std::unique_ptr<QWidget> host;
    PlayoffStandartLabel* box = nullptr;
};

}  // namespace

TEST_F(BracketBoxWidget, ChildLabelsExistByNameWithTheirClassesAndFirstState)
{
    struct Child
    {
        const char* name;
        bool rowLabel;
        bool shown;
    };
    // The outer places, the seats and the two separate score labels start hidden; the forms that
    // need them have to show them.
    const Child children[] = {
        {"LogoHome", true, true},   {"LogoHome2", true, false}, {"LogoAway", true, true},
        {"LogoAway2", true, false}, {"SeatHome", true, false},  {"SeatAway", true, false},
        {"TeamAway", true, true},   {"TeamAway2", true, false}, {"TeamHome", true, true},
        {"TeamHome2", true, false}, {"Score", false, true},     {"ScoreHome", false, false},
        {"ScoreAway", false, false}, {"vs", true, true},
    };
    for (const Child& c : children) {
        QLabel* label = child(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        // The cast gives null for a label of another class. That is expected for the three score
        // labels alone.
        EXPECT_EQ(qobject_cast<BoxRowLabel*>(label) != nullptr, c.rowLabel) << c.name;
        EXPECT_EQ(label->isVisibleTo(box), c.shown) << c.name;
    }
    EXPECT_EQ(child("vs")->alignment(), Qt::AlignCenter);
}

TEST_F(BracketBoxWidget, ASeriesShowsBothTeamsTheMiddleTextAndTheScore)
{
    // The braces hold team and wins by turns: team 0 with one win, team 3 with three. The score
    // line names the leader and puts his wins first, hence "T04 3 - 1".
    box->SetSeries({0, 1, 3, 3}, 0, &tournament, 1, 0, false, false, false, false);
    EXPECT_EQ(text("vs"), QStringLiteral("VS"));
    EXPECT_EQ(text("Score"), QStringLiteral("T04 3 - 1 (7)"));
    EXPECT_TRUE(text("TeamHome").startsWith(QStringLiteral("#1 <a href=team#0 ")));
    EXPECT_TRUE(text("TeamAway").startsWith(QStringLiteral("#4 <a href=team#3 ")));
    EXPECT_TRUE(hasLogo("LogoHome"));
    EXPECT_TRUE(hasLogo("LogoAway"));
    for (const char* name : {"LogoHome2", "LogoAway2", "TeamHome2", "TeamAway2"})
        EXPECT_FALSE(visible(name)) << name;
    // Left half and right half, the score centred on the whole row below them (box 300 x 120: content from the
    // top, 5), clear of the names above it.
    EXPECT_EQ(child("TeamHome")->geometry(), QRect(0, 50, 150, 17));
    EXPECT_EQ(child("TeamAway")->geometry(), QRect(150, 50, 150, 17));
    EXPECT_EQ(child("Score")->geometry(), QRect(0, 70, 300, 30));
    EXPECT_EQ(child("Score")->alignment(), Qt::AlignCenter);
    // QRect::bottom() is y + height - 1, here 50 + 17 - 1 = 66, so a score line at 70 is clear of
    // the names.
    EXPECT_GE(child("Score")->y(), child("TeamHome")->geometry().bottom());
    // Each logo is centred in its half: (150 - 43) / 2 is 53.5, rounded up to 54, and the right
    // one is the same plus 150.
    EXPECT_EQ(child("LogoHome")->geometry(), QRect(54, 5, 43, 40));
    EXPECT_EQ(child("LogoAway")->geometry(), QRect(204, 5, 43, 40));
}

TEST_F(BracketBoxWidget, AByeCentresTheTeamWithPassAndARefillClearsTheOtherSide)
{
    // Filled with two teams first, so that anything the second fill fails to clear would show up
    // on the left side.
    box->SetSeries({0, 2, 3, 1}, 0, &tournament, 1, 0, false, false, false, false);
    // A team index of -1 stands for the absent opponent, and team 2 passes alone.
    box->SetSeries({-1, 0, 2, 0}, 0, &tournament, 1, 0, false, true, false, false);
    EXPECT_EQ(text("Score"), QStringLiteral("PASS"));
    EXPECT_TRUE(text("TeamAway").contains(QStringLiteral(">T03</a>")));
    EXPECT_TRUE(hasLogo("LogoAway"));
    // Centred over the whole box instead of the right half: (300 - 43) / 2 is 128.5, rounded up to
    // 129.
    EXPECT_EQ(child("LogoAway")->geometry(), QRect(129, 5, 43, 40));
    EXPECT_EQ(child("Score")->geometry(), QRect(0, 75, 300, 30));  // the shifted score line of the right side
    // Nothing of the earlier series stays on the left.
    EXPECT_FALSE(hasLogo("LogoHome"));
    EXPECT_TRUE(text("TeamHome").isEmpty());
    EXPECT_TRUE(text("vs").isEmpty());
}

TEST_F(BracketBoxWidget, QualifierBoxOfRoundSixShowsItsFourPlaces)
{
    setFormat(tournament, 6, 1);
    // One win decides here. The series give team 0, nobody, team 2 and team 3, so the box shows
    // T01, a dash, T03 and T04.
    tournament.m_lRound6 = {series(0, 1, 1, 0), series(2, 3, 0, 0), series(1, 2, 0, 1), series(3, 0, 1, 0)};
    box->SetSeries({}, 0, &tournament, 6, 0, false, false, true, false);
    EXPECT_EQ(text("Score"), QStringLiteral("ADVANCE TO PLAYOFFS"));
    EXPECT_TRUE(text("vs").isEmpty());
    for (const char* name : {"LogoHome2", "LogoAway2", "TeamHome2", "TeamAway2"})
        EXPECT_TRUE(visible(name)) << name;
    // Left to right: series 1 (undecided), 0, 2, 3.
    EXPECT_EQ(text("TeamAway2"), QStringLiteral(" - "));
    EXPECT_FALSE(hasLogo("LogoAway2"));
    // The outer places are given relative to the middle of the box at 150, so this one starts at
    // 54 and the right one at 203.
    EXPECT_EQ(child("TeamAway2")->x(), 150 - 96);
    EXPECT_TRUE(text("TeamAway").contains(QStringLiteral(">T01</a>")));
    EXPECT_TRUE(text("TeamHome").contains(QStringLiteral(">T03</a>")));
    EXPECT_TRUE(text("TeamHome2").contains(QStringLiteral(">T04</a>")));
    EXPECT_EQ(child("TeamHome2")->x(), 150 + 53);
    EXPECT_TRUE(text("TeamAway").startsWith(QStringLiteral("<a href=")));  // no seed in the outcome places

    // The two-place box of round 5 hides the outer places again.
    setFormat(tournament, 5, 2);
    // Two wins are needed now: 2 - 0 sends team 0 on, while 0 - 1 is still open and shows a dash.
    tournament.m_lRound5 = {series(0, 1, 2, 0), series(2, 3, 0, 1)};
    box->SetSeries({}, 0, &tournament, 5, 0, false, false, true, false);
    for (const char* name : {"LogoHome2", "LogoAway2", "TeamHome2", "TeamAway2"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_TRUE(text("TeamAway").contains(QStringLiteral(">T01</a>")));
    EXPECT_EQ(text("TeamHome"), QStringLiteral(" - "));
}

TEST_F(BracketBoxWidget, RelegationBoxAndTheEmptyBox)
{
    setFormat(tournament, 1, 3);
    tournament.m_iType = 30;
    // This form lists the losers. Team 3 lost the first series 0 - 3 and team 1 the second 1 - 3,
    // which gives T04 and T02.
    tournament.m_lRound1 = {series(0, 3, 3, 0), series(1, 2, 1, 3)};
    box->SetSeries({}, 0, &tournament, 1, 0, false, false, false, true);
    EXPECT_EQ(text("Score"), QStringLiteral("WINNER"));
    EXPECT_TRUE(text("TeamAway").contains(QStringLiteral(">T04</a>")));
    EXPECT_TRUE(text("TeamHome").contains(QStringLiteral(">T02</a>")));
    EXPECT_EQ(child("TeamAway")->geometry(), QRect(150 - 48, 120, 43, 40));

    // Without a series and with all four switches off, the box must become empty, including what
    // the relegation form had just shown.
    box->SetSeries({}, 0, &tournament, 1, 0, false, false, false, false);
    EXPECT_TRUE(text("Score").isEmpty());
    for (const char* name : {"TeamHome", "TeamAway", "vs"})
        EXPECT_TRUE(text(name).isEmpty()) << name;
    EXPECT_FALSE(hasLogo("LogoHome"));
    EXPECT_FALSE(hasLogo("LogoAway"));

    // Bad input: an offset past the list and a tournament without rounds give an undecided box.
    box->SetSeries({0, 1, 3, 0}, 8, nullptr, 9, 0, false, false, false, false);
    // Teams 0 and 3 were passed in, yet both sides show the dash: without a tournament the given
    // indexes are not turned into names.
    EXPECT_EQ(text("TeamHome"), QStringLiteral(" - "));
    EXPECT_EQ(text("TeamAway"), QStringLiteral(" - "));
    EXPECT_EQ(text("vs"), QStringLiteral("VS"));
}

TEST_F(BracketBoxWidget, TeamLinksReachOpenLabelLink)
{
    box->SetSeries({0, 1, 3, 3}, 0, &tournament, 1, 0, false, false, false, false);
    QSignalSpy spy(box, SIGNAL(openLabelLink(QString)));
    // Emits QLabel's own signal by name, as a click on the link would. This also works for the
    // hidden outer labels, so all four connections are tested. Four signals in total mean that
    // each label is connected exactly once.
    for (const char* name : {"TeamHome", "TeamAway", "TeamHome2", "TeamAway2"})
        ASSERT_TRUE(QMetaObject::invokeMethod(child(name), "linkActivated", Q_ARG(QString, QStringLiteral("team#3"))))
            << name;
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("team#3"));
    // Without this flag a QLabel does not react to clicks on links, and the emitted signals above
    // would not reveal that.
    EXPECT_TRUE(child("TeamHome")->textInteractionFlags() & Qt::LinksAccessibleByMouse);
}
