// PenaltyBox: the rows follow the penalised players of the game; a player keeps one row until his penalty ends.
#include "ui/screens/match/panels/penalty_box.h"

#include "app/match/live_game_panels.h"
#include "database/database.h"
#include "engine/sim.h"
#include "ui/widgets/penalty_box_label.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

#include <QtWidgets/QLabel>

// Builds the rows at once, so the slots can run right after construction. They index m_rows from 0
// to 3 without a check and rely on createBox having filled it.
PenaltyBox::PenaltyBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void PenaltyBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("PENALTY BOX"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 232, 23);
    for (int i = 0; i < 4; ++i) {
        auto* row = new PenaltyBoxLabel(this);
        // Rows are stacked without gaps below the header: tops at 30, 80, 130 and 180, so the last
        // one ends at 230.
        row->setGeometry(0, 30 + 50 * i, 232, 50);
        connect(row, &PenaltyBoxLabel::openLabelLink, this, &PenaltyBox::openLabelLink);
        row->hide();
        m_rows.append(row);
    }
}

void PenaltyBox::showRows()
{
    for (PenaltyBoxLabel* row : m_rows) {
        // A negative id marks a free row. A row whose id no longer resolves to a player is hidden
        // as well, but keeps its id.
        CPlayer* player = row->playerId() >= 0 ? CPlayer::get(row->playerId()) : nullptr;
        if (player) {
            row->UpdatePenalty();
            row->show();
        } else {
            row->hide();
        }
    }
}

void PenaltyBox::addPenalty(CPlayer* p)
{
    if (!p)
        return;
    PenaltyBoxSlots ids;
    for (int i = 0; i < 4; ++i)
        ids[size_t(i)] = m_rows.at(i)->playerId();
    // The helper chooses the row from a copy of the current ids; a negative result leaves the box
    // unchanged.
    const int row = addPenaltyBoxPlayer(ids, *p);
    if (row < 0)
        return;
    // A player who already has a row keeps it (refreshed) rather than taking a second one.
    if (m_rows.at(row)->playerId() != p->GetId())
        m_rows.at(row)->SetPenalty(p);
    m_rows.at(row)->UpdatePenalty();
    m_rows.at(row)->show();
}

void PenaltyBox::removePenalty(CPlayer* p)
{
    if (!p)
        return;
    // Only the matching row is emptied. The rows below it stay where they are, so a gap can remain
    // between two shown rows.
    for (PenaltyBoxLabel* row : m_rows) {
        if (row->playerId() == p->GetId()) {
            row->clearPenalty();
            row->hide();
            return;
        }
    }
}

void PenaltyBox::updateBox()
{
    const CSim* sim = g_CSim;
    const Game* game = sim ? sim->game : nullptr;
    PenaltyBoxSlots ids;
    for (int i = 0; i < 4; ++i)
        ids[size_t(i)] = m_rows.at(i)->playerId();
    bool inBox = false;
    // One player whose penaltySecondsLeft is not -1 is enough to set inBox. Without a running game
    // it stays false and the player list passed on is empty.
    if (game)
        for (const CPlayer* player : game->m_lPlayers)
            inBox = inBox || (player && player->penaltySecondsLeft() != -1);
    refreshPenaltyBox(ids, game ? game->m_lPlayers : QList<CPlayer*>(), inBox);
    // Only rows whose id differs from the slot are assigned again; the others keep their player
    // and get their refresh from showRows below.
    for (int i = 0; i < 4; ++i) {
        PenaltyBoxLabel* row = m_rows.at(i);
        const int32_t id = ids[size_t(i)];
        if (id == -1)
            row->clearPenalty();
        else if (row->playerId() != id)
            row->SetPenalty(CPlayer::get(id));
    }
    showRows();
}
