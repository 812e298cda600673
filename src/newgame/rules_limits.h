// RulesLimits: the rule values of a fictional level's rules page and the rules that keep them consistent.
#pragma once

#include <QtCore/QVector>
#include <cstdint>
#include <optional>

class CLeague;
class LeagueRules;

// A number field of the page: its value always lies within [minimum, maximum]. Moving a bound drags the other
// bound and the value along, as a spin box does.
struct BoundedValue
{
    int value = 0;
    int minimum = 0;
    int maximum = 99;
    bool enabled = true;

    BoundedValue() = default;
    BoundedValue(int value, int minimum, int maximum);

    // Each returns true when the value changed (the change that the field's own rule then answers).
    bool setValue(int newValue);
    bool setMinimum(int newMinimum);
    bool setMaximum(int newMaximum);
};

// A check field of the page.
struct CheckValue
{
    bool checked = false;
    bool enabled = true;
};

// The game rules of one league: one set per league of the level.
struct GameRuleValues
{
    BoundedValue pointsWin{2, 1, 3};
    BoundedValue pointsWinOvertime{2, 1, 3};
    BoundedValue pointsWinPenaltys{2, 1, 3};
    BoundedValue pointsLossOvertime{1, 0, 3};
    BoundedValue pointsLossPenaltys{1, 0, 3};
    BoundedValue pointsDraw{0, 0, 3};
    BoundedValue skaterOvertime{4, 3, 5};
    BoundedValue lengthOvertime{5, 0, 20};
    BoundedValue penaltyShots{3, 0, 20};
    CheckValue suddenDeath{true, true};
    CheckValue overtimeDraw{false, true};
    BoundedValue periodLengthPO{20, 5, 20};
    BoundedValue skaterOvertimePO{5, 3, 5};
    BoundedValue lengthOvertimePO{20, 0, 20};  // in steps of 5
    BoundedValue penaltyShotsPO{0, 0, 20};
    CheckValue suddenDeathPO{true, true};

    // The page's starting values; the points for a tie and the overtime skaters come from the level's rules
    // (when given).
    static GameRuleValues initial(const LeagueRules* rules);
};

// The four salary levels of a league, lowest first, kept in order poor <= average <= good <= star.
struct SalaryLevels
{
    int poor = 0;
    int average = 0;
    int good = 0;
    int star = 0;
};

// The limits of the level's first league: trading and deadlines, roster sizes, ages, salaries and contracts.
// The setters are the page's consistency rules: each sets its field and then does what a change of that field
// sets off, including the changes that follow from those.
struct RulesLimits
{
    static constexpr int kMaxPlayersDressed = 23;
    static constexpr int kMinActiveRoster = 20;
    static constexpr int kMinJuniorAgeLimit = 15;

    CheckValue salaryCapActive{true, true};
    BoundedValue salaryCap{20000000, 20000000, 100000000};  // step 500,000
    CheckValue salaryFloorActive{true, true};
    BoundedValue salaryFloor{0, 0, 100000000};  // step 500,000
    CheckValue trading{true, true};
    CheckValue tradingDeadline{true, true};
    BoundedValue tradingDeadlineMonth{2, 1, 12};
    BoundedValue tradingDeadlineDay{1, 1, 28};
    CheckValue transferDeadline{false, true};
    BoundedValue transferDeadlineMonth{2, 1, 12};
    BoundedValue transferDeadlineDay{14, 1, 28};

    BoundedValue playersDressed{20, 17, kMaxPlayersDressed};
    BoundedValue activeRoster{23, kMinActiveRoster, 99};
    BoundedValue contractMaximum{60, 50, 99};
    BoundedValue playerProtectedList{99, 50, 999};
    BoundedValue eligibleSkater{18, 16, 99};
    BoundedValue eligibleGoalies{2, 2, 3};
    BoundedValue injuryCounter{0, 0, 21};  // days

    BoundedValue minimumAge{18, -1, 23};  // at most 15 on the junior level
    BoundedValue maximumAge{99, 25, 99};
    CheckValue entryLevelContracts{false, true};
    BoundedValue entryLevelMax{0, 0, 10000000};    // step 50,000
    BoundedValue minimumSalary{0, 0, 5000000};     // step 50,000; the minimum is the league's lowest salary level
    CheckValue freeAgents{true, true};
    CheckValue restrictedFas{false, true};
    CheckValue buyoutRegSeason{false, true};
    CheckValue unconditionalWaivers{false, true};

    // Fields the wizard's page does not offer; their rules act only where they exist.
    std::optional<BoundedValue> prospectsAge;
    std::optional<SalaryLevels> salaryLevels;

    // The page's starting values for a level from the rules of its first league (null: the fixed defaults);
    // lowestSalaryLevel is the league's lowest salary level, the bottom of the minimum-salary field.
    static RulesLimits initial(const LeagueRules* rules, uint16_t level, int lowestSalaryLevel);

    // "_Trading%1": without trading there is no trading deadline, and its date cannot be edited.
    void setTrading(bool checked);
    // "_TradingDeadline%1": the date fields can be edited exactly while a deadline applies.
    void setTradingDeadline(bool checked);
    // The deadline months: the day field's maximum becomes the length of that month in worldYear (the year of
    // the world's current date), and a day beyond it is lowered to it.
    void setTradingDeadlineMonth(int month, int worldYear);
    void setTransferDeadlineMonth(int month, int worldYear);
    void setTradingDeadlineDay(int day) { tradingDeadlineDay.setValue(day); }
    void setTransferDeadlineDay(int day) { transferDeadlineDay.setValue(day); }
    // Players dressed never exceed the active roster nor 23; the active roster never falls below its range.
    void setPlayersDressed(int value);
    void setActiveRoster(int value);
    // The prospects age (where offered) stays above the minimum age.
    void setMinimumAge(int value);
    void setProspectsAge(int value);
    // The floor never exceeds the cap: raising the floor past the cap raises the cap, lowering the cap below the
    // floor lowers the floor.
    void setSalaryCap(int value);
    void setSalaryFloor(int value);
    // The amount fields can be edited exactly while their check is set.
    void setSalaryCapActive(bool checked);
    void setSalaryFloorActive(bool checked);
    // Salary levels (where offered): each pushes only its neighbours, and the pushes run on.
    void setSalaryPoor(int value);
    void setSalaryAverage(int value);
    void setSalaryGood(int value);
    void setSalaryStar(int value);

private:
    void tradingDeadlineChanged();
    void playersDressedChanged();
    void activeRosterChanged();
    void minimumAgeChanged();
    void prospectsAgeChanged();
    void salaryCapChanged();
    void salaryFloorChanged();
    void salaryPoorChanged();
    void salaryAverageChanged();
    void salaryGoodChanged();
    void salaryStarChanged();
};

// The number of days of a month in a year (28 or 29 for February); 31 for a month outside 1 to 12.
int daysInMonth(int year, int month);

// The rules page of a level: the limits of its first league and the game rules of each of its leagues (one, or
// three on the default junior level), with the league whose game rules are on show.
struct RulesPage
{
    RulesLimits limits;
    QVector<GameRuleValues> gameRules;
    int shownLeague = 0;

    // The rules tab of league n (0 to 2) of the level; a league the level lacks changes nothing.
    void selectRules(int league);
    // Whether the game-rule fields of league k are on show. The playoff period length, playoff shoot-out and
    // playoff sudden-death fields are never shown; their starting values are what the builder reads.
    bool gameRulesShown(int league) const { return league == shownLeague; }
};

// The players a league of the page dresses for a game: the field's value, never more than the active roster.
uint16_t dressedPlayerCount(const RulesLimits& limits);
// The dressed lineup of a league by the number of players dressed: its goalies, defencemen, forwards and lines.
void writeLineup(CLeague& league, uint16_t playersDressed);
// Writes what the page's limits set alike for every league of a level into one rules record: trading and its
// deadline (never on the farm level), the transfer deadline (dates in deadlineYear, a day past the month's end its
// last day), the roster sizes, the players dressed with the skaters and goalies they are made of, and the injury
// counter. Ages, salaries and the cap depend on the level and stay with the caller.
void writeLimits(const RulesLimits& limits, int deadlineYear, bool farmLevel, LeagueRules& rules);
// Writes one league's game rules: the points, the overtime and shoot-out, and the playoffs' overtime.
void writeGameRules(const GameRuleValues& game, LeagueRules& rules);
