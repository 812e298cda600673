// The player profile's contract page without widgets: the details of the current and the renewed contract, the
// salaries by season of both, the leagues where a club holds his rights and his draft history.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class Contract;
class LeagueRules;

// The six caption/value rows of a details box. Without a contract or without league rules the caption is
// "Average Salary" and every value is empty.
struct ContractDetailTexts
{
    QString salaryCaption;      // "Cap Hit" under a salary cap of 1 or more, else "Average Salary"
    QString salary;             // money text
    QString length;             // the years left, without the renewal's
    QString type;               // the type with the leagues it covers
    QString terminationClause;  // the league of the termination clause, "None" when none
    QString noTrade;            // "Yes" or "No"
    QString noMovement;
};

// The current contract (tryout first): the cap hit of his current contract, real figures under a cap, else real
// figures only while he plays for his organisation.
ContractDetailTexts currentContractDetails(const CPlayer* player, const Contract* contract, const LeagueRules* rules);
// The signed renewal: under a cap its cap hit for him, truncated to a whole amount, else its average major salary.
// With awaitingAnswer the contract is a submitted renewal offer he has still to decide on, and its type says so.
ContractDetailTexts renewedContractDetails(const CPlayer* player, const Contract* next, const LeagueRules* rules,
                                           bool awaitingAnswer = false);

// The salary column's header: "%1 Salary" with the abbreviation of his organisation's league, "Standard Salary"
// when that league does not exist (no player, no organisation, a club without league).
QString contractSalaryHeader(const CPlayer* player);

// One season of a salary table: money texts, empty where the slot has no salary; the minors cell falls back on
// the major salary of a one-way slot.
struct ContractSeasonRow
{
    QString season;  // "2020/21"
    QString team;    // the renewal's club abbreviation (renewed table only; empty when the club is gone)
    QString major;
    QString minor;
};

// The current contract's seasons: slots from its start season up to its length, the n-th labelled with the
// world's season year plus n. None without a contract.
QVector<ContractSeasonRow> contractSeasonRows(const Contract* contract);
// The renewal's seasons: slots 0 to its years left minus 1, labelled from the season after the current one.
QVector<ContractSeasonRow> renewedSeasonRows(const Contract* next);

// A league where a club holds his rights. teamId -1 stands for "All" (any club of that league may sign him).
struct ContractRightsRow
{
    QString league;
    QString team;
    int teamId = -1;
};
// One row per entry of his rights list (as far as the league list reaches) in an active league that exists,
// whose rules exist and keep rights, and whose age limit (0 none) he has not passed; the entry's club must exist,
// or be the "All" mark. Sorted by league name as the table sorts its first column.
QVector<ContractRightsRow> contractRightsRows(const CPlayer* player);

// A row of his draft history whose draft and drafting club exist.
struct ContractDraftRow
{
    QString draft;  // the draft's name
    int year = 0;
    int round = 0;    // from 1
    int overall = 0;  // from 1
    QString team;     // the drafting club's abbreviation
    int teamId = -1;
    int draftId = -1;
};
// Sorted by draft name as the table sorts its first column; rows of one name keep their history order.
QVector<ContractDraftRow> contractDraftRows(const CPlayer* player);

// The hidden key columns a row click reads: the club (rights and draft tables) and the draft (draft table).
constexpr int kContractTeamIdColumn = 6;
constexpr int kContractDraftIdColumn = 7;
