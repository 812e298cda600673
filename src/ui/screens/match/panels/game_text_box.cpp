// GameTextBox: fourteen on-ice cards around a read-only play-by-play text; the cards follow the engine's players.
#include "ui/screens/match/panels/game_text_box.h"

#include "app/match/on_ice_panels.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

namespace {

// Card corners by position (goalie, centre, left wing, right wing, left and right defender, extra attacker): the
// away row runs along the top, the home row along the bottom 85 pixels further right; the goalies flank the text.
const QPoint kAwayCards[CARD_POSITION_COUNT] = {{10, 175},  {10, 19},  {123, 19}, {236, 19},
                                                {349, 19},  {462, 19}, {575, 19}};
const QPoint kHomeCards[CARD_POSITION_COUNT] = {{660, 287}, {95, 443}, {208, 443}, {321, 443},
                                                {434, 443}, {547, 443}, {660, 443}};
// The home side's cards are built from the goalie round to the centre.
const int kHomeOrder[CARD_POSITION_COUNT] = {CARD_GOALIE,        CARD_EXTRA_ATTACKER, CARD_RIGHT_DEFENDER,
                                             CARD_LEFT_DEFENDER, CARD_RIGHT_WING,     CARD_LEFT_WING,
                                             CARD_CENTRE};

QString cardName(int side, int position)
{
    return onIceCardName(position) + (side == SIDE_HOME ? QStringLiteral("Home") : QStringLiteral("Away"));
}

}  // namespace

GameTextBox::GameTextBox(QWidget* parent)
    : Module(parent)
{
}

void GameTextBox::createBox()
{
    setObjectName(QStringLiteral("GameBoxTransparent"));
    auto* header = new QLabel(tr("PLAY BY PLAY"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 780, 23);
    header->hide();
    m_pText = new QTextEdit(this);
    m_pText->setObjectName(QStringLiteral("PbpText"));
    m_pText->setGeometry(125, 175, 530, 263);
    m_pText->setReadOnly(true);
    for (int position = 0; position < CARD_POSITION_COUNT; ++position)
        addCard(SIDE_AWAY, position);
    for (int position : kHomeOrder)
        addCard(SIDE_HOME, position);
}

void GameTextBox::addCard(int side, int position)
{
    const QString name = cardName(side, position);
    const QPoint corner = side == SIDE_HOME ? kHomeCards[position] : kAwayCards[position];
    auto* card = new PlayerInfoLabel(this);
    card->setObjectName(name);
    card->setGeometry(corner.x(), corner.y(), 101, 151);
    // The strip keeps the colours of the clubs that played when the panel was built.
    const CTeam* team = g_CSim ? g_CSim->teamOf(side) : nullptr;
    auto* strip = new QLabel(card);
    strip->setGeometry(3, 23, 94, 104);
    if (team)
        strip->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(team->GetPrimaryColor().name()));
    auto* picture = new QLabel(card);
    picture->setObjectName(name + QStringLiteral("Pic"));
    picture->setGeometry(3, 42, 94, 85);
    picture->setScaledContents(true);
    auto* last = new PlayerInfoTextLabel(card);
    last->setObjectName(name + QStringLiteral("Name"));
    last->setGeometry(5, 129, 91, 20);
    last->setAlignment(Qt::AlignCenter);
    auto* abbreviation = new QLabel(tr(qPrintable(onIceCardAbbreviation(position))), card);
    abbreviation->setObjectName(name + QStringLiteral("Pos"));
    const bool leftEdge = position == CARD_GOALIE || position == CARD_CENTRE;
    abbreviation->setGeometry(leftEdge ? 0 : 3, 0, 20, 23);
    abbreviation->setAlignment(Qt::AlignCenter);
    auto* number = new PlayerInfoTextLabel(card);
    number->setObjectName(name + QStringLiteral("Num"));
    number->setGeometry(80, 0, 21, 23);
    number->setAlignment(Qt::AlignCenter);
}

void GameTextBox::updateText(QString text)
{
    if (m_pText)
        m_pText->append(text);
}

void GameTextBox::updatePlayerLabel()
{
    for (int side : {SIDE_AWAY, SIDE_HOME})
        for (int position = 0; position < CARD_POSITION_COUNT; ++position) {
            const QString name = cardName(side, position);
            auto* picture = findChild<QLabel*>(name + QStringLiteral("Pic"));
            auto* last = findChild<PlayerInfoTextLabel*>(name + QStringLiteral("Name"));
            auto* number = findChild<PlayerInfoTextLabel*>(name + QStringLiteral("Num"));
            if (!picture || !last || !number)
                continue;
            CPlayer* player = g_CSim ? onIceCardPlayer(*g_CSim, side, position) : nullptr;
            const OnIceCardText text = onIceCardText(player);
            // The portrait is drawn again only when another player takes the card.
            const int id = player ? player->GetId() : -1;
            if (picture->property("playerId").toInt() != id || !picture->property("playerId").isValid()) {
                picture->setProperty("playerId", id);
                if (player)
                    picture->setPixmap(QPixmap::fromImage(player->GetPortrait()));
                else
                    picture->clear();
            }
            last->setText(text.name);
            number->setText(text.number);
        }
}
