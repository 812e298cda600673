// The row a player or his rights make in a trade offer's side table.
#include "world/players/player_trade_text.h"

#include "world/players/contract.h"
#include "world/players/player.h"

#include "foundation/number_text.h"

#include <QtCore/QCoreApplication>

// Fills one of two translated patterns from the player's record; without a contract both salary
// and length show as a dash.
QString playerTradeListText(const CPlayer& player, bool rights)
{
    const Contract* contract = player.GetContract(false, false);
    const QString salary = contract ? moneyToString(player.GetCurrentSalary(false, false)) : QStringLiteral("-");
    const QString length = contract ? QString::number(contract->GetYearsLeft()) : QStringLiteral("-");
    // Each whole pattern is the lookup key for its translation, so changed wording here misses the
    // existing entry.
    const char* form = rights ? "Rights: %1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5"
                              : "%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5";
    // Each arg call fills the lowest-numbered markers left, so the calls must keep this order.
    return QCoreApplication::translate("QObject", form)
        .arg(player.GetFullName(), player.GetPositionShort(false))
        .arg(player.GetAge())
        .arg(salary, length);
}
