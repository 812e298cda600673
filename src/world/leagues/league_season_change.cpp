// The league's change of season: the season's history written, staff contracts, owners' goals, the new schedule
// and calendar, and next season's editions of the league's tournaments.
#include "world/leagues/league.h"
#include "foundation/program_data_notices.h"
#include "world/leagues/team_season_close.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/player.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include <algorithm>
#include <cmath>

using namespace league_calendar;

namespace {

constexpr uint16_t kUnsetColumn = 9999;
// Statistic counters a season record keeps (goals for, goals against and the seven that follow).
constexpr int kRecordStatCounters = 9;

bool isActiveTeamOf(const CTeam* team, int32_t leagueId)
{
    return team && team->active && team->GetLeagueId() == leagueId;
}

QList<CTeam*> activeTeamsOf(const CLeague& league)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_TeamList))
        if (isActiveTeamOf(team, league.m_iId))
            teams.append(team);
    return teams;
}

bool isClubTournamentType(int32_t type)
{
    return type == 38 || type == 78 || type == 81 || type == 97;
}

// Index of the pair whose first text is `name`, the pair {name, ""} appended when there is none yet.
uint16_t historicalIndex(QVector<QString>& pairs, uint16_t& count, const QString& name)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs.at(i) == name)
            return uint16_t(i / 2);
    pairs.append(name);
    pairs.append(QString());
    count = uint16_t(pairs.size() / 2);
    return uint16_t(pairs.size() / 2 - 1);
}

int32_t historicalIndexOf(const QVector<QString>& pairs, const QString& name)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs.at(i) == name)
            return i / 2;
    return -1;
}

int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : currentYear();
}

CPersonal* personAt(int32_t index)
{
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

CTeam* teamAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// The record of a finished season: standings counters, the statistic counters and the team's names.
void copySeason(TeamSeasonRecord& record, const CTeam& team)
{
    const TeamStatLine& line = team.currentStatLine;
    record.standingsPosition = line.standingsPosition;
    record.regulationWins = line.regulationWins;
    record.regulationLosses = line.regulationLosses;
    record.overtimeWins = line.overtimeWins;
    record.overtimeLosses = line.overtimeLosses;
    record.shootoutWins = line.shootoutWins;
    record.shootoutLosses = line.shootoutLosses;
    record.ties = line.ties;
    record.points = line.points;
    for (int i = 0; i < kRecordStatCounters; ++i)
        record.statLine.statCounters[i] = line.statCounters[i];
}

// A staff member of a human club whose contract ran out leaves it.
void leaveHumanTeam(CPersonal& person, CTeam& team, int32_t personIndex)
{
    const int32_t job = person.job;
    team.RemoveStaffMember(personIndex);
    person.CloseJobHistoryEntry();
    person.teamId = -1;
    person.salary = 0;
    person.contractYears = 0;
    // The general manager also coaches until a new coach is hired. Only the seat of the man who leaves: a head
    // coach still under contract keeps his when a scout, an assistant or the general manager goes.
    if (team.headCoachId == personIndex)
        team.headCoachId = team.generalManagerId;
    if (job == JOB_HEAD_COACH) {
        if (CPersonal* manager = personAt(team.GetGeneralManager())) {
            manager->job = JOB_GM_HEAD_COACH;
            // He takes the coaching tasks himself for every club of his organisation.
            const int rows = manager->delegation.size() / CPersonal::kDelegationRowLength;
            for (int row = 0; row < rows; ++row)
                for (int task : {0, 1, 2, 3, 4, 7})
                    manager->SetDelegationFlag(row, task, 1);
        }
    } else if (job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER) {
        team.humanTeam = false;
        if (team.generalManagerId == personIndex)
            team.generalManagerId = -1;
        if (team.headCoachId == personIndex)
            team.headCoachId = -1;
        // A human manager out of work is told by the continue driver's stop of a released manager: left silent,
        // the run would go on into the summer without his club and its games.
        if (person.humanManager) {
            person.stopSimulation = 2;
            PostManagerContractEndedMessage(&team, &person);
        }
    }
}

// A staff member of a computer club signs again: the lengths offered grow with his reputation and a title.
void renewComputerStaff(CPersonal& person, const CLeague& league, const CTeam& team)
{
    const int32_t demand = person.GetSalaryDemand(&league);
    const double x = g_Random.rand() * 100.0 * league.m_dLevel;
    int base = x <= double(person.reputation) ? 2 : 1;
    const CTournament* playoffs = playoffTournament(league);
    if (playoffs && playoffs->GetChampion() == team.GetId())
        ++base;
    const double u = g_Random.rand();
    if (u < 0.33) {
        person.salary = demand;
        person.contractYears = uint16_t(base);
    } else if (u < 0.66) {
        person.salary = roundMoney(int32_t(demand * 0.95), true);
        person.contractYears = uint16_t(base + 1);
    } else {
        person.salary = roundMoney(int32_t(demand * 0.9), true);
        person.contractYears = uint16_t(base + 2);
    }
}

// Owner's goal of the team at 1-based position p among n (Y: p minus the playoff places, when known).
uint16_t ownerGoalFor(int p, int n, int o, bool withPlayoffs, int y)
{
    if (withPlayoffs) {
        if (p < 0.2 * n)
            return o < 6 ? 0 : 1;
        if (p < 0.5 * n && y < -1)
            return o <= 4 ? 0 : (o >= 12 ? 2 : 1);
        if (p >= 0.75 * n && y >= 4)
            return o < 8 ? 3 : 4;
        return o < 6 ? 1 : ((o < 12 || y < 2) ? 2 : 3);
    }
    if (p < 0.25 * n)
        return o < 8 ? 0 : 1;
    if (p < 0.5 * n)
        return o < 6 ? 0 : (o >= 12 ? 2 : 1);
    if (p >= 0.75 * n)
        return o < 8 ? 3 : 4;
    return o < 6 ? 1 : (o >= 12 ? 3 : 2);
}

}  // namespace

// The record of the team's finished season as the league closes it: names, standings, attendance and the playoff
// field; the champion mark is the caller's.
static TeamSeasonRecord* buildTeamSeasonRecord(CLeague& league, const CTeam& team, int finishedYear)
{
    auto* record = new TeamSeasonRecord(team.GetId());
    record->seasonYear = finishedYear;
    record->leagueId = league.m_iId;
    if (league.m_nSeasonTableRows > 0) {
        record->conferenceIndex = historicalIndexOf(league.m_vHistoricalConferenceNames,
                                                    league.GetConferenceName(qMax(team.conferenceIndex, 0)));
        record->divisionIndex = historicalIndexOf(league.m_vHistoricalDivisionNames,
                                                  league.GetDivisionName(qMax(team.divisionIndex, 0)));
    }
    record->averageAttendance = team.GetAttendance(false, true);
    // Division -2 keeps teams without a division out of a conference's table.
    if (league.GetNumberOfDivisions() > 0)
        league.CalculateStandings(-1, team.divisionIndex, 1, false);
    else if (league.GetNumberOfConferences() > 0)
        league.CalculateStandings(team.conferenceIndex, -2, 1, false);
    else
        league.CalculateStandings(-1, -1, 1, false);
    copySeason(*record, team);
    if (const CTournament* playoffs = playoffTournament(league))
        record->playoffParticipant = playoffs->IsTeamParticipating(team.GetId());
    record->abbreviation = team.GetAbbreviation();
    record->name = team.GetName(true);
    record->nickname = team.GetNickname();
    return record;
}

TeamSeasonRecord* closeTeamSeasonEarly(CLeague& league, CTeam& team)
{
    const int finished = today().year() - 1;
    TeamSeasonRecord* latest = team.seasonRecords.isEmpty() ? nullptr : team.seasonRecords.last();
    if (latest && latest->seasonYear >= finished)
        return latest;
    TeamSeasonRecord* record = buildTeamSeasonRecord(league, team, finished);
    const CTournament* playoffs = playoffTournament(league);
    record->champion = playoffs && playoffs->GetChampion() == team.GetId();
    team.seasonRecords.append(record);
    return record;
}

void CLeague::ArchiveSeason()
{
    const int year = seasonYear();
    const int finished = today().year() - 1;
    const bool historical = gameMode() == 2;

    if (!historical) {
        QVector<uint16_t> row(kSeasonTableColumns, kUnsetColumn);
        row[0] = uint16_t(year);
        int column = 1;
        for (int slot = 0; slot < kConferenceSlots; ++slot) {
            const QString name = GetConferenceName(slot);
            if (!name.isEmpty())
                row[column++] =
                    historicalIndex(m_vHistoricalConferenceNames, m_nHistoricalConferenceCount, name);
        }
        for (int slot = 0; slot < kDivisionSlots; ++slot) {
            const QString name = GetDivisionName(slot);
            if (!name.isEmpty())
                row[1 + kConferenceSlots + slot] =
                    historicalIndex(m_vHistoricalDivisionNames, m_nHistoricalDivisionCount, name);
        }
        // The season's name and abbreviation sit at the row's own index, where the season lookups read them.
        const int nameIndex = m_nSeasonTableRows;
        while (m_lTextsA.size() <= nameIndex)
            m_lTextsA.append(QString());
        m_lTextsA[nameIndex] = m_sName;
        while (m_lTextsB.size() <= nameIndex)
            m_lTextsB.append(QStringLiteral("-"));
        m_lTextsB[nameIndex] = m_sAbbreviation;
        row[kSeasonTableColumns - 1] = uint16_t(nameIndex);
        m_vSeasonTable += row;
        ++m_nSeasonTableRows;
    }

    bool titleTaken = false;
    if (historical && year <= 1925 && m_iId == 0) {
        const CTournament* cup = GetClubTournament();
        const int32_t winner = cup ? cup->GetChampion() : -1;
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || team->GetLeagueId() <= 0 || team->GetId() != winner || winner < 0)
                continue;
            auto* record = new TeamSeasonRecord(team->GetId());
            record->seasonYear = finished;
            record->leagueId = 0;
            record->champion = true;
            record->name = team->GetName(true);
            record->nickname = team->GetNickname();
            record->abbreviation = team->GetAbbreviation();
            team->seasonRecords.append(record);
            titleTaken = true;
        }
    }

    const CTournament* playoffs = playoffTournament(*this);
    const int32_t playoffChampion = playoffs ? playoffs->GetChampion() : -1;
    QList<CTeam*> teams = activeTeamsOf(*this);
    QHash<CTeam*, TeamSeasonRecord*> newRecords;
    for (CTeam* team : qAsConst(teams)) {
        const TeamSeasonRecord* latest = team->seasonRecords.isEmpty() ? nullptr : team->seasonRecords.last();
        if (latest && latest->seasonYear >= finished) {
            const bool earlyCupWinner =
                historical && year <= 1925 && m_iId == 2 && latest->champion && latest->seasonYear == finished;
            if (latest->champion)
                titleTaken = true;
            if (!earlyCupWinner)
                continue;
        }
        TeamSeasonRecord* record = buildTeamSeasonRecord(*this, *team, finished);
        if (playoffs && playoffChampion == team->GetId() && !titleTaken) {
            record->champion = true;
            titleTaken = true;
        }
        team->seasonRecords.append(record);
        newRecords.insert(team, record);
    }

    if (!titleTaken && m_bPlayable && !teams.isEmpty()) {
        const LeagueRules* rules = rulesOf(*this);
        QList<CTeam*> order = teams;
        std::stable_sort(order.begin(), order.end(),
                         rules && rules->StandingsByPercentage ? LessByStandingsPercentage : LessByStandingsPoints);
        if (TeamSeasonRecord* record = newRecords.value(order.first()))
            record->champion = true;
    }

    for (CTeam* team : qAsConst(teams)) {
        TeamStatLine& line = team->currentStatLine;
        const uint16_t kind = line.kind;
        const int32_t tournamentId = line.tournamentId;
        const uint16_t season = line.season;
        line = TeamStatLine();
        line.kind = kind;
        line.tournamentId = tournamentId;
        line.season = season;
    }
}

void CLeague::ClearComputerTradingBlock()
{
    for (int i = m_lTradingBlock.size() - 1; i >= 0; --i) {
        const CPlayer* player = m_lTradingBlock.at(i);
        const CTeam* team = player ? teamAt(player->GetTeamId()) : nullptr;
        if (team && !(team->humanTeam && !team->IsAiControlled(3)))
            m_lTradingBlock.removeAt(i);
    }
}

void CLeague::ApplyHistoricalFinancialAdjustments(bool currentSeason)
{
    const int year = seasonYear() + (currentSeason ? 0 : 1);
    const int32_t previousAverage = m_iSalaryAnchors[1];
    QFile file(programDataFile(QStringLiteral("database/historicalfinancialadjustments.csv")));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char(','));
            if (fields.size() < 9)
                continue;
            bool ok = false;
            if (fields.at(0).trimmed().toInt(&ok) != year || !ok)
                continue;
            // A line with a damaged figure is skipped whole rather than half applied.
            int32_t values[8] = {};
            double ticketPrice = 0.0;
            bool good = true;
            for (int i = 1; i <= 8 && good; ++i) {
                if (i == 6)
                    ticketPrice = fields.at(i).trimmed().toDouble(&good);
                else
                    values[i - 1] = fields.at(i).trimmed().toInt(&good);
            }
            if (!good)
                continue;
            for (int i = 0; i < 4; ++i)
                m_iSalaryAnchors[i] = values[i];
            m_iSharedRevenue = values[4];
            m_dTicketPrice = ticketPrice;
            m_iFinancialValueA = values[6];
            m_iFinancialValueB = values[7];
        }
    }
    const QList<CTeam*> teams = activeTeamsOf(*this);
    if (teams.isEmpty())
        return;
    // The clubs' local TV deals are of the era's size: the new world's deals were made for a modern league whose
    // average salary level is kModernAverageSalary, and each later season moves them as the league's salaries move.
    constexpr double kModernAverageSalary = 2200000.0;
    const double base = currentSeason ? kModernAverageSalary : double(previousAverage);
    const double localTvFactor = base > 0.0 && m_iSalaryAnchors[1] > 0 ? m_iSalaryAnchors[1] / base : 1.0;
    const int32_t share = m_iSharedRevenue / teams.size();
    for (CTeam* team : teams) {
        if (localTvFactor != 1.0 && team->localTvRevenue > 0)
            team->localTvRevenue =
                roundMoney(int32_t(std::min(2147483647.0, std::trunc(team->localTvRevenue * localTvFactor))), true);
        // The shared income is drawn for every club as the generator's order requires, but nothing reads it: a
        // club's television money is its national TV revenue, figured from the league's money and its share.
        const double income = std::trunc(share * team->nationalTvShare) * (1.0 + 0.25 * g_Random.rand());
        Q_UNUSED(income);
        team->ticketPrice = m_dTicketPrice;
    }
}

void CLeague::SetOwnerGoals()
{
    QList<CTeam*> teams = activeTeamsOf(*this);
    if (teams.isEmpty())
        return;
    QHash<const CTeam*, double> rating;
    QHash<const CTeam*, int> rank;
    for (CTeam* team : qAsConst(teams))
        rating.insert(team, teamTopPlayersRating(*team));
    std::stable_sort(teams.begin(), teams.end(),
                     [&rating](const CTeam* a, const CTeam* b) { return rating.value(a) > rating.value(b); });
    for (int i = 0; i < teams.size(); ++i)
        rank.insert(teams.at(i), i);

    const int finished = today().year() - 1;
    if (teams.first()->GetSeasonRecord(finished)) {
        std::stable_sort(teams.begin(), teams.end(), [finished](const CTeam* a, const CTeam* b) {
            const TeamSeasonRecord* ra = a->GetSeasonRecord(finished);
            const TeamSeasonRecord* rb = b->GetSeasonRecord(finished);
            if (!ra || !rb)
                return ra && !rb;
            if (ra->points != rb->points)
                return ra->points > rb->points;
            return ra->regulationWins > rb->regulationWins;
        });
        for (int i = 0; i < teams.size(); ++i)
            rank[teams.at(i)] += i;
        std::stable_sort(teams.begin(), teams.end(),
                         [&rank](const CTeam* a, const CTeam* b) { return rank.value(a) < rank.value(b); });
    }

    const LeagueRules* rules = rulesOf(*this);
    const CTournament* playoffs = playoffTournament(*this);
    const bool withPlayoffs = rules && rules->PlayoffsTournament >= 0 && playoffs;
    int places = 0;
    if (withPlayoffs) {
        static const int kPlaces[4] = {2, 4, 8, 16};
        places = playoffs->m_iFirstRound < 4 ? kPlaces[playoffs->m_iFirstRound] : 0;
    }
    const int n = teams.size();
    for (int i = 0; i < n; ++i) {
        CTeam* team = teams.at(i);
        CPersonal* owner = personAt(team->GetOwner());
        if (!owner)
            continue;
        const int p = i + 1;
        const int o = int(owner->patience) + int(std::trunc(7.0 * g_Random.rand() - 3.0));
        const int y = withPlayoffs && places > 0 ? p - places : 0;
        team->ownersGoal = ownerGoalFor(p, n, o, withPlayoffs, y);
    }
}

void CLeague::RenewTournaments()
{
    const int existing = g_TournamentList.size();
    for (int i = 0; i < existing; ++i) {
        CTournament* old = g_TournamentList.at(i);
        // The club and national-team competitions are rolled over by the change of season itself.
        if (!old || old->m_iLeagueId != m_iId || !isRunning(old) || isClubTournamentType(old->m_iType) ||
            (old->m_iType >= 40 && old->m_iType <= 70))
            continue;
        auto* renewed = new CTournament();
        renewed->m_iId = g_TournamentList.size();
        g_TournamentList.append(renewed);
        renewed->CopyFromPreviousEdition(*old);
        old->m_bActive = false;
        old->m_bArchived = true;
        // The archived edition keeps its games' results and box scores; their event lists (a few hundred events
        // a game) go, as the regular season's games themselves go with its schedule, so that the world does not
        // carry every past playoff's play season after season.
        for (Game* game : qAsConst(old->m_lGames)) {
            if (!game)
                continue;
            game->ClearEvents();
            game->m_lShownHighlights.clear();
            game->m_lPlayByPlay.clear();
        }
    }
}

void CLeague::PrepareNewSeason()
{
    if (m_bPlayable) {
        CountConferenceGames();
        CountDivisionGames();
        UpdateMaxGamesPerWeek();
        UpdateFirstGameDate();
        ClearSchedule();
        createSchedule(false, false);
    } else {
        ClearSchedule();
    }
    m_dRoundAccrual = 0.0;
    m_nRoundsPlayed = 0;
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft && !draft->m_bInitialDraft)
            draft->m_bFinished = false;

    LeagueRules* rules = rulesOf(*this);
    if (m_bPlayable && !m_lGames.isEmpty()) {
        const QDate first = m_lGames.first()->m_Date;
        setEventDate(14, m_iId, first, "Regular Season Start");
        setEventDate(12, m_iId, first.addDays(-14), "Preseason Start");
        if (rules)
            rules->SeasonCalendarDate = first.addDays(-12);
        CreatePreseasonGames();
        if (LeagueEvent* split = findEvent(72, m_iId))
            split->date = regularSeasonEnd(*this).addDays(2);
    }

    const QDate now = today();
    m_FreeAgencyDate = QDate(now.year() + 1, m_FreeAgencyDate.month(), m_FreeAgencyDate.day());
    if (rules && rules->FreeAgents) {
        // As the new game dates them: the offer sheets two weeks before the filing date, free agency one week.
        // Restricted free agents take offer sheets between the two.
        rules->OfferSheetDate = m_FreeAgencyDate.addDays(-14);
        rules->FreeAgencyDate = m_FreeAgencyDate.addDays(-7);
    }
    if (gameMode() != 2) {
        if (LeagueEvent* deadline = findEvent(5, m_iId); deadline && deadline->date < now) {
            deadline->date = deadline->date.addYears(1);
            if (rules)
                rules->TradingDeadlineDate = deadline->date;
        }
        if (LeagueEvent* deadline = findEvent(6, m_iId); deadline && deadline->date < now) {
            deadline->date = deadline->date.addYears(1);
            if (rules)
                rules->TransferDeadlineDate = deadline->date;
        }
    }
    if (!m_lAllStarGames.isEmpty() && m_lAllStarGames.last()) {
        const QDate allStar = m_lAllStarGames.last()->m_Date;
        if (LeagueEvent* announcement = findEvent(16, m_iId))
            announcement->date = allStar.addDays(-1);
        if (LeagueEvent* game = findEvent(28, m_iId))
            game->date = allStar;
    }
}

void CLeague::ChangeSeason()
{
    ClearComputerTradingBlock();
    LeagueRules* rules = rulesOf(*this);
    if (!rules && g_trace_mode)
        writeTraceLine(QStringLiteral("No rules found!"));
    if (gameMode() == 2) {
        ApplyHistoricalFinancialAdjustments(false);
        if (rules) {
            SetGoalsPerGame(rules->GoalsPerGame);
            SetFightsPerGame(rules->FightsPerGame);
            SetPenaltiesPerGame(rules->PenaltiesPerGame);
            m_dAssistsPerGoal = rules->AssistsPerGoal;
        }
    }

    const auto renewStaff = [this](int index) {
        CPersonal* person = g_PersonalList.at(index);
        if (!person || person->staffRetired)
            return;
        CTeam* team = teamAt(person->GetTeamId());
        if (!team || team->GetLeagueId() != m_iId)
            return;
        if (person->job == JOB_TEAM_OWNER) {
            person->ReviewGeneralManager(true);
            return;
        }
        if (!m_bPlayable)
            return;
        if (person->contractYears > 0)
            --person->contractYears;
        if (person->contractYears != 0)
            return;
        if (team->humanTeam)
            leaveHumanTeam(*person, *team, index);
        else
            renewComputerStaff(*person, *this, *team);
    };
    // The staff in list order: the kept places of the members who may work, then those appended meanwhile (an
    // owner's review may hire). A man retired for good is passed over as before without reading his record: the
    // retired part of the list grows season by season, and every league walked it.
    const int listed = g_PersonalList.size();
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int index : places)
        if (index < listed)
            renewStaff(index);
    for (int index = listed; index < g_PersonalList.size(); ++index)
        renewStaff(index);

    m_nSeasonPhase = SEASON_OFFSEASON;
    const QList<CTeam*> teams = activeTeamsOf(*this);
    for (CTeam* team : teams) {
        team->BeginOffseason();
        if (m_bPlayable) {
            team->RemoveRightsMaxAge(false, true);
            if (team->IsAiControlled(2))
                team->KiClearPlayerProtectedList();
        }
    }
    if (m_bPlayable) {
        SetOwnerGoals();
    } else if (rules) {
        rules->TradingDeadlineDate = rules->TradingDeadlineDate.addYears(1);
        rules->TransferDeadlineDate = rules->TransferDeadlineDate.addYears(1);
    }
    // The owner's review waits for the new goals so that its letter names the coming season's objective; it still
    // quotes the confidence of the owner's season-end review (and the budget's verdict), which only afterwards goes
    // back to 100.
    for (CTeam* team : teams)
        team->PostSeasonReview();
    if (rules && rules->SplitSeason) {
        for (QString& name : m_vConferenceNames)
            name.clear();
        for (CTeam* team : teams)
            team->conferenceIndex = -1;
    }
    PrepareNewSeason();

    if (m_nRevenueChangeCountdown > 1) {
        --m_nRevenueChangeCountdown;
    } else if (m_iSharedRevenue > 0) {
        m_nRevenueChangeCountdown = uint16_t(std::trunc(5.0 * g_Random.rand() + 1.0));
        const int32_t change = (m_iSharedRevenue / 100) * int32_t(std::trunc(15.0 * g_Random.rand() + 1.0));
        if (g_Random.rand() < 0.5)
            m_iSharedRevenue -= change;
        else
            m_iSharedRevenue += change;
        PostTvDealNews(this);
    }
}
