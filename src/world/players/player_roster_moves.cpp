// The player's side of roster moves: the send-down to his junior club, the clean-up after a move (number,
// absences, captaincy, line spots, trade offers), the season-end purge of offers, lapsing draft rights and the
// college player's decision to leave, and his regular-season games in a league (the number choices weigh them).
#include "world/players/player.h"
#include "world/club_members.h"

#include "ai/trade_offer.h"
#include "foundation/emptied_list.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "foundation/random_generator.h"
#include "news/player_news.h"
#include "news/trade_news.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

// Everything that can fail is settled before the first change: without a team, or without a junior
// club holding his rights, the method returns false and he stays exactly as he was. After that
// point the move runs to its end and returns true.
bool CPlayer::SendDown(CTeam* team)
{
    if (!team)
        return false;
    CTeam* juniorClub = nullptr;
    CLeague* juniorLeague = nullptr;
    // The first active major junior league in list order whose rights holder still exists as a
    // club decides where he goes; later leagues are not looked at. qAsConst keeps the range loop
    // from detaching the shared Qt list.
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive() || league->m_iLeagueType != LEAGUE_MAJOR_JUNIOR)
            continue;
        if (CTeam* holder = CTeam::get(GetLeagueRightsTeam(league->GetId()))) {
            juniorClub = holder;
            juniorLeague = league;
            break;
        }
    }
    if (!juniorClub)
        return false;

    // He is first set to the club he leaves, whatever club he was recorded at, and taken off its
    // lists and captaincy. Only then does the junior club become his, so that it is already his
    // club when it gives him a number.
    setPlayerClub(*this, team->GetId());
    RemoveFromFranchiseRoster();
    team->RemoveFromRosterLists(this);
    team->RemoveCaptain(id);
    setPlayerClub(*this, juniorClub->GetId());
    juniorClub->AssignJerseyNumber(this);
    RosterStatus = 0;
    Dressed = false;
    team->RemoveFromLines(id);
    // Every club of this world keeps a franchise roster: the junior club takes him onto its own.
    juniorClub->AddToFranchiseRoster(this);
    juniorClub->rosterChanged = true;
    SetLeagueRightsTeam(juniorLeague->GetId(), juniorClub->GetId());
    PostSendDownNews(this, juniorClub);
    AddTransaction(TRANSACTION_SENT_DOWN, id, juniorClub->GetId(), team->GetId(),
                   QCoreApplication::translate("QObject", "Sent Down"), -1);
    return true;
}

// A player without a club is left as he is, with the number he already has.
void CPlayer::AssignJerseyNumber()
{
    if (CTeam* club = contracts::clubOf(*this))
        club->AssignJerseyNumber(this);
}

// Holds each kind at most once: adding a kind he already has changes nothing, so an unfit spell
// under way keeps its first count and is not lengthened by a second call.
void CPlayer::AddAbsence(int kind)
{
    const uint16_t wanted = uint16_t(kind);
    AbsenceEntry entry;
    entry.Kind = wanted;
    // The count is drawn from 14 to 34: a draw halfway through the range gives 14 + 10.5 = 24.5,
    // cut to 24. The divisor is one above the largest 32-bit value, so the fraction stays below 1
    // and 35 is not reached. The draw is made even if the entry is then dropped as a duplicate, so
    // the random sequence moves on either way.
    if (wanted == ABSENCE_UNFIT)
        entry.Count = uint16_t(14.0 + 21.0 * (double(g_Random.randInt()) / 4294967296.0));
    // Vacation and international duty exclude each other: the newer one replaces the older.
    if (wanted == ABSENCE_VACATION)
        RemoveAbsence(ABSENCE_INTERNATIONAL);
    else if (wanted == ABSENCE_INTERNATIONAL)
        RemoveAbsence(ABSENCE_VACATION);
    for (const AbsenceEntry& absence : qAsConst(Absences))
        if (uint16_t(absence.Kind) == wanted)
            return;
    Absences.append(entry);
}

void CPlayer::RemoveAbsence(int kind)
{
    const uint16_t wanted = uint16_t(kind);
    // Runs from the back because removeAt shifts the later entries down; going forward would skip
    // the entry after each removed one.
    for (int i = Absences.size() - 1; i >= 0; --i)
        if (uint16_t(Absences.at(i).Kind) == wanted)
            Absences.removeAt(i);
    letGoOfEmptiedList(Absences);
}

// Rebuilds only the absences that follow from the calendar. Vacation and international duty are
// dropped and vacation is decided afresh from the league's phase, while other kinds, such as
// unfit, stay. A player without a club loses the two kinds and gets no new one, and his roster
// status is left alone.
void CPlayer::ResetAbsences()
{
    for (int i = Absences.size() - 1; i >= 0; --i) {
        const int32_t kind = Absences.at(i).Kind;
        if (kind == ABSENCE_VACATION || kind == ABSENCE_INTERNATIONAL)
            Absences.removeAt(i);
    }
    letGoOfEmptiedList(Absences);
    CTeam* club = contracts::clubOf(*this);
    if (!club)
        return;
    const CLeague* league = contracts::leagueOfTeam(club);
    bool vacation = false;
    // In the offseason the whole league is on vacation; during the playoffs only players of clubs
    // without tournament duty are. In other phases, or without a league, he gets none.
    if (league && league->m_nSeasonPhase == SEASON_OFFSEASON)
        vacation = true;
    else if (league && league->m_nSeasonPhase == SEASON_PLAYOFFS)
        vacation = !club->HasTournamentDuty();
    RosterStatus = 0;
    club->rosterChanged = true;
    // Appending directly cannot make a duplicate or clash with international duty, since both
    // kinds were removed above.
    if (vacation) {
        AbsenceEntry entry;
        entry.Kind = ABSENCE_VACATION;
        Absences.append(entry);
    }
}

void CPlayer::RemoveCaptaincy()
{
    CTeam* club = contracts::clubOf(*this);
    if (!club)
        return;
    // The three posts hold player ids, with -1 for a vacant one. Each is tested on its own, so
    // posts held by others are untouched.
    for (int32_t* slot : {&club->captain, &club->firstAlternateCaptain, &club->secondAlternateCaptain})
        if (*slot == id)
            *slot = -1;
}

// Closes each open offer that names him on either side. Being the offer's main player counts only
// when the caller asks for it through asMainPlayer.
void CPlayer::CancelTradeOffers(const QString& reason, bool asMainPlayer)
{
    for (TradeOffer* offer : qAsConst(g_TradeOfferList)) {
        // Offers already closed are passed over, so a repeated call posts no second message for
        // them.
        if (!offer || offer->status == TRADE_STATUS_CLOSED)
            continue;
        if ((asMainPlayer && offer->mainPlayerId == id) || offer->proposerPlayers.contains(id) ||
            offer->partnerPlayers.contains(id)) {
            PostTradeOfferGoneMessage(offer, reason);
            offer->status = TRADE_STATUS_CLOSED;
        }
    }
}

int CPlayer::GetLineNumber() const
{
    const CTeam* club = contracts::clubOf(*this);
    if (!club)
        return 99;
    for (uint16_t slot = 0; slot < 12; ++slot)
        if (club->GetForwardSlot(slot) == id)
            return slot / 3;
    for (uint16_t slot = 0; slot < 8; ++slot)
        if (club->GetDefenceSlot(slot) == id)
            return slot / 2;
    return 99;
}

// Drops withdrawn and declined contracts and settles the open offers: one survives only if its
// club exists, he is willing to sign it and it is not from his own organisation. Contracts of any
// other status are kept.
void CPlayer::PurgeContractOffers()
{
    bool purged = false;
    for (int i = Contracts.size() - 1; i >= 0; --i) {
        const Contract& contract = Contracts.at(i);
        bool remove = contract.Status == CONTRACT_STATUS_WITHDRAWN || contract.Status == CONTRACT_STATUS_DECLINED;
        if (contract.Status == CONTRACT_STATUS_OFFER && !CTeam::get(contract.TeamId)) {
            // An offer of a club that no longer exists can never be signed.
            remove = true;
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("PurgeContractOffers - Team -> NULL "), QString::number(contract.TeamId));
        } else if (contract.Status == CONTRACT_STATUS_OFFER && (!contract.WillSign || contract.OwnOrganisation)) {
            remove = true;
            // The money the club held back for the offer is free again.
            if (CTeam* offering = CTeam::get(contract.TeamId))
                offering->offeredMoneySum -= std::max<int32_t>(0, contract.GetSalary(0, 0));
        }
        if (remove) {
            Contracts.removeAt(i);
            purged = true;
        }
    }
    // A season's offers can run to many; the list keeps the room only for the contracts that stay.
    if (purged)
        Contracts.squeeze();
}

// Looks at rights held by an organisation other than his own. They stay if he has a season line in
// that league, or if no row of his draft history belongs to one of the league's two drafts.
void CPlayer::ExpireDraftRights(bool strict)
{
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* organisationLeague = contracts::leagueOfTeam(organisation);
    const int season = contracts::seasonYear();
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive())
            continue;
        const int32_t holder = GetLeagueRightsTeam(league->GetId());
        if (holder < 0 || holder == FranchiseId || HasSeasonLineInLeague(league->GetId(), 0))
            continue;
        for (int row = 0; row < DraftHistoryCount; ++row) {
            const Draft* draft = Draft::get(GetDraftHistoryValue(row, 0));
            if (!draft || (draft->m_iId != league->m_iDraftIndex && draft->m_iId != league->m_iSecondDraftIndex))
                continue;
            const int draftYear = GetDraftHistoryValue(row, 1);
            // The drafts of this world set no age from which lapsed rights wait: they are released at once.
            const auto release = [&]() { SetLeagueRightsTeam(league->GetId(), RIGHTS_RELEASED); };
            const auto lapseTest = [&]() {
                // Rights are kept two years, or four for a European junior. Drafted in 2020, he is
                // released once the season year reaches 2022, or 2024 as a European junior.
                const int kept = JuniorStatus == JUNIOR_STATUS_EUROPEAN_JUNIOR ? 4 : 2;
                if (season >= draftYear + kept)
                    release();
            };
            // A college player's rights lapse only in the strict pass, everybody else's only in the other one.
            if (organisationLeague && organisationLeague->m_iLeagueType == LEAGUE_COLLEGE) {
                if (strict)
                    lapseTest();
            } else if (!strict) {
                lapseTest();
            }
        }
    }
}

// Gives the club holding his rights through a draft of this league, or -1. Rights of his own
// organisation, rights that no draft row backs, and those of a player with a season line in the
// league all give -1.
int32_t CPlayer::DraftRightsHolder(const CLeague& league) const
{
    const int32_t holder = GetLeagueRightsTeam(league.GetId());
    if (holder < 0 || holder == FranchiseId || (league.m_iDraftIndex < 0 && league.m_iSecondDraftIndex < 0))
        return -1;
    for (int row = 0; row < DraftHistoryCount; ++row) {
        const int32_t draft = GetDraftHistoryValue(row, 0);
        // The test for a negative draft matters when the league has just one draft: its other
        // index may be negative too, and an empty history row would otherwise match it.
        if (draft >= 0 && (draft == league.m_iDraftIndex || draft == league.m_iSecondDraftIndex))
            return HasSeasonLineInLeague(league.GetId(), 0) ? -1 : holder;
    }
    return -1;
}

// Sets JuniorValue from age, ability and luck. At 19 with an ability of 12 the first term is 2 * 3
// = 6; a middle draw adds int(5 + 1) = 6, making 12. The random part is at least 1, so below 23 a
// result of 0 does not come from an ordinary roll, while from 23 on it is fixed at 0.
void CPlayer::RollCollegeStay()
{
    const int age = GetAge();
    if (age >= 23) {
        JuniorValue = 0;
        return;
    }
    const double u = double(g_Random.randInt()) / 4294967295.0;
    // Past 21 the years left at college are none: the first term stays at 0 instead of running negative.
    const double stay = std::max(0.0, double(21 - age) * (15.0 - GetPerceivedAbility(nullptr, nullptr)));
    JuniorValue = int32_t(uint16_t(stay)) + int32_t(uint16_t(10.0 * u + 1.0));
}

bool CPlayer::IsReadyToLeaveCollege(const CLeague* league)
{
    if (JuniorStatus != JUNIOR_STATUS_COLLEGE || !league)
        return false;
    const int age = GetAge();
    const CLeague* organisationLeague = contracts::leagueOfTeam(contracts::organisationOf(*this));
    // Only ages 18 to 22 go on, and from 20 he must also belong to a franchise: a 19-year-old
    // without one is still considered, a 20-year-old is not. A player whose organisation plays in
    // a senior league is ruled out at any age.
    if (age < 18 || age > 22 || (age > 19 && FranchiseId < 0) ||
        (organisationLeague && organisationLeague->m_iLeagueType == LEAGUE_SENIOR))
        return false;
    // -1 marks a value not yet rolled. It is rolled at the first question and kept, so asking
    // again does not draw anew; this is also why the method cannot be const.
    if (JuniorValue == -1)
        RollCollegeStay();
    return (league->m_dLevel - 0.8) * 120.0 + Adaptability < JuniorValue;
}

// Prepares what IsRestrictedByOtherTeam reads: the league of the rights holder if he has played
// for that club, otherwise -1. Clearing it first means an early return leaves no stale league
// behind. It is a stored result, so it must be run again after his rights, franchise or games
// change.
void CPlayer::UpdateJuniorTeamLeague(const CLeague* league)
{
    JuniorTeamLeague = -1;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || !rules->RestrictedFas || FranchiseId >= 0)
        return;
    const CTeam* holder = CTeam::get(GetLeagueRightsTeam(league->GetId()));
    if (!holder)
        return;
    // One generic lambda serves both the skater and the goalie lines, whose types differ. A line
    // without a game played does not count.
    const auto playedFor = [holder](auto lines) {
        for (const auto* line : lines)
            if (line && line->teamId == holder->GetId() && line->gamesPlayed > 0)
                return true;
        return false;
    };
    if (playedFor(SkaterSeasonLines) || playedFor(GoalieSeasonLines))
        JuniorTeamLeague = holder->GetLeagueId();
}

// Holds only for a player without a franchise, in a league with restricted free agents, whose
// rights belong to another club of that same league. JuniorTeamLeague must already have been set
// by UpdateJuniorTeamLeague for this league; while it is -1 nobody is restricted.
bool CPlayer::IsRestrictedByOtherTeam(const CTeam* team) const
{
    const CLeague* league = contracts::leagueOfTeam(team);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || FranchiseId >= 0 || !rules->RestrictedFas)
        return false;
    const CTeam* holder = CTeam::get(GetLeagueRightsTeam(league->GetId()));
    return holder && holder != team && holder->GetLeagueId() == league->GetId() && JuniorTeamLeague == league->GetId();
}

QString CPlayer::GetJuniorStatusShortText() const
{
    switch (JuniorStatus) {
    case JUNIOR_STATUS_COLLEGE:
        return QCoreApplication::translate("QObject", "College");
    case JUNIOR_STATUS_MAJOR_JUNIOR:
        return QCoreApplication::translate("QObject", "Junior");
    case JUNIOR_STATUS_EUROPEAN_JUNIOR:
        return QCoreApplication::translate("QObject", "Europe");
    default:
        return QCoreApplication::translate("QObject", "None");
    }
}

int32_t CPlayer::GetLeagueGames(int32_t leagueId) const
{
    // Sums over all matching lines, so a season split between two clubs of the league, say 30 and
    // 12 games, counts as 42. Game kind 1 limits the sum to the regular season.
    const auto games = [leagueId](const auto& lines) {
        int32_t total = 0;
        for (const auto* line : lines)
            if (line && line->leagueId == uint16_t(leagueId) && line->gameKind == 1)
                total += line->gamesPlayed;
        return total;
    };
    return IsSkater() ? games(SkaterSeasonLines) : games(GoalieSeasonLines);
}
