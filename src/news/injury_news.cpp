// The injury news and the letters about a player's recovery, built from text categories and delivered.
#include "news/injury_news.h"

#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_tags.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

// A letter to the manager of the player's club about his injury: the club, the player and the club's
// trainer are the text objects.
void postRecoveryLetter(CPlayer* player, CPersonal* manager, int32_t titleCategory, int32_t bodyCategory)
{
    if (!player || !manager)
        return;
    CTeam* club = CTeam::get(player->GetTeamId());
    const CPersonal* trainer = club ? CPersonal::get(club->coachingStaffSlots[COACH_SLOT_TRAINER]) : nullptr;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->category = CategoryInjuryNews;
    m->senderKind = SenderTeam;
    m->senderId = club ? club->GetId() : -1;
    m->SetTitle(categoryText(titleCategory, club, TEXT_KIND_TEAM, player, TEXT_KIND_PERSON, trainer, TEXT_KIND_PERSON));
    m->SetBody(categoryText(bodyCategory, club, TEXT_KIND_TEAM, player, TEXT_KIND_PERSON, trainer, TEXT_KIND_PERSON));
    m->AddPlayer(player->GetId());
    if (club) {
        m->AddTeam(club->GetId());
        if (club->GetLeagueId() >= 0)
            m->AddLeague(club->GetLeagueId());
    }
    DeliverMessage(m, false);
}

// Out for the rest of the season: his injury lasts past the end of his league's season, and his club has a game
// of it still to come (a club already out of the playoffs has no rest of the season to miss).
bool outForSeason(const CPlayer& player, const CLeague* league, const CTeam* side)
{
    if (!league || !g_WorldState)
        return false;
    if (side && !side->GetNextGame())
        return false;
    // A league whose season has ended (or has no schedule) has no rest of the season to miss.
    const QDate today = g_WorldState->current_date;
    const QDate end = league->GetSeasonEndDate();
    return end.isValid() && end >= today && today.addDays(player.GetInjuryDaysLeft()) > end;
}

}  // namespace

void PostInjuryNews(CPlayer* player, CTeam* side, CTeam* opponent, const Game* game, bool undisclosed,
                    const QString&)
{
    if (!player)
        return;
    CLeague* league = side ? CLeague::get(side->GetLeagueId()) : nullptr;
    const InjuryType* type = InjuryType::get(player->GetInjuryId());
    const bool seasonOver = outForSeason(*player, league, side);
    auto* m = new Message;
    // Injury types marked as minor make routine news.
    m->StampNews(CategoryInjuryNews, DeliverToSubscribers, type && type->flag ? 3 : 2);
    int32_t title = 0;
    int32_t body = 0;
    if (game) {
        title = seasonOver ? 33 : 27;
        body = seasonOver ? 34 : 28;
        m->SetTitle(categoryText(title, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM, opponent, TEXT_KIND_TEAM, game,
                                 TEXT_KIND_GAME, league, TEXT_KIND_LEAGUE));
        m->SetBody(categoryText(body, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM, opponent, TEXT_KIND_TEAM, game,
                                TEXT_KIND_GAME, league, TEXT_KIND_LEAGUE));
    } else if (undisclosed) {
        title = 47;
        body = 46;
        m->SetTitle(categoryText(title, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM));
        m->SetBody(categoryText(body, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM));
    } else {
        title = seasonOver ? 216 : 213;
        body = seasonOver ? 217 : 212;
        m->SetTitle(categoryText(title, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE));
        m->SetBody(categoryText(body, player, TEXT_KIND_PERSON, side, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE));
    }
    m->textId = body;
    if (game && game->GetType() == GAME_NATIONAL_TOURNAMENT && game->m_iTournamentId >= 0) {
        m->senderKind = SenderTournament;
        m->senderId = game->m_iTournamentId;
        m->AddTournament(game->m_iTournamentId);
    } else {
        m->senderKind = SenderLeague;
        m->senderId = league ? league->GetId() : -1;
        if (isLeagueNewsworthy(*player, league))
            m->AddLeague(league->GetId());
    }
    tagPlayerWithClubs(*m, player, side);
    DeliverMessage(m, false);
}

void PostInjurySetbackMessage(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 546, 547);
}

void PostInjuryHealedMessage(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 548, 553);
}

void PostRecoveryStage1Message(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 549, 554);
}

void PostRecoveryStage2Message(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 550, 555);
}

void PostRecoveryStage3Message(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 551, 556);
}

void PostRecoveryStage4Message(CPlayer* player, CPersonal* manager)
{
    postRecoveryLetter(player, manager, 552, 557);
}
