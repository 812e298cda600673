// The league rules editor without widgets: its fields as a plain record, loading them from a league and saving
// them back in the fixed order that keeps the clubs, players and calendar in line with the new rules.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>

class CLeague;
class LeagueRules;

// Every field of the editor's two pages.
struct LeagueRulesForm
{
    QString name;
    QString abbreviation;
    QString cupName;
    int nationId = 9999;
    int regionId = -1;
    int tradeFrequency = 0;
    QStringList awardNames;
    QList<bool> awardsGiven;
    double goalsPerGame = 0.0;
    double penaltiesPerGame = 0.0;
    double fightsPerGame = 0.0;

    int dressedList = 0;
    int activeRoster = 0;
    int contractMaximum = 0;
    int playerProtectedList = 0;
    int injuryCounter = 0;
    int waiverCounter = 0;

    bool salaryCapActive = false;
    int salaryCap = 0;
    bool salaryFloorActive = false;
    int salaryFloor = 0;
    bool trading = false;
    bool tradingDeadline = false;
    int deadlineDay = 1;
    int deadlineMonth = 1;

    bool freeAgents = false;
    bool freeAgentsEditable = true;  // false for a league without player rights: free agency always applies
    bool restrictedFas = false;
    bool buyoutRegSeason = false;

    int pointsWin = 0;
    int pointsWinOvertime = 0;
    int pointsWinPenaltys = 0;
    int pointsLossOvertime = 0;
    int pointsLossPenaltys = 0;
    int pointsDraw = 0;
    int periodLength = 0;
    int skaterOvertime = 0;
    int lengthOvertime = 0;
    int penaltyShots = 0;
    bool suddenDeath = false;
    bool overtimeDraw = false;
    int skaterOvertimePO = 0;
    int lengthOvertimePO = 0;
};

// A whole-number field of the editor: the widget's object name, the record's member and the widget's range.
struct LeagueRulesField
{
    const char* object;
    int LeagueRulesForm::*member;
    int minimum;
    int maximum;
};
// Every whole-number field, in page order.
const QList<LeagueRulesField>& leagueRulesFields();
const LeagueRulesField* leagueRulesField(const char* object);

// What the editor found for a league.
struct LeagueRulesLoad
{
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    LeagueRulesForm form;     // the stored values, unclamped
    QString problem;          // why the league cannot be edited; empty when it can
    bool canSave() const { return league && rules; }
};
LeagueRulesLoad loadLeagueRulesForm(int leagueIndex);

// The edited form with every whole-number field that the user left as it was shown given back its stored value:
// a stored value outside a field's range shows clamped, and saving must not write the clamped value unless the
// user chose it.
LeagueRulesForm keepUntouchedValues(const LeagueRulesForm& stored, const LeagueRulesForm& shown,
                                    const LeagueRulesForm& edited);

// Whether EXPAND LEAGUE is offered, and whether it is shown at all.
struct ExpandLeagueOffer
{
    bool shown = false;
    bool enabled = false;
};
ExpandLeagueOffer expandLeagueOffer(const CLeague* league, bool commissioner);

// The structure edits collected since the last save: division slots and conferences to remove, applied by SAVE
// in the order recorded, divisions first.
struct LeagueStructureRemovals
{
    QList<int> divisions;
    QList<int> conferences;
};

// Saves the form into the league and its rules, then applies the consequences in the fixed order: names, nation,
// awards, engine targets, roster limits, cap and floor, line-up and salary scale, deadlines and game rules, the
// consistency rules, the structure removals, lowered roster limits enforced on every club, minimum salaries, the
// clubs' roster routines and the league's calendar events. `progress` (may be empty) hears (step, of). Returns
// an empty text on success; a refused form (an impossible trading deadline) returns the message and changes
// nothing.
QString saveLeagueRulesForm(CLeague& league, LeagueRules& rules, const LeagueRulesForm& form,
                            LeagueStructureRemovals& removals, const std::function<void(int, int)>& progress = {});
