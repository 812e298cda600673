// The continue driver's club checks: for each human manager's club and its farm teams, the waiver claim, the
// contract extensions, the readiness and league-rule table with the computer's repairs, the injury and message
// news, the roster moves, the calendar days of protection, releases and drafts, and the captains.
#include "sim/club_stop_checks.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "sim/draft_runs.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_lineup_mending.h"
#include "world/world_state.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <algorithm>

namespace {

// The team-control tasks the checks ask about (CTeam::IsAiControlled).
constexpr int kLineupsTask = 0;
constexpr int kRosterTask = 1;
constexpr int kTransactionsTask = 2;
constexpr int kTradesTask = 3;
constexpr int kDraftTask = 5;

// League calendar events of the checks.
constexpr int kProtectionDeadline = 7;
constexpr int kExpansionDraftDay = 8;
constexpr int kInitialDraftDay = 9;
constexpr int kPlayerReleases = 39;

constexpr int kClearedWaiversAnswer = 20;
constexpr int kInjuryListRoster = -3;
constexpr int kActiveRoster = -1;

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

bool eventToday(int type, const CLeague* league)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && league && isLeagueEventDay(*events, type, league->m_iId, false, today());
}

const Draft* draftAt(int32_t index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

// A draft is open while rounds remain or a round has begun.
bool draftOpen(const Draft& draft)
{
    return draft.m_nRound < draft.m_nRounds || draft.m_nPick != 0;
}

QString playerName(int32_t id, bool shortName)
{
    const CPlayer* player = CPlayer::get(id);
    return player ? (shortName ? player->GetShortName() : player->GetFullName()) : QString();
}

// The lineup stops' texts; to a manager who sets his own lines they say what he can do, and what running on does.
QString injuredDressedText(bool linesByComputer)
{
    const QString text = QObject::tr("An injured player is dressed!");
    if (linesByComputer)
        return text;
    return text + QStringLiteral("<br><br>") +
           QObject::tr("Scratch him on the roster screen, or continue and your assistant dresses a healthy player in "
                       "his place.");
}

QString checkLineupText(bool linesByComputer, const QStringList& faults = QStringList())
{
    const QString text = QStringLiteral("Please check your lineup!");
    if (linesByComputer)
        return text;
    return text + QStringLiteral("<br><br>") + faults.join(QStringLiteral("<br>")) + QStringLiteral("<br><br>") +
           QObject::tr("Set them on the lines screen, or continue and your assistant fills in what is missing, "
                       "keeping the places and roles you set.");
}

// Each dressed player of the active roster who cannot play gives his dress and his places in the lines to the best
// healthy undressed player of his position group (goalie, defence, forward) who plays for the club; one without a
// stand-in is scratched.
void replaceInjuredDressed(CTeam& club)
{
    const auto group = [](const CPlayer* player) {
        return player->Position == POSITION_GOALIE ? 0 : player->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
    };
    QList<CPlayer*> hurt;
    QList<CPlayer*> healthy;
    const auto sort = [&](CPlayer* player) {
        if (!player || player->GetTeamId() != club.id || player->RosterStatus != 0)
            return;
        if (player->Dressed && !player->IsGameAvailable())
            hurt << player;
        else if (!player->Dressed && player->IsGameAvailable())
            healthy << player;
    };
    for (CPlayer* player : club.franchiseRoster)
        sort(player);
    for (const CTeam* parent : club.GetParentTeams())
        for (CPlayer* player : parent->franchiseRoster)
            sort(player);
    for (CPlayer* out : qAsConst(hurt)) {
        CPlayer* best = nullptr;
        for (CPlayer* candidate : qAsConst(healthy))
            if (group(candidate) == group(out) && (!best || candidate->Overall > best->Overall))
                best = candidate;
        if (best) {
            // The lines editor's swap: the stand-in takes the dress and every slot of the injured player (a goalie's
            // place in net too).
            club.ReplaceInLines(out->id, best->id);
            healthy.removeAll(best);
        }
        // Scratched and out of every slot, also one the stand-in held undressed, which the swap handed to him.
        out->Dressed = false;
        club.RemoveFromLines(out->id);
    }
}

// The checks of one club S of manager M.
class ClubCheck
{
public:
    ClubCheck(ContinueRun& run, ContinueDriverHooks& hooks, CPersonal& owner, CTeam& club, CLeague& league)
        : m_run(run), m_hooks(hooks), m_owner(owner), m_club(club), m_league(league),
          m_rules(LeagueRules::get(league.m_nRulesIndex)), m_phase(league.m_nSeasonPhase),
          m_rosterByComputer(club.IsAiControlled(kRosterTask)), m_linesByComputer(club.IsAiControlled(kLineupsTask))
    {
    }

    void waiverClaim();
    void contractExtensions();
    // The players of the expiring list, named in the extensions' stop in the months before free agency.
    QString expiringContractsNote() const;
    // Whether a player of the expiring list still waits for his extension.
    bool anyContractToExtend();
    void readinessAndRules();
    void injuriesAndMessages();
    void tradeProposal();
    bool rosterMoves();
    void expansionProtection();
    void calendarDays(const Draft* initialDraft, const Draft* currentDraft);
    // The draft-day stop alone; onlyWithPicksLeft: only while a pick of his club is still to be made.
    void draftDay(bool onlyWithPicksLeft);
    void captains();

    bool stopped() const { return m_run.stop; }

private:
    bool ownerIsManager() const { return &m_owner == m_run.manager; }
    // The manager's own club, not one of his farm teams.
    bool isManagersClub() const { return ownerIsManager() && &m_club == m_run.team; }
    bool offSeason() const { return m_phase == SEASON_OFFSEASON; }
    bool outOfSeason() const { return m_phase == SEASON_OFFSEASON || m_phase == SEASON_PRESEASON; }
    int32_t managersClubId() const { return m_run.team ? m_run.team->id : m_club.id; }

    void stop(int32_t focus)
    {
        m_run.stop = true;
        m_run.openedOwnScreen = true;
        m_hooks.selectClub(focus);
    }
    void tell(const QString& text, const QString& title = QObject::tr("Attention!"))
    {
        m_hooks.showMessage(title, text, QObject::tr("Ok"));
    }
    void rosterStop(const QString& text, int roster = kActiveRoster)
    {
        stop(m_club.id);
        m_hooks.openRosterScreen(roster);
        tell(text);
    }
    // A stop whose text also says what he can do: the long message box holds it.
    void rosterStopExplained(const QString& text)
    {
        stop(m_club.id);
        m_hooks.openRosterScreen(kActiveRoster);
        m_hooks.showLongMessage(QObject::tr("Attention!"), text, QObject::tr("Ok"));
    }
    void dressAndBuild()
    {
        m_club.KiDressPlayers(nullptr);
        m_club.aiBuildLineup();
    }
    // The manager's own lines mended by the assistant, what he set kept; only lines that cannot be mended so
    // are built afresh.
    void completeOwnLines()
    {
        completeLineup(m_club);
        if (!m_club.IsLineupComplete() || m_club.HasIncompleteLines())
            dressAndBuild();
    }
    // A calendar stop shows once a day: the next run of the day simulates it.
    bool eventStopShownToday(ContinueEventStop kind) const
    {
        return m_owner.eventStopDay == today() && (m_owner.eventStopsShown & kind);
    }
    void markEventStop(ContinueEventStop kind)
    {
        if (m_owner.eventStopDay != today()) {
            m_owner.eventStopDay = today();
            m_owner.eventStopsShown = 0;
        }
        m_owner.eventStopsShown |= kind;
    }

    bool lineupTooSmall() const { return !m_club.HasEnoughPlayers(false) && !offSeason() && m_club.HasGameToday(); }
    bool injuredDressed() const { return !m_club.HasNoInjuredPlayerDressed() && !offSeason() && m_club.HasGameToday(); }
    bool activeRosterTooLarge() const
    {
        return m_rules && !outOfSeason() && m_rules->ActiveRoster != 0 &&
               m_rules->ActiveRoster < m_club.GetActiveRosterCount();
    }
    bool linesIncomplete() const
    {
        // The lineup as the rules want it complete, and no slot the match uses left empty or naming nobody.
        return m_rules && !offSeason() && (!m_club.IsLineupComplete() || m_club.HasIncompleteLines()) &&
               m_club.HasGameToday();
    }
    bool contractsOverMaximum() const
    {
        return ownerIsManager() && m_rules && m_rules->ContractMaximum != 0 && !m_club.HasContractRoom(0, false);
    }
    bool protectedListTooLong() const
    {
        return m_rules && m_rules->PlayerProtectedList != 0 &&
               m_rules->PlayerProtectedList < m_club.CountProtectedList();
    }
    bool overSalaryCap() const
    {
        return m_rules && !outOfSeason() && m_rules->SalaryCap >= 1 && m_club.GetSalaryCapSpare(false) < 0;
    }
    bool underSalaryFloor() const
    {
        return m_rules && !outOfSeason() && m_rules->SalaryFloor >= 1 &&
               int64_t(m_club.GetPayroll(true, true, false)) + m_club.CurrentCapPenalty() < m_rules->SalaryFloor;
    }
    // The day the floor stop was last shown to the manager (by his id); like the calendar stops' note it is not
    // part of the saved game.
    struct FloorStopShown
    {
        int32_t manager = -1;
        QDate day;
    };
    static FloorStopShown& floorStopShown()
    {
        static FloorStopShown shown;
        return shown;
    }
    // Held only while the manager's own note of today's stops is: a manager record made afresh (a game loaded or
    // started) has none, and so no floor stop shown either.
    bool floorStopShownToday() const
    {
        const FloorStopShown& shown = floorStopShown();
        return m_owner.eventStopDay == today() && shown.manager == m_owner.GetId() && shown.day == today();
    }
    void markFloorStop()
    {
        if (m_owner.eventStopDay != today()) {
            m_owner.eventStopDay = today();
            m_owner.eventStopsShown = 0;
        }
        floorStopShown() = {m_owner.GetId(), today()};
    }
    int64_t floorPayroll() const { return int64_t(m_club.GetPayroll(true, true, false)) + m_club.CurrentCapPenalty(); }
    QString salaryFloorText() const
    {
        const int64_t payroll = floorPayroll();
        const int64_t shortBy = int64_t(m_rules->SalaryFloor) - payroll;
        const auto money = [](int64_t v) {
            return moneyToString(int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v))));
        };
        QString text = QObject::tr("Your payroll is below the salary floor.") + QStringLiteral("<br><br>") +
                       QObject::tr("The payroll of your active roster is %1, the league's salary floor %2: %3 short.")
                           .arg(money(payroll), money(m_rules->SalaryFloor), money(shortBy)) +
                       QStringLiteral("<br><br>") +
                       QObject::tr("Sign free agents, call up players from your farm club or trade for players with "
                                   "salary to reach it.");
        if (m_club.offeredMoneySum > 0)
            text += QLatin1Char(' ') +
                    QObject::tr("%1 of your budget is held for your open contract offers until they are answered or "
                                "withdrawn; money for free agents: %2.")
                        .arg(money(m_club.offeredMoneySum), money(m_club.GetAvailableMoneyFas(true)));
        text += QStringLiteral("<br><br>") + QObject::tr("Continue again and the day is played as it is.");
        return text;
    }
    bool tooManyForeigners() const { return !offSeason() && !m_club.IsWithinForeignerLimit(); }
    bool tooFewProspects() const { return !offSeason() && !m_club.HasEnoughProspects(); }

    // A rule the computer repairs with the roster check when it runs the club's roster; the stop of a failed repair
    // is for the manager's own club alone (and, with humanFlag, only while the club is marked human).
    template <typename Broken>
    bool ruleByRosterCheck(Broken broken, const QString& text, bool humanFlag = false)
    {
        if (!broken())
            return false;
        if (m_rosterByComputer) {
            m_club.KiCheckRoster(true);
            if (!broken() || !isManagersClub() || (humanFlag && !m_club.humanTeam))
                return false;
        }
        rosterStop(text);
        return true;
    }

    void clearedWaivers();
    void healthyOnInjuryList();
    // Whether a slot still to come in the open draft belongs to the manager's club.
    bool managerHasPickLeft(const Draft& draft) const
    {
        if (draft.m_bFinished || !m_run.team || !draftOpen(draft))
            return false;
        for (int round = draft.m_nRound; round < int(draft.m_nRounds); ++round)
            for (int pick = round == draft.m_nRound ? draft.m_nPick : 0; pick < int(draft.m_nPicksPerRound); ++pick)
                if (draftSlotClub(draft, m_league, round, pick, DraftOwnerRule::Active) == m_run.team)
                    return true;
        return false;
    }

    ContinueRun& m_run;
    ContinueDriverHooks& m_hooks;
    CPersonal& m_owner;
    CTeam& m_club;
    CLeague& m_league;
    const LeagueRules* m_rules;
    uint16_t m_phase;
    bool m_rosterByComputer;
    bool m_linesByComputer;
};

void ClubCheck::waiverClaim()
{
    if (m_club.waiverClaimedPlayer < 0 || !ownerIsManager())
        return;
    const CPlayer* player = CPlayer::get(m_club.waiverClaimedPlayer);
    if (player && m_rosterByComputer) {
        m_club.KiCheckRoster(true);
    } else if (player) {
        const CTeam* holder = CTeam::get(player->GetFranchiseId());
        stop(m_club.id);
        m_hooks.openRosterScreen(kActiveRoster);
        tell(QObject::tr("%1 is claimed by the %2").arg(player->GetFullName(), holder ? holder->GetFullName(-1) : QString()),
             QObject::tr("Waiver!"));
    }
    m_club.waiverClaimedPlayer = -1;
}

QString ClubCheck::expiringContractsNote() const
{
    // In the last months before free agency the stop names the players who are due: a year ahead the list is
    // still the club's business of the coming season.
    const CLeague* league = CLeague::get(m_club.leagueId);
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    if (!league || !league->m_FreeAgencyDate.isValid() || !today.isValid() || m_club.expiringContracts.isEmpty() ||
        today.daysTo(league->m_FreeAgencyDate) > 183)
        return QString();
    // A player who leaves the club leaves its list; a list kept in a save from before that rule may still hold one
    // claimed off waivers or traded since, who is another club's to renew and is not named.
    QStringList names;
    for (const int32_t playerId : m_club.expiringContracts)
        if (const CPlayer* player = CPlayer::get(playerId); player && player->GetFranchiseId() == m_club.id)
            names.append(player->GetFullName());
    if (names.isEmpty())
        return QString();
    return QObject::tr("\n\nContracts ending on %1: %2. Renew those you want to keep before then (from the list or "
                       "a player's profile); the others become free agents on the next day.")
        .arg(dateText(league->m_FreeAgencyDate, true), names.join(QStringLiteral(", ")));
}

bool ClubCheck::anyContractToExtend()
{
    // Drawn up when nothing has made the list yet; a list he has worked through is not drawn up again.
    if (m_club.expiringContracts.isEmpty())
        m_club.UpdateExpiringContracts();
    for (const int32_t playerId : m_club.expiringContracts) {
        const CPlayer* player = CPlayer::get(playerId);
        if (player && player->GetFranchiseId() == m_club.id && !player->GetContract(true, false))
            return true;
    }
    return false;
}

void ClubCheck::contractExtensions()
{
    if (!m_club.extensionsOpen)
        return;
    // With every due contract renewed already (or none due) there is nothing to open: the news that extensions are
    // now possible would come after he has made them.
    if (ownerIsManager() && !m_club.IsAiControlled(kTransactionsTask) && anyContractToExtend()) {
        stop(m_club.id);
        m_hooks.openPossibleFreeAgentsScreen();
        tell(QObject::tr("It's now possible to extend expiring contracts.") + expiringContractsNote(),
             QObject::tr("Contract Extensions!"));
    }
    m_club.extensionsOpen = false;
}

void ClubCheck::clearedWaivers()
{
    if (m_club.storedPlayerList4.isEmpty() || !ownerIsManager())
        return;
    if (m_rosterByComputer) {
        const QList<CPlayer*> cleared = m_club.storedPlayerList4;
        m_club.storedPlayerList4.clear();
        for (CPlayer* player : cleared)
            if (player)
                m_club.ReleasePlayer(player, true);
        return;
    }
    // One player a day is put to the manager; the dialog's answer releases or keeps him.
    const CPlayer* first = m_club.storedPlayerList4.takeFirst();
    m_hooks.selectClub(managersClubId());
    m_hooks.selectPlayer(first ? first->id : -1);
    if (first && first->GetFranchiseId() == m_club.id) {
        stop(managersClubId());
        m_hooks.openRosterScreen(kActiveRoster);
        m_hooks.openRosterLimitDialog(kClearedWaiversAnswer, -1);
    }
}

void ClubCheck::healthyOnInjuryList()
{
    if (m_rosterByComputer || !ownerIsManager() || !m_club.HasHealthyPlayerOnInjuryList())
        return;
    stop(m_club.id);
    m_hooks.openRosterScreen(kInjuryListRoster);
    tell(QStringLiteral("Healthy Player on Injury List of %1").arg(m_club.GetFullName(-1)));
}

void ClubCheck::readinessAndRules()
{
    // 1. Enough players for a lineup.
    if (lineupTooSmall()) {
        const QString shortText = QObject::tr("Not enough players to create a proper lineup.");
        if (!m_linesByComputer) {
            stop(m_club.id);
            m_hooks.openLineupScreen();
            tell(QObject::tr("Not enough players to create a proper lineup. Please review your lineup."));
            return;
        }
        if (m_rosterByComputer)
            m_club.KiCheckRoster(true);
        // The assistant who sets the lines calls players up in an emergency for the places still open.
        if (lineupTooSmall())
            m_club.KiCoverShortLineup();
        const bool fails = lineupTooSmall() && (!m_rosterByComputer || isManagersClub());
        if (fails) {
            stop(m_club.id);
            m_hooks.openLineupScreen();
            tell(shortText);
            return;
        }
    }
    // 2. No injured player dressed; a failed repair stops for any club, as the game could not be played. A manager
    // who sets his own lines is told once a day, with the names; when he runs on without scratching them, the
    // assistant dresses healthy players in their places, so the run never holds on it for good.
    if (injuredDressed()) {
        bool fails = true;
        if (m_linesByComputer) {
            dressAndBuild();
            if (injuredDressed() && m_rosterByComputer) {
                m_club.KiCheckRoster(true);
                dressAndBuild();
            }
            fails = injuredDressed();
        } else if (eventStopShownToday(EVENT_STOP_INJURED_DRESSED)) {
            // He runs on and leaves it to the assistant, who also fills a place in the lines left empty.
            replaceInjuredDressed(m_club);
            markEventStop(EVENT_STOP_LINEUP);
            fails = injuredDressed();
        }
        if (fails) {
            markEventStop(EVENT_STOP_INJURED_DRESSED);
            if (m_linesByComputer)
                rosterStop(injuredDressedText(true));
            else
                rosterStopExplained(injuredDressedText(false));
            return;
        }
    }
    if (m_rules) {
        // 3. The active roster within its maximum. A manager who runs his own roster is told once a day; when he
        // runs on without moving players to the reserve list, the assistant sets the active roster.
        if (!m_rosterByComputer && activeRosterTooLarge() && eventStopShownToday(EVENT_STOP_ACTIVE_ROSTER))
            m_club.KiCheckRoster(true);
        else if (activeRosterTooLarge() && !m_rosterByComputer) {
            markEventStop(EVENT_STOP_ACTIVE_ROSTER);
            // The reserve list is there only for a club without a farm club; one with a farm club sends players
            // down.
            const QString move = m_club.GetFarmTeam(1) == -1
                                     ? QObject::tr("Move players to the reserve list on the roster screen")
                                     : QObject::tr("Send players down to your farm club on the roster screen");
            rosterStopExplained(QObject::tr("Too many players on the Active Roster") + QStringLiteral("<br><br>") +
                                QObject::tr("%1, or continue and your assistant sets the active roster.").arg(move));
            return;
        } else if (ruleByRosterCheck([this] { return activeRosterTooLarge(); },
                                     QObject::tr("Too many players on the Active Roster")))
            return;
        // 4. Complete lines; once the computer runs the roster it settles them without a stop: its moves made,
        // it fills what they and his own lines leave open, so that the club never plays a game short.
        if (linesIncomplete()) {
            if (m_linesByComputer)
                dressAndBuild();
            bool fails = linesIncomplete();
            if (fails && m_rosterByComputer) {
                m_club.KiCheckRoster(true);
                if (!m_linesByComputer)
                    completeOwnLines();
                fails = false;
            }
            // His own lines with something open: told once a day, with what is open; a run on without mending
            // them lets the assistant fill in what is open, keeping what he set.
            if (fails && !m_linesByComputer && eventStopShownToday(EVENT_STOP_LINEUP)) {
                completeOwnLines();
                fails = false;
            }
            if (fails) {
                markEventStop(EVENT_STOP_LINEUP);
                stop(m_club.id);
                if (m_linesByComputer) {
                    m_hooks.openRosterScreen(kActiveRoster);
                    m_hooks.showMessage(QStringLiteral("Attention!"), checkLineupText(true), QStringLiteral("OK"));
                } else {
                    // The lines editor, where what is open shows.
                    m_hooks.openLineupScreen();
                    m_hooks.showLongMessage(QStringLiteral("Attention!"),
                                            checkLineupText(false, lineupFaults(m_club)), QStringLiteral("OK"));
                }
                return;
            }
        }
    }
    // 5. and 6. Cleared waivers and the injury list.
    clearedWaivers();
    if (stopped())
        return;
    healthyOnInjuryList();
    if (stopped() || !m_rules)
        return;
    // 7. The contract maximum; its stop shows the manager's club.
    if (contractsOverMaximum()) {
        bool fails = true;
        if (m_rosterByComputer) {
            m_club.KiReleaseExcessContracts();
            fails = contractsOverMaximum() && isManagersClub();
        }
        if (fails) {
            stop(managersClubId());
            m_hooks.openRosterScreen(kActiveRoster);
            tell(QObject::tr("Contract Maximum limit exceeded"));
            return;
        }
    }
    // 8. The protected list.
    if (protectedListTooLong()) {
        bool fails = true;
        if (m_rosterByComputer) {
            m_club.KiClearPlayerProtectedList();
            fails = protectedListTooLong() && isManagersClub();
        }
        if (fails) {
            rosterStop(QObject::tr("Too many players on the Protected List"));
            return;
        }
    }
    // 9. The salary cap: the roster check's own request is settled with it.
    if (overSalaryCap()) {
        bool fails = true;
        if (m_rosterByComputer) {
            m_club.KiCheckRoster(true);
            m_club.rosterChanged = false;
            fails = overSalaryCap() && isManagersClub();
        }
        if (fails) {
            rosterStop(QObject::tr("Your Payroll exceeds the Salary Cap"));
            return;
        }
    }
    // 10. The salary floor. The stop says by how much and what reaches it, and it shows once a day: a payroll
    // that no signing of the day can lift (the money held for open offers, a market without players) must not
    // keep the calendar standing.
    if (underSalaryFloor()) {
        bool fails = true;
        if (m_rosterByComputer) {
            m_club.KiCheckRoster(true);
            fails = underSalaryFloor() && isManagersClub() && m_club.humanTeam;
        }
        if (fails && !floorStopShownToday()) {
            markFloorStop();
            rosterStopExplained(salaryFloorText());
            return;
        }
    }
    // 11. and 12. Foreigners and prospects.
    if (ruleByRosterCheck([this] { return tooManyForeigners(); }, QObject::tr("Too many foreigners on the Active Roster")))
        return;
    if (tooFewProspects()) {
        if (m_rosterByComputer) {
            m_club.KiCheckRoster(true);
            if (!tooFewProspects() || !isManagersClub() || !m_club.humanTeam)
                return;
        }
        stop(m_club.id);
        m_hooks.openRosterScreen(kActiveRoster);
        tell(QObject::tr("You need a least %1 player(s) under the age of %2")
                 .arg(m_rules->MinProspects)
                 .arg(m_rules->ProspectsAge),
             QObject::tr("Insufficient number of prospects!"));
    }
}

void ClubCheck::injuriesAndMessages()
{
    if (!ownerIsManager())
        return;
    CPersonal& manager = m_owner;
    const bool ownClub = &m_club == m_run.team;
    const CPlayer* injured = CPlayer::get(m_club.injuredPlayerToReport);
    const auto injuryStop = [&](const QString& text) {
        stop(m_club.id);
        m_hooks.openLineupScreen();
        tell(text.arg(injured->GetFullName()));
        m_club.injuredPlayerToReport = -1;
    };
    // The assistant who sets the lines mends them the day an injury comes, game or no game: nobody is asked to
    // check a lineup he does not set, and an injured player never waits dressed for the next game day.
    if (m_linesByComputer && !offSeason() && !m_club.HasNoInjuredPlayerDressed())
        dressAndBuild();
    const bool injuryStops = manager.breakOnInjury && injured && ownClub &&
                             injuryStopsAutoPlay(*injured, manager.injuryFilter);
    const bool dayToDayStops = !injuryStops && manager.breakOnDayToDayInjury && injured && ownClub &&
                               dayToDayStopsAutoPlay(*injured, manager.dayToDayFilter);
    if ((injuryStops || dayToDayStops) && m_linesByComputer) {
        m_club.injuredPlayerToReport = -1;
    } else if (injuryStops) {
        injuryStop(QObject::tr("%1 is injured! Please check your lineup."));
        return;
    } else if (dayToDayStops) {
        injuryStop(QObject::tr("%1 has a day-to-day injury! Please check your lineup."));
        return;
    }
    if (manager.breakOnInjuryListReturn && m_club.returnedPlayerToReport >= 0) {
        // A player who is no more is not reported, nor, to a manager who moves his own players, one he has
        // already taken off the injury list.
        const CPlayer* returned = CPlayer::get(m_club.returnedPlayerToReport);
        if (!returned || (!m_rosterByComputer && returned->RosterStatus != 1))
            m_club.returnedPlayerToReport = -1;
    }
    if (manager.breakOnInjuryListReturn && m_club.returnedPlayerToReport >= 0) {
        const QString name = playerName(m_club.returnedPlayerToReport, false);
        if (!m_rosterByComputer || !m_linesByComputer) {
            m_club.returnedPlayerToReport = -1;
            rosterStop((!m_rosterByComputer ? QObject::tr("%1 is ready to return from the injury list!")
                                            : QObject::tr("%1 has returned from the injury list!"))
                           .arg(name));
            return;
        }
    }
    if (manager.breakOnPersonalMessage && m_club.unreadMessageFlag) {
        m_club.unreadMessageFlag = false;
        stop(m_club.id);
        m_hooks.openManagerNews();
        if (m_run.mode != PROGRESS_CONTINUE)
            m_hooks.showLongMessage(
                QObject::tr("Attention!"),
                QObject::tr("You have some unread messages. <br> <br> If you don't want to receive these reminders, "
                            "you can unselect the 'Exit Auto-Play...' options for them in the Manager Options menu."),
                QObject::tr("Ok"));
        return;
    }
    if (manager.stopSimulation == 2) {
        m_club.unreadMessageFlag = false;
        manager.stopSimulation = 0;
        stop(m_club.id);
        m_hooks.openManagerNews();
        tell(QObject::tr("You have been released!"));
    }
}

void ClubCheck::tradeProposal()
{
    if (!m_owner.breakOnTradeProposal || !m_club.tradeOfferFlag || !ownerIsManager() ||
        m_club.IsAiControlled(kTradesTask))
        return;
    m_club.tradeOfferFlag = false;
    stop(m_club.id);
    m_hooks.openManagerNews();
    if (m_run.mode != PROGRESS_CONTINUE)
        tell(QObject::tr("You have received a trade offer. Please check your inbox!"));
}

// Returns whether the released-player news applied (the expansion protection then waits for another day).
bool ClubCheck::rosterMoves()
{
    if (!ownerIsManager() || m_rosterByComputer || m_linesByComputer)
        return false;
    const auto organisationOf = [](int32_t playerId) {
        const CPlayer* player = CPlayer::get(playerId);
        return player ? CTeam::get(player->GetFranchiseId()) : nullptr;
    };
    if (m_club.calledUpPlayer >= 0) {
        const CTeam* organisation = organisationOf(m_club.calledUpPlayer);
        const QString name = playerName(m_club.calledUpPlayer, true);
        m_club.calledUpPlayer = -1;
        if (organisation) {
            rosterStop(QObject::tr("%1 was called up to %2! Please check your roster.").arg(name, organisation->GetName()));
            return false;
        }
    }
    if (m_club.sentDownPlayer >= 0) {
        const CTeam* organisation = organisationOf(m_club.sentDownPlayer);
        const QString name = playerName(m_club.sentDownPlayer, true);
        m_club.sentDownPlayer = -1;
        if (organisation) {
            rosterStop(QObject::tr("%1 has sent down %2! Please check your roster.").arg(organisation->GetName(), name));
            return false;
        }
    }
    if (m_club.releasedPlayer >= 0) {
        const QString name = playerName(m_club.releasedPlayer, true);
        m_club.releasedPlayer = -1;
        rosterStop(QObject::tr("%1 has been released! Please check your roster.").arg(name));
        return true;
    }
    return false;
}

void ClubCheck::expansionProtection()
{
    if (!ownerIsManager() || !m_run.team || !eventToday(kProtectionDeadline, &m_league) ||
        !m_club.protectedList.isEmpty() || m_club.protectionSent)
        return;
    // With the computer drafting for the club, the computer names the players to protect instead of the manager.
    if (m_club.IsAiControlled(kDraftTask)) {
        m_club.KiBuildProtectedList(m_league.GetCurrentExpansionDraft(), false);
        return;
    }
    if (eventStopShownToday(EVENT_STOP_PROTECTION))
        return;
    markEventStop(EVENT_STOP_PROTECTION);
    stop(managersClubId());
    m_hooks.openProtectPlayersScreen();
    tell(QObject::tr("Please select the players you want to protect."), QObject::tr("Expansion Draft!"));
}

void ClubCheck::calendarDays(const Draft* initialDraft, const Draft* currentDraft)
{
    if (!ownerIsManager() || !m_run.team)
        return;
    const bool managerDrafts = !m_club.IsAiControlled(kDraftTask);
    if (eventToday(kPlayerReleases, &m_league) && !eventStopShownToday(EVENT_STOP_RELEASES)) {
        markEventStop(EVENT_STOP_RELEASES);
        stop(managersClubId());
        m_hooks.openRemovePlayersScreen();
        tell(QObject::tr("Please select the players you want to release."), QObject::tr("Release Players!"));
        return;
    }
    // Told once a day; while a pick of his club is still to be made the day waits for him, as on an entry draft's
    // day: the day's end would make his picks for him. The run ends on the draft's page, where he makes them.
    if (initialDraft && !initialDraft->m_bFinished && managerDrafts && eventToday(kInitialDraftDay, &m_league) &&
        (managerHasPickLeft(*initialDraft) || !eventStopShownToday(EVENT_STOP_INITIAL_DRAFT))) {
        markEventStop(EVENT_STOP_INITIAL_DRAFT);
        stop(managersClubId());
        m_hooks.selectDraft(m_league.m_iInitialDraftIndex);
        m_hooks.openDraftScreen();
        tell(QObject::tr("The Initial Draft is today. Please finish the draft."), QObject::tr("Initial Draft!"));
        return;
    }
    if (currentDraft && !currentDraft->m_bFinished && managerDrafts && eventToday(kExpansionDraftDay, &m_league) &&
        (managerHasPickLeft(*currentDraft) || !eventStopShownToday(EVENT_STOP_EXPANSION_DRAFT))) {
        markEventStop(EVENT_STOP_EXPANSION_DRAFT);
        stop(managersClubId());
        m_hooks.selectDraft(currentDraft->m_iId);
        m_hooks.openDraftScreen();
        tell(QObject::tr("The Expansion Draft is today. Please finish the draft."), QObject::tr("Expansion Draft!"));
        return;
    }
    draftDay(false);
}

void ClubCheck::draftDay(bool onlyWithPicksLeft)
{
    if (!ownerIsManager() || !m_run.team || m_club.IsAiControlled(kDraftTask))
        return;
    const Draft* first = draftAt(m_league.m_iDraftIndex);
    const Draft* second = draftAt(m_league.m_iSecondDraftIndex);
    // The draft day waits for the manager while a pick of his club is still to be made: the day's end would make
    // it for him. Once his picks are made (or the draft screen finished the draft) it is told once and the day
    // runs on.
    const bool picksLeft = (first && managerHasPickLeft(*first)) || (second && managerHasPickLeft(*second));
    if (onlyWithPicksLeft && !picksLeft)
        return;
    if ((first || second) && isManagerDraftDay() && (picksLeft || !eventStopShownToday(EVENT_STOP_DRAFT_DAY))) {
        markEventStop(EVENT_STOP_DRAFT_DAY);
        m_run.stop = true;
        m_run.openedOwnScreen = true;
        if (first && draftOpen(*first))
            m_hooks.selectDraft(first->m_iId);
        else if (second && draftOpen(*second))
            m_hooks.selectDraft(second->m_iId);
        m_hooks.openDraftScreen();
        tell(QObject::tr("It's draft day in the %1. Please finish the draft.").arg(m_league.GetAbbreviation()));
    }
}

void ClubCheck::captains()
{
    if (!ownerIsManager() || offSeason() || !m_club.HasGameToday() ||
        (m_club.captain >= 0 && m_club.firstAlternateCaptain >= 0 && m_club.secondAlternateCaptain >= 0))
        return;
    if (m_rosterByComputer) {
        m_club.KiAssignCaptains(true, false);
        return;
    }
    stop(m_club.id);
    m_hooks.showLongMessage(QObject::tr("Attention!"),
                            QObject::tr("Please select your captains by right-clicking their names on the roster "
                                        "screen.  You need to have one captain and two alternates."),
                            QObject::tr("Ok"));
}

}  // namespace

bool injuryStopsAutoPlay(const CPlayer& player, int filter)
{
    static constexpr uint16_t kDaysOut[] = {0, 3, 5, 7, 14, 21, 30, 60};
    if (player.GetInjuryId() < 0 || filter < 0 || filter > 7)
        return false;
    return player.GetInjuryDaysLeft() >= kDaysOut[filter];
}

bool dayToDayStopsAutoPlay(const CPlayer& player, int filter)
{
    if (player.GetInjuryId() < 0)
        return false;
    if (filter == 0)
        return player.InjuryRecovering;
    return filter >= 1 && filter <= 4 && player.InjuryStage == filter;
}

bool isManagerDraftDay()
{
    const HumanSide human = findHumanSide();
    if (!human.team || !human.league)
        return false;
    const QDate now = today();
    const Draft* first = draftAt(human.league->m_iDraftIndex);
    const Draft* second = draftAt(human.league->m_iSecondDraftIndex);
    if (first && !first->m_bFinished && first->GetDate() == now)
        return true;
    if (!second || second->m_bFinished)
        return false;
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    return (historical ? second->GetDate().addYears(-1) : second->GetDate()) == now;
}

bool checkDraftDayPicks(ContinueRun& run, ContinueDriverHooks& hooks)
{
    if (run.stop || !run.manager || !run.team || !isManagerDraftDay())
        return false;
    CLeague* league = CLeague::get(run.team->GetLeagueId());
    if (!league || !league->m_bPlayable)
        return false;
    ClubCheck check(run, hooks, *run.manager, *run.team, *league);
    check.draftDay(true);
    return run.stop;
}

void checkClubStops(ContinueRun& run, ContinueDriverHooks& hooks, const Draft* initialDraft, const Draft* currentDraft)
{
    for (CPersonal* owner : qAsConst(g_HumanManagerList)) {
        if (!owner)
            continue;
        CTeam* own = CTeam::get(owner->GetTeamId());
        if (!own)
            continue;
        QList<CTeam*> clubs{own};
        clubs += own->GetFarmTeams(false);
        for (CTeam* club : qAsConst(clubs)) {
            CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
            if (!league || !league->m_bPlayable)
                continue;
            ClubCheck check(run, hooks, *owner, *club, *league);
            // The waiver claims are told even after a stop: each claim is news once.
            check.waiverClaim();
            if (check.stopped())
                continue;
            check.contractExtensions();
            if (check.stopped())
                continue;
            check.readinessAndRules();
            if (check.stopped())
                continue;
            check.injuriesAndMessages();
            if (check.stopped())
                continue;
            check.tradeProposal();
            if (check.stopped())
                continue;
            // A released player's news always stops; the expansion protection then waits for another run.
            check.rosterMoves();
            if (check.stopped())
                continue;
            check.expansionProtection();
            if (check.stopped())
                continue;
            check.calendarDays(initialDraft, currentDraft);
            if (check.stopped())
                continue;
            check.captains();
        }
    }
}
