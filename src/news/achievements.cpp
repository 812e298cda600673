// CAchievements: the record, the 86 built-in achievements, the notice queues and "achievements.dat".
#include "news/achievements.h"

#include "foundation/file_utils.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "foundation/skin_paths.h"
#include "world/world_file_frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// Keeps the achievement list in memory, marks entries as reached and stores them on disk.
// loadAchievements fills g_AchievementList from the file or, when that yields nothing, through
// defineAchievements, and then writes the defaults out. GrantAchievement sets the flag in memory
// and queues the slot for the popup; the file changes only through writeAchievementFile. Grants,
// queue entries and the order of the file's records all rest on the position in the list, so that
// order must stay fixed. Reading and writing are layered: path functions open the file, stream
// functions handle version and count, and Load and Save handle one record.
QList<int32_t> g_NewAchievementQueue;
QList<int32_t> g_CompletedChallengeQueue;

namespace {

const QString kFileName = QStringLiteral("achievements.dat");
// id, flag, two empty texts, level and kind.
constexpr int64_t kMinAchievementBytes = 4 + 1 + 2 * 4 + 2 + 2;

// A row ends with kind and then level, the reverse of the order in the file's records. The row {0,
// "A Goalie Win", ..., 2, 3} is thus of the league kind with medal 3. The texts are plain source
// strings, translated when defineAchievements builds the list.
struct AchievementDefinition {
    int32_t id;
    const char* title;
    const char* description;
    uint16_t kind;
    uint16_t level;
};

// In slot order. Slots 47 to 55 carry ids out of step with their slots; the files and the checks that grant
// them go by slot.
const AchievementDefinition kAchievements[] = {
    {0, "A Goalie Win", "Win a game 1 - 0 despite giving up 40 or more shots.", 2, 3},
    {1, "True Franchise Manager", "Manage a single team for ten seasons.", 2, 3},
    {2, "Brennik Deal", "Trade for a goalie whose happiness status is unhappy or very unhappy.", 4, 1},
    {3, "Hometown Discount", "Sign a player born in the city your team plays in.", 4, 1},
    {4, "The Guarantee", "Win a 7-game Playoff series after being down 3-2.", 2, 3},
    {5, "The Pinnacle", "Win the Crown Cup of the Northern Crown Hockey League.", 2, 3},
    {6, "Best in the West", "Win the Prairie Junior Hockey League championship.", 2, 2},
    {7, "Best in Ontario", "Win the Great Lakes Junior League championship.", 2, 2},
    {8, "Beast in the East", "Win the Laurentian Junior League championship.", 2, 2},
    {9, "Junior Supremacy", "Win the Northern Lights Junior Cup.", 2, 3},
    {10, "The Other Crown", "Win the Frontier league championship.", 2, 2},
    {11, "AA Cup", "Win an minor league AA-level championship.", 2, 2},
    {12, "Federal Express", "Win an minor league A-level championship.", 2, 1},
    {13, "Poyekhali!", "Win the Russian championship.", 2, 3},
    {14, "Supreme Victory", "Win the Russian second division championship.", 2, 2},
    {15, "Svenska Mästare!", "Win the Swedish championship.", 2, 2},
    {16, "The All-Swedish Champions", "Win the Swedish second division championship.", 2, 2},
    {17, "Suomen mestari!", "Win the Finnish championship.", 2, 2},
    {18, "Best of the Rest", "Win the Finnish second division championship.", 2, 2},
    {19, "Up to the second!", "Win the Finnish third division championship.", 2, 1},
    {20, "Czech this Out!", "Win the Czech championship.", 2, 2},
    {21, "Gesundheit!", "Win the German championship.", 2, 2},
    {22, "Triomphant!", "Win the French championship.", 2, 1},
    {23, "Victory Knocks", "Win the Swiss championship.", 2, 1},
    {24, "The Elite of the Elite", "Win the UK championship.", 2, 1},
    {25, "Eastern Stars", "Win the Asian championship.", 2, 1},
    {26, "The Grand Tour", "Manage a team in the top leagues in Russia, Sweden, Finland, Germany, the UK, the Czech Republic, Norway, Switzerland, and France.", 2, 3},
    {27, "Outracing the Quillon", "One of your players scores 50 goals in 50 (or fewer) games.", 3, 3},
    {28, "Undertaking a Streak", "One of your players reaches 21 fights in a season with no losses.", 3, 3},
    {29, "A Century of Futility", "Manage a team during its 100th season since winning a championship or beginning play.", 2, 1},
    {30, "The 200 Club", "One of your players scores 200 points in a Northern Crown season.", 3, 3},
    {31, "Orvendal Hat Trick", "One of your players has a goal, assist, and fight in the same game.", 3, 1},
    {32, "Going Up", "Your team is promoted to a higher league.", 2, 2},
    {33, "The Outsiders", "Win the Russian Championship with a non-Russia based team.", 2, 3},
    {34, "Kazarune", "Draft a Japanese player in the Northern Crown draft.", 4, 1},
    {35, "Centennial Cup", "Win the Crown Cup with Toronto (2018) or Montreal (2019) on the hundredth anniversary of their first Cup victory as Northern Crown clubs.", 2, 3},
    {36, "Nationalism", "Play a game with a lineup composed of players entirely from the nation your team is based in.", 2, 1},
    {37, "Upset!", "Win a playoff series against a team that finished ahead of you in the regular season.", 2, 2},
    {38, "World Champions", "Win the World Championships.", 1, 3},
    {39, "GOLD!", "Win the Olympic Ice Hockey Tournament.", 1, 3},
    {40, "Silver!", "Win Silver at the Olympic Ice Hockey Tournament.", 1, 2},
    {41, "Bronze!", "Win Bronze at the Olympic Ice Hockey Tournament.", 1, 1},
    {42, "Moving Up in the World", "Win a lower-level World Championships tournament.", 1, 1},
    {43, "The Senior Team", "Have at least 3 players on your roster over the age of 40.", 2, 1},
    {44, "A Real Dynasty", "Win your league's championship five consecutive times.", 2, 3},
    {45, "Gonna Play in the Big League", "One of your players is selected in the Northern Crown draft.", 3, 1},
    {46, "All Natural", "One of your players scores a natural hat trick.", 3, 2},
    {55, "Importing Help", "Sign a foreign free agent in a league with restrictions on foreign players.", 4, 1},
    {47, "Fighting to the Top", "Win the Quebec senior league championship.", 2, 1},
    {48, "Southern Stars", "Win the southern minor league championship.", 2, 1},
    {49, "Minsk Masterpiece", "Win the Belarusian championship.", 2, 2},
    {50, "Alpine Accomplishment", "Win the Austrian championship.", 2, 2},
    {51, "Slovak Supremacy", "Win the Slovak championship.", 2, 2},
    {52, "Polish the Trophy", "Win the Polish championship.", 2, 2},
    {53, "Hockey is Metal", "Win the Danish championship.", 2, 2},
    {54, "Eurochampions", "Win the European club championship.", 2, 3},
    {56, "Anaheim - Get Zibby With It", "Win the Crown Cup in 2002-03", 5, 2},
    {57, "Arizona - Desert Dogs", "Make the second round of the Playoffs by the end of 1999-00", 5, 2},
    {58, "Boston - Garden Party", "Win 3 Crown Cup Finals by the end of 1978-79", 5, 3},
    {59, "Buffalo - The French Connection", "Win the Crown Cup by the end of 1974-75", 5, 3},
    {60, "Calgary - Frelling of Success", "Finish with more points than Edmonton in the 1988-89 season, and also win the Crown Cup that year", 5, 3},
    {61, "Carolina - Storm Warning", "Finish with >= 100 points in the 2005-06 regular season and also win the Crown Cup that year", 5, 2},
    {62, "Chicago - Curse of Varnock", "Finish in first place in the League in the regular season by the end of 1938-39", 5, 2},
    {63, "Colorado - A Rush of Success", "Win the Crown Cup in 1995-96", 5, 3},
    {64, "Columbus - Learning to Fly", "Make the Playoffs by the end of 2003-04", 5, 2},
    {65, "Dallas - A Champion is Born", "Win the Crown Cup by the end of 1998-99", 5, 2},
    {66, "Detroit - Oh Captain My Captain", "Win 3 Crown Cup Finals before the end of 2001-02", 5, 3},
    {67, "Edmonton - Velmorran", "Win 5 consecutive Crown Cup Finals by the end of the 1987-88 season", 5, 3},
    {68, "Florida - Rat Trick", "Reach the Crown Cup Final by the end of the 1995-96 season", 5, 3},
    {69, "L.A. - The Cup Goes Hollywood", "Win the Crown Cup by the end of the 1998-99 season", 5, 2},
    {70, "Minnesota - A Long Ride", "Make the third round of the Playoffs by the end of the 2002-03 season", 5, 2},
    {71, "Montreal - Les Glorieux", "Win 5 consecutive Crown Cup Finals by the end of 1959-60", 5, 2},
    {72, "Nashville - Sustained Success", "Make the third round of the Playoffs by the end of the 2002-03 season", 5, 2},
    {73, "N.J. - Welcome to the Meadowlands", "Win the Crown Cup by the end of the 1993-94 season", 5, 2},
    {74, "Long Island - One for the Thumb", "Win the Crown Cup in 1983-84", 5, 2},
    {75, "New York - Nineteen-Forty", "Win the Crown Cup by the end of 1989-90", 5, 2},
    {76, "Ottawa - The Cup Comes Home", "Win the Crown Cup by the end of 2006-07", 5, 2},
    {77, "Philly - Broad Street Parade", "Win the Crown Cup by the end of the 1974-75 season", 5, 2},
    {78, "Pittsburgh - Super Dessel Threepeat", "Win 3 consecutive Crown Cup Finals by the end of the 1992-93 season", 5, 3},
    {79, "San Jose - Shark-Infested Final", "Make the Crown Cup Final by the end of the 2010-11 season", 5, 2},
    {80, "St. Louis - A Win at Last", "Win one game in the Crown Cup Final by the end of the 1969-70 season", 5, 2},
    {81, "Tampa Bay -  Solid Storm", "Win the Crown Cup by the end of the 2001-02 season", 5, 2},
    {82, "Toronto - Unbelievable", "Win 6 Crown Cup Finals by the end of the 1948-49 season", 5, 3},
    {83, "Vancouver - Who are These Guys?", "Finish the regular season with <80 points but then reach the Crown Cup Final", 5, 3},
    {84, "Washington - A Capital Idea", "Make the Crown Cup Final by the end of the 1988-89 season", 5, 2},
    {85, "Winnipeg - Return of the Whiteout", "Make the Playoffs by the end of the 2013-14 season", 5, 2},
};

// Stops the build when a row is added or lost. It does not notice two rows changing places, which
// would attach saved flags and grants to the wrong achievement.
static_assert(sizeof(kAchievements) / sizeof(kAchievements[0]) == 86, "eighty-six achievements");

}  // namespace

// The field order is the file format and must stay in step with Load. The result is true whatever
// happened to the stream, so a failed write shows only in the stream's status.
bool CAchievements::Save(QDataStream& out) const
{
    out << id << achieved << title << description << level << kind;
    return true;
}

// Takes level and kind as they come, without a range check; GetIconStyleSheet tests both before it
// uses them.
bool CAchievements::Load(QDataStream& in)
{
    in >> id >> achieved >> title >> description >> level >> kind;
    return true;
}

// Builds the picture's name from family and medal: a reached achievement of kind 2 and level 3
// gives "league_3.png", and the same one not yet reached gives "league_n.png".
QString CAchievements::GetIconStyleSheet() const
{
    // Indexed by kind, so the order follows AchievementKind. The last entry lets the challenge
    // kind (5) share the pictures of the awards family.
    static const char* const kFamilies[] = {"awards", "international", "league", "player", "transaction", "awards"};
    // The kind may come from a file and is used as an array index below. Being unsigned, it needs
    // only this upper bound.
    if (kind > ACHIEVEMENT_KIND_CHALLENGE)
        return QString();
    QString medal = QStringLiteral("n");
    if (achieved) {
        // The level matters only here, where it becomes part of the file name; an achievement not
        // yet reached gets its "n" picture whatever its level.
        if (level < 1 || level > 3)
            return QString();
        medal = QString::number(level);
    }
    // The skin folder comes with a closing slash; the style sheet adds its own.
    QString folder = skinPath();
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // One arg call with all three values fills the places in a single pass, so a percent sign in
    // the folder's name is not taken for a placeholder.
    return QStringLiteral("QLabel { border-image: url(%1/icons/%2_%3.png)}")
        .arg(folder, QLatin1String(kFamilies[kind]), medal);
}

// Deletes the old entries, so pointers obtained earlier through AchievementAt or get must not be
// used after this call. Slot numbers waiting in the queues are left alone.
void defineAchievements()
{
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    for (const AchievementDefinition& def : kAchievements) {
        auto* achievement = new CAchievements;
        achievement->id = def.id;
        achievement->achieved = false;
        // Translated once, while the list is built, and later saved as plain text. A list read
        // back from the file therefore keeps the language it was created in.
        achievement->title = QCoreApplication::translate("CAchievements", def.title);
        achievement->description = QCoreApplication::translate("CAchievements", def.description);
        achievement->kind = def.kind;
        achievement->level = def.level;
        g_AchievementList.append(achievement);
    }
}

int32_t AchievementCount()
{
    return int32_t(g_AchievementList.size());
}

// Slot numbers reach this function from callers and from queue entries, so both ends of the range
// are checked and a bad number gives null instead of an access outside the list.
CAchievements* AchievementAt(int32_t position)
{
    return position >= 0 && position < g_AchievementList.size() ? g_AchievementList.at(position) : nullptr;
}

// Takes the slot, not the id field: "Importing Help" sits in slot 47 although its id is 55, so 47
// is the number that grants it.
bool GrantAchievement(int32_t position, const QString& traceKey)
{
    CAchievements* achievement = AchievementAt(position);
    // The flag doubles as the guard against repeats: a second grant of the same slot ends here and
    // puts no second entry into the queue.
    if (!achievement || achievement->achieved)
        return false;
    achievement->achieved = true;
    g_NewAchievementQueue.append(position);
    if (g_trace_mode && !traceKey.isEmpty())
        writeTraceLine(traceKey);
    return true;
}

// Reads version, count and records in that order, and tests the stream after each of the first two
// numbers before relying on it.
bool readAchievements(QDataStream& in, QList<CAchievements*>& list)
{
    int32_t version = 0;
    in >> version;
    // Must come before the version is judged: a failed read leaves 0, which the next test would
    // accept as a valid file that holds nothing.
    if (!streamOk(in))
        return worldFileFailure(kFileName, QStringLiteral("the version is cut short"));
    if (version <= 0)
        return true;  // an early build's file that holds nothing
    // Refused before anything more is read, because the layout behind a later version number may
    // differ from the one Load expects.
    if (version > kAchievementFileVersion)
        return worldFileFailure(kFileName, QStringLiteral("a later version (%1)").arg(version));
    // The smallest record is 4 + 1 + 8 + 2 + 2 = 17 bytes, each empty text costing only its 4-byte
    // length. A problem with the count is looked for in the stream's status, not in the returned
    // number.
    const int32_t count = readCount(in, kMinAchievementBytes);
    if (!streamOk(in))
        return worldFileFailure(kFileName, QStringLiteral("the count is damaged"));
    // The lambda can drop Load's result because it is always true; a record cut short can be
    // noticed only on the stream.
    return readWorldRecords(in, kFileName, count, list, [&in](CAchievements& a) { a.Load(in); });
}

// Mirrors readAchievements: the frame carries the version and the count, and the records follow in
// list order.
bool writeAchievements(QDataStream& out, const QList<CAchievements*>& list)
{
    // Every slot is written (a missing one as a default record): the slots are the achievements' numbers.
    writeWorldFileFrame(out, kAchievementFileVersion, int32_t(list.size()));
    return writeWorldRecords(out, list);
}

// The folder is asked for on each call, so a path fetched before the folders are set does not
// stick. The empty result can be handed on as it is: readAchievementFile and writeAchievementFile
// both return false for it.
QString achievementFilePath()
{
    const QString base = baseFolder(DUDA_CUST_DATA);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/database/") + kFileName;
}

bool readAchievementFile(const QString& path, QList<CAchievements*>& list)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return worldFileFailure(path, QStringLiteral("the file cannot be opened"));
    QDataStream in(&file);
    return readAchievements(in, list);
}

bool writeAchievementFile(const QString& path, const QList<CAchievements*>& list)
{
    if (path.isEmpty())
        return false;
    // Creates the missing folders, such as "database" on a first start. The result is not tested,
    // since without the folder the write below fails anyway.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Made whole in memory first: a write that fails anywhere, its last buffer too, leaves the counts the file held.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order of the two calls matters: the file is touched only after the whole list has been
    // turned into bytes.
    if (!writeAchievements(out, list) || !writeFileWhole(path, bytes)) {
        // The message appears in trace mode only; otherwise the return value is the sole sign of
        // the failure.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ERROR! Unable to write %1").arg(path));
        return false;
    }
    return true;
}

bool loadAchievements()
{
    // Emptied first, so that the test after reading can tell whether the file supplied anything.
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    const QString path = achievementFilePath();
    const bool read = readAchievementFile(path, g_AchievementList);
    // Tests the list rather than the read result: a file with version 0 reads successfully but
    // leaves the list empty, and it needs the defaults too. A list with fewer than 86 entries
    // counts as loaded and is not filled up.
    if (!g_AchievementList.isEmpty())
        return true;
    // A file that is there but cannot be read (damaged, or of a later build) is kept aside before the defaults
    // take its place, and the user is told: the counts it holds are his.
    if (!read && QFileInfo::exists(path))
        keepUnreadUserFile(path, QStringLiteral("achievements"));
    defineAchievements();
    // Written straight away, so that the next start finds a file. If writing fails, the list in
    // memory is still complete for this run.
    writeAchievementFile(path, g_AchievementList);
    // False means that the defaults were used, not that the list is unusable.
    return false;
}

// Despite the parameter's name this is a lookup by position, like AchievementAt: get(47) returns
// the record whose id field is 55.
CAchievements* CAchievements::get(int32_t id)
{
    return id >= 0 && id < g_AchievementList.size() ? g_AchievementList.at(id) : nullptr;
}
