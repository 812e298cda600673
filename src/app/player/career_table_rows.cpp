// The player profile's career table: its column sets, the walk over the season lines and the cells of each row.
#include "app/player/career_table_rows.h"

#include "app/player/player_profile_links.h"
#include "app/tables/player_table_statistics_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/orders/person_orders.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/season_line_sums.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

QString tr(const char* text)
{
    // The context must be the same as the one in the L macro below, since headers marked there are
    // looked up through this function.
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

// L only marks a header for the translation tools and leaves the literal as it is. The translation
// happens in careerTable(), so the layouts can hold plain char pointers.
#define L(text) QT_TRANSLATE_NOOP("PlayerInfoScreen", text)

// Stands in the widths handed out with the table in place of a pixel width, for the team column of
// each set.
constexpr int kStretch = -1;
// Every column set starts with year, age, team and league, and its figures begin at column 4. The
// code that fills the cells relies on these positions, so a new set has to keep them.
constexpr int kTeamColumn = 2;
constexpr int kLeagueColumn = 3;
constexpr int kFirstFigure = 4;
// In a historical game the league with this id names its divisions season by season.
constexpr int kSeasonNamedLeague = 3;
constexpr int kHistoricalGame = 2;
// The month from which a season's age counts a birthday of that season's calendar year.
constexpr uint16_t kSeasonAgeMonth = 2;

struct ColumnLayout
{
    const char* header;
    int width;
    // False for a header that is shown exactly as written, without a lookup.
    bool translated;
};

// The number of columns given here also sets the number of cells in a row. The figures written by
// putSkaterFigures() and putGoalieFigures() must match it in count and order: "Basic" has 16
// columns, four leading ones plus twelve figures. A column taken out here alone would make them
// write past the end of the row.
QList<ColumnLayout> columnLayouts(CareerColumnSet set)
{
    switch (set) {
    case CareerColumnSet::Basic:
        return {{L("YEAR"), 75, true}, {L("AGE"), 36, true},  {L("TEAM"), kStretch, true}, {L("LEAGUE"), 65, true},
                {L("GP"), 38, true},   {L("G"), 38, true},    {L("A"), 38, true},          {L("PTS"), 38, true},
                {L("PIM"), 38, true},  {L("+/-"), 38, true},  {L("PP G"), 38, true},       {L("PP A"), 38, true},
                {L("SH G"), 38, true}, {L("SH A"), 38, true}, {L("GR"), 38, true},         {L("#"), 38, true}};
    case CareerColumnSet::Expanded1:
        return {{L("YEAR"), 75, true}, {L("AGE"), 38, true}, {L("TEAM"), kStretch, true}, {L("LG"), 65, true},
                {L("GWG"), 38, true},  {L("SG"), 38, true},  {L("FO"), 38, true},         {L("FO W"), 38, true},
                {L("HIT"), 38, true},  {L("GvA"), 38, true}, {L("TkA"), 38, true},        {L("SB"), 38, true}};
    case CareerColumnSet::Expanded2:
        return {{L("YEAR"), 75, true}, {"AGE", 40, false},    {L("TEAM"), kStretch, true}, {L("LG"), 65, true},
                {L("TOI"), 45, true},  {L("PPTOI"), 45, true}, {L("SHTOI"), 45, true},     {L("F"), 45, true},
                {L("FW"), 45, true},   {L("GR"), 45, true}};
    case CareerColumnSet::Goalie:
        return {{L("YEAR"), 75, true}, {"AGE", 32, false},   {L("TEAM"), kStretch, true}, {L("LEAGUE"), 65, true},
                {L("GP"), 38, true},   {L("Min"), 48, true}, {L("W"), 42, true},          {L("L"), 38, true},
                {L("T/OL"), 37, true}, {L("ENG"), 38, true}, {L("SO"), 38, true},         {L("GA"), 38, true},
                {L("SA"), 45, true},   {L("GAA"), 40, true}, {L("SV%"), 40, true},        {L("GR"), 40, true}};
    case CareerColumnSet::GoalieExpanded:
        return {{L("YEAR"), 75, true}, {"AGE", 32, false},   {L("TEAM"), kStretch, true}, {L("LG"), 65, true},
                {L("GP"), 40, true},   {L("Min"), 48, true}, {L("SA"), 45, true},         {L("SV"), 45, true},
                {L("GA"), 40, true},   {L("SV%"), 45, true}, {L("GAA"), 45, true},        {L("GR"), 40, true}};
    case CareerColumnSet::None: break;
    }
    return {};
}

#undef L

// "Basic" puts its counts right under right-aligned headers; the other sets keep every header left.
Qt::Alignment headerAlignment(CareerColumnSet set, int column)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The set is asked first, so the column matters for "Basic" alone. There the age header goes
    // right together with the figures.
    if (set != CareerColumnSet::Basic)
        return left;
    return column == 0 || column == kTeamColumn || column == kLeagueColumn ? left : right;
}

// The key of the "Team" and "League" links: the id and the season.
QString seasonKey(int id, int season)
{
    // Club 12 in season 2005 gives "12_2005".
    return QStringLiteral("%1_%2").arg(id).arg(season);
}

ProfileTableCell number(int value)
{
    // The value stays a number inside the QVariant and is not turned into text.
    return {QString(), QVariant(value), QString()};
}

// A text goes in as display data, as the career table has always filled its cells.
ProfileTableCell text(const QString& value)
{
    return {QString(), QVariant(value), QString()};
}

ProfileTableCell link(const QString& value)
{
    return {QString(), QVariant(), value};
}

// "GR" of "Basic" and of the goalie set: the average rounded to a whole number, the sum itself without games.
QString roundedGameRating(double sum, int games)
{
    return numberText(0, games != 0 ? sum / games : sum);
}

// The minutes of "TOI", "PPTOI" and "SHTOI": a begun minute counts whole.
int begunMinutes(int32_t seconds)
{
    // 61 seconds give 2 minutes, 60 give 1 and 0 gives 0. Dividing by 60.0 keeps the fraction that
    // ceil needs.
    return int(std::ceil(seconds / 60.0));
}

bool historicalGame()
{
    return g_WorldState && g_WorldState->game_mode == kHistoricalGame;
}

// The league the club's season record names for the year: its newest record of that year; none without one.
CLeague* seasonRecordLeague(const CTeam* team, int year)
{
    // A null team is allowed and ends in null, so callers can pass a club lookup that failed.
    const TeamSeasonRecord* record = team ? team->GetSeasonRecord(year) : nullptr;
    return record ? CLeague::get(record->leagueId) : nullptr;
}

void putSkaterFigures(QVector<ProfileTableCell>& cells, CareerColumnSet set, const SkaterTotals& t,
                      const SkaterSeasonLine* seasonLine)
{
    // Expects a row already sized for the set. The index only moves forward, so the order of the
    // values below is the order of the headers in columnLayouts().
    int c = kFirstFigure;
    switch (set) {
    case CareerColumnSet::Basic:
        for (int value : {int(t.GamesPlayed), int(t.Goals), int(t.Assists), int(t.Points), int(t.PenaltyMinutes),
                          int(t.PlusMinus), int(t.PowerPlayGoals), int(t.PowerPlayAssists), int(t.ShorthandedGoals),
                          int(t.ShorthandedAssists)})
            cells[c++] = number(value);
        cells[c++] = text(roundedGameRating(t.GameRatingSum, t.GamesPlayed));
        // Total rows pass null, because one shirt number cannot stand for several lines; their
        // last cell stays empty.
        if (seasonLine)
            cells[c] = number(seasonLine->tailValues[0]);  // the number he wore
        break;
    case CareerColumnSet::Expanded1:
        for (int value : {int(t.GameWinningGoals), int(t.ShootoutGoals), int(t.Faceoffs), int(t.FaceoffsWon),
                          int(t.Hits), int(t.Giveaways), int(t.Takeaways), int(t.ShotsBlocked)})
            cells[c++] = number(value);
        break;
    case CareerColumnSet::Expanded2:
        // A season taken over from a league's history has games but no recorded minutes: no figure, not 0.
        for (int32_t seconds : {t.EvenStrengthTime, t.PowerPlayTime, t.ShorthandedTime})
            cells[c++] = recordsIceTime(t) ? number(begunMinutes(seconds)) : text(QStringLiteral("-"));
        // The rating is cut here, not rounded as in "Basic": a sum of 299 over 4 games is 74.75
        // and shows 74. Without games it shows 0.
        for (int value : {int(t.Fights), int(t.FightsWon),
                          t.GamesPlayed != 0 ? int(t.GameRatingSum / t.GamesPlayed) : 0})
            cells[c++] = number(value);
        break;
    default: break;
    }
}

// A league total row works its averages out of the summed line, and leaves them empty where nothing divides.
void putGoalieFigures(QVector<ProfileTableCell>& cells, CareerColumnSet set, const GoalieTotals& t, bool leagueTotal)
{
    int c = kFirstFigure;
    const bool averaged = !leagueTotal || t.TimePlayed / 60 > 0;
    // The casts keep the subtraction signed, so more goals than shots give a negative number and
    // fail the test. In a league total, 3 shots and 3 goals leave the save percentage empty, while
    // a season row with the same figures shows one.
    const bool saved = !leagueTotal || (int(t.ShotsAgainst) - int(t.GoalsAgainst) > 0 && t.ShotsAgainst > 0);
    if (set == CareerColumnSet::GoalieExpanded) {
        // The shots he faced split into saves and goals, then the rates.
        cells[c++] = number(t.GamesPlayed);
        cells[c++] = text(clockText(t.TimePlayed, true));
        for (int value : {int(t.ShotsAgainst), int(t.Saves), int(t.GoalsAgainst)})
            cells[c++] = number(value);
        // In this set the save percentage stands before the goals-against average; in the plain
        // goalie set below it is the other way round. Both follow their headers.
        cells[c++] = text(saved ? fractionText(t.SavePercentage) : QString());
        cells[c++] = text(averaged ? numberText(2, t.GoalsAgainstAverage) : QString());
        cells[c] = text(roundedGameRating(t.GameRatingSum, t.GamesPlayed));
        return;
    }
    cells[c++] = number(t.GamesPlayed);
    cells[c++] = text(clockText(t.TimePlayed, true));
    for (int value : {int(t.Wins), int(t.Losses), int(t.TiesOrOvertimeLosses), int(t.EmptyNetGoalsAgainst),
                      int(t.Shutouts), int(t.GoalsAgainst), int(t.ShotsAgainst)})
        cells[c++] = number(value);
    cells[c++] = text(averaged ? numberText(2, t.GoalsAgainstAverage) : QString());
    cells[c++] = text(saved ? fractionText(t.SavePercentage) : QString());
    cells[c] = text(roundedGameRating(t.GameRatingSum, t.GamesPlayed));
}

// The two putFigures() overloads let CareerWalk make one call for skaters and goalies. The type of
// the totals picks the overload, so it stays clear even where nullptr is passed for the season
// line. Each ignores the argument its figures do not need.
void putFigures(QVector<ProfileTableCell>& cells, CareerColumnSet set, const SkaterTotals& t,
                const SkaterSeasonLine* seasonLine, bool)
{
    putSkaterFigures(cells, set, t, seasonLine);
}

void putFigures(QVector<ProfileTableCell>& cells, CareerColumnSet set, const GoalieTotals& t,
                const GoalieSeasonLine*, bool leagueTotal)
{
    putGoalieFigures(cells, set, t, leagueTotal);
}

// The element type of the list chooses between this overload and the goalie one, which lets
// CareerWalk::run() collect its lines without knowing the kind of player.
void collectLines(const CPlayer& player, int split, QList<SkaterSeasonLine*>& lines)
{
    player.GetSkaterSeasonLines(lines, 0, -1, -1, split, -1);
}

void collectLines(const CPlayer& player, int split, QList<GoalieSeasonLine*>& lines)
{
    player.GetGoalieSeasonLines(lines, 0, -1, -1, split, -1);
}

bool lessBySeason(const SkaterSeasonLine* a, const SkaterSeasonLine* b)
{
    return LessBySkaterLineSeason(a, b);
}

bool lessBySeason(const GoalieSeasonLine* a, const GoalieSeasonLine* b)
{
    return LessByGoalieLineSeason(a, b);
}

bool captain(const SkaterSeasonLine& line)
{
    // Flag 0 marks the captain and flag 1 the alternate.
    return line.flags[0];
}

bool alternateCaptain(const SkaterSeasonLine& line)
{
    return line.flags[1];
}

bool captain(const GoalieSeasonLine&)
{
    // Goalie lines answer no to both questions. The functions exist so that teamCell() compiles
    // for either kind of line.
    return false;
}

bool alternateCaptain(const GoalieSeasonLine&)
{
    return false;
}

QString tournamentName(const CTournament& tournament)
{
    // The tournament's own name comes first, and the generated one is used only when that is
    // empty.
    return tournament.m_sName.isEmpty() ? tournament.GetNameWithoutYear() : tournament.m_sName;
}

// Fills the table's rows in a single pass over the sorted lines. Each line is added to its league
// entry and to the career sum and usually gets a row; neighbouring lines of one season and league
// are gathered for a season total, and the league totals and the career total follow at the end.
// An object serves for one run() only, since the career sum and the entries are never reset. The
// player, the working totals and the table are held by reference and must outlive it.
template <class Line, class Totals>
class CareerWalk
{
public:
    CareerWalk(CPlayer& player, Totals& own, int split, CareerColumnSet set, CareerTable& table)
        : m_player(player), m_own(own), m_split(split), m_set(set), m_table(table),
          m_columns(columnLayouts(set).size())
    {
    }

    void run()
    {
        QList<Line*> lines;
        collectLines(m_player, m_split, lines);
        // The list comes newest first; back in the order of the player's list, lines that tie in season and
        // stint (two leagues in one season) keep the order they were started in.
        std::reverse(lines.begin(), lines.end());
        std::stable_sort(lines.begin(), lines.end(), [](const Line* a, const Line* b) { return lessBySeason(a, b); });

        const Line* previous = nullptr;
        for (const Line* line : qAsConst(lines)) {
            // Stands before the skip, so the working totals are empty whether or not the line is
            // used.
            m_own.Clear();
            // "Basic" leaves a line without games out altogether, also as the line before the next one, so that
            // a multi-club season sums every club he played for and is named after its own year.
            if (!line || (m_set == CareerColumnSet::Basic && line->gamesPlayed == 0))
                continue;
            // The earlier line is saved before previous moves on, because a season total is
            // noticed only at its second line and must still take in the first.
            const Line* before = previous;
            previous = line;
            addToLeagueEntries(*line);
            if (before && continuesSeason(*before, *line)) {
                // The second line of a season opens it and brings in the first as well; a third is
                // merely appended. Three clubs A, B and C in one year and league give the list A,
                // B and then A, B, C.
                if (!m_seasonOpen) {
                    m_seasonOpen = true;
                    m_seasonLines = {before};
                }
                m_seasonLines.append(line);
                m_seasonTotals.Year = line->year;
            } else {
                // Closing before the new line's row is appended puts the total directly under the
                // clubs it sums. The list may be cleared only afterwards, since closeSeason()
                // reads it.
                if (m_seasonOpen)
                    closeSeason(true);
                m_seasonLines.clear();
            }
            // After Clear() the working totals hold this one line. seasonRow() takes its figures
            // from them, so the row has to be built before they are cleared again.
            m_own.AddSeasonLine(*line);
            m_career.Add(m_own);
            // A line whose club id lies beyond the club list gets no row, but its figures are
            // already in the league entry and the career sum. The totals can therefore exceed the
            // sum of the rows shown.
            if (line->teamId < g_TeamList.size())
                m_table.rows.append(seasonRow(*line));
            m_own.Clear();
        }
        // No further line follows to close the last season, so it is closed here. Passing false
        // leaves the league link out of its total row.
        if (m_seasonOpen)
            closeSeason(false);
        addLeagueTotals();
        CareerTableRow total = row(CareerTableRow::CareerTotal);
        total.cells[kTeamColumn] = text(QStringLiteral("TOTAL"));
        putFigures(total.cells, m_set, m_career, nullptr, false);
        m_table.rows.append(total);
    }

private:
    // Known at compile time; it lets continuesSeason() treat skaters and goalies differently
    // inside the one template.
    static constexpr bool kSkater = std::is_same<Line, SkaterSeasonLine>::value;

    bool playoffs() const { return m_split == kCareerPlayoffs; }

    CareerTableRow row(CareerTableRow::Kind kind) const
    {
        CareerTableRow r;
        r.kind = kind;
        // Cells are created for every column at once, so they can be set by index in any order and
        // those not set stay blank.
        r.cells.resize(m_columns);
        return r;
    }

    // A playoff line joins the entry of its competition (the key a tournament keeps across seasons), any
    // other the entry of its league.
    bool belongsTo(const Line& entry, const Line& line) const
    {
        if (!playoffs())
            return entry.leagueId == line.leagueId;
        const CTournament* mine = CTournament::get(line.competitionId);
        const CTournament* theirs = CTournament::get(entry.competitionId);
        // A playoff line whose competition cannot be found belongs to no entry. It gets one of its
        // own, which addLeagueTotals() passes over for lack of a name.
        return mine && theirs && mine->m_iKey == theirs->m_iKey;
    }

    void addToLeagueEntries(const Line& line)
    {
        bool added = false;
        for (Line& entry : m_entries)
            if (belongsTo(entry, line)) {
                entry += line;
                added = true;
            }
        // The first line of a league or competition is stored as a copy and later ones are added
        // to that copy, so the player's own season lines do not change.
        if (!added)
            m_entries.append(line);
    }

    // Two clubs of one league in one season. A skater's playoff and tournament lines (league 9999) never
    // make one; a goalie's do.
    bool continuesSeason(const Line& before, const Line& line) const
    {
        // Only neighbouring lines are compared. Two clubs in league 1 one after the other make a
        // season total; leagues 1, 5 and 1 within one year make none.
        return before.year == line.year && before.leagueId == line.leagueId &&
               (!kSkater || line.leagueId < g_LeagueList.size());
    }

    void closeSeason(bool followed)
    {
        // The lines are summed only now, when the season is complete. The year and league read
        // below come from these totals, so the loop has to run first.
        for (const Line* line : qAsConst(m_seasonLines))
            m_seasonTotals.AddSeasonLine(*line);
        CareerTableRow total = row(CareerTableRow::SeasonTotal);
        total.cells[0] = text(seasonText(m_seasonTotals.Year));
        total.cells[kTeamColumn] = text(QStringLiteral("Total "));
        const CLeague* league = CLeague::get(m_seasonTotals.LeagueId);
        if (m_set == CareerColumnSet::Basic && followed && league)
            total.cells[kLeagueColumn] = link(profileLinkText(
                QStringLiteral("League"), seasonKey(league->GetId(), m_seasonTotals.Year),
                league->GetAbbreviation()));
        putFigures(total.cells, m_set, m_seasonTotals, nullptr, false);
        m_table.rows.append(total);
        // The totals and the flag are reset together, ready for the next season. The list of lines
        // is left for run() to clear.
        m_seasonTotals.Clear();
        m_seasonOpen = false;
    }

    CTeam* lineTeam(const Line& line) const
    {
        // The same number means a different team in each split: all-star and national teams have
        // lookups of their own. teamCell() and leagueCell() must be given the team found here.
        switch (m_split) {
        case kCareerAllStarGame: return CTeam::getAllStar(line.teamId);
        case kCareerInternational: return CTeam::getNational(line.teamId);
        default: return CTeam::get(line.teamId);
        }
    }

    ProfileTableCell teamCell(const Line& line, const CTeam* team) const
    {
        if (!team)
            return {};
        // These teams are shown as plain text under their present name, without a link or a
        // season.
        if (m_split == kCareerAllStarGame || m_split == kCareerInternational)
            return text(team->GetFullName());
        // Club rows use the name for the line's year, and the link key carries that year as well.
        QString name = team->GetFullName(line.year);
        if (m_set == CareerColumnSet::Basic) {
            // A player flagged as both captain and alternate gets only the (C).
            if (captain(line))
                name += QStringLiteral(" (C)");
            else if (alternateCaptain(line))
                name += QStringLiteral(" (A)");
        }
        return link(profileLinkText(QStringLiteral("Team"), seasonKey(team->GetId(), line.year), name));
    }

    // The line's competition: the tournament it names, else the running playoffs of the league the club's
    // season record names.
    CTournament* lineTournament(const Line& line, const CTeam* team) const
    {
        // A negative competition id means that the line names none. An id of 0 or more that finds
        // nothing returns null and does not go on to the league's playoffs.
        if (line.competitionId >= 0)
            return CTournament::get(line.competitionId);
        const CLeague* league = seasonRecordLeague(team, line.year);
        return league ? league->GetPlayoffTournament() : nullptr;
    }

    QString leagueText(const CLeague& league, const Line& line, const CTeam* team, bool seasonAbbreviation) const
    {
        // In a historical game this test comes first, so seasonAbbreviation has no effect on that
        // one league.
        if (historicalGame() && league.GetId() == kSeasonNamedLeague)
            return league.GetAbbreviation(line.year, team);
        return seasonAbbreviation ? league.GetSeasonAbbreviation(line.year) : league.GetAbbreviation();
    }

    ProfileTableCell leagueCell(const Line& line, const CTeam* team) const
    {
        const CTournament* tournament = lineTournament(line, team);
        switch (m_split) {
        case kCareerPlayoffs: {
            // The tournament's league goes before the line's own, which serves only when the
            // tournament or its league is not found. The cell is plain text here, not a link.
            const CLeague* league = tournament ? CLeague::get(tournament->m_iLeagueId) : nullptr;
            if (!league)
                league = CLeague::get(line.leagueId);
            return league ? text(leagueText(*league, line, team, false)) : ProfileTableCell();
        }
        case kCareerAllStarGame: {
            // The league comes from the all-star team itself; the line's league and its tournament
            // are not consulted.
            const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
            return league ? text(league->GetAbbreviation()) : ProfileTableCell();
        }
        case kCareerInternational:
            return tournament ? text(tournamentName(*tournament)) : ProfileTableCell();
        default: {
            const bool basic = m_set == CareerColumnSet::Basic;
            const CLeague* league = CLeague::get(line.leagueId);
            if (!league && tournament)
                league = CLeague::get(tournament->m_iLeagueId);
            // In "Basic" the league in the club's season record replaces even one already found.
            // The other sets keep the league of the line, so the same season can show different
            // leagues in different views.
            if (basic)
                if (const CLeague* recorded = seasonRecordLeague(team, line.year))
                    league = recorded;
            if (!league)
                return text(QString());
            return link(profileLinkText(QStringLiteral("League"), seasonKey(league->GetId(), line.year),
                                        leagueText(*league, line, team, basic)));
        }
        }
    }

    CareerTableRow seasonRow(const Line& line) const
    {
        const CTeam* team = lineTeam(line);
        CareerTableRow season = row(CareerTableRow::Season);
        season.cells[0] = text(seasonText(line.year));
        // "Basic" takes the age in the calendar year, the other sets the age for the season, so
        // one line may show two ages depending on the view.
        season.cells[1] = number(m_set == CareerColumnSet::Basic ? m_player.GetAgeInYear(line.year)
                                                                  : m_player.GetAgeForSeason(line.year, kSeasonAgeMonth));
        season.cells[kTeamColumn] = teamCell(line, team);
        season.cells[kLeagueColumn] = leagueCell(line, team);
        // The figures come from the working totals that run() has just filled; the line itself is
        // passed along for the shirt number.
        putFigures(season.cells, m_set, m_own, &line, false);
        return season;
    }

    void addLeagueTotals()
    {
        bool separated = false;
        for (const Line& entry : qAsConst(m_entries)) {
            QString name;
            if (playoffs()) {
                const CTournament* tournament = CTournament::get(entry.competitionId);
                // An entry without a name gets no row, though its games stay in the career total.
                if (!tournament)
                    continue;
                name = tournamentName(*tournament);
            } else {
                const CLeague* league = CLeague::get(entry.leagueId);
                if (!league)
                    continue;
                name = league->GetName();
            }
            // The empty row parts the seasons from the first league total that is shown.
            if (!separated) {
                // Built without row(), so unlike the other rows it has no cells. Whoever reads the
                // table has to look at the kind before reaching for a cell.
                CareerTableRow separator;
                separator.kind = CareerTableRow::Separator;
                m_table.rows.append(separator);
                separated = true;
            }
            // Each entry gets fresh totals, so nothing carries over from the league before. The
            // true passed below lets a goalie's averages stay empty where there is nothing to
            // divide.
            Totals sums;
            sums.AddSeasonLine(entry);
            CareerTableRow total = row(CareerTableRow::LeagueTotal);
            total.cells[kTeamColumn] = text(name);
            putFigures(total.cells, m_set, sums, nullptr, true);
            m_table.rows.append(total);
        }
    }

    CPlayer& m_player;
    Totals& m_own;  // the player's working totals: the current line's figures
    const int m_split;
    const CareerColumnSet m_set;
    CareerTable& m_table;
    const int m_columns;

    bool m_seasonOpen = false;
    // While a season is open this holds at least two lines. They are pointers to the lines
    // collected from the player, which must stay in place during the walk.
    QList<const Line*> m_seasonLines;
    // Receives the year as soon as a season opens, but its figures only in closeSeason().
    Totals m_seasonTotals;
    Totals m_career;
    QList<Line> m_entries;  // one summed line per league, or per competition for the playoffs
};

}  // namespace

CareerColumnSet careerColumnSet(const CPlayer* player, int view)
{
    if (!player)
        return CareerColumnSet::None;
    if (!player->IsSkater()) {
        // A goalie has one basic and one expanded set, so views 1 and 2 show the same columns. Any
        // other view gives None, as it does for skaters.
        if (view == 0)
            return CareerColumnSet::Goalie;
        return view == 1 || view == 2 ? CareerColumnSet::GoalieExpanded : CareerColumnSet::None;
    }
    switch (view) {
    case 0: return CareerColumnSet::Basic;
    case 1: return CareerColumnSet::Expanded1;
    case 2: return CareerColumnSet::Expanded2;
    default: return CareerColumnSet::None;
    }
}

Qt::Alignment careerCellAlignment(int column)
{
    // The cells align the same way in every set: age and figures to the right, the rest to the
    // left. Only the headers depend on the set.
    const bool right = column == 1 || column >= kFirstFigure;
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

CareerTable careerTable(CPlayer* player, int split, int view)
{
    CareerTable table;
    table.set = careerColumnSet(player, view);
    // Without a player or with an unknown view the table goes back with no headers and no rows.
    // The player is dereferenced only below this point, so the return also guards against null.
    if (table.set == CareerColumnSet::None)
        return table;
    // Widths, headers and alignments are appended in step, one of each per column, so one index
    // serves all three.
    const QList<ColumnLayout> layouts = columnLayouts(table.set);
    for (int c = 0; c < layouts.size(); ++c) {
        const ColumnLayout& layout = layouts.at(c);
        table.widths.append(layout.width);
        table.headers.append(layout.translated ? tr(layout.header) : QString::fromLatin1(layout.header));
        table.headerAlignments.append(headerAlignment(table.set, c));
    }
    // The walk sums into totals of its own: the player's scratch totals stay as they were.
    if (table.set == CareerColumnSet::Goalie || table.set == CareerColumnSet::GoalieExpanded) {
        // The set was chosen by the kind of player, so a goalie set always meets a goalie's lines
        // and totals here. The walk clears and refills the object it is given, which is why it
        // gets this local copy.
        GoalieTotals own = player->GoalieTotals();
        CareerWalk<GoalieSeasonLine, GoalieTotals>(*player, own, split, table.set, table).run();
    } else {
        SkaterTotals own = player->SkaterTotals();
        CareerWalk<SkaterSeasonLine, SkaterTotals>(*player, own, split, table.set, table).run();
    }
    return table;
}
