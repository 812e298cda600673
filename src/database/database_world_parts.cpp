// DATABASE's league event calendar, storyline, name and concern operations over the game's own lists.
#include "database/concern_table.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "database/name_draw.h"
#include "database/name_table_import.h"
#include "database/person_name_links.h"
#include "database/storyline_conditions.h"
#include "database/storyline_file.h"
#include "database/storyline_roles.h"
#include "world/leagues/league_event.h"

// Each method here hands its work to a free function, along with whatever DATABASE state that
// function needs: the league event list, the current date or the storyline engine. Two also store
// a result in members: load_storylines keeps the engine's import errors, and LinkPersonNames keeps
// the two default name ids. Where a free function shares the method's name, the leading :: is
// required, because the member name would otherwise hide it.
void DATABASE::AddLeagueEvent(const QDate& date, int32_t type, int32_t league, const char* text, int32_t parameter)
{
    // A null text is passed on as a null QString; other text is decoded with the local 8-bit
    // encoding.
    addLeagueEvent(m_lLeagueEvents, date, type, league, text ? QString::fromLocal8Bit(text) : QString(), parameter);
}

LeagueEvent* DATABASE::FindLeagueEvent(int32_t type, int32_t league, int32_t parameter) const
{
    return findLeagueEvent(m_lLeagueEvents, type, league, parameter);
}

LeagueEvent* DATABASE::FindLeagueEventToday(int32_t type, int32_t league) const
{
    // The current date is read at each call, so the same arguments can give another answer once
    // the date moves on.
    return findLeagueEventToday(m_lLeagueEvents, type, league, GetCurrentDate());
}

bool DATABASE::IsLeagueEventDay(int32_t type, int32_t league, bool tomorrow) const
{
    return isLeagueEventDay(m_lLeagueEvents, type, league, tomorrow, GetCurrentDate());
}

bool DATABASE::IsLeagueEventOnDate(int32_t type, int32_t league, const QDate& date) const
{
    return isLeagueEventOnDate(m_lLeagueEvents, type, league, date);
}

bool DATABASE::IsLeagueEventWithinDays(int32_t type, int32_t league, int32_t days) const
{
    return isLeagueEventWithinDays(m_lLeagueEvents, type, league, days, GetCurrentDate());
}

bool DATABASE::load_storylines()
{
    // With no game directory set, the loader gets an empty path.
    const bool ok =
        loadStorylines(m_pStorylineEngine, m_pGameDir ? m_pGameDir->absolutePath() : QString(), m_bStorylinesOn);
    // Runs after the load whether or not it succeeded, so errors from a failed load are kept too.
    // The assignment replaces the earlier list, and a null engine leaves it empty.
    m_lDataProblems = m_pStorylineEngine ? m_pStorylineEngine->import_errors : QStringList();
    return ok;
}

bool DATABASE::MatchStorylineRoles(const QList<DataObjectSpec>& roles, StorylineObjectBlock* block,
                                   bool skipEventChecks)
{
    return ::MatchStorylineRoles(m_pStorylineEngine, roles, block, skipEventChecks);
}

void DATABASE::RelinkOngoingStories()
{
    ::RelinkOngoingStories(m_pStorylineEngine);
}

bool DATABASE::CheckLeagueConditions(CLeague* league, const QList<StorylineCondition>& conditions)
{
    return ::CheckLeagueConditions(league, conditions);
}

bool DATABASE::CheckTeamConditions(CTeam* team, const QList<StorylineCondition>& conditions)
{
    return ::CheckTeamConditions(team, conditions);
}

bool DATABASE::CheckPlayerConditions(CPlayer* player, const QList<StorylineCondition>& conditions, bool mainActor)
{
    return ::CheckPlayerConditions(player, conditions, mainActor, m_pStorylineEngine);
}

bool DATABASE::CheckPersonnelConditions(CPersonal* staff, const QList<StorylineCondition>& conditions, bool mainActor)
{
    return ::CheckPersonnelConditions(staff, conditions, mainActor, m_pStorylineEngine);
}

bool DATABASE::HasLeadingRole(int32_t kind, const void* object) const
{
    // The object pointer carries no type, so kind is the only argument that can tell what it
    // points to.
    return ::HasLeadingRole(m_pStorylineEngine, kind, object);
}

bool DATABASE::ImportNameTable()
{
    return ::ImportNameTable();
}

NameEntry* DATABASE::FindNameEntry(const QString& text, bool fromEnd, int32_t kind)
{
    return ::FindNameEntry(text, fromEnd, kind);
}

void DATABASE::LinkPersonNames()
{
    const DefaultNameIds ids = ::LinkPersonNames();
    // Both ids come from the same linking pass, and a repeated call overwrites them together.
    m_iDefaultFirstNameId = ids.firstNameId;
    m_iDefaultLastNameId = ids.lastNameId;
}

void DATABASE::CreateConcernTable()
{
    ::CreateConcernTable();
}
