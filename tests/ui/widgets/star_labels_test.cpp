// The star row and the rating circle offscreen: the stars a value draws, their size, a refill, and the circle's
// text for a source without a value.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/star_labels.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds a star row or a rating circle over a player of a generated world and reads the result
// back from the child labels. Each test sets sortValue or secondSortValue on the shared player,
// and the constructor, SetStars or SetRating then turns that value into pictures or text. The
// stars helper gives the row as a list of labels, whose object names are the picture names. The
// labels live on the test's stack, so they are gone before TearDown deletes the host they stand
// on.
class StarLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // first() needs a roster that is not empty, so the rosters are generated before the player
        // is taken. The pointer is borrowed; the fixture does not delete it.
        world.generateRosters();
        player = world.rosterOf(world.teams.at(0)).first();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 400, 200);
        host->show();
    }
    // Members are destroyed after TearDown, so the host goes while the world still stands.
    void TearDown() override { host.reset(); }

    // The star children on view, by picture name.
    static QList<QLabel*> stars(const StarLabel& label)
    {
        QList<QLabel*> out;
        for (QLabel* child : label.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty())
                out.append(child);
        return out;
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{2};
    CPlayer* player = nullptr;
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(StarLabels, StoredValuesDrawWholeStarsThenAHalfOfTheirColour)
{
    struct Case
    {
        double potential;
        double ability;
        bool potentialFlag;
        bool small;
        bool smaller;
        QStringList names;
        QSize size;
    };
    // The value that the flag does not pick is 0.0, so a label reading the wrong field would not
    // match. 8.2 gives three whole stars and a half, 3.0 a half alone. With a width of 15, the
    // third star of the second row starts at x = 2 * 15 = 30.
    const Case cases[] = {
        {8.2, 0.0, true, false, false, {"star_gold", "star_gold", "star_gold", "star_half_gold"}, QSize(25, 25)},
        {0.0, 7.9, false, true, false, {"star_silver", "star_silver", "star_silver"}, QSize(15, 15)},
        {0.0, 3.0, false, true, true, {"star_half_silver"}, QSize(13, 15)},
        {10.0, 0.0, true, true, true, {"star_gold", "star_gold", "star_gold", "star_gold", "star_gold"}, QSize(13, 15)},
    };
    for (const Case& c : cases) {
        player->sortValue = c.potential;
        player->secondSortValue = c.ability;
        StarLabel label(host.get(), player, c.potentialFlag, c.small, c.smaller, true);
        const QList<QLabel*> shown = stars(label);
        QStringList names;
        for (int i = 0; i < shown.size(); ++i) {
            names.append(shown.at(i)->objectName());
            EXPECT_EQ(shown.at(i)->geometry(), QRect(QPoint(i * c.size.width(), 0), c.size)) << i;
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(StarLabels, ARefillReplacesTheStarsAndNoPlayerChangesNothing)
{
    player->secondSortValue = 9.6;
    StarLabel label(host.get(), player, false, false, false, true);
    ASSERT_EQ(stars(label).size(), 5);
    player->secondSortValue = 6.0;
    label.SetStars(player, false, false, false, true);
    EXPECT_EQ(stars(label).size(), 2);  // one star and a half
    // No event loop runs here, so pending deletes are sent by hand. The count of named stars has
    // to be right before that already.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(label.findChildren<QLabel*>().size(), 2) << "the old stars are gone";
    label.SetStars(nullptr, true);
    EXPECT_EQ(stars(label).size(), 2);
    StarLabel empty(host.get());
    EXPECT_TRUE(empty.findChildren<QLabel*>().isEmpty());
}

TEST_F(StarLabels, TheCircleShowsTheValueOrNotApplicable)
{
    StarLabelBig circle(host.get());
    circle.setGeometry(0, 0, 80, 80);
    auto* text = circle.findChild<QLabel*>(QStringLiteral("rating_text"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(circle.findChild<QLabel*>(QStringLiteral("rating_circle")), nullptr);
    EXPECT_TRUE(text->text().isEmpty());

    // The same 8.2 that draws three stars and a half in the row reads 3.5 here.
    player->sortValue = 8.2;
    circle.SetRating(player, true, 0, true);
    EXPECT_EQ(text->text(), QStringLiteral("3.5"));
    EXPECT_EQ(text->geometry(), circle.rect());
    EXPECT_EQ(text->alignment(), Qt::AlignCenter);
    // No manager, no club: the own scout knows nothing.
    circle.SetRating(player, true, 2, false);
    EXPECT_EQ(text->text(), QStringLiteral("N/A"));
}
