// The highlights column's cards: an event's time, type badge, text, players and zone, and a stoppage's badge and text.
#include "ui/widgets/styled_labels.h"

#include "app/match/highlight_cards.h"
#include "engine/sim.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <algorithm>

namespace {

constexpr int kMargin = 10;
// The heights a card keeps when its texts need no more room.
constexpr int kEventCardHeight = 140;
constexpr int kStoppageCardHeight = 70;

// The four columns of a card: time, type, information and rink, side by side from x 10. The rink column keeps to
// the card's right edge and the information column takes the room between, so that its texts have what the card
// can give them.
struct CardColumns {
    QRect time, type, info, rink;
};

CardColumns cardColumns(int width, int height, int top)
{
    const int h = std::max(0, height - top);
    CardColumns c;
    c.time = QRect(kMargin, top, int(width * 0.1), h);
    c.type = QRect(c.time.right() + 1, top, int(width * 0.15), h);
    const int rinkWidth = int(width * 0.2);
    const int rinkX = std::max(c.type.right() + 1, width - kMargin - rinkWidth);
    c.info = QRect(c.type.right() + 1, top, rinkX - c.type.right() - 1, h);
    c.rink = QRect(rinkX, top, rinkWidth, h);
    return c;
}

QLabel* column(QWidget* card, const QRect& rect)
{
    auto* label = new QLabel(card);
    label->setObjectName(QStringLiteral("transparent"));
    label->setGeometry(rect);
    return label;
}

// A child label cut to its column's width, hidden while it has nothing to show so that no empty box is left standing.
QLabel* child(QLabel* parent, const char* name, int x, int y, int w, int h, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, std::max(0, std::min(w, parent->width() - x)), h);
    label->setText(text);
    label->setVisible(!text.isEmpty());
    return label;
}

// Whether the label's text, in the font its style gives it, fits its width on one line.
bool fitsOnOneLine(QLabel* label)
{
    label->ensurePolished();
    return label->text().isEmpty() || label->sizeHint().width() <= label->width();
}

// Gives the label the height its text needs at its width in its style's font, no less than the minimum (the line
// height the card is drawn for): a text too wide for one line wraps onto more. Returns the label's bottom edge.
int fitHeight(QLabel* label, int minimum)
{
    if (!fitsOnOneLine(label))
        label->setWordWrap(true);
    int need = minimum;
    if (!label->text().isEmpty() && label->wordWrap())
        need = std::max(need, label->heightForWidth(label->width()));
    label->resize(label->width(), need);
    return label->y() + need;
}

QLabel* logo(QLabel* parent, const char* name, CTeam* team)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setScaledContents(true);
    const QImage image = team ? team->GetLogo() : QImage();
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
    label->setVisible(!image.isNull());
    return label;
}

// One player of an event card: his club's logo with his name and number beside it.
struct PlayerBlock {
    QLabel* logo = nullptr;
    bool hasLogo = false;
    QLabel* name = nullptr;
    QLabel* details = nullptr;

    // Places the block at (x, y) with its texts the given width beside the logo; returns its bottom edge.
    int place(int x, int y, int width)
    {
        logo->setGeometry(x, y, 30, 30);
        logo->setVisible(hasLogo && x + 30 <= logo->parentWidget()->width());
        for (QLabel* label : {name, details}) {
            label->setWordWrap(false);
            label->setGeometry(x + 35, label == name ? y : name->geometry().bottom() + 1, std::max(0, width), 15);
        }
        fitHeight(name, 15);
        details->move(details->x(), name->geometry().bottom() + 1);
        return std::max(y + 30, fitHeight(details, 15));
    }
    bool fits() const { return fitsOnOneLine(name) && fitsOnOneLine(details); }
};

PlayerBlock playerBlock(QLabel* info, const char* logoName, const char* detailsName, CTeam* team, const QString& name,
                        const QString& details)
{
    PlayerBlock block;
    block.logo = logo(info, logoName, team);
    block.hasLogo = block.logo->isVisibleTo(info);
    block.name = child(info, "pbp_info_player_name", 0, 0, 0, 15, name);
    block.details = child(info, detailsName, 0, 0, 0, 15, details);
    return block;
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

    // The columns' widths do not depend on the card's height: the texts are laid out first, and the card grows
    // where they need more room than its usual height, so that every text shows whole and no card covers the next.
    CardColumns c = cardColumns(width(), height(), 8);
    QLabel* time = column(this, c.time);
    QLabel* type = column(this, c.type);
    QLabel* info = column(this, c.info);
    QLabel* rink = column(this, c.rink);

    QLabel* clock = child(time, "pbp_time", 0, 15, c.time.width(), 17, card.time);
    clock->setAlignment(Qt::AlignCenter);
    const int clockBottom = card.time.isEmpty() ? 15 : fitHeight(clock, 17) + 1;
    QLabel* period = child(time, "pbp_period", 0, clockBottom, c.time.width(), 15, card.period);
    period->setAlignment(Qt::AlignCenter);
    int bottom = fitHeight(period, 15);

    QLabel* badge = child(type, "pbp_type", 0, 14, c.type.width(), 17, card.title);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(typeStyle);
    badge->show();
    bottom = std::max(bottom, fitHeight(badge, 17));

    const int infoWidth = c.info.width();
    QLabel* text = child(info, "pbp_info_txt", 15, 15, infoWidth - 20, 45, card.description);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    const int playersTop = fitHeight(text, 45);

    // The two players side by side, each in half the column; one below the other when a name needs more room.
    PlayerBlock acting =
        playerBlock(info, "pbp_info_logo1", "pbp_info_player1_info", card.actingTeam, card.actingName, card.actingInfo);
    PlayerBlock other =
        playerBlock(info, "pbp_info_logo2", "pbp_info_player2_info", card.otherTeam, card.otherName, card.otherInfo);
    const int half = (infoWidth - 15) / 2;
    int playersBottom = std::max(acting.place(15, playersTop, half - 40), other.place(15 + half, playersTop, half - 40));
    if (!acting.fits() || !other.fits()) {
        const int whole = infoWidth - 15 - 40;
        playersBottom = other.place(15, acting.place(15, playersTop, whole) + 5, whole);
    }
    bottom = std::max(bottom, playersBottom);
    if (card.goal) {
        QLabel* assists = child(info, "pbp_info_player3_info", 15, playersBottom + 10, infoWidth - 15, 15, card.assists);
        bottom = std::max(bottom, fitHeight(assists, 15));
    }

    // The card's usual height holds a goal's assists 17 pixels above its lower edge.
    const int needed = std::max(kEventCardHeight, 8 + bottom + 17);
    if (needed > height()) {
        resize(width(), needed);
        c = cardColumns(width(), height(), 8);
        time->setGeometry(c.time);
        type->setGeometry(c.type);
        info->setGeometry(c.info);
        rink->setGeometry(c.rink);
    }

    const int lineX = c.type.width() / 2 - 1;
    for (const QRect& r : {QRect(lineX, 0, 3, 15), QRect(lineX, 36, 3, std::max(0, c.type.height() - 36))}) {
        auto* line = new QLabel(type);
        line->setObjectName(QStringLiteral("pbp_type_line"));
        line->setGeometry(r);
        line->setStyleSheet(lineStyle);
        line->lower();
    }

    // The small rink keeps its 2:1 shape within the column; the zone dot scales with it. An event recorded without a
    // zone (a shoot-out attempt) shows the rink without a dot.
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
    zone->setVisible(card.zone >= 1 && card.zone <= 24);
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
    // A text that needs more lines than the card's usual height holds makes the card taller.
    const int needed = std::max(kStoppageCardHeight, 10 + fitHeight(label, label->height()));
    if (needed > height()) {
        resize(width(), needed);
        type->resize(type->width(), needed - 10);
        info->resize(info->width(), needed - 10);
    }
}
