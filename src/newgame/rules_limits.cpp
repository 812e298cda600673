// RulesLimits: the starting values of the rules page and the rules that keep its fields consistent.
#include "newgame/rules_limits.h"

#include "newgame/league_structure.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <QtCore/QDate>
#include <algorithm>

// Holds the bounded numbers and switches of the rules page, keeps fields that depend on each other
// consistent, and writes the result into league and rules records. A setter stores its value
// through BoundedValue, which clamps it and reports whether it changed; on a change the matching
// "Changed" method adjusts the neighbours, which may answer in turn. These chains end because a
// field that did not move sends nothing on. The initial functions fill the values from existing
// rules, and the write functions at the end copy them out. A minimum above the given maximum wins:
// (5, 10, 3) becomes 10 in the range 10 to 10.
BoundedValue::BoundedValue(int value_, int minimum_, int maximum_)
    : value(value_), minimum(minimum_), maximum(std::max(minimum_, maximum_))
{
    value = std::max(minimum, std::min(maximum, value));
}

// Returns whether the stored number moved, not whether the request was accepted: in a range of 0
// to 10 that stands at 10, asking for 15 returns false.
bool BoundedValue::setValue(int newValue)
{
    const int old = value;
    value = std::max(minimum, std::min(maximum, newValue));
    return value != old;
}

// Pulls the maximum up when needed, so the range is never inverted. A 3 in the range 0 to 5 with a
// new minimum of 8 becomes 8 in the range 8 to 8. A moved bound alone returns false; only a moved
// value returns true.
bool BoundedValue::setMinimum(int newMinimum)
{
    minimum = newMinimum;
    maximum = std::max(maximum, minimum);
    return setValue(value);
}

bool BoundedValue::setMaximum(int newMaximum)
{
    maximum = newMaximum;
    // The new maximum wins over the minimum here: a 15 in the range 10 to 20 with a maximum of 5
    // becomes 5 in the range 5 to 5.
    minimum = std::min(minimum, maximum);
    return setValue(value);
}

int daysInMonth(int year, int month)
{
    // Tested first because QDate would give an invalid date for such a month; 31 leaves the day
    // unrestricted.
    if (month < 1 || month > 12)
        return 31;
    const QDate first(year, month, 1);
    // A year the calendar does not know (year 0) counts as a common year.
    return first.isValid() ? first.daysInMonth() : QDate(2001, month, 1).daysInMonth();
}

GameRuleValues GameRuleValues::initial(const LeagueRules* rules)
{
    GameRuleValues values;
    // Without rules the defaults stand. With them only these two values are taken over, each
    // clamped to its own range.
    if (rules) {
        values.pointsDraw.setValue(rules->GetPointsForTie());
        values.skaterOvertime.setValue(rules->GetSkaterOvertime());
    }
    return values;
}

RulesLimits RulesLimits::initial(const LeagueRules* rules, uint16_t level, int lowestSalaryLevel)
{
    RulesLimits limits;
    if (level == WizardLevel::Junior)
        limits.minimumAge.setMaximum(kMinJuniorAgeLimit);
    // The level is first held between 0 and the current maximum, since setMinimum would otherwise
    // push the maximum up. It has to come before the rules' own minimum salary is set below, so
    // that this is clamped to the new bound.
    limits.minimumSalary.setMinimum(std::max(0, std::min(lowestSalaryLevel, limits.minimumSalary.maximum)));
    if (!rules)
        return limits;
    // A cap of 0 in the rules means that no cap is in force; the floor is read the same way.
    limits.salaryCapActive.checked = rules->SalaryCap > 0;
    limits.salaryCap.setValue(rules->SalaryCap);
    limits.salaryFloorActive.checked = rules->SalaryFloor > 0;
    limits.salaryFloor.setValue(rules->SalaryFloor);
    limits.trading.checked = rules->Trading;
    limits.injuryCounter.setValue(rules->InjuryCounter);
    limits.maximumAge.setValue(rules->MaximumAge);
    limits.entryLevelContracts.checked = rules->EntryLevelContracts;
    limits.entryLevelMax.setValue(rules->EntryLevelMax);
    limits.minimumSalary.setValue(rules->MinimumSalary);
    limits.restrictedFas.checked = rules->RestrictedFas;
    limits.buyoutRegSeason.checked = rules->BuyoutRegSeason;
    limits.unconditionalWaivers.checked = rules->UnconditionalWaivers;
    return limits;
}

void RulesLimits::setTrading(bool checked)
{
    trading.checked = checked;
    if (checked) {
        tradingDeadline.enabled = true;
        // Switching trading off also clears the deadline, so after off and on again the deadline
        // can be chosen but is unchecked, and month and day stay disabled.
        if (tradingDeadline.checked) {
            tradingDeadlineMonth.enabled = true;
            tradingDeadlineDay.enabled = true;
        }
        return;
    }
    if (tradingDeadline.checked) {
        tradingDeadline.checked = false;
        tradingDeadlineChanged();
    }
    tradingDeadline.enabled = false;
    tradingDeadlineMonth.enabled = false;
    tradingDeadlineDay.enabled = false;
}

void RulesLimits::setTradingDeadline(bool checked)
{
    if (tradingDeadline.checked == checked)
        return;
    tradingDeadline.checked = checked;
    tradingDeadlineChanged();
}

void RulesLimits::tradingDeadlineChanged()
{
    tradingDeadlineMonth.enabled = tradingDeadline.checked;
    tradingDeadlineDay.enabled = tradingDeadline.checked;
}

void RulesLimits::setTradingDeadlineMonth(int month, int worldYear)
{
    tradingDeadlineMonth.setValue(month);
    // Uses the stored month, which may have been clamped, and comes after it is set. Going from
    // day 31 to April lowers the day to 30; going on to May reopens 31 but leaves the day at 30.
    tradingDeadlineDay.setMaximum(daysInMonth(worldYear, tradingDeadlineMonth.value));
}

void RulesLimits::setTransferDeadlineMonth(int month, int worldYear)
{
    transferDeadlineMonth.setValue(month);
    transferDeadlineDay.setMaximum(daysInMonth(worldYear, transferDeadlineMonth.value));
}

void RulesLimits::setPlayersDressed(int value)
{
    if (playersDressed.setValue(value))
        playersDressedChanged();
}

void RulesLimits::setActiveRoster(int value)
{
    if (activeRoster.setValue(value))
        activeRosterChanged();
}

// The roster may not be smaller than the number dressed: 22 dressed makes 22 the roster's minimum,
// while 18 leaves it at 20. The roster answers through activeRosterChanged only if its value had
// to move.
void RulesLimits::playersDressedChanged()
{
    // The active roster's own range (20 and up) stays its floor, so fewer players dressed never open it below.
    if (activeRoster.setMinimum(std::max(static_cast<int>(kMinActiveRoster), playersDressed.value)))
        activeRosterChanged();
}

// The other direction of the same rule: the roster caps the number dressed, which also never
// exceeds kMaxPlayersDressed.
void RulesLimits::activeRosterChanged()
{
    if (playersDressed.setMaximum(std::min(activeRoster.value, static_cast<int>(kMaxPlayersDressed))))
        playersDressedChanged();
}

void RulesLimits::setMinimumAge(int value)
{
    if (minimumAge.setValue(value))
        minimumAgeChanged();
}

void RulesLimits::minimumAgeChanged()
{
    // The prospects' age has to stay above the minimum age: if both are 18, it is moved to 19, as
    // far as its own range allows. A page without this field skips the rule.
    if (prospectsAge && prospectsAge->value <= minimumAge.value) {
        if (prospectsAge->setValue(minimumAge.value + 1))
            prospectsAgeChanged();
    }
}

void RulesLimits::setProspectsAge(int value)
{
    if (prospectsAge && prospectsAge->setValue(value))
        prospectsAgeChanged();
}

void RulesLimits::prospectsAgeChanged()
{
    if (!prospectsAge)
        return;
    const int lowest = minimumAge.value + 1;
    // The minimum is only moved for ages above 15: a minimum age of 17 gives 18, while 14 gives 15
    // and leaves the existing bound in place.
    if (lowest > 15) {
        prospectsAge->setMinimum(lowest);
        prospectsAge->setValue(std::max(prospectsAge->value, lowest));
    }
}

void RulesLimits::setSalaryCap(int value)
{
    if (salaryCap.setValue(value))
        salaryCapChanged();
}

void RulesLimits::setSalaryFloor(int value)
{
    if (salaryFloor.setValue(value))
        salaryFloorChanged();
}

// The field that was just changed wins and the other follows. Lowering the cap to 50 under a floor
// of 60 brings the floor to 50; the answering check then finds them equal and stops.
void RulesLimits::salaryCapChanged()
{
    if (salaryFloor.value > salaryCap.value && salaryFloor.setValue(salaryCap.value))
        salaryFloorChanged();
}

void RulesLimits::salaryFloorChanged()
{
    if (salaryCap.value < salaryFloor.value && salaryCap.setValue(salaryFloor.value))
        salaryCapChanged();
}

// Only switches the field on or off; the amount is kept, so it is still there when the cap is
// activated again.
void RulesLimits::setSalaryCapActive(bool checked)
{
    salaryCapActive.checked = checked;
    salaryCap.enabled = checked;
}

void RulesLimits::setSalaryFloorActive(bool checked)
{
    salaryFloorActive.checked = checked;
    salaryFloor.enabled = checked;
}

void RulesLimits::setSalaryPoor(int value)
{
    // Does nothing without salary levels. The test for a different value also ends the chain
    // between neighbouring levels.
    if (salaryLevels && salaryLevels->poor != value) {
        salaryLevels->poor = value;
        salaryPoorChanged();
    }
}

void RulesLimits::setSalaryAverage(int value)
{
    if (salaryLevels && salaryLevels->average != value) {
        salaryLevels->average = value;
        salaryAverageChanged();
    }
}

void RulesLimits::setSalaryGood(int value)
{
    if (salaryLevels && salaryLevels->good != value) {
        salaryLevels->good = value;
        salaryGoodChanged();
    }
}

void RulesLimits::setSalaryStar(int value)
{
    if (salaryLevels && salaryLevels->star != value) {
        salaryLevels->star = value;
        salaryStarChanged();
    }
}

// The levels stay in the order poor, average, good, star, and the one just set pushes its
// neighbours along. From 1, 2, 3, 4, setting poor to 5 raises average, then good, then star to 5.
// These methods need salaryLevels to be present; the setters check that before calling them.
void RulesLimits::salaryPoorChanged()
{
    if (salaryLevels->average < salaryLevels->poor)
        setSalaryAverage(salaryLevels->poor);
}

// An inner level can push both ways, down to poor and up to good, but at most one side is out of
// order after a single change.
void RulesLimits::salaryAverageChanged()
{
    if (salaryLevels->poor > salaryLevels->average)
        setSalaryPoor(salaryLevels->average);
    if (salaryLevels->good < salaryLevels->average)
        setSalaryGood(salaryLevels->average);
}

void RulesLimits::salaryGoodChanged()
{
    if (salaryLevels->average > salaryLevels->good)
        setSalaryAverage(salaryLevels->good);
    if (salaryLevels->star < salaryLevels->good)
        setSalaryStar(salaryLevels->good);
}

void RulesLimits::salaryStarChanged()
{
    if (salaryLevels->good > salaryLevels->star)
        setSalaryGood(salaryLevels->star);
}

void RulesPage::selectRules(int league)
{
    // An index outside the list is ignored and the league shown before stays.
    if (league >= 0 && league < gameRules.size())
        shownLeague = league;
}

uint16_t dressedPlayerCount(const RulesLimits& limits)
{
    const int dressed = limits.playersDressed.value;
    // Never more than the active roster: 22 dressed with a roster of 20 gives 20.
    return uint16_t(dressed != 0 && dressed > limits.activeRoster.value ? limits.activeRoster.value : dressed);
}

// The two goalies and the skaters add up to the lower edge of each step: 2+7+13 is 22, 2+6+12 is
// 20, 2+6+9 is 17, and the last step gives 2+4+9, or 15. A number in between takes the step below
// it, so 21 gets the lineup for 20. The tests must run from the highest down.
void writeLineup(CLeague& league, uint16_t playersDressed)
{
    league.m_nRosterGoalies = 2;
    if (playersDressed >= 22) {
        league.m_nRosterDefencemen = 7;
        league.m_nRosterForwards = 13;
        league.m_nLines = 4;
    } else if (playersDressed >= 20) {
        league.m_nRosterDefencemen = 6;
        league.m_nRosterForwards = 12;
        league.m_nLines = 3;
    } else if (playersDressed >= 17) {
        league.m_nRosterDefencemen = 6;
        league.m_nRosterForwards = 9;
        league.m_nLines = 3;
    } else {
        league.m_nRosterDefencemen = 4;
        league.m_nRosterForwards = 9;
        league.m_nLines = 2;
    }
}

void writeLimits(const RulesLimits& l, int deadlineYear, bool farmLevel, LeagueRules& r)
{
    // The day was limited by the month's length in the world's year, which may differ from the
    // deadline's year. 29 February carried into a common year becomes 28, where QDate would
    // otherwise give an invalid date.
    const auto lastDay = [deadlineYear](const BoundedValue& month) { return QDate(deadlineYear, month.value, 1).daysInMonth(); };
    const int tradingDay = std::min(l.tradingDeadlineDay.value, lastDay(l.tradingDeadlineMonth));
    const int transferDay = std::min(l.transferDeadlineDay.value, lastDay(l.transferDeadlineMonth));
    const uint16_t playersDressed = dressedPlayerCount(l);
    // A farm level has neither trading nor a trading deadline, whatever the page says; the
    // deadline's date is written all the same.
    r.Trading = farmLevel ? false : l.trading.checked;
    r.TradingDeadline = farmLevel ? false : l.tradingDeadline.checked;
    r.SetTradingDeadline(deadlineYear, l.tradingDeadlineMonth.value, tradingDay);
    r.TransferDeadline = l.transferDeadline.checked;
    r.TransferDeadlineDate = QDate(deadlineYear, l.transferDeadlineMonth.value, transferDay);
    r.ActiveRoster = l.activeRoster.value;
    r.DressedList = playersDressed;
    r.ContractMaximum = l.contractMaximum.value;
    r.PlayerProtectedList = l.playerProtectedList.value;
    // The number dressed less the two goalies, so 20 gives 18. Below 2 it is 0, because a negative
    // result would wrap to a huge number in the unsigned field.
    r.EligibleSkater = uint16_t(playersDressed >= 2 ? playersDressed - 2 : 0);
    r.EligibleGoalies = 2;
    r.InjuryCounter = l.injuryCounter.value;
}

// No checks are needed for the numbers, as each BoundedValue has already held them in its range;
// the casts only fit them to the record's 16-bit fields.
void writeGameRules(const GameRuleValues& game, LeagueRules& rules)
{
    rules.PointsWin = game.pointsWin.value;
    rules.PointsWinOvertime = game.pointsWinOvertime.value;
    rules.PointsWinPenaltys = game.pointsWinPenaltys.value;
    rules.PointsLossOvertime = game.pointsLossOvertime.value;
    rules.PointsLossPenaltys = game.pointsLossPenaltys.value;
    rules.PointsDraw = game.pointsDraw.value;
    rules.SkaterOvertime = uint16_t(game.skaterOvertime.value);
    rules.LengthOvertime = uint16_t(game.lengthOvertime.value);
    rules.PenaltyShots = uint16_t(game.penaltyShots.value);
    rules.SuddenDeath = game.suddenDeath.checked;
    rules.OvertimeDraw = game.overtimeDraw.checked;
    rules.PeriodLengthPO = uint16_t(game.periodLengthPO.value);
    rules.SkaterOvertimePO = uint16_t(game.skaterOvertimePO.value);
    rules.LengthOvertimePO = uint16_t(game.lengthOvertimePO.value);
    rules.PenaltyShotsPO = uint16_t(game.penaltyShotsPO.value);
    rules.SuddenDeathPO = game.suddenDeathPO.checked;
}

