// ContractOfferTalks: opening the talks, the ranges, the money box and the refresh's message and command states.
#include "commands/contract_offer.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/contract_talks.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ContractOfferScreen", text);
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

int currentYear()
{
    return g_WorldState ? int(g_WorldState->current_year) : today().year();
}

// Released by this club fewer than 120 days ago (a contract that ran out on 30 June is no release).
bool recentlyReleasedBy(const CPlayer& player, int32_t teamId)
{
    const Contract* last = player.GetLastEndedContract();
    if (!last || last->TeamId != teamId || !last->EndDate.isValid() || !today().isValid())
        return false;
    if (last->EndDate.month() == 6 && last->EndDate.day() == 30)
        return false;
    return last->EndDate.daysTo(today()) < 120;
}

// Whether one of the league's drafts may still take the player: this season's when it is still to be held, or
// next season's. A player no draft can take any more (too old, or from outside its areas) holds no rights
// and is free to sign.
bool draftCanStillTake(const CLeague& league, const CPlayer& player)
{
    for (const int32_t index : {league.GetDraftIndex(), league.GetSecondDraftIndex()}) {
        const Draft* draft = index >= 0 ? Draft::get(index) : nullptr;
        if (draft && ((!draft->m_bFinished && draft->FitsDraft(player, false)) || draft->FitsDraft(player, true)))
            return true;
    }
    return false;
}

}  // namespace

int32_t roundOfferSalary(int32_t value)
{
    return value <= 0 ? value : roundMoney(value, true);
}

int32_t offerSalaryStep(int32_t value)
{
    if (value < 50000)
        return 1000;
    if (value < 100000)
        return 5000;
    if (value < 3000000)
        return 50000;
    return 100000;
}

std::unique_ptr<ContractOfferTalks> ContractOfferTalks::open(int32_t playerId, bool firstEntry, QString* error)
{
    const auto fail = [error](const char* text) {
        if (error)
            *error = tr(text);
        return std::unique_ptr<ContractOfferTalks>();
    };
    std::unique_ptr<ContractOfferTalks> t(new ContractOfferTalks);
    t->m_player = CPlayer::get(playerId);
    t->m_playerId = playerId;
    if (!t->m_player || t->m_player->retired)
        return fail("This player cannot be found.");
    t->m_manager = CPersonal::get(g_CurrentManagerIndex);
    if (!t->m_manager || t->m_manager->teamId < 0)
        return fail("You do not manage a club.");
    t->m_team = CTeam::get(t->m_manager->teamId);
    if (!t->m_team)
        return fail("You do not manage a club.");
    t->m_league = CLeague::get(t->m_team->GetLeagueId());
    if (!t->m_league)
        return fail("Your club plays in no league.");
    t->m_rules = LeagueRules::get(t->m_league->GetRulesIndex());
    if (!t->m_rules)
        return fail("Your league has no rules.");
    if (CTeam* farm = CTeam::get(t->m_team->GetFarmTeam(1))) {
        t->m_farmLeague = CLeague::get(farm->GetLeagueId());
        if (t->m_farmLeague)
            t->m_farmRules = LeagueRules::get(t->m_farmLeague->GetRulesIndex());
    }
    t->m_firstEntry = firstEntry;

    CPlayer& p = *t->m_player;
    const int32_t teamId = t->m_team->id;
    for (int i = 0; i < p.Contracts.size() && t->m_offerIndex < 0; ++i) {
        const Contract& c = p.Contracts.at(i);
        if (c.TeamId == teamId && (c.Status == CONTRACT_STATUS_OFFER || c.Status == CONTRACT_STATUS_DECLINED))
            t->m_offerIndex = i;
    }
    if (t->m_offerIndex >= 0) {
        Contract& c = p.Contracts[t->m_offerIndex];
        t->m_existing = true;
        t->m_firstEntry = false;
        if (c.Status == CONTRACT_STATUS_OFFER) {
            // Its first-season salary already counts in the club's offered money.
            t->m_addFirstYearOnSubmit = false;
            t->m_submittedAtOpen = c.WillSign && c.ScreenFlag && !c.OfferSheet;
            if (p.FranchiseId == teamId && !c.OwnOrganisation) {
                c.OwnOrganisation = true;
                if (c.Type == CONTRACT_TYPE_ENTRY_LEVEL)
                    c.Type = CONTRACT_TYPE_STANDARD;
            }
        }
    } else {
        const bool refuses = recentlyReleasedBy(p, teamId);
        const int before = p.Contracts.size();
        p.SetNewContractOfferIni(teamId);
        if (p.Contracts.size() <= before)
            return fail("No offer could be made to this player.");
        t->m_offerIndex = p.Contracts.size() - 1;
        Contract& c = p.Contracts[t->m_offerIndex];
        c.Index = t->m_offerIndex;
        if (refuses) {
            c.RoundsLeft = 0;
            c.Status = CONTRACT_STATUS_DECLINED;
        } else {
            c.RoundsLeft = uint16_t(10 + int(10.0 * g_Random.randScaled(1.0)));
        }
        c.WillSign = false;
        if (p.FranchiseId < 0) {
            const int32_t holder = p.GetLeagueRightsTeam(t->m_league->GetId());
            c.OfferSheet = false;
            (void)holder;
        } else if (p.FranchiseId == teamId) {
            c.OfferSheet = false;
        } else {
            c.OfferSheet = false;
            c.OwnOrganisation = false;
        }
        if (c.Demand == -1) {
            c.Status = CONTRACT_STATUS_DECLINED;
            c.RoundsLeft = 0;
        }
        if (c.Type == CONTRACT_TYPE_JUNIOR) {
            c.WillSign = true;
            if (!p.IsJuniorStatusCompatible(t->m_league) && g_Random.randScaled(1.0) > 0.3) {
                c.Status = CONTRACT_STATUS_DECLINED;
                c.Demand = -97;
                c.RoundsLeft = 0;
            }
        }
    }
    Contract& c = *t->offer();
    t->m_length = c.GetYearsLeft();
    t->m_accepted = c.WillSign;
    t->m_maxLength = t->m_team->GetMaxContractLength(&p, true, p.FranchiseId == c.TeamId);
    t->m_minLength = 1;
    if (t->m_length > t->m_maxLength || c.Type == CONTRACT_TYPE_JUNIOR)
        t->m_length = std::max(0, t->m_maxLength);
    t->m_length = std::max(t->m_length, t->m_minLength);
    t->m_length = std::min(t->m_length, kOfferSeasonSlots);
    t->m_maxLength = std::min(t->m_maxLength, kOfferSeasonSlots);
    return t;
}

Contract* ContractOfferTalks::offer() const
{
    if (!m_player || m_offerIndex < 0 || m_offerIndex >= m_player->Contracts.size())
        return nullptr;
    return &m_player->Contracts[m_offerIndex];
}

Contract* ContractOfferTalks::offerSheet() const
{
    if (!m_player || m_offerSheetIndex < 0 || m_offerSheetIndex >= m_player->Contracts.size())
        return nullptr;
    return &m_player->Contracts[m_offerSheetIndex];
}

bool ContractOfferTalks::ownOrganisation() const
{
    return m_player && m_team && m_player->FranchiseId == m_team->id;
}

bool ContractOfferTalks::entryLevelWithFarm() const
{
    const Contract* c = offer();
    return c && c->Type == CONTRACT_TYPE_ENTRY_LEVEL && m_farmLeague;
}

bool ContractOfferTalks::isOfferSheetOffer() const
{
    if (!m_player || !m_team || m_player->FranchiseId >= 0 || !m_rules->RestrictedFas)
        return false;
    const int32_t holder = m_player->GetLeagueRightsTeam(m_league->GetId());
    return holder >= 0 && holder != m_team->id && m_player->IsRestrictedByOtherTeam(m_team);
}

void ContractOfferTalks::setLength(int length)
{
    m_length = std::max(m_minLength, std::min(length, std::max(m_minLength, m_maxLength)));
}

int ContractOfferTalks::startYear() const
{
    // A renewal starts next season; so does any contract signed once the league's season is over and before the
    // change of season moves the season year on (June's draft picks and free agents).
    const bool seasonOver = m_league && m_league->m_nSeasonPhase == SEASON_OFFSEASON && today().isValid() &&
                            today().year() > currentYear();
    return currentYear() + (ownOrganisation() || seasonOver ? 1 : 0);
}

bool ContractOfferTalks::overseas() const
{
    // Only a move to another continent asks for his willingness; a world of its own knows no such reluctance.
    if (!g_WorldState || g_WorldState->game_mode == 1)
        return false;
    const Nation* clubNation = m_team->GetNation();
    const Continent* clubContinent = clubNation ? Continent::get(clubNation->continentIndex) : nullptr;
    const Nation* first = Nation::get(m_player->nation);
    if (!clubContinent || !first)
        return false;
    const auto elsewhere = [clubContinent](const Nation* n) {
        return !n || Continent::get(n->continentIndex) != clubContinent;
    };
    return elsewhere(first) && elsewhere(Nation::get(m_player->secondNation));
}

int32_t ContractOfferTalks::firstSeasonSalary() const
{
    const Contract* c = offer();
    return c ? std::max<int32_t>(0, c->GetSalary(c->CurrentSeason, 0)) : 0;
}

int32_t ContractOfferTalks::budget() const
{
    if (ownOrganisation())
        return m_team->GetAvailableMoneyExtensions();
    // The money left counts the club's open offers; this offer's own share is its room.
    const Contract* c = offer();
    const int32_t base = c && c->Status == CONTRACT_STATUS_OFFER && !m_addFirstYearOnSubmit ? firstSeasonSalary() : 0;
    return base + m_team->GetAvailableMoneyFas(true);
}

OfferSalaryRange ContractOfferTalks::majorRange(int season) const
{
    OfferSalaryRange r;
    const Contract* c = offer();
    const int type = c ? c->Type : CONTRACT_TYPE_STANDARD;
    if (type == CONTRACT_TYPE_JUNIOR) {
        r.minimum = r.maximum = m_league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000;
        return r;
    }
    if (type == CONTRACT_TYPE_ENTRY_LEVEL && m_rules->EntryLevelMax > 0) {
        r.maximum = m_rules->EntryLevelMax;
    } else if (season == 1) {
        r.maximum = std::min(budget(), kOfferSalaryCeiling);
    } else if (season == 2) {
        r.maximum = std::min(m_team->GetAvailableMoneyExtensions(), kOfferSalaryCeiling);
    }
    r.minimum = std::max<int32_t>(1000, m_rules->MinimumSalary);
    r.maximum = std::max(r.maximum, r.minimum);
    return r;
}

OfferSalaryRange ContractOfferTalks::minorRange(int season) const
{
    OfferSalaryRange r = majorRange(season);
    r.minimum = std::max<int32_t>(1000, m_farmRules ? m_farmRules->MinimumSalary : 0);
    r.maximum = std::max(r.maximum, r.minimum);
    return r;
}

QVector<OfferMoneyRow> ContractOfferTalks::moneyRows() const
{
    const bool cap = m_rules->SalaryCap > 0;
    const int32_t compensation = m_team->GetPlayerCompensation();
    const int32_t activePayroll = m_team->GetPayroll(false, false, false);
    const int32_t spare = ownOrganisation() ? m_team->GetAvailableMoneyExtensions() : m_team->GetAvailableMoneyFas(true);
    const int32_t capSpare = m_rules->SalaryCap - compensation - activePayroll;
    const auto colourOf = [](int32_t v) { return v < 0 ? 1 : 2; };
    const QString none = QStringLiteral("-");
    return {
        {tr("Payroll Budget"), QStringLiteral("PayrollBudget"), moneyToString(m_team->playerBudget), 0},
        {tr("Current Payroll"), QStringLiteral("CurrentPayroll"),
         moneyToString(int32_t(std::min<int64_t>(int64_t(m_team->playerExpensesToDate) + m_team->GetRemainingExpenses(true),
                                                 INT32_MAX))),
         0},
        {tr("Compensation"), QStringLiteral("PlayerCompensations"), moneyToString(compensation), 0},
        {tr("Transfer Fees In"), QStringLiteral("TransferFeesIn"), moneyToString(m_team->transferFeesIn), 0},
        {tr("Transfer Fees Out"), QStringLiteral("TransferFeesOut"), moneyToString(m_team->transferFeesOut), 0},
        {tr("Money Remaining"), QStringLiteral("PayrollSpare"), moneyToString(spare), colourOf(spare)},
        {tr("Cap Hit"), QStringLiteral("PayrollActiveRoster"), cap ? moneyToString(activePayroll) : none, 0},
        {tr("Cap Hit Penalties"), QStringLiteral("CapHitPenalties"), cap ? moneyToString(compensation) : none, 0},
        {tr("Salary Cap"), QStringLiteral("SalaryCap"), cap ? moneyToString(m_rules->SalaryCap) : tr("No Salary Cap"),
         0},
        {tr("Money Remaining"), QStringLiteral("SalaryCapSpare"), cap ? moneyToString(capSpare) : none,
         cap ? colourOf(capSpare) : 0},
    };
}

ContractOfferTerms ContractOfferTalks::termsFromOffer() const
{
    ContractOfferTerms t;
    const Contract* c = matchMode() ? offerSheet() : offer();
    if (!c)
        return t;
    t.length = matchMode() ? std::max<int>(1, c->GetYearsLeft()) : m_length;
    for (int k = 0; k < kOfferSeasonSlots; ++k) {
        t.major[size_t(k)] = std::max<int32_t>(0, c->GetSalary(c->CurrentSeason + k, 0));
        t.minor[size_t(k)] = std::max<int32_t>(0, c->GetSalary(c->CurrentSeason + k, 1));
    }
    t.twoWay = c->TwoWay;
    t.minorOption = c->HasMinorOption();
    t.noTrade = c->NoTradeClause;
    t.noMovement = c->NoMovementClause;
    t.role = c->MajorRole;
    t.supplementaryRole = c->SupplementaryRole;
    t.terminationLeague = c->TerminationLeague;
    return t;
}

void ContractOfferTalks::findOfferSheet()
{
    m_offerSheetIndex = -1;
    if (!m_rules->RestrictedFas || ownOrganisation() || m_player->GetLeagueRightsTeam(m_league->GetId()) != m_team->id)
        return;
    for (int i = 0; i < m_player->Contracts.size(); ++i) {
        const Contract& c = m_player->Contracts.at(i);
        const CTeam* other = CTeam::get(c.TeamId);
        if (c.Status == CONTRACT_STATUS_OFFER && c.WillSign && c.OfferSheet && c.TeamId != m_team->id && other &&
            other->GetLeagueId() == m_league->GetId())
            m_offerSheetIndex = i;
    }
}

ContractOfferView ContractOfferTalks::refresh(bool lengthChanged)
{
    ContractOfferView v;
    Contract* c = offer();
    if (!c)
        return v;
    // Command states from the offer.
    const bool sheet = isOfferSheetOffer();
    const auto submitChoice = [&](OfferActionStates& a) {
        a.submitOfferSheet = sheet && !ownOrganisation();
        a.submitOffer = !a.submitOfferSheet;
    };
    if (c->Status == CONTRACT_STATUS_DECLINED || (c->OfferSheet && c->TeamId == m_team->id && c->WillSign) ||
        (sheet && c->RoundsLeft == 0)) {
        v.actions.submitOffer = v.actions.submitOfferSheet = v.actions.askForResponse = false;
    } else if (!c->WillSign && !m_accepted) {
        v.actions.askForResponse = true;
    } else {
        submitChoice(v.actions);
        v.actions.askForResponse = false;
    }
    const bool restrictedOwn = m_rules->RestrictedFas && !m_player->UnrestrictedAtEnd && ownOrganisation();
    if (restrictedOwn) {
        v.actions.submitOffer = true;
        v.actions.submitOfferSheet = false;
    }
    v.twoWayForced = entryLevelWithFarm();
    v.twoWayChecked = v.twoWayForced || c->TwoWay;

    findOfferSheet();
    if (m_submittedAtOpen && !matchMode()) {
        v.message = submittedText(OfferSubmitResult::Submitted);
        v.actions = OfferActionStates();
        v.actions.meetDemand = v.actions.askForResponse = v.actions.submitOffer = v.actions.submitOfferSheet = false;
        v.actions.resetChanges = false;
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        v.blocked = false;
        v.mood = c->RoundsLeft;
        m_message = v.message;
        return v;
    }
    if (matchMode()) {
        v.matchMode = true;
        v.message = tr("Do you want to match this offer?");
        v.actions = OfferActionStates();
        v.actions.meetDemand = v.actions.askForResponse = false;
        v.actions.matchOffer = true;
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        v.twoWayChecked = offerSheet()->TwoWay;
        m_message = v.message;
        return v;
    }

    // The message box, unless only the length changed.
    const QString name = m_player->GetFullName();
    const auto block = [&](const QString& text) {
        v.message = text;
        v.actions.submitOffer = v.actions.submitOfferSheet = v.actions.askForResponse = v.actions.meetDemand = false;
        m_blocked = true;
    };
    if (!lengthChanged) {
        v.mood = c->RoundsLeft;
        bool done = false;
        if (m_firstEntry && !ownOrganisation() && !m_team->IsProtected(m_player) && m_rules->PlayerProtectedList > 0 &&
            m_team->CountOpenContractOffers() + m_team->CountProtectedList() > m_rules->PlayerProtectedList) {
            block(tr("Not enough free space on the Protected List."));
            done = true;
        }
        if (!done && m_firstEntry && !ownOrganisation() && m_rules->ContractMaximum > 0 &&
            !m_team->HasContractRoom(m_team->CountOpenContractOffers() + 1, true)) {
            block(tr("Contract Maximum Limit reached."));
            done = true;
        }
        if (!done && !ownOrganisation() && overseas() && !m_player->IsWillingToSignWith(m_team)) {
            block(tr("%1 is not willing to consider overseas offers right now.").arg(name));
            done = true;
        }
        if (!done && (!m_team->KiCheckPlayerMinMaxAge(m_player, true, false) || m_maxLength < 1)) {
            if (currentYear() - m_player->birthDate.year() < m_rules->MinimumAge) {
                block(tr("%1 is too young!").arg(name));
                done = true;
            } else if (m_maxLength < 1) {
                block(tr("%1 is too old!").arg(name));
                done = true;
            } else {
                v.message = m_message;
                done = true;
            }
        }
        const bool draftLeague = m_league->GetDraftIndex() != -1 || m_league->GetSecondDraftIndex() != -1;
        const int32_t rights = m_player->GetLeagueRightsTeam(m_league->GetId());
        if (!done && draftLeague && rights != RIGHTS_RELEASED && rights != m_team->id && !ownOrganisation() &&
            (rights >= 0 || draftCanStillTake(*m_league, *m_player))) {
            const bool restricted = m_player->IsRestrictedByOtherTeam(m_team);
            if (rights < 0) {
                v.message = tr("%1 has not yet been drafted!").arg(name);
                submitChoice(v.actions);
                v.actions.askForResponse = true;
            } else {
                const CTeam* holder = CTeam::get(rights);
                v.message = tr("The %1 own the league rights of %2!")
                                .arg(holder ? holder->GetFullName() : QString(), name);
                if (m_rules->RestrictedFas && restricted && c->Type != CONTRACT_TYPE_JUNIOR) {
                    v.message += QStringLiteral("<br>") + negotiationReply(m_player, m_offerIndex);
                    if (!c->WillSign && m_accepted)
                        v.message += QStringLiteral("<br>") + tr("Please submit your offer sheet!");
                } else {
                    submitChoice(v.actions);
                    v.actions.askForResponse = true;
                }
            }
            if (!restricted) {
                m_blocked = true;
                v.actions.submitOffer = v.actions.submitOfferSheet = false;
            }
            done = true;
        }
        if (!done) {
            if (c->Type == CONTRACT_TYPE_JUNIOR) {
                if (c->Status == CONTRACT_STATUS_OFFER)
                    v.message = tr("%1 is eligible for a junior contract. To sign him use Submit Offer.").arg(name);
                else if (m_player->JuniorStatus == JUNIOR_STATUS_COLLEGE)
                    v.message = tr("Sorry, I prefer to go to college.");
                else if (m_player->JuniorStatus == JUNIOR_STATUS_EUROPEAN_JUNIOR)
                    v.message = tr("Sorry, I prefer to play in Europe.");
            } else {
                v.message = negotiationReply(m_player, m_offerIndex);
                if (!c->WillSign && m_accepted)
                    v.message += QStringLiteral("<br>") + tr("Please submit your offer!");
            }
        }
        m_message = v.message;
    } else {
        v.messageChanged = false;
        v.message = m_message;
        v.mood = c->RoundsLeft;
    }
    v.blocked = m_blocked;
    if (m_blocked)
        c->Status = CONTRACT_STATUS_WITHDRAWN;
    if (c->Type == CONTRACT_TYPE_ENTRY_LEVEL) {
        m_length = std::max(m_minLength, std::min<int>(c->DemandedYears, m_maxLength));
        v.lengthFixed = true;
    }
    // The two-way box.
    if (!m_player->IsTwoWayEligible(m_league) || (m_team->GetFarmTeam(1) < 0 && m_team->GetFarmTeam(2) < 0) ||
        c->BridgeContract) {
        v.twoWayEnabled = false;
    } else if (!m_player->IsOneWayEligible(m_league)) {
        v.twoWayChecked = true;
        v.twoWayForced = true;
        v.twoWayEnabled = false;
    }
    if (v.twoWayForced)
        v.twoWayEnabled = false;
    // A junior offer needs no answer.
    if (c->WillSign && c->Type == CONTRACT_TYPE_JUNIOR && c->Status != CONTRACT_STATUS_DECLINED && !m_blocked) {
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        submitChoice(v.actions);
        v.actions.askForResponse = v.actions.meetDemand = false;
    }
    return v;
}

void ContractOfferTalks::leave()
{
    // The screen goes after the world it talked in when a game is loaded or started over it: the player must still
    // be the open world's before his offer is looked at (the pointer is compared, never followed).
    if (!m_player || m_playerId < 0 || m_playerId >= g_PlayerList.size() || g_PlayerList.at(m_playerId) != m_player)
        return;
    Contract* c = offer();
    if (c && (c->WillSign || m_accepted) && c->GetSalary(c->CurrentSeason, 0) <= 0 &&
        c->Status == CONTRACT_STATUS_OFFER) {
        c->Status = CONTRACT_STATUS_WITHDRAWN;
        c->LastResponse = false;
        c->WillSign = false;
    }
}
