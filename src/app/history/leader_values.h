// The figures the league's and the club's history boards rank players by: the value of a stat code in a player's
// working totals, its text, and which of two values leads.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

class CPlayer;

namespace leaderValues {

// Codes from 600 are the goalies' figures, the rest the skaters'.
bool goalieCode(int code);

// The code's figure of the player's working totals; 0 for a code no board ranks by.
double valueOf(const CPlayer& player, int code);

// The save percentage as a fraction, the goals-against average with two decimals, the counts whole.
QString valueText(double value, int code);

// Whether the code is an average of the goalies' boards (goals-against average, save percentage), which take only
// goalies with enough games.
bool averageCode(int code);
// What an average's empty board place says: the games a goalie needs, "min. 101 GP".
QString averageMinimumText(int minimumGames);
// What an average's empty leaders box says in its first row: "No goalie with 101 GP yet".
QString averageNobodyText(int minimumGames);

// Each average's board row of a history box that nobody holds yet (its season or career place) says how many games
// a goalie needs for it; `seasonGames` and `careerGames` are the record books' minimums.
template <class BoardRow>
void noteAverageMinimums(QVector<BoardRow>& rows, int seasonGames, int careerGames)
{
    for (BoardRow& row : rows) {
        if (!averageCode(row.code))
            continue;
        if (!row.seasonHolder)
            row.seasonValue = averageMinimumText(seasonGames);
        if (!row.careerHolder)
            row.careerValue = averageMinimumText(careerGames);
    }
}

// Whether `a` leads `b`: the lower goals-against average leads, otherwise the higher value.
bool better(double a, double b, int code);

// Enters `row` into a board of at most `size` rows that is ordered best first: before the first row it leads, so an
// equal value never passes a row already there. False when the row would fall past the end of a full board; the
// rows of a list offered in order after it cannot enter either.
template <class Row>
bool enterBoard(QVector<Row>& board, const Row& row, int code, int size = 100)
{
    int at = board.size();
    for (int i = 0; i < board.size(); ++i)
        if (better(row.value, board.at(i).value, code)) {
            at = i;
            break;
        }
    if (at == board.size() && board.size() >= size)
        return false;
    board.insert(at, row);
    if (board.size() > size)
        board.removeLast();
    return true;
}

}  // namespace leaderValues
