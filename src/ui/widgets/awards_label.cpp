// AwardsLabel: its sixteen slots and their fill from the award strip's entries.
#include "ui/widgets/awards_label.h"

#include "app/widgets/award_strip.h"
#include "database/trophy_pictures.h"

#include <QtGui/QPixmap>

// Shows a player's awards in a fixed row of slots. The constructor makes all picture and figure
// labels once, hidden; SetPlayer then hides them all again and fills and shows as many as there
// are entries, so no label is created or freed between players. Slot n is the same index in both
// lists.
AwardsLabel::AwardsLabel(QWidget* parent) : QLabel(parent)
{
    for (int slot = 0; slot < kAwardStripSlots; ++slot) {
        auto* picture = new QLabel(this);
        picture->setGeometry(32 * slot, 0, 27, 27);
        picture->setScaledContents(true);
        picture->hide();
        m_pictures.append(picture);
    }
    // A second loop, so that the figures are created after all pictures and lie above them. Slot 2
    // has its picture at x 64 and its figure at x 81.
    for (int slot = 0; slot < kAwardStripSlots; ++slot) {
        auto* figure = new QLabel(this);
        figure->setObjectName(QStringLiteral("award_number"));
        figure->setGeometry(32 * slot + 17, 16, 10, 10);
        figure->setAlignment(Qt::AlignCenter);
        figure->hide();
        m_figures.append(figure);
    }
}

void AwardsLabel::SetPlayer(const CPlayer* player, bool retired)
{
    for (int slot = 0; slot < kAwardStripSlots; ++slot) {
        m_pictures.at(slot)->hide();
        m_figures.at(slot)->hide();
    }
    const QVector<AwardStripEntry> entries = awardStripEntries(player, retired);
    QPixmap allStar;
    bool allStarLoaded = false;
    // Entries beyond the last slot are not shown.
    for (int slot = 0; slot < entries.size() && slot < kAwardStripSlots; ++slot) {
        const AwardStripEntry& entry = entries.at(slot);
        QLabel* picture = m_pictures.at(slot);
        QLabel* figure = m_figures.at(slot);
        // A picture that is missing from the game's folder leaves the slot's picture empty.
        if (entry.allStar && !allStarLoaded) {
            // Loaded at most once for a call, and only if an entry needs it; the separate flag
            // keeps a missing picture from being tried again.
            allStar = allStarAwardPicture();
            allStarLoaded = true;
        }
        const QPixmap pixmap = entry.allStar ? allStar
                                             : (entry.picturePath.isEmpty() ? QPixmap() : QPixmap(entry.picturePath));
        if (pixmap.isNull())
            picture->clear();
        else
            picture->setPixmap(pixmap);
        // Both labels get the tool tip, since the figure covers a corner of the picture.
        picture->setToolTip(entry.toolTip);
        figure->setText(QString::number(entry.figure));
        figure->setToolTip(entry.toolTip);
        picture->show();
        figure->show();
    }
}
