// The quick-start builder's flow after the import: completion in order, then the folder written whole.
#include "newgame/quickstart/quick_start_build.h"

#include "database/database.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/world_completion.h"
#include "newgame/quickstart/world_selection.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace master {

namespace {

// Writes nothing unless g_trace_mode is set, so the flow can call it before a step without testing
// the flag itself. The labels are plain literals read as Latin-1.
void trace(const char* label)
{
    if (g_trace_mode)
        writeTraceLine(QString(), QLatin1String(label));
}

// Gives the folder name without its suffix, so "Majors.quick" becomes "Majors". writeQuickStart
// builds its working and previous names and the saved title from this. The fixed cut relies on
// quickStartFolderName ending its names in the same six characters.
QString baseName(QuickStartKind kind)
{
    QString folder = quickStartFolderName(kind);
    folder.chop(6);  // ".quick"
    return folder;
}

// The folders whose files a written quick start takes over: the one it replaces, then the program's installed copy
// of that quick start, then the installed opening world (our master data are the opening world's clubs).
QStringList carriedFolders(const QDir& quickStarts, const QString& final)
{
    // The order is a ranking: carryFilesBeside keeps a file the target already has, so a file
    // beside the replaced quick start wins over the installed copy of the same name.
    QStringList folders;
    folders << quickStarts.filePath(final);
    const QString installed = defaultDataFolder();
    if (!installed.isEmpty()) {
        const QDir shipped(QDir(installed).filePath(QStringLiteral("quickstart_games")));
        folders << shipped.filePath(final) << shipped.filePath(quickStartFolderName(QuickStartKind::OpeningDay));
    }
    // For the opening-day kind the last two shipped paths are the same folder. The first
    // occurrence stays, so the ranking is unchanged.
    folders.removeDuplicates();
    return folders;
}

// The world files hold only records; the pictures, sounds and texts beside them, found by club and league names,
// come from the folders the quick start replaces. A file the new folder already has is kept; the ".dat" files
// are never carried, as their records point into another world's lists.
bool carryFilesBeside(const QString& written, const QStringList& sources, QString& failed)
{
    const QDir target(written);
    for (const QString& source : sources) {
        const QDir from(source);
        // A folder that does not exist is no failure: on a first build there is no older quick
        // start to take files from.
        if (!from.exists())
            continue;
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString name = entry.fileName();
            if (entry.isDir()) {
                // The counts are fresh for each subfolder, and an error counted in them fails the
                // carry even when copyFolder itself returns true.
                FolderCopyCounts counts;
                if (!target.mkpath(name) ||
                    !copyFolder(entry.absoluteFilePath(), target.filePath(name), counts, false, true) ||
                    counts.fileErrors > 0 || counts.folderErrors > 0) {
                    failed = name;
                    return false;
                }
            } else if (!name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !target.exists(name) &&
                       !QFile::copy(entry.absoluteFilePath(), target.filePath(name))) {
                // The bare file or folder name goes back to writeQuickStart, which puts it in the
                // message. What was copied before the failure stays in the target, and the caller
                // removes that folder whole.
                failed = name;
                return false;
            }
        }
    }
    return true;
}

}  // namespace

QString quickStartFolderName(QuickStartKind kind)
{
    switch (kind) {
    case QuickStartKind::Historical:
        return QStringLiteral("Historical.quick");
    case QuickStartKind::OpeningDay:
        return QStringLiteral("OpeningDay.quick");
    case QuickStartKind::Current:
        return QStringLiteral("Majors.quick");
    case QuickStartKind::Final2014:
        return QStringLiteral("Majors2014.quick");
    }
    // Reached only by a value outside the four kinds, which gets an empty name.
    return QString();
}

QStringList quickStartLeftOut(QuickStartKind kind)
{
    switch (kind) {
    case QuickStartKind::Historical:
        return {QStringLiteral("nationalteams.dat"), QStringLiteral("league_event.dat")};
    case QuickStartKind::Final2014:
        return {QStringLiteral("nationalteams.dat")};
    default:
        return {};
    }
}

QDate quickStartDate(QuickStartKind kind)
{
    // The year also serves as the world year in completeImportedWorld when there is no world
    // state, and as the second half of the title in writeQuickStart.
    return QDate(kind == QuickStartKind::Final2014 ? 2014 : 2016, 8, 15);
}

// Only the abbreviation is compared, and null entries in the imported list are passed over. On
// success `error` is left as it was.
bool holdsHistoricalLeagues(const MasterImport& import, QString& error)
{
    const QString first = leagueOfRule(LeagueRule::HistoricalFirst);
    for (const CLeague* league : import.importedLeagues)
        if (league && league->GetAbbreviation() == first)
            return true;
    error = QCoreApplication::translate("QuickStartBuild", "The master database holds no historical league %1.").arg(first);
    return false;
}

// The steps work on the shared world lists and report no failure, so their order is the contract
// between them. The world must be taken in first, because the later steps walk g_LeagueList,
// g_TeamList and the other lists rather than the import.
void completeImportedWorld(MasterImport& import, QuickStartKind kind, ProgressSink& progress)
{
    const bool historical = kind == QuickStartKind::Historical;
    // The returned count is where the first progress bar stands, and the schedule step goes on
    // from it with k + 1.
    const int k = takeImportedWorld(import, progress);
    trace("Playoff Links");
    linkPlayoffTournaments();
    createAllStarTeams();
    progress.update(k + 1, QCoreApplication::translate("QuickStartBuild", "Create Schedules"));
    trace(kind == QuickStartKind::OpeningDay ? "Create Schedule Opening Day" : "Create Schedule Current");
    createLeagueSchedules(historical);
    progress.close();
    // The builder creates no manager: the first staff member stands in for him.
    g_CurrentManagerIndex = 0;

    unlinkPlayersOfInactiveClubs();
    dressLeagueDefencePairs();
    fillLeagueLevels();
    trace("Generate Attributes");
    settlePlayerRatings(historical, progress);
    // Fixed once here so that the rules' deadlines and the draft dates move by the same year. With
    // 2016, moveDraftDates puts the drafts into 2017.
    const int32_t worldYear = g_WorldState ? g_WorldState->current_year : quickStartDate(kind).year();
    setClubNationsAndRegions();
    completeLeagueRules(worldYear);
    settleLeagueLevelsAndRulesDates();
    clearInactiveParentClubs();
    moveFeederPlayersToParents();
    trace("Draft");
    moveDraftDates(worldYear);
    settlePlayerContractsAndOrigins(progress);
    trace("Staff 1");
    addMissingStaff();
    // One bar over the clubs from here to the players' preparation.
    progress.open(g_TeamList.size());
    trace("Staff 2");
    completeStaffContracts();
    // Comes before preparePlayersForSeason, which asks the league rules whether they use player
    // rights before it hands any out.
    dropRightsWithoutDrafts();
    trace("Teams 3");
    prepareClubsForSeason(historical);
    trace("Teams 4");
    buildFranchiseRosters();
    trace("Teams 5");
    prepareClubsForFirstGame(historical, progress);
    trace("Ticket Price");
    setAverageTicketPrices();
    giveCoachesPhilosophies();
    trace("Awards");
    giveLeaguesSeasonAwards();
    trace("Player Adjust Contracts");
    adjustPlayerContracts(historical);
    trace("Misc");
    settleLeagueSettings();
    trace("Teams Budget");
    // The budgets are raised after prepareClubsForFirstGame has given one to clubs that had none,
    // so those sums count in the league averages.
    raiseTeamBudgets();
    trace("Staff Wage");
    payStaffWagesSoFar(historical);
    trace("Prepare Players");
    preparePlayersForSeason();
    progress.close();
    trace("Prepare Teams");
    prepareTeamsForSeason(historical);
    trace("Player Positions");
    settleGoaliesAndSkaters();
    trace("Adjust Player Playoff Stats");
    fixPlayoffStatLines();
    trace("Staff Ratings");
    // This step also sets the playable leagues' post-season dates, so it has to stay ahead of
    // addLeagueCalendars, which enters the post-season rounds.
    settleStaffRatings();
    addScoutingRegions();
    trace("Events");
    addLeagueCalendars(historical);
    trace("Ini Jersey Numbers");
    trace("Jersey Numbers");
    assignFreshJerseyNumbers();
    giveScoutsTheirHomeState();
    if (historical)
        trace("Remove Contract Next");
    settleRightsLeagues(historical);
    trace("Adjust Major Junior Rights");
    releaseMajorJuniorRights(historical);
    trace("-------------------------------------------------------");
    trace("Franchise List Check");
    checkFranchiseRosters();
}

// The new folder is finished beside the old one and then swapped in by two renames inside the same
// parent. Each failure before the swap removes the working folder and leaves the old quick start
// under its own name.
bool writeQuickStart(QuickStartKind kind, QString& error)
{
    if (!g_DATABASE) {
        error = QCoreApplication::translate("QuickStartBuild", "No world is open.");
        return false;
    }
    trace(kind == QuickStartKind::OpeningDay ? "Quickstarts Opening Day" : "Quickstarts Current");
    const QString customData = baseFolder(DUDA_CUST_DATA);
    QDir base(customData);
    // The empty path is tested first because a QDir made from an empty string means the current
    // directory, and the folder would be created there.
    if (customData.isEmpty() || !base.mkpath(QStringLiteral("quickstart_games")) ||
        !base.cd(QStringLiteral("quickstart_games"))) {
        error = QCoreApplication::translate("QuickStartBuild", "The quickstart folder cannot be made.");
        return false;
    }
    // For the current kind the three folders are "Majors_building.quick", "Majors_previous.quick"
    // and "Majors.quick". The suffix is added separately because SaveQuickStart is given the name
    // without it.
    const QString name = baseName(kind);
    const QString working = name + QStringLiteral("_building");
    const QString previous = name + QStringLiteral("_previous");
    // What a run that stopped half-way left behind is no quick start.
    QDir(base.filePath(working + QStringLiteral(".quick"))).removeRecursively();
    // A folder still standing under the previous name could make the later rename of the old quick
    // start fail.
    QDir(base.filePath(previous + QStringLiteral(".quick"))).removeRecursively();
    const QDate date = quickStartDate(kind);
    // The second argument joins base name and start year, such as "Historical 2016" or "Majors2014
    // 2014".
    if (!g_DATABASE->SaveQuickStart(working, QStringLiteral("%1 %2").arg(name).arg(date.year()),
                                    quickStartLeftOut(kind))) {
        error = g_DATABASE->LastError();
        QDir(base.filePath(working + QStringLiteral(".quick"))).removeRecursively();
        return false;
    }
    const QString final = quickStartFolderName(kind);
    QString notCarried;
    // Must run before the renames: the old quick start is the first source and is looked up under
    // its final name, which it loses in the swap.
    if (!carryFilesBeside(base.filePath(working + QStringLiteral(".quick")), carriedFolders(base, final), notCarried)) {
        error = QCoreApplication::translate("QuickStartBuild", "%1 cannot be copied into %2.").arg(notCarried, final);
        QDir(base.filePath(working + QStringLiteral(".quick"))).removeRecursively();
        return false;
    }
    const bool hadOld = QFileInfo::exists(base.filePath(final));
    // The old folder is moved aside instead of deleted, so that it can be put back if the second
    // rename fails.
    if (hadOld && !base.rename(final, previous + QStringLiteral(".quick"))) {
        error = QCoreApplication::translate("QuickStartBuild", "%1 cannot be replaced.").arg(final);
        QDir(base.filePath(working + QStringLiteral(".quick"))).removeRecursively();
        return false;
    }
    if (!base.rename(working + QStringLiteral(".quick"), final)) {
        // Gives the old quick start its name back, then drops the finished but unplaced working
        // folder.
        if (hadOld)
            base.rename(previous + QStringLiteral(".quick"), final);
        QDir(base.filePath(working + QStringLiteral(".quick"))).removeRecursively();
        error = QCoreApplication::translate("QuickStartBuild", "%1 cannot be written.").arg(final);
        return false;
    }
    if (hadOld)
        QDir(base.filePath(previous + QStringLiteral(".quick"))).removeRecursively();
    // The world is already in place here; the kind now decides nothing but the trace label.
    switch (kind) {
    case QuickStartKind::Historical: trace("Save Hist Quickstart"); break;
    case QuickStartKind::OpeningDay: trace("Save Opening Day Quickstart"); break;
    case QuickStartKind::Current: trace("Save Major Quickstart 2015"); break;
    case QuickStartKind::Final2014: trace("Save Major Quickstart 2014"); break;
    }
    trace("QUICKSTART FINISHED!!!");
    return true;
}

}  // namespace master
