// The league settings page's rows, its 20-point levels and the save of the engine targets.
#include "app/league/league_settings.h"

#include <QtCore/QCoreApplication>

#include "commands/league_commands.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <QtCore/QtGlobal>

// Supplies the data behind the league settings page: its row table, rating levels shown on the
// small scale, and reading and saving of the engine targets. The row table is fixed and
// independent of any league; each row's group and column are the arguments leagueSettingsLevel
// takes to fetch its number. Targets are read from the rules record that the league points to, and
// saving goes through the commands layer instead of writing fields here.
const QList<LeagueSettingsLevelRow>& leagueSettingsLevelRows()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<LeagueSettingsLevelRow> rows = [] {
        static const char* const captions[5][4] = {
            {"Mental Minimum", "Mental Average", "Mental Good", "Mental Max"},
            {"Physical Minimum", "Physical Average", "Physical Good", "Physical Max"},
            {"Offense Minimum", "Offense Average", "Offense Good", "Offense Max"},
            {"Defense Minimum", "Defense Average", "Defense Good", "Defense Max"},
            {"Goalie Minimum", "Goalie Average", "Goalie Good", "Goalie Max"},
        };
        // Must stay parallel to captions: the loop pairs both tables by the same group and column.
        static const char* const objects[5][4] = {
            {"MentalMinBox", "MentalAvBox", "MentalGoodBox", "MentalMaxBox"},
            {"PhysicalMinBox", "PhysicalAvBox", "PhysicalGoodBox", "PhysicalMaxBox"},
            {"OffenseMinBox", "OffenseAvBox", "OffenseGoodBox", "OffenseMaxBox"},
            {"DefenseMinBox", "DefenseAvBox", "DefenseGoodBox", "DefenseMaxBox"},
            {"GoalieMinBox", "GoalieAvBox", "GoalieGoodBox", "GoalieMaxBox"},
        };
        QList<LeagueSettingsLevelRow> list;
        for (int g = 0; g < 5; ++g) {
            // Separators go before each group except the first, giving 5 * 4 + 4 = 24 rows; group
            // 1, column 0 therefore lands at row 5, not 4.
            if (g > 0)
                list.append({"", "", -1, -1});
            for (int c = 0; c < 4; ++c)
                list.append({captions[g][c], objects[g][c], g, c});
        }
        return list;
    }();
    return rows;
}

int leagueSettingsLevel(const CLeague& league, int group, int column)
{
    // Dividing by 50.0 keeps the fraction for qRound: 725 gives 14.5 and shows 15, while integer
    // division would show 14.
    return qRound(league.GetRatingLevel(group, column) / 50.0);
}

bool leagueEngineTargets(int leagueIndex, LeagueEngineTargets& targets)
{
    const CLeague* league = CLeague::get(leagueIndex);
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    if (!rules)
        return false;
    targets.goalsPerGame = rules->GoalsPerGame;
    targets.assistsPerGoal = rules->AssistsPerGoal;
    targets.penaltiesPerGame = rules->PenaltiesPerGame;
    return true;
}

CommandResult saveLeagueEngineTargets(int leagueIndex, const LeagueEngineTargets& targets)
{
    CLeague* league = CLeague::get(leagueIndex);
    // Only the missing league is refused here; other refusals come back in the command's own
    // result.
    if (!league)
        return CommandResult::refused(QCoreApplication::translate("LeagueSettings", "There is no such league."));
    return commands::setLeagueEngineTargets(*league, targets.goalsPerGame, targets.assistsPerGoal,
                                            targets.penaltiesPerGame);
}
