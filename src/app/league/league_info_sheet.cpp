// The league information sheet's rows and their values from the league, its rules, drafts and affiliates.
#include "app/league/league_info_sheet.h"

#include "database/database.h"
#include "foundation/date_in_year.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Free functions have no QObject::tr of their own, so each text is looked up by hand in the
// "LeagueInfoScreen" context. A text without a translation there comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueInfoScreen", text);
}

QString yesNo(bool flag)
{
    return flag ? tr("Yes") : tr("No");
}

// The format is translated while it still holds "%1" and the number goes in afterwards, so one
// translation entry serves every number: "%1 Players" with 20 becomes "20 Players". Building the
// number into the text first would make the lookup miss.
QString count(const char* format, int n)
{
    return tr(format).arg(n);
}

// A roster limit the rules keep at 0 is none: the roster, the contracts or the protected list are not limited.
QString limitCount(int n)
{
    return n == 0 ? tr("No Limit") : count("%1 Players", n);
}

// Tells apart two cases without a round count: a negative index means the league holds no draft
// ("No Draft"), while an index that finds no draft object gives a dash.
QString draftText(int index)
{
    if (index < 0)
        return tr("No Draft");
    const Draft* draft = Draft::get(index);
    return draft ? tr("%1 Rounds").arg(draft->m_nRounds) : tr("-");
}

// The sheet is the running season's, as the page's header names it: each date is read in that season, July to
// December in its first year and January to June in its second, whichever season's date the rules hold today (the
// trading deadline moves on to the next season's once the playoffs are over, so that trading opens again).
QString seasonDateText(const QDate& date)
{
    // Without a world the year is 0, and the date is then shown with the year it is stored with.
    const int year = g_WorldState ? g_WorldState->current_year : 0;
    // An invalid date must leave here, because its month() is 0 and would be taken for the first
    // half of a year below.
    if (!date.isValid() || year <= 0)
        return dateText(date, true);
    // With current_year 2023, a date in October is read in 2023 and one in March in 2024, even if
    // the rules already hold March 2025.
    return dateText(dateInYear(date, date.month() >= 7 ? year : year + 1), true);
}

// The callers number the affiliates from 1, not 0. The fallback " - " has spaces around it, so it
// is a different translation key from the "-" used in the other rows.
QString affiliateText(const CLeague& league, uint16_t n)
{
    const CLeague* affiliate = CLeague::get(league.GetAffiliatedLeagueIndex(n));
    return affiliate ? affiliate->GetAbbreviation() : tr(" - ");
}

}  // namespace

// The titles stand in the order of LeagueInfoSheetBox and are picked by its value, so a new box
// needs its title at the same position and a higher bound in the check. Any other number gives an
// empty string, never null. The text is returned untranslated.
const char* leagueInfoSheetBoxTitle(int box)
{
    static const char* const titles[] = {"LEAGUE INFO", "ROSTER RULES", "CONTRACT RULES",
                                         "LEAGUE RULES", "GAME RULES", "GAME RULES PLAYOFFS"};
    return box >= 0 && box < 6 ? titles[box] : "";
}

// The list is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Captions and object names point to string literals and need no freeing.
const QList<LeagueInfoSheetRow>& leagueInfoSheetRows()
{
    static const QList<LeagueInfoSheetRow> rows = [] {
        // A helper for writing the table down: it groups the rows by box, so that neither the box
        // nor the row number has to be repeated on each entry.
        struct Box
        {
            int box;
            QList<QPair<const char*, const char*>> rows;
        };
        // The second string of each pair is also the key under which leagueInfoSheetValues stores
        // the value, so it must be unique over all six boxes. That is why the playoff box repeats
        // captions such as "Period Length" but uses "_PeriodLengthPO" beside "_PeriodLength".
        const QList<Box> boxes = {
            {LEAGUE_SHEET_INFO,
             {{"Abbreviation", "_Abbreviation"}, {"Nation", "_Nation"}, {"Teams", "_Teams"},
              {"Conferences", "_Conferences"}, {"Divisions", "_Divisions"}, {"Av. Attendance", "_Attendance"},
              {"Av. Budget", "_Budget"}, {"Affiliated League 1", "_CoopLeagueOne"},
              {"Affiliated League 2", "_CoopLeagueTwo"}, {"Playable", "_Playable"}, {"Draft", "_Draft"},
              {"Draft 2", "_DraftTwo"}}},
            {LEAGUE_SHEET_ROSTER_RULES,
             {{"Dressed", "_DressedList"}, {"Active Roster", "_ActiveRoster"},
              {"Contract Maximum", "_ContractMaximum"}, {"Player Protected List", "_PlayerProtectedList"},
              {"Eligible Skater", "_EligibleSkater"}, {"Eligible Goalies", "_EligibleGoalies"},
              {"Waiver Counter", "_WaiverCounter"}, {"Injury Reserve Counter", "_InjuryCounter"},
              {"Max. Foreign Players", "_MaxForeignPlayers"}, {"Min. Prospects Needed", "_MinProspects"}}},
            {LEAGUE_SHEET_CONTRACT_RULES,
             {{"Minimum Age", "_MinimumAge"}, {"Maximum Age", "_MaximumAge"},
              {"Entry Level Contracts", "_EntryLevelContracts"}, {"Entry Level Max.", "_EntryLevelMax"},
              {"Minimum Salary", "_MinimumSalary"}, {"Free Agents", "_FreeAgents"},
              {"Restricted FAs", "_RestrictedFas"}, {"Offer Sheets", "_OfferSheets"},
              {"Minor Option Needed", "_MinorOption"}, {"Minor Option Max Age", "_MinorOptionMaxAge"},
              {"Buyout Regular Season", "_BuyoutRegSeason"}, {"Unconditional Waivers", "_UnconditionalWaivers"}}},
            {LEAGUE_SHEET_LEAGUE_RULES,
             {{"Reg. Season Games", "_RegSeasonGames"}, {"Salary Cap", "_SalaryCap"},
              {"Salary Floor", "_SalaryFloor"}, {"Playoffs", "_Playoffs"}, {"All-Star Game", "_AllstarGame"},
              {"Trading", "_Trading"}, {"Trading Deadline", "_TradingDeadline"}, {"League Rights", "_LeagueRights"},
              {"Relegation Teams", "_RelegationTeams"}, {"Relegation League", "_RelegationLeague"},
              {"Playdowns", "_Playdowns"}}},
            {LEAGUE_SHEET_GAME_RULES,
             {{"Points Win", "_PointsWin"}, {"Points Win Overtime", "_PointsWinOvertime"},
              {"Points Win Penalties", "_PointsWinPenaltys"}, {"Points Loss Overtime", "_PointsLossOvertime"},
              {"Points Loss Shootout", "_PointsLossPenaltys"}, {"Points Ties", "_PointsDraw"},
              {"Period Length", "_PeriodLength"}, {"Overtime Skater", "_SkaterOvertime"},
              {"Length Overtime", "_LengthOvertime"}, {"Penalty Shots", "_PenaltyShots"},
              {"Sudden Death", "_SuddenDeath"}, {"Overtime Draw", "_OvertimeDraw"}}},
            {LEAGUE_SHEET_PLAYOFF_RULES,
             {{"Period Length", "_PeriodLengthPO"}, {"Skater Overtime", "_SkaterOvertimePO"},
              {"Length Overtime", "_LengthOvertimePO"}, {"Penalty Shots", "_PenaltyShotsPO"},
              {"Sudden Death", "_SuddenDeathPO"}, {"Overtime Draw", "_OvertimeDrawPO"}}},
        };
        QList<LeagueInfoSheetRow> all;
        // Row numbers come from the position within the box and start again at 0 for each one:
        // "Nation" becomes box 0, row 1 and "Active Roster" box 1, row 1. Moving an entry in the
        // table therefore moves it on the sheet.
        for (const Box& box : boxes)
            for (int r = 0; r < box.rows.size(); ++r)
                all.append({box.box, r, box.rows.at(r).first, box.rows.at(r).second});
        return all;
    }();
    return rows;
}

// Works in three stages: a dash for every row, then the values read from the league, then those
// read from its rules. Texts are translated during the call, so the map has to be fetched again
// after a change of language.
QMap<QString, QString> leagueInfoSheetValues(const CLeague* league)
{
    QMap<QString, QString> v;
    // Filling every key first lets the early returns below hand back a complete map, so a caller
    // finds an entry for each row.
    for (const LeagueInfoSheetRow& row : leagueInfoSheetRows())
        v.insert(QLatin1String(row.object), tr("-"));
    if (!league)
        return v;

    // An index of 9999 or more is treated as no nation and is not looked up. The field is read as
    // unsigned, so there is no negative case to test.
    const uint16_t nationIndex = league->m_nNationIndex;
    const Nation* nation = nationIndex < 9999 ? Nation::get(nationIndex) : nullptr;
    // From here on the keys must match the object names of the row table exactly. A misspelt key
    // would add an entry that belongs to no row and leave the real row at its dash.
    v["_Abbreviation"] = league->GetAbbreviation();
    v["_Nation"] = nation ? nation->GetName() : tr("-");
    v["_Teams"] = QString::number(league->GetNumberOfTeams(-1, -1));
    v["_Conferences"] = QString::number(league->GetNumberOfConferences());
    v["_Divisions"] = QString::number(league->GetNumberOfDivisions());
    // The league keeps its typical crowd as a financial value; the budget is its clubs' mean.
    v["_Attendance"] = groupedNumberText(league->m_iFinancialValueA);
    v["_Budget"] = moneyToString(league->GetAverageTeamBudget());
    v["_CoopLeagueOne"] = affiliateText(*league, 1);
    v["_CoopLeagueTwo"] = affiliateText(*league, 2);
    v["_Playable"] = yesNo(league->m_bPlayable);
    v["_Draft"] = draftText(league->m_iDraftIndex);
    v["_DraftTwo"] = draftText(league->m_iSecondDraftIndex);

    // The league's own rows are already filled at this point, so a league without rules still
    // shows them.
    const LeagueRules* r = LeagueRules::get(league->GetRulesIndex());
    if (!r)
        return v;
    // This row goes through count and not limitCount, so a 0 would read "0 Players" and not "No
    // Limit".
    v["_DressedList"] = count("%1 Players", r->DressedList);
    v["_ActiveRoster"] = limitCount(r->ActiveRoster);
    v["_ContractMaximum"] = limitCount(r->ContractMaximum);
    v["_PlayerProtectedList"] = limitCount(r->PlayerProtectedList);
    v["_EligibleSkater"] = count("%1 Players", r->EligibleSkater);
    v["_EligibleGoalies"] = count("%1 Players", r->EligibleGoalies);
    v["_WaiverCounter"] = count("%1 Day(s)", r->WaiverCounter);
    v["_InjuryCounter"] = count("%1 Day(s)", r->InjuryCounter);
    v["_MaxForeignPlayers"] = count("%1 Players", r->MaxForeignPlayers);
    // The chained arg calls fill the lowest marker first, so the number of prospects takes %1 and
    // the age %2. A translation may swap the two markers without any change here.
    v["_MinProspects"] = r->MinProspects == 0 ? tr("None")
                                              : tr("%1 Players (Under%2)").arg(r->MinProspects).arg(r->ProspectsAge);

    // The age limits have threshold values for "none": a minimum of 1 or less and a maximum of 99
    // or more. A minimum of 18 reads "18 Years".
    v["_MinimumAge"] = r->MinimumAge <= 1 ? tr("No Minimum Age") : count("%1 Years", r->MinimumAge);
    v["_MaximumAge"] = r->MaximumAge >= 99 ? tr("No Maximum Age") : count("%1 Years", r->MaximumAge);
    v["_EntryLevelContracts"] = yesNo(r->EntryLevelContracts);
    // For the amounts of money, zero and negative values both count as not set.
    v["_EntryLevelMax"] = r->EntryLevelMax < 1 ? tr("-") : moneyToString(r->EntryLevelMax);
    v["_MinimumSalary"] = r->MinimumSalary < 1 ? tr("-") : moneyToString(r->MinimumSalary);
    v["_FreeAgents"] = yesNo(r->FreeAgents);
    v["_RestrictedFas"] = yesNo(r->RestrictedFas);
    // Offer sheets have no switch of their own here: the row follows the one for restricted free
    // agents, and the date is read only when that is on.
    v["_OfferSheets"] = r->RestrictedFas ? seasonDateText(r->OfferSheetDate) : tr("No Offersheets");
    v["_MinorOption"] = yesNo(r->MinorOption);
    v["_MinorOptionMaxAge"] = r->MinorOptionMaxAge == 0 ? tr("-") : QString::number(r->MinorOptionMaxAge);
    v["_BuyoutRegSeason"] = yesNo(r->BuyoutRegSeason);
    v["_UnconditionalWaivers"] = yesNo(r->UnconditionalWaivers);

    v["_RegSeasonGames"] = count("%1 Games", r->GetGamesPerTeam());
    v["_SalaryCap"] = r->SalaryCap < 1 ? tr("No Salary cap") : moneyToString(r->SalaryCap);
    v["_SalaryFloor"] = r->SalaryFloor < 1 ? tr("No Salary Floor") : moneyToString(r->SalaryFloor);
    // The rules decide whether the league has playoffs at all, and only then is the tournament
    // asked for its start. That date is shown with its own year and does not pass through
    // seasonDateText.
    if (!r->HasPlayoffs()) {
        v["_Playoffs"] = tr("No Playoffs");
    } else {
        // Between two seasons no playoffs run: the row shows a dash rather than another league's text.
        const CTournament* playoffs = league->GetPlayoffTournament();
        v["_Playoffs"] = playoffs ? dateText(playoffs->GetStartDate(), true) : tr("-");
    }
    v["_AllstarGame"] = yesNo(r->AllstarGame);
    v["_Trading"] = yesNo(r->Trading);
    // The flag decides, not the date: a date left in the rules is ignored while the deadline is
    // switched off.
    v["_TradingDeadline"] = r->TradingDeadline ? seasonDateText(r->TradingDeadlineDate) : tr("No Trading Deadline");
    v["_LeagueRights"] = yesNo(r->LeagueRights);
    v["_RelegationTeams"] = count("%1 Team(s)", r->RelegationTeams);
    // Only a negative index means no relegation, since 0 is looked up like any other league. An
    // index that finds no league gives a dash.
    if (r->RelegationLeague < 0) {
        v["_RelegationLeague"] = tr("No Relegation");
    } else {
        const CLeague* relegation = CLeague::get(r->RelegationLeague);
        v["_RelegationLeague"] = relegation ? relegation->GetName() : tr("-");
    }
    v["_Playdowns"] = yesNo(r->Playdowns);

    v["_PointsWin"] = count("%1 Point(s)", r->PointsWin);
    v["_PointsWinOvertime"] = count("%1 Point(s)", r->PointsWinOvertime);
    v["_PointsWinPenaltys"] = count("%1 Point(s)", r->PointsWinPenaltys);
    v["_PointsLossOvertime"] = count("%1 Point(s)", r->PointsLossOvertime);
    v["_PointsLossPenaltys"] = count("%1 Point(s)", r->PointsLossPenaltys);
    v["_PointsDraw"] = count("%1 Point(s)", r->PointsDraw);
    v["_PeriodLength"] = count("%1 Minute(s)", r->PeriodLength);
    v["_SkaterOvertime"] = count("%1 Players", r->SkaterOvertime);
    v["_LengthOvertime"] = count("%1 Minute(s)", r->LengthOvertime);
    v["_PenaltyShots"] = count("%1 Shots", r->PenaltyShots);
    v["_SuddenDeath"] = yesNo(r->SuddenDeath);
    v["_OvertimeDraw"] = yesNo(r->OvertimeDraw);

    // A playoff game's periods run as long as the regular season's (the game clock is set from that length alone):
    // the row tells the length the playoff games are played with.
    v["_PeriodLengthPO"] = count("%1 Minute(s)", r->PeriodLength);
    // Unlike the period length, the remaining playoff rows read the rules' separate PO fields, so
    // they can differ from the regular season's.
    v["_SkaterOvertimePO"] = count("%1 Players", r->SkaterOvertimePO);
    v["_LengthOvertimePO"] = count("%1 Minute(s)", r->LengthOvertimePO);
    v["_PenaltyShotsPO"] = count("%1 Shots", r->PenaltyShotsPO);
    v["_SuddenDeathPO"] = yesNo(r->SuddenDeathPO);
    v["_OvertimeDrawPO"] = yesNo(r->OvertimeDrawPO);
    return v;
}
