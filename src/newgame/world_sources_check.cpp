// The rules the world's geography sources and the default database files keep.
#include "newgame/world_sources.h"

#include "newgame/world_sources_csv.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtGui/QColor>

#include <algorithm>

namespace {

// Two public functions at the end run a row of small checks, one for the geography records already
// read into memory and one for the text files of a default database folder. The checks share one
// Problems list: each appends what it finds and the run goes on, so a caller gets many problems at
// once, in the order of the checks. The geography checks follow the links and indexes between
// records without testing them, so they need lists whose state and nation indexes are already
// valid. The name file checks also fill tables of the ethnicities that have names, which are
// compared at the end with the ethnicities in use.
constexpr int kEthnicityCount = 69;  // the name files' ethnicities 0-68
constexpr int kMixLimit = 65535;     // the person generator adds a mix's weights in 16 bits

// The nations the game's rules look up by name.
const char* const kNamedNations[] = {
    "Canada", "The United States", "Russia", "Sweden", "Finland", "Czech Republic", "Slovakia",
    "Switzerland", "Germany", "Latvia", "Denmark", "Kazakhstan", "Japan", "China", "South Korea", "Italy",
    "Poland", "Scotland", "Wales", "Ireland", "Northern Ireland"};
// Of those, the ones that play in the world championships.
const char* const kHockeyNations[] = {
    "Canada", "The United States", "Russia", "Sweden", "Finland", "Czech Republic", "Slovakia", "Switzerland",
    "Germany", "Latvia", "Denmark", "Kazakhstan", "Japan", "China", "South Korea", "Italy", "Poland"};

// This and the next two are positions counted from 0, not ids. Position 201 is the highest nation
// needed, hence the minimum of 202 nations in checkNations.
constexpr int kDefaultNation = 174;     // the nation of persons without one
constexpr int kTopLeagueNation = 201;   // the nation of the top league
constexpr int kTopLeagueRegion = 21;    // the area of the top league
// Compared with the id of a state, not with its position in the list of states.
constexpr int32_t kQuebecStateId = 679;

class Problems
{
public:
    void add(const QString& file, int line, const QString& rule) { list.append({file, line, rule}); }
    QList<SourceProblem> list;
};

// A mix is a flat list of pairs, ethnicity then weight, so the weights stand at the odd places:
// {3, 600, 12, 400} sums 600 + 400 = 1000. An empty mix gives 0.
int mixSum(const QList<int32_t>& flat)
{
    int sum = 0;
    for (int i = 1; i < flat.size(); i += 2)
        sum += flat.at(i);
    return sum;
}

// Adds nothing for an empty mix, so a caller that needs one must test for it itself, as
// checkNations does and checkStates does not.
void checkMix(Problems& problems, const QString& file, int line, const QString& owner, const QList<int32_t>& flat)
{
    for (int i = 0; i + 1 < flat.size(); i += 2) {
        if (flat.at(i) < 0 || flat.at(i) >= kEthnicityCount)
            problems.add(file, line, QStringLiteral("%1: ethnicity %2 outside 0-68").arg(owner).arg(flat.at(i)));
        if (flat.at(i + 1) < 0)
            problems.add(file, line, QStringLiteral("%1: a negative mix weight").arg(owner));
    }
    // A sum of exactly 65,535 still passes; 65,536 would no longer fit in 16 bits.
    if (mixSum(flat) > kMixLimit)
        problems.add(file, line, QStringLiteral("%1: the ethnic mix sums to more than 65,535").arg(owner));
}

// Exact comparison, case and accents included. The first match wins, and null means no such
// nation, which callers must test before use.
const Nation* nationNamed(const WorldGeography& world, const QString& name)
{
    for (const Nation* nation : world.nations)
        if (nation->name == name)
            return nation;
    return nullptr;
}

const Region* regionNamed(const WorldGeography& world, const QString& name)
{
    for (const Region* region : world.regions)
        if (region->name == name)
            return region;
    return nullptr;
}

// Lines of the sources count from 1 with the header, so row r of a table is line r + 2.
int lineOfRow(int row)
{
    return row + 2;
}

void checkNations(const WorldGeography& world, const QString& flagFolder, Problems& problems)
{
    const QString file = QStringLiteral("nations.csv");
    if (world.nations.size() < 202)
        problems.add(file, 0, QStringLiteral("%1 nations; at least 202 are needed").arg(world.nations.size()));
    QVector<int> citiesOfNation(world.nations.size(), 0);
    for (const City* city : world.cities)
        ++citiesOfNation[world.states.at(city->stateIndex)->nationIndex];
    // Counts states that have a city, not cities: a state with three cities adds 1 to its nation,
    // a state with none adds 0. A nation left at 0 is reported below.
    QVector<int> statesWithCities(world.nations.size(), 0);
    {
        QVector<int> citiesOfState(world.states.size(), 0);
        for (const City* city : world.cities)
            ++citiesOfState[city->stateIndex];
        for (int s = 0; s < world.states.size(); ++s)
            if (citiesOfState.at(s) > 0)
                ++statesWithCities[world.states.at(s)->nationIndex];
    }
    // Holds the abbreviations of the rows already passed, so of two equal ones the later row is
    // reported and the first is not.
    QSet<QString> abbreviations;
    for (int n = 0; n < world.nations.size(); ++n) {
        const Nation& nation = *world.nations.at(n);
        const int line = lineOfRow(n);
        if (nation.name.isEmpty())
            problems.add(file, line, QStringLiteral("a nation without a name"));
        if (nation.abbreviation.isEmpty() || abbreviations.contains(nation.abbreviation))
            problems.add(file, line, QStringLiteral("%1: an empty or repeated abbreviation").arg(nation.name));
        abbreviations.insert(nation.abbreviation);
        // An empty folder name turns the picture test off. The file name is in lower case, so the
        // abbreviation is lowered before the lookup, which matters where file names are
        // case-sensitive.
        if (!flagFolder.isEmpty() &&
            !QFileInfo::exists(QDir(flagFolder).filePath(nation.abbreviation.toLower() + QStringLiteral(".svg"))))
            problems.add(file, line, QStringLiteral("%1: no flag picture").arg(nation.name));
        if (nation.population <= 0)
            problems.add(file, line, QStringLiteral("%1: no population").arg(nation.name));
        for (int k = 0; k < 10; ++k) {
            const double share = nation.talentShares[k];
            // The range test is written as a negation so that a share that is not a number fails
            // too. Equal neighbours pass: 0.5, 0.3, 0.3 is fine, while 0.5, 0.3, 0.4 is reported
            // at k = 2. The test k > 0 keeps the first share from looking before the array. There
            // is no break, so a nation can be reported once for each bad share.
            if (!(share > 0.0 && share <= 1.0) || (k > 0 && share > nation.talentShares[k - 1]))
                problems.add(file, line,
                             QStringLiteral("%1: talent shares 1-10 must lie in (0, 1] and never rise").arg(nation.name));
        }
        // A mix whose weights are all 0 counts as none, since nothing could be drawn from it.
        if (nation.ethnicPairCount == 0 || mixSum(nation.ethnicMix) == 0)
            problems.add(file, line, QStringLiteral("%1: no ethnic mix").arg(nation.name));
        checkMix(problems, file, line, nation.name, nation.ethnicMix);
        if (statesWithCities.at(n) == 0)
            problems.add(file, line, QStringLiteral("%1: no state with a city").arg(nation.name));
        // Comparing neighbours is enough to prove the whole order, and equal populations pass. The
        // loop stops at the first rise, so a nation gets at most one such problem; a list of no or
        // one city skips the loop.
        for (int c = 1; c < nation.cities.size(); ++c) {
            if (nation.cities.at(c)->population > nation.cities.at(c - 1)->population) {
                problems.add(file, line, QStringLiteral("%1: cities not largest first").arg(nation.name));
                break;
            }
        }
    }
    for (const char* name : kNamedNations)
        if (!nationNamed(world, QLatin1String(name)))
            problems.add(file, 0, QStringLiteral("no nation \"%1\"").arg(QLatin1String(name)));
    // The size is tested first, so a list that is too short gives a problem instead of a read past
    // its end.
    const auto expectAt = [&](int index, const char* name) {
        if (index >= world.nations.size() || world.nations.at(index)->name != QLatin1String(name))
            problems.add(file, 0, QStringLiteral("nation %1 must be \"%2\"").arg(index).arg(QLatin1String(name)));
    };
    // These pin the constants to the data: a row inserted or removed before either nation shifts
    // its position and is caught here.
    expectAt(kDefaultNation, "Canada");
    expectAt(kTopLeagueNation, "The United States");
}

void checkStates(const WorldGeography& world, Problems& problems)
{
    const QString file = QStringLiteral("states.csv");
    // Indexed by position in the list of states, as the state index of a city is, and not by state
    // id.
    QVector<int> citiesOfState(world.states.size(), 0);
    for (const City* city : world.cities)
        ++citiesOfState[city->stateIndex];
    bool quebec = false;
    bool princeEdward = false;
    for (int s = 0; s < world.states.size(); ++s) {
        const State& state = *world.states.at(s);
        const int line = lineOfRow(s);
        if (state.name.isEmpty() || state.abbreviation.isEmpty())
            problems.add(file, line, QStringLiteral("state %1: an empty name or abbreviation").arg(state.id));
        // A state may go without a mix of its own; only the pairs it does have are checked.
        checkMix(problems, file, line, state.name, state.ethnicMix);
        if (citiesOfState.at(s) == 0)
            problems.add(file, line, QStringLiteral("%1: no city").arg(state.name));
        // QStringLiteral keeps the accented letter as one UTF-16 character. QLatin1String, used
        // for the plain names, would read the two UTF-8 bytes of "é" as two characters and never
        // match.
        if (state.name == QStringLiteral("Québec"))
            quebec = state.id == kQuebecStateId;
        princeEdward = princeEdward || state.name == QLatin1String("Prince Edward Island");
    }
    if (!quebec)
        problems.add(file, 0, QStringLiteral("no state \"Québec\" with the id 679"));
    if (!princeEdward)
        problems.add(file, 0, QStringLiteral("no state \"Prince Edward Island\""));
}

void checkCities(const WorldGeography& world, Problems& problems)
{
    const QString file = QStringLiteral("cities.csv");
    for (int c = 0; c < world.cities.size(); ++c) {
        const City& city = *world.cities.at(c);
        if (city.name.isEmpty() || city.population <= 0)
            problems.add(file, lineOfRow(c), QStringLiteral("city %1: an empty name or no population").arg(city.id));
        // The limits themselves are valid, and so is a single 0, as on the equator. Only 0 for
        // both counts as a position that was not given.
        if (city.latitude < -90.0 || city.latitude > 90.0 || city.longitude < -180.0 || city.longitude > 180.0 ||
            (city.latitude == 0.0 && city.longitude == 0.0))
            problems.add(file, lineOfRow(c), QStringLiteral("%1: no valid position").arg(city.name));
    }
}

void checkRegions(const WorldGeography& world, Problems& problems)
{
    const QString file = QStringLiteral("regions.csv");
    for (int r = 0; r < world.regions.size(); ++r) {
        const Region& region = *world.regions.at(r);
        // Records name a region by its position in the list.
        if (region.id != r)
            problems.add(file, lineOfRow(r), QStringLiteral("id %1 where the position is %2").arg(region.id).arg(r));
        if (region.cities.isEmpty())
            problems.add(file, lineOfRow(r), QStringLiteral("%1: no city").arg(region.name));
    }
    // Null when there are fewer than 22 regions. The condition below relies on its own order: it
    // tests this pointer, then the number of nations, and only then reads either list.
    const Region* top = kTopLeagueRegion < world.regions.size() ? world.regions.at(kTopLeagueRegion) : nullptr;
    // The membership test compares pointers, not names. It works because the nations of a region
    // are links to the very records in the world's list.
    if (!top || kTopLeagueNation >= world.nations.size() || !top->nations.contains(world.nations.at(kTopLeagueNation)))
        problems.add(file, 0, QStringLiteral("region 21 must hold the top league's nation"));
    if (const Region* iihf = regionNamed(world, QStringLiteral("IIHF Members"))) {
        for (const char* name : kHockeyNations) {
            const Nation* nation = nationNamed(world, QLatin1String(name));
            // A nation that is absent altogether is passed over, because checkNations already
            // reports it: each name in kHockeyNations is also in kNamedNations. The cast only fits
            // the pointer to the list's element type; nothing is changed through it.
            if (nation && !iihf->nations.contains(const_cast<Nation*>(nation)))
                problems.add(file, 0, QStringLiteral("\"IIHF Members\" lacks %1").arg(QLatin1String(name)));
        }
    } else {
        problems.add(file, 0, QStringLiteral("no region \"IIHF Members\""));
    }
    if (!regionNamed(world, QStringLiteral("Rest of World")))
        problems.add(file, 0, QStringLiteral("no region \"Rest of World\""));
    // The region is spelled without the accent and the state in it with one, so the two literals
    // must stay different.
    const Region* quebec = regionNamed(world, QStringLiteral("Quebec"));
    // Stays false both when the region is missing and when it lacks the state, so one message
    // serves both cases.
    bool holdsQuebec = false;
    if (quebec)
        for (const State* state : quebec->states)
            holdsQuebec = holdsQuebec || state->name == QStringLiteral("Québec");
    if (!holdsQuebec)
        problems.add(file, 0, QStringLiteral("no region \"Quebec\" holding the state \"Québec\""));
}

void checkContinents(const WorldGeography& world, Problems& problems)
{
    for (const char* name : {"Europe", "North America"}) {
        bool found = false;
        for (const Continent* continent : world.continents)
            found = found || continent->name == QLatin1String(name);
        if (!found)
            problems.add(QStringLiteral("continents.csv"), 0, QStringLiteral("no continent \"%1\"").arg(QLatin1String(name)));
    }
}

// The lines of a text file (UTF-8); false when it cannot be opened.
bool readLines(const QString& path, QStringList& lines, bool* startsWithMark = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Looked for in the raw bytes, because decoding may drop the mark and leave no trace of it in
    // the text.
    if (startsWithMark)
        *startsWithMark = bytes.startsWith("\xEF\xBB\xBF");
    QString text = QString::fromUtf8(bytes);
    // A mark left in place would become part of the first field, and the first name of the file
    // would then match nothing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    lines = text.split(QLatin1Char('\n'));
    // Must come before the trimming below, since a line holding only a carriage return would not
    // count as empty. "a\r\nb\r\n" splits into "a\r", "b\r" and "", and ends as "a" and "b".
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Only empty lines at the end go. One in the middle stays, which keeps index + 1 equal to the
    // line number, and the callers judge it like any other line.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // An empty file also gives true, with no lines. Callers that need content test for that
    // themselves.
    return true;
}

void checkPenalties(const QString& folder, Problems& problems)
{
    const QString file = QStringLiteral("penalties.csv");
    QStringList lines;
    if (!readLines(QDir(folder).filePath(file), lines)) {
        problems.add(file, 0, QStringLiteral("missing"));
        return;
    }
    // Gathered from the readable rows and compared after the loop with the kinds and names that
    // must exist.
    QSet<int> kinds;
    QSet<QString> names;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() != 10) {
            problems.add(file, line, QStringLiteral("%1 fields where a penalty has 10 (no header line)").arg(fields.size()));
            continue;
        }
        // One entry for each field after the name: 0-2 for kind, minutes and penalty minutes, 3-5
        // for the flags in fields 4-6, 6-8 for the weights in fields 7-9.
        bool ok[9] = {};
        const int kind = fields.at(1).toInt(&ok[0]);
        const int minutes = fields.at(2).toInt(&ok[1]);
        const int pim = fields.at(3).toInt(&ok[2]);
        double weights[3] = {};
        for (int k = 0; k < 3; ++k) {
            const QString& flag = fields.at(4 + k);
            ok[3 + k] = flag == QLatin1String("0") || flag == QLatin1String("1");
            weights[k] = fields.at(7 + k).toDouble(&ok[6 + k]);
        }
        // A failed conversion gives 0, which would pass for kind 0, so the row is dropped before
        // its values are judged. It then does not count towards the kinds and names either, and
        // one bad row can also lead to a "no penalty" problem below.
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || fields.at(0).isEmpty()) {
            problems.add(file, line, QStringLiteral("a field that is not a name, number or 0/1 flag"));
            continue;
        }
        if (kind < 0 || kind > 6)
            problems.add(file, line, QStringLiteral("kind %1 outside 0-6").arg(kind));
        if (minutes != 2 && minutes != 4 && minutes != 5)
            problems.add(file, line, QStringLiteral("%1 minutes; a penalty lasts 2, 4 or 5").arg(minutes));
        if (pim < 0 || (pim > 99 && pim != 9999))
            problems.add(file, line, QStringLiteral("penalty minutes %1: 0-99, or 9999 for the kind's own").arg(pim));
        // The weights must be readable numbers for every kind, but only kind 0 needs them above 0.
        if (kind == 0 && !(weights[0] > 0.0 && weights[1] > 0.0 && weights[2] > 0.0))
            problems.add(file, line, QStringLiteral("a minor penalty needs three weights above 0"));
        kinds.insert(kind);
        names.insert(fields.at(0));
    }
    for (int kind = 0; kind <= 6; ++kind)
        if (!kinds.contains(kind))
            problems.add(file, 0, QStringLiteral("no penalty of kind %1").arg(kind));
    for (const char* name : {"Roughing", "Hi-Sticking"})
        if (!names.contains(QLatin1String(name)))
            problems.add(file, 0, QStringLiteral("no penalty \"%1\"").arg(QLatin1String(name)));
}

void checkColours(const QString& folder, Problems& problems)
{
    const QString file = QStringLiteral("teamcolours.csv");
    QStringList lines;
    if (!readLines(QDir(folder).filePath(file), lines) || lines.isEmpty()) {
        problems.add(file, 0, QStringLiteral("missing or empty"));
        return;
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList colours = lines.at(i).split(QLatin1Char(';'));
        // The count is exact: a ";" at the end of the line makes a ninth, empty field and the
        // scheme fails. The line gets one problem however many of its colours are wrong.
        bool valid = colours.size() == 8;
        for (const QString& colour : colours)
            valid = valid && QColor::isValidColor(colour);
        if (!valid)
            problems.add(file, i + 1, QStringLiteral("a scheme is eight valid colours separated by \";\""));
    }
}

void checkNicknames(const QString& folder, Problems& problems)
{
    const QString file = QStringLiteral("nick_names.txt");
    QStringList lines;
    if (!readLines(QDir(folder).filePath(file), lines) || lines.isEmpty()) {
        problems.add(file, 0, QStringLiteral("missing or empty"));
        return;
    }
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).trimmed().isEmpty() || lines.at(i).contains(QLatin1Char(',')))
            problems.add(file, i + 1, QStringLiteral("a nickname is one name without commas"));
}

// The particles a surname keeps in lower case inside it ("Quintero de la Cruz", "Jansen van Rensburg",
// "Abd-al-Rahman"), an elided one ("d'Estaing") too.
bool isSurnameParticle(const QString& word)
{
    // The comparison is case-sensitive and takes whole words, so "van" is a particle and "vance"
    // is not.
    static const char* const particles[] = {"de",  "del", "della", "dei", "des", "la", "las", "los", "van",
                                            "von", "der", "den",   "ter", "te",  "du", "di",  "da",  "das",
                                            "do",  "dos", "e",     "y",   "zu",  "af", "al",  "el",  "bin", "ben"};
    for (const char* particle : particles)
        if (word == QLatin1String(particle))
            return true;
    // Accepts the straight and the curved apostrophe. The length test comes first, so the
    // characters exist, and a bare "d'" with nothing after it does not pass.
    return word.size() > 2 && word.at(0) == QLatin1Char('d') && (word.at(1) == QLatin1Char('\'') ||
                                                                 word.at(1) == QChar(0x2019));
}

// Where a surname's later part begins with a small letter ("Le roux", "Ajose-adeogun"), which every list and page
// would show so: its place in the name, or -1.
int lowerSurnamePart(const QString& name)
{
    // Starts at 1, so the first letter of the name is not judged and "de la Cruz" passes. In "Le
    // roux" the space at 2 makes 3 the start of a part; "roux" runs to the end and is no particle,
    // so 3 is returned.
    for (int i = 1; i < name.size(); ++i) {
        const QChar before = name.at(i - 1);
        if ((before != QLatin1Char(' ') && before != QLatin1Char('-')) || !name.at(i).isLower())
            continue;
        int end = i;
        while (end < name.size() && name.at(end) != QLatin1Char(' ') && name.at(end) != QLatin1Char('-'))
            ++end;
        if (!isSurnameParticle(name.mid(i, end - i)))
            return i;
    }
    return -1;
}

// Whether a name holds a letter three times running ("Hilll"), as no name spells itself: some sources have such slips.
bool tripledLetter(const QString& name)
{
    // Each letter is compared with the two before it, ignoring case, so "Lll" counts too. "Hilll"
    // is found at i = 4, where places 2, 3 and 4 agree. Testing only the last for being a letter
    // is enough, as the others equal it; three dots do not count.
    for (int i = 2; i < name.size(); ++i)
        if (name.at(i).isLetter() && name.at(i).toLower() == name.at(i - 1).toLower() &&
            name.at(i).toLower() == name.at(i - 2).toLower())
            return true;
    return false;
}

// Reads a name file's ethnicities into `has`; problems for its lines, a name with a letter three times running among
// them (and, for the surnames, a later part that begins with a small letter).
void checkNameFile(const QString& folder, const QString& file, QVector<bool>& has, Problems& problems,
                   bool surnames = false)
{
    QStringList lines;
    bool mark = false;
    // On this return the table keeps its false entries, so checkDefaultDatabase goes on to report
    // each ethnicity in use as lacking names.
    if (!readLines(QDir(folder).filePath(file), lines, &mark) || lines.isEmpty()) {
        problems.add(file, 0, QStringLiteral("missing or empty"));
        return;
    }
    // A missing mark is one problem for the file; its lines are still checked.
    if (!mark)
        problems.add(file, 0, QStringLiteral("UTF-8 with a byte-order mark is needed"));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        bool okWeight = false;
        bool okKind = false;
        bool numeric = false;
        // The number of fields is tested before each access, as a shorter line has no field 1 or
        // 2. The 0 used instead is never judged, because such a line is rejected below.
        const int weight = fields.size() == 3 ? fields.at(1).toInt(&okWeight) : 0;
        const int kind = fields.size() == 3 ? fields.at(2).toInt(&okKind) : 0;
        // Only whether the conversion succeeds matters: a name that reads as a number points to
        // fields in the wrong order.
        if (fields.size() == 3)
            fields.at(0).toDouble(&numeric);
        if (fields.size() != 3 || fields.at(0).isEmpty() || numeric || !okWeight || !okKind) {
            problems.add(file, i + 1, QStringLiteral("a line is \"name,weight,ethnicity\" with a name that is no number"));
            continue;
        }
        if (weight < 0 || weight > 32767)
            problems.add(file, i + 1, QStringLiteral("weight %1 outside 0-32767").arg(weight));
        if (surnames && lowerSurnamePart(fields.at(0)) >= 0)
            problems.add(file, i + 1,
                         QStringLiteral("\"%1\": a surname's later parts begin with a capital, but for its particles "
                                        "(de, la, van ...)")
                             .arg(fields.at(0)));
        if (tripledLetter(fields.at(0)))
            problems.add(file, i + 1, QStringLiteral("\"%1\": a name holds no letter three times running").arg(fields.at(0)));
        // This range test also guards the index into the table, which has one entry per ethnicity.
        // A line reported only for its weight or spelling still marks its ethnicity as having a
        // name.
        if (kind < 0 || kind >= kEthnicityCount)
            problems.add(file, i + 1, QStringLiteral("ethnicity %1 outside 0-68").arg(kind));
        else
            has[kind] = true;
    }
}

void checkEthnicities(const QString& folder, Problems& problems)
{
    const QString file = QStringLiteral("ethnicities.txt");
    QStringList lines;
    if (!readLines(QDir(folder).filePath(file), lines)) {
        problems.add(file, 0, QStringLiteral("missing"));
        return;
    }
    if (lines.size() != kEthnicityCount + 1)
        problems.add(file, 0, QStringLiteral("%1 lines; a header and 69 ethnicities are needed").arg(lines.size()));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        int sum = 0;
        bool ok = fields.size() >= 7;
        // Fields count from 0, so k runs over the third to the seventh. The loop stops at the
        // first unreadable field, before a later good one could set the flag to true again. Five
        // weights of 200 give the 1000 wanted.
        for (int k = 2; ok && k <= 6; ++k)
            sum += fields.at(k).toInt(&ok);
        if (!ok || sum != 1000)
            problems.add(file, i + 1, QStringLiteral("fields 2-6 are five face weights that sum to 1000"));
    }
}

}  // namespace

QList<SourceProblem> checkWorldGeography(const WorldGeography& world, const QString& flagFolder)
{
    Problems problems;
    checkContinents(world, problems);
    checkNations(world, flagFolder, problems);
    checkStates(world, problems);
    checkCities(world, problems);
    checkRegions(world, problems);
    return problems.list;
}

QList<SourceProblem> checkDefaultDatabase(const QString& folder, const WorldGeography* world)
{
    Problems problems;
    checkPenalties(folder, problems);
    checkColours(folder, problems);
    checkNicknames(folder, problems);
    checkEthnicities(folder, problems);
    // Filled by the two calls below, which must therefore come before the comparison at the end.
    QVector<bool> firstNames(kEthnicityCount, false);
    QVector<bool> lastNames(kEthnicityCount, false);
    checkNameFile(folder, QStringLiteral("first_names.txt"), firstNames, problems);
    checkNameFile(folder, QStringLiteral("names.txt"), lastNames, problems, true);
    // The ethnicities persons are drawn from must have names of both kinds.
    QSet<int> used;
    if (world) {
        // Takes only pairs with a positive weight and an ethnicity in range: {3, 500, 12, 0, 70,
        // 40} yields just 3. The range test also keeps the later lookups inside the two tables.
        const auto collect = [&used](const QList<int32_t>& flat) {
            for (int i = 0; i + 1 < flat.size(); i += 2)
                if (flat.at(i + 1) > 0 && flat.at(i) >= 0 && flat.at(i) < kEthnicityCount)
                    used.insert(flat.at(i));
        };
        for (const Nation* nation : world->nations)
            collect(nation->ethnicMix);
        for (const State* state : world->states)
            collect(state->ethnicMix);
    } else {
        // With no geography to tell which ethnicities occur, all 69 must have names.
        for (int e = 0; e < kEthnicityCount; ++e)
            used.insert(e);
    }
    // A QSet has no fixed order, so the values are sorted to list the problems by rising
    // ethnicity, the same way on each run.
    QList<int> sorted = used.values();
    std::sort(sorted.begin(), sorted.end());
    for (int e : sorted)
        if (!firstNames.at(e) || !lastNames.at(e))
            problems.add(QStringLiteral("names.txt"), 0, QStringLiteral("ethnicity %1 lacks first or last names").arg(e));
    return problems.list;
}
