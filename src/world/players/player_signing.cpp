// A player signs an accepted offer: he leaves his old club and organisation, joins the new one under the
// contract, and rights, money, roles, mood, history, letters and news follow.
#include "ai/trade_offer.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "world/teams/team.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/achievements.h"
#include "news/storyline.h"
#include "news/trade_news.h"
#include "news/text_category_news.h"
#include "world/city.h"
#include "world/club_members.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/open_offers.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <algorithm>

namespace {

constexpr int32_t kNoNation = 9999;
constexpr int kHometownAchievement = 3;
constexpr int kImportAchievement = 55;
constexpr int32_t kStorylineSignedFromNowhere = 43;
constexpr int32_t kProtectionDeadlineEvent = 8;
constexpr int32_t kLastingModifier = 9999;

void trace(const QString& first, const QString& second = QString())
{
    if (g_trace_mode)
        writeTraceLine(first, second);
}

int32_t firstSlotSalary(const Contract& contract)
{
    return std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
}

bool isUserClub(const CTeam* club)
{
    return club && club->IsHumanControlled();
}

// The club of the manager the user plays; null when there is none.
CTeam* currentManagerClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

bool achievementsOpen()
{
    return g_GameSettings && g_GameSettings->achievements_enabled && contracts::gameMode() == 0;
}

void grantIfOpen(int slot, const char* key)
{
    const CAchievements* achievement = AchievementAt(slot);
    if (achievement && !achievement->achieved)
        GrantAchievement(slot, QString::fromLatin1(key));
}

int32_t nationIndexOf(const Nation* nation)
{
    return nation ? int32_t(g_NationList.indexOf(const_cast<Nation*>(nation))) : -1;
}

int32_t continentOfNation(int32_t nationIndex)
{
    const Nation* nation = Nation::get(nationIndex);
    return nation ? int32_t(nation->continentIndex) : -1;
}

// The clubs of his season lines (goalie lines for a goalie), each looked at once per line.
template <class Test>
bool hasSeasonLineWithClub(const CPlayer& player, Test test)
{
    const auto check = [&](const auto& lines) {
        for (const auto* line : lines)
            if (line && test(CTeam::get(line->teamId)))
                return true;
        return false;
    };
    return player.Position == POSITION_GOALIE ? check(player.GoalieSeasonLines) : check(player.SkaterSeasonLines);
}

// A player who has never played in the club's city, nation or continent, and is not from there, takes time to
// settle: the less adaptable he is, and the further from anything he knows, the longer.
void addSettlingInConcern(CPlayer& player, const CTeam& club)
{
    const City* city = City::get(club.cityId);
    if (!city)
        return;
    double x = (20.0 - player.Adaptability) * 0.25;
    if (hasSeasonLineWithClub(player, [&](const CTeam* t) { return t && t->cityId == club.cityId; }))
        return;
    const int32_t clubNation = nationIndexOf(club.GetNation());
    const int32_t nationalities[3] = {player.nation, player.secondNation, player.thirdNation};
    const auto isHisNation = [&](int32_t nation) {
        for (int32_t own : nationalities)
            if (own != kNoNation && own == nation)
                return true;
        return false;
    };
    const bool knowsNation =
        clubNation >= 0 && (isHisNation(clubNation) || hasSeasonLineWithClub(player, [&](const CTeam* t) {
                                return t && nationIndexOf(t->GetNation()) == clubNation;
                            }));
    if (!knowsNation) {
        x *= 2.0;
        const int32_t clubContinent = continentOfNation(clubNation);
        bool knowsContinent = false;
        if (clubContinent >= 0) {
            for (int32_t own : nationalities)
                if (own != kNoNation && continentOfNation(own) == clubContinent)
                    knowsContinent = true;
            if (!knowsContinent)
                knowsContinent = hasSeasonLineWithClub(player, [&](const CTeam* t) {
                    return t && continentOfNation(nationIndexOf(t->GetNation())) == clubContinent;
                });
        }
        if (!knowsContinent)
            x *= 2.0;
    }
    const int32_t days = 30 * int32_t(x);
    if (x >= 8.0)
        player.AddHappinessModifier(34, days);
    else if (x >= 4.0)
        player.AddHappinessModifier(33, days);
    else if (x > 0.0)
        player.AddHappinessModifier(32, days);
}

// A computer club may hold only so many players' rights or contracts: one over, and the weakest by potential
// who is only held by his rights loses them; failing such a player, a contracted one on the club's reserve.
void trimProtectedList(CTeam& club, const CLeague& league, const LeagueRules& rules)
{
    if (!club.IsAiControlled(TASK_ROSTER_MOVES) || rules.PlayerProtectedList == 0)
        return;
    QList<CPlayer*> counted;
    // Only the club's organisation and the players whose rights it holds can count, walked in list order.
    for (const int32_t place :
         unitedPlaces(playerPlacesOfOrganisation(club.GetId()), playerPlacesWithRightsOf(club.GetId()))) {
        CPlayer* player = g_PlayerList.value(place);
        if (!player || player->retired || player->IsSlotFree())
            continue;
        // The club checks first: the contract walk is needed only for the club's own.
        // Most players hold no rights anywhere: their list is not walked to find that nobody holds them here.
        const int32_t rightsHolder =
            player->LeagueRights.isEmpty() ? int32_t(RIGHTS_NOBODY) : player->GetLeagueRightsTeam(league.GetId());
        if ((player->FranchiseId == club.GetId() || rightsHolder == club.GetId()) &&
            !player->HasTryoutContract())
            counted.append(player);
    }
    if (counted.size() <= int(rules.PlayerProtectedList))
        return;
    for (CPlayer* player : counted)
        player->sortValue = player->PotentialOverall;
    std::stable_sort(counted.begin(), counted.end(), LessBySortValueAsc);
    for (CPlayer* player : qAsConst(counted)) {
        if (player->FranchiseId != club.GetId() && player->GetTeamId() != club.GetId()) {
            player->SetLeagueRightsTeam(league.GetId(), RIGHTS_RELEASED);
            return;
        }
    }
    for (CPlayer* player : qAsConst(counted)) {
        if (player->FranchiseId == club.GetId() && player->GetTeamId() == club.GetId() && player->RosterStatus == 3) {
            club.ReleasePlayer(player, true);
            return;
        }
    }
}

// On 1 July, the eve of the league's protection deadline, a new player joins the club's protected list while
// the league's draft is still to come.
void protectOnDeadlineEve(CPlayer& player, CTeam& club, const CLeague& league)
{
    const QDate today = contracts::today();
    if (!g_DATABASE || today.month() != 7 || today.day() != 1)
        return;
    bool deadlineTomorrow = false;
    for (const LeagueEvent* event : qAsConst(g_DATABASE->m_lLeagueEvents))
        if (event && !event->done && event->type == kProtectionDeadlineEvent && event->league == league.GetId() &&
            event->date == today.addDays(1))
            deadlineTomorrow = true;
    const Draft* draft = Draft::get(league.m_iDraftIndex);
    if (deadlineTomorrow && draft && !draft->m_bFinished && !club.protectedList.contains(&player))
        club.protectedList.append(&player);
}

// The farm team a computer club sends a new player straight to: the first of its active farm teams.
bool sendStraightDown(CPlayer& player, CTeam& club, const CLeague& league)
{
    if (league.m_nSeasonPhase != SEASON_OFFSEASON || league.m_dLevel != 1.0)
        return false;
    if (club.IsHumanControlled() && !club.IsAiControlled(TASK_TRANSACTIONS))
        return false;
    if (player.CanBeAssignedToAffiliate())
        return false;
    const double ability = player.GetPerceivedAbility(nullptr, nullptr);
    bool anyone = false;
    double lowest = 0.0;
    for (const int32_t place : playerPlacesOfOrganisation(club.GetId())) {
        const CPlayer* other = g_PlayerList.value(place);
        if (!other || other == &player || other->FranchiseId != club.GetId() || other->GetTeamId() != club.GetId())
            continue;
        const double otherAbility = other->GetPerceivedAbility(nullptr, nullptr);
        if (!anyone || otherAbility < lowest)
            lowest = otherAbility;
        anyone = true;
    }
    if (!anyone || ability > lowest)
        return false;
    return player.SendDown(&club);
}

QString transactionText(const Contract* previous, const CTeam* oldTeam, const CLeague& league, int32_t fee,
                        uint8_t& kind)
{
    kind = TRANSACTION_TRANSFER;
    if (!previous)
        return QObject::tr("Transfer (%1)").arg(moneyToString(fee));
    if (previous->Type == CONTRACT_TYPE_JUNIOR) {
        kind = TRANSACTION_SIGNING;
        if (oldTeam && contracts::leagueOfTeam(oldTeam))
            return QObject::tr("Signed from %1").arg(oldTeam->GetName());
        return QObject::tr("Signing");
    }
    if (previous->TerminationLeague >= 0 && previous->TerminationLeague == league.GetId()) {
        kind = TRANSACTION_SIGNING;
        return QObject::tr("Signed with Termination Clause");
    }
    return QObject::tr("Transfer (%1)").arg(moneyToString(fee));
}

}  // namespace

void CPlayer::SignWithTeam(Contract* contract, bool placed, bool news)
{
    const int offerIndex = contract ? int(contract - Contracts.data()) : -1;
    if (offerIndex < 0 || offerIndex >= Contracts.size()) {
        trace(QStringLiteral("SignWithTeam - Contract -> NULL "));
        return;
    }
    Contract& offer = Contracts[offerIndex];
    CTeam* club = CTeam::get(offer.TeamId);
    CLeague* league = contracts::leagueOfTeam(club);
    if (!club || !league) {
        trace(QStringLiteral("SignWithTeam - Team -> NULL "), QString::number(offer.TeamId));
        return;
    }
    LeagueRules* rules = contracts::rulesOfLeague(league);

    const int currentIndex = [&] {
        for (int i = 0; i < Contracts.size(); ++i)
            if (Contracts.at(i).Status == CONTRACT_STATUS_CURRENT && i != offerIndex)
                return i;
        return -1;
    }();
    // Copied: the list keeps its size below, but the old contract's terms are read after it has ended. The copy is
    // no one's contract: kept, it leaves the lists by contract club as they are instead of having them taken again.
    const bool hadCurrent = currentIndex >= 0;
    const Contract previous = [&] {
        const ContractClubsKept kept(*this);
        return hadCurrent ? Contracts.at(currentIndex) : Contract();
    }();
    CTeam* oldTeam = contracts::clubOf(*this);
    CTeam* oldOrganisation = contracts::organisationOf(*this);
    const CLeague* oldTeamLeague = contracts::leagueOfTeam(oldTeam);
    const CLeague* oldOrganisationLeague = contracts::leagueOfTeam(oldOrganisation);
    const LeagueRules* oldOrganisationRules = contracts::rulesOfLeague(oldOrganisationLeague);
    CTeam* managerClub = currentManagerClub();
    const QDate today = contracts::today();

    if (!oldTeam && g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(kStorylineSignedFromNowhere,
                                          {{league, SOT_LEAGUE}, {club, SOT_TEAM}, {this, SOT_PLAYER}});
    if (achievementsOpen() && club == managerClub && club->cityId == birthCity)
        grantIfOpen(kHometownAchievement, "ACHI_HOMETOWN_DISCOUNT");

    // Human clubs whose offers he passes over hear that he signed elsewhere; the signing club itself is not
    // told so of its own signing, whether or not its offer was marked as his choice.
    for (const Contract& other : qAsConst(*this).LiveContracts()) {
        if (other.Status != CONTRACT_STATUS_OFFER || other.ChosenOffer || other.TeamId == club->GetId())
            continue;
        CTeam* offering = CTeam::get(other.TeamId);
        // His former club hears of it below; another club hears from him that he turned its offer down.
        if (isUserClub(offering) && offering != oldOrganisation)
            PostOfferDeclinedMessage(this, &other);
    }

    if (hadCurrent) {
        Contracts[currentIndex].Status = CONTRACT_STATUS_ENDED;
        Contracts[currentIndex].EndDate = today;
    }
    if (oldTeam && oldTeamLeague && oldTeamLeague->m_bPlayable && oldTeam->IsAiControlled(TASK_ROSTER_MOVES))
        oldTeam->rosterChanged = true;
    if (oldOrganisation)
        RemoveFromFranchiseRoster();
    if (oldTeam) {
        oldTeam->RemoveFromLines(id);
        oldTeam->RemoveCaptain(id);
        if (oldOrganisationRules && oldOrganisationRules->LeagueRights && oldOrganisationRules->FreeAgents &&
            oldTeamLeague)
            SetLeagueRightsTeam(oldTeamLeague->GetId(), RIGHTS_RELEASED);
        oldTeam->RemoveFromRosterLists(this);
    }

    offer.Status = CONTRACT_STATUS_CURRENT;
    offer.CreatedDate = today;
    SignedTeam = -1;
    setPlayerClub(*this, !placed && club->IsAiControlled(TASK_ROSTER_MOVES) ? -1 : club->GetId());
    setPlayerOrganisation(*this, club->GetId());
    Role = offer.MajorRole != 0 ? offer.MajorRole : club->ChoosePrimaryRole(this);
    SecondRole = offer.SupplementaryRole;
    if (rules && rules->LeagueRights)
        SetLeagueRightsTeam(league->GetId(), club->GetId());
    Dressed = false;
    if (rules && rules->SalaryCap < 1 && contracts::salaryLevel(*league, 1) > 0)
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            if (offer.GetSalary(slot, 0) == 0)
                offer.SetSalary(slot, 0, contracts::salaryLevel(*league, 1));

    ResetHappiness();
    AddHappinessModifier(17, kLastingModifier);
    if (club->GetId() == GetFavouriteTeam() || club->GetId() == GetFavouriteTeam2())
        AddHappinessModifier(12, kLastingModifier);
    if (club->GetId() == GetDislikedTeam())
        AddHappinessModifier(11, kLastingModifier);

    CloseOpenOffers();
    RosterStatus = 0;
    LapsingCount = 0;
    if (teamId >= 0)
        club->AssignJerseyNumber(this);
    UpdateUnrestrictedStatus(offer);

    int32_t fee = 0;
    if (oldOrganisation) {
        fee = club->GetTransferFee(id);
        club->transferFeesOut += fee;
        oldOrganisation->transferFeesIn += fee;
    }

    club->AddToFranchiseRoster(this);
    club->offeredMoneySum -= firstSlotSalary(offer);
    if (offer.GetYearsLeft() == 1 && !club->expiringContracts.contains(id))
        club->expiringContracts.append(id);
    if (offer.NoTradeClause || offer.NoMovementClause)
        offer.BuildNoTradeList(*this);

    if (rules)
        trimProtectedList(*club, *league, *rules);
    protectOnDeadlineEve(*this, *club, *league);

    if (!oldOrganisation) {
        AddTransaction(TRANSACTION_SIGNING, id, -1, club->GetId(), QObject::tr("Free Agent Signing"), -1);
    } else {
        uint8_t kind = TRANSACTION_TRANSFER;
        const QString text = transactionText(hadCurrent ? &previous : nullptr, oldTeam, *league, fee, kind);
        AddTransaction(kind, id, oldOrganisation->GetId(), club->GetId(), text, -1);
    }

    if (oldOrganisation && oldOrganisationLeague && oldOrganisationLeague->m_bPlayable &&
        oldOrganisation == managerClub && hadCurrent) {
        if (previous.Type == CONTRACT_TYPE_JUNIOR)
            PostJuniorPlayerLeftMessage(this, club, oldOrganisation);
        else if (previous.TerminationLeague >= 0 && previous.TerminationLeague == league->GetId())
            PostTerminationClauseMessage(this, club, oldOrganisation);
    }
    if (isUserClub(club))
        PostOfferAcceptedMessage(this, &offer);
    if (isUserClub(oldOrganisation) && oldOrganisation != club)
        PostFormerPlayerSignedMessage(this, oldOrganisation, club);
    if (news && (GetPerceivedAbility(nullptr, league) > 8.5 ||
                 (oldTeamLeague && GetPerceivedAbility(nullptr, oldTeamLeague) > 8.5)))
        PostContractSignedNews(this, club, league, &offer);

    MoveReluctance = 120;
    const bool sentDown = sendStraightDown(*this, *club, *league);

    for (TradeOffer* trade : qAsConst(g_TradeOfferList)) {
        if (!trade || (trade->proposerTeamId != club->GetId() && trade->partnerTeamId != club->GetId()))
            continue;
        if (trade->ContainsPerson(id, true)) {
            PostTradeOfferGoneMessage(trade, QCoreApplication::translate("TradeOffer", "%1 has signed with the %2.")
                                                 .arg(GetFullName(), club->GetFullName()));
            trade->status = TRADE_STATUS_CLOSED;
        }
    }
    if (teamId == -1 && !sentDown)
        club->KiPlaceReturningPlayers(true);
    RoleDate = today;
    addSettlingInConcern(*this, *club);

    if (achievementsOpen() && club->IsHumanControlled() && league->IsPlayerForeigner(this, club))
        grantIfOpen(kImportAchievement, "ACHI_IMPORTING_HELP");
    // His number comes from the club he now plays for: one of the organisation's farm clubs when he was placed or
    // sent straight down there, where the organisation's own numbers say nothing of who wears what.
    AssignJerseyNumber();
    if (league->GetId() == 0 && contracts::gameMode() != 1)
        UpdateWaiverSeason(-1);
    ResetAbsences();
}

void turnDownOpenOffers(CPlayer& player)
{
    for (const Contract& offer : qAsConst(player).LiveContracts())
        if (offer.Status == CONTRACT_STATUS_OFFER) {
            CTeam* offering = CTeam::get(offer.TeamId);
            if (offering && offering->IsHumanControlled())
                PostOfferDeclinedMessage(&player, &offer);
        }
    player.CloseOpenOffers();
}
