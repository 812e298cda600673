// CPlayer record streams: the player record of the player files in the stream form and the compact form (every older
// record version is read in CPlayer::Load), his small records, and his blocks of the scouting and line-chemistry files.
#include "world/players/player.h"
#include "world/players/contract_record.h"
#include "world/players/player_record_form.h"
#include "world/players/record_codec.h"
#include "world/players/transaction_texts.h"

#include "foundation/globals.h"
#include "foundation/shared_values.h"
#include "foundation/stream_utils.h"
#include "world/teams/scout_report.h"
#include "world/season_line_fields.h"
#include "world/stat_lines.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>
#include <algorithm>
#include <type_traits>

namespace {

// Smallest stored sizes, used to bound the counts read from a file.
constexpr int64_t kMinContractBytes = 120;
// Lower bounds, not exact sizes. readCount gets the one for its record along with the stream, so a
// bound raised above what a real record can take would turn good files away.
constexpr int64_t kMinStatLineBytes = 14;
constexpr int64_t kMinTransactionBytes = 29;
// In the stream form this is 4 bytes of league id, one each for kind, count and the ended flag,
// and 8 for each of the two dates: 4 + 3 + 16 = 23.
constexpr int64_t kMinStatusEntryBytes = 23;
constexpr int64_t kMinAbsenceBytes = 6;
constexpr int64_t kMinScoutReportBytes = 60;
// One byte for the retired flag and four for the mate's id leave one for the smallest value.
constexpr int64_t kMinChemistryEntryBytes = 6;

// The room for a player's lines as they are read, taken from their pool some at a time: a load reads hundreds of
// thousands of lines on several threads at once, and one turn of the pool's lock for each would have them wait on
// each other. Room not used (the stream ended early) goes back.
template <class Line>
class LineRoom
{
public:
    // A count of zero or less asks for no room at all, and the pool isn't touched before the first
    // make().
    explicit LineRoom(int32_t lines) : m_left(lines > 0 ? lines : 0) {}
    // Gives back the places from m_next on; those before it hold lines that now belong to a list.
    // With 40 lines announced and 35 made, the second batch held 8 places, 3 were used and 5 go
    // back here.
    ~LineRoom()
    {
        for (size_t i = m_next; i < m_held; ++i)
            Line::operator delete(m_places[i], sizeof(Line));
    }
    // A copy would hold the same unused places, and both destructors would give them back.
    LineRoom(const LineRoom&) = delete;
    LineRoom& operator=(const LineRoom&) = delete;

    // A new line in the next place.
    Line* make()
    {
        // The batch is used up, so the next one is taken: 70 lines come as 32, 32 and 6. make()
        // may be called at most as many times as the constructor was told, because past that the
        // new batch is empty and m_places[0] is still the place of an earlier line.
        if (m_next == m_held) {
            m_held = size_t(std::min<int32_t>(m_left, kAtOnce));
            m_next = 0;
            Line::AllocateRoom(m_places, m_held);
            m_left -= int32_t(m_held);
        }
        // Builds the line in room already taken, so no allocation happens here. From this point
        // the line is the caller's, and the destructor above no longer counts its place.
        return new (m_places[m_next++]) Line;
    }

private:
    // Also bounds what is taken in vain: a batch is fetched when a line is needed, so at most 31
    // places are ever given back.
    static constexpr int32_t kAtOnce = 32;
    void* m_places[kAtOnce];
    size_t m_held = 0;
    size_t m_next = 0;
    // Lines not yet fetched from the pool; the places waiting in m_places are already taken off.
    int32_t m_left;
};

// Reads count, then that many owned records made with new and read with Load(in, version).
template <class T>
void readOwnedLines(QDataStream& in, int32_t version, QList<T*>& list)
{
    // The lines are added behind whatever the list already holds; nothing is cleared first.
    const int32_t count = readCount(in, kMinStatLineBytes);
    list.reserve(list.size() + count);
    LineRoom<T> room(count);
    // The stream is tested before each line, not after it, so the line in which reading failed is
    // still appended. The list therefore owns all lines made, and the caller learns of the failure
    // from the stream's status.
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        T* line = room.make();
        line->Load(in, version);
        list.append(line);
    }
}

// The counterpart of readOwnedLines. The list may hold null pointers, which are left out of both
// the count and the lines: five places with two nulls are stored as 3 and three lines.
template <class T>
void writeOwnedLines(QDataStream& out, const QList<T*>& list)
{
    int32_t count = 0;
    for (const T* line : list)
        if (line)
            ++count;
    // The count has to agree exactly with the lines that follow, since the reader has no other
    // mark for where the list ends. That is why the nulls are counted out in a pass of their own.
    out << count;
    for (const T* line : list)
        if (line)
            line->Save(out);
}

using record_codec::resumeAfter;
using record_codec::streamOf;

// Known at compile time, so that `if constexpr` can choose the body for each kind of stream and
// the calls meant for another kind are not instantiated.
template <class Stream>
constexpr bool compactForm = record_codec::IsCompact<Stream>::value;

// Feeds a season line's field list to a record writer or reader.
template <class Out>
struct FieldWriter {
    // Held by reference: the stream or writer must outlive this object.
    Out& out;
    template <class T>
    void operator()(const T& value)
    {
        out << value;
    }
    // Preferred over the general overload for array fields. The elements go out without a count,
    // so the array's length is part of the file format.
    template <class T, size_t N>
    void operator()(const T (&values)[N])
    {
        for (const T& value : values)
            out << value;
    }
};

// The reading twin of FieldWriter. Both are handed to the same field list, which keeps the order
// of reading and writing from drifting apart.
template <class In>
struct FieldReader {
    In& in;
    template <class T>
    void operator()(T& value)
    {
        in >> value;
    }
    template <class T, size_t N>
    void operator()(T (&values)[N])
    {
        for (T& value : values)
            in >> value;
    }
};

// The season lines of a compact record: count, then each line's fields.
template <class Out, class Line, class Fields>
void writeCompactLines(Out& out, const QList<Line*>& list, Fields fields)
{
    // Counted as in writeOwnedLines: null pointers are neither counted nor written.
    int32_t count = 0;
    for (const Line* line : list)
        if (line)
            ++count;
    out << count;
    FieldWriter<Out> writer{out};
    // The field list serves reading as well and so takes a line it may change; hence the cast.
    for (const Line* line : list)
        if (line)
            fields(const_cast<Line&>(*line), writer);  // the writer only reads the fields
}

template <class In, class Line, class Fields>
void readCompactLines(In& in, QList<Line*>& list, Fields fields)
{
    // One byte is the bound here because the compact form may store even a 16-bit value in a
    // single byte, so the 14 bytes of a line in the stream form don't apply.
    const int32_t count = readCount(in, 1);
    list.reserve(list.size() + count);
    FieldReader<In> reader{in};
    LineRoom<Line> room(count);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        Line* line = room.make();
        // No version is passed on: a difference between versions must already be settled inside
        // `fields`, as CPlayer::Load does for the goalie lines.
        fields(*line, reader);
        list.append(line);
    }
}

// The texts the transactions of a career say most, in the order of their numbers in the compact form's coded texts.
// Nine in ten transactions say one of them. A file format: the codes past the list give the length of a text
// written out, so another list would be another file version.
constexpr uint64_t kKnownTransactionTexts = 16;
// Numbers start at 0 while the stored codes start at 1. The reference stays good, as both the
// table and the null text are static; C++ builds them once even when several threads come here
// first.
const QString& knownTransactionText(int number)
{
    static const QString texts[] = {
        QString(QLatin1String("")),   QStringLiteral("Move"),           QStringLiteral("Free Agent Signing"),
        QStringLiteral("Extension Signed"), QStringLiteral("New Free Agent"), QStringLiteral("Released"),
        QStringLiteral("To Injury List"),   QStringLiteral("From Injury List"), QStringLiteral("Sent Down"),
        QStringLiteral("Sent To Reserve"),  QStringLiteral("Player Promoted"), QStringLiteral("From Reserve"),
        QStringLiteral("Tryout Signing"),   QStringLiteral("Picked up from Waivers"), QStringLiteral("Signing"),
        QStringLiteral("To Reserve List")};
    // Catches a text added or taken out without the constant being changed. It can't catch a
    // changed order, which would give old files the wrong texts.
    static_assert(sizeof texts / sizeof texts[0] == kKnownTransactionTexts, "the codes past the list are lengths");
    static const QString none;
    return number >= 0 && number < int(kKnownTransactionTexts) ? texts[number] : none;
}

// A transaction's text in the compact form with coded texts: 0 for a null text, 1 to kKnownTransactionTexts for
// the known text of that number less one, else its length plus kKnownTransactionTexts plus one and its characters.
template <class Out>
void writeCodedText(Out& out, const QString& text)
{
    // Null has its own code and comes back as null. The test must stand before the comparisons,
    // because Qt treats a null and an empty string as equal.
    if (text.isNull()) {
        out << uint64_t(0);
        return;
    }
    // The place in the table plus one is the code: "Released" has number 5 and is stored as 6,
    // with no characters after it.
    for (uint64_t i = 0; i < kKnownTransactionTexts; ++i)
        if (text == knownTransactionText(int(i))) {
            out << uint64_t(i + 1);
            return;
        }
    // Codes from kKnownTransactionTexts + 1 up carry a length in UTF-16 units: a text of 10 units
    // is stored as 10 + 16 + 1 = 27, followed by its units.
    out << uint64_t(text.size()) + kKnownTransactionTexts + 1;
    for (const QChar c : text)
        out << uint16_t(c.unicode());
}

template <class In>
QString readCodedText(In& in)
{
    uint64_t code = 0;
    in >> code;
    // A failed read and the code for a null text both end as a null text; the stream's status
    // tells them apart.
    if (!streamOk(in) || code == 0)
        return QString();
    // Codes 1 to 16 name a text of the table, so 6 gives number 5, "Released".
    if (code <= kKnownTransactionTexts)
        return knownTransactionText(int(code - 1));
    // The reverse of the writer's sum: 27 gives 10 units. It can't wrap below zero, since codes up
    // to kKnownTransactionTexts have already returned.
    const uint64_t units = code - kKnownTransactionTexts - 1;
    // Tested before the text is allocated, so that a damaged length can't ask for more units than
    // the data could hold.
    if (units > uint64_t(in.bytesLeft())) {  // each character takes a byte at least
        in.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    // The characters start out undefined; the loop below sets each of them.
    QString text(int(units), Qt::Uninitialized);
    for (uint64_t i = 0; i < units; ++i) {
        uint16_t unit = 0;
        in >> unit;
        text[int(i)] = QChar(unit);
    }
    // If the data ran out inside the loop, the partly filled text is dropped rather than returned.
    return streamOk(in) ? text : QString();
}

// The small records of a player, one body for a stream and for the record writer and reader.
template <class Out>
void writeRecord(Out& out, const PlayerTransaction& t)
{
    out << t.Date << t.Kind << t.PersonId << t.FromTeamId << t.ToTeamId;
    // The coded texts exist in the compact form alone, and there a run-time switch turns them on.
    // The switch must stand the same way when the record is read back, because nothing in the
    // record tells which way the text was written.
    if constexpr (compactForm<Out>) {
        if (CompactPlayerRecords::codedTransactionTexts())
            writeCodedText(out, t.Text);
        else
            out << t.Text;
    } else {
        out << t.Text;
    }
    out << t.ExtraValue;
}

template <class In>
void readRecord(In& in, PlayerTransaction& t)
{
    t.Date = readDate(in);
    in >> t.Kind >> t.PersonId >> t.FromTeamId >> t.ToTeamId;
    // Must branch exactly as writeRecord does; otherwise the text and whatever follows it would be
    // read from the wrong place.
    if constexpr (compactForm<In>) {
        if (CompactPlayerRecords::codedTransactionTexts())
            t.Text = readCodedText(in);
        else
            in >> t.Text;
    } else {
        in >> t.Text;
    }
    in >> t.ExtraValue;
    // Done in each form: the text just read is exchanged for the shared one with the same
    // characters, so that the many transactions with equal texts needn't each keep their own copy.
    t.Text = sharedTransactionText(t.Text);
}

template <class Out>
void writeRecord(Out& out, const StatusEntry& e)
{
    // The order is the file format, and readRecord below takes the items in the same one.
    out << e.LeagueId << e.Kind << e.Count << e.Ended << e.StartDate << e.EndDate;
}

template <class In>
void readRecord(In& in, StatusEntry& e)
{
    in >> e.LeagueId >> e.Kind >> e.Count >> e.Ended;
    e.StartDate = readDate(in);
    e.EndDate = readDate(in);
}

template <class Out>
void writeRecord(Out& out, const AbsenceEntry& e)
{
    out << e.Kind << e.Count;
}

template <class In>
void readRecord(In& in, AbsenceEntry& e)
{
    in >> e.Kind >> e.Count;
}

// Reads count, then that many value records.
template <class In, class Container>
void readValueRecords(In& in, int64_t minBytes, Container& list)
{
    using T = typename Container::value_type;
    // Like the other list readers here, this adds to the container and doesn't empty it.
    const int32_t count = readCount(in, minBytes);
    list.reserve(list.size() + count);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        // A fresh record each turn, so nothing carries over from the one before. The record in
        // which the stream failed is still appended, partly read.
        T record;
        readRecord(in, record);
        list.append(record);
    }
}

template <class Out, class Container>
void writeValueRecords(Out& out, const Container& list)
{
    out << int32_t(list.size());
    for (const auto& record : list)
        writeRecord(out, record);
}

template <class In, class Container>
void readValues(In& in, int64_t bytesPerValue, Container& values)
{
    // Values go behind those already present. A list whose defaults should be replaced needs
    // another way of reading, as PositionRatings has in CPlayer::Load.
    const int32_t count = readCount(in, bytesPerValue);
    // Held at their length (a damaged count is not trusted with much room in advance).
    values.reserve(values.size() + std::min<int32_t>(count, 4096));
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        // Zeroed first, so the value is defined whatever the read does.
        typename Container::value_type value{};
        in >> value;
        values.append(value);
    }
}

template <class Out, class Container>
void writeValues(Out& out, const Container& values)
{
    out << int32_t(values.size());
    for (const auto& value : values)
        out << value;
}

// An invalid QDate gives 0 for year, month and day, so a missing date is stored as three zeros.
template <class Out>
void writeDateParts(Out& out, const QDate& date)
{
    out << int32_t(date.year()) << int32_t(date.month()) << int32_t(date.day());
}

template <class In>
QDate readDateParts(In& in)
{
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    // The three numbers come straight from the file and need not form a real date, so dateFromFile
    // makes the date from them.
    return dateFromFile(year, month, day);
}

// No count is written. The length N comes from the field's type in both directions, so resizing
// such an array changes the record's layout and needs a new record version.
template <class Out, size_t N, class T>
void writeArray(Out& out, const T (&values)[N])
{
    for (const T& value : values)
        out << value;
}

template <class In, size_t N, class T>
void readArray(In& in, T (&values)[N])
{
    for (T& value : values)
        in >> value;
}

}  // namespace

// The result is the state of the whole stream: it is false as well when an earlier write to the
// same stream had failed.
bool PlayerTransaction::Save(QDataStream& out) const
{
    writeRecord(out, *this);
    return streamOk(out);
}

bool PlayerTransaction::Load(QDataStream& in)
{
    readRecord(in, *this);
    return streamOk(in);
}

namespace {

// The games of a day run on several threads; a transaction may be recorded from any of them. A transaction keeps its
// text for good, so the set lets none go.
SharedValues<QString>& transactionTexts()
{
    static SharedValues<QString> texts(0);
    return texts;
}

// Each thread has its own pointer. It is null unless a TransactionTextsNearby lives on that
// thread, and it doesn't own what it points to.
thread_local SharedValuesNearby<QString>* t_nearbyTexts = nullptr;

}  // namespace

QString sharedTransactionText(const QString& text)
{
    // Empty and null texts are returned unchanged, which keeps the two apart and out of the set.
    if (text.isEmpty())
        return text;
    // With a TransactionTextsNearby on this thread the lookup goes through its own store,
    // otherwise straight to the set common to all threads.
    return t_nearbyTexts ? t_nearbyTexts->share(text) : transactionTexts().share(text);
}

TransactionTextsNearby::TransactionTextsNearby()
{
    // A second object on the same thread does nothing and leaves m_nearby empty, so the outer one
    // stays in charge until its own end.
    if (t_nearbyTexts)
        return;
    m_nearby = std::make_unique<SharedValuesNearby<QString>>(transactionTexts());
    t_nearbyTexts = m_nearby.get();
}

TransactionTextsNearby::~TransactionTextsNearby()
{
    // Only the object that set the pointer clears it. It must end on the thread that made it, as
    // the pointer is that thread's own; cleared here, the pointer isn't left aimed at the store
    // that goes with this object.
    if (m_nearby)
        t_nearbyTexts = nullptr;
}

bool StatusEntry::Save(QDataStream& out) const
{
    writeRecord(out, *this);
    return streamOk(out);
}

bool StatusEntry::Load(QDataStream& in)
{
    readRecord(in, *this);
    return streamOk(in);
}

bool AbsenceEntry::Save(QDataStream& out) const
{
    writeRecord(out, *this);
    return streamOk(out);
}

bool AbsenceEntry::Load(QDataStream& in)
{
    readRecord(in, *this);
    return streamOk(in);
}

bool CPlayer::Save(QDataStream& out) const
{
    // One body for a plain stream, the record writer and the compact writer; the parameter hides
    // the outer `out` on purpose. The order of the items is the file format: any change here needs
    // the same change in Load, with a version test there.
    const auto fields = [this](auto& out) {
        // The name, birth date and picture helpers take a QDataStream, so they are given the
        // stream beneath the writer.
        SaveNameIds(streamOf(out));
        SaveBirthDate(streamOf(out));
        out << nation << secondNation << thirdNation;
        out << birthCity << personValue1 << personValue2 << personValue3 << teamId << personValue4;
        out << contentment << happiness << id;
        out << HistoricalId << HistoricalName << HistoricalTeam;
        out << weight << height << Shoots;
        writeValues(out, PositionRatings);
        out << PositionCount << JerseyNumber << InUse << FranchiseId << RosterStatus << Dressed;
        writeValues(out, DraftHistory);
        // The count follows the values it belongs to, so Load has to hold the draft values aside
        // until it has read this.
        out << DraftHistoryCount << Reputation << Fitness << InjuryId << InjuryDaysLeft << InjuryDate
            << InjuryRecovering << InjuryOnHold;

        out << int32_t(Contracts.size());
        for (const Contract& contract : Contracts)
            writeContractRecord(out, contract);

        out << StoredValueB << NoTradeTeamCount << WantedTerminationLeague << PrefersStrongerLeague << AcceptsTwoWay
            << DemandMode;
        out << BigGames << Consistency << Greed << Adaptability << Loyalty << Coachability << Aging << Sportmanship
            << PassShootTendency;
        out << Aggression << Bravery << Determination << Teamplayer << Leadership << Temperament << Professionalism
            << Ambition;
        out << Acceleration << Agility << Balance << Speed << Stamina << Strength << Fighting;
        out << Reflexes << GoalieStamina;
        out << Screening << GettingOpen << Passing << Puckhandling << ShootingAccuracy << ShootingRange
            << OffensiveRead;
        out << Checking << Faceoffs << Hitting << Positioning << ShotBlocking << Stickchecking << DefensiveRead;
        out << GPositioning << GPassing << GPokecheck << Blocker << Glove << Rebound << Recovery << GPuckhandling
            << LowShots;
        out << MentalToughness << GSkating;
        out << DefensivePotential << OffensivePotential << GoaliePotential;
        writeArray(out, DevelopmentCounters);
        out << InjuryProneness << ProneLeg << ProneTorso << ProneArm << ProneHead;
        writeValues(out, InjuryHistory);
        out << InjuryHistoryCount << ContractState << InjuredReserveDaysLeft;

        out << int32_t(LeagueRights.size());
        for (const LeagueRightsEntry& entry : LeagueRights)
            out << entry.LeagueId << entry.TeamId;
        // Stored as three numbers, unlike the other dates in this record, and read back with
        // readDateParts.
        writeDateParts(out, WaiverDate);
        out << WaiverClaimTeam;

        // `out` is a reference, so its type is stripped to the bare stream type before the test.
        // The compact form stores season lines field by field; the stat lines write themselves in
        // either form.
        if constexpr (compactForm<std::decay_t<decltype(out)>>) {
            writeCompactLines(out, SkaterSeasonLines,
                              [](SkaterSeasonLine& l, auto& f) { season_line_fields::skaterSeasonFields(l, f); });
            writeCompactLines(out, GoalieSeasonLines, [](GoalieSeasonLine& l, auto& f) {
                // Writing always includes the extra value. Load decides by the version whether a
                // file has it.
                season_line_fields::goalieSeasonFields(l, f, true);
            });
            QDataStream& lines = streamOf(out);
            writeOwnedLines(lines, SkaterStatLines);
            writeOwnedLines(lines, GoalieStatLines);
        } else {
            QDataStream& lines = streamOf(out);  // each line writes itself as one block
            writeOwnedLines(lines, SkaterSeasonLines);
            writeOwnedLines(lines, GoalieSeasonLines);
            writeOwnedLines(lines, SkaterStatLines);
            writeOwnedLines(lines, GoalieStatLines);
        }

        out << SignedTeam << JuniorStatus << IsSlotFree() << retired << Position;
        out << HistDebutYear << HistBreakthroughYear << HistPrimeYear << HistDeclineYear << HistLateYear << HistOffence
            << HistDefence << HistGoalie << HistPhysical << HistMental;
        out << TemplateIndex << MentalLevel << PhysicalLevel << OffenceLevel << DefenceLevel << GoalieLevel;
        writeValues(out, OfferTeams);
        out << WaiverFlags[0] << WaiverFlags[1] << AwaitingAnswer;
        writeValues(out, AskingSalaries);
        out << LapsingCount << LapsingCountDate;
        writeArray(out, DevelopmentRates);
        out << PendingTeam << PendingTeam2 << RetirementDate << UnrestrictedAtEnd << PendingLeague << PendingFlag;
        out << Overall << PotentialOverall << DefaultNumber << PendingCount << Ability << PotentialRating
            << ScoutingError << TradedThisSeason;
        writeArray(out, ReviewFlags);
        out << StoredValueA << JuniorTeamLeague << LinkedId;
        writeArray(out, Training.FirstFlags);
        writeArray(out, Training.FirstValues);
        writeArray(out, Training.SecondFlags);
        writeArray(out, Training.SecondValues);
        writeArray(out, Training.LastFlags);
        SavePictureFields(streamOf(out));
        out << StoredValueC;
        writeArray(out, TemplateCounters);
        out << CreatedYear;
        writeArray(out, GrowthRates);
        out << HappinessModifierCount;
        writeValues(out, HappinessModifiers);
        writeArray(out, DeclineBalances);
        out << PeakAgeMonths << PhysicalPeakAgeMonths << MentalPeakAgeMonths << PrimeAgeMonths;
        writeValueRecords(out, Transactions);
        out << IceTimeCounter << MoveReluctance << MoveFlag << Role << SecondRole << Condition << CurveFlag
            << JuniorValue;
        writeArray(out, BaseGrowthRates);
        out << LineupChanged << StoredFlag << RoleDate;
        writeValueRecords(out, Absences);
        out << NationalTeamIndex;
        writeValueRecords(out, StatusEntries);
        out << InjuryStage << PotentialSurprise << SeasonFlag << StreakCounter << PreferredNumber << Nickname2
            << StoredValueD << WaiverSeason << AgingGrowthStopped << PlacementMarker << InjuryReplacement
            << PostseasonCounter;
        writeArray(out, DevelopmentPoints);
        // The newest item and the last of the record. A further one belongs after it, read in Load
        // behind a test for its version.
        out << int32_t(NumberProposal);
    };
    // The form is chosen here and not recorded by this method, so Load must run with the same
    // compact setting. Outside the compact form, the record writer is used for a working stream
    // with the default encoding, and any other stream takes the items one by one.
    if (CompactPlayerRecords::active()) {
        record_codec::CompactWriter writer(out);
        fields(writer);
        writer.flush();
    } else if (record_codec::defaultEncoding(out) && streamOk(out)) {
        record_codec::Writer writer(out);
        fields(writer);
        // Flushed before the status is asked below, so that the answer covers the end of the
        // record too.
        writer.flush();
    } else {
        fields(out);
    }
    return streamOk(out);
}

// Reads the record as the given record version laid it out. Items marked with a version exist only in
// records of that version or later; the values that older versions carried and newer ones dropped are
// read and discarded where they stood.
bool CPlayer::Load(QDataStream& in, int32_t version)
{
    // Mirrors the body in Save item by item, with the version tests added. A single item too many
    // or too few shifts all that follows.
    const auto fields = [this, version](auto& in) {
        LoadNameIds(streamOf(in));
        // The helper has read from the stream beneath the reader, so the reader must pick up from
        // where the helper stopped. The same call follows each such direct read below.
        resumeAfter(in);
        LoadBirthDate(streamOf(in));
        resumeAfter(in);
        in >> nation >> secondNation >> thirdNation;
        in >> birthCity >> personValue1 >> personValue2 >> personValue3 >> teamId >> personValue4;
        in >> contentment >> happiness >> id;
        in >> HistoricalId >> HistoricalName >> HistoricalTeam;
        in >> weight >> height >> Shoots;

        // Each stored rating replaces the default at its place; values past the six rows are dropped.
        const int32_t ratingCount = readCount(in, 2);
        // Ratings without a row are still read, as skipping them would leave their bytes to be
        // taken for PositionCount.
        for (int32_t i = 0; i < ratingCount && streamOk(in); ++i) {
            uint16_t rating = 0;
            in >> rating;
            if (i < PositionRatings.size())
                PositionRatings[i] = rating;
        }
        in >> PositionCount >> JerseyNumber >> InUse >> FranchiseId >> RosterStatus >> Dressed;

        // Kept aside because the number of rows that limits it, DraftHistoryCount, comes later in
        // the record.
        QVector<int32_t> draftValues;
        readValues(in, 4, draftValues);
        in >> DraftHistoryCount >> Reputation >> Fitness;
        // With a count of 2, the first two rows' worth of values stay and the rest is cut off.
        const int rowValues = kDraftHistoryColumns * DraftHistoryCount;
        if (draftValues.size() > rowValues) {
            // Happens just for a list longer than its rows: values below -1 become -1, so -5 turns
            // into -1. A list that fits is taken as it stands.
            for (int32_t& value : draftValues)
                if (value < -1)
                    value = -1;
            draftValues.resize(rowValues);
        }
        DraftHistory = draftValues;

        in >> InjuryId >> InjuryDaysLeft;
        InjuryDate = readDate(in);
        in >> InjuryRecovering;
        // Read to move past it; leaving it out would make InjuryOnHold start two bytes early in
        // the older records.
        if (version < 10) {
            uint16_t dropped = 0;
            in >> dropped;
        }
        in >> InjuryOnHold;

        const int32_t contractCount = readCount(in, kMinContractBytes);
        // The list is held at its length: a retired player's contracts are kept for good. A damaged count is
        // not trusted with more than a career's worth in advance.
        Contracts.reserve(Contracts.size() + std::min<int32_t>(contractCount, 256));
        for (int32_t i = 0; i < contractCount && streamOk(in); ++i) {
            // Appended first and filled in place, which spares a copy. The reference is taken anew
            // for each contract, since the next append may move the list's contents.
            Contracts.append(Contract());
            Contract& read = Contracts.last();
            readContractRecord(in, read);
            // Replaces the table just read by the one sharedSalaryTable gives for it, before the
            // next contract is read.
            read.Salaries = sharedSalaryTable(read.Salaries);
        }

        in >> StoredValueB >> NoTradeTeamCount >> WantedTerminationLeague >> PrefersStrongerLeague >> AcceptsTwoWay
            >> DemandMode;
        in >> BigGames >> Consistency >> Greed >> Adaptability >> Loyalty >> Coachability >> Aging >> Sportmanship
            >> PassShootTendency;
        in >> Aggression >> Bravery >> Determination >> Teamplayer >> Leadership >> Temperament >> Professionalism
            >> Ambition;
        in >> Acceleration >> Agility >> Balance >> Speed >> Stamina >> Strength >> Fighting;
        in >> Reflexes >> GoalieStamina;
        in >> Screening >> GettingOpen >> Passing >> Puckhandling >> ShootingAccuracy >> ShootingRange >> OffensiveRead;
        in >> Checking >> Faceoffs >> Hitting >> Positioning >> ShotBlocking >> Stickchecking >> DefensiveRead;
        in >> GPositioning >> GPassing >> GPokecheck >> Blocker >> Glove >> Rebound >> Recovery >> GPuckhandling
            >> LowShots;
        in >> MentalToughness >> GSkating;
        in >> DefensivePotential >> OffensivePotential >> GoaliePotential;
        readArray(in, DevelopmentCounters);
        in >> InjuryProneness >> ProneLeg >> ProneTorso >> ProneArm >> ProneHead;

        // The history keeps small non-negative numbers: the low 16 bits.
        QVector<int32_t> injuryValues;
        // The file holds 32-bit values, so they are read as such and narrowed afterwards; reading
        // them narrower would lose the place in the stream.
        readValues(in, 4, injuryValues);
        InjuryHistory.reserve(InjuryHistory.size() + injuryValues.size());
        // Larger or negative numbers are cut, not refused: 70000 becomes 4464 and -1 becomes
        // 65535.
        for (int32_t value : injuryValues)
            InjuryHistory.append(value & 0xFFFF);
        in >> InjuryHistoryCount >> ContractState >> InjuredReserveDaysLeft;

        // Through SetLeagueRightsTeam: a pair without a team removes, a repeated league keeps the last team.
        const int32_t rightsCount = readCount(in, 8);
        // For the reasons above, LeagueRights may end up shorter than rightsCount.
        for (int32_t i = 0; i < rightsCount && streamOk(in); ++i) {
            int32_t league = -1, team = -1;
            in >> league >> team;
            SetLeagueRightsTeam(league, team);
        }
        WaiverDate = readDateParts(in);
        in >> WaiverClaimTeam;

        if constexpr (compactForm<std::decay_t<decltype(in)>>) {
            readCompactLines(in, SkaterSeasonLines,
                             [](SkaterSeasonLine& l, auto& f) { season_line_fields::skaterSeasonFields(l, f); });
            // Fixed once for the whole list, so the field list asks for the extra value in all the
            // goalie lines or in none.
            const bool withExtraValue = version >= kGoalieSeasonLineExtraValueVersion;
            readCompactLines(in, GoalieSeasonLines, [withExtraValue](GoalieSeasonLine& l, auto& f) {
                season_line_fields::goalieSeasonFields(l, f, withExtraValue);
            });
            // The stat lines load themselves from the stream and take the version, since their own
            // layout may depend on it.
            QDataStream& lines = streamOf(in);
            readOwnedLines(lines, version, SkaterStatLines);
            readOwnedLines(lines, version, GoalieStatLines);
        } else {
            QDataStream& lines = streamOf(in);  // each line reads itself as one block
            readOwnedLines(lines, version, SkaterSeasonLines);
            readOwnedLines(lines, version, GoalieSeasonLines);
            readOwnedLines(lines, version, SkaterStatLines);
            readOwnedLines(lines, version, GoalieStatLines);
        }
        // Serves both branches, as each ends with lines read directly from the stream.
        resumeAfter(in);

        // Saved from IsSlotFree() and put back through SetSlotFree, so there is no field to read
        // into. The end of Load uses it again for InUse.
        bool slotFree = false;
        in >> SignedTeam >> JuniorStatus >> slotFree >> retired >> Position;
        SetSlotFree(slotFree);
        // Other records index position tables with it: anything but none or a position means a damaged record.
        if (streamOk(in) && (Position < -1 || Position >= POSITION_COUNT))
            in.setStatus(QDataStream::ReadCorruptData);

        in >> HistDebutYear >> HistBreakthroughYear >> HistPrimeYear >> HistDeclineYear >> HistLateYear >> HistOffence
            >> HistDefence >> HistGoalie >> HistPhysical >> HistMental;
        in >> TemplateIndex >> MentalLevel >> PhysicalLevel >> OffenceLevel >> DefenceLevel >> GoalieLevel;
        readValues(in, 4, OfferTeams);
        in >> WaiverFlags[0] >> WaiverFlags[1] >> AwaitingAnswer;
        readValues(in, 4, AskingSalaries);
        in >> LapsingCount;
        LapsingCountDate = readDate(in);
        readArray(in, DevelopmentRates);
        in >> PendingTeam >> PendingTeam2;
        RetirementDate = readDate(in);
        in >> UnrestrictedAtEnd >> PendingLeague >> PendingFlag;
        in >> Overall >> PotentialOverall >> DefaultNumber >> PendingCount >> Ability >> PotentialRating
            >> ScoutingError >> TradedThisSeason;
        // The oldest records carry the scout reports inside the player; from version 2 on they
        // aren't part of this record, and SaveScoutReports writes them separately.
        if (version < 2) {
            LoadScoutReports(streamOf(in), version);
            resumeAfter(in);
        }
        readArray(in, ReviewFlags);
        in >> StoredValueA >> JuniorTeamLeague >> LinkedId;
        readArray(in, Training.FirstFlags);
        readArray(in, Training.FirstValues);
        readArray(in, Training.SecondFlags);
        readArray(in, Training.SecondValues);
        readArray(in, Training.LastFlags);
        LoadPictureFields(streamOf(in));
        resumeAfter(in);
        // A dropped number, then a dropped list with its count: a count of 3 means three more
        // 4-byte values to pass over.
        if (version < 17) {
            int32_t dropped = 0;
            in >> dropped;
            const int32_t droppedCount = readCount(in, 4);
            for (int32_t i = 0; i < droppedCount && streamOk(in); ++i)
                in >> dropped;
        }
        in >> StoredValueC;
        if (version < 9) {
            double dropped = 0.0;
            in >> dropped;
        }
        readArray(in, TemplateCounters);
        in >> CreatedYear;
        readArray(in, GrowthRates);
        in >> HappinessModifierCount;
        readValues(in, 2, HappinessModifiers);
        readArray(in, DeclineBalances);
        in >> PeakAgeMonths >> PhysicalPeakAgeMonths >> MentalPeakAgeMonths >> PrimeAgeMonths;
        readValueRecords(in, kMinTransactionBytes, Transactions);
        in >> IceTimeCounter >> MoveReluctance >> MoveFlag;
        // This flag stood between MoveFlag and Role, which is why the reads around it are split.
        if (version < 21) {
            bool dropped = false;
            in >> dropped;
        }
        in >> Role >> SecondRole >> Condition >> CurveFlag >> JuniorValue;
        readArray(in, BaseGrowthRates);
        in >> LineupChanged >> StoredFlag;
        RoleDate = readDate(in);
        readValueRecords(in, kMinAbsenceBytes, Absences);
        // From here on, an item the version doesn't have is left alone, so it keeps the value the
        // player had before Load. The tests follow the order in which Save writes the items and
        // can't be rearranged.
        if (version >= 1)
            in >> NationalTeamIndex;
        // The streaks that CPlayer::UpdateStreak keeps. Records before version 4 add none.
        if (version >= 4)
            readValueRecords(in, kMinStatusEntryBytes, StatusEntries);
        if (version >= 6)
            in >> InjuryStage;
        if (version >= 7)
            in >> PotentialSurprise;
        if (version >= 8)
            in >> SeasonFlag;
        if (version >= 12)
            in >> StreakCounter;
        if (version >= 13)
            in >> PreferredNumber;
        if (version >= 16)
            in >> Nickname2;
        if (version >= 20)
            in >> StoredValueD;
        if (version >= 22)
            in >> WaiverSeason;
        if (version >= 23)
            in >> AgingGrowthStopped >> PlacementMarker;
        if (version >= 24)
            in >> InjuryReplacement >> PostseasonCounter;
        if (version >= 25)
            readArray(in, DevelopmentPoints);
        if (version >= 26)
            in >> NumberProposal;
    };
    if (CompactPlayerRecords::active()) {
        // The file's reader gives the compact records a buffer to read from.
        QBuffer* buffer = record_codec::CompactReader::bufferOf(in);
        // Without a buffer no compact record can be read, so the stream is marked as damaged and
        // the player's fields are left as they were.
        if (!buffer) {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        record_codec::CompactReader reader(in, *buffer);
        fields(reader);
    } else {
        record_codec::readFields(in, fields);
    }

    // A free slot can't be in use, whatever the stored flag says. This comes after all fields,
    // because InUse is read well before the slot flag.
    if (IsSlotFree())
        InUse = false;
    return streamOk(in);
}

bool CPlayer::SaveScoutReports(QDataStream& out, const QHash<QString, int32_t>* textPlaces) const
{
    // Null reports are left out of the count and of the writing, as with the stat lines.
    int32_t count = 0;
    for (const ScoutReport* report : ScoutReports)
        if (report)
            ++count;
    out << count;
    for (const ScoutReport* report : ScoutReports)
        if (report)
            report->Save(out, textPlaces);
    return streamOk(out);
}

bool CPlayer::LoadScoutReports(QDataStream& in, int32_t version)
{
    const int32_t count = readCount(in, kMinScoutReportBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        ScoutReport* report = new ScoutReport;
        // The list owns the report before it is read, so a report cut short by a failing stream
        // isn't lost; it stays in the list and the return value tells of the failure.
        ScoutReports.append(report);
        report->Load(in, version);
    }
    return streamOk(in);
}

bool CPlayer::SaveLineChemistry(QDataStream& out) const
{
    // All entries are written, those without a line mate too, so the size can serve as the count
    // directly.
    out << int32_t(LineChemistry.size());
    for (const ChemistryEntry& entry : LineChemistry) {
        // The mate is stored as a flag for the list he is in and his id. Loading uses that id as a
        // place in the list, so ids and places must agree when this is written.
        const bool mateRetired = entry.LineMate && entry.LineMate->InRetiredList != 0;
        // -1 stands for no line mate and comes back as a null pointer.
        const int32_t mateId = entry.LineMate ? entry.LineMate->id : -1;
        out << mateRetired << mateId << entry.Value;
    }
    return streamOk(out);
}

bool CPlayer::LoadLineChemistry(QDataStream& in)
{
    // Both player lists must be filled before this runs, as the mates are looked up at once; a
    // mate not yet in his list would be read as none.
    const int32_t count = readCount(in, kMinChemistryEntryBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        bool mateRetired = false;
        int32_t mateId = -1;
        ChemistryEntry entry;
        in >> mateRetired >> mateId >> entry.Value;
        // An id outside the list gives an entry without a line mate.
        const QList<CPlayer*>& mates = mateRetired ? g_RetiredPlayerList : g_PlayerList;
        // QList::value gives the default for a place outside the list, where indexing would not be
        // allowed: -1 and an id past the end both yield null. The entry is kept with its value
        // either way.
        entry.LineMate = mates.value(mateId, nullptr);
        LineChemistry.append(entry);
    }
    return streamOk(in);
}
