// Creating a fictional player for the commissioner: generation, national team and draft-league rights.
#include "app/league/create_player.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <algorithm>

int defaultCreatePlayerNation()
{
    int found = -1;
    for (int i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i) && g_NationList.at(i)->GetName() == QLatin1String("The United States"))
            found = i;
    return found >= 0 ? found : 0;
}

CPlayer* createCommissionerPlayer(const CreatePlayerChoice& choice)
{
    const bool typed = !choice.randomName && !choice.firstName.trimmed().isEmpty() &&
                       !choice.lastName.trimmed().isEmpty();
    const Nation* nation = g_NationList.value(choice.nationIndex, nullptr);
    auto* player = new CPlayer;
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    player->GenerateFictionalPlayer(nullptr, nation, std::clamp(choice.position, 0, 5),
                                    uint16_t(std::clamp(choice.quality, 1, 5)),
                                    typed ? choice.firstName.trimmed() : QString(),
                                    typed ? choice.lastName.trimmed() : QString(), std::clamp(choice.age, 14, 40));
    if (const Nation* own = g_NationList.value(player->GetNationIndex(), nullptr))
        player->NationalTeamIndex = own->GetNationalTeamIndex();
    const int age = player->GetAge();
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive() || league->m_iDraftIndex == -1)
            continue;
        player->SetLeagueRightsTeam(league->GetId(), -2);
        // A league whose entry draft takes only older players holds no entry for a younger one.
        const Draft* draft = g_DraftList.value(league->m_iDraftIndex, nullptr);
        const bool tooYoung = draft && draft->m_iMinimumAgeOne > 0 && age < draft->m_iMinimumAgeOne;
        if (tooYoung)
            player->SetLeagueRightsTeam(league->GetId(), -1);
    }
    g_SelectedPlayerId = player->id;
    return player;
}
