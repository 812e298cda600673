// Tests of CPersonal: the staff record in every stored layout, "personal.dat", the password and the tables.
#include "foundation/trace_log.h"
#include "database/file_versions.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/face_data.h"
#include "world/news_subscription.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/shortlist.h"
#include "world/staff_player_lists.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Player ids 0-2 name players; the records are never looked into here, so placeholders stand in for them.
alignas(8) char g_playerPlaceholders[3][8];

// The staff, player, team and league lists, the file version and the service hooks are
// program-wide, so each test starts from a known state here and leaves one behind. Without this, a
// test's result would depend on which tests ran before it.
class StaffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Random.seed(7);
        g_Random.reload();
        clearStaff();
        // A player's id is his position in g_PlayerList, so ids 0, 1 and 2 now exist and 3 is the
        // first that does not. The entries point at raw bytes cast to CPlayer, so a test may
        // compare them or check them for null but must not read a member through them.
        for (auto& placeholder : g_playerPlaceholders)
            g_PlayerList.append(reinterpret_cast<CPlayer*>(placeholder));
        g_iPersonalFileVersion = kPersonalFileVersion;
    }
    void TearDown() override
    {
        // Only the staff are deleted. The player, team and league lists are merely emptied,
        // because the tests fill them with pointers into static arrays that were never allocated
        // with new.
        clearStaff();
        g_PlayerList.clear();
        g_TeamList.clear();
        g_LeagueList.clear();
        g_StaffWorldServices = StaffWorldServices();
        g_iPersonalFileVersion = kPersonalFileVersion;
        g_trace_mode = false;
    }
    static void clearStaff()
    {
        // g_PersonalList owns its staff, while g_HumanManagerList holds the same pointers a second
        // time, so that one is cleared without deleting. Null entries are harmless to qDeleteAll.
        // A test that puts a CPersonal from the stack into the owning list has to take it out
        // again before this runs.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_HumanManagerList.clear();
    }
};

// How the hand-made record differs from the fully valid one.
struct Layout {
    // Decides which items handMadeRecord writes and how. The same number has to be given to
    // loadedPersonal or to the file header, since the record itself does not say which version it
    // has.
    int32_t version = kPersonalFileVersion;
    QString password = QStringLiteral("");
    bool unknownPlayers = false;  // ids without a player and empty entries in every player list
    // With -1 the record holds a count of one and one philosophy. Any value from 0 up is written
    // as the count alone, with no philosophy behind it, so 2000000000 gives a count that the
    // following bytes cannot satisfy.
    int32_t philosophyCount = -1;  // a stored count other than the real one
    bool human = true;
    bool retired = false;
    // Has an effect only above version 7, as older records have no place for shortlists.
    bool withShortlist = true;
    bool repeatedSubscription = true;  // a second league subscription with the same id
};

// Before version 10 an entry is two int32, 8 bytes, and carries no flags. From version 10 on it is
// the id and eight bools, 12 bytes. The odd categories are on and the even ones off, except
// category 0, which the caller chooses so that two entries with the same id can be told apart.
void writeSubscriptionEntry(QDataStream& out, int32_t version, int32_t subscribedId, bool firstFlag)
{
    if (version < 10) {
        out << subscribedId << int32_t(1);
        return;
    }
    out << subscribedId;
    for (int i = 0; i < 8; ++i)
        out << (i == 0 ? firstFlag : (i % 2 == 1));
}

// The staff record written field by field as a file of the given version holds it, with every field
// away from its default.
QByteArray handMadeRecord(const Layout& l)
{
    // The numbers at the line ends count the items in stream order. QDataStream stores neither
    // names nor types, so the order and the integer width of each value are the format: one
    // uint16_t written as int32_t would shift everything after it.
    const int32_t v = l.version;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count covers the unusable ids too. With unknownPlayers the list {0, 2} is stored as 6,
    // 0, 2, -1, 3, 999, -7, and the reader has to consume all six ids even though it keeps two.
    // The list is taken by value, so the additions stay inside the lambda.
    const auto players = [&](QList<int32_t> ids) {
        if (l.unknownPlayers)
            ids << -1 << 3 << 999 << -7;
        out << int32_t(ids.size());
        for (int32_t id : ids)
            out << id;
    };
    out << int32_t(1) << int32_t(2) << int32_t(3);                        // 1
    // The birth date is stored as three int32: year, month and day. The later dates in the record
    // are streamed as QDate, which has another size, so the two forms cannot be swapped.
    out << int32_t(1980) << int32_t(4) << int32_t(5);                     // 2
    out << uint16_t(7) << uint16_t(8);                                    // 3
    out << int32_t(11) << int32_t(12) << int32_t(13) << int32_t(14) << int32_t(15);  // 4
    out << uint16_t(66);                                                  // 5
    out << int32_t(5);                                                    // 6
    out << QStringLiteral("kept") << int32_t(21) << false << uint16_t(22);  // 7
    out << int32_t(JOB_GENERAL_MANAGER) << l.human << true;                 // 8
    players({0, 2});                                                      // 9
    out << false << uint16_t(11) << uint16_t(12) << uint16_t(3);          // 10
    // Versions below 4 hold extra words that the reader drops: one here, one after item 11 and
    // three after item 12. The value 777 is used for no real field, so a reader that skips too few
    // words puts it into a neighbour such as playerManagement, which should be 13.
    if (v < 4)
        out << uint16_t(777);
    out << uint16_t(13) << uint16_t(2) << uint16_t(14) << uint16_t(15) << uint16_t(16) << uint16_t(17);  // 11
    if (v < 4)
        out << uint16_t(777);
    out << uint16_t(18) << uint16_t(19);  // 12
    if (v < 4)
        out << uint16_t(777) << uint16_t(777) << uint16_t(777);
    out << uint16_t(3) << QDate(2016, 10, 1);                             // 13
    out << uint16_t(70) << uint16_t(900) << int32_t(250000) << int32_t(31);  // 14
    out << (l.philosophyCount >= 0 ? l.philosophyCount : int32_t(1));    // 15
    // The body is written only for the normal count. With a given count the next bytes already
    // belong to item 16, so the reader has to refuse an impossible count by itself.
    if (l.philosophyCount < 0) {
        out << int32_t(0) << int32_t(-1) << QStringLiteral("Offensive Skill / Offensive Mental");
        for (uint16_t w = 1; w <= 8; ++w)
            out << w;
        out << uint16_t(1) << uint16_t(2) << uint16_t(0) << uint16_t(0) << uint16_t(0) << uint16_t(0) << int32_t(-1);
    }
    out << false;                                                   // 16
    out << false << true << false << true << false << true;        // 17
    out << int32_t(3) << int32_t(2);                                // 18
    out << false << true << false << true << false << true << false << true;  // 19
    out << uint16_t(40) << uint16_t(2) << int32_t(300000) << uint16_t(3) << uint16_t(1) << uint16_t(4)
        << int32_t(350000) << true << uint16_t(1);  // 20
    // Eight values are one whole row of the job history, matching the count of 1 that ends item
    // 20. The list length and the row count are stored separately.
    out << int32_t(8);                              // 21
    for (int32_t i = 0; i < 8; ++i)
        out << int32_t(100 + i);
    out << int32_t(6) << int32_t(9) << uint16_t(1);  // 22
    out << int32_t(CPersonal::kAssignmentColumns);   // 23
    // The values end in .5 so that a column passed through an integer on its way would lose its
    // fraction and change the saved bytes.
    for (int i = 0; i < CPersonal::kAssignmentColumns; ++i)
        out << double(i) + 0.5;
    players({1});                                           // 24
    out << false << uint16_t(9) << int32_t(12345);          // 25
    out << int32_t(1);                                      // 26
    out << uint16_t(2010) << uint16_t(14) << uint16_t(2) << uint16_t(5) << uint16_t(1) << int32_t(4) << true
        << false << true << uint16_t(55);
    // This extra word sits between the score, 55, and the games played, 10, and it disappears at
    // version 5, one version later than the other dropped words. Using the same limit for both
    // would misread version 4.
    if (v < 5)
        out << uint16_t(777);
    out << uint16_t(10) << uint16_t(6) << uint16_t(3) << uint16_t(0) << uint16_t(1) << uint16_t(13)
        << uint16_t(JOB_GENERAL_MANAGER);
    out << true << l.password;                                           // 27
    out << uint16_t(5) << uint16_t(6) << uint16_t(7);                    // 28
    out << uint8_t(2) << uint8_t(3) << true << uint8_t(2);               // 29
    out << uint16_t(33) << uint16_t(34);                                 // 30
    players({2});                                                        // 31
    // The 10 is the number of words that follow: 20 and the nine written by the loop. That is one
    // block for one farm team, its id and then nine flags, with only the third flag set.
    out << int32_t(10) << uint16_t(20);                                  // 32
    for (int i = 0; i < 9; ++i)
        out << uint16_t(i == 2 ? 1 : 0);
    out << uint16_t(35) << QDate(2015, 7, 1);                            // 33
    out << int32_t(2) << int32_t(1) << int32_t(2);                       // 34
    out << uint16_t(4) << int32_t(41) << uint16_t(1);                    // 35
    out << int32_t(2) << int32_t(-1) << int32_t(0);                      // 36
    // Both entries have id 3, the first with category 0 on and the second with it off, so the flag
    // left after loading tells which of the two was kept.
    out << int32_t(l.repeatedSubscription ? 2 : 1);                      // 37
    writeSubscriptionEntry(out, v, 3, true);
    if (l.repeatedSubscription)
        writeSubscriptionEntry(out, v, 3, false);
    out << uint16_t(8);                                                  // 38
    // From here on an item is present only from a certain version. A wrong limit in the reader
    // shows up either as a wrong value or as bytes left over at the end of the record.
    if (v > 0) {
        out << false << true << false << false;                          // 39
        // Only version 2 has this fifth bool. It is the last value of a version 2 record, so a
        // reader that forgets it still gets every field right and is caught only by the atEnd
        // check in loadedPersonal.
        if (v == 2)
            out << true;
    }
    if (v > 2)
        out << int32_t(42);  // 40
    if (v > 3)
        out << uint16_t(9) << uint16_t(10) << uint16_t(11) << uint16_t(12) << uint16_t(13) << uint16_t(14);  // 41
    if (v > 4)
        out << int32_t(50);  // 42
    // Versions 7 to 9 already list team subscriptions, but in the short entry form without flags.
    // The list therefore has to be read from version 7 on, while its entries can be kept only from
    // version 10 on.
    if (v > 6) {             // 43
        out << int32_t(1);
        writeSubscriptionEntry(out, v, 14, true);
    }
    if (v > 7) {  // 44
        out << int32_t(l.withShortlist ? 1 : 0);
        if (l.withShortlist) {
            out << QStringLiteral("Watch");
            // Player 0 is on the list twice because a shortlist may repeat a player; a reader that
            // removed duplicates would be noticed.
            players({0, 2, 0});
        }
    }
    if (v > 8) {  // 45
        out << true;
        for (uint16_t w = 1; w <= 5; ++w)
            out << w;
    }
    if (v >= 10) {  // 46
        out << int32_t(1);
        writeSubscriptionEntry(out, v, 2, true);
    }
    if (v > 10)
        out << true;  // 47
    if (v > 11)
        out << uint16_t(88);  // 48
    if (v > 12)
        out << uint16_t(7);  // 49
    return bytes;
}

// A file is the version, the number of records and then the records with nothing between them. The
// version in the header is independent of the layout used for the records, which lets a test pair
// good records with a version such as -1.
QByteArray fileOfPersonal(int32_t version, const QList<QByteArray>& records)
{
    QByteArray bytes;
    {
        // The stream works on the array through a pointer and keeps its own write position, so it
        // is closed before the records are appended to the array directly.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << version << int32_t(records.size());
    }
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

// Gives one bare record without the version and count that open a file, so the result can go
// straight to loadedPersonal or be compared with handMadeRecord.
QByteArray saved(const CPersonal& person)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(person.Save(out));
    return bytes;
}

// Reads the bytes at the version into a new staff member; the stream must end exactly with the record.
std::unique_ptr<CPersonal> loadedPersonal(const QByteArray& bytes, int32_t version = kPersonalFileVersion)
{
    // Load takes the layout from this program-wide number, so it has to be set before the call and
    // put back afterwards, or the next load would use an old layout. The status check catches a
    // reader that takes too many bytes, and atEnd one that takes too few. EXPECT is used
    // throughout because ASSERT cannot return from a function that gives back a value.
    g_iPersonalFileVersion = version;
    auto person = std::make_unique<CPersonal>();
    QDataStream in(bytes);
    EXPECT_TRUE(person->Load(in));
    EXPECT_EQ(in.status(), QDataStream::Ok) << "version " << version;
    EXPECT_TRUE(in.atEnd()) << "version " << version;
    g_iPersonalFileVersion = kPersonalFileVersion;
    return person;
}

void expectSameSubscriptions(const QList<NewsSubscription*>& a, const QList<NewsSubscription*>& b)
{
    // The sizes must match before the loop, which indexes b by the length of a. ASSERT leaves only
    // this helper, so the caller goes on with its remaining comparisons.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->subscribedId, b[i]->subscribedId);
        for (int c = 0; c < NewsSubscription::kCategoryCount; ++c)
            EXPECT_EQ(a[i]->categoryFlags[c], b[i]->categoryFlags[c]);
    }
}

// Every field the file keeps.
void expectSameStaff(const CPersonal& a, const CPersonal& b)
{
    // A stored field without a line here can be lost by Save or Load without this comparison
    // noticing, so a field added to the record needs one as well.
    EXPECT_EQ(a.firstNameId, b.firstNameId);
    EXPECT_EQ(a.lastNameId, b.lastNameId);
    EXPECT_EQ(a.nickNameId, b.nickNameId);
    EXPECT_EQ(a.birthDate, b.birthDate);
    EXPECT_EQ(a.nation, b.nation);
    EXPECT_EQ(a.secondNation, b.secondNation);
    EXPECT_EQ(a.birthCity, b.birthCity);
    EXPECT_EQ(a.personValue1, b.personValue1);
    EXPECT_EQ(a.personValue3, b.personValue3);
    EXPECT_EQ(a.teamId, b.teamId);
    EXPECT_EQ(a.personValue4, b.personValue4);
    EXPECT_EQ(a.contentment, b.contentment);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.storedText, b.storedText);
    EXPECT_EQ(a.storedInt3, b.storedInt3);
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.storedWord9, b.storedWord9);
    EXPECT_EQ(a.job, b.job);
    EXPECT_EQ(a.humanManager, b.humanManager);
    EXPECT_EQ(a.commissionerMode, b.commissionerMode);
    EXPECT_EQ(a.storedPlayerList, b.storedPlayerList);
    EXPECT_EQ(a.storedFlag2, b.storedFlag2);
    EXPECT_EQ(a.patience, b.patience);
    EXPECT_EQ(a.negotiating, b.negotiating);
    EXPECT_EQ(a.offensivePreference, b.offensivePreference);
    EXPECT_EQ(a.playerManagement, b.playerManagement);
    EXPECT_EQ(a.physicalPreference, b.physicalPreference);
    EXPECT_EQ(a.coachingDefense, b.coachingDefense);
    EXPECT_EQ(a.coachingForwards, b.coachingForwards);
    EXPECT_EQ(a.coachingGoalies, b.coachingGoalies);
    EXPECT_EQ(a.coachingProspects, b.coachingProspects);
    EXPECT_EQ(a.evaluateAbilities, b.evaluateAbilities);
    EXPECT_EQ(a.evaluatePotential, b.evaluatePotential);
    EXPECT_EQ(a.scoutingPosition, b.scoutingPosition);
    EXPECT_EQ(a.assignmentStart, b.assignmentStart);
    EXPECT_EQ(a.reputation, b.reputation);
    EXPECT_EQ(a.storedWord7, b.storedWord7);
    EXPECT_EQ(a.salary, b.salary);
    EXPECT_EQ(a.storedInt4, b.storedInt4);
    ASSERT_EQ(a.philosophies.size(), b.philosophies.size());
    for (int i = 0; i < a.philosophies.size(); ++i) {
        const StaffPhilosophy& p = a.philosophies[i];
        const StaffPhilosophy& q = b.philosophies[i];
        EXPECT_EQ(p.index, q.index);
        EXPECT_EQ(p.philosophyInt1, q.philosophyInt1);
        EXPECT_EQ(p.name, q.name);
        for (int w = 0; w < 8; ++w)
            EXPECT_EQ(p.philosophyWords[w], q.philosophyWords[w]);
        EXPECT_EQ(p.offensiveMental, q.offensiveMental);
        EXPECT_EQ(p.offensiveSkill, q.offensiveSkill);
        EXPECT_EQ(p.defensiveMental, q.defensiveMental);
        EXPECT_EQ(p.defensiveSkill, q.defensiveSkill);
        EXPECT_EQ(p.goalieMental, q.goalieMental);
        EXPECT_EQ(p.goalieSkill, q.goalieSkill);
        EXPECT_EQ(p.philosophyInt2, q.philosophyInt2);
    }
    EXPECT_EQ(a.mayBeDismissed, b.mayBeDismissed);
    EXPECT_EQ(a.breakOnDayToDayInjury, b.breakOnDayToDayInjury);
    EXPECT_EQ(a.breakOnInjury, b.breakOnInjury);
    EXPECT_EQ(a.breakOnPersonalMessage, b.breakOnPersonalMessage);
    EXPECT_EQ(a.breakOnTradeProposal, b.breakOnTradeProposal);
    EXPECT_EQ(a.breakOnInjuryListReturn, b.breakOnInjuryListReturn);
    EXPECT_EQ(a.storedFlag1, b.storedFlag1);
    EXPECT_EQ(a.injuryFilter, b.injuryFilter);
    EXPECT_EQ(a.dayToDayFilter, b.dayToDayFilter);
    EXPECT_EQ(a.aiLineups, b.aiLineups);
    EXPECT_EQ(a.aiRosterMoves, b.aiRosterMoves);
    EXPECT_EQ(a.aiTransactions, b.aiTransactions);
    EXPECT_EQ(a.aiTrades, b.aiTrades);
    EXPECT_EQ(a.aiTactics, b.aiTactics);
    EXPECT_EQ(a.aiDraft, b.aiDraft);
    EXPECT_EQ(a.aiScouting, b.aiScouting);
    EXPECT_EQ(a.aiTraining, b.aiTraining);
    EXPECT_EQ(a.confidence, b.confidence);
    EXPECT_EQ(a.contractYears, b.contractYears);
    EXPECT_EQ(a.offerSalary, b.offerSalary);
    EXPECT_EQ(a.offerYears, b.offerYears);
    EXPECT_EQ(a.talkRoundsLeft, b.talkRoundsLeft);
    EXPECT_EQ(a.lastDemandYears, b.lastDemandYears);
    EXPECT_EQ(a.lastDemandSalary, b.lastDemandSalary);
    EXPECT_EQ(a.dealAgreed, b.dealAgreed);
    EXPECT_EQ(a.jobHistoryCount, b.jobHistoryCount);
    EXPECT_EQ(a.jobHistory, b.jobHistory);
    EXPECT_EQ(a.scoutingRegionId, b.scoutingRegionId);
    EXPECT_EQ(a.scoutingStateId, b.scoutingStateId);
    EXPECT_EQ(a.hasAssignment, b.hasAssignment);
    EXPECT_EQ(a.scoutingAssignment, b.scoutingAssignment);
    EXPECT_EQ(a.scoutCandidates, b.scoutCandidates);
    EXPECT_EQ(a.staffRetired, b.staffRetired);
    EXPECT_EQ(a.financialPatience, b.financialPatience);
    EXPECT_EQ(a.salaryPaid, b.salaryPaid);
    ASSERT_EQ(a.seasonRecords.size(), b.seasonRecords.size());
    // The lists hold pointers, and two loads create separate objects, so comparing the lists
    // themselves would compare addresses and fail. Each record is compared by its fields instead;
    // the subscriptions and shortlists need the same treatment.
    for (int i = 0; i < a.seasonRecords.size(); ++i) {
        const StaffSeasonRecord& r = *a.seasonRecords[i];
        const StaffSeasonRecord& s = *b.seasonRecords[i];
        EXPECT_EQ(r.year, s.year);
        EXPECT_EQ(r.teamId, s.teamId);
        EXPECT_EQ(r.leagueId, s.leagueId);
        EXPECT_EQ(r.gameKind, s.gameKind);
        EXPECT_EQ(r.stint, s.stint);
        EXPECT_EQ(r.competitionId, s.competitionId);
        EXPECT_EQ(r.fired, s.fired);
        EXPECT_EQ(r.champion, s.champion);
        EXPECT_EQ(r.managerOfYear, s.managerOfYear);
        EXPECT_EQ(r.score, s.score);
        EXPECT_EQ(r.gamesPlayed, s.gamesPlayed);
        EXPECT_EQ(r.wins, s.wins);
        EXPECT_EQ(r.losses, s.losses);
        EXPECT_EQ(r.ties, s.ties);
        EXPECT_EQ(r.overtimeLosses, s.overtimeLosses);
        EXPECT_EQ(r.points, s.points);
        EXPECT_EQ(r.job, s.job);
    }
    EXPECT_EQ(a.usePassword, b.usePassword);
    EXPECT_EQ(a.passwordVerifier, b.passwordVerifier);
    EXPECT_EQ(a.offensiveSkills, b.offensiveSkills);
    EXPECT_EQ(a.defensiveSkills, b.defensiveSkills);
    EXPECT_EQ(a.physicalTraining, b.physicalTraining);
    EXPECT_EQ(a.pictureStatus, b.pictureStatus);
    EXPECT_EQ(a.pictureSource, b.pictureSource);
    EXPECT_EQ(a.pictureLocked, b.pictureLocked);
    EXPECT_EQ(a.faceEthnicity, b.faceEthnicity);
    EXPECT_EQ(a.storedWord3, b.storedWord3);
    EXPECT_EQ(a.storedWord4, b.storedWord4);
    EXPECT_EQ(a.scoutedPlayers, b.scoutedPlayers);
    EXPECT_EQ(a.delegation, b.delegation);
    EXPECT_EQ(a.storedWord2, b.storedWord2);
    EXPECT_EQ(a.lastJobChange, b.lastJobChange);
    EXPECT_EQ(a.storedIntList1, b.storedIntList1);
    EXPECT_EQ(a.storedWord5, b.storedWord5);
    EXPECT_EQ(a.formerPlayerId, b.formerPlayerId);
    EXPECT_EQ(a.storedWord6, b.storedWord6);
    EXPECT_EQ(a.storedIntList2, b.storedIntList2);
    expectSameSubscriptions(a.leagueSubscriptions, b.leagueSubscriptions);
    EXPECT_EQ(a.tactics, b.tactics);
    EXPECT_EQ(a.coachGames, b.coachGames);
    EXPECT_EQ(a.useHumanLines, b.useHumanLines);
    EXPECT_EQ(a.showPreGameScreen, b.showPreGameScreen);
    EXPECT_EQ(a.showPostGameScreen, b.showPostGameScreen);
    EXPECT_EQ(a.storedInt2, b.storedInt2);
    EXPECT_EQ(a.discipline, b.discipline);
    EXPECT_EQ(a.selfPreservation, b.selfPreservation);
    EXPECT_EQ(a.storedRating, b.storedRating);
    EXPECT_EQ(a.motivation, b.motivation);
    EXPECT_EQ(a.ingameTactics, b.ingameTactics);
    EXPECT_EQ(a.trainerSkill, b.trainerSkill);
    EXPECT_EQ(a.nationalTeamId, b.nationalTeamId);
    expectSameSubscriptions(a.teamSubscriptions, b.teamSubscriptions);
    ASSERT_EQ(a.shortlists.size(), b.shortlists.size());
    for (int i = 0; i < a.shortlists.size(); ++i) {
        EXPECT_EQ(a.shortlists[i]->name, b.shortlists[i]->name);
        EXPECT_EQ(a.shortlists[i]->players, b.shortlists[i]->players);
    }
    EXPECT_EQ(a.storedFlag3, b.storedFlag3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.storedWords[i], b.storedWords[i]);
    expectSameSubscriptions(a.tournamentSubscriptions, b.tournamentSubscriptions);
    EXPECT_EQ(a.doNotDisturb, b.doNotDisturb);
    EXPECT_EQ(a.shopUses, b.shopUses);
    EXPECT_EQ(a.unreadMessages, b.unreadMessages);
}

// Gives the bytes a text has inside a stream, without the length that QDataStream puts before a
// QString. Each character takes two bytes with the high one first, so "ab" becomes 00 61 00 62,
// and contains() can look for it anywhere in a record.
QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (QChar c : text)
        out << c.unicode();
    return bytes;
}

// ---- construction -----------------------------------------------------------------------------------

TEST_F(StaffTest, ConstructorGivesThePersonPartTheStaffDefaults)
{
    // These defaults matter beyond new staff: a field that an older record does not hold keeps the
    // value set here. Absent ids are -1, while the nation and the year of the season totals use
    // 9999.
    CPersonal person;
    EXPECT_EQ(person.id, -1);
    EXPECT_EQ(person.birthCity, -1);
    EXPECT_EQ(person.personValue1, -1);
    EXPECT_EQ(person.teamId, -1);
    EXPECT_EQ(person.job, -1);
    EXPECT_EQ(person.nation, 9999);
    EXPECT_EQ(person.contentment, 50);
    EXPECT_EQ(person.birthDate, QDate(1970, 1, 1));
    // A few of the staff fields whose defaults differ from zero.
    EXPECT_EQ(person.storedWord7, 1000);
    EXPECT_EQ(person.patience, 10);
    EXPECT_EQ(person.financialPatience, 5);
    EXPECT_TRUE(person.mayBeDismissed);
    EXPECT_FALSE(person.useHumanLines);
    EXPECT_TRUE(person.passwordVerifier.isEmpty());
    EXPECT_EQ(person.seasonTotals.year, 9999);
}

// ---- the record -------------------------------------------------------------------------------------

TEST_F(StaffTest, WriterProducesTheNewestLayoutByteForByte)
{
    Layout layout;
    layout.repeatedSubscription = false;  // the reader keeps one of them
    // Comparing with bytes written independently of Save finds mistakes a round trip hides. If
    // Save and Load swapped the same two fields, loading a saved record would still look right,
    // but these bytes would differ.
    const QByteArray bytes = handMadeRecord(layout);
    const auto person = loadedPersonal(bytes);
    EXPECT_EQ(saved(*person), bytes);
}

TEST_F(StaffTest, FullyPopulatedRecordSurvivesSaveAndLoad)
{
    Layout layout;
    layout.password = QStringLiteral("hunter2");
    // Loading already turns the clear text "hunter2" into a verifier, so first holds the verifier.
    // The two can be equal only if saving and loading again pass it on unchanged.
    const auto first = loadedPersonal(handMadeRecord(layout));
    const auto second = loadedPersonal(saved(*first));
    expectSameStaff(*first, *second);
    // The values of the hand-made record arrived, not only equal values on both sides.
    EXPECT_EQ(second->birthDate, QDate(1980, 4, 5));
    EXPECT_EQ(second->philosophies.value(0).name, QStringLiteral("Offensive Skill / Offensive Mental"));
    EXPECT_EQ(second->scoutingAssignment.size(), CPersonal::kAssignmentColumns);
    ASSERT_EQ(second->seasonRecords.size(), 1);
    EXPECT_EQ(second->seasonRecords[0]->points, 13);
    EXPECT_EQ(second->shopUses, 88);
    EXPECT_TRUE(second->CheckPassword(QStringLiteral("hunter2")));
}

TEST_F(StaffTest, PlayerListsDropEmptyEntriesAndIdsWithoutAPlayer)
{
    Layout layout;
    // Adds -1, 3, 999 and -7 to every list: two negative ids, the first id past the three players
    // and one far beyond. The remaining ids keep their order, and the shortlist also keeps its
    // repeated 0.
    layout.unknownPlayers = true;
    const auto person = loadedPersonal(handMadeRecord(layout));
    EXPECT_EQ(person->storedPlayerList, (QList<int32_t>{0, 2}));
    EXPECT_EQ(person->scoutCandidates, (QList<int32_t>{1}));
    EXPECT_EQ(person->scoutedPlayers, (QList<int32_t>{2}));
    ASSERT_EQ(person->shortlists.size(), 1);
    EXPECT_EQ(person->shortlists[0]->players, (QList<int32_t>{0, 2, 0}));
}

TEST_F(StaffTest, EveryOlderRecordVersionReadsItsOwnLayout)
{
    // Each version is written and read with its own number. Version 9, for example, must give one
    // shortlist and storedFlag3, but no subscriptions, because its entries have no flags, and
    // doNotDisturb stays false, because that is only stored from version 11 on.
    for (int32_t v = 0; v <= kPersonalFileVersion; ++v) {
        SCOPED_TRACE(v);
        Layout layout;
        layout.version = v;
        const auto p = loadedPersonal(handMadeRecord(layout), v);
        // Items every version holds, the dropped words of versions below 4 included.
        EXPECT_EQ(p->patience, 11);
        EXPECT_EQ(p->offensivePreference, 3);
        EXPECT_EQ(p->playerManagement, 13);
        EXPECT_EQ(p->coachingProspects, 17);
        EXPECT_EQ(p->evaluateAbilities, 18);
        EXPECT_EQ(p->evaluatePotential, 19);
        EXPECT_EQ(p->scoutingPosition, 3);
        ASSERT_EQ(p->seasonRecords.size(), 1);
        EXPECT_EQ(p->seasonRecords[0]->score, 55);
        EXPECT_EQ(p->seasonRecords[0]->gamesPlayed, 10);
        EXPECT_EQ(p->seasonRecords[0]->job, JOB_GENERAL_MANAGER);
        EXPECT_EQ(p->tactics, 8);
        // Items added by later versions: read from the file, or left at the constructor's value.
        EXPECT_EQ(p->useHumanLines, v > 0);
        EXPECT_EQ(p->coachGames, v == 0);
        EXPECT_EQ(p->storedInt2, v > 2 ? 42 : -1);
        EXPECT_EQ(p->discipline, v > 3 ? 9 : 0);
        EXPECT_EQ(p->trainerSkill, v > 3 ? 14 : 0);
        EXPECT_EQ(p->nationalTeamId, v > 4 ? 50 : -1);
        // Entries of two int32 (versions below 10) are read and dropped.
        EXPECT_EQ(p->leagueSubscriptions.size(), v >= 10 ? 1 : 0);
        EXPECT_EQ(p->teamSubscriptions.size(), v >= 10 ? 1 : 0);
        EXPECT_EQ(p->tournamentSubscriptions.size(), v >= 10 ? 1 : 0);
        EXPECT_EQ(p->shortlists.size(), v > 7 ? 1 : 0);
        EXPECT_EQ(p->storedFlag3, v > 8);
        EXPECT_EQ(p->storedWords[4], v > 8 ? 5 : 0);
        EXPECT_EQ(p->doNotDisturb, v > 10);
        EXPECT_EQ(p->shopUses, v > 11 ? 88 : 0);
        EXPECT_EQ(p->unreadMessages, v > 12 ? 7 : 0);
    }
}

TEST_F(StaffTest, RepeatedSubscriptionIdKeepsTheFirstEntry)
{
    const auto p = loadedPersonal(handMadeRecord(Layout()));
    // Two entries with id 3 were stored and one is left, with category 0 still on, so the later
    // entry neither replaced nor changed the earlier one.
    ASSERT_EQ(p->leagueSubscriptions.size(), 1);
    EXPECT_EQ(p->leagueSubscriptions[0]->subscribedId, 3);
    EXPECT_TRUE(p->leagueSubscriptions[0]->categoryFlags[0]);
}

TEST_F(StaffTest, RecordFromEmptyStreamReadsZeroFalseAndEmpty)
{
    CPersonal person;
    QByteArray nothing;
    QDataStream in(nothing);
    // Load answers true even though nothing could be read, so its result does not reveal a stream
    // that ended early; that has to be asked of the stream's status.
    EXPECT_TRUE(person.Load(in));
    EXPECT_NE(in.status(), QDataStream::Ok);
    // A failed read still assigns, and QDataStream delivers zero past the end. The constructor's
    // 1000 therefore becomes 0 here, mayBeDismissed turns from true to false and teamId from -1 to
    // 0.
    EXPECT_EQ(person.storedWord7, 0);
    EXPECT_EQ(person.patience, 0);
    EXPECT_FALSE(person.aiLineups);
    EXPECT_FALSE(person.mayBeDismissed);
    EXPECT_EQ(person.teamId, 0);
    EXPECT_TRUE(person.passwordVerifier.isEmpty());
    EXPECT_TRUE(person.philosophies.isEmpty());
    EXPECT_FALSE(person.assignmentStart.isValid());
    EXPECT_FALSE(person.lastJobChange.isValid());
}

// ---- the file ---------------------------------------------------------------------------------------

TEST_F(StaffTest, FileRoundTripRebuildsHumanManagers)
{
    // Staff 0 is not human, 1 is a retired human manager, 2 a human manager.
    for (int i = 0; i < 3; ++i) {
        // Allocated with new because the list owns its entries and clearStaff deletes them. The id
        // equals the position in the list.
        auto* person = new CPersonal;
        person->id = i;
        person->humanManager = i > 0;
        person->staffRetired = i == 1;
        person->salary = 1000 * i;
        g_PersonalList.append(person);
    }
    g_PersonalList.append(nullptr);  // an empty position still takes its place, keeping the ids
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(writePersonalFile(out));
    }
    clearStaff();
    // Stands only in the list of human managers, which owns nothing, so an object on the stack is
    // fine here. Reading the file has to replace that list rather than add to it, or this pointer
    // would still be in front.
    CPersonal stale;
    g_HumanManagerList.append(&stale);  // left over from a previous game

    QDataStream in(bytes);
    ASSERT_TRUE(readPersonalFile(in));
    ASSERT_EQ(g_PersonalList.size(), 4);
    EXPECT_EQ(g_PersonalList[2]->salary, 2000);
    // The null entry comes back as a real person with default values, not as null. Positions after
    // it would otherwise move and no longer match the ids.
    ASSERT_NE(g_PersonalList[3], nullptr);
    EXPECT_FALSE(g_PersonalList[3]->humanManager);
    // Being human is enough for this list, so the retired manager 1 is on it as well. Retirement
    // counts only when choosing who gets the default shortlist.
    EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{g_PersonalList[1], g_PersonalList[2]}));
    EXPECT_EQ(g_iPersonalFileVersion, kPersonalFileVersion);
    // The first human manager still working had no shortlist and gets one.
    EXPECT_TRUE(g_PersonalList[1]->shortlists.isEmpty());
    ASSERT_EQ(g_PersonalList[2]->shortlists.size(), 1);
    EXPECT_EQ(g_PersonalList[2]->shortlists[0]->name, QStringLiteral("Shortlist"));
}

TEST_F(StaffTest, DefaultShortlistOnlyForTheFirstActiveManagerWithoutOne)
{
    struct Case {
        int32_t version;
        bool withShortlist;
        int expectedShortlists;
        const char* firstName;
    };
    const Case cases[] = {
        {7, true, 1, "Shortlist"},   // version 7 holds no shortlists
        {12, false, 1, "Shortlist"},
        {12, true, 1, "Watch"},      // he has one already: nothing is added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        clearStaff();
        Layout layout;
        layout.version = c.version;
        layout.withShortlist = c.withShortlist;
        Layout second = layout;
        // The second manager is human and has no shortlist in any case, yet he is expected to stay
        // without one. In the "Watch" case this shows that the search stops at the first active
        // manager and does not go on to the first one lacking a list.
        second.withShortlist = false;
        QDataStream in(fileOfPersonal(c.version, {handMadeRecord(layout), handMadeRecord(second)}));
        ASSERT_TRUE(readPersonalFile(in));
        ASSERT_EQ(g_PersonalList.size(), 2);
        ASSERT_EQ(g_PersonalList[0]->shortlists.size(), c.expectedShortlists);
        EXPECT_EQ(g_PersonalList[0]->shortlists[0]->name, QString::fromLatin1(c.firstName));
        EXPECT_TRUE(g_PersonalList[1]->shortlists.isEmpty());
    }
}

TEST_F(StaffTest, DamagedFilesFailWithATraceAndLeaveTheListsAlone)
{
    Layout tooMany;
    tooMany.philosophyCount = 2000000000;
    const QByteArray fullRecord = handMadeRecord(Layout());
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray hugeCount;
    {
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        // Claims two billion records with one behind it. The reader has to fail without trusting
        // the number: reserving one pointer of eight bytes for each would already ask for about 16
        // GB.
        out << kPersonalFileVersion << int32_t(2000000000);
    }
    // In the last row, bytes 4 to 7 hold the record count with the high byte first, so replacing
    // byte 7 turns the count from 1 into 2. The four zero bytes added at the end are far too short
    // for that second record, so reading fails after a complete first one.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"later version", fileOfPersonal(kPersonalFileVersion + 1, {fullRecord})},
        {"negative version", fileOfPersonal(-1, {fullRecord})},
        {"two billion records", hugeCount + fullRecord},
        {"two billion philosophies", fileOfPersonal(kPersonalFileVersion, {handMadeRecord(tooMany)})},
        {"one record missing", fileOfPersonal(kPersonalFileVersion, {fullRecord}).append(QByteArray(4, '\0'))
                                   .replace(7, 1, QByteArray(1, '\2'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPersonal kept;
        kept.humanManager = true;
        g_PersonalList.append(&kept);
        g_HumanManagerList.append(&kept);
        g_trace_mode = true;
        // Lines from earlier work may still be waiting, so only the increase during this read
        // shows that the failure was reported.
        const int linesBefore = pendingTraceLineCount();
        QDataStream in(c.bytes);
        EXPECT_FALSE(readPersonalFile(in));
        EXPECT_GT(pendingTraceLineCount(), linesBefore);
        g_trace_mode = false;
        EXPECT_EQ(g_PersonalList, (QList<CPersonal*>{&kept}));
        EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{&kept}));
        // The entry lives on the stack of this loop pass, so both lists must let go of it before
        // it is destroyed and before TearDown deletes whatever the staff list holds.
        g_PersonalList.clear();
        g_HumanManagerList.clear();
    }
}

// The staff file read on a thread of its own, beside the players: taken, it leaves the lists, the version, the human
// managers and the program-wide counts as reading it in place does, with only the ids of players the list holds
// when it is taken. A damaged file, bytes after the records and a missing file take nothing, for the reading in place.
TEST_F(StaffTest, TheStaffFileReadAheadIsTakenAsAReadingInPlace)
{
    g_PlayerList.append(nullptr);  // id 3: an empty entry
    for (int i = 0; i < 3; ++i) {
        auto* person = new CPersonal;
        person->id = i;
        person->humanManager = i != 1;
        person->salary = 1000 * i;
        person->SetPassword(QStringLiteral("pw"));
        // Of these, 2 and 0 survive loading: 3 lies within the player list but its entry is null,
        // and 9 is past the end of the four entries. The two kinds of missing player need separate
        // checks in the reader.
        person->scoutCandidates = {2, 3, 0, 9};
        person->scoutedPlayers = {1, 3};
        person->storedPlayerList = {0, 7, 2};
        if (i == 2) {
            person->CreateShortlist(QStringLiteral("Watch"));
            person->shortlists[0]->players = {3, 1, 1, 2, 12};
        }
        g_PersonalList.append(person);
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writePersonalFile(out));
    }
    clearStaff();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file object is destroyed as the lambda returns, which closes it and writes out its
    // content before anybody opens the path. Truncate is needed because every call uses the same
    // file name and a shorter content must not leave old bytes behind.
    const auto fileOf = [&folder](const QByteArray& content) {
        const QString path = folder.filePath(QStringLiteral("personal.dat"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    };
    // Writing all the staff out again and comparing the bytes covers every stored field of every
    // person at once.
    const auto savedNow = [] {
        QByteArray now;
        QDataStream out(&now, QIODevice::WriteOnly);
        EXPECT_TRUE(writePersonalFile(out));
        return now;
    };
    struct Counts {
        uint64_t growth;
        uint64_t humanManagers;
        bool operator==(const Counts& o) const { return growth == o.growth && humanManagers == o.humanManagers; }
    };
    const auto countsNow = [] { return Counts{staff_player_lists::growthCount(), g_humanManagerChanges}; };

    // In place.
    Counts before = countsNow();
    {
        QDataStream in(bytes);
        ASSERT_TRUE(readPersonalFile(in));
    }
    const Counts after = countsNow();
    // The counts keep running through the whole program, so their absolute values say nothing.
    // What can be compared is how far one reading moves them, and the reading ahead has to move
    // them by the same amounts.
    const Counts movedInPlace{after.growth - before.growth, after.humanManagers - before.humanManagers};
    const QByteArray readInPlace = savedNow();
    const QList<int32_t> shortlistInPlace = g_PersonalList[2]->shortlists[0]->players;
    EXPECT_EQ(shortlistInPlace, (QList<int32_t>{1, 1, 2}));
    EXPECT_EQ(g_PersonalList[0]->scoutCandidates, (QList<int32_t>{2, 0}));
    const int humanInPlace = g_HumanManagerList.size();
    clearStaff();

    // Ahead, then taken.
    g_iPersonalFileVersion = 3;
    before = countsNow();
    {
        // The reader object is gone before the lists are examined, so the staff must by then
        // belong to g_PersonalList and not to it.
        StaffFileAhead ahead(fileOf(bytes));
        ASSERT_TRUE(ahead.take());
    }
    const Counts now = countsNow();
    EXPECT_EQ((Counts{now.growth - before.growth, now.humanManagers - before.humanManagers}), movedInPlace);
    EXPECT_EQ(g_iPersonalFileVersion, kPersonalFileVersion);
    ASSERT_EQ(g_PersonalList.size(), 3);
    EXPECT_EQ(savedNow(), readInPlace);
    EXPECT_EQ(g_PersonalList[2]->shortlists[0]->players, shortlistInPlace);
    EXPECT_EQ(g_PersonalList[0]->storedPlayerList, (QList<int32_t>{0, 2}));
    EXPECT_EQ(g_PersonalList[1]->scoutedPlayers, (QList<int32_t>{1}));
    EXPECT_EQ(g_HumanManagerList.size(), humanInPlace);
    EXPECT_TRUE(g_PersonalList[0]->CheckPassword(QStringLiteral("pw")));
    clearStaff();

    // Nothing taken: the counts, the lists and the version stay as they were.
    QByteArray trailing = bytes;
    trailing.append(QByteArray(3, '\0'));
    // Half the file, the file with three bytes too many and an empty file. Each has to be refused
    // as a whole: even where complete records were read before the problem appeared, none of them
    // may reach the lists, and version 3 has to stay.
    for (const QByteArray& content : {bytes.left(bytes.size() / 2), trailing, QByteArray()}) {
        SCOPED_TRACE(content.size());
        g_iPersonalFileVersion = 3;
        before = countsNow();
        {
            StaffFileAhead ahead(fileOf(content));
            EXPECT_FALSE(ahead.take());
        }
        EXPECT_TRUE(countsNow() == before);
        EXPECT_TRUE(g_PersonalList.isEmpty());
        EXPECT_TRUE(g_HumanManagerList.isEmpty());
        EXPECT_EQ(g_iPersonalFileVersion, 3);
    }
    StaffFileAhead missing(folder.filePath(QStringLiteral("none.dat")));
    EXPECT_FALSE(missing.take());
    EXPECT_TRUE(g_PersonalList.isEmpty());
}

TEST_F(StaffTest, EveryCutOfAFileFails)
{
    // Each person gets a password, a philosophy, a shortlist and a season record, so that the cuts
    // below also fall inside texts, counts and nested entries and not only between plain numbers.
    for (int i = 0; i < 2; ++i) {
        auto* person = new CPersonal;
        person->humanManager = true;
        person->SetPassword(QStringLiteral("pw"));
        person->AddPhilosophy(QStringLiteral("Balanced"), 1, 1, 1, 1, 1, 1);
        person->CreateShortlist(QStringLiteral("Watch"));
        person->seasonRecords.append(new StaffSeasonRecord);
        g_PersonalList.append(person);
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(writePersonalFile(out));
    }
    clearStaff();
    // Tries every length from 0 up to one byte short of the whole file. ASSERT ends the test at
    // the first length that fails, because later rounds rely on the lists still being empty.
    for (int length = 0; length < bytes.size(); ++length) {
        QDataStream in(bytes.left(length));
        ASSERT_FALSE(readPersonalFile(in)) << length;
        ASSERT_TRUE(g_PersonalList.isEmpty());
        ASSERT_TRUE(g_HumanManagerList.isEmpty());
    }
    // The complete file has to succeed, as a reader that refused everything would pass the loop
    // above.
    QDataStream in(bytes);
    EXPECT_TRUE(readPersonalFile(in));
    EXPECT_EQ(g_HumanManagerList.size(), 2);
}

// ---- password ---------------------------------------------------------------------------------------

TEST_F(StaffTest, PasswordIsCheckedAgainstASaltedVerifier)
{
    CPersonal a, b;
    a.SetPassword(QStringLiteral("Blue line 42"));
    b.SetPassword(QStringLiteral("Blue line 42"));
    EXPECT_TRUE(a.HasPasswordVerifier());
    EXPECT_NE(a.passwordVerifier, b.passwordVerifier);  // each person has his own salt
    EXPECT_FALSE(a.passwordVerifier.contains(QStringLiteral("Blue")));
    struct Case {
        const char* text;
        bool accepted;
    };
    // The wrong texts differ in one capital, lack the last character or are empty, so neither
    // ignoring case nor accepting a beginning of the password would pass.
    const Case cases[] = {{"Blue line 42", true}, {"blue line 42", false}, {"Blue line 4", false}, {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.CheckPassword(QString::fromLatin1(c.text)), c.accepted) << c.text;
        EXPECT_EQ(b.CheckPassword(QString::fromLatin1(c.text)), c.accepted) << c.text;
    }
    // Setting an empty password removes the verifier. After that only the empty text is accepted,
    // and the old password no longer works.
    a.SetPassword(QString());
    EXPECT_TRUE(a.passwordVerifier.isEmpty());
    EXPECT_TRUE(a.CheckPassword(QString()));
    EXPECT_FALSE(a.CheckPassword(QStringLiteral("Blue line 42")));
}

TEST_F(StaffTest, SavedBytesHoldNoClearPassword)
{
    CPersonal person;
    person.usePassword = true;
    person.SetPassword(QStringLiteral("Zamboni"));
    const QByteArray bytes = saved(person);
    // Looks for both forms the text could take: two bytes per character, as a QString is streamed,
    // and one byte per character.
    EXPECT_FALSE(bytes.contains(utf16(QStringLiteral("Zamboni"))));
    EXPECT_FALSE(bytes.contains("Zamboni"));
    // The verifier is kept as it is: loading does not salt it again.
    const auto back = loadedPersonal(bytes);
    EXPECT_EQ(back->passwordVerifier, person.passwordVerifier);
    EXPECT_TRUE(back->CheckPassword(QStringLiteral("Zamboni")));
}

TEST_F(StaffTest, ClearPasswordOfAnOlderFileBecomesAVerifier)
{
    Layout layout;
    layout.version = 11;
    layout.password = QStringLiteral("hunter2");
    const QByteArray bytes = handMadeRecord(layout);
    // Makes sure the old record really contains the password in clear. Without this, the later
    // search that finds nothing would prove nothing.
    ASSERT_TRUE(bytes.contains(utf16(QStringLiteral("hunter2"))));
    const auto person = loadedPersonal(bytes, 11);
    EXPECT_TRUE(person->HasPasswordVerifier());
    EXPECT_TRUE(person->CheckPassword(QStringLiteral("hunter2")));
    EXPECT_FALSE(person->CheckPassword(QStringLiteral("hunter3")));
    EXPECT_FALSE(person->CheckPassword(QString()));
    // Saving the loaded person is what removes the clear text from the file for good, and the
    // password still has to work after reading the new record back.
    const QByteArray again = saved(*person);
    EXPECT_FALSE(again.contains(utf16(QStringLiteral("hunter2"))));
    EXPECT_TRUE(loadedPersonal(again)->CheckPassword(QStringLiteral("hunter2")));
}

// ---- delegation, scouting row, league, philosophies ------------------------------------------------

TEST_F(StaffTest, DelegationTableFollowsTheFarmTeams)
{
    // This hook replaces the real lookup: team 4 has the farm teams 7 and 9, in that order, and
    // any other team has none.
    g_StaffWorldServices.farmTeamIds = [](int32_t team, QList<int32_t>& out) {
        if (team == 4)
            out << 7 << 9;
    };
    CPersonal person;
    person.delegation << 1 << 1;
    person.RebuildDelegation();
    EXPECT_TRUE(person.delegation.isEmpty());  // no team
    person.teamId = 4;
    person.RebuildDelegation();
    // Each farm team takes ten entries, its id and nine flags, so two teams give 20 and their ids
    // stand at 0 and 10. Two entries of the old table were cleared just before, when the person
    // had no team.
    ASSERT_EQ(person.delegation.size(), 20);
    EXPECT_EQ(person.delegation[0], 7);
    EXPECT_EQ(person.delegation[10], 9);

    // The setter takes the row of the farm team and the flag's column, and the position is row *
    // 10 + 1 + column: 1 * 10 + 1 + 3 = 14.
    person.SetDelegationFlag(1, 3, 0x101);  // only the low byte is kept
    EXPECT_EQ(person.delegation[14], 1);
    person.SetDelegationFlag(1, 9, 5);      // position 20: past the table
    person.SetDelegationFlag(-1, 0, 5);
    EXPECT_EQ(person.delegation.size(), 20);
    struct Case {
        int32_t team;
        int column;
        bool expected;
    };
    // Unlike the setter, the getter takes the team's id, not its row. Team 9 is found at position
    // 10, which leads to the flag at 14. Team 8 is not in the table, and columns 9 and -1 are
    // outside the nine flags.
    const Case cases[] = {{9, 3, true}, {9, 2, false}, {7, 3, false}, {8, 3, false}, {9, 9, false}, {9, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(person.GetDelegationFlag(c.team, c.column), c.expected) << c.team << "/" << c.column;
}

// The date hook calls the function below, and this variable lets a test move the day between two
// calls.
QDate g_todayPersonal;
QDate todayPersonal() { return g_todayPersonal; }

TEST_F(StaffTest, ScoutingAssignmentRowIsReplacedWhole)
{
    g_PersonWorldServices.currentDate = todayPersonal;
    CPersonal scout;
    scout.scoutCandidates << 1 << 2;
    scout.scoutingPosition = 4;
    g_todayPersonal = QDate(2019, 7, 20);
    // The 21 arguments fill columns 0 to 20 in the same order. The candidates found under the
    // previous assignment are dropped, while the scouting position stays as it was.
    scout.SetScoutingAssignment(3, -1, -1, -1, 1999, 2001, 2, true, false, 10.0, 90.5, 20.0, 99.0, 112, true,
                                false, false, 1, false, true, false);
    EXPECT_EQ(scout.hasAssignment, 1);
    EXPECT_TRUE(scout.scoutCandidates.isEmpty());
    EXPECT_EQ(scout.scoutingPosition, 4);
    EXPECT_EQ(scout.assignmentStart, QDate(2019, 9, 1));  // summer: starts in September
    ASSERT_EQ(scout.scoutingAssignment.size(), CPersonal::kAssignmentColumns);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 0), 3.0);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 7), 0.0);  // switches are stored inverted
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 8), 1.0);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 10), 90.5);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 13), 112.0);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 17), 1.0);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 19), 0.0);
    // Outside the row the answer is 0.0, which is also what a switch that is on gives, so a caller
    // cannot tell the two apart by the value.
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 21), 0.0);  // past the row
    EXPECT_EQ(scout.GetScoutingAssignmentValue(1, 0), 0.0);

    g_todayPersonal = QDate(2019, 10, 2);
    scout.SetScoutingAssignment(5, 1, 2, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 9999, false, true, true, 0,
                                true, false, true);
    // Still a single row after the second call: the new assignment overwrites the old one and is
    // not appended. In October the start is the current day.
    ASSERT_EQ(scout.scoutingAssignment.size(), CPersonal::kAssignmentColumns);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 0), 5.0);
    EXPECT_EQ(scout.GetScoutingAssignmentValue(0, 13), 9999.0);
    EXPECT_EQ(scout.assignmentStart, QDate(2019, 10, 2));

    scout.ClearScoutingAssignment();
    EXPECT_EQ(scout.hasAssignment, 0);
    EXPECT_TRUE(scout.scoutingAssignment.isEmpty());
    EXPECT_EQ(scout.scoutingPosition, 0);
    // TearDown resets g_StaffWorldServices but not g_PersonWorldServices, so a test that sets the
    // date hook has to clear it itself.
    g_PersonWorldServices.currentDate = nullptr;
}

TEST_F(StaffTest, LeagueIsFoundThroughTheTeam)
{
    // Static because TearDown empties the lists only after the test body has ended; the pointers
    // in them remain valid until then. Like the placeholder players, these are only compared by
    // address.
    alignas(8) static char teams[2][8], leagues[2][8];
    g_TeamList << reinterpret_cast<CTeam*>(teams[0]) << nullptr << reinterpret_cast<CTeam*>(teams[1]);
    g_LeagueList << reinterpret_cast<CLeague*>(leagues[0]) << reinterpret_cast<CLeague*>(leagues[1]);
    g_StaffWorldServices.teamLeagueId = [](int32_t team) { return team == 2 ? 1 : team == 0 ? 5 : -1; };
    CPersonal person;
    struct Case {
        int32_t team;
        CLeague* expected;
    };
    // In order: no team, an empty entry, an id past the list, a team whose league 5 does not exist
    // among the two leagues, and finally team 2, which leads to league 1. Only the last may give a
    // league; the others must answer null.
    const Case cases[] = {{-1, nullptr}, {1, nullptr}, {3, nullptr}, {0, nullptr}, {2, g_LeagueList[1]}};
    for (const Case& c : cases) {
        person.teamId = c.team;
        EXPECT_EQ(person.GetLeague(), c.expected) << c.team;
    }
}

TEST_F(StaffTest, PhilosophiesKnowTheirPosition)
{
    CPersonal person;
    // Each pair of numbers is given with skill before mental: 2, 1 become offensiveSkill 2 and
    // offensiveMental 1. The index is the position at which the philosophy was added.
    person.AddPhilosophy(QStringLiteral("A"), 2, 1, 0, 0, 0, 0);
    person.AddPhilosophy(QStringLiteral("B"), 0, 0, 1, 2, 0, 0);
    ASSERT_EQ(person.philosophies.size(), 2);
    EXPECT_EQ(person.philosophies[1].index, 1);
    EXPECT_EQ(person.philosophies[1].defensiveMental, 2);
    EXPECT_EQ(person.philosophies[1].defensiveSkill, 1);
    EXPECT_EQ(person.philosophies[0].offensiveSkill, 2);
    EXPECT_EQ(person.philosophies[0].philosophyInt1, -1);
    EXPECT_EQ(person.philosophies[0].philosophyInt2, -1);
}

TEST_F(StaffTest, PictureOperationsWaitForAnOpenGame)
{
    CPersonal person;
    EXPECT_TRUE(person.CreateGeneratedPicture().isEmpty());
    // The size of 2 by 2 identifies the picture, so a photo of that size must have come from the
    // hook. It is static so that the lambda can return its address without capturing anything.
    static QImage fallback(2, 2, QImage::Format_RGB32);
    g_StaffWorldServices.defaultStaffPicture = []() -> const QImage* { return &fallback; };
    EXPECT_EQ(person.GetPhotoPixmap().size(), QSize(2, 2));
}

TEST_F(StaffTest, JobHistoryRowsOpenAndCloseAtToday)
{
    g_PersonWorldServices.currentDate = [] { return QDate(2021, 3, 9); };
    CPersonal staff;
    staff.CloseJobHistoryEntry();  // nothing to close
    EXPECT_TRUE(staff.jobHistory.isEmpty());

    staff.AddJobHistoryEntry(3, 250000, 2018, 7, 1);
    staff.AddJobHistoryEntry(5, 300000, 2020, 8, 2);
    EXPECT_EQ(staff.jobHistoryCount, 2);
    // A row has eight values: the five arguments, then the year, month and day the job ended, with
    // -1 while it is still open. Adding the second job does not close the first.
    EXPECT_EQ(staff.jobHistory, (QList<int32_t>{3, 250000, 2018, 7, 1, -1, -1, -1, 5, 300000, 2020, 8, 2, -1, -1, -1}));
    staff.CloseJobHistoryEntry();
    // Row 1, column 5 is element 1 * 8 + 5 = 13 of the flat list. Rows or columns outside give 0,
    // which differs from the -1 of an open job.
    EXPECT_EQ(staff.GetJobHistoryValue(1, 5), 2021);
    EXPECT_EQ(staff.GetJobHistoryValue(1, 6), 3);
    EXPECT_EQ(staff.GetJobHistoryValue(1, 7), 9);
    EXPECT_EQ(staff.GetJobHistoryValue(0, 5), -1);  // only the latest job ends
    EXPECT_EQ(staff.GetJobHistoryValue(2, 0), 0);   // outside the rows
    EXPECT_EQ(staff.GetJobHistoryValue(0, 8), 0);

    // A damaged save: the stored count claims more rows than the list holds; the list decides.
    CPersonal damaged;
    damaged.jobHistoryCount = 9;
    // Nine values are one whole row and one left over, although the count claims nine rows.
    // Trusting the count would write to elements 69 to 71, past the end; going by the list closes
    // row 0 at elements 5 to 7 and leaves the stray 7 alone.
    damaged.jobHistory = {1, 2, 3, 4, 5, -1, -1, -1, 7};
    damaged.CloseJobHistoryEntry();
    EXPECT_EQ(damaged.jobHistory.mid(5, 4), (QList<int32_t>{2021, 3, 9, 7}));
    g_PersonWorldServices.currentDate = nullptr;
}

}  // namespace
