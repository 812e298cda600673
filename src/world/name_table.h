// NameEntry, the world's name table file "names.dat" and the generation of a person's name and face group.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPerson;
class QDataStream;

// Name kinds 0-68 come from the name lists; 69 holds names the user typed.
constexpr int NAME_KIND_COUNT = 70;
constexpr int NAME_KIND_USER = 69;

class NameEntry
{
public:
    // The name at this index of g_NameTable; null outside the table.
    static NameEntry* get(int32_t index);
    // The index of the last name of g_NameTable spelt as the text; -1 when none is.
    static int32_t findIndex(const QString& text);

    void Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    QString name;
    int32_t kind = 0;
    int32_t id = 0;  // index in g_NameTable
    int16_t weight = 1;
    bool isFirstName = false;
    bool isNickName = false;
    bool marked = false;  // transient, not stored
    bool excluded = false;
};

// Empties g_NameTable (deleting its entries) and sets the per-kind lists and sums to 70 empty kinds.
void clearNameTable();
// Writes g_NameTable with its per-kind lists and sums as "names.dat".
bool saveNameTable(QDataStream& out);
// Replaces g_NameTable and the per-kind data by the file's content. A damaged or unknown file leaves an
// empty table, writes a trace line and returns false.
bool loadNameTable(QDataStream& in);

// The text, or the shared empty text when it is null or empty.
const QString& nameOrEmpty(const QString& text);

// An ethnic mix as the geography records keep it: (ethnicity, weight) pairs stored flat, and their count.
struct EthnicMix {
    const QList<int32_t>* values = nullptr;
    int32_t pairCount = 0;
};

// Weighted draw of an ethnicity from a mix; -1 when the mix gives none (no pairs, all weights 0).
int32_t drawEthnicity(const EthnicMix& mix);

// Where a person comes from, as GeneratePersonName needs it. The geography records fill it: the mix of
// the state named "Prince Edward Island" (historical games), the mix of the state of the birth city, and
// the nations' mixes by index.
struct NameOrigin {
    bool historical = false;
    EthnicMix historicalStateMix;
    EthnicMix birthStateMix;
    int nationCount = 0;
    EthnicMix (*nationMix)(int nationIndex, const void* context) = nullptr;
    const void* nationContext = nullptr;
};

// Gives the person a first and last name fitting his origin and, when the ethnicity is known, a face group.
void GeneratePersonName(CPerson* person, const NameOrigin& origin);
// GeneratePersonName with the origin the open world gives the person: his birth state's mix, else his
// nations' (historical games: the mix of the state named "Prince Edward Island"). While a DistinctPersonNames
// scope is open, a full name another person holds is drawn again where a few more draws avoid it.
void GenerateWorldPersonName(CPerson* person);
// The face group (1-5) drawn from a row of g_EthnicityList; 0 when the draw exceeds the row's weights.
int32_t drawFaceGroup(int32_t ethnicity);
