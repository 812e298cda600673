// The manager options page's rules: which task settings are open, the news subscription rows and the add
// dialog's lists, and the profile's texts.
#include "app/office/manager_options_view.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    // These are free functions without a class's own tr(), so the translation context is given by
    // hand. It must match the context the texts are filed under, or they appear untranslated.
    return QCoreApplication::translate("ManagerOptionsScreen", text);
}

}  // namespace

bool taskSettingOpen(const CPersonal& manager, ClubTask task, bool historicalChallenge)
{
    // The test is for exactly this job value, so a manager with any other job counts here as one
    // who may coach.
    const bool onlyManager = manager.job == JOB_GENERAL_MANAGER;
    switch (task) {
    case ClubTask::Scouting: return true;
    case ClubTask::Training: return !onlyManager;
    case ClubTask::Lineups: return !onlyManager && !historicalChallenge;
    // The default takes in the tasks not named above, so a task added to ClubTask is open outside
    // a historical challenge until it gets a case of its own.
    default: return !historicalChallenge;
    }
}

QVector<SubscriptionRow> subscriptionRows(const CPersonal& manager)
{
    QVector<SubscriptionRow> rows;
    // The id is looked up afresh for the name, and a null entry or an id that names nothing gives
    // no row. The row keeps the kind beside the id, because a league, a club and a tournament may
    // share the same number.
    for (const NewsSubscription* s : manager.leagueSubscriptions)
        if (const CLeague* league = s ? CLeague::get(s->subscribedId) : nullptr)
            rows.append({0, s->subscribedId, league->GetName()});
    for (const NewsSubscription* s : manager.teamSubscriptions)
        if (const CTeam* team = s ? CTeam::get(s->subscribedId) : nullptr)
            rows.append({1, s->subscribedId, team->GetFullName(-1)});
    // The tournament is taken from the list by index, so the range is tested here before at() is
    // called. The slot itself may be null, which drops the row as well.
    for (const NewsSubscription* s : manager.tournamentSubscriptions)
        if (const CTournament* t = s && s->subscribedId >= 0 && s->subscribedId < g_TournamentList.size()
                                       ? g_TournamentList.at(s->subscribedId)
                                       : nullptr)
            rows.append({2, s->subscribedId, t->GetNameWithoutYear()});
    return rows;
}

namespace {

void sortByName(QVector<SubscriptionChoice>& choices)
{
    // The sort is stable, so entries with the same name keep the order of the world's list.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const SubscriptionChoice& a, const SubscriptionChoice& b) { return a.name < b.name; });
}

}  // namespace

QVector<SubscriptionChoice> subscribableLeagues()
{
    QVector<SubscriptionChoice> choices;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bPlayable)
            choices.append({league->m_iId, league->GetName()});
    sortByName(choices);
    return choices;
}

QVector<SubscriptionChoice> subscribableClubs(int32_t leagueId)
{
    QVector<SubscriptionChoice> choices;
    // Whether the league is playable is not asked here; the id alone decides. An id without active
    // clubs gives an empty list.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->IsActive() && team->GetLeagueId() == leagueId)
            choices.append({team->id, team->GetFullName(-1)});
    sortByName(choices);
    return choices;
}

QVector<SubscriptionChoice> subscribableTournaments()
{
    QVector<SubscriptionChoice> choices;
    // Editions of one tournament share a key, and only the one whose id equals that key is taken.
    // As the name is shown without its year, the editions would otherwise stand in the list as
    // equal entries.
    for (const CTournament* t : qAsConst(g_TournamentList))
        if (t && t->IsNationalTeamTournament() && t->m_iId == t->m_iKey)
            choices.append({t->m_iId, t->GetNameWithoutYear()});
    sortByName(choices);
    return choices;
}

ManagerProfile managerProfile(const CPersonal& manager)
{
    ManagerProfile profile;
    profile.firstName = manager.GetFirstName();
    profile.lastName = manager.GetLastName();
    profile.nickName = manager.GetNickName();
    profile.birth = QStringLiteral("%1 (%2)").arg(manager.GetBirthDateText(), manager.GetAgeText());
    // 9999 is treated as no nation and never reaches the lookup; an index that finds nothing ends
    // in the same dash.
    const Nation* nation = manager.GetNationIndex() != 9999 ? Nation::get(manager.GetNationIndex()) : nullptr;
    profile.nationality = nation ? nation->GetName() : tr("-");
    const CTeam* club = CTeam::get(manager.teamId);
    profile.team = club ? club->GetFullName(-1) : tr("Unemployed");
    // Trimming serves only the test: a name of blanks becomes a dash, while any other name keeps
    // its spaces. The pointers let the loop replace the fields in place.
    for (QString* field : {&profile.firstName, &profile.lastName, &profile.nickName})
        if (field->trimmed().isEmpty())
            *field = tr("-");
    return profile;
}
