// The historical players at the change of season: drafts or new players, the new season's ratings and
// retirements, and the scouts and letters; the players file read once for all of it.
#include "sim/historical_player_import.h"

#include "database/database.h"
#include "database/historical_players_file.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "news/historical_import_news.h"
#include "news/text_category_news.h"
#include "sim/day_advance.h"
#include "sim/draft_days.h"
#include "world/club_members.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHistoricalMode = 2;
constexpr int32_t kSeventiesLeague = 1;
constexpr int kSeventiesSecondDraftYear = 1972;
constexpr int32_t kSecondDraftEvent = 23;
constexpr int32_t kReserveList = 3;
// The two values of hist_development acted on here: 0 lets renewRatings overwrite the attributes
// each season, 1 makes importNewPlayers apply the template and recompute the overall rating.
constexpr uint16_t kRecalculateRatings = 0;
constexpr uint16_t kOwnDevelopment = 1;
constexpr int kScoutDraftColumn = 3;

// Every attribute a season of the history sets: offence, defence, goalie, physical, mental and hidden.
constexpr uint16_t CPlayer::*kFileAttributes[HistoricalPlayerImport::kAttributeCount] = {
    &CPlayer::Screening,     &CPlayer::GettingOpen,      &CPlayer::Passing,         &CPlayer::Puckhandling,
    &CPlayer::ShootingAccuracy, &CPlayer::ShootingRange, &CPlayer::OffensiveRead,
    &CPlayer::Checking,      &CPlayer::Faceoffs,         &CPlayer::Hitting,         &CPlayer::Positioning,
    &CPlayer::ShotBlocking,  &CPlayer::Stickchecking,    &CPlayer::DefensiveRead,
    &CPlayer::GPositioning,  &CPlayer::GPassing,         &CPlayer::GPokecheck,      &CPlayer::Blocker,
    &CPlayer::Glove,         &CPlayer::Rebound,          &CPlayer::Recovery,        &CPlayer::GPuckhandling,
    &CPlayer::LowShots,      &CPlayer::GSkating,         &CPlayer::Reflexes,
    &CPlayer::Acceleration,  &CPlayer::Agility,          &CPlayer::Balance,         &CPlayer::Speed,
    &CPlayer::Stamina,       &CPlayer::Strength,         &CPlayer::Fighting,
    &CPlayer::Aggression,    &CPlayer::Determination,    &CPlayer::Teamplayer,      &CPlayer::Leadership,
    &CPlayer::Professionalism, &CPlayer::Bravery,        &CPlayer::Temperament,     &CPlayer::GoalieStamina,
    &CPlayer::MentalToughness,
    &CPlayer::BigGames,      &CPlayer::Consistency,      &CPlayer::Greed,           &CPlayer::Adaptability,
    &CPlayer::Loyalty,       &CPlayer::Ambition,         &CPlayer::Aging,           &CPlayer::Sportmanship,
    &CPlayer::PassShootTendency, &CPlayer::Coachability};

bool historicalGame()
{
    return g_WorldState && g_WorldState->game_mode == kHistoricalMode;
}

int endingSeason()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The year on the calendar, which is kept apart from endingSeason(): the second draft and
// CreatedYear go by the date, the signing and rating steps by the season. An invalid day falls
// back to the world's date, and no world gives 0.
int calendarYear(const DayContext& day)
{
    return day.today.isValid() ? day.today.year() : (g_WorldState ? g_WorldState->current_date.year() : 0);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The season line that brings a file player onto his club: of that season, a club of the world in one of the
// three leagues of the history, a regular season's first line.
struct SigningLine
{
    int year = 0;
    int32_t club = -1;
    int32_t league = -1;
};

// A template because skater and goalie lines are different types. The first line in list order
// that passes wins, and `found` is written only on success. A line whose club slot is empty is
// passed over, so a later line of the same season can still match.
template <class Line>
bool signingLineFrom(const QList<Line*>& lines, int season, SigningLine& found)
{
    for (const Line* line : lines) {
        if (!line || line->year != season || line->leagueId > 2 || line->gameKind != 1 || line->sequence != 1)
            continue;
        const CTeam* club = line->teamId < g_TeamList.size() ? g_TeamList.at(line->teamId) : nullptr;
        if (!club)
            continue;
        found = SigningLine{line->year, club->id, line->leagueId};
        return true;
    }
    return false;
}

// Goalie lines are searched only when no skater line matches.
bool findSigningLine(const CPlayer& player, int season, SigningLine& found)
{
    return signingLineFrom(player.SkaterSeasonLines, season, found) ||
           signingLineFrom(player.GoalieSeasonLines, season, found);
}

// Whether any of his lines in the league up to that season shows a game.
bool playedInLeagueBy(const CPlayer& player, int32_t league, int season)
{
    // A generic lambda, so that one test serves both line types. Null lines are ignored, and a
    // line with no games played does not count.
    const auto played = [&](const auto& lines) {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const auto* line) {
            return line && line->leagueId == league && line->year <= season && line->gamesPlayed > 0;
        });
    };
    return played(player.SkaterSeasonLines) || played(player.GoalieSeasonLines);
}

void deleteSeasonLines(CPlayer& player)
{
    // qDeleteAll frees the lines but leaves their pointers in the list, so each list is cleared at
    // once. The note comes last, when both lists are already empty.
    qDeleteAll(player.SkaterSeasonLines);
    player.SkaterSeasonLines.clear();
    qDeleteAll(player.GoalieSeasonLines);
    player.GoalieSeasonLines.clear();
    notePlayerLinesDropped(player);
}

// Values are stored in the order of kFileAttributes, and renewRatings writes them back through the
// same table. Reordering the table is harmless, but its length must stay equal to kAttributeCount.
HistoricalPlayerImport::FileRatings ratingsOf(const CPlayer& player)
{
    HistoricalPlayerImport::FileRatings ratings;
    for (int i = 0; i < HistoricalPlayerImport::kAttributeCount; ++i)
        ratings.values[i] = player.*kFileAttributes[i];
    return ratings;
}

// The human clubs with their best scout, found once for the whole pass over the players.
struct HumanClub
{
    CTeam* club = nullptr;
    CPersonal* scout = nullptr;
};

QList<HumanClub> humanClubs()
{
    QList<HumanClub> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->humanTeam)
            clubs.append(HumanClub{team, CPersonal::get(team->GetBestScout(true))});
    return clubs;
}

// Called after a player's ratings have changed, so that the new text describes the new values. A
// report also loses one level, down to 0 at the lowest: 3 becomes 2, and 0 stays 0. Clubs without
// a report on him do not gain one.
void renewScoutReports(const CPlayer& player, const QList<HumanClub>& clubs)
{
    for (const HumanClub& human : clubs) {
        ScoutReport* report = human.club->GetScoutReport(&player);
        if (!report)
            continue;
        if (report->level > 0)
            --report->level;
        report->GenerateText(&player, human.club, human.scout, false, true);
    }
}

}  // namespace

uint16_t historicalInjuryProneness(uint16_t fileValue, int age)
{
    // Worked values: 10 at age 28 stays 10; 2 at age 18 becomes 0 and is lifted to 1; 19 at age 41
    // becomes 22 and is cut to 20. The sum is made in int, so it can pass below zero before the
    // clamp.
    int shift = 0;
    if (age < 20)
        shift = -2;
    else if (age <= 25)
        shift = -1;
    else if (age <= 30)
        shift = 0;
    else if (age <= 35)
        shift = 1;
    else if (age <= 40)
        shift = 2;
    else
        shift = 3;
    return uint16_t(std::clamp(int(fileValue) + shift, 1, 20));
}

uint16_t drawBodyPartProneness(uint16_t proneness)
{
    // A signed copy, because the value may drop below zero before the clamp: 2 lowered by 3 is -1
    // and ends as 0, where an unsigned value would wrap to a huge one.
    int value = proneness;
    // The first draw decides the direction, 51 and above downwards; the second, cut to a whole
    // number, is the size of the step.
    const int roll = int(std::trunc(g_Random.randScaled(100.0) + 1.0));
    if (roll >= 51)
        value -= int(std::trunc(g_Random.randScaled(4.0)));
    else
        value += int(std::trunc(g_Random.randScaled(4.0)));
    // The file's value may lie anywhere; a body part's proneness stays on its scale either way.
    return uint16_t(std::clamp(value, 0, 20));
}

HistoricalPlayerImport::~HistoricalPlayerImport()
{
    // Frees what is still in the list. A player handed to the world must therefore have been taken
    // out of it first, as importNewPlayers does.
    qDeleteAll(m_filePlayers);
}

bool HistoricalPlayerImport::ensureFile(const QString& import)
{
    // A failed read is remembered like a successful one: later steps get false at once, without
    // another attempt or a second letter. The letter thus names whichever step asked first.
    if (m_state != FileState::NotRead)
        return m_state == FileState::Read;
    QString problem;
    if (!historical_players::readFile(m_filePlayers, &problem)) {
        m_state = FileState::Unreadable;
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Hist - players import skipped -> %1").arg(problem));
        for (CPersonal* staff : qAsConst(g_PersonalList))
            if (staff && staff->humanManager && !staff->staffRetired)
                PostHistoricalImportSkippedNews(staff, import, problem);
        return false;
    }
    // Must come before any search for a signing line, since signingLineFrom uses a line's teamId
    // as an index into g_TeamList.
    historical_players::linkSeasonLineClubs(m_filePlayers);
    m_ratings.reserve(m_filePlayers.size());
    // Copies the attributes now, because importNewPlayers removes players from the list and may
    // alter their values. renewRatings can then still find everyone by id. When an id occurs
    // twice, the first entry is kept.
    for (const CPlayer* player : qAsConst(m_filePlayers))
        if (player && !player->HistoricalId.isEmpty() && !m_ratings.contains(player->HistoricalId))
            m_ratings.insert(player->HistoricalId, ratingsOf(*player));
    m_state = FileState::Read;
    return true;
}

void HistoricalPlayerImport::openSecondDraft(CLeague& league, const DayContext& day)
{
    if (league.m_iId != kSeventiesLeague)
        return;
    // The league held a second draft in its first summer only.
    league.m_iSecondDraftIndex = -1;
    // In any other year the index stays at -1, so fillLeagueDrafts finds no second draft for this
    // league.
    if (calendarYear(day) != kSeventiesSecondDraftYear)
        return;
    for (Draft* draft : qAsConst(g_DraftList)) {
        if (!draft || draft->m_iExpansionLeagueId != kSeventiesLeague ||
            draft->m_nSeasonYear != kSeventiesSecondDraftYear || draft->m_iId == league.m_iDraftIndex)
            continue;
        // The first draft of that league and year that is not its regular one. It is dated 1 July
        // and set back to round 0 before fillLeagueDrafts fills and orders it.
        league.m_iSecondDraftIndex = draft->m_iId;
        draft->m_Date = QDate(kSeventiesSecondDraftYear, 7, 1);
        draft->m_nRound = 0;
        if (QList<LeagueEvent*>* events = leagueEventCalendar())
            addLeagueEvent(*events, draft->m_Date, kSecondDraftEvent, -1, draft->GetName(), draft->m_iId);
        return;
    }
}

void HistoricalPlayerImport::fillLeagueDrafts(CLeague& league, const DayContext& day)
{
    // Comes first because it sets or clears m_iSecondDraftIndex, which the list of drafts below is
    // built from.
    openSecondDraft(league, day);
    if (league.m_iDraftIndex < 0)
        return;
    QList<int32_t> drafts{league.m_iDraftIndex};
    if (league.m_iSecondDraftIndex >= 0)
        drafts.append(league.m_iSecondDraftIndex);
    for (int i = 0; i < drafts.size(); ++i) {
        Draft* draft = Draft::get(drafts.at(i));
        if (!draft)
            continue;
        const QList<CLeague*> others = otherLeaguesOfDraft(league, draft->m_iId);
        for (int n = 0; n < others.size(); ++n)
            progressTick(day);
        // A pool that already holds players is kept, so a draft reached again through another
        // league is not filled twice. The order below is rebuilt each time all the same.
        if (draft->m_lPool.isEmpty()) {
            // Index 1 can only be the second draft, as the list starts with the league's regular
            // one. Its class does not come from the players file, and the league's active clubs
            // get their picks for it here.
            if (i == 1) {
                draft->PrepareDraftClass(&league, nullptr, nullptr);
                for (CTeam* club : qAsConst(g_TeamList))
                    if (club && club->active && club->leagueId == league.m_iId)
                        club->InitDraftTwoPicks();
            } else {
                // An unreadable file leaves the class to the world's own eligible players.
                QList<CPlayer*> none;
                draft->createHistoricalDraftClass(&league, ensureFile(tr("The draft class")) ? m_filePlayers : none);
            }
        }
        // value() yields null where the draft has fewer than two other leagues.
        draft->buildDraftOrder(&league, others.value(0, nullptr), others.value(1, nullptr));
    }
}

void HistoricalPlayerImport::bringInNewPlayers(const DayContext& day)
{
    if (!historicalGame())
        return;
    // Read once for all leagues. Without settings the option counts as off, and the new players
    // join their clubs directly.
    const bool draftRookies = g_GameSettings && g_GameSettings->hist_draft_rookies;
    bool imported = false;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        if (draftRookies) {
            fillLeagueDrafts(*league, day);
        } else if (!imported) {
            // Every league would meet the same players of the file: the first one brings them all in.
            importNewPlayers(day);
            imported = true;
        }
    }
}

// Moves each player of the file who has a signing line for the coming season into the world, then
// replaces what belongs to the history (rights, contracts, season lines, draft history) with a
// fresh start. It relies on current_year being still the ending season.
void HistoricalPlayerImport::importNewPlayers(const DayContext& day)
{
    if (!ensureFile(tr("The import of the new players")))
        return;
    const int season = endingSeason();
    const int next = season + 1;
    const bool ownDevelopment = g_GameSettings && g_GameSettings->hist_development == kOwnDevelopment;
    // Grows with every player taken, so a second file entry with the same id is refused as well.
    QSet<QString> present = historical_players::historicalIdsInWorld();
    historical_players::SlotPlacer placer;
    // The index moves on only past a player who stays. Taking number 5 shifts the old number 6
    // into its place, and a step forward would skip him.
    for (int f = 0; f < m_filePlayers.size();) {
        progressTick(day);
        CPlayer* h = m_filePlayers.at(f);
        SigningLine line;
        // Without a historical id he could never be told apart from himself next year: he stays out.
        const bool wanted = h && !h->HistoricalId.isEmpty() && !present.contains(h->HistoricalId) &&
                            h->birthDate.isValid() && h->birthDate.year() < season && findSigningLine(*h, next, line);
        if (!wanted) {
            ++f;
            continue;
        }
        // Out of the list before the world gets him: the destructor deletes whatever the list
        // still holds.
        m_filePlayers.removeAt(f);
        present.insert(h->HistoricalId);
        placer.place(h);
        h->InRetiredList = 0;
        historical_players::linkNames(*h);

        h->CreatedYear = uint16_t(calendarYear(day));
        h->Position = h->GetBestPosition();
        // With any other setting the file's attributes stay as they are.
        if (ownDevelopment) {
            h->ApplyHistoricalTemplate(false);
            h->CalculateOverallRating(true);
        }
        h->UpdateAbilityRating(true);
        h->UpdateAbilityRating(false);

        // The file's rights name clubs of the history, not of this world.
        h->ClearLeagueRights();
        CTeam* club = g_TeamList.at(line.club);
        h->teamId = club->id;
        h->FranchiseId = club->id;
        h->RosterStatus = kReserveList;
        h->ClearContracts();
        h->CreateNewContract(true, 0, false, false);
        // Goes by calendar years, not birthdays: for a line of 1980, someone born in 1961 is a
        // teenager and someone born in 1960 is not.
        const bool teenager = h->birthDate.year() > line.year - 20;
        // playedInLeagueBy includes the signing season itself. A teenager whose file shows games
        // in that league in the coming season therefore joins the roster at once; one without any
        // goes to the other branch.
        if (teenager && !playedInLeagueBy(*h, line.league, line.year)) {
            // A teenager who has not played in the league yet: his club holds his rights only.
            h->teamId = -1;
            h->FranchiseId = -1;
            h->ClearContracts();
            h->SetLeagueRightsTeam(line.league, club->id);
        } else {
            // He belongs to the club outright, so his rights in every other active league are
            // marked as released. His own league is left out of that.
            club->AddToFranchiseRoster(h);
            for (const CLeague* other : qAsConst(g_LeagueList))
                if (other && other->m_bActive && other->m_iId != line.league)
                    h->SetLeagueRightsTeam(other->m_iId, RIGHTS_RELEASED);
        }

        // The age shift comes first, as the four body parts are drawn from the shifted value. Each
        // part takes two random draws, so changing their number or order changes the random
        // sequence for all that follows.
        h->InjuryProneness = historicalInjuryProneness(h->InjuryProneness, h->GetAge());
        for (uint16_t* part : {&h->ProneLeg, &h->ProneTorso, &h->ProneArm, &h->ProneHead})
            *part = drawBodyPartProneness(h->InjuryProneness);

        h->InitCareerCurve(false);
        // Not earlier: the search for the signing line and the teenager's test both read these
        // lines.
        deleteSeasonLines(*h);
        h->ClearDraftHistory();
        if (h->FranchiseId < 0)
            h->ClearContracts();
        ++m_imported;
    }
}

// Works from m_ratings rather than the file list, so players who joined in this same change of
// season are found too. With current_year already moved on, everyone would get the ratings of a
// season too late.
void HistoricalPlayerImport::renewRatings(const DayContext& day)
{
    if (!historicalGame() || !g_GameSettings || g_GameSettings->hist_development != kRecalculateRatings)
        return;
    if (!ensureFile(tr("The ratings of the new season")))
        return;
    const int next = endingSeason() + 1;
    // Gathered before the walk, so the best scout is looked up once per human club and not once
    // per player.
    const QList<HumanClub> clubs = humanClubs();
    // Retiring archives a player into his slot's place, never moves another: the walk by index stays valid.
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        progressTick(day);
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->retired || player->IsSlotFree() || player->HistoricalId.isEmpty())
            continue;
        // Looks the player up by historical id. One who is missing from the file has no ratings
        // for the coming season and is retired.
        const auto found = m_ratings.constFind(player->HistoricalId);
        if (found == m_ratings.cend()) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Hist - no matching player found in DB! -> Player Retired: %1 %2")
                                   .arg(player->GetPositionShort(false), player->GetFullName()));
            player->Retire();
            continue;
        }
        // A last year of 0 sets no end. When 1979 is ending, next is 1980: a last year of 1979
        // retires him, 1980 keeps him for another season.
        if (player->HistLateYear != 0 && int(player->HistLateYear) < next) {
            player->Retire();
            continue;
        }
        // Overwrites all the attributes, so whatever he gained or lost during the past season is
        // gone.
        for (int a = 0; a < kAttributeCount; ++a)
            player->*kFileAttributes[a] = found->values[a];
        // The template and the two ratings follow the raw attributes they build on, and the scout
        // reports come last so that they see the finished player.
        player->ApplyHistoricalTemplate(false);
        player->CalculateOverallRating(false);
        player->UpdateAbilityRating(false);
        renewScoutReports(*player, clubs);
    }
}

void HistoricalPlayerImport::pointScoutsAndPostNews(const DayContext& day)
{
    if (!historicalGame() || g_LeagueList.isEmpty())
        return;
    // The first entry may be null; the scouts' draft value is then set to -1.
    CLeague* first = g_LeagueList.first();
    const int count = g_PersonalList.size();  // letters add no staff, but the count is the one at the start
    for (int i = 0; i < count; ++i) {
        progressTick(day);
        CPersonal* staff = g_PersonalList.at(i);
        if (!staff)
            continue;
        // Only a scout whose draft column already holds something above -1 is redirected. One at
        // -1 watches no draft and is not given one. The index is read after the drafts of the new
        // season have been set, so this step belongs at the end.
        if (staff->job == JOB_SCOUT && staff->hasAssignment > 0 &&
            staff->GetScoutingAssignmentValue(0, kScoutDraftColumn) > -1.0)
            staff->SetScoutingAssignmentValue(kScoutDraftColumn, first ? first->m_iDraftIndex : -1);
        // The letter that welcomes him to a historical game came with the game's start: not again each season.
    }
}
