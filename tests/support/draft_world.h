// A fixture for the draft screens: the managed calendar world with full rosters, a general manager at every club,
// thirty draft-age prospects and an entry draft of its first league on today's date, its order one round of the
// clubs in list order repeated for every round; the human manager runs the first club and keeps the draft task.
#pragma once

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/managed_calendar_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QList>

namespace rkv_test {

// The draft over a given fixture world and its human manager.
class DraftSetup
{
public:
    DraftSetup(FixtureWorld& w, CPersonal* manager, int rounds = 2, int prospectCount = 30) : world(w)
    {
        league = w.league;
        league->m_bPlayable = true;
        league->m_dLevel = 1.0;
        league->m_iDraftIndex = 0;
        w.generateRosters(5);
        // Room on the reserve list for every pick.
        w.rules->PlayerProtectedList = 99;
        for (CTeam* team : w.teams) {
            team->playerBudget = 30000000;
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        }
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        manager->aiDraft = false;
        own = w.teams.first();
        own->generalManagerId = manager->id;
        own->humanTeam = true;
        for (int i = 0; i < prospectCount; ++i) {
            CPlayer* player = w.addFictionalPlayer(nullptr, i % 5, i % 6, 5, 18);
            player->teamId = -1;
            player->FranchiseId = -1;
            player->birthDate = QDate(2002, 3, 1);
            prospects << player;
        }
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Fixture Entry Draft");
        draft->m_nRounds = uint16_t(rounds);
        draft->m_Date = FixtureWorld::kToday;
        for (CPlayer* player : qAsConst(prospects))
            draft->m_lPool << player;
        draft->m_nPicksPerRound = uint16_t(w.teams.size());
        for (int round = 0; round < rounds; ++round)
            for (const CTeam* team : qAsConst(w.teams))
                draft->m_vOrder << team->id;
        g_DraftList << draft;
        for (CTeam* team : w.teams)
            team->InitDraftPicks(false);
        g_SelectedDraftId = 0;
        g_CurrentLeagueId = uint16_t(league->m_iId);
    }
    ~DraftSetup()
    {
        g_DraftList.removeAll(draft);
        delete draft;
        for (CPersonal* person : qAsConst(staff)) {
            g_PersonalList.removeAll(person);
            delete person;
        }
        g_SelectedDraftId = -1;
        g_CurrentLeagueId = 0xFFFF;
    }
    DraftSetup(const DraftSetup&) = delete;
    DraftSetup& operator=(const DraftSetup&) = delete;

    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->evaluateAbilities = person->evaluatePotential = 15;
        person->playerManagement = 10;
        g_PersonalList.append(person);
        staff << person;
        return person;
    }
    // The players this draft gave a club this year.
    QList<CPlayer*> draftedBy(const CTeam* team) const
    {
        QList<CPlayer*> picked;
        for (CPlayer* player : qAsConst(prospects))
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
                if (player->GetDraftHistoryValue(row, 0) == draft->m_iId && player->GetDraftHistoryValue(row, 4) == team->id)
                    picked << player;
        return picked;
    }
    int draftedCount() const
    {
        int count = 0;
        for (CPlayer* player : qAsConst(prospects))
            count += player->GetDraftHistoryCount() > 0 ? 1 : 0;
        return count;
    }

    FixtureWorld& world;
    CLeague* league = nullptr;
    CTeam* own = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> prospects;
    QList<CPersonal*> staff;
};

// The draft in the managed calendar world (its first club the manager's).
class DraftWorld
{
public:
    explicit DraftWorld(int rounds = 2, int prospectCount = 30)
        : setup(calendar.world, calendar.manager, rounds, prospectCount), league(setup.league), own(setup.own),
          draft(setup.draft), prospects(setup.prospects)
    {
    }
    QList<CPlayer*> draftedBy(const CTeam* team) const { return setup.draftedBy(team); }
    int draftedCount() const { return setup.draftedCount(); }

    ManagedCalendarWorld calendar;
    DraftSetup setup;
    CLeague* league;
    CTeam* own;
    Draft* draft;
    QList<CPlayer*>& prospects;
};

}  // namespace rkv_test
