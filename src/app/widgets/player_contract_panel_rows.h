// The player pages' contract box without widgets: the texts of its seven rows.
#pragma once

#include <QtCore/QString>

class Contract;
class CPlayer;
class QDate;

// The values of the box; every text is translated. A null player gives empty texts and no minor-option row.
struct ContractPanelRows
{
    QString team;           // the contract club's link; "Free Agent" or "Retired" without a contract
    QString salary;
    QString capHit;
    QString expiry;
    QString waiver;
    QString freeAgentType;
    bool minorOptionShown = false;  // only where his organisation's league uses minor options
    QString minorOption;
};

// The year in which a contract ends on 1 July: today's year plus its years left once today's month lies after
// the month in which the league's season ends, one less up to that month.
int contractExpiryYear(const Contract& contract, const QDate& today, int seasonEndMonth);

// The expiry year, and with a signed renewal ", Renewed: " and the year the renewal runs to (the contract's
// expiry year plus the renewal's years left).
QString contractExpiryText(const Contract& contract, const Contract* renewal, const QDate& today, int seasonEndMonth);

// The rows for a player of the active list or, with `retired`, of the retired list, on the world's date, as the
// human manager's league sees a player without an organisation. The contract is his tryout contract when he has
// one, else his current one; a retired player has neither a contract nor a free-agent kind. His league is that of
// the club he plays for, else of his organisation; the cap, free-agency and minor-option rules are those of his
// organisation's league.
ContractPanelRows contractPanelRows(const CPlayer* player, bool retired);
