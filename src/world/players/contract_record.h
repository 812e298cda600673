// The contract's stream form as one body for a stream and for the record writer and reader (one layout; it has
// never changed).
#pragma once

#include "foundation/shared_values.h"
#include "foundation/stream_utils.h"
#include "world/players/contract.h"

#include <QtCore/QDataStream>
#include <QtCore/QVector>
#include <memory>

// The kept copy of a salary table equal to `table`, taken as it is when there is none yet. A long career's
// contracts hold a few thousand different tables between them (the same league minimums and scales again and
// again): the contracts a load reads and those of archived players share them, and a contract whose salaries
// change takes its own table again at the change. Tables no contract holds any more are let go as the set grows.
QVector<int32_t> sharedSalaryTable(const QVector<int32_t>& table);

// While it lives, sharedSalaryTable finds the tables this thread was given through a memo of the thread's own, without
// the guard of the set the threads reading records beside it share.
class SalaryTablesNearby
{
public:
    SalaryTablesNearby();
    ~SalaryTablesNearby();
    SalaryTablesNearby(const SalaryTablesNearby&) = delete;
    SalaryTablesNearby& operator=(const SalaryTablesNearby&) = delete;

private:
    std::unique_ptr<SharedValuesNearby<QVector<int32_t>>> m_nearby;  // null inside another one of this thread
};

template <class Out>
void writeContractRecord(Out& out, const Contract& c)
{
    out << c.Index << c.TeamId << uint16_t(c.Status) << uint16_t(c.Type) << int32_t(c.TerminationLeague)
        << int32_t(c.CreatedDate.year()) << int32_t(c.CreatedDate.month()) << int32_t(c.CreatedDate.day()) << c.EndDate;
    out << int32_t(c.Salaries.size());
    for (int32_t salary : c.Salaries)
        out << salary;
    out << c.SlotCount << c.CurrentSeason << c.TeamStanding << c.DaysUntilAnswer << c.RoundsLeft << c.ChosenOffer
        << c.EntryLevelValue << c.Demand << c.DemandedYears << c.NewProposal << c.WillSign << c.Score
        << c.PreviousScore << c.LengthMood << c.SalaryMood << c.TwoWayAcceptable << c.OwnOrganisation
        << c.OfferSheet << c.TwoWayOffered << c.DemandedRole << c.NoTradeClause << c.NoMovementClause
        << c.FixedCapHit << c.WantsNoTradeClause << c.WantsNoMovementClause;
    out << int32_t(c.NoTradeTeams.size());
    for (int32_t team : c.NoTradeTeams)
        out << team;
    out << c.RetirementCapCharge << c.JuniorTeamId << c.JuniorReturnAge << c.LastAnsweredAverage << c.LastResponse
        << c.ResponseFlag << c.BridgeContract << c.MajorRole << c.SupplementaryRole << c.DemandedSupplementaryRole
        << c.ScreenFlag << c.TwoWay;
}

// False when the stream failed or the record is damaged.
template <class In>
bool readContractRecord(In& in, Contract& c)
{
    int32_t year = 0, month = 0, day = 0;
    // The status, the type and the termination league read as their values, so that their fields count the change
    // as any other assignment.
    uint16_t status = 0;
    uint16_t type = 0;
    int32_t terminationLeague = -1;
    in >> c.Index >> c.TeamId >> status >> type >> terminationLeague >> year >> month >> day;
    c.Status = status;
    c.Type = type;
    c.TerminationLeague = terminationLeague;
    c.CreatedDate = dateFromFile(year, month, day);
    c.EndDate = readDate(in);

    // A table larger than fourteen slots is not a contract this program wrote.
    const int32_t salaryCount = readCount(in, 4);
    if (salaryCount > Contract::kMaxStoredSalaryValues) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (int32_t i = 0; i < salaryCount; ++i)
        in >> c.Salaries[i];

    in >> c.SlotCount >> c.CurrentSeason >> c.TeamStanding >> c.DaysUntilAnswer >> c.RoundsLeft >> c.ChosenOffer
        >> c.EntryLevelValue >> c.Demand >> c.DemandedYears >> c.NewProposal >> c.WillSign >> c.Score
        >> c.PreviousScore >> c.LengthMood >> c.SalaryMood >> c.TwoWayAcceptable >> c.OwnOrganisation
        >> c.OfferSheet >> c.TwoWayOffered >> c.DemandedRole >> c.NoTradeClause >> c.NoMovementClause
        >> c.FixedCapHit >> c.WantsNoTradeClause >> c.WantsNoMovementClause;

    // The team ids are kept as stored: the teams are read after the players.
    c.NoTradeTeams.clear();
    const int32_t teamCount = readCount(in, 4);
    for (int32_t i = 0; i < teamCount && streamOk(in); ++i) {
        int32_t team = -1;
        in >> team;
        c.NoTradeTeams.append(team);
    }
    in >> c.RetirementCapCharge >> c.JuniorTeamId >> c.JuniorReturnAge >> c.LastAnsweredAverage >> c.LastResponse
        >> c.ResponseFlag >> c.BridgeContract >> c.MajorRole >> c.SupplementaryRole >> c.DemandedSupplementaryRole
        >> c.ScreenFlag >> c.TwoWay;
    return streamOk(in);
}
