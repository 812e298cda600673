// The staff profile's values, rating bars and career table, worked out without widgets.
#include "app/staff/staff_profile_page.h"

#include "app/staff/staff_contract_terms.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StaffInfoScreen", text);
}

// Sums of season records, wide enough that no career wraps.
struct CareerSums {
    // In order: games, wins, losses, ties, overtime losses, points. totalsRow writes them out in
    // this order as cells 4 to 9, so it must match the columns of the season rows.
    uint64_t counters[6] = {};
    uint64_t champions = 0;
    uint64_t managerOfYear = 0;
    uint64_t fired = 0;
    uint64_t score = 0;
    void add(const StaffSeasonRecord& r)
    {
        const uint16_t values[6] = {r.gamesPlayed, r.wins, r.losses, r.ties, r.overtimeLosses, r.points};
        for (int i = 0; i < 6; ++i)
            counters[i] += values[i];
        champions += r.champion ? 1 : 0;
        managerOfYear += r.managerOfYear ? 1 : 0;
        fired += r.fired ? 1 : 0;
        score += r.score;
    }
};

QString scoreText(uint64_t score)
{
    // The clamp comes before the cast, so a sum beyond 2,147,483,647 shows as that number instead
    // of turning negative.
    return groupedNumberText(int32_t(std::min<uint64_t>(score, INT32_MAX)));
}

// Lays out the same 14 cells as a season row, with season and job (0 and 3) left blank. Cells 10
// to 12 are counts here, where a season row has Yes or No, so the cells marked as numbers run to
// 12 instead of 9.
StaffCareerRow totalsRow(const QString& team, const QString& league, const CareerSums& sums)
{
    StaffCareerRow row;
    row.cells << QString() << team << league << QString();
    for (uint64_t c : sums.counters)
        row.cells << QString::number(c);
    row.cells << QString::number(sums.champions) << QString::number(sums.managerOfYear) << QString::number(sums.fired)
              << scoreText(sums.score);
    for (int i = 4; i <= 12; ++i)
        row.numbers[i] = true;
    return row;
}

// The member pointer says which rating of a CPersonal the row reads, so the table holds no
// person's values and the layout can be built without one.
struct RatingRow {
    const char* caption;
    const char* background;
    const char* bar;
    const char* digit;
    uint16_t CPersonal::*value;
};
// The order here is the order of page.ratings, and BuildStaffProfilePage pairs the two by index.
// Captions stay in English in the table and are translated at each call of
// StaffProfileRatingLayout, so they follow the translator installed by then.
const RatingRow kRatingRows[] = {
    {"Evaluate Abilities", "_Box3BarBg1", "_Box3Rating1", "_Box3Digit1", &CPersonal::evaluateAbilities},
    {"Evaluate Potential", "_Box3BarBg2", "_Box3Rating2", "_Box3Digit2", &CPersonal::evaluatePotential},
    {"Coaching Goalies", "_Box6BarBg1", "_Box6Rating1", "_Box6Digit1", &CPersonal::coachingGoalies},
    {"Coaching Defense", "_Box6BarBg2", "_Box6Rating2", "_Box6Digit2", &CPersonal::coachingDefense},
    {"Coaching Forwards", "_Box6BarBg3", "_Box6Rating3", "_Box6Digit3", &CPersonal::coachingForwards},
    {"Coaching Prospects", "_Box6BarBg4", "_Box6Rating4", "_Box6Digit4", &CPersonal::coachingProspects},
    {"Defensive Skills", "_Box6BarBg5", "_Box6Rating5", "_Box6Digit5", &CPersonal::defensiveSkills},
    {"Offensive Skills", "_Box6BarBg6", "_Box6Rating6", "_Box6Digit6", &CPersonal::offensiveSkills},
    {"Physical Training", "_Box6BarBg7", "_Box6Rating7", "_Box6Digit7", &CPersonal::physicalTraining},
    {"Player Management", "_Box4BarBg1", "_Box4Rating1", "_Box4Digit1", &CPersonal::playerManagement},
    {"Motivation", "_MotivationBG", "_MotivationRating", "_MotivationDigit", &CPersonal::motivation},
    {"Discipline", "_DisciplineBG", "_DisciplineRating", "_DisciplineDigit", &CPersonal::discipline},
    {"Negotiating", "_Box4BarBg2", "_Box4Rating2", "_Box4Digit2", &CPersonal::negotiating},
    {"Self-Preservation", "_PreservationBG", "_PreservationRating", "_PreservationDigit",
     &CPersonal::selfPreservation},
    {"Tactics", "_TacticsBG", "_TacticsRating", "_TacticsDigit", &CPersonal::tactics},
    {"Ingame Tactics", "_IngameTacticsBG", "_IngameTacticsRating", "_IngameTacticsDigit", &CPersonal::ingameTactics},
    {"Trainer Skill", "_PhysioSkillBG", "_PhysioSkillRating", "_PhysioSkillDigit", &CPersonal::trainerSkill},
};

QString yesNo(bool flag)
{
    return flag ? tr("Yes") : tr("No");
}

}  // namespace

// The first value of that name wins. An empty text does not prove the name is missing: "_Nation"
// has an empty text whenever the nation is known.
QString StaffProfilePage::valueOf(const QString& objectName) const
{
    for (const StaffProfileValue& v : values)
        if (v.objectName == objectName)
            return v.text;
    return QString();
}

// BuildStaffProfilePage fills a page for an unknown staff id from this list, but adds the values
// of a known one by its own calls, in the same order. A name added in one place is needed in the
// other, or the two kinds of page differ in their values.
const QStringList& StaffProfileValueNames()
{
    static const QStringList names = {"_Name", "_Nickname",    "_Age",         "_DateOfBirth", "_City",   "_Nation",
                                      "_NationInfo",  "_Job",         "_NatPop",      "_Patience", "_FinPatience",
                                      "_Confidence",  "_GmScore",     "_Team",        "_Salary", "_SignedThrough",
                                      "_Region",      "_TacticAdjustment", "_PlayerPreference"};
    return names;
}

QVector<StaffProfileRating> StaffProfileRatingLayout()
{
    QVector<StaffProfileRating> layout;
    // The closing 0 is the rating's value, which BuildStaffProfilePage overwrites for a known
    // staff member.
    for (const RatingRow& r : kRatingRows)
        layout.append({tr(r.caption), QLatin1String(r.background), QLatin1String(r.bar), QLatin1String(r.digit), 0});
    return layout;
}

// The split chooses the game kind of the totals only. The season rows keep to game kind 1, so
// under another split the totals are not the sums of the rows above them.
StaffProfilePage BuildStaffProfilePage(int32_t staffId, const QDate& today, int split)
{
    StaffProfilePage page;
    const CPersonal* s = CPersonal::get(staffId);
    // An unknown id gives a dash for each value name and returns before the ratings and career
    // rows are built, so both lists stay as a new page has them.
    if (!s) {
        for (const QString& name : StaffProfileValueNames())
            page.values.append({name, tr("-"), -1});
        return page;
    }
    page.found = true;
    const QString dash = tr("-");
    // Each lookup below runs only for an id that passes its range test; a null result, from the
    // test or from the lookup, ends up as a dash in the values that need it.
    const CTeam* team = s->teamId >= 0 ? CTeam::get(s->teamId) : nullptr;
    const Nation* nation = s->nation < 9999 ? Nation::get(s->nation) : nullptr;
    const City* city = s->birthCity >= 0 ? City::get(s->birthCity) : nullptr;
    const Region* region = s->scoutingRegionId > -1 ? Region::find(s->scoutingRegionId) : nullptr;
    const State* state = s->scoutingStateId > -1 ? State::find(s->scoutingStateId) : nullptr;
    auto add = [&page](const char* name, const QString& text, int flag = -1) {
        page.values.append({QLatin1String(name), text, flag});
    };
    // The name heads the details, as on a player's profile.
    const QString name = s->GetFullName().trimmed();
    add("_Name", name.isEmpty() ? dash : name);
    const QString nickname = s->GetNickName();
    add("_Nickname", nickname.isEmpty() ? dash : nickname);
    add("_Age", QString::number(s->GetAge()));
    add("_DateOfBirth", s->GetBirthDateText());
    add("_City", city ? city->GetFullName() : dash);
    // The nation's id travels in the flag and the text stays empty; without a nation the text is a
    // dash and the flag -1. The abbreviation is a value of its own.
    add("_Nation", nation ? QString() : dash, nation ? int(s->nation) : -1);
    add("_NationInfo", nation ? nation->GetAbbreviation() : dash);
    add("_Job", s->GetJobText());
    add("_NatPop", reputationText(int16_t(s->reputation), false));
    add("_Patience", s->GetPatienceText(false));
    add("_FinPatience", s->GetPatienceText(true));
    add("_Confidence", s->job == JOB_TEAM_OWNER ? s->GetConfidenceText() : dash);
    add("_GmScore", groupedNumberText(s->GetCareerScore()));
    add("_Team", team ? team->GetFullName(-1) : dash);
    // The salary hangs on the team, not on the stored amount: without a team it is a dash even if
    // a salary is still recorded.
    add("_Salary", team ? moneyToString(s->salary) : dash);
    // The one expiry rule of staff contracts (the league's contract month counted), as on the club staff page.
    const int expiry = team && s->job != JOB_TEAM_OWNER
                           ? StaffContractExpiryYear(*s, CLeague::get(team->GetLeagueId()), today)
                           : -1;
    add("_SignedThrough", expiry < 0 ? dash : QString::number(expiry));
    // The scouting region goes before the state: with both set, only the region is named.
    add("_Region", region ? region->GetName() : (state ? state->GetName() : dash));
    add("_TacticAdjustment", s->GetOffensivePreferenceText());
    add("_PlayerPreference", s->GetPhysicalPreferenceText());

    page.ratings = StaffProfileRatingLayout();
    // Index i means the same rating on both sides only because the layout is built from
    // kRatingRows without skipping or sorting.
    for (int i = 0; i < page.ratings.size(); ++i)
        page.ratings[i].value = int(s->*kRatingRows[i].value);

    // Season rows: regular-season records, newest season first.
    QVector<StaffCareerRow> seasons;
    for (int i = s->seasonRecords.size() - 1; i >= 0; --i) {
        const StaffSeasonRecord* r = s->seasonRecords.at(i);
        if (!r || r->gameKind != 1)
            continue;
        StaffCareerRow row;
        // The team id is a position in g_TeamList. A club that is not found leaves its cell empty,
        // and the league then comes from the record alone.
        const CTeam* club = r->teamId < g_TeamList.size() ? g_TeamList.at(r->teamId) : nullptr;
        const CLeague* league = nullptr;
        if (club) {
            // The league the club played in that year is preferred over the record's own. The
            // record's league id steps in when the club is unknown, has no league for the year, or
            // that league cannot be found.
            const int32_t inSeason = club->GetLeagueInSeason(r->year);
            league = inSeason >= 0 ? CLeague::get(inSeason) : nullptr;
        }
        if (!league)
            league = CLeague::get(r->leagueId);
        // The season is named by both its years: 2024 gives 2024/25. The cells must stay in
        // totalsRow's order, since both kinds of row share one table.
        row.cells << QStringLiteral("%1/%2").arg(r->year).arg(twoDigitYear(uint16_t(r->year + 1)))
                  << (club ? club->GetFullName(-1) : QString()) << (league ? league->GetAbbreviation() : QString())
                  << CPerson::JobTitleText(r->job) << QString::number(r->gamesPlayed) << QString::number(r->wins)
                  << QString::number(r->losses) << QString::number(r->ties) << QString::number(r->overtimeLosses)
                  << QString::number(r->points) << yesNo(r->champion) << yesNo(r->managerOfYear) << yesNo(r->fired)
                  << groupedNumberText(r->score);
        for (int c = 4; c <= 9; ++c)
            row.numbers[c] = true;
        row.hasLeague = league != nullptr;
        row.leagueId = league ? league->GetId() : -1;
        row.year = r->year;
        seasons.append(row);
    }
    // The walk above goes backwards and the sort is stable, so within one year the later record
    // stays first: records of 2023, 2024 (a) and 2024 (b) come out as 2024 (b), 2024 (a), 2023.
    // The totals are appended after the sort because they have no season to be sorted by.
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const StaffCareerRow& a, const StaffCareerRow& b) { return a.year > b.year; });
    page.careerRows = seasons;

    // Totals per active league and over the career, of the split's game kind.
    CareerSums career;
    // Counts each record of the split whatever its league, so the career can exceed the sum of the
    // league totals below, which cover active leagues only.
    for (const StaffSeasonRecord* r : s->seasonRecords)
        if (r && r->gameKind == split)
            career.add(*r);
    // qAsConst keeps the loop from detaching the shared Qt list, which would copy it.
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive())
            continue;
        QList<StaffSeasonRecord*> records;
        s->CollectSeasonRecords(records, league->GetId(), -1, split, -1);
        CareerSums sums;
        for (const StaffSeasonRecord* r : qAsConst(records))
            sums.add(*r);
        // Counter 0 is games played: a league without a game in this split gets no row, even if
        // its records carry a title or a score.
        if (sums.counters[0] == 0)
            continue;
        StaffCareerRow row = totalsRow(QStringLiteral("Total"), league->GetAbbreviation(), sums);
        row.hasLeague = true;
        row.leagueId = league->GetId();
        page.careerRows.append(row);
    }
    if (career.counters[0] > 0) {
        StaffCareerRow row = totalsRow(tr("Career Totals"), QString(), career);
        // hasLeague with a league id of -1 marks the career row as spanning all leagues. A season
        // row whose league is unknown also has -1 but hasLeague false, so the id alone does not
        // tell them apart.
        row.hasLeague = true;
        row.leagueId = -1;
        page.careerRows.append(row);
    }
    return page;
}
