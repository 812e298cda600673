// CTeam: whether a club may sign a player today and the sentence that says why not, and its transfer agreements.
#include "world/teams/team.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/teams/signing_club_facts.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

uint16_t gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

// The summer window of the current year.
bool inSigningWindow()
{
    return inSummerSigningWindow(today());
}

bool inOffseason(const CLeague* league)
{
    return league && league->m_nSeasonPhase == SEASON_OFFSEASON;
}

// Relation codes -2 and above 0 open the border only inside the summer window.
bool windowRelation(int32_t relation)
{
    return relation == RELATION_SIGNING_WINDOW || relation > 0;
}

const Nation* nationAt(uint16_t index)
{
    return index < g_NationList.size() ? g_NationList.at(index) : nullptr;
}

const CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->leagueId) : nullptr;
}

// Everything the two operations need to know about the club, the player and his organisation.
struct SigningCase
{
    const CTeam& team;
    CPlayer& player;
    const CLeague& league;
    const LeagueRules* rules = nullptr;
    const CTeam* organisation = nullptr;
    const CLeague* organisationLeague = nullptr;

    // `facts` are the club's (SigningClubFacts::of(t)), whose league is `l`.
    SigningCase(const CTeam& t, CPlayer& p, const CLeague& l, const SigningClubFacts& facts)
        : team(t), player(p), league(l)
    {
        rules = facts.club.rules;
        organisation = CTeam::get(player.FranchiseId);
        organisationLeague = leagueOf(organisation);
    }

    bool europeanJuniorClub() const
    {
        return organisationLeague && organisationLeague->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR;
    }
    // Under contract with another club whose league exists.
    bool organisationElsewhere() const { return organisation && organisation != &team && organisationLeague; }
    int32_t rightsHolder() const { return player.GetLeagueRightsTeam(league.m_iId); }
    // The rights rule lets the club in: rights released or its own, or a league that keeps no rights, where only
    // the draft rights of another club still bind.
    bool rightsOpen() const
    {
        const int32_t holder = rightsHolder();
        if (!rules || !rules->LeagueRights) {
            const int32_t drafter = player.DraftRightsHolder(league);
            return drafter < 0 || drafter == team.id;
        }
        return holder == RIGHTS_RELEASED || holder == team.id;
    }
    // His current contract may be ended for this league.
    bool contractForThisLeague() const
    {
        const Contract* current = player.GetContract(false, false);
        return current && current->TerminationLeague == league.m_iId;
    }
    int32_t relation() const
    {
        return organisationLeague ? league.GetLeagueRelation(organisationLeague->m_iId) : 0;
    }

    // The reasons against signing a player who is signable anyway; the checks ask only whether there is one, the
    // refusal text is written for the manager who asks why.
    enum class SignableRefusal { None, RightsLeague, StaysWithJuniorClub, NotInterested };
    SignableRefusal signableRefusalKind() const
    {
        for (int i = 0; i < player.GetLeagueRightsCount(); ++i) {
            const CLeague* rightsLeague = CLeague::get(player.LeagueRights.at(i).LeagueId);
            if (rightsLeague && rightsLeague->m_dLevel >= league.m_dLevel &&
                rightsLeague->GetLeagueRelation(league.m_iId) == RELATION_REFUSE)
                return SignableRefusal::RightsLeague;
        }
        if (europeanJuniorClub()) {
            if (!player.MoveFlag)
                return SignableRefusal::StaysWithJuniorClub;
            if (inOffseason(&league) && !player.IsWillingToJoinTeam(&team))
                return SignableRefusal::NotInterested;
        }
        return SignableRefusal::None;
    }

    // A reason against signing the player who is signable anyway; empty when there is none.
    QString signableRefusal() const
    {
        switch (signableRefusalKind()) {
        case SignableRefusal::RightsLeague:
            return tr("%1 does not want to play in the %2").arg(player.GetFullName(), league.GetAbbreviation());
        case SignableRefusal::StaysWithJuniorClub:
            return tr("%1 doesn't want to leave his team.").arg(player.GetFullName());
        case SignableRefusal::NotInterested:
            return tr("%1 is not interested in moving to your team.").arg(player.GetFullName());
        case SignableRefusal::None:
            break;
        }
        return QString();
    }

    // The exceptions that let the club sign a player who is not signable, the offer sheet last.
    bool exceptionAllows(bool allowOfferSheet) const
    {
        if (organisationElsewhere() && rightsOpen()) {
            if (team.HasTransferAgreement(player.id))
                return true;
            if (organisationLeague != &league) {
                if (inOffseason(organisationLeague) && inOffseason(&league) && !player.GetContract(true, false) &&
                    contractForThisLeague())
                    return true;
                const int32_t code = relation();
                if (code == RELATION_FREE_SIGNING || (windowRelation(code) && inSigningWindow()))
                    return true;
            }
        }
        return allowOfferSheet && (team.humanTeam || team.offerSheetReady) && rules && rules->RestrictedFas &&
               player.IsRestrictedByOtherTeam(&team);
    }

    // Why a player under contract elsewhere may not be signed; empty when an exception lets him through.
    QString contractAbroadReason() const
    {
        if (!rightsOpen()) {
            const CTeam* holder = CTeam::get(rightsHolder());
            if (holder)
                return tr("You don't own the %1 rights to this player, the %2 currently own them. You would need to "
                          "acquire them via trade to sign the player.")
                    .arg(league.GetAbbreviation(), holder->GetFullName());
            return tr("You don't own the %1 rights to this player.").arg(league.GetAbbreviation());
        }
        if (organisationLeague != &league) {
            const int year = today().isValid() ? today().year() : 2000;
            if (windowRelation(relation()) && !inSigningWindow())
                return tr("You can only sign this player between %1 and %2")
                    .arg(dayMonthText(summerSigningWindowOpens(year)), dayMonthText(summerSigningWindowCloses(year)));
            if (contractForThisLeague()) {
                if (!inOffseason(organisationLeague))
                    return tr("It's not Offseason in the %1").arg(organisationLeague->GetAbbreviation());
                if (!inOffseason(&league))
                    return tr("It's not Offseason in the %1").arg(league.GetAbbreviation());
                if (player.GetContract(true, false))
                    return tr("%1 has renewed his contract.").arg(player.GetFullName());
            }
        }
        if (exceptionAllows(true))
            return QString();
        return tr("This player cannot be signed because he is currently under contract in the %1 and the %2 honours "
                  "%1 contracts.")
            .arg(organisationLeague->GetAbbreviation(), league.GetAbbreviation());
    }

    // Why a free agent (or one of the club's own players) may not be signed.
    QString ageReason() const
    {
        if (team.KiCheckPlayerMinMaxAge(&player, true, false))
            return tr("Signing not Possible");
        const int age = today().year() - player.birthDate.year();
        if (rules && age < rules->MinimumAge)
            return tr("The player is too young.");
        if (rules && age > rules->MaximumAge) {
            if (team.CountOveragePlayers(false) > 0)
                return tr("You have reached your limit for overage players. If you wish to sign more, you must "
                          "release one of your current overage players.");
            return tr("The player is too old.");
        }
        return tr("The players age does not match the rules.");
    }

    // The last tests both operations share, in their order: the first that refuses, None when the player may sign.
    // The birthplace rule of a historical game covers firstYear to firstYear + 34.
    enum class FinalRefusal { None, OtherContinent, JuniorStatus, College, IronCurtain };
    FinalRefusal finalRefusalKind(int ironCurtainFirstYear, const SigningClubFacts& facts) const
    {
        const Nation* teamNation = facts.nation;
        const Nation* own = nationAt(player.nation);
        const Nation* second = nationAt(player.secondNation);
        if (teamNation && own && gameMode() != 1 && own->continentIndex != teamNation->continentIndex &&
            (!second || second->continentIndex != teamNation->continentIndex)) {
            const Nation* organisationNation = organisation ? organisation->GetNation() : nullptr;
            const bool organisationNearby =
                organisationNation && organisationNation->continentIndex == teamNation->continentIndex;
            if (!organisationNearby && !player.IsWillingToSignWith(facts))
                return FinalRefusal::OtherContinent;
        }
        if (league.m_iLeagueType != LEAGUE_SENIOR && !player.IsJuniorStatusCompatible(&league))
            return FinalRefusal::JuniorStatus;
        if (player.IsReadyToLeaveCollege(&league) && gameMode() == 0)
            return FinalRefusal::College;
        if (gameMode() == 2) {  // the year is read only for the historical game: most checks never need it
            const int year = today().year();
            if (year >= ironCurtainFirstYear && year <= ironCurtainFirstYear + 34 && bornBehindIronCurtain() &&
                player.JuniorStatus != JUNIOR_STATUS_MAJOR_JUNIOR)
                return FinalRefusal::IronCurtain;
        }
        return FinalRefusal::None;
    }

    // The text of the first of the last tests that refuses; empty when the player may sign.
    QString finalRefusal(int ironCurtainFirstYear, const SigningClubFacts& facts) const
    {
        switch (finalRefusalKind(ironCurtainFirstYear, facts)) {
        case FinalRefusal::OtherContinent:
            return tr("%1 is not interested in talking to teams in %2 right now.")
                .arg(player.GetShortName(), team.GetNation()->GetName());
        case FinalRefusal::JuniorStatus:
            return tr("I don't want to play in a %1.").arg(league.GetLevelText());
        case FinalRefusal::College:
            return tr("Sorry, I want to play college hockey this year.");
        case FinalRefusal::IronCurtain:
            return tr("This player is not permitted to sign with a foreign team.");
        case FinalRefusal::None:
            break;
        }
        return QString();
    }

    // North Americans are never held back; only the first region of that name is looked at.
    bool bornBehindIronCurtain() const
    {
        const Nation* own = nationAt(player.nation);
        if (own && (own->GetName() == QLatin1String("The United States") || own->GetName() == QLatin1String("Canada")))
            return false;
        const City* city = City::get(player.birthCity);
        if (!city)
            return false;
        for (const Region* region : qAsConst(g_RegionList))
            if (region && region->GetName() == QLatin1String("Iron Curtain"))
                return region->ContainsCity(*city);
        return false;
    }

    // A player on one of the club's own European junior farm clubs answers only to the final tests.
    bool onOwnEuropeanFarm() const
    {
        return organisation && organisation->IsParentTeam(team.id) && europeanJuniorClub();
    }
};

}  // namespace

bool CTeam::CanSignPlayer(CPlayer* player, bool allowOfferSheet) const
{
    return CanSignPlayer(player, allowOfferSheet, SigningClubFacts::of(*this));
}

bool CTeam::CanSignPlayer(CPlayer* player, bool allowOfferSheet, const SigningClubFacts& facts) const
{
    const CLeague* league = facts.club.league;
    if (!player || !league)
        return false;
    const SigningCase sign(*this, *player, *league, facts);
    if (!sign.onOwnEuropeanFarm()) {
        if (player->IsSignableBy(facts)) {
            if (sign.signableRefusalKind() != SigningCase::SignableRefusal::None)
                return false;
        } else {
            if (!sign.exceptionAllows(allowOfferSheet))
                return false;
            if (sign.europeanJuniorClub() && !player->MoveFlag)
                return false;
        }
    }
    return sign.finalRefusalKind(1955, facts) == SigningCase::FinalRefusal::None;
}

QString CTeam::CheckPlayerSigning(CPlayer* player) const
{
    const SigningClubFacts facts = SigningClubFacts::of(*this);
    const CLeague* league = facts.club.league;
    if (!player || !league)
        return tr("Signing not Possible");
    const SigningCase sign(*this, *player, *league, facts);
    if (!sign.onOwnEuropeanFarm()) {
        if (player->IsSignableBy(id, -1)) {
            const QString refusal = sign.signableRefusal();
            if (!refusal.isEmpty())
                return refusal;
        } else if (sign.organisationElsewhere()) {
            const QString reason = sign.contractAbroadReason();
            if (!reason.isEmpty())
                return reason;
        } else if (!sign.exceptionAllows(true)) {
            return sign.ageReason();
        }
    }
    const QString refusal = sign.finalRefusal(1956, facts);
    return refusal.isEmpty() ? tr("Signing not Possible") : refusal;
}

bool CTeam::HasTransferAgreement(int32_t playerId) const
{
    for (int i = 0; i + 2 < transferAgreements.size(); i += 3)
        if (transferAgreements.at(i) == playerId && transferAgreements.at(i + 2) > 0)
            return true;
    return false;
}

int32_t CTeam::GetTransferFee(int32_t playerId) const
{
    const CPlayer* player = CPlayer::get(playerId);
    if (!player || player->FranchiseId < 0)
        return 0;
    if (const CLeague* organisationLeague = leagueOf(CTeam::get(player->FranchiseId))) {
        const int32_t fixedFee = organisationLeague->GetLeagueRelation(organisationLeague->m_iId);
        if (fixedFee > 0)
            return fixedFee;
    }
    for (int i = 0; i + 2 < transferAgreements.size(); i += 3)
        if (transferAgreements.at(i) == playerId && transferAgreements.at(i + 2) > 0)
            return transferAgreements.at(i + 1);
    return 0;
}
