// Posting the storyline engine's current article as an inbox message.
#include "news/storyline_message.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "news/storyline.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

// Turns the engine's current_ fields into one inbox message and hands it to DeliverMessage. It
// reads what PrepareArticle left there and changes nothing in the engine, so it has to run before
// the next event or story step overwrites those fields. The kind of article decides who receives
// it; the person, team and league it concerns are then attached as links. The two helpers turn
// list indexes into checked lookups.
CTeam* teamAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

bool leagueExists(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() && g_LeagueList.at(id);
}

}  // namespace

void PostStorylineMessage(DATABASE& db)
{
    const STORYLINE_ENGINE* engine = db.m_pStorylineEngine;
    if (!engine || engine->current_in_game_message == 0 || engine->current_subject.isEmpty() ||
        engine->current_text.isEmpty())
        return;
    auto* team = static_cast<CTeam*>(engine->current_team);
    auto* league = static_cast<CLeague*>(engine->current_league);
    const CPersonal* humanGm = nullptr;
    if (team) {
        const int32_t gm = team->GetGeneralManager();
        const CPersonal* staff = gm >= 0 && gm < g_PersonalList.size() ? g_PersonalList.at(gm) : nullptr;
        if (staff && staff->humanManager)
            humanGm = staff;
    }

    auto* message = new Message;
    // Without a world state the message carries a null date.
    message->date = g_WorldState ? g_WorldState->current_date : QDate();
    message->category = CategoryGeneralNews;
    if (engine->current_question || engine->current_in_game_message == 2) {
        // A question or a personal letter goes to the club's human manager alone; without one it reaches nobody.
        message->delivery = DeliverToRecipient;
        message->recipientId = humanGm ? humanGm->GetId() : -1;
        message->senderKind = team ? SenderTeam : SenderLeague;
        message->senderId = team ? team->id : -1;
    } else {
        message->delivery = DeliverToSubscribers;
        message->senderKind = SenderLeague;
    }
    message->SetSubject(engine->current_subject);
    message->SetBody(engine->current_text);
    message->storyId = engine->current_story_id;

    if (engine->current_person) {
        int32_t personTeam = -1;
        // The kind recorded beside current_person decides the cast; PrepareArticle stores only a
        // player, a staff member or an owner there, and the latter two are read as CPersonal.
        if (engine->current_person_kind == SRK_PLAYER) {
            const auto* player = static_cast<const CPlayer*>(engine->current_person);
            message->AddPlayer(player->id);
            personTeam = player->teamId;
        } else {
            personTeam = static_cast<const CPersonal*>(engine->current_person)->teamId;
        }
        if (personTeam >= 0) {
            message->AddTeam(personTeam);
            // The person's own club may differ from the article's team, so its ids are looked up
            // separately; its league is linked only if the team and league indexes both lead to an
            // object.
            const CTeam* own = teamAt(personTeam);
            if (own && leagueExists(own->GetLeagueId()))
                message->AddLeague(own->GetLeagueId());
        }
    }
    if (team) {
        message->AddTeam(team->id);
        message->AddLeague(team->GetLeagueId());
    }
    if (league)
        message->AddLeague(league->m_iId);
    // A question needs the manager's answer: its link asks for one, so that the inbox offers the replies.
    DeliverMessage(message, engine->current_question);
}
