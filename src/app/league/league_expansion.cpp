// The league expansion: default rows, the refusal once the season has begun, the new clubs with everything a club
// needs, farm clubs from "expansion.csv", the expansion draft on the calendar and the new schedules.
#include "app/league/league_expansion.h"
#include "foundation/program_data_notices.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "database/world_queries.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <algorithm>

namespace {

// Handed to TriggerStoryline once per expansion, before the first new club is created.
constexpr int32_t kExpansionStoryline = 78;
constexpr int32_t kProtectionDeadlineEvent = 7;
constexpr int32_t kExpansionDraftEvent = 8;
constexpr int kFarmLeagueOne = 1;
constexpr int kFarmLeagueTwo = 10;
// A farm line is read up to index 22, so it needs at least 23 fields. Raise this number whenever
// fillFarmClub reads a further column.
constexpr int kFarmFields = 23;

QString tr(const char* text)
{
    return QCoreApplication::translate("ExpandLeagueDialog", text);
}

// Gives a null date when no world is loaded, so a caller that compares dates should check isValid
// first, as expansionRefusal does.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Scans the whole team list anew on each call and keeps nothing, so a club appended and made
// active a moment ago is already in the next result.
QList<CTeam*> activeClubs(const CLeague& league)
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == league.GetId())
            clubs.append(team);
    return clubs;
}

// The slot with the fewest active clubs among the slotCount that have any; `extra` counts one more club in a slot.
int fewestClubs(const CLeague& league, bool divisions, int extra)
{
    // Slots without a club are passed over, and on a tie the lowest slot wins because the
    // comparison is strict. With 5, 5 and 6 clubs in slots 0 to 2 and extra -1 the answer is 0;
    // with extra 0 the counts become 6, 5 and 6 and the answer is 1. When no slot has a club the
    // result stays -1.
    const int slotCount = divisions ? CLeague::kDivisionSlots : CLeague::kConferenceSlots;
    int best = -1;
    int bestCount = 99;
    for (int slot = 0; slot < slotCount; ++slot) {
        int count = 0;
        for (const CTeam* team : activeClubs(league))
            if ((divisions ? team->GetDivision() : team->GetConference()) == slot)
                ++count;
        if (slot == extra)
            ++count;
        if (count > 0 && count < bestCount) {
            best = slot;
            bestCount = count;
        }
    }
    return best;
}

// Null when the league's nation index matches no nation, or when the last draw found no city. The
// caller then falls back to placeholder names.
City* defaultCity(const CLeague& league, const QSet<int>& taken)
{
    const Nation* nation = g_NationList.value(league.m_nNationIndex, nullptr);
    if (!nation)
        return nullptr;
    // A few draws for a city that has no club of the league yet; the last draw stands.
    City* city = nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A taken city can still be returned when all eight draws hit taken ones, so the result is
        // not guaranteed to be new to the league.
        city = City::get(nation->PickRandomCity(true));
        if (city && !taken.contains(city->index))
            break;
    }
    return city;
}

// Averages over a league's active clubs, from which setMoney gives a new club its starting
// figures. All stay 0 for a league without active clubs.
struct Means
{
    int32_t budget = 0;
    int32_t staffBudget = 0;
    int32_t localTv = 0;
    int32_t attendance = 0;
};

Means meansOf(const CLeague& league)
{
    Means m;
    const QList<CTeam*> clubs = activeClubs(league);
    if (clubs.isEmpty())
        return m;
    // The sums are 64-bit because the budgets of some thirty clubs together can pass the 32-bit
    // range, though each mean fits into it again.
    int64_t budget = 0, tv = 0, attendance = 0, staff = 0;
    int staffed = 0;
    for (const CTeam* team : clubs) {
        budget += team->playerBudget;
        tv += team->localTvRevenue;
        attendance += team->averageHomeAttendance;
        // Clubs without a staff budget are left out of that mean, so they don't drag it down.
        // Budgets of 0, 4,000,000 and 6,000,000 give 10,000,000 / 2 = 5,000,000, not a third of
        // the sum.
        if (team->staffBudget > 0) {
            staff += team->staffBudget;
            ++staffed;
        }
    }
    m.budget = int32_t(budget / clubs.size());
    m.localTv = int32_t(tv / clubs.size());
    m.attendance = int32_t(attendance / clubs.size());
    m.staffBudget = staffed > 0 ? int32_t(staff / staffed) : 0;
    return m;
}

// Creates a club and puts it into the global list at once. It is not made active here; the caller
// does that when it fills in the rest.
CTeam* appendClub(int32_t leagueId)
{
    auto* team = new CTeam;
    // The id is the position the club is about to take in g_TeamList, so it has to be read before
    // the append, and nothing may be appended between the two steps.
    team->id = g_TeamList.size();
    team->leagueId = leagueId;
    g_TeamList.append(team);
    return team;
}

// Works like appendClub: the id is the arena's coming position in g_ArenaList, here narrowed to 16
// bits. Note the order of the last two parameters, suites before quality.
Arena* appendArena(const QString& name, int32_t capacity, uint16_t suites, uint16_t quality)
{
    auto* arena = new Arena;
    arena->id = uint16_t(g_ArenaList.size());
    arena->name = name;
    arena->capacity = capacity;
    arena->extraCapacity = suites;
    arena->quality = quality;
    g_ArenaList.append(arena);
    return arena;
}

// Sets the money figures and the owner's goal alike for new clubs and farm clubs. Without rules
// the salary cap is 0.
void setMoney(CTeam& team, const Means& means, const LeagueRules* rules)
{
    team.playerBudget = means.budget;
    team.staffBudget = means.staffBudget;
    team.localTvRevenue = means.localTv;
    // The floor of 1000 keeps the attendance above zero even when the league has no clubs to
    // average.
    team.averageHomeAttendance = std::max(means.attendance, 1000);
    team.regularSeasonSalaryCap = rules ? rules->SalaryCap : 0;
    team.ownersGoal = 4;
}

// General manager (unless the manager took the club over), owner, five scouts, head coach (unless the manager
// coaches himself) and an assistant coach, of the club's nation when its city names one.
void staffClub(CTeam& team, bool withManager, bool withHeadCoach)
{
    QList<int32_t> jobs;
    if (withManager)
        jobs << JOB_GENERAL_MANAGER;
    jobs << JOB_TEAM_OWNER << JOB_SCOUT << JOB_SCOUT << JOB_SCOUT << JOB_SCOUT << JOB_SCOUT;
    if (withHeadCoach)
        jobs << JOB_HEAD_COACH;
    jobs << JOB_ASSISTANT_COACH;
    // The city must already be set on the club, as the nation is reached from it by way of its
    // state. Without a city or a state the index stays -1 and the staff keep what
    // AppendFictionalStaff gave them.
    const City* city = City::get(team.GetCityId());
    const State* state = city ? city->GetState() : nullptr;
    const int32_t nation = state ? state->nationIndex : -1;
    // The index is checked against 9999 and the length of the nation list before it is narrowed to
    // 16 bits; a -1 would turn into 65535 there.
    const bool local = nation >= 0 && nation != 9999 && nation < g_NationList.size();
    for (int32_t job : qAsConst(jobs)) {
        CPersonal* person = CPersonal::AppendFictionalStaff(job, team.id);
        if (local) {
            // The nation is set before the name is generated, so that the generator finds it on
            // the person.
            person->nation = uint16_t(nation);
            GenerateWorldPersonName(person);
        }
    }
}

// Text that is not a number counts as 0, so a bad field in a farm line does not stop the club from
// being built. Callers clamp the result where a range matters.
int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Fills a farm club from its line; false for a line too short to hold a club.
void fillFarmClub(CTeam& club, const QStringList& f, const CLeague& farmLeague, CTeam& parent,
                  const LeagueRules* parentRules)
{
    // The fields are read with at(), which demands that the index exists. readFarmLines keeps only
    // lines of kFarmFields or more, and a line from elsewhere must meet the same condition.
    club.name = f.at(0).trimmed();
    club.nickname = f.at(1).trimmed();
    // Fields 2 to 4 hold the club colours and 5 to 9 the uniform colours. Text that QColor can't
    // read gives an invalid colour, not an error.
    const QColor colours[] = {QColor(f.at(2).trimmed()), QColor(f.at(3).trimmed()), QColor(f.at(4).trimmed())};
    club.primaryColour = colours[0];
    club.secondaryColour = colours[1];
    club.textColour = colours[2];
    for (int i = 0; i < 5; ++i)
        club.defaultUniformColours[i] = QColor(f.at(5 + std::min(i, 4)).trimmed());
    // Field 10 is missing from this sequence because it is the line's kind, which readFarmLines
    // has already used to sort it.
    club.conferenceIndex = toInt(f.at(11));
    club.divisionIndex = toInt(f.at(12));
    club.abbreviation = f.at(13).trimmed();
    club.abbreviationKey = club.abbreviation;
    club.displayAbbreviation = club.abbreviation;
    // Has to come before staffClub, which takes the staff's nation from this city.
    club.SetCityById(toInt(f.at(14)));
    club.market = uint16_t(std::clamp(toInt(f.at(15)), 0, 5));
    club.fans = uint16_t(std::clamp(toInt(f.at(16)), 0, 4));
    club.ticketPrice = toInt(f.at(17));
    club.active = true;
    club.SetExpansionTeam(true);
    setMoney(club, meansOf(farmLeague), parentRules);
    // Replaces the mean that setMoney has just written with the line's own figure, so this must
    // stay after that call. The floor is the same 1000.
    club.averageHomeAttendance = std::max(toInt(f.at(18)), 1000);
    // The first parent is the new club of the expanding league. The second place is filled by
    // expandLeague for a club of the second kind.
    club.parentTeams[0] = parent.id;
    // Field 22 is passed before field 21 because appendArena takes the suites before the quality.
    // Negative suites become 0 before the cast, which would otherwise wrap them to a large number.
    Arena* arena = appendArena(f.at(19).trimmed(), toInt(f.at(20)), uint16_t(std::max(0, toInt(f.at(22)))),
                               uint16_t(std::clamp(toInt(f.at(21)), 0, 5)));
    club.arenaId = arena->id;
    // A farm club gets the full staff, as the human manager can only take over a club of the
    // expanding league. The two scout levels are updated afterwards, once the scouts exist.
    staffClub(club, true, true);
    club.UpdateScoutAbilitiesLevel();
    club.UpdateScoutPotentialLevel();
}

// The usable lines of the file, split by kind and kept in file order. That order matters, because
// expandLeague picks a line by its position within its kind.
struct FarmLines
{
    QList<QStringList> kindOne;
    QList<QStringList> kindTwo;
};

// Never fails as a whole: a missing or unreadable file gives empty lists and a message, and the
// expansion goes on without farm clubs.
FarmLines readFarmLines(const QString& path, QStringList& messages)
{
    FarmLines lines;
    QFile file(path);
    if (!file.exists()) {
        messages << tr("The file \"expansion.csv\" is missing: the new clubs get no farm clubs.");
        return lines;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        messages << tr("The file \"expansion.csv\" cannot be read: the new clubs get no farm clubs.");
        return lines;
    }
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank and comment lines are counted too, so the number in a message matches the line a
        // text editor shows.
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The split is a plain one at each comma, without quoting, so a name in the file can't
        // contain a comma.
        const QStringList fields = line.split(QLatin1Char(','));
        bool kindOk = false;
        // value() gives an empty string for a line shorter than eleven fields, so the kind can be
        // read before the length is checked. Such a line then fails both tests.
        const int kind = fields.value(10).trimmed().toInt(&kindOk);
        if (fields.size() < kFarmFields || !kindOk) {
            messages << tr("Line %1 of \"expansion.csv\" is damaged and was skipped.").arg(number);
            continue;
        }
        // A line of any other kind is well formed but unused, and is passed over without a
        // message.
        if (kind == kFarmLeagueOne)
            lines.kindOne.append(fields);
        else if (kind == kFarmLeagueTwo)
            lines.kindTwo.append(fields);
    }
    return lines;
}

void reschedule(CLeague& league)
{
    // The schedule's figures (games within the conference and division, games a week, the season start) are
    // taken from the schedule as it stands, so that the new one keeps its shape; the league has played none of
    // its season (the expansion is refused otherwise), so nothing is lost with the old games.
    league.CountConferenceGames();
    league.CountDivisionGames();
    league.UpdateMaxGamesPerWeek();
    league.UpdateFirstGameDate();
    // The old games may go only after the four calls above have read their figures from them.
    league.ClearSchedule();
    const QDate now = today();
    // Runs from the back so that removing an entry does not shift those still to be visited. Only
    // all-star games after today are deleted; one held today or earlier stays in the list.
    for (int i = league.m_lAllStarGames.size() - 1; i >= 0; --i) {
        Game* game = league.m_lAllStarGames.at(i);
        if (game && game->m_Date > now) {
            league.m_lAllStarGames.removeAt(i);
            delete game;
        }
    }
    league.createSchedule(false, false);
    league.CreatePreseasonGames();
    league.SetPlayoffStartDate();
}

Draft* addExpansionDraft(CLeague& league, const QList<CTeam*>& clubs)
{
    const QDate now = today();
    auto* draft = new Draft;
    // As with clubs and arenas, the id is the position the draft takes in its global list when it
    // is appended below.
    draft->m_iId = g_DraftList.size();
    draft->m_sName = tr("%1 Expansion Draft").arg(league.GetAbbreviation());
    draft->m_bExpansionDraft = true;
    draft->m_iExpansionLeagueId = league.GetId();
    // The clubs hand in their protection lists on the eve of the draft, when its pool is drawn up too.
    draft->m_Date = now.addDays(2);
    // The four position quotas below add up to this number: 3 + 5 + 17 + 10 = 35. Change them
    // together.
    draft->m_nRounds = 35;
    // Only the new clubs pick, so two clubs make 2 picks a round and 70 in all.
    draft->m_nPicksPerRound = uint16_t(clubs.size());
    draft->m_nSeasonYear = uint16_t(now.year());
    draft->m_nProtectGoalies = 1;
    draft->m_nProtectSkaters = 0;
    draft->m_nProtectForwards = 7;
    draft->m_nProtectDefencemen = 3;
    draft->m_nGoalieRounds = 3;
    draft->m_nSkaterRounds = 5;
    draft->m_nForwardRounds = 17;
    draft->m_nDefenceRounds = 10;
    draft->m_nReserved1 = 1;
    draft->m_bSerpentine = true;
    g_DraftList.append(draft);
    draft->buildDraftOrder(&league, nullptr, nullptr);
    // Fallback for when buildDraftOrder leaves the order empty: every round lists the clubs in the
    // order they were built, so two clubs give A, B, A, B and so on for 70 entries.
    if (draft->GetOrderCount() == 0) {
        for (int round = 0; round < draft->m_nRounds; ++round)
            for (const CTeam* club : clubs)
                draft->m_vOrder.append(club->id);
    }
    // Without a calendar the draft still exists and is returned, but neither of its two events is
    // entered.
    if (QList<LeagueEvent*>* calendar = leagueEventCalendar()) {
        addLeagueEvent(*calendar, draft->m_Date, kExpansionDraftEvent, league.GetId(), draft->m_sName, -1);
        addLeagueEvent(*calendar, draft->m_Date.addDays(-1), kProtectionDeadlineEvent, league.GetId(),
                       tr("Submit Protection Lists"), -1);
    }
    // Empties the lists of all the league's active clubs, so that no protection from an earlier
    // draft carries over into this one.
    for (CTeam* team : activeClubs(league))
        team->protectedList.clear();
    return draft;
}

}  // namespace

QString expansionFilePath()
{
    return programDataFile(QStringLiteral("database/expansion.csv"));
}

// Only proposes and builds nothing. Cities and nicknames are drawn afresh, so two calls can give
// different rows.
ExpansionPlan expansionPlan(const CLeague& league)
{
    ExpansionPlan plan;
    plan.draftTitle = tr("%1 Expansion Draft").arg(league.GetAbbreviation()).toUpper();
    int defaults[2] = {-1, -1};
    // Divisions take precedence over conferences. The slot numbers in targets and rows then mean
    // division slots, and expandLeague makes the same choice when it reads them back.
    bool divisions = league.GetNumberOfDivisions() != 0;
    if (divisions || league.GetNumberOfConferences() != 0) {
        defaults[0] = fewestClubs(league, divisions, -1);
        // The second search counts the first new club as already placed, which spreads the two
        // over different slots when the sizes are equal.
        defaults[1] = fewestClubs(league, divisions, defaults[0]);
        const int slotCount = divisions ? CLeague::kDivisionSlots : CLeague::kConferenceSlots;
        for (int slot = 0; slot < slotCount; ++slot) {
            const QString name = divisions ? league.GetDivisionName(slot) : league.GetConferenceName(slot);
            // A slot without a name is not offered. The target keeps its slot number, not its
            // place in the list, so gaps do no harm.
            if (!name.isEmpty())
                plan.targets.append({name, slot});
        }
    }
    // Covers a league without divisions and conferences as well as one whose slots are all
    // unnamed: the row box then has the league itself as its one choice.
    if (plan.targets.isEmpty())
        plan.targets.append({league.GetName(), -1});
    QSet<int> taken;
    for (const CTeam* team : activeClubs(league))
        taken.insert(team->GetCityId());
    for (int r = 0; r < 2; ++r) {
        ExpansionRow row;
        // With no default slot found, the row starts on the first target, which exists in any case
        // because of the fallback above.
        row.target = defaults[r] >= 0 ? defaults[r] : plan.targets.first().slot;
        const City* city = defaultCity(league, taken);
        // The first row's city counts as taken for the second, so the two rows are steered to
        // different places.
        if (city)
            taken.insert(city->index);
        row.name = city ? city->name : QStringLiteral("Teamname");
        row.nickname = drawTeamNickname();
        if (row.nickname.isEmpty())
            row.nickname = QStringLiteral("Teamnick");
        row.abbreviation = r == 0 ? QStringLiteral("AB1") : QStringLiteral("AB2");
        row.fanLoyalty = r == 0 ? 2 : 4;
        row.marketSize = r == 0 ? 2 : 3;
        // expandLeague finds the city again by comparing this full name, so both sides must use
        // GetFullName.
        row.city = city ? city->GetFullName() : QString();
        row.arenaName = city ? QStringLiteral("%1 Arena").arg(city->name) : QStringLiteral("Arena Name");
        plan.rows.append(row);
    }
    return plan;
}

// The reasons are tested in order and the first that applies is returned. Preseason and other
// games don't count as the start of the season.
QString expansionRefusal(const CLeague& league, int adding)
{
    const QDate now = today();
    for (const Game* game : league.m_lGames) {
        if (!game || game->GetType() != GAME_REGULAR_SEASON)
            continue;
        // A game dated today and not yet played does not block the expansion, but one dated
        // yesterday does, even when unplayed. Without a valid current date only the played flag
        // decides.
        if (game->m_bPlayed || (now.isValid() && game->m_Date < now))
            return tr("The %1 has begun its regular season: a league can only expand before its first game.")
                .arg(league.GetName());
    }
    const int clubs = league.GetNumberOfTeams(-1, -1);
    // The 36 in the texts below is written out, so it has to be changed along with
    // kMostLeagueClubs.
    if (clubs >= kMostLeagueClubs)
        return tr("The %1 already has 36 clubs.").arg(league.GetName());
    // With 35 clubs, adding 1 reaches 36 and passes, while adding 2 makes 37 and is refused.
    if (clubs + adding > kMostLeagueClubs)
        return tr("The %1 has %2 clubs: %3 more would pass the limit of 36.")
            .arg(league.GetName())
            .arg(clubs)
            .arg(adding);
    return QString();
}

QString expansionRowsRefusal(const QList<ExpansionRow>& rows)
{
    // Only the first two rows are checked, as expandLeague builds no more. A name of blanks counts
    // as empty, and the message counts clubs from 1.
    for (int r = 0; r < rows.size() && r < 2; ++r)
        if (rows.at(r).name.trimmed().isEmpty())
            return tr("Every new club needs a name: the name of club %1 is empty. Nothing was built.").arg(r + 1);
    return QString();
}

ExpansionResult expandLeague(CLeague& league, const QList<ExpansionRow>& rows, const QString& farmFile,
                             const std::function<void(int, const QString&)>& progress)
{
    ExpansionResult result;
    // Both refusals are asked before anything is touched, so a refused call leaves the world as it
    // was. The limit is tested with the number of clubs really to be built.
    QString refused = expansionRefusal(league, std::min(rows.size(), 2));  // rows past two are not built
    if (refused.isEmpty())
        refused = expansionRowsRefusal(rows);
    if (!refused.isEmpty()) {
        result.messages << refused;
        return result;
    }
    // An empty list of rows ends here with done still false and no message.
    if (rows.isEmpty())
        return result;
    const LeagueRules* rules = LeagueRules::get(league.GetRulesIndex());
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The club count and the means are taken before the loop, so both new clubs start from the
    // figures of the old ones and the first does not alter the second's.
    const int before = activeClubs(league).size();
    const Means means = meansOf(league);
    if (g_DATABASE)
        g_DATABASE->TriggerStoryline(kExpansionStoryline, &league);

    const bool withFarms = g_WorldState && g_WorldState->game_mode == 0 && before <= 34;
    FarmLines farmLines;
    if (withFarms)
        farmLines = readFarmLines(farmFile, result.messages);
    const int offset = before == 30 ? 1 : before == 32 ? 3 : before == 34 ? 5 : 0;
    // A set, because both new clubs may add to the same farm league, which needs its new schedule
    // only once.
    QSet<CLeague*> farmLeagues;
    const bool hasConferences = league.GetNumberOfConferences() != 0;
    const bool hasDivisions = league.GetNumberOfDivisions() != 0;

    for (int r = 0; r < rows.size() && r < 2; ++r) {
        const ExpansionRow& row = rows.at(r);
        if (progress)
            progress(1, tr("Processing"));
        CTeam* team = appendClub(league.GetId());
        if (hasDivisions) {
            team->divisionIndex = row.target;
            // Four division slots belong to each conference, so slots 0 to 3 give conference 0 and
            // slot 5 gives 5 / 4 = 1. The test for a negative target is needed because -1 / 4 is 0
            // in integer division.
            team->conferenceIndex = hasConferences && row.target >= 0 ? row.target / 4 : -1;
        } else if (hasConferences) {
            team->conferenceIndex = row.target;
        }
        team->active = true;
        team->SetExpansionTeam(true);
        setMoney(*team, means, rules);
        team->ticketPrice = league.m_dTicketPrice;
        team->cityId = -1;
        // The first city with exactly this full name is taken, and its list index becomes the city
        // id. An empty name is never compared.
        for (int i = 0; i < g_CityList.size(); ++i) {
            const City* city = g_CityList.at(i);
            if (city && !row.city.isEmpty() && city->GetFullName() == row.city) {
                team->cityId = i;
                break;
            }
        }
        // The club is built without a city all the same. A blank field is a choice, not a
        // mismatch, and brings no message.
        if (team->cityId < 0 && !row.city.trimmed().isEmpty())
            result.messages << tr("No city is named \"%1\": the %2 have no city.").arg(row.city, row.name);
        team->name = row.name;
        team->nickname = row.nickname;
        team->abbreviation = row.abbreviation;
        team->displayAbbreviation = row.abbreviation;
        team->fans = uint16_t(std::clamp(row.fanLoyalty, 0, 4));
        team->market = uint16_t(std::clamp(row.marketSize, 0, 5));
        bool headCoach = true;
        if (row.takeOver && manager) {
            // The manager leaves the old club before the new one hires him.
            manager->LeaveTeam();
            manager->job = JOB_GM_HEAD_COACH;
            manager->HireByTeam(team, false, false);
            manager->AcknowledgeHiredMessages();
            // The job is read again after the hiring: if it is no longer the double one, the club
            // still needs a head coach and staffClub adds one.
            headCoach = manager->job != JOB_GM_HEAD_COACH;
        }
        Arena* arena = appendArena(row.arenaName, 19000, 90, 5);
        team->arenaId = arena->id;
        if (league.m_iDraftIndex >= 0 && league.m_iDraftIndex < g_DraftList.size())
            team->InitDraftPicks(false);
        if (progress)
            progress(2, tr("Processing"));
        // Comes after the city and the takeover, since the staff's nation depends on the first and
        // the list of jobs on the second.
        staffClub(*team, !(row.takeOver && manager), headCoach);

        if (withFarms) {
            const int wanted = offset + r;  // the kind's (offset + r)-th line, counted from 1
            CTeam* first = nullptr;
            // A farm club is added only when its league exists and the file has a line at this
            // position; otherwise the club goes without and nothing is reported.
            if (CLeague* farmLeague = CLeague::get(kFarmLeagueOne);
                farmLeague && wanted >= 1 && wanted <= farmLines.kindOne.size()) {
                // This changes the farm league's rules themselves, not just the new club, and the
                // setting stays after the expansion.
                if (LeagueRules* farmRules = LeagueRules::get(farmLeague->GetRulesIndex()))
                    farmRules->StandingsByPercentage = false;
                first = appendClub(farmLeague->GetId());
                fillFarmClub(*first, farmLines.kindOne.at(wanted - 1), *farmLeague, *team, rules);
                result.farmClubs << first;
                farmLeagues.insert(farmLeague);
            }
            if (CLeague* farmLeague = CLeague::get(kFarmLeagueTwo);
                farmLeague && wanted >= 1 && wanted <= farmLines.kindTwo.size()) {
                CTeam* second = appendClub(farmLeague->GetId());
                fillFarmClub(*second, farmLines.kindTwo.at(wanted - 1), *farmLeague, *team, rules);
                // The second farm club has two parents: the new club, set in fillFarmClub, and the
                // first farm club, when there is one.
                if (first)
                    second->parentTeams[1] = first->id;
                result.farmClubs << second;
                farmLeagues.insert(farmLeague);
            }
        }
        if (r == 0) {
            team->primaryColour = QColor(QStringLiteral("#00C957"));
            team->secondaryColour = QColor(QStringLiteral("#000080"));
        } else {
            team->primaryColour = QColor(QStringLiteral("#0000FF"));
            team->secondaryColour = QColor(QStringLiteral("#DC143C"));
        }
        team->textColour = QColor(QStringLiteral("#FEFEF4"));
        // Waits until staffClub has given the club its scouts.
        team->UpdateScoutAbilitiesLevel();
        team->UpdateScoutPotentialLevel();
        result.clubs << team;
    }
    // Runs after the loop because the draft takes its picks per round and its order from the full
    // list of new clubs.
    result.draft = addExpansionDraft(league, result.clubs);
    for (int32_t index : {league.m_iDraftIndex, league.m_iSecondDraftIndex})
        if (index >= 0 && index < g_DraftList.size())
            g_DraftList.at(index)->m_nPicksPerRound = uint16_t(g_DraftList.at(index)->m_nPicksPerRound + 2);
    // Scheduling comes once all clubs are in place, so that the new games include them. The farm
    // leagues follow for the same reason, and the league itself is skipped there so that it is not
    // scheduled twice.
    reschedule(league);
    for (CLeague* farm : qAsConst(farmLeagues))
        if (farm != &league)
            reschedule(*farm);
    // The new clubs keep record books from their first game on, as every club of a league played game by game
    // does (a farm club of a league not played so keeps none, as in a new world).
    for (CTeam* club : result.clubs + result.farmClubs) {
        const CLeague* clubLeague = CLeague::get(club->GetLeagueId());
        if (clubLeague && clubLeague->m_bPlayable)
            DATABASE::CreateRecordBooks(nullptr, club);
    }
    // Set only at the very end, so a caller can tell a finished expansion from a refused one.
    // Messages may be present in both cases.
    result.done = true;
    return result;
}
