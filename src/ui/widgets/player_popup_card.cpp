// PlayerPopupLabel: builds the card's children once and fills them from the core's card content.
#include "ui/widgets/player_popup_card.h"

#include "app/widgets/player_popup_card.h"
#include "database/database.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>

namespace {

const char* const kNationalityNames[] = {"Nationality", "Nationality2", "Nationality3"};
// The skin's header padding is made for wide columns; the card's are as narrow as 23 pixels. The header's own
// sheet wins over the table's template, whose colours still apply.
const char* const kCompactHeader = "QHeaderView::section { font-size: 11px; padding: 1px 2px; }";
const int kCategoryX[] = {67, 139, 211, 283};
const int kCategoryValueX[] = {108, 180, 252, 324};
const int kCategoryValueWidth[] = {31, 31, 31, 34};

template <typename Label>
Label* addLabel(QWidget* card, const char* name, const QRect& place)
{
    auto* label = new Label(card);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

QLabel* addPicture(QWidget* card, const char* name, const QRect& place)
{
    QLabel* picture = addLabel<QLabel>(card, name, place);
    picture->setScaledContents(true);
    return picture;
}

// A new object name only takes its style sheet colour once the style is applied again.
void restyle(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}  // namespace

PlayerPopupLabel::PlayerPopupLabel(QWidget* parent) : QLabel(parent)
{
    setGeometry(0, 0, kPopupCardWidth, kPopupCardHeight);

    QLabel* portrait = addPicture(this, "player_pic", QRect(5, 23, 57, 51));
    portrait->setAlignment(Qt::AlignHCenter);
    addLabel<QLabel>(this, "BoxHeaderLabelSmallBold", QRect(67, 5, 293, 18));
    // The flags sit above the portrait, in the corner the text block leaves free.
    for (int i = 0; i < 3; ++i)
        addPicture(this, kNationalityNames[i], QRect(5 + 19 * i, 7, 17, 12))->hide();
    addLabel<StandartLabelBlack>(this, "playerInfo", QRect(67, 23, 293, 18));
    addLabel<StandartLabelBlack>(this, "talent", QRect(67, 41, 60, 18))->setText(tr("Talent"));
    addLabel<StarLabel>(this, "talent_img", QRect(127, 41, 78, 18));
    addLabel<StandartLabelBlack>(this, "potential", QRect(205, 41, 76, 18))->setText(tr("Potential"));
    addLabel<StarLabel>(this, "potential_img", QRect(281, 41, 78, 18));
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "cat" + QByteArray::number(i + 1);
        addLabel<StandartLabelBlack>(this, name.constData(), QRect(kCategoryX[i], 59, 41, 18));
        m_categoryValues[i] = addLabel<StandartLabelBlack>(this, (name + "_val").constData(),
                                                           QRect(kCategoryValueX[i], 59, kCategoryValueWidth[i], 18));
    }

    m_table = addLabel<Table>(this, "NoHoverBlack", QRect(5, 77, 355, 83));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    // The narrow columns (23 to 30 pixels) are below the style's least section width.
    header->setMinimumSectionSize(20);
    header->setStyleSheet(QLatin1String(kCompactHeader));
    m_table->setHeader(header);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSortingEnabled(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFrameShape(QFrame::NoFrame);
    // The table keeps the application's style: under a plain common style the header's style sheet no longer
    // paints the sections, which leaves light header texts on a light ground.
}

StandartLabelBlack* PlayerPopupLabel::categoryValue(int index) const
{
    return index >= 0 && index < 4 ? m_categoryValues[index] : nullptr;
}

void PlayerPopupLabel::SetPlayer(CPlayer* player, bool retired)
{
    if (!player)
        return;
    m_table->clear();
    const PopupCardContent content = popupCardContent(*player);
    m_playerId = content.playerId;
    m_retired = retired;

    for (int i = 0; i < 3; ++i) {
        QLabel* flag = findChild<QLabel*>(QLatin1String(kNationalityNames[i]));
        const Nation* nation = i < content.nations.size() ? Nation::get(content.nations.at(i)) : nullptr;
        if (!flag)
            continue;
        if (nation) {
            flag->setPixmap(nation->GetFlag());
            flag->setToolTip(nation->GetName());
        }
        flag->setVisible(nation != nullptr);
    }
    if (auto* portrait = findChild<QLabel*>(QStringLiteral("player_pic")))
        portrait->setPixmap(QPixmap::fromImage(player->GetPortrait()));
    if (auto* title = findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmallBold"))) {
        title->ensurePolished();
        title->setText(elideText(content.title, title));
        title->setToolTip(content.title);
    }
    if (auto* info = findChild<QLabel*>(QStringLiteral("playerInfo"))) {
        info->ensurePolished();
        info->setText(elideText(content.info, info));
    }
    if (auto* talent = findChild<StarLabel*>(QStringLiteral("talent_img")))
        talent->SetStars(player, false, true);
    if (auto* potential = findChild<StarLabel*>(QStringLiteral("potential_img")))
        potential->SetStars(player, true, true);

    for (int i = 0; i < 4; ++i) {
        const PopupCardCategory& category = content.categories[i];
        // A goalie's third and fourth pairs stay empty and out of sight.
        if (auto* name = findChild<QLabel*>(QStringLiteral("cat%1").arg(i + 1))) {
            name->setText(category.name);
            name->setVisible(category.shown);
        }
        StandartLabelBlack* value = m_categoryValues[i];
        value->setText(category.shown ? QString::number(category.value) : QString());
        value->setVisible(category.shown);
        value->setObjectName(category.shown ? category.ratingClass : QString());
        restyle(value);
    }

    m_table->setColumns(content.widths, content.headers);
    m_table->setHeaderStyle(CTeam::get(player->teamId));
    const int seasonColumn = content.headers.size() - 1;
    for (const PopupCardSeasonRow& row : content.rows) {
        auto* item = new QTreeWidgetItem(m_table);
        for (int column = 0; column < row.cells.size(); ++column) {
            item->setText(column, row.cells.at(column));
            item->setTextAlignment(column, (column <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        item->setData(seasonColumn, Qt::DisplayRole, row.season);
    }
    m_table->sortItems(seasonColumn, Qt::DescendingOrder);
}

void PlayerPopupLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    hide();
}
