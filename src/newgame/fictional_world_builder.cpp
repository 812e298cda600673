// The fictional world builder's state, its move to the next level and the naming and parent-club steps.
#include "newgame/fictional_world_builder.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Keeps the wizard's state between its pages and carries out the steps that build no clubs:
// naming, choosing parent clubs and moving on to the next level. A step called out of turn, judged
// by currentStep, returns a failure before it changes anything. Naming leads from step 1 to step 2
// for the farm level and to step 3 for the others, the parent step from 2 to 3, and a new level
// starts again at 0 from step 5. Clubs to be named are picked by the leagues of the current level,
// so those of earlier levels stay as they are.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Division slots named by the nine editor rows: three divisions in each of three conferences.
constexpr int kDivisionEditorSlots[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};

}  // namespace

FictionalWorldBuilder::FictionalWorldBuilder(const QString& quickStartFolder, const QString& savedGamesFolder,
                                             ProgressSink& progress, UserMessages& messages)
    : m_quickStartFolder(quickStartFolder), m_savedGamesFolder(savedGamesFolder), m_progress(progress), m_messages(messages)
{
    // A fictional world runs on its own, without historical imports.
    if (g_WorldState)
        g_WorldState->game_mode = 1;
}

FictionalWorldBuilder::~FictionalWorldBuilder()
{
    // Kept tournaments that never joined the world (those that did are no longer listed here).
    for (CTournament* tournament : qAsConst(baseTournaments))
        if (tournament) {
            tournament->ClearGames();
            delete tournament;
        }
}

int32_t FictionalWorldBuilder::newTeamId(int32_t storedId) const
{
    // The list is flat and read two entries at a time: with {7, 0, 12, 1} the stored id 12 gives
    // 1. The bound i + 1 keeps the read of the second half inside the list, and the first pair
    // wins if an id is stored twice.
    for (int i = 0; i + 1 < teamIdMap.size(); i += 2)
        if (teamIdMap.at(i) == storedId)
            return teamIdMap.at(i + 1);
    return -1;
}

LeagueStructure FictionalWorldBuilder::firstLeagueStructure() const
{
    LeagueStructure structure;
    structure.numConferences = numConferences[0];
    structure.numDivisions = numDivisions[0];
    structure.numberOfGames = numberOfGames[0];
    structure.numberOfInterConfGames = numberOfInterConfGames[0];
    structure.numberOfInterDivGames = numberOfInterDivGames[0];
    structure.teamsPerGroup = teamsPerGroup[0];
    return structure;
}

QList<CLeague*> FictionalWorldBuilder::leaguesOfLevel() const
{
    QList<CLeague*> leagues;
    if (editedLeague)
        leagues.append(editedLeague);
    // Slot 0 is left out because editedLeague stands for it, and the comparison keeps a league
    // from being listed twice.
    for (int k = 1; k < 3; ++k)
        if (levelLeagues[k] && levelLeagues[k] != editedLeague)
            leagues.append(levelLeagues[k]);
    return leagues;
}

bool FictionalWorldBuilder::belongsToLevel(const CTeam& team) const
{
    // An inactive club belongs to no level, even if its leagueId still names one of the level's
    // leagues.
    if (!team.active)
        return false;
    for (const CLeague* league : leaguesOfLevel())
        if (league->m_iId == team.leagueId)
            return true;
    return false;
}

FictionalStepResult FictionalWorldBuilder::addLevel()
{
    if (currentStep != 5 || leagueLevel >= 2)
        return FictionalStepResult::failure(tr("No further level can be added now."));
    ++leagueLevel;
    currentStep = 0;
    // Only the builder's pointers are dropped here, nothing is deleted. teamIdMap and
    // levelFirstTeam must survive, because the game creation reads them for all levels together.
    editedLeague = nullptr;
    for (int k = 0; k < 3; ++k) {
        levelLeagues[k] = nullptr;
        levelRules[k] = nullptr;
    }
    return FictionalStepResult::success();
}

FictionalStepResult FictionalWorldBuilder::applyNames(const FictionalNames& values)
{
    if (currentStep != 1 || !editedLeague)
        return FictionalStepResult::failure(tr("The league has not been created yet."));
    CLeague* leagues[3] = {editedLeague, levelLeagues[1], levelLeagues[2]};
    for (int k = 0; k < 3; ++k) {
        CLeague* league = leagues[k];
        if (!league)
            continue;
        // A text of blanks alone counts as empty and keeps the current name. Otherwise
        // simplified() also joins inner white space, so "  New   York " is stored as "New York".
        if (!values.leagueNames[k].trimmed().isEmpty())
            league->m_sName = values.leagueNames[k].simplified();
        for (int c = 0; c < 3; ++c)
            if (league->m_vConferenceNames.size() > c && !values.conferenceNames[k][c].trimmed().isEmpty())
                league->SetConferenceName(uint16_t(c), values.conferenceNames[k][c].simplified());
        for (int n = 0; n < 9; ++n) {
            // Slots advance by four per conference, so row 4 is slot 5, the second division of the
            // second conference. A slot beyond the league's own list is ignored, whatever was
            // typed for it.
            const int slot = kDivisionEditorSlots[n];
            if (league->m_vDivisionNames.size() > slot && !values.divisionNames[k][n].trimmed().isEmpty())
                league->SetDivisionName(uint16_t(slot), values.divisionNames[k][n].simplified());
        }
    }

    m_progress.open(g_TeamList.size() / 2);
    for (int t = 0; t < g_TeamList.size(); ++t) {
        if (t % 2 == 0)
            m_progress.update(t, tr("Processing ..."));
        CTeam* team = g_TeamList.at(t);
        if (!team || !belongsToLevel(*team) || !values.teams.contains(t))
            continue;
        const FictionalTeamRow& row = values.teams[t];
        // The logo's file name is taken before and after the renaming, so only a real change is
        // remembered. prepareSeason later copies the pictures by these pairs.
        QString logoBefore;
        team->GetLogoFileName(logoBefore, true);
        if (!row.name.trimmed().isEmpty())
            team->name = row.name.simplified();
        if (!row.nickname.trimmed().isEmpty())
            team->nickname = row.nickname.simplified();
        QString logoAfter;
        team->GetLogoFileName(logoAfter, true);
        if (logoAfter != logoBefore)
            m_renamedLogos.append({logoBefore, logoAfter});
        // The abbreviation typed is the one every text shows: the game texts, the live game's panels and the
        // bracket read the display abbreviation, which would otherwise keep the base world's.
        if (!row.abbreviation.trimmed().isEmpty())
            team->abbreviation = team->displayAbbreviation = row.abbreviation.simplified();
        // The text must equal a city's name with state exactly; the first match wins, and a text
        // that fits no city leaves cityId alone.
        if (!row.city.isEmpty())
            for (int c = 0; c < g_CityList.size(); ++c)
                if (g_CityList.at(c) && g_CityList.at(c)->GetNameWithState() == row.city) {
                    team->cityId = c;
                    break;
                }
        // The range test has to come before the cast: -1, meaning "keep", would turn into 65535 as
        // a uint16_t.
        if (row.market >= 0 && row.market <= 5)
            team->market = uint16_t(row.market);
        if (row.fans >= 0 && row.fans <= 4)
            team->fans = uint16_t(row.fans);
        if (Arena* arena = Arena::get(team->arenaId)) {
            if (!row.arena.trimmed().isEmpty())
                arena->name = row.arena.simplified();
            // Zero is accepted as a capacity, since only a negative number means "keep".
            if (row.arenaCapacity >= 0)
                arena->capacity = row.arenaCapacity;
        }
    }
    m_progress.close();

    if (holdAmateurDraft) {
        for (CLeague* league : leagues) {
            if (!league)
                continue;
            auto* draft = new Draft;
            // The id is the list size before the append, so it equals the draft's index, and
            // prepareSeason can fetch the draft through m_iDraftIndex.
            draft->m_iId = g_DraftList.size();
            g_DraftList.append(draft);
            league->m_iDraftIndex = draft->m_iId;
            if (league->m_iSecondDraftIndex > -1)
                league->m_iSecondDraftIndex = -1;
        }
    }
    currentStep = leagueLevel == 1 ? 2 : 3;
    return FictionalStepResult::success();
}

FictionalStepResult FictionalWorldBuilder::applyParents(const FictionalParents& values)
{
    if (currentStep != 2 || !editedLeague)
        return FictionalStepResult::failure(tr("Parent teams are chosen for a farm league only."));
    // The clubs in the order the page lists them: group by group of the league's structure.
    QList<CTeam*> visited;
    for (const StructureGroup& group : groupLayout(firstLeagueStructure()))
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->leagueId != editedLeague->m_iId)
                continue;
            // The narrowest criterion the group carries decides: its division slot, else its
            // conference, and with both negative every club of the league fits. A club that fits
            // no group is not collected and keeps its parents.
            const bool inGroup = group.divisionSlot >= 0 ? team->divisionIndex == group.divisionSlot
                                 : group.conference >= 0 ? team->conferenceIndex == group.conference
                                                         : true;
            if (inGroup)
                visited.append(team);
        }
    for (CTeam* team : qAsConst(visited)) {
        // A club without an entry keeps its parent, unlike one with the entry -1, whose parent is
        // cleared.
        if (!values.contains(team->id))
            continue;
        const int32_t parent = values.value(team->id);
        // Only a club of another league can be a parent; anything else counts as "None".
        const CTeam* parentTeam = CTeam::get(parent);
        team->parentTeams[0] = parentTeam && parentTeam->leagueId != team->leagueId ? parent : -1;
    }
    currentStep = 3;
    return FictionalStepResult::success();
}
