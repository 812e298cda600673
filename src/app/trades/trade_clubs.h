// The clubs the trade offer screen trades for, read from the window's selection.
#pragma once

class CTeam;

// The human manager's club (null when he has none).
CTeam* tradeManagersClub();
// The club the screen trades for: the manager's club, else g_CurrentTeam's club.
CTeam* tradeOwnClub();
