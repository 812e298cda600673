// A historical game's yearly world at the change of season: leagues that start and fold, the clubs of the new
// season from the historical data, the folded league's players, the new season's rules, playoffs and final.
#include "sim/historical_world_import.h"

#include "database/base_world_import.h"
#include "database/database.h"
#include "database/historical_world.h"
#include "engine/sim.h"
#include "foundation/date_in_year.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/historical_import_news.h"
#include "news/storyline.h"
#include "news/text_category_news.h"
#include "sim/day_advance.h"
#include "sim/league_day.h"
#include "sim/season_change.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "world/tournaments/tournaments_by_league.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <algorithm>
#include <initializer_list>

namespace {

using historical_world::kReserveLeague;
using historical_world::kSeventiesLeague;
using historical_world::kTopLeague;
using historical_world::kWesternLeague;

constexpr int32_t kRelocationStoryline = 79;
constexpr int32_t kNameChangeStoryline = 80;
constexpr int32_t kEventDraft = 2;
constexpr int32_t kEventTradingDeadline = 5;
constexpr int32_t kEventPlayoffs = 17;
constexpr int32_t kEventFinal = 22;
constexpr int32_t kEventFreeAgency = 25;
constexpr uint16_t kNoNation = 9999;
const char* const kClubFile = "teams.dat";

// What the steps of one year hand on to each other.
struct YearWork
{
    int season = 0;  // s, the season that ends
    QList<QPair<int32_t, int32_t>> dispersal;  // {player id, club code}
    QSet<int32_t> foldedClubs;                 // clubs of the league that folded this year
    QList<CTeam*> enteredClubs;                // appended from the file: they get record books
    CLeague* startedLeague = nullptr;
    HistoricalYearReport report;
};

CLeague* leagueAt(int index)
{
    return index >= 0 && index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// The league's event of the type takes the text and date; a league without one gets it.
void setLeagueEvent(int32_t type, int32_t league, const QDate& date, const QString& text)
{
    if (!g_DATABASE || !date.isValid())
        return;
    if (LeagueEvent* event = g_DATABASE->FindLeagueEvent(type, league, -1)) {
        event->date = date;
        if (!text.isEmpty())
            event->text = text;
        return;
    }
    const QByteArray local = text.toLocal8Bit();
    g_DATABASE->AddLeagueEvent(date, type, league, local.constData(), -1);
}

uint16_t nationOfCity(int32_t cityIndex)
{
    const City* city = City::get(cityIndex);
    const State* state = city ? State::get(city->stateIndex) : nullptr;
    return state && state->nationIndex >= 0 && state->nationIndex < kNoNation ? uint16_t(state->nationIndex)
                                                                               : kNoNation;
}

// The players of each organisation, gathered once for the year's steps rather than per club.
QHash<int32_t, QList<CPlayer*>> playersByOrganisation()
{
    QHash<int32_t, QList<CPlayer*>> byClub;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && !player->IsSlotFree() && int32_t(player->FranchiseId) >= 0)
            byClub[int32_t(player->FranchiseId)].append(player);
    return byClub;
}

// A staff member leaves the club that stops: a human club's general manager is let go with the news and the club
// loses its human side; in every case he is free, without salary or contract years.
void staffLeaves(CPersonal& person, CTeam& club)
{
    if ((club.humanTeam || club.IsHumanControlled()) &&
        (person.job == JOB_GM_HEAD_COACH || person.job == JOB_GENERAL_MANAGER)) {
        PostGeneralManagerFiredNews(&club, &person);
        club.humanTeam = false;
        person.lastJobChange = today();
        person.CloseJobHistoryEntry();
        club.tacticFamiliarity.clear();
    }
    person.teamId = -1;
    person.salary = 0;
    person.contractYears = 0;
    if (club.generalManagerId == person.id)
        club.generalManagerId = -1;
    if (club.headCoachId == person.id)
        club.headCoachId = -1;
    for (int32_t& slot : club.coachingStaffSlots)
        if (slot == person.id)
            slot = -1;
}

void staffOfClubsLeave(const QSet<int32_t>& clubs, const DayContext& day)
{
    if (clubs.isEmpty())
        return;
    for (CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || !clubs.contains(person->teamId))
            continue;
        progressTick(day);
        if (CTeam* club = CTeam::get(person->teamId))
            staffLeaves(*person, *club);
    }
}

// 1916 and 1971: league 1 plays again from the new season.
void startSeventiesLeague(YearWork& work)
{
    CLeague* league = leagueAt(kSeventiesLeague);
    if (!league)
        return;
    league->m_bActive = true;
    league->m_bPlayable = true;
    const CLeague* top = leagueAt(kTopLeague);
    const QDate freeAgency = league->m_FreeAgencyDate.isValid() ? league->m_FreeAgencyDate
                                                                : (top ? top->m_FreeAgencyDate : QDate());
    // Its season ends on its own day of free agency, as every played league's does.
    if (freeAgency.isValid()) {
        league->m_FreeAgencyDate = dateInYear(freeAgency, work.season + 1);
        const int next = (today().isValid() ? today().year() : work.season) + 1;
        const QByteArray text = QByteArrayLiteral("Free Agents Files");
        if (g_DATABASE)
            g_DATABASE->AddLeagueEvent(dateInYear(freeAgency, next), kEventFreeAgency, league->m_iId, text.constData(),
                                       -1);
    }
    league->CalculateAbilityLevels();
    league->UpdateUndraftedRights(false);
    work.startedLeague = league;
    work.report.startedLeague = league->m_iId;
}

// 1925 (league 2) and 1978 (league 1): the league stops, its clubs go out of play, their players are listed for
// the clubs that take them (in 1978 also released) and their staff leave.
void foldLeague(int index, YearWork& work, const DayContext& day)
{
    CLeague* league = leagueAt(index);
    if (!league || !league->m_bActive)
        return;
    dissolveFoldingLeagues();  // the league's news and its end
    work.report.foldedLeague = index;
    for (CTeam* club : qAsConst(g_TeamList))
        if (club && club->leagueId == index && club->active) {
            club->active = false;
            work.foldedClubs.insert(club->id);
        }
    const bool second = index == kSeventiesLeague;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        CTeam* organisation = CTeam::get(player->FranchiseId);
        if (!organisation || !work.foldedClubs.contains(organisation->id))
            continue;
        progressTick(day);
        if (second) {
            player->ReleaseForFoldedLeague1978(work.dispersal);
            if (CTeam::get(player->FranchiseId) == organisation)
                organisation->ReleasePlayer(player, false);
        } else {
            player->ReleaseForFoldedLeague1925(work.dispersal);
        }
    }
    staffOfClubsLeave(work.foldedClubs, day);
    // The screens leave the league that is gone: the top league is shown, and the top bar is told.
    if (g_CSim) {
        emit g_CSim->ShowLeague(kTopLeague);
        emit g_CSim->UpdateUpperArea();
        emit g_CSim->UpdateUpperAreaInfo(-1, -1, -1, -1, g_CurrentManagerIndex);
    }
}

void yearSpecificLeagueChanges(YearWork& work, const DayContext& day)
{
    switch (work.season) {
    case 1916:
    case 1971:
        startSeventiesLeague(work);
        break;
    case 1925:
        foldLeague(kWesternLeague, work, day);
        break;
    case 1978:
        foldLeague(kSeventiesLeague, work, day);
        break;
    default:
        break;
    }
}

// The clubs of the historical data, read once; false (nothing read) when the file is missing or damaged.
bool readClubFile(QList<CTeam*>& clubs)
{
    const QString folder = historicalQuickStartFolder();
    QFile file(folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kClubFile)));
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    if (!readTeamFile(in, clubs, QLatin1String(kClubFile))) {
        qDeleteAll(clubs);
        clubs.clear();
        return false;
    }
    return true;
}

const TeamSeasonRecord* playedRecord(const CTeam& club, int year)
{
    const TeamSeasonRecord* record = club.GetSeasonRecord(year);
    return record && record->leagueId >= kTopLeague && record->leagueId <= kReserveLeague ? record : nullptr;
}

// A club of the world that plays no more leaves: its players are let go (in 1925 the dispersal takes them), its
// staff leave, and it is taken out of play.
void clubLeaves(CTeam& club, YearWork& work, const QHash<int32_t, QList<CPlayer*>>& players, const DayContext& day)
{
    if (work.season != 1925)
        for (CPlayer* player : players.value(club.id)) {
            if (int32_t(player->FranchiseId) != club.id)
                continue;
            club.ReleasePlayer(player, false);
            player->SetLeagueRightsTeam(club.leagueId, RIGHTS_RELEASED);
        }
    staffOfClubsLeave({club.id}, day);
    club.ClearLines();
    club.Deactivate();
    ++work.report.left;
}

// The colour sets of the file's club up to the new season take over, so a later season's colours never show
// early; then the newest of them dresses the club.
void takeSeasonColours(CTeam& club, const CTeam& fileClub, int year)
{
    QList<UniformColours> sets;
    for (const UniformColours& set : fileClub.uniformColourSets)
        if (int(set.key) <= year)
            sets.append(set);
    if (!sets.isEmpty())
        club.uniformColourSets = sets;
    club.ApplySeasonColours(year);
}

// A club of the world under the season's identity: names (the name-change story), abbreviation, colours, city
// (the relocation story), arena, conference and division.
void takeSeasonIdentity(CTeam& club, const CTeam& fileClub, const TeamSeasonRecord& record, YearWork& work)
{
    const int year = work.season + 1;
    CLeague* league = CLeague::get(club.leagueId);
    if (club.name != record.name || club.nickname != record.nickname) {
        club.name = record.name;
        club.nickname = record.nickname;
        ++work.report.renamed;
        if (g_DATABASE)
            g_DATABASE->TriggerStoryline(kNameChangeStoryline, league, &club, SOT_TEAM);
    }
    if (club.abbreviation != record.abbreviation)
        club.abbreviation = record.abbreviation;
    // The shown abbreviation follows the season's, as the name does.
    club.displayAbbreviation = record.abbreviation;
    takeSeasonColours(club, fileClub, year);
    const historical_world::SeasonPlace place = historical_world::seasonPlaceOf(record);
    const int32_t city = historical_world::cityIndexOf(place.cityId);
    if (city >= 0 && city != club.cityId) {
        club.cityId = city;
        ++work.report.moved;
        if (g_DATABASE)
            g_DATABASE->TriggerStoryline(kRelocationStoryline, league, &club, SOT_TEAM);
    }
    if (place.arenaIndex >= 0)
        club.arenaId = place.arenaIndex;
    historical_world::placeInSeasonStructure(club, record);
    club.ReleaseLogoImage();
}

CPersonal* newClubStaff(int32_t job, CTeam& club, uint16_t nation, bool named)
{
    CPersonal* person = CPersonal::AppendFictionalStaff(job, club.id);
    if (named && nation != kNoNation) {
        person->nation = nation;
        GenerateWorldPersonName(person);
    }
    return person;
}

bool hasStaffOfJob(const CTeam& club, int32_t job)
{
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->teamId == club.id && person->job == job && !person->retired)
            return true;
    return false;
}

// An entering club's staff: the leading posts it lacks, then always four scouts and one more assistant coach.
void staffEnteringClub(CTeam& club)
{
    const uint16_t nation = nationOfCity(club.cityId);
    int named = 0;
    auto add = [&](int32_t job) { return newClubStaff(job, club, nation, named++ < 4); };
    if (club.GetGeneralManager() < 0)
        club.generalManagerId = add(JOB_GENERAL_MANAGER)->id;
    if (club.GetOwner() < 0)
        add(JOB_TEAM_OWNER);
    if (club.headCoachId < 0)
        club.headCoachId = add(JOB_HEAD_COACH)->id;
    if (!hasStaffOfJob(club, JOB_ASSISTANT_COACH))
        add(JOB_ASSISTANT_COACH);
    for (int s = 0; s < 4; ++s)
        add(JOB_SCOUT);
    add(JOB_ASSISTANT_COACH);
    club.AssignCoachingStaff();
}

// A club joins the season: one of the world back in play, or the file's club appended to the world.
void clubEnters(CTeam& club, const CTeam& fileClub, const TeamSeasonRecord& record, bool appended, YearWork& work)
{
    const int year = work.season + 1;
    club.name = record.name;
    club.nickname = record.nickname;
    club.abbreviation = record.abbreviation;
    club.displayAbbreviation = record.abbreviation;
    club.active = true;
    club.leagueId = record.leagueId;
    club.generalManagerId = -1;
    club.headCoachId = -1;
    takeSeasonColours(club, fileClub, year);
    const historical_world::SeasonPlace place = historical_world::seasonPlaceOf(record);
    const int32_t city = historical_world::cityIndexOf(place.cityId);
    if (city >= 0)
        club.cityId = city;
    // The file names parent clubs by their historical ids.
    for (int slot = 0; slot < CTeam::kParentSlots; ++slot) {
        const int32_t historicalId = fileClub.parentTeams[slot];
        int32_t parent = -1;
        if (historicalId >= 0)
            for (const CTeam* other : qAsConst(g_TeamList))
                if (other && other != &club && other->databaseId == historicalId) {
                    parent = other->id;
                    break;
                }
        club.parentTeams[slot] = parent;
    }
    if (place.arenaIndex >= 0)
        club.arenaId = place.arenaIndex;
    if (record.averageAttendance >= 1)
        club.averageHomeAttendance = record.averageAttendance;
    if (const CLeague* league = CLeague::get(club.leagueId))
        club.ticketPrice = league->m_dTicketPrice;
    club.ReleaseLogoImage();
    historical_world::placeInSeasonStructure(club, record);
    staffEnteringClub(club);
    club.InitDraftPicks(true);
    club.CalculateBudget();
    club.CalculateStaffBudget();
    for (int32_t& penalty : club.capPenalties)
        penalty = 0;
    if (appended) {
        // The world's history of the club starts now: no record of this season or later is kept from the file.
        for (int i = club.seasonRecords.size() - 1; i >= 0; --i)
            if (club.seasonRecords.at(i) && club.seasonRecords.at(i)->seasonYear >= work.season)
                delete club.seasonRecords.takeAt(i);
        work.enteredClubs.append(&club);
    }
    ++work.report.entered;
}

CTeam* activeClubWithKey(const QString& key, int32_t leagueId = -1)
{
    for (CTeam* club : qAsConst(g_TeamList))
        if (club && club->active && club->GetAbbreviationKey() == key && (leagueId < 0 || club->leagueId == leagueId))
            return club;
    return nullptr;
}

void importClubs(YearWork& work, const DayContext& day)
{
    const int year = work.season + 1;
    QList<CTeam*> fileClubs;
    if (!readClubFile(fileClubs)) {
        writeTraceLine(QStringLiteral("Historical import -> %1 of the historical data unreadable, clubs left as they were")
                           .arg(QLatin1String(kClubFile)));
        const QString problem = QCoreApplication::translate("QObject", "The historical clubs file \"%1\" cannot be "
                                                                       "opened or is damaged.")
                                    .arg(QLatin1String(kClubFile));
        PostHistoricalImportSkippedNews(CPersonal::get(g_CurrentManagerIndex),
                                        QCoreApplication::translate("QObject", "The import of the clubs"), problem);
        return;
    }
    work.report.clubsRead = true;
    QSet<QString> playingKeys;
    for (const CTeam* fileClub : qAsConst(fileClubs))
        if (fileClub && playedRecord(*fileClub, year))
            playingKeys.insert(fileClub->GetAbbreviationKey());

    // The clubs that leave; those long out of play have nothing left to let go.
    const QHash<int32_t, QList<CPlayer*>> players = playersByOrganisation();
    for (CTeam* club : qAsConst(g_TeamList))
        if (club && (club->active || work.foldedClubs.contains(club->id)) &&
            !playingKeys.contains(club->GetAbbreviationKey()))
            clubLeaves(*club, work, players, day);

    for (int i = 0; i < fileClubs.size(); ++i) {
        CTeam* fileClub = fileClubs.at(i);
        progressTick(day);
        const TeamSeasonRecord* record = fileClub ? playedRecord(*fileClub, year) : nullptr;
        if (!record)
            continue;
        if (CTeam* club = activeClubWithKey(fileClub->GetAbbreviationKey())) {
            takeSeasonIdentity(*club, *fileClub, *record, work);
            continue;
        }
        CTeam* returning = nullptr;
        for (CTeam* club : qAsConst(g_TeamList))
            if (club && club->databaseId == fileClub->databaseId) {
                returning = club;
                break;
            }
        if (returning) {
            returning->Activate();
            clubEnters(*returning, *fileClub, *record, false, work);
            continue;
        }
        // The file's club itself joins the world; the record it enters with outlives the cut of its records.
        const TeamSeasonRecord entry = *record;
        fileClubs[i] = nullptr;
        fileClub->id = g_TeamList.size();
        g_TeamList.append(fileClub);
        fileClub->Activate();
        clubEnters(*fileClub, *fileClub, entry, true, work);
        // Colour sets of later seasons are not the world's yet.
        QList<UniformColours> kept;
        for (const UniformColours& set : qAsConst(fileClub->uniformColourSets))
            if (int(set.key) <= year)
                kept.append(set);
        fileClub->uniformColourSets = kept;
    }
    qDeleteAll(fileClubs);
}

// The clubs of league 0 that take a folded league's players, by dispersal code: code 1 the first key.
QVector<CTeam*> dispersalTakers(std::initializer_list<const char*> keys)
{
    QVector<CTeam*> takers;
    for (const char* key : keys)
        takers.append(activeClubWithKey(QLatin1String(key), kTopLeague));
    return takers;
}

// 1925: the folded league's players go to "DET" (code 1) and "CHI" (code 2), and every player still bound to a
// club out of play is let go. 1978: the rights in league 0 go to "EDM", "PHO", "CAR" and "COL" (codes 1 to 4).
void disperseFoldedPlayers(YearWork& work)
{
    if (work.dispersal.isEmpty() || (work.season != 1925 && work.season != 1978))
        return;
    // In 1925 the players join their new clubs; in 1978 the clubs take their rights alone.
    const bool join = work.season == 1925;
    const QVector<CTeam*> takers =
        join ? dispersalTakers({"DET", "CHI"}) : dispersalTakers({"EDM", "PHO", "CAR", "COL"});
    for (const auto& entry : qAsConst(work.dispersal)) {
        CPlayer* player = CPlayer::get(entry.first);
        CTeam* club = takers.value(entry.second - 1, nullptr);
        if (!player || player->retired || !club)
            continue;
        player->SetLeagueRightsTeam(kTopLeague, club->id);
        if (join) {
            player->FranchiseId = club->id;
            player->teamId = club->id;
            club->AddToFranchiseRoster(player);
            for (bool next : {false, true})
                if (Contract* contract = player->GetContract(next, false))
                    contract->TeamId = club->id;
        }
        ++work.report.dispersed;
    }
    if (!join)
        return;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree())
            continue;
        CTeam* organisation = CTeam::get(player->FranchiseId);
        if (!organisation || organisation->active)
            continue;
        const int32_t league = organisation->leagueId;
        organisation->ReleasePlayer(player, false);
        player->SetLeagueRightsTeam(league, RIGHTS_RELEASED);
    }
}

// The running competition ends for good: not running, closed, its games gone.
void closeTournament(CTournament& tournament)
{
    tournament.m_bActive = false;
    tournament.m_bNotHeld = true;
    tournament.ClearGames();
}

// The new season's edition from a template: the template counts as renewed, the edition continues the series of
// the closed one (or starts its own) and runs for the league.
CTournament* editionFromTemplate(CTournament& model, const CTournament* closed, int32_t leagueId)
{
    model.m_bArchived = true;
    auto* edition = new CTournament;
    edition->m_iId = g_TournamentList.size();
    g_TournamentList.append(edition);
    edition->CopyFromPreviousEdition(model);
    edition->m_iKey = closed ? closed->m_iKey : edition->m_iId;
    tournaments_by_league::setLeague(*edition, leagueId);
    edition->m_bActive = true;
    edition->m_bNotHeld = false;
    edition->m_bArchived = false;
    return edition;
}

void newSeasonDraft(CLeague& league, int season, const DayContext& day)
{
    if (league.m_iDraftIndex < 0)
        return;
    for (int d = 0; d < g_DraftList.size(); ++d) {
        Draft* draft = g_DraftList.at(d);
        progressTick(day);
        if (!draft || draft->m_bExpansionDraft || historical_world::draftLeagueOf(*draft) != league.m_iId ||
            historical_world::draftYearOf(*draft) != season + 1)
            continue;
        league.m_iDraftIndex = d;
        // Dated in the old year: the drafts' own step of the change of season moves it on with the others.
        draft->m_Date = dateInYear(draft->m_Date, season);
        for (CTeam* club : qAsConst(g_TeamList))
            if (club && club->active && club->leagueId == league.m_iId)
                club->FitDraftPicksToRounds();
        return;
    }
}

void newSeasonRules(CLeague& league, int season, const DayContext& day)
{
    const QDate now = today();
    for (int i = 0; i < g_RulesList.size(); ++i) {
        LeagueRules* rules = g_RulesList.at(i);
        progressTick(day);
        if (!rules || rules->HistLeagueId != league.m_iId || int(rules->HistSeasonYear) != season + 1)
            continue;
        league.m_nRulesIndex = uint16_t(i);
        CTournament* closed = league.GetPlayoffTournament();
        if (closed)
            closeTournament(*closed);
        if (CTournament* model = CTournament::get(rules->PlayoffsTournament)) {
            CTournament* playoffs = editionFromTemplate(*model, closed, league.m_iId);
            const QDate start = league.GetRegularSeasonEnd().addDays(3);
            playoffs->m_dateStart = dateInYear(start, (now.isValid() ? now.year() : season + 1) + 1);
            setLeagueEvent(kEventPlayoffs, league.m_iId, playoffs->m_dateStart, playoffs->GetNameWithoutYear());
        }
        if (rules->TradingDeadlineDate.isValid() && now.isValid()) {
            const int year = rules->TradingDeadlineDate.month() >= now.month() ? now.year() : now.year() + 1;
            rules->TradingDeadlineDate = dateInYear(rules->TradingDeadlineDate, year);
        }
        if (LeagueEvent* deadline = g_DATABASE ? g_DATABASE->FindLeagueEvent(kEventTradingDeadline, league.m_iId, -1)
                                               : nullptr)
            deadline->date = rules->TradingDeadlineDate;
        else if (rules->TradingDeadline)
            setLeagueEvent(kEventTradingDeadline, league.m_iId, dateInYear(rules->TradingDeadlineDate, season + 1),
                           QStringLiteral("Trading Deadline"));
        return;
    }
}

// The final between the champions of leagues 0 and 2, while both play: last season's is closed and the new
// season's edition made from league 0's rules, between the two playoffs and after the later of them.
void renewInterLeagueFinal()
{
    CLeague* top = leagueAt(kTopLeague);
    CLeague* western = leagueAt(kWesternLeague);
    if (!top || !top->m_bActive)
        return;
    const LeagueRules* rules = LeagueRules::get(top->m_nRulesIndex);
    CTournament* model = rules ? CTournament::get(rules->InterLeagueTournament) : nullptr;
    // Last season's final: the league's running club competition, or the running edition of the final's series
    // (the historical final is of a type of its own that the club-competition query does not know).
    CTournament* closed = top->GetClubTournament();
    if (!closed && model)
        for (CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament && tournament->IsRunning() && tournament->m_iKey == model->m_iKey &&
                (tournament == model || tournament->IncludesLeague(top->m_iId))) {
                closed = tournament;
                break;
            }
    if (closed)
        closeTournament(*closed);
    // Without league 2 there is no one to meet: no edition is made.
    if (!western || !western->m_bActive || !model)
        return;
    // The final keeps the template's league (none): it belongs to both leagues through its two playoffs, and as
    // a tournament of league 0 the post-season dating would start it with league 0's playoffs.
    CTournament* final = editionFromTemplate(*model, closed, model->m_iLeagueId);
    const CTournament* ours = top->GetPlayoffTournament();
    const CTournament* theirs = western->GetPlayoffTournament();
    if (!ours || !theirs) {
        final->m_bActive = false;
        return;
    }
    final->m_lSubTournaments = {ours->m_iId, theirs->m_iId};
    QDate latest(1900, 1, 1);
    for (const CTournament* part : {ours, theirs}) {
        const QDate end = part->m_dateStart.addDays(part->GetDurationDays());
        if (end > latest)
            latest = end;
    }
    final->m_dateStart = latest.addDays(4);
    for (const CLeague* league : {static_cast<const CLeague*>(top), static_cast<const CLeague*>(western)})
        setLeagueEvent(kEventFinal, league->m_iId, final->m_dateStart, final->GetNameWithoutYear());
}

}  // namespace

HistoricalYearReport runHistoricalWorldYear(const DayContext& day)
{
    YearWork work;
    if (!g_WorldState || g_WorldState->game_mode != 2)
        return work.report;
    work.season = g_WorldState->current_year;
    work.report.ran = true;

    yearSpecificLeagueChanges(work, day);
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive) {
            progressTick(day);
            league->UpdateUndraftedRights(false);
        }
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive) {
            progressTick(day);
            historical_world::setSeasonNames(*league, work.season + 1);
            league->ClearLogoCache();
        }
    if (work.season + 1 < kHistoricalPresentSeason)
        importClubs(work, day);
    disperseFoldedPlayers(work);
    if (work.startedLeague)
        PostLeagueCompositionNews(work.startedLeague);
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive) {
            newSeasonDraft(*league, work.season, day);
            newSeasonRules(*league, work.season, day);
        }
    renewInterLeagueFinal();
    // The record books wait for the new season's rules and playoffs, whose books they include.
    if (work.startedLeague)
        DATABASE::CreateRecordBooks(work.startedLeague, nullptr);
    for (CTeam* club : qAsConst(work.enteredClubs))
        DATABASE::CreateRecordBooks(nullptr, club);
    return work.report;
}

bool giveTopLeagueItsOwnDraft()
{
    CLeague* top = leagueAt(kTopLeague);
    if (!top || !g_WorldState)
        return false;
    const int year = g_WorldState->current_year + 1;
    Draft* draft = Draft::get(top->m_iDraftIndex);
    const bool made = !draft;
    if (made) {
        draft = new Draft;
        draft->m_iId = g_DraftList.size();
        g_DraftList.append(draft);
        top->m_iDraftIndex = draft->m_iId;
        draft->SetName(QStringLiteral("%1 Draft").arg(top->m_sAbbreviation));
        draft->m_bAnnual = true;
        draft->m_nRounds = 9;
        draft->m_nGoalieRounds = 0;
        draft->m_nSkaterRounds = 0;
        draft->m_nForwardRounds = 0;
        draft->m_nDefenceRounds = 0;
    }
    draft->m_Date = QDate(year, 6, 20);
    if (made)
        for (CTeam* club : qAsConst(g_TeamList))
            if (club && club->leagueId == top->m_iId)
                club->InitDraftPicks(true);
    setLeagueEvent(kEventDraft, top->m_iId, draft->m_Date, draft->GetName());
    return made;
}
