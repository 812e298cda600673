// A modern game's start: the world plays forward to the manager's pre-season, or the expansion club re-drafts.
#include "newgame/game_initialiser.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <algorithm>
#include <cmath>

namespace {

// Two separate routines work on the global world lists, and both find the club they serve through
// g_CurrentManagerIndex. simulateToStartDate steps the world one day at a time: the leagues' phase
// changes run first, then the day itself, then the date moves, until a league's phase change or a
// date ends the loop. runExpansionDraft registers a draft, applies a list of club and player
// numbers to the rosters, has the pooled players scouted and enters the draft as a league event.
constexpr int32_t kPreseasonStart = 12;
constexpr int32_t kRegularSeasonStart = 14;
constexpr int32_t kDraftEvent = 8;

// Without a world state this yields an invalid date, whose year is 0 and whose day distances are
// 0, so a caller can compute with it before checking g_WorldState.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The league's start-of-phase steps on the days just before its pre-season or regular season; true when this
// league is the manager's and its pre-season is due (the last day to play).
bool runLeagueStarts(DATABASE& db, CLeague& league, const CLeague* managerLeague)
{
    bool lastDay = false;
    // The pre-season test comes first and the regular-season test hangs on its else, so a league
    // with both events inside the window gets just the pre-season steps on that day.
    if (db.IsLeagueEventWithinDays(kPreseasonStart, league.m_iId, 2)) {
        lastDay = &league == managerLeague;
        league.StartPreseason();
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || team->GetLeagueId() != league.m_iId)
                continue;
            // The addresses of the four tactic fields stand in slot order, so the number passed to
            // KiChooseTactic also picks the field that receives the result: slot 2 fills
            // powerPlayTactic. Reordering the array would put tactics in the wrong fields.
            CTactic** tacticSlots[4] = {&team->offenceTactic, &team->defenceTactic, &team->powerPlayTactic,
                                  &team->penaltyKillTactic};
            for (int slot = 0; slot < 4; ++slot)
                *tacticSlots[slot] = CTactic::get(team->KiChooseTactic(slot));
        }
    } else if (db.IsLeagueEventWithinDays(kRegularSeasonStart, league.m_iId, 2)) {
        league.m_nSeasonPhase = SEASON_REGULAR;
        league.CalculateRatingLevels();
        // A tournament that already has a host keeps it. That matters when several leagues take
        // part in one tournament: the first to reach this step settles the host and the later ones
        // pass over it.
        for (CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament && tournament->m_iType == 38 && !tournament->m_pHostTeam &&
                tournament->IncludesLeague(league.m_iId))
                tournament->CalculateHostTeam();
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->GetLeagueId() == league.m_iId)
                team->injuryDays = 0;
    }
    return lastDay;
}

}  // namespace

int GameInitialiser::simulateToStartDate(QDate lastDate)
{
    // Every link from manager to club to league may be missing. A missing club ends the call
    // early; a missing league just means that no league can report the last day, so the dates
    // alone end the loop.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* club = manager ? CTeam::get(manager->teamId) : nullptr;
    const CLeague* managerLeague = club ? CLeague::get(club->GetLeagueId()) : nullptr;

    const QDate start = today();
    const QDate target(start.year(), 9, 20);
    // The bar's count is a day count; a target already past counts none.
    m_progress.open(int(std::clamp<qint64>(start.daysTo(target), 0, 65535)));
    if (!club || !m_db || !g_WorldState) {
        m_progress.close();
        return 0;
    }

    // A start after 17 September stops at the manager's pre-season, which may be past or missing: a last date
    // keeps the loop finite.
    const QDate stopDate(start.year(), 9, 17);
    // A start on 1 July gets 17 September of the same year as its last date. A start on 17
    // September or later gets the same day a year on, and the manager's pre-season normally ends
    // the loop long before that.
    if (!lastDate.isValid())
        lastDate = start < stopDate ? stopDate : start.addYears(1);

    // Playing forward is not a saved game's day: no autosave on the way.
    const uint16_t autosave = g_GameSettings ? g_GameSettings->autosave_frequency : 4;
    // The old value was read above and is put back after the loop. Any new way out of the function
    // between the two has to restore it as well, or the changed setting stays in the player's
    // game.
    if (g_GameSettings)
        g_GameSettings->autosave_frequency = 4;

    const QString text = QCoreApplication::translate("GameInitialiser", "Sim to Start Date");
    int days = 0;
    bool lastDay = false;
    // When a league sets lastDay, the rest of that pass still runs, so the day is played and the
    // date moves once more before the loop ends.
    while (!lastDay && today() < lastDate) {
        m_progress.update(++days, text);
        for (CLeague* league : qAsConst(g_LeagueList)) {
            if (!league || !league->m_bActive || !league->m_bPlayable)
                continue;
            // The call stands to the left of the || on purpose: with lastDay first,
            // short-circuiting would skip the start-of-phase steps of the leagues listed after the
            // manager's.
            lastDay = runLeagueStarts(*m_db, *league, managerLeague) || lastDay;
        }
        // The day advance runs the central scouts' day, starts the national-team tournaments due tomorrow, plays
        // nothing and moves the date.
        if (g_CSim)
            g_CSim->simulateDay(true);
        AdvanceWorldDate();
        // The test follows the date change, so a game that begins on 17 September does not stop at
        // once. It also ends the loop when the caller passed a later lastDate.
        if (today() == stopDate)
            break;
    }

    if (g_GameSettings)
        g_GameSettings->autosave_frequency = autosave;
    m_progress.close();
    return days;
}

void GameInitialiser::runExpansionDraft(const QString& listFile)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* expansion = manager ? CTeam::get(manager->teamId) : nullptr;
    if (!expansion || !g_WorldState)
        return;
    expansion->workingFlag2 = true;

    auto* draft = new Draft;
    const CLeague* league = CLeague::get(expansion->GetLeagueId());
    draft->m_sName = QCoreApplication::translate("GameInitialiser", "%1 Expansion Draft")
                         .arg(league ? league->GetAbbreviation() : QString())
                         .trimmed();
    // The id is the list size before the append, which makes it the draft's own index in
    // g_DraftList; the append must follow without another draft being added in between.
    draft->m_iId = g_DraftList.size();
    draft->m_Date = QDate(g_WorldState->current_year, 8, 5);
    draft->m_nRounds = 30;
    draft->m_nSeasonYear = uint16_t(today().year());
    draft->m_nPicksPerRound = 1;
    // The order has one entry per pick: 30 rounds of one pick make 30 entries, all for the
    // expansion club. Changing the rounds or the picks per round means changing this length too.
    draft->m_vOrder = QVector<int32_t>(30, expansion->id);
    draft->m_bExpansionDraft = true;
    draft->m_iReserved0 = 0;
    draft->m_nReserved1 = 1;
    draft->m_nProtectGoalies = 3;
    draft->m_nProtectSkaters = 4;
    draft->m_nProtectForwards = 14;
    draft->m_nProtectDefencemen = 9;
    g_DraftList.append(draft);

    // Moves a player between two organisations. The old club's rosters, lines, captaincy and
    // expiring list are cleared before the player's ids change, and the new club's roster and
    // jersey number follow once they point to it. A contract with one year left is entered in the
    // new club's expiring list, so that list keeps matching its roster.
    auto moveTo = [](CPlayer& player, CTeam& from, CTeam& to) {
        Contract* contract = player.GetContract(false, false);
        player.RemoveFromFranchiseRoster();
        from.RemoveFromLines(player.id);
        from.RemoveCaptain(player.id);
        from.RemoveFromRosterLists(&player);
        from.expiringContracts.removeOne(player.id);
        player.FranchiseId = to.id;
        player.teamId = to.id;
        player.SetLeagueRightsTeam(0, to.id);
        if (contract)
            contract->TeamId = to.id;
        to.AddToFranchiseRoster(&player);
        if (contract && contract->GetYearsLeft() == 1)
            to.expiringContracts.append(player.id);
        to.AssignJerseyNumber(&player);
    };

    // If the list cannot be opened, the pool stays empty, but the draft remains registered and its
    // event is still added.
    QFile file(listFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char(','));
            if (fields.size() < 2)
                continue;
            // A line "12,3456" assigns the player with external id 3456 to club 12. Further fields
            // are ignored, and a line with fewer than two is skipped.
            const int32_t teamId = fields.at(0).trimmed().toInt();
            CPlayer* player = CPlayer::findByExternalId(fields.at(1).trimmed().toInt());
            if (!player)
                continue;
            draft->m_lPool.append(player);
            CTeam* team = CTeam::get(teamId);
            CTeam* organisation = CTeam::get(player->FranchiseId);
            // The expansion club's own players go to the club on their line, or are released when
            // no such club exists. Other players move only if both clubs exist and differ.
            if (player->FranchiseId == expansion->id) {
                if (team)
                    moveTo(*player, *expansion, *team);
                else
                    expansion->ReleasePlayer(player, false);
            } else if (teamId != player->FranchiseId && organisation && team) {
                moveTo(*player, *organisation, *team);
            }
            // This runs for players who did not move too, so league rights follow the list in
            // every case, with -1 for an unknown club.
            player->SetLeagueRightsTeam(0, team ? teamId : -1);
        }
    }

    CPersonal* scout = CPersonal::get(expansion->GetBestScout(true));
    // Reports are written after all moves. A new one takes its index from the list size before the
    // append and gets four texts, the first with a different flag from the other three; without a
    // scout no new report is made.
    for (CPlayer* player : qAsConst(draft->m_lPool)) {
        ScoutReport* report = expansion->GetScoutReport(player);
        if (!report && scout) {
            report = new ScoutReport;
            report->teamId = expansion->id;
            report->reportIndex = player->ScoutReports.size();
            report->playerId = player->id;
            player->ScoutReports.append(report);
            report->GenerateText(player, expansion, scout, true, true);
            for (int i = 1; i < 4; ++i)
                report->GenerateText(player, expansion, scout, false, true);
        } else if (report) {
            for (int i = 0; i < 4; ++i)
                report->GenerateText(player, expansion, scout, false, true);
        }
    }

    // The byte array made by toLocal8Bit lives until the end of this statement, so the pointer to
    // the name is valid only during the call.
    m_db->AddLeagueEvent(draft->m_Date, kDraftEvent, 0, draft->m_sName.toLocal8Bit().constData(), -1);
}
