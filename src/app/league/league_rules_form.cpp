// The league rules editor's record: loading it from a league, keeping untouched values and the fixed save order.
#include "app/league/league_rules_form.h"

#include "commands/league_commands.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "database/player_lists.h"
#include "foundation/globals.h"
#include "newgame/rules_limits.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPair>
#include <algorithm>

namespace {

// League event types the save keeps in step with the rules.
constexpr int32_t kFirstDraftEvent = 2;
// The one event type saveLeagueRulesForm creates when the calendar has none; the others are just
// brought up to date where they exist.
constexpr int32_t kTradingDeadlineEvent = 5;
constexpr int32_t kOfferSheetsEvent = 10;
constexpr int32_t kSecondDraftEvent = 23;

// Without a world state the date is invalid, so callers test isValid() or the world state before
// comparing days and months.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// A null result, from an index out of range or an empty slot, makes the calendar step leave that
// draft's event as it is.
Draft* draftAt(int32_t index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

QList<CTeam*> clubsOf(const CLeague& league)
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetLeagueId() == league.GetId())
            clubs.append(team);
    return clubs;
}

// Weakest first, equal ratings by last name: the players a lowered limit lets go first.
void sortWeakestFirst(QList<CPlayer*>& players)
{
    // The sort is stable, so players equal in both rating and last name keep the order they were
    // collected in. The pointers are read unchecked; collected() has already dropped the nulls.
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->Overall != b->Overall)
            return a->Overall < b->Overall;
        return a->GetLastName() < b->GetLastName();
    });
}

// The collector fills a global list, which is copied here without nulls and retired players.
// Callers can then release players while walking their own copy, even if the global list is
// refilled meanwhile.
QList<CPlayer*> collected(int32_t kind, const CTeam* team)
{
    collectPlayerList(kind, team, false);
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_UnfilteredPlayerList))
        if (player && !player->retired)
            players.append(player);
    return players;
}

// Walks the weakest first and lets go every one not on loan until `limit` are left.
template <class LetGo>
void trimTo(QList<CPlayer*> players, int limit, LetGo letGo)
{
    if (players.size() <= limit)
        return;
    sortWeakestFirst(players);
    // Loaned players count towards `left` but are passed over. With 52 players, a limit of 50 and
    // the weakest on loan, the second and third weakest go. If too few are free to go, the list
    // ends above the limit.
    int left = players.size();
    for (CPlayer* player : players) {
        if (left <= limit)
            break;
        if (player->IsLoaned())
            continue;
        letGo(player);
        --left;
    }
}

// A season version of a logo: the logo's base name followed by "_YYYY" (a first season) or "_YYYY-ZZZZ" (a range of
// seasons), as the loader picks them for a season; rest is what follows the base name, without the extension.
bool isSeasonVersion(const QString& rest)
{
    // "_2005" passes by its length of 5 and "_2005-2010" by the dash at position 5, while "_20051"
    // and "_old" fail. An empty rest fails too, so the plain logo is not picked up a second time
    // by the directory walk.
    if (rest.size() < 5 || rest.at(0) != QLatin1Char('_'))
        return false;
    for (int i = 1; i <= 4; ++i)
        if (!rest.at(i).isDigit())
            return false;
    return rest.size() == 5 || rest.at(5) == QLatin1Char('_') || rest.at(5) == QLatin1Char('-');
}

// The logo is found by the league's name: a renamed league takes its logo file along, and its season versions with
// it, rather than have a random one drawn at the next load (or the seasons of its history shown with the plain
// logo) while its own lie under the old name. Another league of the old name keeps a copy.
void takeLogoAlong(const CLeague& league, const QString& logoBefore)
{
    // The new file name is derived from the league's current name, so the caller must have stored
    // the new name already and passed in the file name it read before.
    QString logoAfter;
    league.GetLogoFileName(logoAfter, true);
    if (logoAfter == logoBefore || !g_DATABASE || !g_DATABASE->m_pLeagueLogoDir)
        return;
    const QDir& logos = *g_DATABASE->m_pLeagueLogoDir;
    // If another league still resolves to the old file, the files are copied so that league keeps
    // its logo; otherwise they are renamed.
    bool shared = false;
    for (const CLeague* other : qAsConst(g_LeagueList)) {
        QString otherLogo;
        if (other && other != &league)
            other->GetLogoFileName(otherLogo, true);
        shared = shared || (!otherLogo.isEmpty() && otherLogo == logoBefore);
    }
    const QString extension = QStringLiteral(".png");
    const QString baseBefore = logoBefore.endsWith(extension) ? logoBefore.chopped(extension.size()) : logoBefore;
    const QString baseAfter = logoAfter.endsWith(extension) ? logoAfter.chopped(extension.size()) : logoAfter;
    // The moves are gathered first and carried out afterwards, so files appearing under the new
    // name cannot enter the directory walk.
    QList<QPair<QString, QString>> moves;
    if (logos.exists(logoBefore))
        moves.append({logoBefore, logoAfter});
    for (const QString& file : logos.entryList(QDir::Files | QDir::NoSymLinks)) {
        const QString suffix = file.right(4);
        // The base name is matched without regard to case, but the extension must be lower-case
        // and exactly four characters, which the cut below relies on.
        if (!file.startsWith(baseBefore, Qt::CaseInsensitive) ||
            (suffix != QLatin1String(".png") && suffix != QLatin1String(".jpg")))
            continue;
        // For base "Alpha" and file "Alpha_2005.png" this takes 14 - 5 - 4 = 5 characters,
        // "_2005". A different league's "Alpha Beta.png" leaves " Beta", which is no season
        // version, and stays put.
        const QString rest = file.mid(baseBefore.size(), file.size() - baseBefore.size() - 4);
        if (isSeasonVersion(rest))
            moves.append({file, baseAfter + rest + suffix});
    }
    for (const auto& move : qAsConst(moves)) {
        // A file already present under the new name is kept, and the old one then stays where it
        // is.
        if (logos.exists(move.second))
            continue;
        if (shared)
            QFile::copy(logos.filePath(move.first), logos.filePath(move.second));
        else
            QFile::rename(logos.filePath(move.first), logos.filePath(move.second));
    }
}

}  // namespace

// Each row ties a widget name to a form member and its range, so code such as keepUntouchedValues
// can walk the whole-number fields without naming them. A new whole-number field needs a row here,
// or its clamped value would be saved as if the user had chosen it.
const QList<LeagueRulesField>& leagueRulesFields()
{
    using F = LeagueRulesForm;
    static const QList<LeagueRulesField> fields = {
        {"_TradeFrequency", &F::tradeFrequency, 0, 100},
        {"_DressedList", &F::dressedList, 17, 23},
        {"_ActiveRoster", &F::activeRoster, 20, 99},
        {"_ContractMaximum", &F::contractMaximum, 35, 99},
        {"_PlayerProtectedList", &F::playerProtectedList, 35, 999},
        {"_InjuryCounter", &F::injuryCounter, 5, 14},
        {"_WaiverCounter", &F::waiverCounter, 0, 99},
        {"_SalaryCap", &F::salaryCap, 20000000, 100000000},
        {"_SalaryFloor", &F::salaryFloor, 0, 100000000},
        {"_TradingDeadlineDay", &F::deadlineDay, 1, 31},
        {"_TradingDeadlineMonth", &F::deadlineMonth, 1, 12},
        {"_PointsWin", &F::pointsWin, 1, 3},
        {"_PointsWinOvertime", &F::pointsWinOvertime, 1, 3},
        {"_PointsWinPenaltys", &F::pointsWinPenaltys, 1, 3},
        {"_PointsLossOvertime", &F::pointsLossOvertime, 0, 3},
        {"_PointsLossPenaltys", &F::pointsLossPenaltys, 0, 3},
        {"_PointsDraw", &F::pointsDraw, 0, 3},
        {"_PeriodLength", &F::periodLength, 5, 20},
        {"_SkaterOvertime", &F::skaterOvertime, 3, 5},
        {"_LengthOvertime", &F::lengthOvertime, 0, 20},
        {"_PenaltyShots", &F::penaltyShots, 0, 20},
        {"_SkaterOvertimePO", &F::skaterOvertimePO, 3, 5},
        {"_LengthOvertimePO", &F::lengthOvertimePO, 5, 20},
    };
    return fields;
}

// Names are compared by content, and an unknown or null name gives null. The result points into
// the static table, which is not modified after it is built, so callers may keep it.
const LeagueRulesField* leagueRulesField(const char* object)
{
    for (const LeagueRulesField& field : leagueRulesFields())
        if (qstrcmp(field.object, object) == 0)
            return &field;
    return nullptr;
}

// Loading has two stages. A missing league stops at once with an empty form; a missing rules
// record stops after the values held by the league itself are filled in. Both set a problem text
// and leave canSave() false.
LeagueRulesLoad loadLeagueRulesForm(int leagueIndex)
{
    LeagueRulesLoad load;
    load.league = CLeague::get(leagueIndex);
    if (!load.league) {
        load.problem = QCoreApplication::translate("LeagueEditScreen", "There is no league to edit.");
        return load;
    }
    load.rules = LeagueRules::get(load.league->GetRulesIndex());
    const CLeague& league = *load.league;
    LeagueRulesForm& f = load.form;
    f.name = league.GetName();
    f.abbreviation = league.m_sAbbreviation;
    f.cupName = league.GetChampionshipName();
    f.nationId = league.m_nNationIndex;
    f.regionId = league.m_iRegionId;
    f.tradeFrequency = league.m_nTradeFrequency;
    // A null award still adds an empty name and false, because the save writes awards back by
    // position and a gap would shift all later ones.
    for (const Award* award : league.m_lAwards) {
        f.awardNames.append(award ? award->m_sName : QString());
        f.awardsGiven.append(award && award->m_bEnabled);
    }
    f.goalsPerGame = league.GetGoalsPerGame();
    f.fightsPerGame = league.m_dEngineTargets[16];
    f.penaltiesPerGame = league.GetPenaltiesPerGame();
    if (!load.rules) {
        load.problem = QCoreApplication::translate(
            "LeagueEditScreen", "The %1 has no rules record: its rules cannot be edited or saved.")
                           .arg(league.GetName());
        return load;
    }
    const LeagueRules& r = *load.rules;
    f.dressedList = r.DressedList;
    f.activeRoster = r.ActiveRoster;
    f.contractMaximum = r.ContractMaximum;
    f.playerProtectedList = r.PlayerProtectedList;
    f.injuryCounter = r.InjuryCounter;
    f.waiverCounter = r.WaiverCounter;
    f.salaryCap = r.SalaryCap;
    // Zero stands for no cap, and likewise for no floor below; the save writes zero when the box
    // is off, so the two directions agree.
    f.salaryCapActive = r.SalaryCap > 0;
    f.salaryFloor = r.SalaryFloor;
    f.salaryFloorActive = r.SalaryFloor > 0;
    f.trading = r.Trading;
    f.tradingDeadline = r.TradingDeadline;
    // Without a valid stored date the form starts at 1 January, which is a real day in any year
    // and so passes the save's date check.
    f.deadlineDay = r.TradingDeadlineDate.isValid() ? r.TradingDeadlineDate.day() : 1;
    f.deadlineMonth = r.TradingDeadlineDate.isValid() ? r.TradingDeadlineDate.month() : 1;
    f.freeAgentsEditable = r.LeagueRights;
    // Without league rights the form shows free agency as on and locked. The save then skips this
    // value, so the stored flag is not overwritten by what was merely displayed.
    f.freeAgents = r.LeagueRights ? r.FreeAgents : true;
    f.restrictedFas = r.RestrictedFas;
    f.buyoutRegSeason = r.BuyoutRegSeason;
    f.pointsWin = r.PointsWin;
    f.pointsWinOvertime = r.PointsWinOvertime;
    f.pointsWinPenaltys = r.PointsWinPenaltys;
    f.pointsLossOvertime = r.PointsLossOvertime;
    f.pointsLossPenaltys = r.PointsLossPenaltys;
    f.pointsDraw = r.PointsDraw;
    f.periodLength = r.PeriodLength;
    f.skaterOvertime = r.SkaterOvertime;
    f.lengthOvertime = r.LengthOvertime;
    f.penaltyShots = r.PenaltyShots;
    f.suddenDeath = r.SuddenDeath;
    f.overtimeDraw = r.OvertimeDraw;
    f.skaterOvertimePO = r.SkaterOvertimePO;
    f.lengthOvertimePO = r.LengthOvertimePO;
    return load;
}

// A stored cap of 150,000,000 shows as 100,000,000, the top of its range. Left alone, edited
// equals shown and 150,000,000 is put back; changed to 90,000,000, the edit stays. Choosing
// exactly the shown value counts as untouched. Texts, switches and the per-game decimals are not
// in the table and come from the edited form.
LeagueRulesForm keepUntouchedValues(const LeagueRulesForm& stored, const LeagueRulesForm& shown,
                                    const LeagueRulesForm& edited)
{
    LeagueRulesForm result = edited;
    for (const LeagueRulesField& field : leagueRulesFields())
        if (edited.*field.member == shown.*field.member)
            result.*field.member = stored.*field.member;
    return result;
}

ExpandLeagueOffer expandLeagueOffer(const CLeague* league, bool commissioner)
{
    ExpandLeagueOffer offer;
    if (!league || !g_WorldState)
        return offer;
    const QDate date = today();
    // The offer exists on two kinds of day: 1 July of any year, and 15 August of the year the game
    // started.
    const bool day = (date.month() == 7 && date.day() == 1) ||
                     (date.month() == 8 && date.day() == 15 && date.year() == g_WorldState->start_year);
    offer.shown = day && league->m_bPlayable && league->GetId() == 0 && g_WorldState->game_mode != 2;
    if (!offer.shown)
        return offer;
    bool expansionClub = false;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == league->GetId() && team->IsExpansionTeam())
            expansionClub = true;
    // Once shown, the offer can still be disabled: it needs the commissioner, no active expansion
    // club in the league and fewer than 36 teams, so 35 passes and 36 does not.
    offer.enabled = commissioner && !expansionClub && league->GetNumberOfTeams(-1, -1) < 36;
    return offer;
}

// All refusals come before the first write, so a returned message means nothing has changed. Field
// ranges are not enforced here, which lets stored values outside them survive as
// keepUntouchedValues intends. Steps after that build on earlier ones, so the order matters:
// limits before trimming, cap before salary scale, scale before payrolls.
QString saveLeagueRulesForm(CLeague& league, LeagueRules& rules, const LeagueRulesForm& form,
                            LeagueStructureRemovals& removals, const std::function<void(int, int)>& progress)
{
    const QDate now = today();
    // Step 19 first, to refuse an impossible deadline before anything is written.
    int deadlineYear = rules.TradingDeadlineDate.isValid() ? rules.TradingDeadlineDate.year()
                                                           : (now.isValid() ? now.year() : 2000);
    // A deadline still ahead this year takes the current year; today or a day already past keeps
    // the stored year. On 10 March 2024 with 2023 stored, 15 March becomes 2024 and 5 March stays
    // 2023.
    if (now.isValid() && ((form.deadlineMonth == now.month() && now.day() < form.deadlineDay) ||
                          form.deadlineMonth > now.month()))
        deadlineYear = now.year();
    const QDate deadline(deadlineYear, form.deadlineMonth, form.deadlineDay);
    // Catches days such as 31 April, which pass the separate day and month ranges. 29 February
    // depends on the year chosen above.
    if (!deadline.isValid())
        return QCoreApplication::translate("LeagueEditScreen",
                                           "The trading deadline %1/%2 is not a day of %3: nothing was saved.")
            .arg(form.deadlineDay)
            .arg(form.deadlineMonth)
            .arg(deadlineYear);

    // A Goals/Game the match engine could not play (a shot kind's saved shots used up) is refused too.
    if (const QString problem = commands::goalsPerGameProblem(league, form.goalsPerGame); !problem.isEmpty())
        return problem;
    // Its logo file is named after it: a league without a name would have none of its own.
    if (form.name != league.m_sName && form.name.trimmed().isEmpty())
        return QCoreApplication::translate("LeagueEditScreen", "A league needs a name; nothing was saved.");

    // 1-4: names, nation, region, trade frequency, awards.
    QString logoBefore;
    // The old file name must be read before the name changes, because it is derived from the name.
    league.GetLogoFileName(logoBefore, true);
    league.m_sName = form.name;
    takeLogoAlong(league, logoBefore);
    league.m_sAbbreviation = form.abbreviation;
    league.m_sChampionshipName = form.cupName;
    league.m_nNationIndex = uint16_t(form.nationId);
    league.m_iRegionId = form.regionId;
    // The league stores 16 bits; clamping makes 70000 into 65535 instead of letting it wrap around
    // to 4464.
    league.m_nTradeFrequency = uint16_t(std::clamp(form.tradeFrequency, 0, 0xFFFF));
    for (int i = 0; i < league.m_lAwards.size() && i < form.awardNames.size(); ++i) {
        if (Award* award = league.m_lAwards.at(i)) {
            award->m_sName = form.awardNames.at(i);
            // If the list of flags is shorter than the list of names, the award keeps its present
            // setting.
            award->m_bEnabled = form.awardsGiven.value(i, award->m_bEnabled);
        }
    }
    // 5: the drafts whose dates the calendar follows.
    Draft* firstDraft = draftAt(league.m_iDraftIndex);
    Draft* secondDraft = draftAt(league.m_iSecondDraftIndex);
    // 6-8: engine targets.
    rules.GoalsPerGame = form.goalsPerGame;
    // Goals, fights and penalties per game are written to both the rules and the league. The form
    // loads them from the league, so writing the rules alone would bring the old numbers back at
    // the next opening.
    league.SetGoalsPerGame(form.goalsPerGame);
    rules.FightsPerGame = form.fightsPerGame;
    league.SetFightsPerGame(form.fightsPerGame);
    rules.PenaltiesPerGame = form.penaltiesPerGame;
    league.SetPenaltiesPerGame(form.penaltiesPerGame);
    // 9-11: roster limits; a lowered one is enforced on the clubs below.
    const uint16_t oldDressed = rules.DressedList;
    rules.ActiveRoster = uint16_t(form.activeRoster);
    // The comparison has to come before the assignment: once the new limit is stored, nothing
    // would look reduced and the clubs would not be trimmed.
    const bool contractsReduced = form.contractMaximum < rules.ContractMaximum;
    rules.ContractMaximum = uint16_t(form.contractMaximum);
    const bool protectedReduced = form.playerProtectedList < rules.PlayerProtectedList;
    rules.PlayerProtectedList = uint16_t(form.playerProtectedList);
    // 12-14: cap and floor keep room for a dressed line-up at minimum salaries between them.
    const int64_t minimumCap = int64_t(oldDressed + 5) * rules.MinimumSalary;
    // With 20 dressed before this save and a minimum salary of 500,000, the smallest cap is 25 *
    // 500,000 = 12,500,000. A cap of 10,000,000 is raised to that, while zero is left alone
    // because it means no cap. The sum is done in 64 bits so the product cannot overflow.
    int64_t cap = form.salaryCap;
    if (cap > 0 && cap < minimumCap)
        cap = minimumCap;
    bool capChanged = false;
    if (cap != rules.SalaryCap) {
        rules.SalaryCap = int32_t(cap);
        capChanged = true;
    }
    rules.SalaryFloor = form.salaryFloor;
    bool floorLowered = false;
    // Continuing with a minimum gap of 12,500,000: a cap of 40,000,000 and a floor of 30,000,000
    // lie 10,000,000 apart, so the floor drops to 27,500,000. It stops at zero when the cap itself
    // is smaller than the gap.
    if (rules.SalaryFloor > 0 && rules.SalaryCap > 0 && rules.SalaryCap - rules.SalaryFloor < minimumCap) {
        rules.SalaryFloor = int32_t(std::max<int64_t>(0, rules.SalaryCap - minimumCap));
        floorLowered = true;
    }
    // Switching the cap off counts as a change even if the amount was not edited, so the club step
    // below still hands the zero to every club of a playable league.
    if (!form.salaryCapActive) {
        capChanged = capChanged || rules.SalaryCap != 0;
        rules.SalaryCap = 0;
    }
    if (!form.salaryFloorActive)
        rules.SalaryFloor = 0;
    // 15-16: dressed list and the line-up it gives.
    rules.DressedList = uint16_t(form.dressedList);
    const uint16_t eligible = uint16_t(rules.EligibleSkater + rules.EligibleGoalies);
    // The active roster must hold all eligible players: with 20 eligible, a limit of 18 becomes
    // 20. This comes before the salary scale, which divides by the active roster.
    if (eligible > 0 && rules.ActiveRoster < eligible)
        rules.ActiveRoster = eligible;
    writeLineup(league, eligible);
    // 17: the salary scale follows a new cap or a lowered floor.
    if ((floorLowered && rules.SalaryFloor > 0) || (capChanged && rules.SalaryCap > 0)) {
        // Cap, floor and active roster are final by now. A floor of 46,000,000 over 23 players
        // gives 2,000,000 for the second anchor; a cap of 60,000,000 gives 5,000,000 for the third
        // and 8,000,000 for the fourth. The roster check avoids a division by zero.
        league.m_iSalaryAnchors[0] = rules.MinimumSalary;
        league.m_iSalaryAnchors[1] = rules.ActiveRoster > 0 ? rules.SalaryFloor / rules.ActiveRoster : 0;
        league.m_iSalaryAnchors[2] = rules.SalaryCap / 12;
        league.m_iSalaryAnchors[3] = int32_t(league.m_iSalaryAnchors[2] * 1.6);
    }
    // 18-21: counters, deadline and game rules.
    rules.WaiverCounter = uint16_t(form.waiverCounter);
    rules.InjuryCounter = form.injuryCounter;
    // Uses the date checked at the top, and stores it even if the deadline is switched off, so the
    // day is still there when it is switched on again.
    rules.TradingDeadlineDate = deadline;
    rules.Trading = form.trading;
    rules.TradingDeadline = form.tradingDeadline;
    rules.PointsWin = form.pointsWin;
    rules.PointsWinOvertime = form.pointsWinOvertime;
    rules.PointsWinPenaltys = form.pointsWinPenaltys;
    rules.PointsLossOvertime = form.pointsLossOvertime;
    rules.PointsLossPenaltys = form.pointsLossPenaltys;
    rules.PointsDraw = form.pointsDraw;
    rules.PeriodLength = uint16_t(form.periodLength);
    rules.SkaterOvertime = uint16_t(form.skaterOvertime);
    rules.LengthOvertime = uint16_t(form.lengthOvertime);
    rules.PenaltyShots = uint16_t(form.penaltyShots);
    rules.SuddenDeath = form.suddenDeath;
    rules.OvertimeDraw = form.overtimeDraw;
    // For a league without player rights the form holds a display value, not a choice, so the
    // stored one is kept.
    if (form.freeAgentsEditable)
        rules.FreeAgents = form.freeAgents;
    rules.BuyoutRegSeason = form.buyoutRegSeason;
    rules.RestrictedFas = form.restrictedFas;
    rules.SkaterOvertimePO = uint16_t(form.skaterOvertimePO);
    rules.LengthOvertimePO = uint16_t(form.lengthOvertimePO);
    // 22: consistency.
    rules.PlayerProtectedList = std::max(rules.PlayerProtectedList, rules.ContractMaximum);
    // This can lift the contract maximum above the protected list that was just matched to it.
    // With 60 active, 50 contracts and 50 protected, contracts become 60 and protected stays 50
    // until the same check runs again after the structure removals.
    rules.ContractMaximum = std::max(rules.ContractMaximum, rules.ActiveRoster);
    rules.MinimumAge = std::min(rules.MinimumAge, rules.MaximumAge);
    // Minimum and maximum age are put in order first, so these two lines can hold the prospects'
    // age between them.
    rules.ProspectsAge = uint16_t(std::max<int32_t>(rules.ProspectsAge, rules.MinimumAge));
    rules.ProspectsAge = uint16_t(std::min<int32_t>(rules.ProspectsAge, rules.MaximumAge));
    rules.EntryLevelMax = std::max(rules.EntryLevelMax, rules.MinimumSalary);
    rules.MinProspects = std::min(rules.MinProspects, rules.ActiveRoster);

    // The total is the team count plus 10: with 30 teams, the calls are 1 of 40 here and then 10
    // to 39 in the club loop.
    const int steps = g_TeamList.size() + 10;
    if (progress)
        progress(1, steps);
    // 24: structure.
    for (int division : qAsConst(removals.divisions))
        league.RemoveDivision(division / 4, division);
    // Division slots are numbered four to a conference, so slot 6 was removed from conference 6 /
    // 4 = 1. The lists are emptied once applied; otherwise a second save would remove whatever
    // sits in those slots by then.
    removals.divisions.clear();
    for (int conference : qAsConst(removals.conferences))
        league.RemoveConference(conference);
    removals.conferences.clear();
    // Runs again because the contract maximum may have grown since the first check, and the
    // trimming below uses both limits.
    rules.PlayerProtectedList = std::max(rules.PlayerProtectedList, rules.ContractMaximum);

    // 25: lowered limits on every club of a playable league.
    const QList<CTeam*> clubs = clubsOf(league);
    // In a league that is not playable the new limits are stored, but its clubs keep their surplus
    // players.
    if (league.m_bPlayable) {
        for (CTeam* team : clubs) {
            // 99 contracts is treated as no limit, so lowering 120 to 99 releases nobody; 999
            // plays the same part for the protected list.
            if (contractsReduced && rules.ContractMaximum < 99)
                trimTo(collected(PLAYER_LIST_ORGANISATION, team), rules.ContractMaximum,
                       [team](CPlayer* player) { team->ReleasePlayer(player, false); });
            // Players are collected anew here, after the contract releases, so this count starts
            // from the club as those releases left it.
            if (protectedReduced && rules.PlayerProtectedList < 999) {
                const int32_t leagueId = team->GetLeagueId();
                trimTo(collected(PLAYER_LIST_RIGHTS_AND_ORGANISATION, team), rules.PlayerProtectedList,
                       [leagueId](CPlayer* player) { player->SetLeagueRightsTeam(leagueId, -2); });
            }
        }
    }
    // 26: minimum salaries.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        // A player belongs to this step through his organisation, so one whose organisation is in
        // another league, or who has none, is left alone.
        const CTeam* organisation = CTeam::get(player->GetFranchiseId());
        if (!organisation || organisation->GetLeagueId() != league.GetId())
            continue;
        Contract* contract = player->GetContract(false, false);
        if (!contract)
            continue;
        for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
            const int32_t salary = contract->GetSalary(slot, 0);
            // Runs whether or not any limit changed. With a minimum of 500,000, a salary of
            // 400,000 becomes 500,000, while a zero is not raised, so an empty slot does not turn
            // into a paid one.
            if (salary > 0 && salary < rules.MinimumSalary)
                contract->SetSalary(slot, 0, rules.MinimumSalary);
        }
        // The fixed cap hit follows the same rule, and zero again stays zero.
        if (contract->FixedCapHit > 0 && contract->FixedCapHit < rules.MinimumSalary)
            contract->FixedCapHit = rules.MinimumSalary;
    }
    // 27: the clubs' routines.
    for (int k = 0; k < g_TeamList.size(); ++k) {
        // Reported for every place in the team list, before clubs of other leagues are skipped, so
        // the bar moves evenly.
        if (progress)
            progress(k + 10, steps);
        CTeam* team = g_TeamList.at(k);
        if (!team || team->GetLeagueId() != league.GetId())
            continue;
        if (league.m_bPlayable && capChanged) {
            team->regularSeasonSalaryCap = rules.SalaryCap;
            // The threshold is twice the average salary anchor set in the salary scale step: with
            // an anchor of 1,000,000, a club with 1,500,000 to spare is fitted under the cap and
            // one with 2,000,000 is not.
            if (team->GetSalaryCapSpare(true) < 2 * league.m_iSalaryAnchors[kAverageSalaryAnchor])
                team->FitPayrollUnderCap();
        }
        // The roster check comes after trimming and payroll fitting, since both can take players
        // away from the club.
        team->KiCheckRoster(true);
        // The fuller reorganisation is limited to January through June, and does not run without a
        // valid date.
        if (league.m_bPlayable && now.isValid() && now.month() < 7)
            team->KiOrganizeRoster(false);
    }
    // 30-31: the calendar.
    if (QList<LeagueEvent*>* calendar = leagueEventCalendar()) {
        // Records whether the league already has a deadline event, even one marked done, so a
        // second is not added after the loop.
        bool deadlineFound = false;
        for (LeagueEvent* event : qAsConst(*calendar)) {
            if (!event || event->league != league.GetId())
                continue;
            switch (event->type) {
            case kTradingDeadlineEvent:
                deadlineFound = true;
                if (rules.TradingDeadline) {
                    event->date = rules.TradingDeadlineDate;
                    event->done = false;
                } else {
                    // A deadline that is switched off is marked done instead of removed; switching
                    // it on later reuses the same event with a new date and clears the mark.
                    event->done = true;
                }
                break;
            case kOfferSheetsEvent:
                // Without a valid date the event keeps its old one, and its done mark is not
                // touched in either case.
                if (rules.OfferSheetDate.isValid())
                    event->date = rules.OfferSheetDate;
                break;
            case kFirstDraftEvent:
                if (firstDraft) {
                    event->date = firstDraft->GetDate();
                    // Clearing the mark along with setting the date makes the draft event pending
                    // again.
                    event->done = false;
                }
                break;
            case kSecondDraftEvent:
                if (secondDraft) {
                    event->date = secondDraft->GetDate();
                    event->done = false;
                }
                break;
            default:
                break;
            }
        }
        // The event is added after the loop because appending to the calendar while walking it
        // could invalidate the iteration.
        if (rules.TradingDeadline && !deadlineFound)
            addLeagueEvent(*calendar, rules.TradingDeadlineDate, kTradingDeadlineEvent, league.GetId(),
                           QCoreApplication::translate("LeagueEditScreen", "Trading Deadline"), -1);
    }
    // An empty text tells the caller the save succeeded.
    return QString();
}
