// The world's CSV export: the field form, the sixteen writers and the export command.
#include "database/csv_export.h"

#include "foundation/file_utils.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/progress_sink.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextCodec>
#include <QtGui/QColor>

#include <algorithm>

namespace {

// Whether a spreadsheet would take the text for a formula: it opens with one of the signs that start one, and it is
// not a plain number (a negative count or rating stays a number).
bool readAsFormula(const QString& value)
{
    // The test has to come first: at(0) needs at least one character, and the fields
    // CsvLine::empty() adds pass through here as empty strings.
    if (value.isEmpty())
        return false;
    const QChar first = value.at(0);
    // A cheap look at the first character settles ordinary names, so the pattern below runs just
    // for texts that open with one of these signs.
    if (first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-') &&
        first != QLatin1Char('@') && first != QLatin1Char('\t') && first != QLatin1Char('\r'))
        return false;
    // Built once and kept for later calls. It takes a sign, digits with an optional fraction, or a
    // fraction alone, and an optional exponent: "-7", "+3", "-.5" and "-1e5" match, while "-",
    // "+/-" and "-A1" do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // A match means a plain number, which must stay usable for sums: "-7" gives false and is
    // written as it is, "-A1" gives true and gets the apostrophe from csvField.
    return !number.match(value).hasMatch();
}

// The text quoted when it holds the separator, a quote or a line break.
QString quotedField(const QString& text)
{
    bool quote = false;
    for (const QChar c : text)
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            quote = true;
            break;
        }
    // Plain fields stay without quotes, which keeps the file small and leaves numbers as bare
    // digits.
    if (!quote)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled as well. The text a"b ends up as "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// The formula test looks at the raw text and quoting comes last, so the apostrophe lands inside
// the quotes: =A1;B1 becomes "'=A1;B1". Quoting first would hide the equals sign behind a quote
// and the test would miss it.
QString csvField(const QString& value)
{
    // A leading quote makes a spreadsheet show such a text as it is instead of running it.
    return quotedField(readAsFormula(value) ? QLatin1Char('\'') + value : value);
}

// The way in for values. The number overloads end here too, so whatever is streamed with << has
// passed csvField before append joins it to the line.
CsvLine& CsvLine::operator<<(const QString& field)
{
    return append(csvField(field));
}

// Skips csvField on purpose: its formula test would turn the column name "+/-" into "'+/-". The
// bytes are read as UTF-8, which the plus-minus sign in the skater header needs. Use it for the
// program's own names, not for data from the world.
CsvLine& CsvLine::heading(const char* name)
{
    return append(quotedField(QString::fromUtf8(name)));
}

// Expects a field already in its written form and puts the separator before each one but the
// first. The flag is needed because an empty first field leaves m_text empty: two empty fields
// must give ";", and a test on the text's length would lose that separator.
CsvLine& CsvLine::append(const QString& written)
{
    if (!m_first)
        m_text += QLatin1Char(';');
    m_first = false;
    m_text += written;
    return *this;
}

// QString::number writes plain digits without group separators whatever the system's locale, so
// 1250000 stays one number. A negative value keeps its minus sign, since readAsFormula lets plain
// numbers through.
CsvLine& CsvLine::operator<<(int value)
{
    return *this << QString::number(value);
}

CsvLine& CsvLine::operator<<(unsigned value)
{
    return *this << QString::number(value);
}

CsvLine& CsvLine::operator<<(long long value)
{
    return *this << QString::number(value);
}

// Closes the line by changing it, which is why it is not const. Call it after the last field: one
// added later would land behind the line feed.
const QString& CsvLine::text()
{
    // A second call adds no second line feed. Field text cannot fool the test, because a field
    // that ends in a line break is quoted and so ends in a quote character.
    if (!m_text.endsWith(QLatin1Char('\n')))
        m_text += QLatin1Char('\n');
    return m_text;
}

namespace {

// One file being written: the lines are gathered and written as UTF-8 in one go, aside, and put in place whole, so a
// file that cannot be written, for a full disk or anything else, keeps its old contents.
class CsvFile
{
public:
    // Nothing is touched on disk until write(), so a writer that stops before it leaves the old
    // file as it was.
    CsvFile(const QDir& folder, const char* fileName) : m_path(folder.filePath(QString::fromLatin1(fileName))) {}

    // The names go through heading(), not <<, so a name that opens with a sign is kept. Nothing
    // compares their number with the fields of the rows: each writer has to keep the two lists in
    // step by hand.
    void header(std::initializer_list<const char*> names)
    {
        CsvLine line;
        for (const char* name : names)
            line.heading(name);
        add(line);
    }
    // Takes a changeable reference because text() closes the line. The line's contents are copied
    // into the file's text, so the caller's line may go out of scope.
    void add(CsvLine& line) { m_text += line.text(); }

    // The whole file is held in memory until here. The result is what the export writers return,
    // and createCsvExport turns a false into an entry in failedFiles.
    bool write() const { return writeFileWhole(m_path, m_text.toUtf8()); }

private:
    QString m_path;
    QString m_text;
};

// Month and day are not padded: 5 March 1998 gives "1998-3-5". An invalid date gives an empty
// field, which keeps the column in place.
QString birthDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// A team id as the files write it: -1 for none (a 16-bit "none" of a record reads as -1 too, not 65535).
int teamIdField(int32_t id)
{
    // The parameter is 32 bits wide, so a 16-bit 0xFFFF arrives here as 65535 and the sign test
    // alone would let it through. The writers use this for league and parent team ids as well.
    return id < 0 || id == 0xFFFF ? -1 : id;
}

// For the 16-bit ids held by games and season lines, where 0xFFFF stands for none. The result is a
// signed int, so -1 can be written in the same form teamIdField uses.
int lineIdField(uint16_t id)
{
    return id == 0xFFFF ? -1 : int(id);
}

// A record of the active list, one who retired this season among them: the rollover moves him to the retired list.
bool activePlayer(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->InRetiredList;
}

// Reads the retired mark, where activePlayer reads InRetiredList. A player of the active list who
// is marked retired but not yet moved passes both tests, so the writers choose list and test by
// the same flag and he appears in the active files alone.
bool retiredPlayer(const CPlayer* player)
{
    return player && !player->IsSlotFree() && player->retired;
}

QString colourText(const QColor& colour)
{
    // HexRgb gives "#rrggbb" and drops any transparency. The leading "#" is not one of the formula
    // signs, so the text is written without an apostrophe.
    return colour.name(QColor::HexRgb);
}

// The seen value of an attribute without a scouting team, at most 21.
int seenAttribute(const CPlayer& player, uint16_t value)
{
    // Caps the result from above only: 24 is written as 21, while 15 stays 15.
    return std::min(21, player.GetScoutedValue(nullptr, value));
}

QString starsText(double rating)
{
    return starRatingText(rating, kStarRatingNoTeam);
}

// The stat-line selection of regular-season games in the player's sums.
constexpr int32_t kRegularSeasonSelection = 1;

// The stat writers call this before they index g_TeamList with the player's team id and use the
// team's league. It covers a negative id, an id past the end and an empty place in the list.
bool playsForListedTeam(const CPlayer& player)
{
    return player.teamId >= 0 && player.teamId < g_TeamList.size() && g_TeamList.at(player.teamId);
}

}  // namespace

// One writer for two files: the flag picks the file name, the header, the list walked and the test
// for a row. Active rows have 13 columns; retired rows have 9, without team, franchise, contract
// length and salary. A column added to one header needs its field under the same condition.
bool exportPlayerBioCsv(const QDir& folder, bool retired)
{
    CsvFile file(folder, retired ? "player_retired_bio.csv" : "player_bio.csv");
    if (retired)
        file.header({"Retired Player Id", "Name", "Height", "Weight", "Age", "Date Of Birth", "Jersey Number", "Ability",
                     "Potential"});
    else
        file.header({"Player Id", "Team Id", "Franchise Id", "Name", "Height", "Weight", "Age", "Date Of Birth",
                     "Jersey Number", "Contract Length", "Salary", "Ability", "Potential"});
    const QList<CPlayer*>& players = retired ? g_RetiredPlayerList : g_PlayerList;
    for (const CPlayer* player : players) {
        // The test has to match the list chosen above. Both tests also turn away null entries and
        // free slots, so the code below may use the pointer freely.
        if (retired ? !retiredPlayer(player) : !activePlayer(player))
            continue;
        CsvLine line;
        line << player->id;
        if (!retired)
            line << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId());
        line << player->GetFullName() << unsigned(player->height) << unsigned(player->weight)
             << unsigned(player->GetAge()) << birthDateText(player->birthDate) << unsigned(player->JerseyNumber);
        if (!retired) {
            // The contract is asked for in the active file alone. Where there is one, a negative
            // salary is written as 0.
            const Contract* contract = player->GetContract(false, false);
            if (contract) {
                // The salary he is paid this season with the club he plays for (his minor-league salary on a
                // two-way contract away from the contract's club): a farm or junior player's cap hit is the
                // minimum salary of the league he plays in, or nothing while his contract is buried.
                line << unsigned(contract->GetYearsLeft())
                     << static_cast<long long>(std::max<int32_t>(0, contract->GetSalaryForTeam(player->teamId)));
            } else {
                // Two empty fields stand in for Contract Length and Salary. Without them Ability
                // and Potential would slide two columns to the left for a player without a
                // contract.
                line.empty().empty();
            }
        }
        line << starsText(player->GetPerceivedAbility(nullptr, nullptr))
             << starsText(player->GetPerceivedPotential(nullptr, nullptr));
        file.add(line);
    }
    return file.write();
}

// Rows are matched to the header by place alone: 3 ids, 6 position ratings, 41 attributes and 10
// composites make 60 columns. An attribute added, dropped or moved in the loops below needs the
// same change in the header.
bool exportPlayerRatingsCsv(const QDir& folder)
{
    CsvFile file(folder, "player_ratings.csv");
    file.header({"Player Id", "Team Id", "Franchise Id", "G", "LD", "RD", "LW", "C", "RW", "Aggression", "Bravery",
                 "Determination", "Teamplayer", "Leadership", "Temperament", "Professionalism", "Mental Toughness",
                 "Stamina", "Acceleration", "Agility", "Balance", "Speed", "Stamina", "Strength", "Fighting",
                 "Screening", "Getting Open", "Passing", "Puck Handling", "Shooting Accuracy", "Shooting Range",
                 "Offensive Read", "Checking", "Faceoffs", "Hitting", "Positioning", "Shot Blocking", "Stickchecking",
                 "Defensive Read", "G Positioning", "G Passing", "G Pokecheck", "Blocker", "Glove", "Rebound",
                 "Recovery", "G Puckhandling", "Low Shots", "G Skating", "Reflexes", "Skating", "Shooting",
                 "Playmaking", "Defending", "Physicality", "Conditioning", "Character", "Hockey Sense",
                 "Goalie Technique", "Goalie Overall Positioning"});
    for (const CPlayer* player : g_PlayerList) {
        if (!activePlayer(player))
            continue;
        const CPlayer& p = *player;
        CsvLine line;
        line << p.id << teamIdField(p.teamId) << teamIdField(p.GetFranchiseId());
        // Writes one column per position in the order of the position numbers, so POSITION_COUNT
        // and that order have to agree with the six headings from G to RW.
        for (uint16_t position = 0; position < POSITION_COUNT; ++position)
            line << unsigned(p.GetPositionRating(position, 0));
        // The order here is that of the header, from Aggression to Reflexes. Two headings read
        // "Stamina": the ninth value is GoalieStamina and the fourteenth is Stamina, so their
        // place tells them apart.
        for (uint16_t value : {p.Aggression, p.Bravery, p.Determination, p.Teamplayer, p.Leadership, p.Temperament,
                               p.Professionalism, p.MentalToughness, p.GoalieStamina, p.Acceleration, p.Agility,
                               p.Balance, p.Speed, p.Stamina, p.Strength, p.Fighting, p.Screening, p.GettingOpen,
                               p.Passing, p.Puckhandling, p.ShootingAccuracy, p.ShootingRange, p.OffensiveRead,
                               p.Checking, p.Faceoffs, p.Hitting, p.Positioning, p.ShotBlocking, p.Stickchecking,
                               p.DefensiveRead, p.GPositioning, p.GPassing, p.GPokecheck, p.Blocker, p.Glove,
                               p.Rebound, p.Recovery, p.GPuckhandling, p.LowShots, p.GSkating, p.Reflexes})
            line << seenAttribute(p, value);
        // The composites the player tables show, from the true attributes.
        line << unsigned(p.GetPhysicalKey()) << unsigned(p.GetShooting()) << unsigned(p.GetListKeyA())
             << unsigned(p.GetListKeyB()) << unsigned(p.GetListKeyC()) << unsigned(p.GetConditioning())
             << unsigned(p.GetListKeyD()) << p.GetHockeySense() << unsigned(p.GetListKeyF())
             << unsigned(p.GetListKeyH());
        file.add(line);
    }
    return file.write();
}

// Position is not tested: whoever has skater games in his team's league gets a row. The players
// are not const here because summing stores the totals in the player before they are read.
bool exportSkaterStatsCsv(const QDir& folder)
{
    CsvFile file(folder, "player_skater_stats.csv");
    file.header({"Player Id", "Team Id", "Franchise Id", "Games Played", "Goals", "Assists", "Points", "\u00b1", "PIM",
                 "PPG", "SHG", "Fights", "Hits", "Giveaways", "Takeaways", "Shots Blocked", "PDO", "Corsi Relative"});
    for (CPlayer* player : g_PlayerList) {
        // The second test is what allows the unchecked look-up of the team below; a player without
        // a listed team has no league to sum over and gets no row.
        if (!activePlayer(player) || !playsForListedTeam(*player))
            continue;
        const CTeam* team = g_TeamList.at(player->teamId);
        player->SumSkaterStats(team->leagueId, -1, -1, kRegularSeasonSelection, -1);
        // Refers to the totals the call above has just filled, not to a copy. Read them before
        // anything sums this player again with another selection.
        const SkaterTotals& t = player->SkaterTotals();
        // No regular-season game in this league means no row, rather than a row of zeros.
        if (t.GamesPlayed == 0)
            continue;
        CsvLine line;
        line << player->id << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId())
             << unsigned(t.GamesPlayed) << unsigned(t.Goals) << unsigned(t.Assists) << unsigned(t.Points)
             << int(t.PlusMinus) << unsigned(t.PenaltyMinutes) << unsigned(t.PowerPlayGoals)
             << unsigned(t.ShorthandedGoals) << unsigned(t.Fights) << unsigned(t.Hits) << unsigned(t.Giveaways)
             << unsigned(t.Takeaways) << unsigned(t.ShotsBlocked) << numberText(0, t.PDO)
             << numberText(2, t.CorsiRelative);
        file.add(line);
    }
    return file.write();
}

// Follows the same steps as exportSkaterStatsCsv with the goalie sums: check the team, sum over
// its league, skip a goalie without games, write the row. The average and the save share may be
// left empty, but their fields are still written, so a row keeps its 14 columns.
bool exportGoalieStatsCsv(const QDir& folder)
{
    CsvFile file(folder, "player_goalie_stats.csv");
    file.header({"Player Id", "Team Id", "Franchise Id", "Games Played", "Minuted Played", "Wins", "Loses", "OT",
                 "Shots Against", "Saves", "Goals Against", "Goals Against Average", "Shutouts", "Save Percentage"});
    for (CPlayer* player : g_PlayerList) {
        if (!activePlayer(player) || !playsForListedTeam(*player))
            continue;
        const CTeam* team = g_TeamList.at(player->teamId);
        player->SumGoalieStats(team->leagueId, -1, -1, kRegularSeasonSelection, -1);
        const GoalieTotals& t = player->GoalieTotals();
        // Games played alone decides about the row. A goalie with a game but no time or shots
        // recorded still gets one, with the fields tested below left empty.
        if (t.GamesPlayed == 0)
            continue;
        CsvLine line;
        line << player->id << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId())
             << unsigned(t.GamesPlayed) << clockText(t.TimePlayed, true) << unsigned(t.Wins) << unsigned(t.Losses)
             << unsigned(t.TiesOrOvertimeLosses) << unsigned(t.ShotsAgainst) << unsigned(t.Saves)
             << unsigned(t.GoalsAgainst);
        // Without time in goal there is no average, and without shots no save share: empty, not a number.
        if (t.TimePlayed > 0)
            line << numberText(2, t.GoalsAgainstAverage);
        else
            line.empty();
        line << unsigned(t.Shutouts);
        if (t.ShotsAgainst > 0)
            line << fractionText(t.SavePercentage);
        else
            line.empty();
        file.add(line);
    }
    return file.write();
}

bool exportPlayerInjuriesCsv(const QDir& folder)
{
    CsvFile file(folder, "player_injuries.csv");
    file.header({"Player Id", "Team Id", "Franchise Id", "Injury Id", "Recovery Time"});
    for (const CPlayer* player : g_PlayerList) {
        // The id has to be an index of g_InjuryTypeList: with 50 types, 0 to 49 pass. A negative
        // id or one past the end gives no row.
        if (!activePlayer(player) || player->GetInjuryId() < 0 || player->GetInjuryId() >= g_InjuryTypeList.size())
            continue;
        CsvLine line;
        line << player->id << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId())
             << player->GetInjuryId() << unsigned(player->GetInjuryDaysLeft());
        file.add(line);
    }
    return file.write();
}

bool exportPersonnelCsv(const QDir& folder)
{
    CsvFile file(folder, "personnel_data.csv");
    file.header({"Personnel Id", "Team Id", "Job", "Name", "Age", "Date of Birth", "Reputation"});
    for (const CPersonal* staff : g_PersonalList) {
        // Staff without a team are kept and get -1 as their team; empty places and retired staff
        // are left out.
        if (!staff || staff->retired)
            continue;
        CsvLine line;
        line << staff->id << teamIdField(staff->teamId) << staff->GetJobText() << staff->GetFullName()
             << unsigned(staff->GetAge()) << birthDateText(staff->birthDate) << unsigned(staff->reputation);
        file.add(line);
    }
    return file.write();
}

bool exportTeamsCsv(const QDir& folder)
{
    CsvFile file(folder, "team_data.csv");
    file.header({"Team Id", "League Id", "Name", "Nickname", "Abbr", "Parent Team 1", "Parent Team 2", "Parent Team 3",
                 "Parent Team 4", "Parent Team 5", "Parent Team 6", "Parent Team 7", "Parent Team 8", "Primary Color",
                 "Secondary Color", "Text Color"});
    for (const CTeam* team : g_TeamList) {
        // Inactive teams get no row, so a team id found in another file, such as the career
        // statistics, may have no match here.
        if (!team || !team->active)
            continue;
        CsvLine line;
        line << team->GetId() << teamIdField(team->leagueId) << team->GetName(true) << team->GetNickname()
             << team->GetAbbreviation();
        // Each slot is written, an unused one as -1, so the colours stay under their headings. The
        // header names eight parent columns, and kParentSlots has to agree with that number.
        for (int slot = 0; slot < CTeam::kParentSlots; ++slot)
            line << teamIdField(team->parentTeams[slot]);
        line << colourText(team->GetPrimaryColor()) << colourText(team->GetSecondaryColor())
             << colourText(team->GetTextColor());
        file.add(line);
    }
    return file.write();
}

bool exportLeaguesCsv(const QDir& folder)
{
    CsvFile file(folder, "league_data.csv");
    file.header({"League Id", "Name", "Abbr", "Value"});
    for (const CLeague* league : g_LeagueList) {
        // The schedules and the standings use the same test, so a league id in those files has its
        // row here.
        if (!league || !league->IsActive())
            continue;
        CsvLine line;
        line << league->GetId() << league->GetName() << league->GetAbbreviation() << numberText(2, league->m_dLevel);
        file.add(line);
    }
    return file.write();
}

// Gathers each active league's own games and those of the tournaments that concern it, sorts them
// by date and writes them under that league's id. The rows are grouped by league, so dates run in
// order within a league and not through the whole file.
bool exportSchedulesCsv(const QDir& folder)
{
    CsvFile file(folder, "schedules.csv");
    file.header({"League Id", "Game Id", "Day", "Month", "Year", "Home", "Score Home", "Away", "Score Away", "Type"});
    QList<const Game*> games;
    for (const CLeague* league : g_LeagueList) {
        if (!league || !league->IsActive())
            continue;
        // The list is shared by the leagues to save memory requests; without this, the games of
        // the league before would be written again under this one.
        games.clear();
        for (const Game* game : league->m_lGames)
            if (game)
                games.append(game);
        for (const CTournament* tournament : g_TournamentList) {
            if (!tournament)
                continue;
            // A tournament counts when it belongs to the league, or when it is a club tournament
            // the league takes part in. Its games are then written once for each such league, so a
            // game id may repeat in the file under different league ids. Being both owner and
            // participant still adds the games once.
            const bool own = tournament->m_iLeagueId == league->GetId();
            if (!own && !(tournament->IsClubTournament() && tournament->IncludesLeague(league->GetId())))
                continue;
            for (const Game* game : tournament->m_lGames)
                if (game)
                    games.append(game);
        }
        // Games of one day keep the order they were gathered in, so two runs write the same file.
        std::stable_sort(games.begin(), games.end(),
                         [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
        for (const Game* game : qAsConst(games)) {
            CsvLine line;
            line << league->GetId() << game->GetId() << game->GetDate().day() << game->GetDate().month()
                 << game->GetDate().year() << lineIdField(game->GetHomeTeamId());
            // A game not yet played leaves both scores empty, which tells it from a played game
            // that ended 0-0.
            if (game->m_bPlayed)
                line << unsigned(game->m_nHomeGoals);
            else
                line.empty();
            line << lineIdField(game->GetAwayTeamId());
            if (game->m_bPlayed)
                line << unsigned(game->m_nAwayGoals);
            else
                line.empty();
            line << game->GetTypeName();
            file.add(line);
        }
    }
    return file.write();
}

// Writes the table of each active league in the order GetStandings gives. Pos is a plain count, so
// two teams level on points still get different places.
bool exportStandingsCsv(const QDir& folder)
{
    CsvFile file(folder, "standings.csv");
    file.header({"League Id", "Pos", "Team", "Games Played", "Wins", "Losses", "Ties", "OTL", "Points", "Goals For",
                 "Goals Against", "Shootout Wins", "Shootout Losses"});
    QList<CTeam*> standings;
    for (CLeague* league : g_LeagueList) {
        if (!league || !league->IsActive())
            continue;
        // Without rules a loss after regulation earns nothing either, as the team's own points rules read it.
        const LeagueRules* rules = league->GetRulesIndex() < g_RulesList.size()
                                       ? g_RulesList.at(league->GetRulesIndex())
                                       : nullptr;
        // A loss after regulation joins the Losses column only when it earns no points. With 20
        // regulation, 5 overtime and 3 shootout losses, and a point for the overtime loss alone,
        // Losses is 20 + 3 = 23; with no points for either it is 28.
        const bool overtimeLossCounts = !rules || rules->GetPointsForOvertimeLoss() == 0;
        const bool shootoutLossCounts = !rules || rules->GetPointsForShootoutLoss() == 0;
        league->GetStandings(standings, -1, -1);
        // Starts again for each league, so the first team of every table is number 1.
        int position = 0;
        for (const CTeam* team : qAsConst(standings)) {
            const TeamStatLine& s = team->currentStatLine;
            // The OTL and Shootout Losses columns below show the raw counts whatever the rules
            // say. Where such losses earn nothing they are inside Losses too, and adding the
            // columns up would count them twice.
            const unsigned losses = unsigned(s.regulationLosses) + (overtimeLossCounts ? s.overtimeLosses : 0u) +
                                    (shootoutLossCounts ? s.shootoutLosses : 0u);
            CsvLine line;
            line << league->GetId() << ++position << team->GetFullName() << unsigned(s.GetGamesPlayed())
                 << unsigned(s.regulationWins + s.overtimeWins + s.shootoutWins) << losses << unsigned(s.ties)
                 << unsigned(s.overtimeLosses) << unsigned(s.points) << unsigned(s.statCounters[TeamCounter::Goals])
                 << unsigned(s.statCounters[TeamCounter::GoalsAgainst]) << unsigned(s.shootoutWins)
                 << unsigned(s.shootoutLosses);
            file.add(line);
        }
    }
    return file.write();
}

bool exportInjuryTypesCsv(const QDir& folder)
{
    CsvFile file(folder, "injuries_data.csv");
    file.header({"Injury Id", "Name", "Min Days", "Max Days"});
    for (const InjuryType* injury : g_InjuryTypeList) {
        // Empty places are skipped, and the row carries the type's own id rather than a running
        // number.
        if (!injury)
            continue;
        CsvLine line;
        line << injury->id << capitalizeWords(injury->GetName()) << unsigned(injury->min_days)
             << unsigned(injury->max_days);
        file.add(line);
    }
    return file.write();
}

// Writes one row per season line and keeps every kind of game, told apart by the Type column,
// where the season file sums the regular season alone. Active rows open with the current team and
// franchise, followed by the season's own team, so "Team Id" appears twice in that header.
bool exportSkaterCareerStatsCsv(const QDir& folder, bool retired)
{
    CsvFile file(folder, retired ? "player_skater_retired_career_stats.csv" : "player_skater_career_stats.csv");
    // The header is built by hand because its first columns depend on the flag; heading() still
    // keeps "+/-" free of an apostrophe.
    CsvLine header;
    if (retired)
        header.heading("Retired Player Id");
    else
        header.heading("Player Id").heading("Team Id").heading("Franchise Id");
    for (const char* name : {"Year", "Team Id", "League Id", "GP", "G", "A", "PIM", "+/-", "PP G", "PP A", "SH G",
                             "SH A", "GR", "GWG", "SOG", "FO", "FO W", "HIT", "GvA", "TkA", "SB", "TOI", "PPTOI",
                             "SHTOI", "Fights", "Fights Won", "Type"})
        header.heading(name);
    file.add(header);
    for (const CPlayer* player : retired ? g_RetiredPlayerList : g_PlayerList) {
        // IsSkater splits the players between the two career writers, so a player's career goes to
        // one of them, not to both.
        if ((retired ? !retiredPlayer(player) : !activePlayer(player)) || !player->IsSkater())
            continue;
        // Walks from the last stored line back to the first. The index must stay signed: an empty
        // list starts it at -1, and the loop ends without writing a row.
        for (int i = player->SkaterSeasonLines.size() - 1; i >= 0; --i) {
            const SkaterSeasonLine* s = player->SkaterSeasonLines.at(i);
            if (!s)
                continue;
            CsvLine line;
            line << player->id;
            if (!retired)
                line << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId());
            line << unsigned(s->year) << lineIdField(s->teamId) << lineIdField(s->leagueId) << unsigned(s->gamesPlayed)
                 << unsigned(s->goals) << unsigned(s->assists) << unsigned(s->penaltyMinutes) << int(s->plusMinus)
                 << unsigned(s->powerPlayGoals) << unsigned(s->powerPlayAssists) << unsigned(s->shorthandedGoals)
                 << unsigned(s->shorthandedAssists) << QString::number(s->gameRating, 'g', 6)
                 << unsigned(s->gameWinningGoals) << unsigned(s->shotsOnGoal) << unsigned(s->faceoffs)
                 << unsigned(s->faceoffsWon) << unsigned(s->hits) << unsigned(s->giveaways) << unsigned(s->takeaways)
                 << unsigned(s->shotsBlocked) << s->timeOnIce << s->powerPlayTimeOnIce << s->shorthandedTimeOnIce
                 << unsigned(s->fights) << unsigned(s->fightsWon) << gameKindText(int16_t(s->gameKind));
            file.add(line);
        }
    }
    return file.write();
}

// The goalie side of exportSkaterCareerStatsCsv, with the same flag, the same opening columns and
// the same backward walk. The time played is written as the stored number, not through clockText
// as in the season file.
bool exportGoalieCareerStatsCsv(const QDir& folder, bool retired)
{
    CsvFile file(folder, retired ? "player_goalie_retired_career_stats.csv" : "player_goalie_career_stats.csv");
    CsvLine header;
    if (retired)
        header.heading("Retired Player Id");
    else
        header.heading("Player Id").heading("Team Id").heading("Franchise Id");
    for (const char* name : {"Year", "Team Id", "League Id", "GP", "Min", "W", "L", "T/OL", "ENG", "SO", "GA", "SA",
                             "GR", "Type"})
        header.heading(name);
    file.add(header);
    for (const CPlayer* player : retired ? g_RetiredPlayerList : g_PlayerList) {
        if ((retired ? !retiredPlayer(player) : !activePlayer(player)) || player->IsSkater())
            continue;
        for (int i = player->GoalieSeasonLines.size() - 1; i >= 0; --i) {
            const GoalieSeasonLine* g = player->GoalieSeasonLines.at(i);
            if (!g)
                continue;
            CsvLine line;
            line << player->id;
            if (!retired)
                line << teamIdField(player->teamId) << teamIdField(player->GetFranchiseId());
            // These 14 fields follow the headings from Year to Type. The rating is written with up
            // to six significant digits and no trailing zeros, so 7.5 stays "7.5".
            line << unsigned(g->year) << lineIdField(g->teamId) << lineIdField(g->leagueId) << unsigned(g->gamesPlayed)
                 << g->timePlayed << unsigned(g->wins) << unsigned(g->losses) << unsigned(g->tiesOvertimeLosses)
                 << unsigned(g->emptyNetGoals) << unsigned(g->shutouts) << unsigned(g->goalsAgainst)
                 << unsigned(g->shotsAgainst) << QString::number(g->gameRating, 'g', 6)
                 << gameKindText(int16_t(g->gameKind));
            file.add(line);
        }
    }
    return file.write();
}

const CsvExportStep* csvExportSteps()
{
    // The place in this table is the step number writeExportStep takes, so both have to change
    // together; otherwise the progress text and failedFiles would name another file than the one
    // written. Schedules and standings share the value 12, so the bar stands still between them.
    // The table is static, which keeps the returned pointer valid.
    static const CsvExportStep steps[kCsvExportStepCount] = {
        {4, "Create Player Bios", "player_bio.csv"},
        {5, "Create Player Ratings", "player_ratings.csv"},
        {6, "Create Skater Stats", "player_skater_stats.csv"},
        {7, "Create Goalie Stats", "player_goalie_stats.csv"},
        {8, "Create Injured Player", "player_injuries.csv"},
        {9, "Create Personnel Bios", "personnel_data.csv"},
        {10, "Create Teams", "team_data.csv"},
        {11, "Create Leagues", "league_data.csv"},
        {12, "Create Schedules", "schedules.csv"},
        {12, "Create Standings", "standings.csv"},
        {13, "Create Injuries", "injuries_data.csv"},
        {14, "Create Skater Career Stats", "player_skater_career_stats.csv"},
        {15, "Create Goalie Career Stats", "player_goalie_career_stats.csv"},
        {16, "Create Retired Player Bios", "player_retired_bio.csv"},
        {17, "Create Retired Skater Career Stats", "player_skater_retired_career_stats.csv"},
        {18, "Create Retired Goalie Career Stats", "player_goalie_retired_career_stats.csv"},
    };
    return steps;
}

namespace {

bool writeExportStep(int step, const QDir& folder)
{
    // The last three cases call the bio and career writers again with the retired flag set. A
    // number without a case gives false, so a table entry added without its writer is reported as
    // a failed file.
    switch (step) {
    case 0: return exportPlayerBioCsv(folder, false);
    case 1: return exportPlayerRatingsCsv(folder);
    case 2: return exportSkaterStatsCsv(folder);
    case 3: return exportGoalieStatsCsv(folder);
    case 4: return exportPlayerInjuriesCsv(folder);
    case 5: return exportPersonnelCsv(folder);
    case 6: return exportTeamsCsv(folder);
    case 7: return exportLeaguesCsv(folder);
    case 8: return exportSchedulesCsv(folder);
    case 9: return exportStandingsCsv(folder);
    case 10: return exportInjuryTypesCsv(folder);
    case 11: return exportSkaterCareerStatsCsv(folder, false);
    case 12: return exportGoalieCareerStatsCsv(folder, false);
    case 13: return exportPlayerBioCsv(folder, true);
    case 14: return exportSkaterCareerStatsCsv(folder, true);
    case 15: return exportGoalieCareerStatsCsv(folder, true);
    default: return false;
    }
}

}  // namespace

// Has no early return: a missing folder still runs through the steps, so the sink that was opened
// is closed again and the result names each of the sixteen files.
CsvExportResult createCsvExport(const QString& gameFolder, ProgressSink& progress)
{
    CsvExportResult result;
    QDir folder(gameFolder);
    // The order of the tests matters. An empty path would make QDir mean the current directory, so
    // it is ruled out first; exists() keeps mkpath from creating the game folder itself; and cd()
    // comes last, so that folder then points at the place the writers use.
    const bool folderReady = !gameFolder.isEmpty() && folder.exists() && folder.mkpath(QStringLiteral("exports/csv")) &&
                             folder.cd(QStringLiteral("exports/csv"));
    if (folderReady)
        result.folder = folder.absolutePath();
    progress.open(kCsvExportProgressMaximum);
    const CsvExportStep* steps = csvExportSteps();
    for (int i = 0; i < kCsvExportStepCount; ++i) {
        progress.update(steps[i].progress, QString::fromLatin1(steps[i].text));
        // Without a folder no writer is called and the file counts as failed. One that fails does
        // not stop the rest: if schedules.csv cannot be written, standings.csv is still tried.
        if (!folderReady || !writeExportStep(i, folder))
            result.failedFiles.append(QString::fromLatin1(steps[i].fileName));
    }
    progress.close();
    return result;
}

QString openGameFolder()
{
    // The pointer is tested before it is used. A game whose name was refused as a folder name has
    // an empty m_sGameFolder, so it gives an empty path here, and createCsvExport then fails every
    // file instead of writing somewhere else.
    if (!g_DATABASE || g_DATABASE->m_sGameFolder.isEmpty() || baseFolder(DUDA_SAVEDGAMES).isEmpty())
        return QString();
    // Joins the names without looking at the disk; whether the folder exists is tested in
    // createCsvExport.
    return QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(g_DATABASE->m_sGameFolder);
}
