// PlayerInfoScreen: its tables filled from core rows, their links and panel links, and its own schemes "Team",
// "League" and "Score".
#include "ui/screens/player/player_info_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/player/player_profile_links.h"
#include "app/player/profile_table.h"
#include "database/database.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

QLabel* PlayerInfoScreen::makeTableLink(const QString& link)
{
    auto* label = new QLabel(link, this);
    label->setObjectName(QStringLiteral("table_click"));
    if (isProfileOwnLink(link))
        connect(label, &QLabel::linkActivated, this, &PlayerInfoScreen::openLabelLinkSlot);
    else
        connect(label, &QLabel::linkActivated, this, &PlayerInfoScreen::openLabelLink);
    return label;
}

void PlayerInfoScreen::fillTable(Table* table, const QVector<QVector<ProfileTableCell>>& rows,
                                 const QVector<Qt::Alignment>& cellAlignments,
                                 const QVector<Qt::Alignment>& headerAlignments, CTeam* headerTeam, bool alignLinks)
{
    QTreeWidgetItem* header = table->headerItem();
    for (int c = 0; c < headerAlignments.size(); ++c)
        header->setTextAlignment(c, int(headerAlignments.at(c)));
    for (const QVector<ProfileTableCell>& cells : rows) {
        auto* item = new TableItem(table);
        for (int c = 0; c < cells.size() && c < cellAlignments.size(); ++c) {
            const ProfileTableCell& cell = cells.at(c);
            const Qt::Alignment alignment = cellAlignments.at(c);
            item->setTextAlignment(c, int(alignment));
            if (!cell.link.isEmpty()) {
                QLabel* link = makeTableLink(cell.link);
                if (alignLinks)
                    link->setAlignment(alignment);
                table->setItemWidget(item, c, link);
            }
            else if (cell.value.isValid())
                item->setData(c, Qt::DisplayRole, cell.value);
            else
                item->setText(c, cell.text);
        }
    }
    table->setHeaderStyle(headerTeam);
}

void PlayerInfoScreen::openLabelLinkSlot(QString link)
{
    const ProfileLink target = parseProfileLink(link);
    switch (target.kind) {
    case ProfileLink::None:
        return;
    case ProfileLink::Team: {
        // A club that no longer exists opens nothing. The link names a club, also on a page opened from a
        // national team's roster: the clubs' list is on view from then on.
        if (!CTeam::get(target.first))
            return;
        // A link without a season counts as the current one.
        const int currentSeason = g_WorldState ? g_WorldState->current_year : target.season;
        if (target.season >= 0 && target.season < currentSeason)
            openScreen(ScreenRequest::teamHistorySeason(target.season).withStrip().ofClub(target.first).inNationalView(false));
        else
            openScreen(ScreenRequest::roster(-1, -1).ofClub(target.first).inNationalView(false));
        return;
    }
    case ProfileLink::League:
        if (!CLeague::get(target.first))
            return;
        openScreen(ScreenRequest::leagueHistorySeason(target.season).withStrip().ofLeague(target.first));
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
                if (const CTournament* t = CTournament::get(tournament))
                    league = t->m_iLeagueId;
        }
        g_CurrentGameIndex = target.first;
        g_CurrentTournamentIndex = tournament;
        selectLeague(uint16_t(league));
        const Game* game = Game::get(league, tournament, target.first, target.gameType);
        if (game && game->m_bPlayed)
            openScreen(ScreenRequest::boxscore(target.gameType == 4));
        return;
    }
    }
}
