// NameEntry records, the "names.dat" file and GeneratePersonName.
#include "world/name_table.h"

#include "foundation/trace_log.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/stream_utils.h"
#include "world/city.h"
#include "world/distinct_person_names.h"
#include "world/nation.h"
#include "world/person.h"
#include "world/person_services.h"
#include "world/state.h"

#include <QtCore/QDataStream>

namespace {

// Holds the program's table of names, saves and loads it, and draws names for persons from it.
// g_NameTable owns the entries, while the lists by kind only point into it, so clearNameTable
// empties them together. Saving and loading must keep one order: entries, last-name lists,
// first-name lists, then the two sets of weight sums. For a person, GenerateWorldPersonName
// collects the origin from the world's states and nations, and GeneratePersonName draws an
// ethnicity from it, then the name, then the face group.
constexpr int32_t NAMES_FILE_VERSION = 0;
// Text length, id, kind, weight and three flags.
constexpr int64_t NAME_ENTRY_MIN_BYTES = 4 + 4 + 4 + 2 + 3;

// Each failed load ends here, so a caller that gets false finds an empty table and never a
// half-read one. The message is built before the call, so it may still quote an entry that the
// clearing deletes.
void failNames(const QString& why)
{
    clearNameTable();
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("loadNameTable"), QStringLiteral("names.dat: %1").arg(why));
}

// Reads one per-kind list of ids; false when a count or an id is not valid for the entries read.
bool readKindList(QDataStream& in, QList<NameEntry*>& list)
{
    const int32_t count = readCount(in, 4);
    if (!streamOk(in))
        return false;
    list.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        in >> id;
        // Ids are checked against the entries already read, which is why the lists can only be
        // read after the whole table.
        if (!streamOk(in) || id < 0 || id >= g_NameTable.size())
            return false;
        list.append(g_NameTable.at(id));
    }
    return true;
}

void writeKindLists(QDataStream& out, const QList<QList<NameEntry*>>& lists)
{
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind) {
        // A missing kind yields an empty list, so the file still carries NAME_KIND_COUNT lists,
        // the number the reader goes through.
        const QList<NameEntry*> list = lists.value(kind);
        out << int32_t(list.size());
        // The reader takes each value as a position in the table; an entry whose id has drifted from its
        // position is written by position, so that the save loads again.
        for (NameEntry* entry : list) {
            // The direct look at the entry's own position spares the usual case indexOf, which
            // searches the table from the front.
            const bool idIsPosition = entry && entry->id >= 0 && entry->id < g_NameTable.size() &&
                                      g_NameTable.at(entry->id) == entry;
            out << int32_t(idIsPosition ? entry->id : g_NameTable.indexOf(entry));
        }
    }
}

}  // namespace

void NameEntry::Save(QDataStream& out) const
{
    // The fields carry no tags, so Load has to read them in this same order and with the same
    // types.
    out << name << id << kind << weight << isNickName << excluded << isFirstName;
}

bool NameEntry::Load(QDataStream& in)
{
    in >> name >> id >> kind >> weight >> isNickName >> excluded >> isFirstName;
    // The result says nothing about the stream; loadNameTable tests the stream itself after each
    // entry.
    return true;
}

void clearNameTable()
{
    qDeleteAll(g_NameTable);
    g_NameTable.clear();
    g_FirstNamesByKind.clear();
    g_LastNamesByKind.clear();
    g_FirstNameWeightSums.clear();
    g_LastNameWeightSums.clear();
    // One empty list and one zero sum per kind are put back because loadNameTable indexes these
    // lists by kind without growing them.
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind) {
        g_FirstNamesByKind.append(QList<NameEntry*>());
        g_LastNamesByKind.append(QList<NameEntry*>());
        g_FirstNameWeightSums.append(0);
        g_LastNameWeightSums.append(0);
    }
}

bool saveNameTable(QDataStream& out)
{
    out << NAMES_FILE_VERSION << int32_t(g_NameTable.size());
    for (const NameEntry* entry : g_NameTable)
        entry->Save(out);
    writeKindLists(out, g_LastNamesByKind);
    writeKindLists(out, g_FirstNamesByKind);
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind)
        out << g_LastNameWeightSums.value(kind);
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind)
        out << g_FirstNameWeightSums.value(kind);
    return streamOk(out);
}

bool loadNameTable(QDataStream& in)
{
    clearNameTable();
    int32_t version = -1;
    in >> version;
    if (!streamOk(in) || version < 0 || version > NAMES_FILE_VERSION) {
        failNames(QStringLiteral("unknown record version %1").arg(version));
        return false;
    }
    const int32_t count = readCount(in, NAME_ENTRY_MIN_BYTES);
    if (!streamOk(in)) {
        failNames(QStringLiteral("damaged entry count"));
        return false;
    }
    g_NameTable.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = new NameEntry;
        entry->Load(in);
        // The entry joins the table before the stream is tested, so that failNames deletes it too
        // when it was read only in part.
        g_NameTable.append(entry);
        if (!streamOk(in)) {
            failNames(QStringLiteral("ends inside entry %1 of %2").arg(i).arg(count));
            return false;
        }
        // The name lists below and every person's name links refer to entries by id as their position.
        if (entry->id != i) {
            failNames(QStringLiteral("entry %1 has the id %2").arg(i).arg(entry->id));
            // The bytes themselves were readable, so the stream is marked corrupt by hand for
            // callers that look at its status.
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind) {
        if (!readKindList(in, g_LastNamesByKind[kind])) {
            failNames(QStringLiteral("damaged last-name list of kind %1").arg(kind));
            return false;
        }
    }
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind) {
        if (!readKindList(in, g_FirstNamesByKind[kind])) {
            failNames(QStringLiteral("damaged first-name list of kind %1").arg(kind));
            return false;
        }
    }
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind)
        in >> g_LastNameWeightSums[kind];
    for (int kind = 0; kind < NAME_KIND_COUNT; ++kind)
        in >> g_FirstNameWeightSums[kind];
    if (!streamOk(in)) {
        failNames(QStringLiteral("ends inside the weight sums"));
        return false;
    }
    return true;
}

const QString& nameOrEmpty(const QString& text)
{
    // Text that is not empty comes back as a reference to the argument itself, so the result must
    // not outlive it.
    return text.isEmpty() ? g_EmptyString : text;
}

// The mix is a flat list of pairs, ethnicity then weight. With 3, 70, 5, 30 the sum is 100; a
// random 0.82 gives t = 82, which is not below 70 but is below 100, so the answer is 5. An empty
// mix, or weights that sum to 0, give -1.
int32_t drawEthnicity(const EthnicMix& mix)
{
    if (!mix.values || mix.pairCount <= 0)
        return -1;
    // The stored pair count is capped by what the list holds: five values make two pairs and the
    // odd last one is not read.
    const int pairs = std::min<int>(mix.pairCount, mix.values->size() / 2);
    uint16_t sum = 0;
    for (int i = 0; i < pairs; ++i)
        sum = uint16_t(sum + mix.values->at(2 * i + 1));
    const uint16_t t = uint16_t(int64_t(g_Random.rand() * sum));
    uint16_t running = 0;
    for (int i = 0; i < pairs; ++i) {
        running = uint16_t(running + mix.values->at(2 * i + 1));
        if (t < running)
            return mix.values->at(2 * i);
    }
    return -1;
}

// The weights are thousandths. With 600 and 300, r = 750 passes the first group and falls within
// 900, so group 2; r = 950 lies beyond the total and gives 0, as does an ethnicity outside the
// list.
int32_t drawFaceGroup(int32_t ethnicity)
{
    const QVector<uint16_t> weights = g_EthnicityList.value(ethnicity);
    const int32_t r = int32_t(g_Random.rand() * 1000.0 + 1.0);
    int32_t total = 0;
    for (int group = 1; group <= 5 && group <= weights.size(); ++group) {
        total += weights.at(group - 1);
        if (r <= total)
            return group;
    }
    return 0;
}

void GeneratePersonName(CPerson* person, const NameOrigin& origin)
{
    if (!person)
        return;
    // The replacement index can itself lie past the last nation, so the nation is tested against
    // nationCount again before its mix is asked for.
    int nation = person->nation < origin.nationCount ? person->nation : 174;
    int32_t ethnicity = -1;

    if (origin.historical)
        ethnicity = drawEthnicity(origin.historicalStateMix);
    else
        ethnicity = drawEthnicity(origin.birthStateMix);

    // The nation counts only when the state mix gave nothing. A valid second nation takes over in
    // half of the cases; without one no random number is used up, as the && stops first.
    if (ethnicity == -1) {
        if (person->secondNation < origin.nationCount && int(g_Random.rand() * 100.0) < 50)
            nation = person->secondNation;
        if (nation < origin.nationCount && origin.nationMix)
            ethnicity = drawEthnicity(origin.nationMix(nation, origin.nationContext));
    }

    // Without an ethnicity the draw takes the names of every kind.
    if (ethnicity == -1 && g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("GeneratePersonName -> no ethnicity, names of every kind"));
    DrawPersonName(person, ethnicity, ethnicity);

    // The face group is drawn from the same ethnicity as the name. Without a valid ethnicity the
    // person keeps the face value already there.
    if (ethnicity >= 0 && ethnicity < g_EthnicityList.size()) {
        const int32_t group = drawFaceGroup(ethnicity);
        person->faceEthnicity = group;
        if (group == 0 && g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("GeneratePersonName -> Ethnicity Not Set"));
    }
}

namespace {

EthnicMix mixOfNation(int nationIndex, const void*)
{
    const Nation* n = g_NationList.value(nationIndex, nullptr);
    // The mix points into the nation and copies nothing. An index without a nation gives an empty
    // mix, which drawEthnicity answers with -1.
    return n ? EthnicMix{&n->ethnicMix, n->ethnicPairCount} : EthnicMix{};
}

}  // namespace

void GenerateWorldPersonName(CPerson* person)
{
    if (!person)
        return;
    NameOrigin origin;
    origin.historical = worldGameMode() == 2;
    if (origin.historical) {
        for (const State* state : qAsConst(g_StateList)) {
            if (state && state->name == QLatin1String("Prince Edward Island")) {
                origin.historicalStateMix = {&state->ethnicMix, state->ethnicPairCount};
                break;
            }
        }
    }
    const City* city = person->birthCity >= 0 ? g_CityList.value(person->birthCity, nullptr) : nullptr;
    // With no birth city, or a city without a state, the birth mix is left unset and the nation
    // decides.
    if (const State* state = city ? city->GetState() : nullptr)
        origin.birthStateMix = {&state->ethnicMix, state->ethnicPairCount};
    origin.nationCount = g_NationList.size();
    origin.nationMix = &mixOfNation;
    if (!DistinctPersonNames::active()) {
        GeneratePersonName(person, origin);
        return;
    }
    // A full name someone already holds is drawn again, a few times at most: a small name list keeps its
    // repeats rather than draw on and on. A draw that meets no holder takes the same numbers as before.
    constexpr int kDraws = 6;
    DistinctPersonNames::readWorld();
    // Each round draws ethnicity and face group anew along with the name. After the sixth draw the
    // person keeps that last name even if it is taken.
    for (int draw = 0; draw < kDraws; ++draw) {
        GeneratePersonName(person, origin);
        if (!DistinctPersonNames::taken(*person))
            break;
    }
    // Reached with a free name and with a repeated one alike, so the name finally kept is the one
    // noted, and not those drawn and dropped before it.
    DistinctPersonNames::note(*person);
}
