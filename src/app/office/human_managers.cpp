// The human managers: the list, adding, removing and moving one, the password check, the switch and first reports.
#include "app/office/human_managers.h"

#include "database/database.h"
#include "database/name_draw.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/teams/team_hiring_support.h"
#include "world/world_lookups.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Manages the people flagged as human managers inside the global person list, where a manager's
// position serves as his id. Removing and moving need the manager in control to be a commissioner,
// and report an empty string on success or a translated reason on refusal. Activating one points
// the global manager, team, league and nation selection at his club, or at fallbacks when he has
// none in a league. writeAddedManagerReports then gives a club its first scout reports, reporting
// progress through optional callbacks.
QString tr(const char* text)
{
    return QCoreApplication::translate("HumanManagers", text);
}

CPersonal* managerInControl()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// Reuses an entry that exists and adds one only when the search finds none. The search is the same
// for first and last names; the function passed in decides which list grows.
NameEntry* nameEntry(const QString& text, NameEntry* (*add)(const QString&))
{
    if (NameEntry* entry = FindNameEntry(text, false, -1))
        return entry;
    return add(text);
}

uint16_t newManagerNation()
{
    // The fixed index is used only if the nation list is long enough. Otherwise the nation of the
    // manager in control is taken if it is in range, and 0 is the last resort.
    constexpr int kNewManagerNation = 174;
    if (kNewManagerNation < g_NationList.size())
        return kNewManagerNation;
    if (const CPersonal* inControl = managerInControl())
        if (inControl->GetNationIndex() < g_NationList.size())
            return inControl->GetNationIndex();
    return 0;
}

bool activePlayer(const CPlayer* player)
{
    return player && !player->retired && !player->IsSlotFree();
}

}  // namespace

QList<CPersonal*> humanManagers()
{
    QList<CPersonal*> list;
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->humanManager)
            list.append(person);
    return list;
}

QList<HumanManagerRow> humanManagerRows()
{
    QList<HumanManagerRow> rows;
    for (CPersonal* manager : humanManagers()) {
        HumanManagerRow row;
        // The position in g_PersonalList is the number humanManagerById looks up.
        row.id = int32_t(g_PersonalList.indexOf(manager));
        row.name = manager->GetFullName().trimmed().isEmpty() ? QStringLiteral("-") : manager->GetFullName();
        const CTeam* team = CTeam::get(manager->GetTeamId());
        row.team = team ? team->GetFullName(-1) : QStringLiteral("-");
        rows.append(row);
    }
    return rows;
}

CPersonal* humanManagerById(int32_t id)
{
    return CPersonal::get(id);
}

bool humanManagersEditable()
{
    const CPersonal* inControl = managerInControl();
    return inControl && inControl->commissionerMode;
}

CPersonal* addHumanManager()
{
    auto* manager = new CPersonal;
    // Appended before the id is set, since the id is the new last position: in a list that held
    // 500 people he gets 500.
    g_PersonalList.append(manager);
    manager->id = g_PersonalList.size() - 1;
    manager->humanManager = true;
    manager->nation = newManagerNation();
    manager->job = JOB_GM_HEAD_COACH;
    manager->SetFirstName(nameEntry(QStringLiteral("Joe"), &AddFirstName));
    manager->SetLastName(nameEntry(QStringLiteral("Average"), &AddLastName));
    manager->SetBirthDate(1980, 1, 1);
    manager->AddStandardPhilosophies();
    // The team tasks are his own (false: not handed to the assistant).
    manager->aiLineups = false;
    manager->aiRosterMoves = false;
    manager->aiTransactions = false;
    manager->aiTrades = false;
    manager->aiTactics = false;
    return manager;
}

QString removeHumanManager(CPersonal* manager)
{
    if (!humanManagersEditable())
        return tr("Only a commissioner can remove a manager.");
    if (!manager || !manager->humanManager)
        return tr("This is no human manager.");
    if (manager == managerInControl())
        return tr("The manager in control cannot be removed.");
    // Only the flag and the password go; the person stays in the list, so the positions that serve
    // as ids do not shift.
    manager->humanManager = false;
    manager->usePassword = false;
    manager->passwordVerifier.clear();
    // The club is fetched before LeaveTeam, because it is needed afterwards to look at the posts
    // he left. A negative id marks a post as vacant, and only a vacant post starts its hiring
    // chain.
    if (CTeam* club = CTeam::get(manager->GetTeamId())) {
        manager->LeaveTeam();
        if (club->generalManagerId < 0)
            team_hiring::runGeneralManagerChain(*club, true);
        if (club->headCoachId < 0)
            team_hiring::runHeadCoachChain(*club);
    }
    return QString();
}

QString moveHumanManager(CPersonal* manager, CTeam* team)
{
    if (!humanManagersEditable())
        return tr("Only a commissioner can move a manager to another team.");
    if (!manager || !manager->humanManager)
        return tr("This is no human manager.");
    if (!team)
        return QString();  // "Start Unemployed" changes nothing
    if (team->id == manager->GetTeamId())
        return QString();
    // Keeps a club to one human manager. The manager being moved is left out of the comparison.
    for (const CPersonal* other : humanManagers())
        if (other != manager && other->GetTeamId() == team->id)
            return tr("%1 is run by %2 already.").arg(team->GetFullName(-1), other->GetFullName());
    if (!manager->TakeOverTeam(team))
        return tr("%1 has no owner or general manager to hand the team over.").arg(team->GetFullName(-1));
    return QString();
}

bool humanManagerPasswordAccepted(const CPersonal* manager, const QString& typed)
{
    if (!manager)
        return false;
    // With the password switched off, or none stored, any typed text is accepted, even an empty
    // one.
    if (!manager->usePassword || manager->passwordVerifier.isEmpty())
        return true;
    if (manager->CheckPassword(typed))
        return true;
    // The commissioner's password opens other managers too. The search ends at the first
    // commissioner in the list, and one without a password of his own does not open anybody
    // else's.
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->commissionerMode)
            return person->usePassword && !person->passwordVerifier.isEmpty() && person->CheckPassword(typed);
    return false;
}

void activateHumanManager(CPersonal* manager)
{
    if (!manager)
        return;
    // These globals are what managerInControl and the rights checks here read, so the switch takes
    // effect at once.
    g_CurrentManagerIndex = int32_t(g_PersonalList.indexOf(manager));
    g_NationalTeamsView = false;
    const CTeam* team = CTeam::get(manager->GetTeamId());
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    if (team && league) {
        g_CurrentTeam = team->id;
        g_CurrentLeagueId = uint16_t(league->GetId());
        const uint16_t nation = league->GetNationIndex();
        // A league nation outside the list leaves the selected nation as it was.
        g_SelectedNationIndex = nation < g_NationList.size() ? nation : g_SelectedNationIndex;
        return;
    }
    const int usa = findNationByName(QStringLiteral("The United States"));
    // Reached without a club, or with a club that has no league. The nation falls back to the
    // first in the list, or 0xFFFF when the list is empty.
    g_SelectedNationIndex = uint16_t(usa >= 0 ? usa : (g_NationList.isEmpty() ? 0xFFFF : 0));
    // A club without a league is still selected; without a club the first team stands in, and -1
    // means there are no teams.
    g_CurrentTeam = team ? team->id : (g_TeamList.isEmpty() ? -1 : g_TeamList.first()->id);
    g_CurrentLeagueId = 0;
}

int humanManagerScoutingStep(int activePlayers)
{
    // Coarser steps keep the number of updates low: 1000 players give 10 updates, 1001 give 5.
    return activePlayers <= 1000 ? 100 : 250;
}

void writeAddedManagerReports(CTeam& club, const JobChangeProgress& progress)
{
    CLeague* league = CLeague::get(club.GetLeagueId());
    if (!league)
        return;
    // Prospects in the pool get reports only while the draft is still open.
    if (Draft* draft = Draft::get(league->GetDraftIndex()))
        if (!draft->m_bFinished)
            for (CPlayer* player : qAsConst(draft->m_lPool))
                if (player)
                    club.GenerateScoutReport(player);

    // Counted in a pass of its own, because both the step size and the progress length must be
    // known before the scouting starts.
    int active = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (activePlayer(player))
            ++active;
    const int step = humanManagerScoutingStep(active);
    if (progress.open)
        progress.open(active / step);
    const bool fictional = g_WorldState && g_WorldState->game_mode == 1;
    const QString text = tr("Scouting Players");
    int counted = 0;
    int updates = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!activePlayer(player))
            continue;
        // The counter comes first in the condition so that it advances even without a step
        // callback. It also runs before the skips below, so players who get no report still move
        // the progress. With 950 players the length is 9 and the updates are numbered 0 to 9.
        if (counted++ % step == 0 && progress.step)
            progress.step(updates++, text);
        const bool rights = player->GetLeagueRightsTeam(league->GetId()) == club.id;
        // Outside game mode 1 a player needs an organisation, and that must be in this league
        // unless the club holds his rights. In game mode 1 every active player goes on.
        if (!fictional) {
            const CTeam* organisation = CTeam::get(player->GetFranchiseId());
            if (!organisation || (organisation->GetLeagueId() != league->GetId() && !rights))
                continue;
        }
        CPersonal* scout = CPersonal::get(club.GetBestScout(true));
        const bool close = player->GetFranchiseId() == club.id || player->GetTeamId() == club.id || rights;
        // Players of the club, its organisation or its rights list get 4 passes. For others the
        // random sum is cut to a whole number, and the random generator is used only for them.
        const int passes = close ? 4 : int(2.0 + g_Random.randScaled(2.0));
        ScoutReport* report = club.GetScoutReport(player);
        if (!report) {
            if (!scout)
                continue;
            report = new ScoutReport;
            report->teamId = club.id;
            report->playerId = player->id;
            player->ScoutReports.append(report);
            // Taken after the append, so it is the report's own position in the player's list.
            report->reportIndex = player->ScoutReports.size() - 1;
            // Only the first pass on a new report sends true for the fourth argument; passes on an
            // existing report always send false.
            for (int n = 0; n < passes; ++n)
                report->GenerateText(player, &club, scout, n == 0, true);
            continue;
        }
        for (int n = 0; n < passes; ++n)
            report->GenerateText(player, &club, scout, false, true);
    }
    if (progress.close)
        progress.close();
    // Runs as a second pass so that all reports of this call exist before the first comparison
    // text is made. It covers the whole player list, including players skipped above who already
    // had a report from this club.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (ScoutReport* report = player ? club.GetScoutReport(player) : nullptr)
            report->GenerateComparisonText();
}
