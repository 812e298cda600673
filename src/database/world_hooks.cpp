// The open game's answers to the core's hooks: the text tokens' club and league figures, the player-list filter's
// and the league lists' signing rules, the faces' beard and jersey settings and the default portraits.
#include "database/world_hooks.h"

#include "database/player_lists.h"
#include "foundation/chelper.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/texts/text_engine.h"

#include <QtGui/QImage>

namespace {

// ---- text tokens

void installTextHooks()
{
    TextWorldHooks& h = g_TextWorldHooks;
    h.playoffTournament = [](const CLeague* league) -> const CTournament* {
        return league ? league->GetPlayoffTournament() : nullptr;
    };
    // The seasons until the league's national TV deal is renegotiated, and its money for a season.
    h.nationalTvDealLength = [](const CLeague* league) {
        return league ? int32_t(league->m_nRevenueChangeCountdown) : 0;
    };
    h.nationalTvMoney = [](const CLeague* league) { return league ? leagueNationalTvMoney(*league) : 0; };
    h.bestPlayer = [](const CTeam* team) -> const CPlayer* { return team ? team->GetBestPlayer(-1) : nullptr; };
    h.bestProspect = [](const CTeam* team) -> const CPlayer* { return team ? team->GetBestProspect() : nullptr; };
    // The organisation's payroll of this season, in salaries or in cap hits, as the club's pages show it.
    h.payroll = [](const CTeam* team, bool capHits) { return team ? team->GetPayroll(true, capHits, false) : 0; };
    h.ownerGoalText = [](const CTeam* team) { return team ? team->GetOwnerGoalText() : QString(); };
    h.championships = [](const CTeam* team) { return team ? int32_t(team->CountChampionships()) : 0; };
    h.birthCityName = [](const CPerson* person) { return person ? person->GetBirthCityName() : QString(); };
    // A contract signed as an extension waits as the next one; the verdicts are the offer evaluation's.
    h.isExtension = [](const Contract* contract) { return contract && contract->Status == CONTRACT_STATUS_NEXT; };
    h.salaryVerdict = [](const Contract* contract) { return contract ? contract->SalaryMood : 0; };
    h.lengthVerdict = [](const Contract* contract) { return contract ? contract->LengthMood : 0; };
    // The minor-injury flag: back in the lineup while still recovering, as his injury texts read it.
    h.minorInjury = [](const CPlayer* player) { return player && player->InjuryRecovering; };
}

// ---- player lists and their filter

void installPlayerListHooks()
{
    // The signing test may draw a player's college stay, so it takes the player as he is.
    g_PlayerFilterServices.maySignPlayer = [](const CTeam* team, const CPlayer* player, bool allowOfferSheet) {
        return team && player && team->CanSignPlayer(const_cast<CPlayer*>(player), allowOfferSheet);
    };
    g_PlayerFilterServices.countOveragePlayers = [](const CTeam* team) {
        return team ? int32_t(team->CountOveragePlayers(false)) : 0;
    };
    g_PlayerFilterServices.isRookie = [](const CPlayer* player, int32_t leagueId) {
        return player && player->IsRookie(leagueId);
    };
    g_PlayerListServices.isSignableBy = [](const CPlayer* player, const CTeam* team, int32_t leagueId) {
        return player && player->IsSignableBy(team ? team->id : -1, leagueId);
    };
    g_PlayerListServices.runningTournament = [](const CTeam* team) -> const CTournament* {
        return team ? team->GetRunningTournament() : nullptr;
    };
}

// ---- faces and pictures

uint16_t settingNoBeardPercent()
{
    return g_GameSettings ? g_GameSettings->no_beard_percent : 95;
}

bool settingAllowsBeards()
{
    return !g_GameSettings || g_GameSettings->allow_beards;
}

int clubBeardFlag(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? (team->beardsAllowed != 0 ? 1 : 0) : -1;
}

bool clubJerseyIds(int32_t teamId, int32_t* home, int32_t* away)
{
    const CTeam* team = CTeam::get(teamId);
    if (!team)
        return false;
    if (home)
        *home = team->GetStoredIntegerPair2(false);
    if (away)
        *away = team->GetStoredIntegerPair2(true);
    return true;
}

// The helper's default portraits; null while none is loaded.
const QImage* loadedPicture(const QImage* picture)
{
    return picture && !picture->isNull() ? picture : nullptr;
}

const QImage* defaultStaffPicture()
{
    return g_CHelper ? loadedPicture(&g_CHelper->defaultPersonnelPicture) : nullptr;
}

const QImage* defaultPlayerPicture(bool goalie)
{
    if (!g_CHelper)
        return nullptr;
    return loadedPicture(goalie ? &g_CHelper->defaultGoaliePicture : &g_CHelper->defaultSkaterPicture);
}

void installPictureHooks()
{
    g_PersonWorldServices.noBeardPercent = settingNoBeardPercent;
    g_PersonWorldServices.allowBeards = settingAllowsBeards;
    g_PersonWorldServices.teamBeardFlag = clubBeardFlag;
    g_PersonWorldServices.teamJerseyIds = clubJerseyIds;
    g_StaffWorldServices.defaultStaffPicture = defaultStaffPicture;
    g_PersonWorldServices.defaultPlayerPicture = defaultPlayerPicture;
}

}  // namespace

void installOpenWorldHooks()
{
    installTextHooks();
    installPlayerListHooks();
    installPictureHooks();
}
