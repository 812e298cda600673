// Contract stream form (one layout; it has never changed).
#include "world/players/contract.h"

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>

QDataStream& operator>>(QDataStream& in, ContractClubIdField& field)
{
    qint32 value = -1;
    in >> value;
    field = value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const ContractClubIdField& field)
{
    return out << qint32(field.value());
}

QDataStream& operator>>(QDataStream& in, ContractTypeField& field)
{
    quint16 value = CONTRACT_TYPE_STANDARD;
    in >> value;
    field = value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const ContractTypeField& field)
{
    return out << quint16(field);
}

bool Contract::Save(QDataStream& out) const
{
    out << Index << TeamId << Status << Type << TerminationLeague << int32_t(CreatedDate.year())
        << int32_t(CreatedDate.month()) << int32_t(CreatedDate.day()) << EndDate;
    out << int32_t(Salaries.size());
    for (int32_t salary : Salaries)
        out << salary;
    out << SlotCount << CurrentSeason << TeamStanding << DaysUntilAnswer << RoundsLeft << ChosenOffer
        << EntryLevelValue << Demand << DemandedYears << NewProposal << WillSign << Score << PreviousScore
        << LengthMood << SalaryMood << TwoWayAcceptable << OwnOrganisation << OfferSheet << TwoWayOffered
        << DemandedRole << NoTradeClause << NoMovementClause << FixedCapHit << WantsNoTradeClause
        << WantsNoMovementClause;
    out << int32_t(NoTradeTeams.size());
    for (int32_t team : NoTradeTeams)
        out << team;
    out << RetirementCapCharge << JuniorTeamId << JuniorReturnAge << LastAnsweredAverage << LastResponse
        << ResponseFlag << BridgeContract << MajorRole << SupplementaryRole << DemandedSupplementaryRole
        << ScreenFlag << TwoWay;
    return streamOk(out);
}

bool Contract::Load(QDataStream& in)
{
    int32_t year = 0, month = 0, day = 0;
    in >> Index >> TeamId >> Status >> Type >> TerminationLeague >> year >> month >> day;
    CreatedDate = dateFromFile(year, month, day);
    EndDate = readDate(in);

    // A table larger than fourteen slots is not a contract this program wrote.
    const int32_t salaryCount = readCount(in, 4);
    if (salaryCount > kMaxStoredSalaryValues) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (int32_t i = 0; i < salaryCount; ++i)
        in >> Salaries[i];

    in >> SlotCount >> CurrentSeason >> TeamStanding >> DaysUntilAnswer >> RoundsLeft >> ChosenOffer
        >> EntryLevelValue >> Demand >> DemandedYears >> NewProposal >> WillSign >> Score >> PreviousScore
        >> LengthMood >> SalaryMood >> TwoWayAcceptable >> OwnOrganisation >> OfferSheet >> TwoWayOffered
        >> DemandedRole >> NoTradeClause >> NoMovementClause >> FixedCapHit >> WantsNoTradeClause
        >> WantsNoMovementClause;

    // The team ids are kept as stored: the teams are read after the players.
    NoTradeTeams.clear();
    const int32_t teamCount = readCount(in, 4);
    for (int32_t i = 0; i < teamCount && streamOk(in); ++i) {
        int32_t team = -1;
        in >> team;
        NoTradeTeams.append(team);
    }
    in >> RetirementCapCharge >> JuniorTeamId >> JuniorReturnAge >> LastAnsweredAverage >> LastResponse
        >> ResponseFlag >> BridgeContract >> MajorRole >> SupplementaryRole >> DemandedSupplementaryRole
        >> ScreenFlag >> TwoWay;
    return streamOk(in);
}
