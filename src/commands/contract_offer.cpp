// ContractOfferTalks: opening the talks, the salary ranges, the offer's terms, breaking off and leaving the talks.
#include "commands/contract_offer.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/continent.h"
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

// The demand of a player who will not renew with his club; his answer in the talks says so.
constexpr int32_t kWillTestTheMarket = -98;

// Looks the text up under the context "ContractOfferScreen"; a text without a translation comes
// back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("ContractOfferScreen", text);
}

// Without a world the date is invalid, so callers must test it before they count days.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Released by this club fewer than 120 days ago (a contract that ran out on 30 June is no release).
bool recentlyReleasedBy(const CPlayer& player, int32_t teamId)
{
    const Contract* last = player.GetLastEndedContract();
    if (!last || last->TeamId != teamId || !last->EndDate.isValid() || !today().isValid())
        return false;
    if (last->EndDate.month() == 6 && last->EndDate.day() == 30)
        return false;
    // A contract that ended on 1 March still counts on 28 June (119 days) and no longer on 29 June
    // (120 days).
    return last->EndDate.daysTo(today()) < 120;
}

}  // namespace

// Resolves player, manager, club, league and rules in that order, since each lookup of the club's
// side needs the one before. Any gap returns null with the reason in `error`. Talks that do open
// therefore have all five set, which is why the other methods use the club, league and rules
// without a check. After that it picks up the club's existing offer or creates one, and last fits
// the length to the limits.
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
    // The farm club is optional: without one the talks still open, and minorRange falls back to
    // its fixed floor.
    if (CTeam* farm = CTeam::get(t->m_team->GetFarmTeam(1))) {
        t->m_farmLeague = CLeague::get(farm->GetLeagueId());
        if (t->m_farmLeague)
            t->m_farmRules = LeagueRules::get(t->m_farmLeague->GetRulesIndex());
    }
    t->m_firstEntry = firstEntry;

    CPlayer& p = *t->m_player;
    const int32_t teamId = t->m_team->id;
    // Takes the first offer of this club that is open or declined. Finding declined ones too means
    // that reopening the talks does not give the user a fresh offer after a no.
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
            // meetDemand refuses to change an offer that carries this mark.
            t->m_submittedAtOpen = c.WillSign && c.ScreenFlag && !c.OfferSheet;
            // Brings the offer in line when he belongs to the club but the offer does not say so
            // yet. An entry-level offer turns into a standard one at the same moment; once the
            // flag is set, this step is not repeated.
            if (p.FranchiseId == teamId && !c.OwnOrganisation) {
                c.OwnOrganisation = true;
                if (c.Type == CONTRACT_TYPE_ENTRY_LEVEL)
                    c.Type = CONTRACT_TYPE_STANDARD;
            }
        }
    } else {
        // Asked before the new offer joins his contracts, so the answer rests on the list as it
        // was.
        const bool refuses = recentlyReleasedBy(p, teamId);
        const int before = p.Contracts.size();
        p.SetNewContractOfferIni(teamId);
        // The list's growth is the sign that an offer was made; without it the index below would
        // point at some older contract.
        if (p.Contracts.size() <= before)
            return fail("No offer could be made to this player.");
        t->m_offerIndex = p.Contracts.size() - 1;
        Contract& c = p.Contracts[t->m_offerIndex];
        c.Index = t->m_offerIndex;
        if (refuses) {
            c.RoundsLeft = 0;
            c.Status = CONTRACT_STATUS_DECLINED;
        } else {
            // The cast drops the fraction: a draw of 0.37 gives 10 + 3 = 13 rounds.
            c.RoundsLeft = uint16_t(10 + int(10.0 * g_Random.randScaled(1.0)));
        }
        // Cleared for every new offer before the cases below; only the junior case sets it again.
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
        // This demand closes the talks before they begin: declined, with no rounds left.
        if (c.Demand == -1) {
            c.Status = CONTRACT_STATUS_DECLINED;
            c.RoundsLeft = 0;
        }
        // An unhappy player of the club who may leave freely will not talk about staying: his answer says he will
        // test the market. His mood is asked first, as for every new offer.
        if (!p.IsOpenToTalks() && p.UnrestrictedAtEnd && p.FranchiseId == teamId) {
            c.Status = CONTRACT_STATUS_DECLINED;
            c.Demand = kWillTestTheMarket;
            c.RoundsLeft = 0;
        }
        // Runs last, so its refusal replaces a demand set above. The random number is drawn only
        // for a player whose junior status does not fit the league; a draw above 0.3 declines.
        if (c.Type == CONTRACT_TYPE_JUNIOR) {
            c.WillSign = true;
            if (!p.IsJuniorStatusCompatible(t->m_league) && g_Random.randScaled(1.0) > 0.3) {
                c.Status = CONTRACT_STATUS_DECLINED;
                c.Demand = -97;
                c.RoundsLeft = 0;
            }
        }
    }
    // Both branches above have set a valid index, so the offer cannot be null here.
    Contract& c = *t->offer();
    t->m_length = c.GetYearsLeft();
    t->m_accepted = c.WillSign;
    t->m_maxLength = t->m_team->GetMaxContractLength(&p, true, p.FranchiseId == c.TeamId);
    t->m_minLength = 1;
    // The order of the clamps matters. With 5 years left and a maximum of 3 the length becomes 3;
    // with a maximum of 0 it first becomes 0 and is then lifted to the minimum of 1. A junior
    // contract takes the maximum whatever its own length.
    if (t->m_length > t->m_maxLength || c.Type == CONTRACT_TYPE_JUNIOR)
        t->m_length = std::max(0, t->m_maxLength);
    t->m_length = std::max(t->m_length, t->m_minLength);
    t->m_length = std::min(t->m_length, kOfferSeasonSlots);
    t->m_maxLength = std::min(t->m_maxLength, kOfferSeasonSlots);
    return t;
}

// Looks the offer up by index on each call, because a pointer into the list may dangle once a
// contract is added. Fetch it anew rather than keep it. Null when there is no player or the index
// is out of range.
Contract* ContractOfferTalks::offer() const
{
    if (!m_player || m_offerIndex < 0 || m_offerIndex >= m_player->Contracts.size())
        return nullptr;
    return &m_player->Contracts[m_offerIndex];
}

// The index comes from findOfferSheet; null as long as no sheet was found.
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

// True when he belongs to no franchise, the league knows restricted free agents, and another club
// that holds his rights restricts him.
bool ContractOfferTalks::isOfferSheetOffer() const
{
    if (!m_player || !m_team || m_player->FranchiseId >= 0 || !m_rules->RestrictedFas)
        return false;
    const int32_t holder = m_player->GetLeagueRightsTeam(m_league->GetId());
    return holder >= 0 && holder != m_team->id && m_player->IsRestrictedByOtherTeam(m_team);
}

void ContractOfferTalks::setLength(int length)
{
    // The upper limit is itself raised to the minimum, so a maximum of 0 yields a length of 1 and
    // not an empty range.
    m_length = std::max(m_minLength, std::min(length, std::max(m_minLength, m_maxLength)));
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
        // An unknown nation counts as elsewhere, so a player without a second nation is judged by
        // his first alone.
        return !n || Continent::get(n->continentIndex) != clubContinent;
    };
    // Both nations must lie elsewhere: one nation on the club's continent is enough to make the
    // answer false.
    return elsewhere(first) && elsewhere(Nation::get(m_player->secondNation));
}

int32_t ContractOfferTalks::firstSeasonSalary() const
{
    const Contract* c = offer();
    return c ? std::max<int32_t>(0, c->GetSalary(c->CurrentSeason, 0)) : 0;
}

// The room for the first season, taken from the extension money for the club's own player and from
// the free agent money for others.
int32_t ContractOfferTalks::budget() const
{
    if (ownOrganisation())
        return m_team->GetAvailableMoneyExtensions();
    // The money left counts the club's open offers; this offer's own share is its room.
    const Contract* c = offer();
    // The share is added back only while it is already counted. With 4,000,000 left and 1,000,000
    // of this offer counted, the room is 5,000,000; without this the user could not even repeat
    // his own offer.
    const int32_t base = c && c->Status == CONTRACT_STATUS_OFFER && !m_addFirstYearOnSubmit ? firstSeasonSalary() : 0;
    return base + m_team->GetAvailableMoneyFas(true);
}

// Picks a maximum by contract type and season, cuts it to the league's largest salary and then
// applies the minimum. Seasons after the second have no budget limit here and keep the maximum
// that OfferSalaryRange starts with.
OfferSalaryRange ContractOfferTalks::majorRange(int season) const
{
    OfferSalaryRange r;
    const Contract* c = offer();
    const int type = c ? c->Type : CONTRACT_TYPE_STANDARD;
    if (type == CONTRACT_TYPE_JUNIOR) {
        // A junior's pay is fixed: minimum and maximum are equal, and neither budget nor league
        // limits apply.
        r.minimum = r.maximum = m_league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000;
        return r;
    }
    // Tested before the seasons, so an entry-level maximum replaces the budget limit in all of
    // them.
    if (type == CONTRACT_TYPE_ENTRY_LEVEL && m_rules->EntryLevelMax > 0) {
        r.maximum = m_rules->EntryLevelMax;
    } else if (season == 1) {
        r.maximum = std::min(budget(), kOfferSalaryCeiling);
    } else if (season == 2) {
        r.maximum = std::min(m_team->GetAvailableMoneyExtensions(), kOfferSalaryCeiling);
    }
    // Nobody is paid more than the league's largest single salary, a share of its cap: the computer clubs' offers
    // and the players' demands keep to it, and so does the manager's offer.
    r.maximum = std::min(r.maximum, LeagueRules::MaxSingleSalaryOf(m_rules));
    r.minimum = std::max<int32_t>(1000, m_rules->MinimumSalary);
    // Must follow every cut: with a budget of 400,000 and a minimum of 750,000 both ends become
    // 750,000, so the range is never inverted.
    r.maximum = std::max(r.maximum, r.minimum);
    return r;
}

// Starts from the major range, so its budget and league limits carry over, and then sets the
// minimum from the farm league's rules.
OfferSalaryRange ContractOfferTalks::minorRange(int season) const
{
    OfferSalaryRange r = majorRange(season);
    // An entry-level contract pays in the minors at most the league's entry-level minor maximum.
    const Contract* c = offer();
    if (c && c->Type == CONTRACT_TYPE_ENTRY_LEVEL)
        r.maximum = m_rules->EntryLevelMinorSalary(r.maximum);
    r.minimum = std::max<int32_t>(1000, m_farmRules ? m_farmRules->MinimumSalary : 0);
    r.maximum = std::max(r.maximum, r.minimum);
    return r;
}

// In match mode the terms are read from the other club's sheet, otherwise from the club's own
// offer. Without a contract the default terms come back.
ContractOfferTerms ContractOfferTalks::termsFromOffer() const
{
    ContractOfferTerms t;
    const Contract* c = matchMode() ? offerSheet() : offer();
    if (!c)
        return t;
    // The user's chosen length lives in the talks, not in the offer; a sheet has only its own
    // years, counted as at least one.
    t.length = matchMode() ? std::max<int>(1, c->GetYearsLeft()) : m_length;
    for (int k = 0; k < kOfferSeasonSlots; ++k) {
        // Slot 0 is the contract's current season. The second argument selects the major (0) or
        // minor (1) salary, and negative values are stored as 0.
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
    // Reset first, so a sheet found earlier does not linger when the checks below fail.
    m_offerSheetIndex = -1;
    if (!m_rules->RestrictedFas || ownOrganisation() || m_player->GetLeagueRightsTeam(m_league->GetId()) != m_team->id)
        return;
    // The loop runs to the end, so if several sheets fit, the last one in the list counts.
    for (int i = 0; i < m_player->Contracts.size(); ++i) {
        const Contract& c = m_player->Contracts.at(i);
        const CTeam* other = CTeam::get(c.TeamId);
        if (c.Status == CONTRACT_STATUS_OFFER && c.WillSign && c.OfferSheet && c.TeamId != m_team->id && other &&
            other->GetLeagueId() == m_league->GetId())
            m_offerSheetIndex = i;
    }
}

void ContractOfferTalks::leave()
{
    // The screen goes after the world it talked in when a game is loaded or started over it: the player must still
    // be the open world's before his offer is looked at (the pointer is compared, never followed).
    if (!m_player || m_playerId < 0 || m_playerId >= g_PlayerList.size() || g_PlayerList.at(m_playerId) != m_player)
        return;
    Contract* c = offer();
    // Only an accepted open offer without a first salary is withdrawn; one with a salary, or one
    // he has not accepted, stays as it is for the next opening.
    if (c && (c->WillSign || m_accepted) && c->GetSalary(c->CurrentSeason, 0) <= 0 &&
        c->Status == CONTRACT_STATUS_OFFER) {
        c->Status = CONTRACT_STATUS_WITHDRAWN;
        c->LastResponse = false;
        c->WillSign = false;
    }
}

// Unlike leave, this withdraws the offer whatever its salary or answer, and blocks the talks even
// when there is no offer.
void ContractOfferTalks::breakOff()
{
    m_blocked = true;
    if (Contract* c = offer())
        c->Status = CONTRACT_STATUS_WITHDRAWN;
}
