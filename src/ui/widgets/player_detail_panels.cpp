// The personal-details and contract boxes of the player pages.
#include "ui/widgets/player_detail_panels.h"

PlayerPersonalDetailsLabel::PlayerPersonalDetailsLabel(QWidget* parent) : QLabel(parent) {}

void PlayerPersonalDetailsLabel::SetPlayer(const CPlayer*) {}

PlayerContractLabel::PlayerContractLabel(QWidget* parent) : QLabel(parent) {}

void PlayerContractLabel::SetPlayer(const CPlayer*, bool) {}
