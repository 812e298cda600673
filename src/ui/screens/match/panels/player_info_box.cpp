// PlayerInfoBox: the card's fixed rows and their fill from the core's card of the player.
#include "ui/screens/match/panels/player_info_box.h"

#include "app/match/player_info_panel.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The picture ends at 57 + 85 = 142, so the rows start 5 below it. Eleven rows of 22 run from 147
// to 389.
constexpr int kRowTop = 147;
constexpr int kRowHeight = 22;

// Looks a child up by type and object name and gives null when there is none. The names set in
// createBox are therefore the link to updateBox: renaming a label in one place only makes its text
// silently stop changing.
template <class L>
L* labelOf(QWidget* box, const char* name)
{
    return box->findChild<L*>(QLatin1String(name));
}

void setText(QWidget* box, const char* name, const QString& text)
{
    if (auto* label = labelOf<QLabel>(box, name))
        label->setText(text);
}

}  // namespace

PlayerInfoBox::PlayerInfoBox(QWidget* parent) : Module(parent) {}

// Creates the named labels first and fills them last, because updateBox finds them by name. All
// positions are fixed numbers; the box's own size is not read.
void PlayerInfoBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("PLAYER INFO"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 232, 23);

    m_pPrevButton = new QPushButton(tr("<"), this);
    m_pPrevButton->setObjectName(QStringLiteral("GameControlButton"));
    m_pPrevButton->setGeometry(5, 35, 30, 22);
    connect(m_pPrevButton, &QPushButton::clicked, this, &PlayerInfoBox::prevPlayerSlot);
    m_pNextButton = new QPushButton(tr(">"), this);
    m_pNextButton->setObjectName(QStringLiteral("GameControlButton"));
    m_pNextButton->setGeometry(202, 35, 30, 22);
    connect(m_pNextButton, &QPushButton::clicked, this, &PlayerInfoBox::nextPlayerSlot);

    auto* name = new GameInfoLabel(this);
    name->setObjectName(QStringLiteral("_Name"));
    name->setGeometry(40, 35, 162, 22);
    name->setAlignment(Qt::AlignCenter);
    name->setTextFormat(Qt::RichText);
    connect(name, &GameInfoLabel::linkActivated, this, &PlayerInfoBox::openLabelLink);
    auto* picture = new GameInfoLabel(this);
    picture->setObjectName(QStringLiteral("_Pic"));
    picture->setGeometry(69, 57, 94, 85);
    picture->setScaledContents(true);

    // Eleven rows: a caption (fixed, or named when the fill gives its text) and a value.
    const struct
    {
        // Each row sets either caption or captionName, the other being null. The loop below tells
        // the two kinds apart by that.
        const char* caption;
        const char* captionName;
        const char* value;
    } rows[] = {{QT_TR_NOOP("Team"), nullptr, "_Team"},
                {QT_TR_NOOP("Position"), nullptr, "_Pos"},
                {nullptr, "_Shots", "_ShotsVal"},
                {QT_TR_NOOP("Jersey Number"), nullptr, "_Number"},
                {QT_TR_NOOP("Height"), nullptr, "_Height"},
                {QT_TR_NOOP("Weight"), nullptr, "_Weight"},
                {QT_TR_NOOP("Birthplace"), nullptr, "_Birthplace"},
                {nullptr, "_Stat1", "_Stat1Val"},
                {nullptr, "_Stat2", "_Stat2Val"},
                {nullptr, "_Stat3", "_Stat3Val"},
                {nullptr, "_Stat4", "_Stat4Val"}};
    int y = kRowTop;
    for (const auto& row : rows) {
        auto* caption = new GameInfoLabel(this);
        // QT_TR_NOOP only marks the literals for translation, so the lookup happens here through
        // tr. A named caption stays empty until updateBox writes it.
        if (row.caption)
            caption->setText(tr(row.caption));
        else
            caption->setObjectName(QLatin1String(row.captionName));
        caption->setGeometry(5, y, 90, kRowHeight);
        auto* value = new GameInfoLabel(this);
        value->setObjectName(QLatin1String(row.value));
        value->setGeometry(95, y, 142, kRowHeight);
        y += kRowHeight;
    }
    // The index counts steps through the player list and is separate from the card shown:
    // updateBox never changes it, so the first press of a button steps from 0 whichever player is
    // displayed.
    m_iPlayerIndex = 0;
    updateBox();
}

void PlayerInfoBox::updateBox(CPlayer* player)
{
    // The fallback is tried only when no player is given and a simulation exists. If it finds
    // nobody, the return below comes before any write, so the labels and m_shown keep the previous
    // player.
    if (!player && g_CSim)
        player = playerInfoDefaultPlayer(*g_CSim);
    if (!player)
        return;
    m_shown = player;
    const PlayerInfoCard card = playerInfoCard(*player);
    setText(this, "_Name", card.nameLink);
    setText(this, "_Team", card.team);
    if (auto* picture = labelOf<QLabel>(this, "_Pic")) {
        const QImage& portrait = player->GetPortrait();
        // A player without a portrait gets an empty pixmap, which removes the picture of the
        // player shown before.
        picture->setPixmap(portrait.isNull() ? QPixmap() : QPixmap::fromImage(portrait));
    }
    setText(this, "_Pos", card.positions);
    setText(this, "_Shots", card.shotsCaption);
    setText(this, "_ShotsVal", card.shots);
    setText(this, "_Number", QString::number(card.jerseyNumber));
    setText(this, "_Height", card.height);
    setText(this, "_Weight", card.weight);
    setText(this, "_Birthplace", card.birthplace);
    // The two name lists run parallel to the card's statCaptions and stats: index 2 writes _Stat3
    // and _Stat3Val. The captions come from the card too, so they can change with the player.
    static const char* const captions[] = {"_Stat1", "_Stat2", "_Stat3", "_Stat4"};
    static const char* const values[] = {"_Stat1Val", "_Stat2Val", "_Stat3Val", "_Stat4Val"};
    for (int i = 0; i < 4; ++i) {
        setText(this, captions[i], card.statCaptions[i]);
        setText(this, values[i], card.stats[i]);
    }
}

// Fetches the player order anew at every press, so the step is worked out against the current list
// size rather than a stored one.
void PlayerInfoBox::step(bool forward)
{
    const QList<CPlayer*> players = playerInfoOrder(g_CSim ? g_CSim->game : nullptr);
    const int next = playerInfoStep(m_iPlayerIndex, players.size(), forward);
    // The check must come before the cast: -1 stored in the unsigned 16-bit index would become
    // 65535, and at() needs a valid position.
    if (next < 0)
        return;
    m_iPlayerIndex = uint16_t(next);
    updateBox(players.at(next));
}

void PlayerInfoBox::nextPlayerSlot()
{
    step(true);
}

void PlayerInfoBox::prevPlayerSlot()
{
    step(false);
}
