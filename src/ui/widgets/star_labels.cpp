// StarLabel and StarLabelBig: star children and the rating circle, filled from the star values of the core.
#include "ui/widgets/star_labels.h"

#include "app/player/star_values.h"
#include "ui/skin_images.h"
#include "world/players/player.h"

#include <QtGui/QPixmap>

namespace {

// Works on a copy because remove() edits in place: "star_gold.png" gives "star_gold".
QString childName(const QString& fileName)
{
    return QString(fileName).remove(QStringLiteral(".png"));
}

}  // namespace

StarLabel::StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small, bool smaller, bool stored)
    : QLabel(parent)
{
    SetStars(player, potential, small, smaller, stored);
}

void StarLabel::SetStars(CPlayer* player, bool potential, bool small, bool smaller, bool stored)
{
    if (!player)
        return;
    SetRatingValue(stored ? storedRating(*player, potential) : userPerceivedRating(*player, potential), potential, small,
                   smaller);
}

// SetStars ends here too, so both ways of filling share one clean-up and layout.
void StarLabel::SetRatingValue(double rating, bool potential, bool small, bool smaller)
{
    const StarCount stars = starCount(rating);
    // `smaller` counts only together with `small`; alone it still gives 25 x 25.
    const int width = small ? (smaller ? 13 : 15) : 25;
    const int height = small ? 15 : 25;

    // The old stars go with the event loop; until then they are hidden and nameless, so that a refill never shows
    // or finds both.
    for (QObject* child : children())
        if (QWidget* old = qobject_cast<QWidget*>(child); old && !old->objectName().isEmpty()) {
            // A non-empty name marks a star here, so any other named child widget would be removed
            // as well.
            old->hide();
            old->setObjectName(QString());
            // Deleting at once would change children() while the loop walks it.
            old->deleteLater();
        }

    auto addStar = [&](int index, bool half) {
        const QString file = starImageName(potential, half);
        auto* star = new QLabel(this);
        star->setObjectName(childName(file));
        // The width is also the step: with 3 full stars and a half at 25 pixels, the half is index
        // 3, at x = 75.
        star->setGeometry(index * width, 0, width, height);
        star->setScaledContents(true);
        star->setPixmap(skinIcon(file));
        // A child added to a label already on screen stays hidden until shown.
        star->show();
    };
    for (int i = 0; i < stars.full; ++i)
        addStar(i, false);
    if (stars.half)
        addStar(stars.full, true);
}

StarLabelBig::StarLabelBig(QWidget* parent) : QLabel(parent)
{
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("rating_circle"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("rating_text"));
    m_text->setAlignment(Qt::AlignCenter);
}

void StarLabelBig::SetRating(CPlayer* player, bool potential, int source, bool stored, int, int)
{
    if (!player)
        return;
    // The stored branch always holds a value; only sourceRating can leave it empty.
    const std::optional<double> rating =
        stored ? std::optional<double>(storedRating(*player, potential)) : sourceRating(*player, potential, source);
    // The picture is chosen from this text, so circle and value follow the same rating.
    const QString text = ratingCircleText(rating);
    m_image->setGeometry(0, 0, 80, 80);
    m_image->setScaledContents(true);
    m_image->setPixmap(skinIcon(ratingCircleImageName(ratingCircleKey(text))));
    // Uses the label's size at this call, while the circle stays 80 x 80; after a resize the text
    // is centred anew only by the next call.
    m_text->setGeometry(0, 0, width(), height());
    m_text->setText(text);
    m_text->raise();
}
