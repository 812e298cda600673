// The scout assignment dialog's choices: reading and storing the assignment row, the area rules and the boxes.
#include "app/dialogs/scout_job_choices.h"

#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Uses the "AddScoutJobDialog" context, under which the dialog's translations are looked up.
QString tr(const char* text)
{
    return QCoreApplication::translate("AddScoutJobDialog", text);
}

// Switches are stored inverted: 0.0 means yes.
bool yes(const QList<double>& row, int index)
{
    // A row too short for the index reads as no, so the size test must come before the access.
    return index < row.size() && row.at(index) == 0.0;
}

// Takes its own copy to sort. The " - " entry is put in front afterwards so that it stays first,
// and its id -1 is the value the choose functions use for none.
QVector<ScoutJobEntry> sortedWithNone(QVector<ScoutJobEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ScoutJobEntry& a, const ScoutJobEntry& b) { return a.text < b.text; });
    entries.prepend(ScoutJobEntry{QStringLiteral(" - "), -1, false});
    return entries;
}

}  // namespace

// Turns the stored row of numbers into the dialog's choice. Without an assignment, or with fewer
// than 20 values, the defaults are returned with the current year as the latest birth year; 20
// values cover every index up to 19 that is read without a check.
ScoutJobChoice scoutJobChoiceFromRow(const QList<double>& row, bool hasAssignment, int currentYear)
{
    ScoutJobChoice c;
    c.maxYear = currentYear;
    if (!hasAssignment || row.size() < 20)
        return c;
    c.region = int32_t(row.at(0));
    c.league = int32_t(row.at(1));
    c.team = int32_t(row.at(2));
    c.shortlist = yes(row, 16);
    c.freeAgents = yes(row, 18);
    // Only a positive year replaces the default, so -1 and 0 leave the box at its starting value.
    if (row.at(4) > 0)
        c.minYear = int(row.at(4));
    if (row.at(5) > 0)
        c.maxYear = int(row.at(5));
    c.useBirthYear = row.at(4) > -1 || row.at(5) != -1;
    c.usePosition = row.at(6) > -1;
    // Stored positions count from 1, the list of scoutJobPositionTexts from 0: a stored 3 becomes
    // 2, "Defense". Anything outside 1 to 9 selects no entry.
    c.position = row.at(6) >= 1 && row.at(6) <= 9 ? int(row.at(6)) - 1 : -1;
    c.useDraft = row.at(3) > -1;
    c.draft = int32_t(row.at(3));
    c.rights = yes(row, 7);
    c.noForeigners = yes(row, 15);
    // Index 20 lies beyond the required 20 values, so a row of exactly 20 reads as no.
    c.impendingFreeAgents = row.size() > 20 && yes(row, 20);
    c.addToShortlist = yes(row, 19);
    c.minAbility = row.at(9);
    c.maxAbility = row.at(10);
    c.minPotential = row.at(11);
    c.maxPotential = row.at(12);
    c.potential = row.at(8) == 1.0;
    c.quantity = row.at(14) == 1.0;
    const double days = row.at(13);
    if (days == 9999) {
        c.length = kScoutJobPermanent;
    } else {
        // The number of started weeks, 1 to 16.
        int weeks = 1;
        // Rounds up to whole weeks: 10 days pass 7 but not 14, giving 2 weeks and length 1. The
        // result is capped, so anything above 105 days gives 16 weeks.
        while (weeks < 16 && 7 * weeks < days)
            ++weeks;
        c.length = weeks - 1;
    }
    // Needs the length set above, because a permanent job has no "End of Assignment" entry and so
    // only 4 reports. A value outside the list becomes 3, "8 Weeks".
    const int report = int(row.at(17));
    const int reports = c.length == kScoutJobPermanent ? 4 : 5;
    c.report = report >= 0 && report < reports ? report : 3;
    return c;
}

ScoutJobChoice scoutJobChoiceFor(const CPersonal& scout, int currentYear)
{
    return scoutJobChoiceFromRow(scout.scoutingAssignment, scout.hasAssignment != 0, currentYear);
}

// Region and league exclude each other, and a region also drops the team. The shortlist and free
// agent switches are left as they are.
void chooseScoutRegion(ScoutJobChoice& choice, int32_t region)
{
    choice.region = region;
    choice.league = choice.team = -1;
}

void chooseScoutLeague(ScoutJobChoice& choice, int32_t league)
{
    choice.league = league;
    choice.region = choice.team = -1;
}

// The league is kept, since the team is picked from that league's list; only the region is
// cleared.
void chooseScoutTeam(ScoutJobChoice& choice, int32_t team)
{
    choice.team = team;
    choice.region = -1;
}

// Clears the area even when the switch is turned off. Turning it on also turns off free agents, so
// the two are not both on after this call.
void chooseScoutShortlist(ScoutJobChoice& choice, bool on)
{
    choice.region = choice.league = choice.team = -1;
    choice.shortlist = on;
    if (on)
        choice.freeAgents = false;
}

// The mirror of chooseScoutShortlist; keep the two in step.
void chooseScoutFreeAgents(ScoutJobChoice& choice, bool on)
{
    choice.region = choice.league = choice.team = -1;
    choice.freeAgents = on;
    if (on)
        choice.shortlist = false;
}

// A length outside the list is ignored and the choice stays unchanged.
void chooseScoutLength(ScoutJobChoice& choice, int length)
{
    if (length < 0 || length > kScoutJobPermanent)
        return;
    choice.length = length;
    // Report 4 is "End of Assignment", which a permanent job does not offer, so it falls back to
    // the last remaining entry.
    if (length == kScoutJobPermanent && choice.report == 4)
        choice.report = 3;
}

// The row number is the length in ScoutJobChoice: row 0 is 1 week, row 15 is 16 weeks and
// "Permanent" follows last.
QStringList scoutJobLengthTexts()
{
    QStringList texts{tr("1 Week")};
    for (int weeks = 2; weeks <= 16; ++weeks)
        texts << tr("%1 Weeks").arg(weeks);
    texts << tr("Permanent");
    return texts;
}

// The optional entry comes last, so the other four keep their numbers for either kind of job.
QStringList scoutJobReportTexts(int length)
{
    QStringList texts{tr("Week"), tr("2 Weeks"), tr("4 Weeks"), tr("8 Weeks")};
    if (length != kScoutJobPermanent)
        texts << tr("End of Assignment");
    return texts;
}

// The order fixes the meaning of ScoutJobChoice::position, which is the stored position less 1;
// new entries must not shift the old ones.
QStringList scoutJobPositionTexts()
{
    return {tr("Goalie"),        tr("Skater"),    tr("Defense"), tr("Forwards"),  tr("Left Defender"),
            tr("Right Defender"), tr("Left Wing"), tr("Center"),  tr("Right Wing")};
}

QVector<ScoutJobEntry> scoutJobRegions(const CPersonal& scout)
{
    // Regions outside the scout's area are listed too; the third field only marks whether he
    // covers them.
    QVector<ScoutJobEntry> entries;
    // A historical game scouts by league and team only.
    if (!g_WorldState || g_WorldState->game_mode != 2)
        for (const Region* region : qAsConst(g_RegionList))
            if (region)
                entries.append(
                    ScoutJobEntry{region->GetName(), region->GetId(), scout.IsInScoutingArea(region, nullptr, nullptr)});
    return sortedWithNone(entries);
}

// Inactive leagues are left out, while leagues outside the scout's area stay in the list with
// their flag false.
QVector<ScoutJobEntry> scoutJobLeagues(const CPersonal& scout)
{
    QVector<ScoutJobEntry> entries;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive())
            entries.append(
                ScoutJobEntry{league->GetName(), league->GetId(), scout.IsInScoutingArea(nullptr, league, nullptr)});
    return sortedWithNone(entries);
}

// With a valid league its active teams are listed. With any other id, such as -1, the list holds
// the active teams whose own league id names no league.
QVector<ScoutJobEntry> scoutJobTeams(int32_t league)
{
    QVector<ScoutJobEntry> entries;
    const bool anyLeague = league >= 0 && league < g_LeagueList.size() && g_LeagueList.at(league);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->IsActive())
            continue;
        const bool inLeague = anyLeague ? team->GetLeagueId() == league
                                        : !(team->GetLeagueId() >= 0 && team->GetLeagueId() < g_LeagueList.size() &&
                                            g_LeagueList.at(team->GetLeagueId()));
        if (inLeague)
            entries.append(ScoutJobEntry{team->GetFullName(), team->id, false});
    }
    return sortedWithNone(entries);
}

// Offers the two drafts of the league the scout's club plays in; a scout without a club or league
// gets an empty list. There is no " - " entry here, so the sort is done in place and not by
// sortedWithNone.
QVector<ScoutJobEntry> scoutJobDrafts(const CPersonal& scout)
{
    QVector<ScoutJobEntry> entries;
    const CTeam* club = scout.GetTeamId() >= 0 ? g_TeamList.value(scout.GetTeamId(), nullptr) : nullptr;
    const CLeague* league = club ? g_LeagueList.value(club->GetLeagueId(), nullptr) : nullptr;
    // A negative index means no such draft, and value() yields null for an index past the end of
    // the list, so either one is skipped.
    if (league)
        for (int32_t index : {league->GetDraftIndex(), league->GetSecondDraftIndex()})
            if (const Draft* draft = index >= 0 ? g_DraftList.value(index, nullptr) : nullptr)
                entries.append(ScoutJobEntry{draft->GetName(), index, false});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ScoutJobEntry& a, const ScoutJobEntry& b) { return a.text < b.text; });
    return entries;
}

