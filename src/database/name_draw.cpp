// Name additions and the name draw over g_NameTable and its per-kind lists.
#include "database/name_draw.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/name_table.h"
#include "world/person.h"

#include <algorithm>

namespace {

// Keeps the per-kind lists addressable for kind 69 even before a table was built or read.
void ensureKinds()
{
    // Both loops only append, so kinds that already have a list or a sum keep their place and
    // content. Without them, indexing with NAME_KIND_USER on a table that was never filled would
    // run past the end.
    while (g_FirstNamesByKind.size() < NAME_KIND_COUNT)
        g_FirstNamesByKind.append(QList<NameEntry*>());
    while (g_LastNamesByKind.size() < NAME_KIND_COUNT)
        g_LastNamesByKind.append(QList<NameEntry*>());
    while (g_FirstNameWeightSums.size() < NAME_KIND_COUNT)
        g_FirstNameWeightSums.append(0);
    while (g_LastNameWeightSums.size() < NAME_KIND_COUNT)
        g_LastNameWeightSums.append(0);
}

// The entry belongs to no list yet and has no id: the caller appends it to g_NameTable and sets
// the id from its place there. The weight of 1 is the amount by which AddFirstName and AddLastName
// raise their kind's sum.
NameEntry* newUserEntry(const QString& text)
{
    auto* entry = new NameEntry;
    entry->name = text;
    entry->kind = NAME_KIND_USER;
    entry->weight = 1;
    return entry;
}

// Weighted pick within one kind's list: the entry whose weight band (s, s + weight] holds x.
NameEntry* pickWeighted(const QList<NameEntry*>& list, int32_t x)
{
    // With weights 3, 0 and 2 the bands are 1-3, none and 4-5: x = 3 gives the first entry, x = 4
    // the third, and an entry of weight 0 is never hit. An x of 0 or above the total gives null.
    int64_t s = 0;
    for (NameEntry* entry : list) {
        const int64_t next = s + entry->weight;
        if (s < x && x <= next)
            return entry;
        s = next;
    }
    return nullptr;
}

NameEntry* pickUniform(bool firstNames)
{
    // The pool is taken from the whole table, so user-typed names take part here, while the
    // weighted draw never reaches their kind. Nicknames and excluded entries stay out.
    QList<NameEntry*> pool;
    for (NameEntry* entry : g_NameTable) {
        if (entry && entry->isFirstName == firstNames && !entry->isNickName && !entry->excluded)
            pool.append(entry);
    }
    const int n = pool.size();
    if (n == 0)
        return nullptr;
    // Valid places end at n - 1, so a draw of n is pulled back onto the last entry: with n = 5, a
    // 5 becomes 4.
    const int at = std::min<int64_t>(n - 1, int64_t(g_Random.randScaled(n)));
    return pool.at(at);
}

bool kindHasList(int kind, const QList<QList<NameEntry*>>& lists, const char* which)
{
    // A kind outside 0-68 is a plain request for the uniform draw and leaves no trace line, unlike
    // a real kind without names.
    if (kind < 0 || kind >= NAME_KIND_USER)
        return false;
    if (kind < lists.size() && !lists.at(kind).isEmpty())
        return true;
    // An ethnicity whose list is missing or empty: the draw falls back to the names of every kind.
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("DrawPersonName -> no %1 names of kind %2").arg(QLatin1String(which)).arg(kind));
    return false;
}

}  // namespace

NameEntry* AddFirstName(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    ensureKinds();
    NameEntry* entry = newUserEntry(text);
    entry->isFirstName = true;
    // The sum has to stay equal to the total weight of the kind's list, because a draw is scaled
    // by the sum and then looked up in the list.
    g_FirstNameWeightSums[NAME_KIND_USER] += 1;
    g_FirstNamesByKind[NAME_KIND_USER].append(entry);
    g_NameTable.append(entry);
    // The id is the entry's place in the table, so it can only be taken after the append.
    entry->id = g_NameTable.size() - 1;
    return entry;
}

NameEntry* AddLastName(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    ensureKinds();
    NameEntry* entry = newUserEntry(text);
    g_LastNameWeightSums[NAME_KIND_USER] += 1;
    g_NameTable.append(entry);
    g_LastNamesByKind[NAME_KIND_USER].append(entry);
    entry->id = g_NameTable.size() - 1;
    return entry;
}

NameEntry* AddNickName(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    NameEntry* entry = newUserEntry(text);
    entry->isNickName = true;
    g_NameTable.append(entry);
    entry->id = g_NameTable.size() - 1;
    return entry;
}

NameEntry* FindNameEntry(const QString& text, bool fromEnd, int kind)
{
    if (text.isEmpty())
        return nullptr;
    const int n = g_NameTable.size();
    for (int k = 0; k < n; ++k) {
        // With three entries and fromEnd, k = 0 reads place 2, so the name added last wins among
        // equal texts.
        NameEntry* entry = g_NameTable.at(fromEnd ? n - 1 - k : k);
        if (entry && nameOrEmpty(entry->name) == text && (kind == -1 || entry->kind == kind))
            return entry;
    }
    return nullptr;
}

// The two names are drawn independently, the first name before the last. Both take numbers from
// g_Random, so another order would give other names from the same generator state.
void DrawPersonName(CPerson* person, int firstNameKind, int lastNameKind)
{
    if (!person)
        return;

    if (kindHasList(firstNameKind, g_FirstNamesByKind, "first")) {
        const int32_t x = int32_t(g_Random.randScaled(g_FirstNameWeightSums.value(firstNameKind)));
        // When no band holds x, the person keeps the first name he came with, and the id test
        // below decides whether he needs the default.
        if (NameEntry* entry = pickWeighted(g_FirstNamesByKind.at(firstNameKind), x))
            person->SetFirstName(entry);
    } else if (NameEntry* entry = pickUniform(true)) {
        person->SetFirstName(entry);
    }
    // Entry 0 and ids beyond any real table count as no name; so does none at all (-1).
    if (person->firstNameId <= 0 || person->firstNameId > 20000000)
        person->SetFirstName(AddFirstName(QStringLiteral("Jim")));

    if (kindHasList(lastNameKind, g_LastNamesByKind, "last")) {
        const int32_t x = int32_t(g_Random.randScaled(g_LastNameWeightSums.value(lastNameKind)));
        if (NameEntry* entry = pickWeighted(g_LastNamesByKind.at(lastNameKind), x))
            person->SetLastName(entry);
    } else if (NameEntry* entry = pickUniform(false)) {
        person->SetLastName(entry);
    }
    if (person->lastNameId <= 0)
        person->SetLastName(AddLastName(QStringLiteral("Unknown")));
}
