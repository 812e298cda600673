// PlayerInfoScreen: the links of its tables and panels, and the screen's own schemes "Team", "League" and "Score".
#include "ui/screens/player/player_info_screen.h"

#include "app/app_globals.h"
#include "app/player_profile_links.h"
#include "database/database.h"
#include "world/leagues/game.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

QLabel* PlayerInfoScreen::makeTableLink(const QString& link)
{
    auto* label = new QLabel(link, this);
    label->setObjectName(QStringLiteral("table_click"));
    if (isProfileOwnLink(link))
        connect(label, SIGNAL(linkActivated(QString)), this, SLOT(openLabelLinkSlot(QString)));
    else
        connect(label, SIGNAL(linkActivated(QString)), this, SIGNAL(openLabelLink(QString)));
    return label;
}

void PlayerInfoScreen::openLabelLinkSlot(QString link)
{
    const ProfileLink target = parseProfileLink(link);
    switch (target.kind) {
    case ProfileLink::None:
        return;
    case ProfileLink::Team: {
        // A club that no longer exists opens nothing.
        if (!DATABASE::GetTeam(target.first))
            return;
        g_CurrentTeam = target.first;
        // A link without a season counts as the current one.
        const int currentSeason = g_WorldState ? g_WorldState->current_year : target.season;
        if (target.season >= 0 && target.season < currentSeason)
            emit openTeamHistorySeasonScreen(false, target.season);
        else
            emit openRosterScreen(false, -1, -1);
        return;
    }
    case ProfileLink::League:
        if (!DATABASE::GetLeague(target.first))
            return;
        g_CurrentLeagueId = uint16_t(target.first);
        emit openLeagueHistorySeasonScreen(false, target.season);
        return;
    case ProfileLink::Score: {
        int tournament = -1;
        int league = target.league;
        if (target.tournamentKey >= 0) {
            // The game lies in a tournament of that key; when none with games is left, there is no game to show.
            tournament = profileScoreTournament(target.tournamentKey);
            if (tournament < 0)
                return;
            if (league == -1)
                if (const CTournament* t = DATABASE::GetTournament(tournament))
                    league = t->m_iLeagueId;
        }
        g_CurrentGameIndex = target.first;
        g_CurrentTournamentIndex = tournament;
        g_CurrentLeagueId = uint16_t(league);
        const Game* game = DATABASE::GetGame(league, tournament, target.first, target.gameType);
        if (game && game->m_bPlayed)
            emit openReportScreen(false, target.gameType == 4);
        return;
    }
    }
}
