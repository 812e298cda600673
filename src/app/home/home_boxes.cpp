// Home boxes: contents and defaults, the places of the seven boxes, the next-game texts and the finance values.
#include "app/home/home_boxes.h"

#include "app/office/cap_today.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <QtCore/QCoreApplication>

namespace {

// Both texts are untranslated literals that live as long as the program, so the pointers can be
// handed out freely.
struct ContentRow
{
    int code;
    const char* menu;
    const char* title;
};

// The codes match HomeBoxContent, and rows are found by code, not by position. Code 1 has no menu
// text, as the next game is fixed to the first box. Code 5 has no title, because a shortlist shows
// its own name.
const ContentRow kContents[] = {
    {1, "", "NEXT GAME"},
    {2, "Standings", "STANDINGS"},
    {3, "Yesterdays Scores", "YESTERDAY'S SCORES"},
    {4, "Waivers", "WAIVERS"},
    {5, "Shortlists", ""},
    {6, "News", "NEWS"},
    {7, "Tasks", "TASKS"},
    {8, "Open Offers", "OPEN OFFERS"},
    {9, "Finances", "FINANCES"},
    {10, "Injuries", "INJURIES"},
    {11, "Team Leader Points", "POINT TEAM LEADERS"},
    {12, "Team Leader Goals", "GOAL TEAM LEADERS"},
    {13, "Team Leader Assists", "ASSIST TEAM LEADERS"},
    {14, "League Leader Points", "POINT LEAGUE LEADERS"},
    {15, "League Leader Goals", "GOAL LEAGUE LEADERS"},
    {16, "League Leader Assists", "ASSIST LEAGUE LEADERS"},
    {17, "League Leader Wins", "WIN LEAGUE LEADERS"},
    {18, "League Leader Save Pct", "SAVE PCT LEAGUE LEADERS"},
};

// Returns null for a code without a row, such as 0 for a box never chosen; the two text functions
// below turn that into an empty string.
const ContentRow* contentRow(int code)
{
    for (const ContentRow& row : kContents)
        if (row.code == code)
            return &row;
    return nullptr;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("HomescreenLabel", text);
}

}  // namespace

void applyHomeBoxDefaults(uint16_t content[kHomeBoxCount])
{
    // The entry at index 0 only keeps the indexes aligned with the boxes; the loop starts at 1 and
    // does not read it.
    static const uint16_t defaults[kHomeBoxCount] = {1, 3, 8, 6, 4, 2, 7};
    // Set without looking at the old value, so a different code stored for the first box is
    // overwritten. For example, 0, 0, 5, 0, 0, 0, 0 becomes 1, 3, 5, 6, 4, 2, 7.
    content[0] = HOME_NEXT_GAME;
    for (int box = 1; box < kHomeBoxCount; ++box)
        if (content[box] == 0)
            content[box] = defaults[box];
}

// Gaps and margins are 5 pixels. At 1000 by 700 the upper row is 400 high (700 / 1.75), the lower
// row starts at 410 and is 285 high, and so ends 5 above the bottom edge.
QVector<QRect> homeBoxGeometry(int width, int height)
{
    const int h1 = int(height / 1.75);
    QVector<QRect> boxes(kHomeBoxCount);
    boxes[0] = QRect(5, 5, width / 2 - 5, h1);
    boxes[1] = QRect(5, h1 + 10, width / 4 - 5, height - h1 - 15);
    boxes[2] = QRect(boxes[1].width() + 10, h1 + 10, width / 4 - 5, height - h1 - 15);
    // Left edge of the third column: the two lower boxes plus the margin and two gaps. At width
    // 1000 that is 245 + 245 + 15 = 505.
    const int x4 = boxes[1].width() + boxes[2].width() + 15;
    boxes[3] = QRect(x4, 5, width / 4 - 5, boxes[0].height());
    boxes[4] = QRect(x4, boxes[0].height() + 10, width / 4 - 5, height - boxes[0].height() - 15);
    // The last column takes the width that remains instead of a quarter, so pixels lost to integer
    // division end up there. At width 1000 it starts at 755 and is 240 wide.
    const int x6 = x4 + boxes[4].width() + 5;
    boxes[5] = QRect(x6, 5, width - x6 - 5, boxes[3].height());
    boxes[6] = QRect(x6, boxes[5].height() + 10, width - x6 - 5, boxes[4].height());
    return boxes;
}

const char* homeBoxMenuText(int content)
{
    const ContentRow* row = contentRow(content);
    // Never null, so callers can pass the result straight on to translation.
    return row ? row->menu : "";
}

const char* homeBoxTitle(int content)
{
    const ContentRow* row = contentRow(content);
    return row ? row->title : "";
}

QString nextGameDayWord(const QDate& today, const QDate& gameDate)
{
    const qint64 days = today.daysTo(gameDate);
    // A game date already past also counts as today. An invalid date does too, since Qt's daysTo
    // gives 0 for it.
    if (days <= 0)
        return tr("TODAY");
    if (days == 1)
        return tr("TOMORROW");
    return tr("IN %1 DAYS").arg(days);
}

QString nextGameTitle(const QDate& today, const Game* game)
{
    if (!game)
        return tr("NEXT GAME");
    // Both values go into one arg call, which fills the markers in a single pass, so nothing
    // inside the date text can be taken for a marker. Three days ahead, the brackets hold "IN 3
    // DAYS".
    return tr("NEXT GAME: %1 (%2)")
        .arg(dateText(game->GetDate(), true).toUpper(), nextGameDayWord(today, game->GetDate()));
}

const Game* chooseNextGame(const Game* clubGame, const Game* nationalGame)
{
    if (!nationalGame)
        return clubGame;
    // The comparison is strict, so the club's game wins when both fall on the same date. With
    // neither game the result is null, which nextGameTitle accepts.
    if (!clubGame || nationalGame->GetDate() < clubGame->GetDate())
        return nationalGame;
    return clubGame;
}

QString clubRecordLine(const QString& record, int points)
{
    // Singular and plural are whole phrases, so each can be translated by itself. Only exactly 1
    // takes the singular; 0 reads "0 Points".
    return (points == 1 ? tr("%1, %2 Point") : tr("%1, %2 Points")).arg(record).arg(points);
}

QVector<HomeFinanceValue> homeFinanceValues(const CTeam* team, const LeagueRules* rules)
{
    // The code below fills these by position, so a row added or moved here means changing the
    // indexes there as well. Signs start at 0, which leaves the label its own colour.
    QVector<HomeFinanceValue> values = {
        {"PayrollBudgetRnk", QString(), 0},   {"PayrollBudget", QString(), 0},
        {"CurrentPayrollRnk", QString(), 0},  {"CurrentPayroll", QString(), 0},
        {"AvailableMoneyFas", QString(), 0},  {"AvailableMoneyExtensions", QString(), 0},
        {"PayrollActiveRoster", QString(), 0}, {"SalaryCapSpare", QString(), 0},
    };
    const QString none = QStringLiteral("-");
    if (!team) {
        for (HomeFinanceValue& value : values)
            value.text = none;
        return values;
    }
    // Reduces an amount to the sign that picks the colour. Exactly zero gives 0, neither money
    // left nor money missing.
    auto signOf = [](int32_t money) { return money > 0 ? 1 : (money < 0 ? -1 : 0); };
    values[0].text = team->GetBudgetRankText();
    values[1].text = moneyToString(team->playerBudget);
    values[2].text = team->GetPayrollRankText();
    values[3].text = moneyToString(clubContractSalaries(*team));
    // The money for free agents with the season's remaining salaries counted pro rata, as Finances and the
    // free-agent centre show it.
    const int32_t fas = team->GetAvailableMoneyFas(true);
    values[4].text = moneyToString(fas);
    values[4].sign = signOf(fas);
    const int32_t extensions = team->GetAvailableMoneyExtensions();
    values[5].text = moneyToString(extensions);
    values[5].sign = signOf(extensions);
    // The rows about the cap need rules with a cap of at least 1. Missing rules or a cap of 0 put
    // "-" in both, while the six values already filled are returned as they are.
    const bool capped = rules && rules->SalaryCap >= 1;
    if (!capped) {
        values[6].text = none;
        values[7].text = none;
        return values;
    }
    const int32_t capHits = team->GetPayroll(true, true, false);
    values[6].text = moneyToString(capHits);
    // The room the game holds the club to, as Finances shows it.
    const int32_t spareMoney = capTodayOf(*team).room;
    values[7].text = moneyToString(spareMoney);
    values[7].sign = signOf(spareMoney);
    return values;
}
