// CLeague: schedule XML files (reading, writing, the structure string) and the export of a CSV game list.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTextCodec>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>

using namespace league_calendar;

namespace {

// Games per team that a file must name: the rules' base count, except in the two historical seasons whose
// schedules the historical game ships with.
int expectedGamesPerTeam(CLeague& league)
{
    LeagueRules* rules = rulesOf(league);
    if (gameMode() == 2) {
        if (currentYear() == 1994)
            return 48;
        if (currentYear() == 2015) {
            // Asking for the count also changes the rules here, so later readers of RegSeasonGames
            // see the same 82 that the file is checked against.
            if (rules)
                rules->RegSeasonGames = 82;
            return 82;
        }
    }
    return rules ? rules->RegSeasonGames : 0;
}

// Builds the part of the type string that describes the league's shape. Two conferences with two
// divisions of eight each give _C1_D1_T8_D2_T8_C2_D1_T8_D2_T8; a league with neither conferences
// nor divisions and 14 teams gives _T14.
QString structureParts(const CLeague& league, bool exportWalk)
{
    QString parts;
    const int conferences = league.GetNumberOfConferences();
    if (conferences > 0) {
        int block = 0;
        // The export looks at as many slots as there are conferences, the check at all of them.
        // Both yield the same text as long as the named conferences fill the first slots.
        const int lastSlot = exportWalk ? conferences : CLeague::kConferenceSlots;
        for (int c = 0; c < lastSlot; ++c) {
            if (league.GetConferenceName(c).isEmpty())
                continue;
            parts += QStringLiteral("_C%1").arg(c + 1);
            // The test looks at the conference's own four slots; the names come from the running block.
            if (league.GetNumberOfDivisionsInConference(c) > 0) {
                int running = 1;
                for (int d = block; d < block + 4; ++d) {
                    if (league.GetDivisionName(d).isEmpty())
                        continue;
                    parts += QStringLiteral("_D%1_T%2").arg(running++).arg(league.GetNumberOfTeams(c, d));
                }
                // Only a conference with divisions uses up a block of four names; one without
                // leaves the block to the next.
                block += 4;
            } else {
                parts += QStringLiteral("_T%1").arg(league.GetNumberOfTeams(c, -1));
            }
        }
    } else if (league.GetNumberOfDivisions() > 0) {
        int running = 1;
        // Numbers count the named divisions, not the slots: names in slots 0 and 2 become D1 and
        // D2.
        for (int d = 0; d < CLeague::kDivisionSlots; ++d)
            if (!league.GetDivisionName(d).isEmpty())
                parts += QStringLiteral("_D%1_T%2").arg(running++).arg(league.GetNumberOfTeams(-1, d));
    } else {
        parts += QStringLiteral("_T%1").arg(league.GetNumberOfTeams(-1, -1));
    }
    return parts;
}

// A missing or unreadable attribute gives 0. The importer builds on this: a GAME without a note is
// an ordinary game, and a SCHEDULE without a start month has no valid date.
int intAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toInt();
}

// The value goes in without XML escaping, so it must not hold quotes, ampersands or angle
// brackets; the callers here pass numbers and texts built from them.
QString attribute(const char* name, const QString& value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
}

void traceDamagedFile(const QString& path, const QString& reason)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("Schedule file %1 refused").arg(path), reason);
}

}  // namespace

// Joins games per team and shape, for example G82_C1_T15_C2_T15. It is not const because
// expectedGamesPerTeam may write to the rules.
QString CLeague::GetScheduleType(bool exportWalk)
{
    return QStringLiteral("G%1").arg(expectedGamesPerTeam(*this)) + structureParts(*this, exportWalk);
}

// The whole text must match, so a single team more in one division is enough to refuse a file.
bool CLeague::CheckScheduleType(const QString& type)
{
    return GetScheduleType(false) == type;
}

// Appends the file's games to the league and returns true once a SCHEDULE element with a valid
// start date has been accepted, even if no game follows. A file refused by the strict checks adds
// nothing and leaves no trace line, unlike a damaged one.
bool CLeague::importScheduleXml(const QString& path, bool shuffleTeams, bool strict)
{
    QFile file(path);
    if (!file.exists())
        return false;
    // Drawn before the file's structure is known, so even a refused file can use up random
    // numbers.
    const QVector<int32_t> swap = shuffleTeams ? ShuffleScheduleTeams() : QVector<int32_t>();
    const int expectedGames = expectedGamesPerTeam(*this);
    const int year = currentYear();
    QList<CTeam*> teams;
    GetTeams(teams);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    // New entries go to the end of both lists, so these counts are all that is needed to take them
    // back.
    const int gamesBefore = m_lGames.size();
    const int allStarBefore = m_lAllStarGames.size();
    QList<QDate> allStarEventDates;  // applied once the whole file has been read
    bool result = false;
    QDate start;
    QXmlStreamReader xml(&file);
    auto swapped = [&](int32_t id) { return shuffleTeams && id >= 0 && id < swap.size() ? int32_t(uint16_t(swap.at(id))) : id; };

    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("SCHEDULE")) {
            if (strict && !CheckScheduleType(attributes.value(QLatin1String("type")).toString()))
                break;
            if (strict && intAttribute(attributes, "games_per_team") != expectedGames)
                break;
            int month = intAttribute(attributes, "start_month");
            int day = intAttribute(attributes, "start_day");
            if (gameMode() == 1) {
                month = 9;
                day = 20;
            }
            int startYear = intAttribute(attributes, "start_year");
            // A negative year means the season in progress, which is what writeScheduleXml stores.
            // In 2018 a start month of 10 gives 2018 and a start month of 1 gives 2019. A missing
            // attribute reads as 0, which QDate does not accept as a year.
            if (startYear < 0)
                startYear = year + (month < 7 ? 1 : 0);
            start = QDate(startYear, month, day);
            if (!start.isValid()) {
                // Raising an error, rather than only leaving the loop, sends the file through the
                // damaged-file branch below with its trace line.
                xml.raiseError(QStringLiteral("no valid start date"));
                break;
            }
            result = true;
        } else if (xml.name() == QLatin1String("GAME") && start.isValid()) {
            const int note = intAttribute(attributes, "note");
            // Days count from 1, so day 1 is the start date itself; writeScheduleXml adds the same
            // 1.
            const QDate date = start.addDays(intAttribute(attributes, "day") - 1);
            if (note == 0) {
                // These are positions in the list from GetTeams, not team ids. The id is looked up
                // from the position and only then exchanged through the shuffle table.
                const int away = intAttribute(attributes, "away");
                const int home = intAttribute(attributes, "home");
                // Positions outside the league's teams name nobody: such a game is left out.
                if (away < 0 || home < 0 || away >= teams.size() || home >= teams.size())
                    continue;
                auto* game = new Game;
                game->m_iLeagueId = m_iId;
                game->m_iId = m_lGames.size();
                game->m_Date = date;
                game->m_nAwayTeamId = uint16_t(swapped(teams.at(away)->id));
                game->m_nHomeTeamId = uint16_t(swapped(teams.at(home)->id));
                const int arena = intAttribute(attributes, "arena");
                // After a shuffle the file's arena would belong to the team that was replaced, so
                // the arena comes from the new home team.
                if (arena == -1 || shuffleTeams || gameMode() == 2) {
                    const CTeam* homeTeam = teamAt(g_TeamList, game->m_nHomeTeamId);
                    game->m_iArenaId = homeTeam ? homeTeam->arenaId : -1;
                } else {
                    game->m_iArenaId = arena;
                }
                m_lGames.append(game);
            } else if (note == 1) {
                const uint16_t mode = gameMode();
                // A senior league has no all-star game in a season whose following year holds an
                // Olympic tournament, except in modes 1 and 2.
                if (mode != 1 && mode != 2 && olympicTournamentInYear(year + 1) >= 0 && m_iLeagueType == LEAGUE_SENIOR)
                    continue;
                const QList<CTeam*> allStars = GetAllStarTeams();
                if (allStars.size() != 2)
                    continue;
                auto* game = new Game;
                game->m_nHomeTeamId = uint16_t(allStars.at(0)->id);
                game->m_nAwayTeamId = uint16_t(allStars.at(1)->id);
                game->m_iLeagueId = m_iId;
                const Arena* arena = PickAllStarArena();
                // Without an arena the game is played at the home side's (the all-star team's) arena.
                game->m_iArenaId = arena ? g_ArenaList.indexOf(const_cast<Arena*>(arena)) : -1;
                game->m_Date = date;
                game->m_nType = GAME_ALL_STAR;
                // All-star games are numbered within their own list, apart from the regular games.
                game->m_iId = m_lAllStarGames.size();
                m_lAllStarGames.append(game);
                const QDate now = today();
                allStarEventDates.append(now.month() == 7 && now.day() == 1 ? date : date.addYears(-1));
            }
        }
    }
    file.close();

    if (xml.hasError()) {
        // A damaged file counts as missing: nothing of it stays in the league.
        while (m_lGames.size() > gamesBefore)
            delete m_lGames.takeLast();
        while (m_lAllStarGames.size() > allStarBefore)
            delete m_lAllStarGames.takeLast();
        traceDamagedFile(path, QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
        return false;
    }
    // Only reached without a reading error, so the events are not moved for games that were just
    // deleted.
    for (const QDate& date : allStarEventDates) {
        setEventDate(28, m_iId, date, "All-Star Game");
        setEventDate(16, m_iId, date.addDays(-1), "All-Star Announcement");
    }
    return result;
}

// Writes the games in the form importScheduleXml reads, with teams as positions instead of ids, so
// that the file can serve another season or a league of the same shape. It overwrites
// scheduleIndex of the league's teams.
bool CLeague::writeScheduleXml(const QString& path)
{
    if (m_lGames.isEmpty())
        return false;
    QList<CTeam*> teams;
    GetTeams(teams);
    for (int i = 0; i < teams.size(); ++i)
        teams[i]->scheduleIndex = uint16_t(i);
    // Each game counts for two teams: 1230 games among 30 teams give 41, doubled to 82. The
    // division truncates before the doubling, so the result is even.
    const int gamesPerTeam = teams.isEmpty() ? 0 : (m_lGames.size() / teams.size()) * 2;
    // Day 1 of the file is the date of the list's first game; a game dated earlier gets a day of 0
    // or less, which the importer counts backwards.
    const QDate start = m_lGames.first()->m_Date;

    // QSaveFile replaces the target only on commit, so an existing schedule survives a failed
    // write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Must agree with the encoding named in the XML declaration below.
    out.setCodec("ISO-8859-1");
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    out << "<SCHEDULE" << attribute("type", QStringLiteral("G%1").arg(gamesPerTeam) + structureParts(*this, true))
        << attribute("games_per_team", QString::number(gamesPerTeam))
        << attribute("start_day_of_week", QString::number(start.dayOfWeek()))
        << attribute("start_month", QString::number(start.month()))
        << attribute("start_day", QString::number(start.day())) << attribute("start_year", QStringLiteral("-1"))
        << attribute("allstar_game_day", QString()) << ">\n\n";
    out << "<GAMES>\n";
    for (const Game* game : m_lGames) {
        const CTeam* home = teamAt(g_TeamList, game->m_nHomeTeamId);
        const CTeam* away = teamAt(g_TeamList, game->m_nAwayTeamId);
        // Positions are used only if both teams belong to the league; otherwise both sides are
        // written as raw ids, so one line does not mix the two.
        const bool known = home && away && teams.contains(const_cast<CTeam*>(home)) && teams.contains(const_cast<CTeam*>(away));
        out << "<GAME" << attribute("day", QString::number(start.daysTo(game->m_Date) + 1))
            << attribute("time", QStringLiteral("2005"))
            << attribute("away", QString::number(known ? away->scheduleIndex : game->m_nAwayTeamId))
            << attribute("home", QString::number(known ? home->scheduleIndex : game->m_nHomeTeamId))
            << attribute("arena", known ? QStringLiteral("-1") : QStringLiteral("??")) << " />\n";
    }
    out << "</GAMES>\n</SCHEDULE>";
    // The stream buffers its text, so a failed write may show in the status only after the flush.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Adds the games of a semicolon-separated list to the league's own, then writes them all as XML. A
// missing list is no failure: the games already present are written, and the result is that of the
// writing alone.
bool CLeague::exportSchedule()
{
    QFile csv(QStringLiteral("./data/") + QStringLiteral("schedule_%1.csv").arg(m_sAbbreviation));
    if (csv.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&csv);
        int lineNumber = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNumber;
            const QStringList fields = line.split(QLatin1Char(';'));
            bool ok[5] = {};
            int values[5] = {};
            for (int i = 0; i < 5 && i < fields.size(); ++i)
                values[i] = fields.at(i).trimmed().toInt(&ok[i]);
            const QDate date(values[2], values[1], values[0]);
            // A heading line fails the number conversion and is passed over here; blank lines are
            // skipped without a trace entry.
            if (fields.size() < 5 || !(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) || !date.isValid()) {
                if (g_trace_mode && !line.trimmed().isEmpty())
                    writeTraceLine(QStringLiteral("Schedule list %1 line %2 skipped").arg(csv.fileName()).arg(lineNumber),
                                   line);
                continue;
            }
            auto* game = new Game;
            game->m_iId = m_lGames.size();
            game->m_Date = date;
            game->m_nHomeTeamId = uint16_t(values[4]);
            game->m_nAwayTeamId = uint16_t(values[3]);
            m_lGames.append(game);
        }
    }
    return writeScheduleXml(QStringLiteral("./data/%1_2014.xml").arg(m_sAbbreviation));
}
