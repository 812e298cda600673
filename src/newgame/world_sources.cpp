// Reading the world's readable geography sources into continent, nation, state, city and region records.
#include "newgame/world_sources.h"

#include "newgame/world_sources_csv.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QDir>
#include <QtCore/QHash>

#include <limits>

QString SourceProblem::text() const
{
    // A line of 0 or less means the problem belongs to the file as a whole, so it reads
    // "states.csv: rule"; with a line it reads "states.csv:7: rule".
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(file, rule);
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(rule);
}

WorldGeography::~WorldGeography()
{
    clear();
}

void WorldGeography::clear()
{
    // Records are deleted in the reverse of their reading order, so regions, which point at
    // cities, states and nations, go first.
    qDeleteAll(regions);
    qDeleteAll(cities);
    qDeleteAll(states);
    qDeleteAll(nations);
    qDeleteAll(continents);
    // qDeleteAll leaves the pointers in the lists. They have to be emptied because clear can run
    // again, from the destructor or the next read, and would delete the same records twice.
    regions.clear();
    cities.clear();
    states.clear();
    nations.clear();
    continents.clear();
}

namespace {

using world_sources::CsvTable;
using world_sources::readCsvTable;

// The reader of one table: fields by header name, numbers checked, the first failure kept.
class RowReader
{
public:
    RowReader(const CsvTable& table, SourceProblem& problem) : m_table(table), m_problem(problem) {}

    // False (with the problem set) when a column the table needs is missing.
    bool hasColumns(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            if (!m_table.header.contains(QLatin1String(name))) {
                m_problem = {m_table.file, 1, QStringLiteral("no column \"%1\"").arg(QLatin1String(name))};
                return false;
            }
        }
        return true;
    }

    QString text(int row, const char* column) const
    {
        // A missing column or a row that is too short gives an empty text instead of an error. For
        // a number that empty text then fails to convert, while a name or abbreviation simply
        // stays empty.
        const int at = m_table.header.indexOf(QLatin1String(column));
        const QStringList& fields = m_table.rows.at(row);
        return at >= 0 && at < fields.size() ? fields.at(at) : QString();
    }

    bool integer(int row, const char* column, int64_t& value)
    {
        bool ok = false;
        // The value is overwritten even when the text is no number; it is 0 then, and callers must
        // go by the result.
        value = text(row, column).toLongLong(&ok);
        return ok || fail(row, QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(column)));
    }

    bool int32(int row, const char* column, int32_t& value)
    {
        // The number is read in 64 bits first, so that the two failures can be told apart: "abc"
        // is not a whole number, while 3000000000 is one but lies outside 32 bits. On failure the
        // caller's value is left untouched.
        int64_t wide = 0;
        if (!integer(row, column, wide))
            return false;
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
            return fail(row, QStringLiteral("\"%1\" is outside 32 bits").arg(QLatin1String(column)));
        value = int32_t(wide);
        return true;
    }

    bool real(int row, const char* column, double& value)
    {
        bool ok = false;
        // QString reads numbers in the C locale, so the source needs a decimal point whatever the
        // language of the system.
        value = text(row, column).toDouble(&ok);
        return ok || fail(row, QStringLiteral("\"%1\" is not a number").arg(QLatin1String(column)));
    }

    // Space-separated "ethnicity:weight" pairs into a flat list.
    bool mix(int row, const char* column, QList<int32_t>& flat, int32_t& pairs)
    {
        // The text "3:70 5:30" becomes the flat list 3, 70, 5, 30 with a pair count of 2. An empty
        // field is valid and gives an empty list with count 0.
        flat.clear();
        pairs = 0;
        const QStringList items = text(row, column).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& item : items) {
            const QStringList parts = item.split(QLatin1Char(':'));
            bool okE = false;
            bool okW = false;
            // An item without exactly one colon is not converted at all, which leaves both flags
            // false, so "3" and "3:70:1" fail in the same test as "3:x".
            const int ethnicity = parts.size() == 2 ? parts.at(0).toInt(&okE) : 0;
            const int weight = parts.size() == 2 ? parts.at(1).toInt(&okW) : 0;
            if (!okE || !okW)
                return fail(row, QStringLiteral("\"%1\" is not an ethnicity:weight pair").arg(item));
            flat << ethnicity << weight;
            // The count rises together with the two values, so the flat list is twice as long as
            // the pair count, even when a later item fails.
            ++pairs;
        }
        return true;
    }

    bool fail(int row, const QString& rule)
    {
        // The result is always false, so a check can record its problem and leave in one return
        // statement. The readers stop at once, which is why the first failure is the one that
        // remains.
        m_problem = {m_table.file, m_table.lineOf(row), rule};
        return false;
    }

    int rowCount() const { return m_table.rows.size(); }

private:
    // Both are references, so the table and the problem must outlive the reader; the functions
    // below keep the table as a local declared before it.
    const CsvTable& m_table;
    SourceProblem& m_problem;
};

bool readTable(const QString& folder, const QString& name, CsvTable& table, SourceProblem& problem)
{
    QString error;
    int line = 0;
    if (readCsvTable(QDir(folder).filePath(name), table, error, line))
        return true;
    // The problem carries the bare file name without the folder. The line stays 0 unless the CSV
    // reader sets it.
    problem = {name, line, error};
    return false;
}

bool readContinents(const QString& folder, WorldGeography& out, SourceProblem& problem)
{
    CsvTable table;
    if (!readTable(folder, QStringLiteral("continents.csv"), table, problem))
        return false;
    RowReader rows(table, problem);
    if (!rows.hasColumns({"id", "name"}))
        return false;
    for (int r = 0; r < rows.rowCount(); ++r) {
        int64_t id = 0;
        if (!rows.integer(r, "id", id))
            return false;
        // Nations name their continent by position, so the ids must run 0, 1, 2 without gaps; a
        // file starting at 1 fails on its first row.
        if (id != r)
            return rows.fail(r, QStringLiteral("id %1 where the position is %2").arg(id).arg(r));
        // The record is created only after the row has passed its checks, so the early returns
        // above leave nothing to free.
        auto* continent = new Continent;
        continent->id = uint16_t(id);
        continent->name = rows.text(r, "name");
        out.continents.append(continent);
    }
    return true;
}

bool readNations(const QString& folder, WorldGeography& out, SourceProblem& problem)
{
    CsvTable table;
    if (!readTable(folder, QStringLiteral("nations.csv"), table, problem))
        return false;
    RowReader rows(table, problem);
    if (!rows.hasColumns({"id", "name", "abbreviation", "continent", "population", "talent_shares", "ethnic_mix"}))
        return false;
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* nation = new Nation;
        // The nation joins the list before its fields are read. When a later check fails, the
        // half-filled record is then already owned by the geography and is freed with it.
        out.nations.append(nation);
        int64_t id = 0;
        int64_t continent = 0;
        if (!rows.integer(r, "id", id) || !rows.integer(r, "continent", continent) ||
            !rows.int32(r, "population", nation->population) ||
            !rows.mix(r, "ethnic_mix", nation->ethnicMix, nation->ethnicPairCount))
            return false;
        // States and regions name nations by position, so a nation's id is its position.
        if (id != r)
            return rows.fail(r, QStringLiteral("id %1 where the position is %2").arg(id).arg(r));
        // The range is checked on the 64-bit value, before the cast to 16 bits below could turn -1
        // into a large index.
        if (continent < 0 || continent >= out.continents.size())
            return rows.fail(r, QStringLiteral("no continent %1").arg(continent));
        nation->id = nation->index = r;
        nation->continentIndex = uint16_t(continent);
        nation->name = rows.text(r, "name");
        nation->abbreviation = rows.text(r, "abbreviation");
        const QStringList shares = rows.text(r, "talent_shares").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The count is checked before the loop, which writes by position into an array of that
        // size. Fewer shares are allowed and leave the remaining places as the constructor set
        // them.
        if (shares.size() > Nation::kTalentShareCount)
            return rows.fail(r, QStringLiteral("more than %1 talent shares").arg(Nation::kTalentShareCount));
        for (int k = 0; k < shares.size(); ++k) {
            bool ok = false;
            nation->talentShares[k] = shares.at(k).toDouble(&ok);
            if (!ok)
                return rows.fail(r, QStringLiteral("talent share \"%1\" is not a number").arg(shares.at(k)));
        }
    }
    return true;
}

bool readStates(const QString& folder, WorldGeography& out, QHash<int32_t, int32_t>& stateById,
                SourceProblem& problem)
{
    CsvTable table;
    if (!readTable(folder, QStringLiteral("states.csv"), table, problem))
        return false;
    RowReader rows(table, problem);
    if (!rows.hasColumns({"id", "nation", "name", "abbreviation", "population", "ethnic_mix"}))
        return false;
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* state = new State;
        // As with the nations, the state is appended first so that a failing row leaves no record
        // without an owner.
        out.states.append(state);
        if (!rows.int32(r, "id", state->id) || !rows.int32(r, "nation", state->nationIndex) ||
            !rows.int32(r, "population", state->population) ||
            !rows.mix(r, "ethnic_mix", state->ethnicMix, state->ethnicPairCount))
            return false;
        // Nation ids were checked to equal their positions, so the number from the file can serve
        // directly as an index.
        if (state->nationIndex < 0 || state->nationIndex >= out.nations.size())
            return rows.fail(r, QStringLiteral("no nation %1").arg(state->nationIndex));
        if (stateById.contains(state->id))
            return rows.fail(r, QStringLiteral("state id %1 twice").arg(state->id));
        // State ids may be any distinct numbers, unlike nation ids, so this table turns an id into
        // a position. The row number is that position, because each row appends exactly one state
        // to a list that started empty.
        stateById.insert(state->id, r);
        state->name = rows.text(r, "name");
        state->abbreviation = rows.text(r, "abbreviation");
    }
    return true;
}

bool readCities(const QString& folder, WorldGeography& out, const QHash<int32_t, int32_t>& stateById,
                SourceProblem& problem)
{
    CsvTable table;
    if (!readTable(folder, QStringLiteral("cities.csv"), table, problem))
        return false;
    RowReader rows(table, problem);
    if (!rows.hasColumns({"id", "state", "name", "population", "latitude", "longitude"}))
        return false;
    out.cities.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* city = new City;
        out.cities.append(city);
        int32_t stateId = 0;
        if (!rows.int32(r, "id", city->id) || !rows.int32(r, "state", stateId) ||
            !rows.int32(r, "population", city->population) || !rows.real(r, "latitude", city->latitude) ||
            !rows.real(r, "longitude", city->longitude))
            return false;
        // The file gives the state's id but the city stores its position: when state 40 stands in
        // the third row of states.csv, its cities get stateIndex 2.
        const auto state = stateById.constFind(stateId);
        if (state == stateById.constEnd())
            return rows.fail(r, QStringLiteral("no state %1").arg(stateId));
        city->index = r;
        city->stateIndex = state.value();
        city->name = rows.text(r, "name");
        // No range check is needed here: the state position comes from the table and its nation
        // index was checked when the state was read. The nation's list gains the city in city-list
        // order.
        out.nations.at(out.states.at(city->stateIndex)->nationIndex)->cities.append(city);
    }
    return true;
}

bool readRegions(const QString& folder, WorldGeography& out, const QHash<int32_t, int32_t>& stateById,
                 SourceProblem& problem)
{
    CsvTable table;
    if (!readTable(folder, QStringLiteral("regions.csv"), table, problem))
        return false;
    RowReader rows(table, problem);
    if (!rows.hasColumns({"id", "name", "by_states", "nations", "states"}))
        return false;
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto* region = new Region;
        out.regions.append(region);
        int64_t byStates = 0;
        if (!rows.int32(r, "id", region->id) || !rows.integer(r, "by_states", byStates))
            return false;
        region->name = rows.text(r, "name");
        // Any number but 0 sets the flag. It is only stored; the choice of cities below uses both
        // lists whatever it says.
        region->byStates = byStates != 0;
        // The flags are held by position and allow a direct test for each city below, so the
        // region's nation and state lists are not searched again.
        QVector<bool> nationIn(out.nations.size(), false);
        QVector<bool> stateIn(out.states.size(), false);
        for (const QString& item : rows.text(r, "nations").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int nation = item.toInt(&ok);
            // Nations are named by position here, while the states further down are named by id
            // and go through stateById.
            if (!ok || nation < 0 || nation >= out.nations.size())
                return rows.fail(r, QStringLiteral("no nation %1").arg(item));
            region->nations.append(out.nations.at(nation));
            nationIn[nation] = true;
        }
        for (const QString& item : rows.text(r, "states").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const auto state = stateById.constFind(item.toInt(&ok));
            // The conversion flag has to be tested as well: a text that is no number converts to
            // 0, and a state with id 0 might exist.
            if (!ok || state == stateById.constEnd())
                return rows.fail(r, QStringLiteral("no state %1").arg(item));
            region->states.append(out.states.at(state.value()));
            stateIn[state.value()] = true;
        }
        // The region's cities: those of its states and of its nations, in city-list order.
        for (City* city : qAsConst(out.cities)) {
            const int nation = out.states.at(city->stateIndex)->nationIndex;
            // The two conditions share one test, so a city is added once even when the region
            // lists both its state and its nation.
            if (stateIn.at(city->stateIndex) || nationIn.at(nation))
                region->cities.append(city);
        }
    }
    return true;
}

}  // namespace

// Fills the geography from the five CSV files of a folder. On success it owns all the records; on
// failure it is empty and the problem names the file, the rule and, where known, the line. The
// problem is written only on failure, so its content means nothing after a successful read.
bool readWorldGeography(const QString& folder, WorldGeography& out, SourceProblem& problem)
{
    // Earlier content is dropped first, because the readers append and take a row's number as the
    // position of its record.
    out.clear();
    QHash<int32_t, int32_t> stateById;
    // The order is fixed, since each file refers to the ones before it: nations to continents,
    // states to nations, cities to states, regions to all three. The chain stops at the first
    // reader that fails, which keeps its problem from being overwritten.
    const bool read = readContinents(folder, out, problem) && readNations(folder, out, problem) &&
                      readStates(folder, out, stateById, problem) && readCities(folder, out, stateById, problem) &&
                      readRegions(folder, out, stateById, problem);
    // Readers leave the records of the rows before the failure, and often that of the failing row,
    // in the lists; they are removed so that no caller sees half a world.
    if (!read)
        out.clear();
    return read;
}
