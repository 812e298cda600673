// The profile's ratings page: withheld and shown attributes, the skater's and the goalie's boxes with the mental
// box below the one in front, the position ratings, a retired player, and ids that name nobody.
#include "app/player/player_profile_ratings.h"
#include "support/widgets/layout_check.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QCoreApplication>

namespace {

using rkv_test::ProfilePagesTest;

// Tests set up a player's fields and scout reports first, then call open, then read the widgets.
// box and positionBox search the live screen again on each call, so their answers stay right after
// retarget or updateScreen. shownCaptions and expectRows build on box and dereference its result,
// so the box asked for must exist, though it may be hidden.
class RatingsPage : public ProfilePagesTest
{
protected:
    // The search goes by the header's text through the whole widget tree and ignores visibility. A
    // hidden box is found too, which is what lets the tests assert that it is hidden. Null means
    // that no header carries the title.
    BackgroundLabel* box(ProfileRatingBox which) const
    {
        const QString title = profileRatingBoxTitle(which);
        for (BackgroundLabel* candidate : screen->findChildren<BackgroundLabel*>()) {
            const auto* header = candidate->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
            if (header && header->text() == title)
                return candidate;
        }
        return nullptr;
    }
    // This box is recognised by its content, a goalie caption that is its direct child. Without
    // the direct-children flag, a BackgroundLabel that merely encloses the box would match as
    // well.
    BackgroundLabel* positionBox() const
    {
        for (BackgroundLabel* candidate : screen->findChildren<BackgroundLabel*>())
            if (candidate->findChild<QLabel*>(QStringLiteral("Rating_Goalie"), Qt::FindDirectChildrenOnly))
                return candidate;
        return nullptr;
    }
    // Captions come back in key order with hidden rows left out, so a box whose attributes are
    // withheld gives a list of one text, the message written into its top caption.
    QStringList shownCaptions(ProfileRatingBox which) const
    {
        QStringList captions;
        for (const QString& key : profileRatingKeys(which)) {
            const QLabel* caption = box(which)->findChild<QLabel*>(QStringLiteral("Rating_") + key);
            if (shown(caption))
                captions.append(caption->text());
        }
        return captions;
    }
    // Every row of the box with its four labels shown, or (false) none but the top caption.
    void expectRows(ProfileRatingBox which, bool withNumbers) const
    {
        const QStringList keys = profileRatingKeys(which);
        for (int i = 0; i < keys.size(); ++i) {
            // The object name of a label is prefix plus key, so one key leads to the number, its
            // background, its bar and, with "Rating_", the caption.
            for (const char* prefix : {"RatingVal_", "RatingBg_", "RatingBar_"})
                EXPECT_EQ(shown(box(which)->findChild<QLabel*>(QLatin1String(prefix) + keys.at(i))), withNumbers)
                    << prefix << keys.at(i).toStdString();
            // Row 0 is the exception because its caption carries the "No Info Available" message
            // when the numbers are withheld. With withNumbers false, row 0 must show its caption
            // and nothing else, and row 1 onwards must show nothing.
            EXPECT_EQ(shown(box(which)->findChild<QLabel*>(QStringLiteral("Rating_") + keys.at(i))),
                      withNumbers || i == 0)
                << keys.at(i).toStdString();
        }
    }
};

TEST_F(RatingsPage, AnUnscoutedSkaterShowsNoInfoButHisPositionRatings)
{
    fx.skater->SetPositionRating(POSITION_CENTRE, 0, 20);
    // A rating of zero has to appear as "0" in the position box, not as an empty label.
    fx.skater->SetPositionRating(POSITION_GOALIE, 0, 0);
    open(fx.skaterId, false, PlayerInfoScreen::RatingsPage);
    for (ProfileRatingBox which : {ProfileRatingBox::Offensive, ProfileRatingBox::Defensive, ProfileRatingBox::Mental,
                                   ProfileRatingBox::Physical}) {
        ASSERT_NE(box(which), nullptr);
        EXPECT_TRUE(shown(box(which)));
        EXPECT_EQ(shownCaptions(which), QStringList{"No Info Available"});
        expectRows(which, false);
    }
    EXPECT_FALSE(shown(box(ProfileRatingBox::Goalie)));

    // The position ratings stand in the left column in place of the contract panel, unscouted.
    ASSERT_NE(positionBox(), nullptr);
    EXPECT_TRUE(shown(positionBox()));
    // Worked out, int(790 / 1.65) is 478, so the box starts at y 488 and is 790 - 478 - 15 = 297
    // high. It ends at 785, 5 pixels above the bottom of a 790 pixel page.
    EXPECT_EQ(positionBox()->geometry(), QRect(5, int(790 / 1.65) + 10, 360, 790 - int(790 / 1.65) - 15));
    EXPECT_EQ(label("Rating_Center")->text(), "Center *");
    EXPECT_EQ(label("RatingVal_Center")->text(), "20");
    EXPECT_EQ(label("RatingVal_Goalie")->text(), "0");
    EXPECT_EQ(label("RatingVal_Center")->styleSheet(), "QLabel{ color: black; }");
    EXPECT_TRUE(label("Rating_Goalie")->toolTip().startsWith("The player's ability to play each position."));
    // The profile page's copy is left alone.
    EXPECT_TRUE(label("RatingVal_Center_Profile")->text().isEmpty());
}

TEST_F(RatingsPage, AScoutedSkaterThroughHisClubsError)
{
    // The same error shifts attributes by different amounts: Screening 20 is shown as 21, while
    // Passing 9 and Bravery 13 stay as they are. The 21 also shows that the page does not cap a
    // shifted number at 20.
    scout(fx.skater, 5.0);
    fx.skater->Screening = 20;
    fx.skater->Passing = 9;
    fx.skater->Bravery = 13;
    fx.skater->Temperament = 4;
    open(fx.skaterId, false, PlayerInfoScreen::RatingsPage);
    for (ProfileRatingBox which : {ProfileRatingBox::Offensive, ProfileRatingBox::Defensive, ProfileRatingBox::Mental,
                                   ProfileRatingBox::Physical})
        expectRows(which, true);
    EXPECT_FALSE(shown(box(ProfileRatingBox::Goalie)));
    EXPECT_EQ(label("RatingVal_Screening")->text(), "21");
    EXPECT_EQ(label("RatingVal_Passing")->text(), "9");
    EXPECT_EQ(label("RatingVal_Bravery")->text(), "13");
    EXPECT_EQ(label("Rating_Screening")->toolTip().left(10), "Screening:");
    // This is the skater's wording of the seven mental rows. The goalie test reads the same box
    // and expects other captions in the second and sixth rows.
    EXPECT_EQ(shownCaptions(ProfileRatingBox::Mental),
              (QStringList{"Aggression", "Bravery", "Determination", "Team Player", "Leadership", "Temperament",
                           "Professionalism"}));
    // The mental box stands below the offensive box.
    const QRect offensive = box(ProfileRatingBox::Offensive)->geometry();
    EXPECT_EQ(box(ProfileRatingBox::Mental)->geometry(),
              QRect(offensive.x(), offensive.height() + 10, offensive.width(), offensive.height()));
}

TEST_F(RatingsPage, AScoutedGoalieHasHisBoxAndTheMentalBoxBelowIt)
{
    // With an error of zero the stored numbers must come out unchanged, so 17 and 6 can be checked
    // directly below.
    scout(fx.goalie, 0.0);
    fx.goalie->MentalToughness = 17;
    fx.goalie->GoalieStamina = 6;
    open(fx.goalieId, false, PlayerInfoScreen::RatingsPage);
    EXPECT_TRUE(shown(box(ProfileRatingBox::Goalie)));
    EXPECT_TRUE(shown(box(ProfileRatingBox::Mental)));
    for (ProfileRatingBox which : {ProfileRatingBox::Offensive, ProfileRatingBox::Defensive, ProfileRatingBox::Physical})
        EXPECT_FALSE(shown(box(which)));
    expectRows(ProfileRatingBox::Goalie, true);
    EXPECT_EQ(shownCaptions(ProfileRatingBox::Mental),
              (QStringList{"Aggression", "Mental Toughness", "Determination", "Team Player", "Leadership", "Stamina",
                           "Professionalism"}));
    // The goalie reuses the skater's rows. His mental toughness stands in the row named Bravery
    // and his stamina in the row named Temperament; caption and number change while the object
    // names stay.
    EXPECT_EQ(label("RatingVal_Bravery")->text(), "17");
    EXPECT_EQ(label("RatingVal_Temperament")->text(), "6");
    const QRect goalieBox = box(ProfileRatingBox::Goalie)->geometry();
    const QRect mental = box(ProfileRatingBox::Mental)->geometry();
    EXPECT_EQ(mental.top(), goalieBox.height() + 10);
    // QRect::bottom() is top + height - 1, so a mental box placed at height + 10 clears the goalie
    // box only while that one starts at y 10 or higher up.
    EXPECT_GT(mental.top(), goalieBox.bottom());
    EXPECT_EQ(label("Rating_Goalie")->text(), "Goalie *");

    // Unscouted, he shows only the goalie and the mental box, each with "No Info Available" on top.
    qDeleteAll(fx.goalie->ScoutReports);
    // qDeleteAll frees the reports but leaves their pointers in the list. The list has to be
    // emptied before updateScreen, which would otherwise find dangling pointers.
    fx.goalie->ScoutReports.clear();
    screen->updateScreen();
    EXPECT_EQ(shownCaptions(ProfileRatingBox::Goalie), QStringList{"No Info Available"});
    EXPECT_EQ(shownCaptions(ProfileRatingBox::Mental), QStringList{"No Info Available"});
    EXPECT_FALSE(shown(box(ProfileRatingBox::Offensive)));
}

TEST_F(RatingsPage, MovingBetweenPlayersRestoresEveryRow)
{
    scout(fx.skater, 0.0);
    // The second player must be a skater without a scout report: a goalie would bring up other
    // boxes, and a scouted skater would keep his rows shown.
    CPlayer* other = fx.world.rosterOf(fx.club1).at(4);
    ASSERT_TRUE(other->IsSkater());
    open(fx.skaterId, false, PlayerInfoScreen::RatingsPage);
    expectRows(ProfileRatingBox::Physical, true);
    // The id is stored before retarget, because the selection is what the screen is pointed at;
    // updateScreen then refills the labels.
    g_SelectedPlayerId = other->id;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    expectRows(ProfileRatingBox::Physical, false);
    EXPECT_EQ(label("Rating_Acceleration")->text(), "No Info Available");
    g_SelectedPlayerId = fx.skaterId;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    expectRows(ProfileRatingBox::Physical, true);
    // The message had overwritten this caption, so showing the row again is not enough. Its own
    // text must be written back.
    EXPECT_EQ(label("Rating_Acceleration")->text(), "Acceleration");
}

TEST_F(RatingsPage, ARetiredPlayersRatingsAreHisOwn)
{
    // The large error must have no effect: Checking 10 is still shown as 10, and the rows are
    // shown although the test gives him no scout report.
    fx.retired->ScoutingError = 30;
    fx.retired->Checking = 10;
    open(fx.retiredId, true, PlayerInfoScreen::RatingsPage);
    expectRows(ProfileRatingBox::Defensive, true);
    EXPECT_EQ(label("RatingVal_Checking")->text(), "10");
    EXPECT_EQ(label("Rating_RightWing")->text(), "Right Wing *");
}

TEST_F(RatingsPage, IdsThatNameNobodyLeaveTheBoxesEmpty)
{
    // One id lies below the valid range and one past the end of the list.
    for (int id : {-1, 99999}) {
        SCOPED_TRACE(id);
        open(id, false, PlayerInfoScreen::RatingsPage);
        EXPECT_EQ(screen->player(), nullptr);
        for (ProfileRatingBox which : {ProfileRatingBox::Offensive, ProfileRatingBox::Defensive,
                                       ProfileRatingBox::Mental, ProfileRatingBox::Physical}) {
            EXPECT_TRUE(shown(box(which)));
            // Nobody selected differs from an unscouted player: the four skater boxes stay as
            // empty frames, without even the "No Info Available" caption.
            EXPECT_TRUE(shownCaptions(which).isEmpty());
        }
        EXPECT_FALSE(shown(box(ProfileRatingBox::Goalie)));
        EXPECT_FALSE(shown(label("RatingVal_Center")));
        // Offensive and mental are the pair stacked in one column. A failure prints the problems
        // found, one per line.
        for (ProfileRatingBox which : {ProfileRatingBox::Offensive, ProfileRatingBox::Mental})
            EXPECT_TRUE(rkv_test::layoutProblems(box(which)).isEmpty())
                << rkv_test::layoutProblems(box(which)).join('\n').toStdString();
    }
}

}  // namespace
