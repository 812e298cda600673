// Home boxes: the rows of the list contents, the leaders and their orders, and the box links.
#include "app/home/home_box_lists.h"

#include "app/navigation/screen_request.h"
#include "app/contracts/transfer_centre.h"
#include "app/home/home_boxes.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/shortlist.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

// Marks the user's club in the standings and also the selected message in the news list.
const QColor kHomeOwnTeamColour(1, 113, 165);
const QColor kHomeReadMessageColour(150, 150, 150);
const QColor kHomeInactiveOfferColour(95, 95, 95);

namespace {

// The leader titles in homeLeaders are marked for the same context name; the two must stay equal,
// or those titles are not found.
QString tr(const char* text)
{
    return QCoreApplication::translate("HomescreenLabel", text);
}

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

HomeListCell textCell(const QString& text, Qt::Alignment alignment = kLeft)
{
    HomeListCell cell;
    cell.text = text;
    cell.alignment = alignment;
    return cell;
}

// Keeps the value as a number beside its text, so that 9 and 10 can be compared as numbers and not
// as strings.
HomeListCell numberCell(const QVariant& number, Qt::Alignment alignment = kCentre)
{
    HomeListCell cell;
    cell.number = number;
    cell.text = number.toString();
    cell.alignment = alignment;
    return cell;
}

// A team id alone does not say whether it belongs to a club or a national team, so the flag
// travels with it.
HomeListCell logoCell(int teamId, bool national = false)
{
    HomeListCell cell;
    cell.logoTeamId = teamId;
    cell.nationalLogo = national;
    cell.alignment = kCentre;
    return cell;
}

// The cell holds the markup and the plain text side by side, so the name can be read without the
// tags around it.
HomeListCell linkCell(const QString& target, const QString& text, Qt::Alignment alignment = kLeft)
{
    HomeListCell cell;
    cell.link = homeLinkText(target, text);
    cell.text = text;
    cell.alignment = alignment;
    return cell;
}

// The null test stands first, so callers can pass list entries unchecked. Retired players and free
// slots of the player list are hidden from the offer, injury and leader boxes.
bool hiddenPlayer(const CPlayer* player)
{
    return !player || player->retired || player->IsSlotFree();
}

// A dash stands for a player without a team as well as for a team without a league.
QString leagueAbbreviationOf(const CTeam* team)
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    return league ? league->GetAbbreviation() : QStringLiteral("-");
}

// The short name with the player's team: "  (ABC)", or "  (FA)" without a team.
QString listNameWithTeam(const CPlayer& player)
{
    const CTeam* team = CTeam::get(player.GetTeamId());
    return player.GetShortName() +
           QStringLiteral("  (%1)").arg(team ? team->GetAbbreviation() : QStringLiteral("FA"));
}

// A player row's first columns: position and name.
HomeListRow playerRow(const CPlayer& player, const QString& name)
{
    HomeListRow row;
    row.playerId = player.id;
    // These two cells fill the POS and NAME columns. The waiver, shortlist, offer and injury lists
    // append their own cells after them, so their column lists must open with the same pair.
    row.cells = {textCell(player.GetPositionShort(false)), textCell(name)};
    return row;
}

// Games of one date compare as equal, so a stable sort leaves them in the order they were
// gathered.
bool gameDateLess(const Game* a, const Game* b)
{
    return a->GetDate() < b->GetDate();
}

}  // namespace

// Collects the league's own games first, then those of the tournaments that name it as their
// league. Null entries are skipped, so callers can use each pointer directly. The result is not
// sorted by date.
QList<const Game*> homeLeagueGames(const CLeague& league)
{
    QList<const Game*> games;
    for (const Game* game : league.m_lGames)
        if (game)
            games.append(game);
    for (const CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament || tournament->m_iLeagueId != league.m_iId)
            continue;
        for (const Game* game : tournament->m_lGames)
            if (game)
                games.append(game);
    }
    return games;
}

CTeam* homeTeamOf(int32_t id, bool national)
{
    return clubOrNationalTeam(id, national);
}

// Each step needs the one before it: the manager gives the team, the team the league, the league
// the rules. A missing link leaves null in the fields that depend on it, and the box functions
// test for that.
HomeBoxWorld currentHomeBoxWorld()
{
    HomeBoxWorld world;
    world.manager = CPersonal::get(g_CurrentManagerIndex);
    world.team = world.manager ? CTeam::get(world.manager->GetTeamId()) : nullptr;
    // Without a team the league with id 0 is taken, so the league boxes can still have something
    // to show.
    world.league = world.team ? CLeague::get(world.team->GetLeagueId()) : CLeague::get(0);
    world.rules = world.league ? LeagueRules::get(world.league->GetRulesIndex()) : nullptr;
    world.today = worldCurrentDate();
    return world;
}

// The href value has no quotes around it, so a target must not contain spaces; "Team#15" and the
// targets of scoreLinkTarget fit. Both values go in with one arg call, so a "%1" inside a name is
// not replaced as well.
QString homeLinkText(const QString& target, const QString& text)
{
    return QStringLiteral("<a href=%1 style=\"color: #3EC6EF;text-decoration:none;\">%2</a>").arg(target, text);
}

// Game 1234 of tournament 7 with type 2 becomes "Score#1234_7_2". parseHomeBoxLink reads the parts
// back by position, so the two must change together.
QString scoreLinkTarget(const Game& game)
{
    return QStringLiteral("Score#%1_%2_%3").arg(game.GetId()).arg(game.m_iTournamentId).arg(game.GetType());
}

// The reverse of the link targets built in this code. Text that does not parse returns the link as
// it was created, with no kind or id set, so the caller can tell by the kind.
HomeBoxLink parseHomeBoxLink(const QString& text)
{
    HomeBoxLink link;
    const int hash = text.indexOf(QLatin1Char('#'));
    // A text without a hash, or with nothing after it, names no target.
    if (hash < 0 || hash == text.size() - 1)
        return link;
    const QString rest = text.mid(hash + 1);
    if (text.contains(QLatin1String("Team"))) {
        bool ok = false;
        const int id = rest.toInt(&ok);
        if (ok && id >= 0) {
            link.kind = HomeBoxLink::Team;
            link.id = id;
        }
    } else if (text.contains(QLatin1String("Score"))) {
        // value() returns an empty string for a missing part, which then fails to convert, so a
        // short text is rejected without reading past the list.
        const QStringList parts = rest.split(QLatin1Char('_'));
        bool okId = false, okTournament = false, okType = false;
        const int id = parts.value(0).toInt(&okId);
        const int tournament = parts.value(1).toInt(&okTournament);
        const int type = parts.value(2).toInt(&okType);
        // Exactly three numbers are needed. Only the game id must not be negative; the tournament
        // and type are taken as they come.
        if (parts.size() == 3 && okId && okTournament && okType && id >= 0) {
            link.kind = HomeBoxLink::Score;
            link.id = id;
            link.tournament = tournament;
            link.gameType = type;
        }
    }
    return link;
}

// --- Standings

HomeListTable homeStandings(CLeague* league, const CTeam* team)
{
    HomeListTable table;
    // Without a league the whole box is hidden, unlike the lists that stay visible and empty.
    if (!league) {
        table.shown = false;
        return table;
    }
    const bool conferences = league->GetNumberOfConferences() > 0;
    // A user without a team sees conference 0. In a league without conferences -1 stands for no
    // choice, and the table covers the whole league.
    const int32_t conference = conferences ? (team ? team->conferenceIndex : 0) : -1;
    // A conference's table names no division: -2, as -1 would also take in every club without a division.
    // Seeding mode 1 numbers the rows 1, 2, 3 ... with the division leaders first; mode 0 leaves a gap after
    // the leader as wide as the conference's divisions, which the box would show as 1, 3, 4 ...
    league->CalculateStandings(conference, conferences ? -2 : -1, 1, false);
    table.columns = {{tr("POS"), 35, kLeft},
                     {QStringLiteral(" "), 23, kCentre},
                     {conferences ? tr("CONFERENCE") : league->GetAbbreviation().toUpper(), 0, kLeft},
                     {tr("GP"), 35, kRight},
                     {tr("P"), 35, kRight}};
    QList<CTeam*> teams;
    // Takes the active clubs of this league, narrowed to the conference that was just ranked. A
    // wider choice would mix in clubs whose places come from another ranking.
    for (CTeam* club : qAsConst(g_TeamList))
        if (club && club->active && club->GetLeagueId() == league->m_iId && club->teamType == TEAM_TYPE_CLUB &&
            (!conferences || club->conferenceIndex == conference))
            teams.append(club);
    // The places read here are those CalculateStandings has just set, so the sort has to come
    // after that call.
    std::stable_sort(teams.begin(), teams.end(), [](const CTeam* a, const CTeam* b) {
        return a->GetStandingsPosition() < b->GetStandingsPosition();
    });
    for (const CTeam* club : qAsConst(teams)) {
        HomeListRow row;
        row.teamId = club->id;
        HomeListCell name = textCell(club->GetFullName());
        if (team && club->id == team->id)
            name.colour = kHomeOwnTeamColour;
        // The cells follow the column order: place, logo, name, games and points.
        row.cells = {numberCell(int(club->GetStandingsPosition())), logoCell(club->id), name,
                     numberCell(int(club->GetGamesPlayed())), numberCell(int(club->currentStatLine.points))};
        table.rows.append(row);
    }
    return table;
}

// --- Yesterday's scores

HomeListTable homeYesterdaysScores(const CLeague* league, const QDate& today)
{
    HomeListTable table;
    table.columns = {{QStringLiteral(" "), 23, kCentre},
                     {tr("AWAY TEAM"), 0, kLeft},
                     {QStringLiteral(" "), 23, kCentre},
                     {tr("HOME TEAM"), 0, kLeft},
                     {tr("SCORE"), 50, kCentre}};
    // The columns are set before this test, so without a league the box still shows its headings.
    if (!league)
        return table;
    // Only the day before: a game already played today (the user's own, played before the day advanced) is not
    // one of yesterday's scores.
    const QDate yesterday = today.addDays(-1);
    QList<const Game*> games;
    // Both conditions are needed: a game dated yesterday that was not played has no score to show.
    for (const Game* game : homeLeagueGames(*league))
        if (game->m_bPlayed && game->GetDate() == yesterday)
            games.append(game);
    std::stable_sort(games.begin(), games.end(), gameDateLess);
    for (const Game* game : qAsConst(games)) {
        // The game type decides whether both ids are looked up as national teams or as clubs, and
        // the logos need the same answer.
        const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
        const CTeam* away = homeTeamOf(game->GetAwayTeamId(), national);
        const CTeam* home = homeTeamOf(game->GetHomeTeamId(), national);
        // A game with an unknown side is dropped, as the row needs the id and name of both teams.
        if (!away || !home)
            continue;
        HomeListRow row;
        // The away goals come first to match the columns: "3 - 2" is an away win.
        const QString score = game->m_bPlayed
                                  ? QStringLiteral("%1 - %2").arg(game->m_nAwayGoals).arg(game->m_nHomeGoals)
                                  : QStringLiteral("-");
        row.cells = {logoCell(away->id, national),
                     linkCell(QStringLiteral("Team#%1").arg(away->id), away->GetName()),
                     logoCell(home->id, national),
                     linkCell(QStringLiteral("Team#%1").arg(home->id), home->GetName()),
                     linkCell(scoreLinkTarget(*game), score, kCentre)};
        table.rows.append(row);
    }
    return table;
}

// --- Waivers

HomeListTable homeWaivers(const CLeague* league, const CTeam* team, const LeagueRules* rules)
{
    HomeListTable table;
    // Decides the heading and the figure together: the cap hit in a league with a salary cap,
    // otherwise the average salary. Missing rules count as no cap.
    const bool capped = rules && rules->SalaryCap >= 1;
    table.columns = {{tr("POS"), 35, kLeft},
                     {tr("NAME"), 0, kLeft},
                     {capped ? tr("CAP HIT") : tr("SALARY"), 80, kRight},
                     {tr("PICKED"), 55, kLeft}};
    table.sortColumn = 0;
    if (!league)
        return table;
    // The list holds {player id, days left} pairs; a cleared entry holds -1.
    for (int i = 0; i + 1 < league->m_vWaivers.size(); i += 2) {
        const CPlayer* player = CPlayer::get(league->m_vWaivers.at(i));
        if (league->m_vWaivers.at(i) < 0 || !player)
            continue;
        // A player without a contract has no figure for the money column and is left out.
        const Contract* contract = player->GetContract(false, false);
        if (!contract)
            continue;
        const int32_t money = capped ? int32_t(contract->GetCapHit(player, true, false, false, false, false))
                                     : contract->GetAverageSalary(false);
        HomeListRow row = playerRow(*player, player->GetShortName());
        row.cells.append(textCell(moneyToString(money), kRight));
        // PICKED tells whether the user's own team has this player marked; without a team it reads
        // NO.
        row.cells.append(textCell(team && team->CheckWaiverForPlayer(player->id) ? tr("YES") : tr("NO")));
        table.rows.append(row);
    }
    return table;
}

// --- Shortlist

HomeListTable homeShortlist(const CPersonal* manager, int& shortlistIndex)
{
    HomeListTable table;
    table.columns = {{tr("POS"), 45, kLeft}, {tr("NAME"), 0, kLeft}, {tr("LEAGUE"), 60, kLeft}};
    table.sortColumn = 0;
    const int count = manager ? manager->shortlists.size() : 0;
    // An index outside the lists moves to the last one, and the caller's variable is changed with
    // it. With three lists, 5 or -1 becomes 2; with none it becomes -1, which the next line takes
    // as no list.
    if (shortlistIndex >= count || shortlistIndex < 0)
        shortlistIndex = count - 1;
    const Shortlist* list = shortlistIndex >= 0 ? manager->shortlists.at(shortlistIndex) : nullptr;
    if (!list)
        return table;
    table.title = list->name.toUpper();
    QList<int32_t> seen;
    for (int32_t id : list->players) {
        const CPlayer* player = CPlayer::get(id);
        // Ids that no longer name a player are skipped, and an id stored twice is shown once, at
        // its first place.
        if (!player || seen.contains(id))
            continue;
        seen.append(id);
        HomeListRow row = playerRow(*player, listNameWithTeam(*player));
        row.cells.append(textCell(leagueAbbreviationOf(CTeam::get(player->GetTeamId()))));
        table.rows.append(row);
    }
    return table;
}

// --- News

HomeListTable homeNews(const CPersonal* manager, const QList<Message*>& inbox, int& selectedMessage)
{
    HomeListTable table;
    // Reset before anything else, so an old selection does not survive when there is no manager or
    // no message.
    selectedMessage = -1;
    table.columns = {{tr("NEWS"), 0, kLeft}};
    if (!manager) {
        table.shown = false;
        return table;
    }
    // Works on a copy of the list, so the inbox keeps its order. The nulls have to go before the
    // sort, because the comparison reads both messages.
    QList<Message*> messages = inbox;
    messages.removeAll(nullptr);
    // Newest first: the later date, on one date the higher id.
    std::stable_sort(messages.begin(), messages.end(), [](const Message* a, const Message* b) {
        return a->date != b->date ? a->date > b->date : a->id > b->id;
    });
    if (!messages.isEmpty())
        selectedMessage = messages.first()->id;
    for (Message* message : qAsConst(messages)) {
        const QString title = message->GetTitle();
        if (title.isEmpty())
            continue;  // an empty placeholder
        HomeListRow row;
        row.message = message;
        HomeListCell cell = textCell(title);
        // The read mark belongs to the pair of message and manager, not to the message itself.
        // Without a database or a link the message counts as unread.
        const MessageLink* link = g_DATABASE ? g_DATABASE->FindMessageLink(message->id, manager->GetId()) : nullptr;
        // The selection wins over the read mark, so a selected message that has been read is not
        // drawn in grey.
        if (message->id == selectedMessage)
            cell.colour = kHomeOwnTeamColour;
        else if (link && link->read)
            cell.colour = kHomeReadMessageColour;
        else
            cell.colour = Qt::black;
        row.cells = {cell};
        table.rows.append(row);
    }
    return table;
}

// --- Open offers

HomeListTable homeOpenOffers(const CTeam* team)
{
    HomeListTable table;
    table.columns = {{tr("POS"), 35, kLeft},
                     {tr("NAME"), 0, kLeft},
                     {tr("ANNUAL"), 75, kRight},
                     {tr("TOP"), 35, kLeft},
                     {tr("ACTIVE"), 50, kLeft}};
    table.sortColumn = 0;
    // Offers belong to a team, so without one the box is hidden and not just empty.
    if (!team) {
        table.shown = false;
        return table;
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (hiddenPlayer(player))
            continue;
        // The answer is a position in the player's own contract list, and a negative one means
        // this team has made him no offer.
        const int index = team->GetContractOffer(player->id);
        if (index < 0)
            continue;
        const Contract& offer = player->Contracts.at(index);
        const int32_t salary = offer.GetAverageSalary(false);
        // An offer without a positive salary gets no row.
        if (salary <= 0)
            continue;
        // TOP names the team whose contract the player has marked as chosen, which may be another
        // club than the user's. The first marked one counts; without one, or when its team is
        // unknown, the dash stays.
        QString top = QStringLiteral("-");
        for (const Contract& contract : player->Contracts)
            if (contract.ChosenOffer) {
                const CTeam* topTeam = CTeam::get(contract.GetTeamId());
                top = topTeam ? topTeam->GetAbbreviation() : top;
                break;
            }
        // An offer the player still stands by is active (the free-agent centre's answer); one he has set aside
        // is drawn in grey.
        const bool active = transferCentreOfferStanding(offer);
        HomeListRow row = playerRow(*player, player->GetShortName());
        row.cells.append(textCell(moneyToString(salary), kRight));
        row.cells.append(textCell(top, kCentre));
        row.cells.append(textCell(active ? tr("YES") : tr("NO"), kCentre));
        // The grey has to be set after the last cell is appended, or the later cells would keep
        // their normal colour.
        if (!active)
            for (HomeListCell& cell : row.cells)
                cell.colour = kHomeInactiveOfferColour;
        table.rows.append(row);
    }
    return table;
}

// --- Injuries

HomeListTable homeInjuries(const CTeam* team)
{
    HomeListTable table;
    table.columns = {{tr("POS"), 45, kLeft}, {tr("NAME"), 0, kLeft}, {tr("REC. TIME"), 100, kLeft}};
    table.sortColumn = 0;
    if (!team)
        return table;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // An injury id of -1 means the player is healthy.
        if (hiddenPlayer(player) || player->GetInjuryId() == -1)
            continue;
        // A player counts when either his franchise or his present team is this club. Those placed
        // with another team are listed too, which is why the name carries the team's abbreviation.
        if (player->GetFranchiseId() != team->id && player->GetTeamId() != team->id)
            continue;
        const InjuryType* type = InjuryType::get(player->GetInjuryId());
        // The dash stays when the injury's type is unknown. For a flagged type the days left are
        // not shown, as the text says the career is over.
        QString time = QStringLiteral("-");
        if (type)
            time = type->flag ? tr("Career Ending") : durationText(player->GetInjuryDaysLeft());
        HomeListRow row = playerRow(*player, listNameWithTeam(*player));
        row.cells.append(textCell(time));
        table.rows.append(row);
    }
    return table;
}

// --- Leaders

bool pointsLeaderLess(const HomeLeader& a, const HomeLeader& b)
{
    // True when a ranks ahead of b: more points, then more goals, then fewer games, then the last
    // name. At 40 points each, 20 goals rank before 15; with equal goals, 30 games rank before 35.
    if (a.points != b.points)
        return a.points > b.points;
    if (a.goals != b.goals)
        return a.goals > b.goals;
    if (a.gamesPlayed != b.gamesPlayed)
        return a.gamesPlayed < b.gamesPlayed;
    return a.lastName < b.lastName;
}

bool goalsLeaderLess(const HomeLeader& a, const HomeLeader& b)
{
    // Differs from the order by points in that games played do not matter: equal goals go straight
    // to the last name. The assists, wins and save percentage orders work the same way.
    return a.goals != b.goals ? a.goals > b.goals : a.lastName < b.lastName;
}

bool assistsLeaderLess(const HomeLeader& a, const HomeLeader& b)
{
    return a.assists != b.assists ? a.assists > b.assists : a.lastName < b.lastName;
}

bool winsLeaderLess(const HomeLeader& a, const HomeLeader& b)
{
    return a.wins != b.wins ? a.wins > b.wins : a.lastName < b.lastName;
}

bool savePctLeaderLess(const HomeLeader& a, const HomeLeader& b)
{
    return a.savePercentage != b.savePercentage ? a.savePercentage > b.savePercentage : a.lastName < b.lastName;
}

// Team boxes sum the season for each player of the club and sort here, while league boxes take a
// list the league has already ranked. Both then fill the same rows. An unknown content gives a
// table without columns; a missing team or league gives one with headings only.
HomeListTable homeLeaders(int content, const CLeague* league, const CTeam* team, int seasonYear)
{
    struct Kind
    {
        int code;
        const char* valueTitle;
        bool goalie;
        // Used by the team boxes alone; the league boxes are ordered by leagueCode instead.
        bool (*less)(const HomeLeader&, const HomeLeader&);
        int32_t leagueCode;  // the league's leaderboard code of the league boxes
    };
    // The titles are only marked for translation here, because the table is static and built once.
    // The tr call on the value column looks them up each time, so a change of language is
    // followed.
    static const Kind kinds[] = {
        {11, QT_TRANSLATE_NOOP("HomescreenLabel", "PTS"), false, pointsLeaderLess, 521},
        {12, QT_TRANSLATE_NOOP("HomescreenLabel", "G"), false, goalsLeaderLess, 518},
        {13, QT_TRANSLATE_NOOP("HomescreenLabel", "A"), false, assistsLeaderLess, 519},
        {14, QT_TRANSLATE_NOOP("HomescreenLabel", "PTS"), false, pointsLeaderLess, 521},
        {15, QT_TRANSLATE_NOOP("HomescreenLabel", "G"), false, goalsLeaderLess, 518},
        {16, QT_TRANSLATE_NOOP("HomescreenLabel", "A"), false, assistsLeaderLess, 519},
        {17, QT_TRANSLATE_NOOP("HomescreenLabel", "W"), true, winsLeaderLess, 601},
        {18, QT_TRANSLATE_NOOP("HomescreenLabel", "SV%"), true, savePctLeaderLess, 614},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (k.code == content)
            kind = &k;
    HomeListTable table;
    if (!kind)
        return table;
    table.columns = {{tr("P"), 30, kLeft},
                     {QString(), 30, kCentre},
                     {tr("POS"), 30, kLeft},
                     {tr("NAME"), 0, kLeft},
                     {tr(kind->valueTitle), 45, kCentre}};
    // Column 4 is the value column, so the preset order puts the highest figure first, in line
    // with the ranks.
    table.sortColumn = 4;
    table.sortOrder = Qt::DescendingOrder;
    // Contents 11 to 13 are the team boxes and 14 to 18 those of the league. New codes must keep
    // to this split.
    const bool teamLeaders = content <= 13;
    if ((teamLeaders && !team) || !league)
        return table;
    QList<HomeLeader> leaders;
    // Copies the figures out of the player's totals as they are at this moment, so the totals must
    // already hold the wanted season when it is called.
    auto take = [&leaders, kind](CPlayer* player) {
        HomeLeader leader;
        leader.player = player;
        leader.lastName = player->GetLastName();
        if (kind->goalie) {
            leader.gamesPlayed = player->GoalieTotals().GamesPlayed;
            leader.wins = player->GoalieTotals().Wins;
            leader.savePercentage = player->GoalieTotals().SavePercentage;
        } else {
            leader.gamesPlayed = player->SkaterTotals().GamesPlayed;
            leader.goals = player->SkaterTotals().Goals;
            leader.assists = player->SkaterTotals().Assists;
            // Points are worked out from the two figures beside them, so 12 goals and 20 assists
            // give 32.
            leader.points = leader.goals + leader.assists;
        }
        leaders.append(leader);
    };
    if (teamLeaders) {
        const int32_t leagueId = team->GetLeagueId();
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (hiddenPlayer(player) || player->GetTeamId() != team->id)
                continue;
            if (kind->goalie && player->IsSkater())
                continue;
            // These calls fill the totals that take reads next, limited to the regular season with
            // this team. Without them the box would show whatever was summed for the player
            // before.
            if (kind->goalie)
                player->SumGoalieSeasonStats(seasonYear, leagueId, team->id, GAME_REGULAR_SEASON, -1);
            else
                player->SumSkaterSeasonStats(seasonYear, leagueId, team->id, GAME_REGULAR_SEASON, -1);
            take(player);
        }
        std::stable_sort(leaders.begin(), leaders.end(), kind->less);
    } else {
        // The league's own leaders, past its minimum of games, in the league's order: the same players and order
        // as the league pages show.
        QList<CPlayer*> ranked;
        league->GetSeasonLeaders(ranked, kind->leagueCode, 0, false);
        // Dropping hidden players does not disturb the order of the others. A skater is also
        // dropped from the goalie boxes.
        for (CPlayer* player : qAsConst(ranked))
            if (!hiddenPlayer(player) && !(kind->goalie && player->IsSkater()))
                take(player);
    }
    // The rank is the place in the list, so players with equal figures still get different
    // numbers, such as 3 and 4.
    for (int rank = 0; rank < leaders.size() && rank < kHomeLeaderRows; ++rank) {
        const HomeLeader& leader = leaders.at(rank);
        const CPlayer& player = *leader.player;
        HomeListRow row;
        row.playerId = player.id;
        const CTeam* club = CTeam::get(player.GetTeamId());
        // A player without a team has no logo to show, and the text FA takes its place.
        HomeListCell logo = club ? logoCell(club->id) : textCell(QStringLiteral("FA"), kCentre);
        HomeListCell value;
        // The cases must match the contents in the kinds table. What remains for the default is
        // 18, the save percentage, which is shown as formatted text and so has no number in its
        // cell.
        switch (content) {
        case 11: case 14: value = numberCell(leader.points); break;
        case 12: case 15: value = numberCell(leader.goals); break;
        case 13: case 16: value = numberCell(leader.assists); break;
        case 17: value = numberCell(leader.wins); break;
        default: value = textCell(fractionText(leader.savePercentage), kCentre); break;
        }
        row.cells = {numberCell(rank + 1, kLeft), logo, textCell(player.GetPositionShort(false)),
                     textCell(player.GetFullName()), value};
        table.rows.append(row);
    }
    return table;
}

// Hands each content only the parts of the world it needs. The shortlist box may change
// shortlistIndex and the news box sets selectedMessage; the other contents leave both untouched.
HomeListTable homeListContent(int content, const HomeBoxWorld& world, int& shortlistIndex, int& selectedMessage,
                              const QList<Message*>& inbox)
{
    switch (content) {
    case HOME_STANDINGS: return homeStandings(world.league, world.team);
    case HOME_YESTERDAYS_SCORES: return homeYesterdaysScores(world.league, world.today);
    case HOME_WAIVERS: return homeWaivers(world.league, world.team, world.rules);
    case HOME_SHORTLIST: return homeShortlist(world.manager, shortlistIndex);
    case HOME_NEWS: return homeNews(world.manager, inbox, selectedMessage);
    case HOME_OPEN_OFFERS: return homeOpenOffers(world.team);
    case HOME_INJURIES: return homeInjuries(world.team);
    default:
        // The leader contents form one unbroken range and share a function. Their season is the
        // world's current year; only without a world does the year of today's date stand in.
        if (content >= HOME_TEAM_LEADER_POINTS && content <= HOME_LEAGUE_LEADER_SAVE_PCT)
            return homeLeaders(content, world.league, world.team,
                               g_WorldState ? g_WorldState->current_year : world.today.year());
        return HomeListTable();
    }
}

QString homeTableHeaderStyle(const CTeam* team)
{
    if (!g_CSettings)
        return QString();
    // The normal style is used without a team, with team colours switched off, or when there is no
    // template for them.
    if (!team || !g_CSettings->team_colors || g_CSettings->style_table_header_team_color.isEmpty())
        return g_CSettings->style_table_header_normal;
    // The placeholders are replaced in a copy, so the stored template keeps them for the next
    // team.
    QString style = g_CSettings->style_table_header_team_color;
    // The skin's templates name the text colour either way.
    style.replace(QLatin1String("[BACKGROUND]"), team->GetPrimaryColor().name());
    style.replace(QLatin1String("[TEXTCOLOR]"), team->GetTextColor().name());
    // The closing bracket keeps this from matching "[TEXTCOLOR]", so the order of the two
    // replacements does not matter.
    style.replace(QLatin1String("[TEXT]"), team->GetTextColor().name());
    // The border is the primary colour with its brightness divided by 1.3, so a value of 195
    // becomes 150.
    style.replace(QLatin1String("[BORDER]"), team->GetPrimaryColor().darker(130).name());
    return style;
}
