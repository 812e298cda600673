// The highlights column's cards: an event's time, type badge, text, players and zone, and a stoppage's badge and text.
#include "ui/widgets/styled_labels.h"

#include "app/match/highlight_cards.h"
#include "engine/sim.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <algorithm>

namespace {

// The four columns of a card: time, type, information and rink, side by side from x 10.
struct CardColumns {
    QRect time, type, info, rink;
};

CardColumns cardColumns(int width, int height, int top)
{
    const int h = std::max(0, height - top);
    CardColumns c;
    c.time = QRect(10, top, int(width * 0.1), h);
    c.type = QRect(c.time.right() + 1, top, int(width * 0.15), h);
    c.info = QRect(c.type.right() + 1, top, int(width * 0.45), h);
    c.rink = QRect(c.info.right() + 1, top, int(width * 0.2), h);
    return c;
}

QLabel* column(QWidget* card, const QRect& rect)
{
    auto* label = new QLabel(card);
    label->setObjectName(QStringLiteral("transparent"));
    label->setGeometry(rect);
    return label;
}

// A child label cut to its column, hidden while it has nothing to show so that no empty box is left standing.
QLabel* child(QLabel* parent, const char* name, int x, int y, int w, int h, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, std::max(0, std::min(w, parent->width() - x)), h);
    label->setText(text);
    label->setVisible(!text.isEmpty());
    return label;
}

QLabel* logo(QLabel* parent, const char* name, int x, int y, CTeam* team)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, 30, 30);
    label->setScaledContents(true);
    const QImage image = team ? team->GetLogo() : QImage();
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
    label->setVisible(!image.isNull() && x + 30 <= parent->width());
    return label;
}

}  // namespace

void GamePbPLabel::setEvent(const GameEvent* event, int)
{
    if (!event)
        return;
    const HighlightCard card = highlightCard(*event, g_CSim);
    const QString primary = card.primary.name(QColor::HexRgb);
    const QString textColour = card.text.name(QColor::HexRgb);
    const QString lineStyle = QStringLiteral("QLabel{background-color: %1;}").arg(primary);
    const QString typeStyle =
        card.goal ? QStringLiteral("QLabel{color: %1; background-color: %2; font-weight: bold; border-radius: 3px; "
                                   "border: 1px solid %2;}")
                        .arg(textColour, primary)
                  : QStringLiteral("QLabel{color: %1; background-color: %2; border-radius: 3px; border: 1px solid %2;}")
                        .arg(textColour, primary);

    const CardColumns c = cardColumns(width(), height(), 8);
    QLabel* time = column(this, c.time);
    QLabel* type = column(this, c.type);
    QLabel* info = column(this, c.info);
    QLabel* rink = column(this, c.rink);

    child(time, "pbp_time", 0, 15, c.time.width(), 17, card.time)->setAlignment(Qt::AlignCenter);

    const int lineX = c.type.width() / 2 - 1;
    for (const QRect& r : {QRect(lineX, 0, 3, 15), QRect(lineX, 36, 3, std::max(0, c.type.height() - 36))}) {
        auto* line = new QLabel(type);
        line->setObjectName(QStringLiteral("pbp_type_line"));
        line->setGeometry(r);
        line->setStyleSheet(lineStyle);
    }
    QLabel* badge = child(type, "pbp_type", 0, 14, c.type.width(), 17, card.title);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(typeStyle);
    badge->show();

    QLabel* text = child(info, "pbp_info_txt", 15, 15, c.info.width() - 20, 45, card.description);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    logo(info, "pbp_info_logo1", 15, 60, card.actingTeam);
    child(info, "pbp_info_player_name", 50, 60, 90, 15, card.actingName);
    child(info, "pbp_info_player1_info", 50, 75, 90, 15, card.actingInfo);
    logo(info, "pbp_info_logo2", 150, 60, card.otherTeam);
    child(info, "pbp_info_player_name", 185, 60, 90, 15, card.otherName);
    child(info, "pbp_info_player2_info", 185, 75, 90, 15, card.otherInfo);
    if (card.goal)
        child(info, "pbp_info_player3_info", 15, 100, 250, 15, card.assists);

    // The small rink keeps its 2:1 shape within the column; the zone dot scales with it.
    const int rinkWidth = std::min(140, c.rink.width());
    const int rinkHeight = rinkWidth / 2;
    auto* picture = new QLabel(rink);
    picture->setObjectName(QStringLiteral("pbp_rink"));
    picture->setGeometry(c.rink.width() / 2 - rinkWidth / 2, std::max(0, c.rink.height() / 2 - rinkHeight / 2),
                         rinkWidth, rinkHeight);
    picture->setScaledContents(true);
    const double scale = rinkWidth / 140.0;
    const QPoint dot = highlightZoneDot(card.zone);
    const int dotSize = std::max(1, int(20 * scale));
    auto* zone = new QLabel(picture);
    zone->setObjectName(QStringLiteral("pbp_zone"));
    zone->setGeometry(int(dot.x() * scale), int(dot.y() * scale), dotSize, dotSize);
    zone->setStyleSheet(QStringLiteral("QLabel{background-color: %1; border-radius: %2px;}")
                            .arg(primary)
                            .arg(dotSize / 2));
}

void GamePbPLabelSmall::setStoppage(int actionKind)
{
    const QString text = g_CSim ? stoppageText(actionKind, g_CSim->playDetail, g_CSim->playDetail2) : QString();
    const CardColumns c = cardColumns(width(), height(), 10);
    // The time and rink columns stay empty on a stoppage card, so only the type and information columns are made.
    QLabel* type = column(this, c.type);
    QLabel* info = column(this, c.info);
    const int middle = c.type.width() / 2;
    auto* dot = new QLabel(type);
    dot->setObjectName(QStringLiteral("pbp_type"));
    dot->setGeometry(middle - 12, 16, 24, 24);
    dot->setAlignment(Qt::AlignCenter);
    dot->setWordWrap(true);
    dot->setStyleSheet(QStringLiteral("QLabel{background-color: grey; border-radius: 12px;}"));
    for (int y : {0, 8, 42, 50}) {
        auto* square = new QLabel(type);
        square->setObjectName(QStringLiteral("pbp_type_line"));
        square->setGeometry(middle - 3, y, 6, 6);
        square->setStyleSheet(QStringLiteral("QLabel{background-color: grey; border-radius: 3px;}"));
    }
    QLabel* label = child(info, "pbp_info_txt", 15, 20, c.info.width() - 20, std::min(45, c.info.height() - 20), text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
}
