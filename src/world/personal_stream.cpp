// CPersonal: the staff record of "personal.dat", every older layout of it, and the file itself.
#include "world/personal.h"
#include "world/staff_departures.h"

#include "foundation/trace_log.h"
#include "database/file_versions.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "foundation/world_file_bytes.h"
#include "world/news_subscription.h"
#include "world/person_services.h"
#include "world/world_file_frame.h"
#include "world/players/record_codec.h"
#include "world/shortlist.h"
#include "world/staff_day_places.h"
#include "world/staff_player_lists.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QFile>

#include <vector>

namespace {

// The record version a staff file read on a thread of its own is read in (-1: g_iPersonalFileVersion's).
thread_local int32_t t_recordVersion = -1;

// Smallest stored sizes, which bound every count against the bytes the stream still holds.
constexpr int64_t kPhilosophyMinBytes = 4 + 4 + 4 + 8 * 2 + 6 * 2 + 4;
constexpr int64_t kShortlistMinBytes = 4 + 4;
// Below the 260 bytes of the smallest layout (version 0, every list and text empty).
constexpr int64_t kStaffRecordMinBytes = 200;

template <class In>
void readIntList(In& in, QList<int32_t>& list)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        list.append(value);
    }
}

void writeIntList(QDataStream& out, const QList<int32_t>& list)
{
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}

void readSubscriptions(QDataStream& in, int32_t version, CPersonal& person,
                       void (CPersonal::*add)(int32_t, const bool[8]))
{
    const int32_t count = readCount(in, newsSubscriptionMinBytes(version));
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        NewsSubscription entry;
        if (entry.Load(in, version) && streamOk(in))
            (person.*add)(entry.subscribedId, entry.categoryFlags);
    }
}

void writeSubscriptions(QDataStream& out, const QList<NewsSubscription*>& list)
{
    int32_t count = 0;
    for (const NewsSubscription* entry : list)
        if (entry)
            ++count;
    out << count;
    for (const NewsSubscription* entry : list)
        if (entry)
            entry->Save(out);
}

template <class In>
void readPhilosophy(In& in, StaffPhilosophy& p)
{
    in >> p.index >> p.philosophyInt1 >> p.name;
    for (uint16_t& word : p.philosophyWords)
        in >> word;
    in >> p.offensiveMental >> p.offensiveSkill >> p.defensiveMental >> p.defensiveSkill >> p.goalieMental >>
        p.goalieSkill >> p.philosophyInt2;
}

void writePhilosophy(QDataStream& out, const StaffPhilosophy& p)
{
    out << p.index << p.philosophyInt1 << p.name;
    for (uint16_t word : p.philosophyWords)
        out << word;
    out << p.offensiveMental << p.offensiveSkill << p.defensiveMental << p.defensiveSkill << p.goalieMental
        << p.goalieSkill << p.philosophyInt2;
}

template <class In>
void skipWords(In& in, int count)
{
    for (int i = 0; i < count; ++i) {
        uint16_t dropped = 0;
        in >> dropped;
    }
}

}  // namespace

bool CPersonal::Save(QDataStream& out) const
{
    SaveNameIds(out);
    SaveBirthDate(out);
    out << nation << secondNation;
    out << birthCity << personValue1 << personValue3 << teamId << personValue4;
    out << contentment;
    out << id;
    out << storedText << storedInt3 << active << storedWord9;
    out << job << humanManager << commissionerMode;
    writePlayerIdList(out, storedPlayerList);
    out << storedFlag2 << patience << negotiating << offensivePreference;
    out << playerManagement << physicalPreference << coachingDefense << coachingForwards << coachingGoalies
        << coachingProspects;
    out << evaluateAbilities << evaluatePotential;
    out << scoutingPosition << assignmentStart;
    out << reputation << storedWord7 << salary << storedInt4;

    out << int32_t(philosophies.size());
    for (const StaffPhilosophy& philosophy : philosophies)
        writePhilosophy(out, philosophy);

    out << mayBeDismissed;
    out << breakOnDayToDayInjury << breakOnInjury << breakOnPersonalMessage << breakOnTradeProposal
        << breakOnInjuryListReturn << storedFlag1;
    out << injuryFilter << dayToDayFilter;
    out << aiLineups << aiRosterMoves << aiTransactions << aiTrades << aiTactics << aiDraft << aiScouting
        << aiTraining;
    out << confidence << contractYears << offerSalary << offerYears << talkRoundsLeft << lastDemandYears
        << lastDemandSalary << dealAgreed << jobHistoryCount;
    writeIntList(out, jobHistory);
    out << scoutingRegionId << scoutingStateId << hasAssignment;

    out << int32_t(scoutingAssignment.size());
    for (double value : scoutingAssignment)
        out << value;

    writePlayerIdList(out, scoutCandidates);
    out << staffRetired << financialPatience << salaryPaid;

    writeStaffSeasonRecordList(out, seasonRecords);

    out << usePassword << passwordVerifier;
    out << offensiveSkills << defensiveSkills << physicalTraining;
    SavePictureFields(out);
    out << storedWord3 << storedWord4;
    writePlayerIdList(out, scoutedPlayers);

    out << int32_t(delegation.size());
    for (uint16_t value : delegation)
        out << value;

    out << storedWord2 << lastJobChange;
    writeIntList(out, storedIntList1);
    out << storedWord5 << formerPlayerId << storedWord6;
    writeIntList(out, storedIntList2);
    writeSubscriptions(out, leagueSubscriptions);
    out << tactics;
    out << coachGames << useHumanLines << showPreGameScreen << showPostGameScreen;
    out << storedInt2;
    out << discipline << selfPreservation << storedRating << motivation << ingameTactics << trainerSkill;
    out << nationalTeamId;
    writeSubscriptions(out, teamSubscriptions);

    int32_t shortlistCount = 0;
    for (const Shortlist* list : shortlists)
        if (list)
            ++shortlistCount;
    out << shortlistCount;
    for (const Shortlist* list : shortlists)
        if (list)
            list->Save(out);

    out << storedFlag3;
    for (uint16_t word : storedWords)
        out << word;
    writeSubscriptions(out, tournamentSubscriptions);
    out << doNotDisturb;
    out << shopUses;
    out << unreadMessages;
    return true;
}

// Every older layout of the record is read here: v is the record version of the file being read, and
// each item that a version added is read only above it.
bool CPersonal::Load(QDataStream& in)
{
    const int32_t v = t_recordVersion >= 0 ? t_recordVersion : g_iPersonalFileVersion;
    staff_player_lists::noteMayGrow();  // the record brings his scouting lists and shortlists
    staff_day_places::noteMayWork();    // and his club, his retirement and his human-manager flag
    // Read from the bytes of the file in memory where the stream reads a buffer in its own encoding: a long career
    // keeps thousands of staff records of some two hundred small values each, and through the stream each value
    // cost a device call. The pieces read by code of their own go through the stream.
    const auto fields = [this, v](auto& in) {
        using record_codec::resumeAfter;
        using record_codec::streamOf;
        LoadNameIds(streamOf(in));
        resumeAfter(in);
        LoadBirthDate(streamOf(in));
        resumeAfter(in);
        in >> nation >> secondNation;
        in >> birthCity >> personValue1 >> personValue3 >> teamId >> personValue4;
        in >> contentment;
        in >> id;
        in >> storedText >> storedInt3 >> active >> storedWord9;
        bool manager = false;
        in >> job >> manager >> commissionerMode;
        humanManager = manager;
        readPlayerIdList(streamOf(in), storedPlayerList);
        resumeAfter(in);

        in >> storedFlag2 >> patience >> negotiating >> offensivePreference;
        if (v < 4)
            skipWords(in, 1);
        in >> playerManagement >> physicalPreference >> coachingDefense >> coachingForwards >> coachingGoalies >>
            coachingProspects;
        if (v < 4)
            skipWords(in, 1);
        in >> evaluateAbilities >> evaluatePotential;
        if (v < 4)
            skipWords(in, 3);

        in >> scoutingPosition;
        assignmentStart = readDate(in);
        in >> reputation >> storedWord7 >> salary >> storedInt4;

        const int32_t philosophyCount = readCount(in, kPhilosophyMinBytes);
        for (int32_t i = 0; i < philosophyCount && streamOk(in); ++i) {
            StaffPhilosophy philosophy;
            readPhilosophy(in, philosophy);
            philosophies.append(philosophy);
        }

        in >> mayBeDismissed;
        in >> breakOnDayToDayInjury >> breakOnInjury >> breakOnPersonalMessage >> breakOnTradeProposal >>
            breakOnInjuryListReturn >> storedFlag1;
        in >> injuryFilter >> dayToDayFilter;
        in >> aiLineups >> aiRosterMoves >> aiTransactions >> aiTrades >> aiTactics >> aiDraft >> aiScouting >>
            aiTraining;
        in >> confidence >> contractYears >> offerSalary >> offerYears >> talkRoundsLeft >> lastDemandYears >>
            lastDemandSalary >> dealAgreed >> jobHistoryCount;
        readIntList(in, jobHistory);
        noteJobHistoriesChanged();
        in >> scoutingRegionId >> scoutingStateId >> hasAssignment;

        const int32_t assignmentCount = readCount(in, 8);
        for (int32_t i = 0; i < assignmentCount && streamOk(in); ++i) {
            double value = 0.0;
            in >> value;
            scoutingAssignment.append(value);
        }

        readPlayerIdList(streamOf(in), scoutCandidates);
        resumeAfter(in);
        in >> staffRetired >> financialPatience >> salaryPaid;

        readStaffSeasonRecordList(streamOf(in), seasonRecords, v);
        resumeAfter(in);

        in >> usePassword >> passwordVerifier;
        if (!passwordVerifier.isEmpty() && !HasPasswordVerifier()) {
            // An older file keeps the password itself: keep only a verifier of it from here on.
            const QString plain = passwordVerifier;
            SetPassword(plain);
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("personal.dat"),
                               QStringLiteral("a stored profile password was replaced by its verifier"));
        }

        in >> offensiveSkills >> defensiveSkills >> physicalTraining;
        LoadPictureFields(streamOf(in));
        resumeAfter(in);
        in >> storedWord3 >> storedWord4;
        readPlayerIdList(streamOf(in), scoutedPlayers);
        resumeAfter(in);

        const int32_t delegationCount = readCount(in, 2);
        for (int32_t i = 0; i < delegationCount && streamOk(in); ++i) {
            uint16_t value = 0;
            in >> value;
            delegation.append(value);
        }

        in >> storedWord2;
        lastJobChange = readDate(in);
        readIntList(in, storedIntList1);
        storedWord6 = 0;
        storedIntList2.clear();
        in >> storedWord5 >> formerPlayerId >> storedWord6;
        readIntList(in, storedIntList2);
        readSubscriptions(streamOf(in), v, *this, &CPersonal::AddLeagueSubscription);
        resumeAfter(in);
        in >> tactics;

        if (v > 0) {
            in >> coachGames >> useHumanLines >> showPreGameScreen >> showPostGameScreen;
            if (v == 2) {
                bool dropped = false;
                in >> dropped;
            }
        }
        if (v > 2)
            in >> storedInt2;
        if (v > 3)
            in >> discipline >> selfPreservation >> storedRating >> motivation >> ingameTactics >> trainerSkill;
        if (v > 4)
            in >> nationalTeamId;
        if (v > 6) {
            readSubscriptions(streamOf(in), v, *this, &CPersonal::AddTeamSubscription);
            resumeAfter(in);
        }
        if (v > 7) {
            const int32_t shortlistCount = readCount(in, kShortlistMinBytes);
            for (int32_t i = 0; i < shortlistCount && streamOk(in); ++i) {
                QString name;
                in >> name;
                CreateShortlist(name);
                readPlayerIdList(streamOf(in), shortlists.last()->players);
                resumeAfter(in);
            }
        }
        if (v > 8) {
            in >> storedFlag3;
            for (uint16_t& word : storedWords)
                in >> word;
        }
        if (v >= 10) {
            readSubscriptions(streamOf(in), v, *this, &CPersonal::AddTournamentSubscription);
            resumeAfter(in);
        }
        if (v > 10)
            in >> doNotDisturb;
        if (v > 11)
            in >> shopUses;
        if (v > 12)
            in >> unreadMessages;
    };
    record_codec::readFields(in, fields);
    return true;
}

void rebuildHumanManagerList()
{
    g_HumanManagerList.clear();
    for (CPersonal* person : g_PersonalList)
        if (person && person->humanManager)
            g_HumanManagerList.append(person);
}

void giveManagerDefaultShortlist()
{
    for (CPersonal* manager : g_PersonalList) {
        if (!manager || !manager->humanManager || manager->staffRetired)
            continue;
        if (manager->shortlists.isEmpty())
            manager->CreateShortlist(QCoreApplication::translate("QObject", "Shortlist"));
        return;
    }
}

bool readPersonalFile(QDataStream& in)
{
    const QString fileName = QStringLiteral("personal.dat");
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, fileName, 0, kPersonalFileVersion, kStaffRecordMinBytes, frame))
        return false;
    g_iPersonalFileVersion = frame.version;
    if (!readWorldRecords(in, fileName, frame.count, g_PersonalList, [&in](CPersonal& person) { person.Load(in); }))
        return false;
    rebuildHumanManagerList();
    giveManagerDefaultShortlist();
    return true;
}

// What the thread of a StaffFileAhead read: the records in a list of their own, with the ids of every player they
// name (the players are read meanwhile), and what reading them in the world would have changed, held until they are taken.
struct StaffFileAhead::Read {
    explicit Read(QDate today) : held(today) {}
    ~Read() { qDeleteAll(staff); }
    bool whole = false;  // every record read, and nothing after them
    int32_t version = 0;
    QList<CPersonal*> staff;
    HeldRecordChanges held;
};

StaffFileAhead::StaffFileAhead(const QString& path)
{
    m_read = std::async(std::launch::async, [path, today = worldCurrentDate()] {
        auto read = std::make_unique<Read>(today);
        // From the file's bytes in memory, as the load reads its files.
        read->whole = readWorldFileBytes(path, [&read](QDataStream& in) {
            const HeldRecordChanges::Scope holding(read->held);
            const AnyPlayerIdsScope players;
            WorldFileFrame frame;
            if (!readWorldFileFrame(in, QStringLiteral("personal.dat"), 0, kPersonalFileVersion,
                                    kStaffRecordMinBytes, frame))
                return false;
            read->version = frame.version;
            t_recordVersion = frame.version;
            const bool records = readWorldRecords(in, QStringLiteral("personal.dat"), frame.count, read->staff,
                                                  [&in](CPersonal& person) { person.Load(in); });
            t_recordVersion = -1;
            return records;
        }) == AheadOutcome::Read;
        return read;
    });
}

StaffFileAhead::~StaffFileAhead()
{
    if (m_read.valid())
        m_read.wait();
}

bool StaffFileAhead::take()
{
    if (!m_read.valid())
        return false;
    const std::unique_ptr<Read> read = m_read.get();
    if (!read->whole)
        return false;
    // The ids the thread kept of every player named: those of players the list holds stay, in their order.
    for (CPersonal* person : qAsConst(read->staff)) {
        keepKnownPlayerIds(person->storedPlayerList);
        keepKnownPlayerIds(person->scoutCandidates);
        keepKnownPlayerIds(person->scoutedPlayers);
        for (Shortlist* list : qAsConst(person->shortlists))
            if (list)
                keepKnownPlayerIds(list->players);
    }
    // Here, in the load's order, as reading the file here would have left them.
    g_iPersonalFileVersion = read->version;
    read->held.handOver();
    g_PersonalList.append(read->staff);
    read->staff.clear();
    rebuildHumanManagerList();
    giveManagerDefaultShortlist();
    return true;
}

bool writePersonalFile(QDataStream& out)
{
    // Every position is written, an empty one as a default record, because a staff member's id is his
    // position in the list.
    writeWorldFileFrame(out, kPersonalFileVersion, g_PersonalList.size());
    return writeWorldRecords(out, g_PersonalList);
}
