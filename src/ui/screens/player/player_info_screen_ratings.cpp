// PlayerInfoScreen: the ratings page, its boxes and its refresh, and the rating rows both pages share.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_ratings.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"

#include <QtWidgets/QLabel>

namespace {

// Builds the rating rows and refills them, for the ratings page and for the position ratings on
// the profile page. A row is four labels named by a prefix and the rating's key; addRatingRow
// creates them, ratingLabels finds them again by name, and showRatingRow writes to them. The boxes
// must be built before the first fill. fillRatingsPage also arranges the boxes for a skater, a
// goalie or no player, since the goalie box shares its place with the offensive one.
const char kBarBackground[] = "rating_bar_bg.png";
// The bar pictures lie under the number: the skin's label styles (paddings, borders) must not move them.
const char kBarStyle[] = "QLabel { background: transparent; border: none; padding: 0px; }";

QString ratingLabelName(const char* prefix, const QString& key)
{
    return QLatin1String(prefix) + key;
}

// Pointers to the labels of one row; the widgets belong to their box, not to this struct. One that
// was not found is null, and setVisible uses all four unchecked, so ask complete() first.
struct RatingLabels
{
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
    QLabel* background = nullptr;
    QLabel* bar = nullptr;

    bool complete() const { return caption && value && background && bar; }
    void setVisible(bool visible) const
    {
        caption->setVisible(visible);
        value->setVisible(visible);
        background->setVisible(visible);
        bar->setVisible(visible);
    }
};

// Looks below parent at any depth, so parent may be one box or the whole screen. Over the whole
// screen the key must be unique, which the suffix of the position ratings takes care of.
RatingLabels ratingLabels(const QWidget* parent, const QString& key)
{
    RatingLabels labels;
    labels.caption = parent->findChild<QLabel*>(ratingLabelName("Rating_", key));
    labels.value = parent->findChild<QLabel*>(ratingLabelName("RatingVal_", key));
    labels.background = parent->findChild<QLabel*>(ratingLabelName("RatingBg_", key));
    labels.bar = parent->findChild<QLabel*>(ratingLabelName("RatingBar_", key));
    return labels;
}

// A shown row: caption with its tool tip, the number, the shared background and the bar of the number.
void showRatingRow(const RatingLabels& labels, const ProfileRatingRow& row, const QString& valueStyle,
                   const QPixmap& background)
{
    labels.caption->setText(row.caption);
    labels.caption->setToolTip(row.toolTip);
    labels.value->setStyleSheet(valueStyle);
    labels.value->setText(QString::number(row.value));
    labels.background->setPixmap(background);
    // The row names its bar picture without the extension. The label always has the same size, so
    // the length of the bar comes from the picture and not from the geometry.
    labels.bar->setPixmap(skinImage(row.barName + QStringLiteral(".png")));
    labels.setVisible(true);
}

}  // namespace

void PlayerInfoScreen::addRatingRow(QWidget* box, const QString& key, int y, int captionWidth, int rowHeight)
{
    auto* caption = new QLabel(box);
    caption->setObjectName(ratingLabelName("Rating_", key));
    caption->setGeometry(10, y, captionWidth, rowHeight);
    // Starts 15 after the caption width and ends 10 before the box's right edge. With a box 300
    // wide and a caption of 95 it runs from 110 to 290.
    const QRect barPlace(captionWidth + 15, y + 2, box->width() - captionWidth - 25, 16);
    // The order of creation is the order of stacking: background, then bar, then the number below.
    // The number overlaps the start of the bar and would be covered if it were made earlier.
    for (const char* prefix : {"RatingBg_", "RatingBar_"}) {
        auto* picture = new QLabel(box);
        picture->setObjectName(ratingLabelName(prefix, key));
        picture->setGeometry(barPlace);
        picture->setScaledContents(true);
        picture->setStyleSheet(QLatin1String(kBarStyle));
    }
    auto* value = new QLabel(box);
    value->setObjectName(ratingLabelName("RatingVal_", key));
    value->setGeometry(captionWidth + 10, y, 35, rowHeight);
    value->setAlignment(Qt::AlignCenter);
}

// Stacks the rows without gaps, in the order of the keys. Three keys from y 35 with a height of 20
// stand at 35, 55 and 75.
void PlayerInfoScreen::addRatingRows(QWidget* box, const QStringList& keys, int y, int captionWidth, int rowHeight)
{
    for (const QString& key : keys) {
        addRatingRow(box, key, y, captionWidth, rowHeight);
        y += rowHeight;
    }
}

// Lays out the boxes right of the first quarter, and the position box in its lower part. With 1000
// by 800, the offensive box is 370 by 290 at x 260, the mental box starts at y 300, and the
// defensive box starts at x 635 and is 360 wide.
void PlayerInfoScreen::buildRatingsPage()
{
    const int w = m_width;
    const int h = m_height;
    const int cw = w / 4;
    const int dh = int(h / 1.65);
    const int x2 = cw + 10;
    const int r = w - cw - 10;

    // Over the contract panel, which the ratings page hides.
    m_positionBox = makePageBox(RatingsPage, tr("POSITION RATINGS"), 5, dh + 10, cw, h - dh - 15);
    m_positionBox->hide();
    addRatingRows(m_positionBox, positionRatingKeys(), 35, m_positionBox->width() / 3 - 5, 20);

    m_offensiveBox = makePageBox(RatingsPage, profileRatingBoxTitle(ProfileRatingBox::Offensive), x2, 5, r / 2,
                                 int(h / 2.75));
    addRatingRows(m_offensiveBox, profileRatingKeys(ProfileRatingBox::Offensive), 35, r / 6 - 5, 20);

    // Same corner as the offensive box but higher: 400 instead of 290 at a page height of 800. It
    // therefore reaches into the mental box's place for skaters.
    m_goalieBox = makePageBox(RatingsPage, profileRatingBoxTitle(ProfileRatingBox::Goalie), x2, 5, r / 2, h / 2);
    addRatingRows(m_goalieBox, profileRatingKeys(ProfileRatingBox::Goalie), 35, r / 6 - 5, 20);

    const QRect offensive = m_offensiveBox->geometry();
    m_mentalBox = makePageBox(RatingsPage, profileRatingBoxTitle(ProfileRatingBox::Mental), x2,
                              offensive.height() + 10, offensive.width(), offensive.height());
    // Both places of the mental box are kept for fillRatingsPage, which moves it below whichever
    // box is above it. At a height of 800 that is y 300 for a skater and 410 for a goalie.
    m_mentalX = x2;
    m_mentalSkaterY = offensive.height() + 10;
    m_mentalGoalieY = m_goalieBox->height() + 10;
    m_mentalWidth = offensive.width();
    m_mentalSkaterHeight = offensive.height();
    m_mentalGoalieHeight = offensive.height();
    addRatingRows(m_mentalBox, profileRatingKeys(ProfileRatingBox::Mental), 35, m_mentalBox->width() / 3 - 5, 20);

    const int mentalWidth = m_mentalBox->width();
    m_defensiveBox = makePageBox(RatingsPage, profileRatingBoxTitle(ProfileRatingBox::Defensive),
                                 cw + mentalWidth + 15, 5, w - cw - mentalWidth - 20, offensive.height());
    addRatingRows(m_defensiveBox, profileRatingKeys(ProfileRatingBox::Defensive), 35,
                  m_defensiveBox->width() / 3 - 5, 20);

    const QRect defensive = m_defensiveBox->geometry();
    m_physicalBox = makePageBox(RatingsPage, profileRatingBoxTitle(ProfileRatingBox::Physical), defensive.x(),
                                defensive.height() + 10, defensive.width(), defensive.height());
    addRatingRows(m_physicalBox, profileRatingKeys(ProfileRatingBox::Physical), 35,
                  m_physicalBox->width() / 3 - 5, 20);
}

// Serves two sets of rows: an empty suffix means the ratings page, "_Profile" the profile page. It
// searches from the screen because the rows lie in different boxes, and hides them when there is
// no player.
void PlayerInfoScreen::fillPositionRatings(const QString& suffix)
{
    const QPixmap background = skinImage(QLatin1String(kBarBackground));
    if (!m_player) {
        for (const QString& key : positionRatingKeys()) {
            const RatingLabels labels = ratingLabels(this, key + suffix);
            if (labels.complete())
                labels.setVisible(false);
        }
        return;
    }
    for (ProfileRatingRow row : positionRatingRows(*m_player)) {
        const RatingLabels labels = ratingLabels(this, row.key + suffix);
        if (labels.complete())
            showRatingRow(labels, row, m_valueStyle, background);
    }
}

void PlayerInfoScreen::fillRatingsPage()
{
    // False without a player too, so an empty page gets the skater's layout.
    const bool goalie = m_player && !m_player->IsSkater();
    if (goalie)
        m_mentalBox->setGeometry(m_mentalX, m_mentalGoalieY, m_mentalWidth, m_mentalGoalieHeight);
    else
        m_mentalBox->setGeometry(m_mentalX, m_mentalSkaterY, m_mentalWidth, m_mentalSkaterHeight);
    fillPositionRatings(QString());

    // Must follow the values of ProfileRatingBox: the index b is cast to that type for the keys
    // and also picks the entry in ratings.boxes. A different order would look for labels in the
    // wrong box.
    BackgroundLabel* boxes[kProfileRatingBoxCount] = {m_offensiveBox, m_defensiveBox, m_mentalBox, m_physicalBox,
                                                      m_goalieBox};
    if (!m_player) {
        // No player: the skater's boxes stand empty.
        for (int b = 0; b < kProfileRatingBoxCount; ++b) {
            for (const QString& key : profileRatingKeys(ProfileRatingBox(b))) {
                const RatingLabels labels = ratingLabels(boxes[b], key);
                if (labels.complete())
                    labels.setVisible(false);
            }
            // The goalie box must be hidden here, as it would lie over the offensive and mental
            // boxes.
            boxes[b]->setVisible(ProfileRatingBox(b) != ProfileRatingBox::Goalie);
        }
        return;
    }

    const ProfileRatings ratings = profileRatings(*m_player, m_manager, m_managerTeam, m_teamReport);
    const QPixmap background = skinImage(QLatin1String(kBarBackground));
    for (int b = 0; b < kProfileRatingBoxCount; ++b) {
        const ProfileRatingBoxRows& box = ratings.boxes[b];
        for (int i = 0; i < box.rows.size(); ++i) {
            const RatingLabels labels = ratingLabels(boxes[b], box.rows.at(i).key);
            if (!labels.complete())
                continue;
            // Withheld ratings hide the whole row, and the first caption of each box is then shown
            // again with the info text, so the text appears once per box. A later fill with
            // ratings puts the proper caption back.
            if (!ratings.withheld) {
                showRatingRow(labels, box.rows.at(i), m_valueStyle, background);
                continue;
            }
            labels.setVisible(false);
            if (i == 0) {
                labels.caption->setText(noRatingInfoText());
                labels.caption->show();
            }
        }
        boxes[b]->setVisible(box.shown);
    }
}
