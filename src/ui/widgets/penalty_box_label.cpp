// PenaltyBoxLabel: its picture and text children, filled for a penalised player.
#include "ui/widgets/penalty_box_label.h"

#include "app/match/live_game_panels.h"
#include "database/database.h"
#include "world/players/player.h"

#include <QtGui/QPixmap>

// Shows a penalised player as a picture and a text whose links are passed on as a signal.
// SetPenalty fills both and remembers the player's id, UpdatePenalty rewrites only the text for
// that id, and clearPenalty empties the row.
PenaltyBoxLabel::PenaltyBoxLabel(QWidget* parent)
    : QLabel(parent)
{
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("GameHighlightPadding"));
    m_picture->setGeometry(0, 0, 50, 50);
    m_picture->setScaledContents(true);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("GameHighlightPadding"));
    m_text->setGeometry(50, 0, 182, 50);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setWordWrap(true);
    connect(m_text, &QLabel::linkActivated, this, &PenaltyBoxLabel::openLabelLink);
}

// The id of -1 makes later UpdatePenalty calls do nothing until SetPenalty runs again.
void PenaltyBoxLabel::clearPenalty()
{
    m_iPlayerId = -1;
    m_picture->clear();
    m_text->clear();
}

void PenaltyBoxLabel::SetPenalty(CPlayer* player)
{
    if (!player)
        return;
    m_iPlayerId = player->GetId();
    m_picture->setPixmap(QPixmap::fromImage(player->GetPortrait()));
    m_text->setText(penaltyBoxText(*player));
}

void PenaltyBoxLabel::UpdatePenalty()
{
    // The player is looked up afresh by id, as no pointer is kept; if none is found, the old text
    // stays.
    const CPlayer* player = m_iPlayerId >= 0 ? CPlayer::get(m_iPlayerId) : nullptr;
    if (player)
        m_text->setText(penaltyBoxText(*player));
}
