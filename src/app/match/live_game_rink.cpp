// The in-game statistics without widgets: highlight rows and their filter, rink markers, the team comparison and the
// penalty box rows.
#include "app/match/live_game_panels.h"
#include "app/match/on_ice_panels.h"

#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "world/leagues/game.h"
#include "world/leagues/power_play_chances.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

#include <algorithm>

namespace {

// Looks texts up in the "HighlightsBox" context, whichever function asks. Translations are keyed
// by context and source text, so changing either one here loses the translated row texts.
QString tr(const char* text)
{
    return QCoreApplication::translate("HighlightsBox", text);
}

// A negative id stands for "nobody" and gives null without a lookup. Callers test the result, as
// an assistant or the goalie may be absent.
CPlayer* playerOf(int32_t id)
{
    return id >= 0 ? CPlayer::get(id) : nullptr;
}

}  // namespace

// An event must pass two independent tests, one for when it happened and one for the strength it
// happened at. An overtime power-play goal with m_nPeriod 4, m_nSituation 1 and m_nSubKind 2 needs
// both filter[3] and filter[6] set; either one cleared hides it.
bool highlightPasses(const GameEvent& event, const bool filter[8])
{
    bool period = true;
    switch (event.m_nPeriod) {
    case 1: period = filter[0]; break;
    case 2: period = filter[1]; break;
    case 3: period = filter[2]; break;
    // Only events outside periods 1 to 3 reach the overtime and penalty shot flags, and overtime
    // is tested first. A sub-kind 4 event in period 2 therefore goes by filter[1], not filter[4].
    // An event matching neither condition keeps true, so no period flag can hide it.
    default:
        if (event.m_nSituation > 0)
            period = filter[3];
        else if (event.m_nSubKind == 4)
            period = filter[4];
        break;
    }
    // Sub-kinds come in pairs that share a flag: 1 and 5, 2 and 6, 3 and 7. Any other sub-kind, 4
    // included, has no strength to test and is decided by the period alone.
    bool strength = true;
    switch (event.m_nSubKind) {
    case 1: case 5: strength = filter[5]; break;
    case 2: case 6: strength = filter[6]; break;
    case 3: case 7: strength = filter[7]; break;
    default: break;
    }
    return period && strength;
}

CTeam* teamOfGame(const Game& game, int32_t teamId)
{
    if (game.GetType() == GAME_ALL_STAR)
        return CTeam::getAllStar(teamId);
    return clubOrNationalTeam(teamId, game.GetType() == GAME_NATIONAL_TOURNAMENT);
}

CTeam* sideOfPlayerInGame(const Game& game, const CPlayer& player)
{
    // The list holds non-const pointers, so the cast is there just for the comparison; the player
    // isn't changed. Membership is checked before GameIsHome is read, since that flag says nothing
    // about this game for a player who isn't in it.
    if (!game.m_lPlayers.contains(const_cast<CPlayer*>(&player)))
        return nullptr;
    return teamOfGame(game, player.GameIsHome ? game.GetHomeTeamId() : game.GetAwayTeamId());
}

HighlightRow highlightRow(const GameEvent& event, int number, const Game& game)
{
    HighlightRow row;
    // The untouched row has number 0, which is how a caller tells that the event has no row.
    if (event.m_nKind != 1 && event.m_nKind != 2)
        return row;
    row.number = number;
    row.goal = event.m_nKind == 2;
    const CPlayer* shooter = playerOf(event.m_iPlayer1);
    const CPlayer* goalie = playerOf(event.m_iGoalieId);
    // The event's team, not the shooter's club: in a national teams' or all-star game the shooter plays for
    // another team than his club, whose number may even be the other side's.
    row.homeShooter = event.m_nTeamId == game.GetHomeTeamId();
    static const char* const kPeriods[] = {"1st", "2nd", "3rd", "OT"};
    // The range check guards the array index: period 4 reads kPeriods[3], "OT", and any value
    // outside 1 to 4 becomes "PS".
    const QString period = event.m_nPeriod >= 1 && event.m_nPeriod <= 4 ? QString::fromLatin1(kPeriods[event.m_nPeriod - 1])
                                                                          : QStringLiteral("PS");
    const QString header = QStringLiteral("(%1)  %2 - %3 / %4")
                               .arg(number)
                               .arg(row.goal ? QStringLiteral("GOAL") : QStringLiteral("SHOT"))
                               .arg(clockText(event.m_nTime, false), period);
    const QString shooterName = shooter ? shooter->GetMatchLabelText(false, false, false) : QStringLiteral("-");
    // Both names go into one arg call, which fills the places in a single pass. Chained calls
    // would search the first name for place markers too.
    const QString shot = goalie ? tr("%1 on %2").arg(shooterName, goalie->GetMatchLabelText(false, false, false))
                                : tr("%1 on Empty Net").arg(shooterName);
    QString assists;
    if (row.goal) {
        // Assistants are shown in order: a second one without a first gives no assist line. A goal
        // without assists ends after the shot line.
        const CPlayer* first = playerOf(event.m_iPlayer2);
        const CPlayer* second = playerOf(event.m_iPlayer3);
        if (first && second)
            assists = tr("A1: %1, A2: %2")
                          .arg(first->GetMatchLabelText(false, false, false), second->GetMatchLabelText(false, false, false));
        else if (first)
            assists = tr("A1: %1").arg(first->GetMatchLabelText(false, false, false));
    }
    row.text = header + QStringLiteral("<br>") + shot;
    if (!assists.isEmpty())
        row.text += QStringLiteral("<br>") + assists;
    // The height depends on the kind, not on the lines written: a goal takes 55 even when it has
    // no assist line.
    row.height = row.goal ? 55 : 40;
    return row;
}

QString highlightFlagFile(const QString& skinFolder, bool goal, bool homeShooter)
{
    if (goal)
        return skinFolder + (homeShooter ? QStringLiteral("game/flag_red_goal.png") : QStringLiteral("game/flag_blue_goal.png"));
    return skinFolder + (homeShooter ? QStringLiteral("game/flag_yellow.png") : QStringLiteral("game/flag_green.png"));
}

namespace {

// Marker corners for the zones that have a faceoff spot. Zones 11 and 14 share one spot; a zone
// not listed falls to the picture's top-left corner.
QPoint faceoffSpot(int zone)
{
    switch (zone) {
    case 4: return {87, 54};
    case 6: return {87, 194};
    case 10: return {214, 54};
    case 11: case 14: return {287, 124};
    case 12: return {214, 194};
    case 13: return {362, 54};
    case 15: return {362, 194};
    case 19: return {488, 54};
    case 21: return {488, 194};
    default: return {0, 0};
    }
}

// Zones 1 to 24 run down the columns, three to a column. Zone 14 gives (14 - 1) / 3 = 4, so x is
// 331, and (14 - 1) % 3 = 1, so y is 125. A zone outside the range gives {0, 224}.
QPoint zoneSquare(int zone)
{
    static const int kColumns[8] = {20, 75, 160, 245, 331, 413, 499, 556};
    const int x = zone >= 1 && zone <= 24 ? kColumns[(zone - 1) / 3] : 0;
    int y = 224;
    if (zone >= 1 && zone <= 24) {
        const int place = (zone - 1) % 3;
        y = place == 0 ? 25 : (place == 1 ? 125 : 224);
    }
    return {x, y};
}

}  // namespace

// Works out whose marker it is and where it goes separately: the possession flags choose the side,
// while the engine's own two puck flags go only to puckLocationZone. The result is never Hidden,
// so a caller that wants no marker has to decide that itself.
ZoneMarker zoneMarker(int zone, bool neutral, bool end, bool breakaway, int gameState, int gameEvent,
                      bool puckPossessionHome, bool startPossessionHome, bool engineHomeHasPuck,
                      bool engineHomeHadPuckAtStart)
{
    bool home = false;
    bool faceoff = false;
    // A finished step shows who has the puck now, and so does an unfinished one with game event 3,
    // 4 or 6. Everything else, including every breakaway, shows who had it at the start. Only the
    // first branch can turn the marker into a faceoff.
    if (end && !breakaway) {
        home = puckPossessionHome;
        faceoff = gameState == 10;
    } else if (!end && !breakaway && (gameEvent == 3 || gameEvent == 4 || gameEvent == 6)) {
        home = puckPossessionHome;
    } else {
        home = startPossessionHome;
    }
    const int z = puckLocationZone(zone, end, breakaway, engineHomeHasPuck, engineHomeHadPuckAtStart);
    ZoneMarker marker;
    marker.position = faceoff ? faceoffSpot(z) : zoneSquare(z);
    // A faceoff belongs to neither side, so it overrides the side chosen above.
    if (neutral || faceoff)
        marker.which = ZoneMarker::Neutral;
    else
        marker.which = home ? ZoneMarker::Home : ZoneMarker::Away;
    return marker;
}

QString markerStyle(const QString& templ, const CTeam* team, bool goal)
{
    // Without a team the two defaults are opposites: black text on white for a goal, white on
    // black otherwise, so the text stays readable.
    QColor primary = goal ? QColor(Qt::white) : QColor(Qt::black);
    QColor text = goal ? QColor(Qt::black) : QColor(Qt::white);
    if (team) {
        primary = team->GetPrimaryColor();
        text = team->GetTextColor();
    }
    QString style = templ;
    // QColor::name gives the "#rrggbb" form that style sheets accept. Every occurrence is
    // replaced, and a template without these placeholders comes back unchanged.
    style.replace(QStringLiteral("[PRIMARY_COLOR]"), primary.name());
    style.replace(QStringLiteral("[TEXTCOLOR]"), text.name());
    return style;
}

// ---- Team statistics

void countPowerPlays(const Game& game, uint16_t homeTeamId, int& homePowerPlays, int& awayPowerPlays)
{
    // The rule of the box score and the season's counters: coincident penalties give no power play.
    const GamePowerPlayChances chances = gamePowerPlayChances(game);
    // The results follow the id passed in, not the game's own sides. With chances of 3 home and 1
    // away, passing the away team's id yields homePowerPlays 1 and awayPowerPlays 3. Any id other
    // than the game's home team swaps them.
    const bool homeIsHome = homeTeamId == game.m_nHomeTeamId;
    homePowerPlays = homeIsHome ? chances.home : chances.away;
    awayPowerPlays = homeIsHome ? chances.away : chances.home;
}

// Goals and shots are read from the game itself, power plays from countPowerPlays, and the other
// rows are summed from the players' lines. A player without a skater line adds nothing.
QVector<TeamStatRow> teamStatRows(const Game& game)
{
    struct Sums {
        uint16_t ppg = 0, shg = 0, blocked = 0, missed = 0, faceoffsWon = 0, giveaways = 0, takeaways = 0, hits = 0,
                 pim = 0;
    } home, away;
    for (const CPlayer* player : game.m_lPlayers) {
        const SkaterGameLine* line = player ? skaterLineOfGame(*player, &game) : nullptr;
        if (!line)
            continue;
        // The team he plays for in this game (a national team in a national-team game); a player of neither team is
        // skipped.
        const int32_t teamId = player->GameTeam ? player->GameTeam->GetId() : player->GetTeamId();
        Sums* sums = teamId == game.m_nHomeTeamId ? &home : (teamId == game.m_nAwayTeamId ? &away : nullptr);
        if (!sums)
            continue;
        const SkaterGameLine& l = *line;
        // Adding two uint16_t values yields an int, hence the explicit cast back. The sums are 16
        // bits wide and would wrap past 65535.
        sums->ppg = uint16_t(sums->ppg + l.powerPlayGoals);
        sums->shg = uint16_t(sums->shg + l.shorthandedGoals);
        sums->blocked = uint16_t(sums->blocked + l.shotsBlocked);
        sums->missed = uint16_t(sums->missed + l.extraCountersD[0]);
        sums->faceoffsWon = uint16_t(sums->faceoffsWon + l.faceoffsWon);
        sums->giveaways = uint16_t(sums->giveaways + l.giveaways);
        sums->takeaways = uint16_t(sums->takeaways + l.takeaways);
        sums->hits = uint16_t(sums->hits + l.hits);
        sums->pim = uint16_t(sums->pim + l.penaltyMinutes);
    }
    int homePowerPlays = 0;
    int awayPowerPlays = 0;
    countPowerPlays(game, game.m_nHomeTeamId, homePowerPlays, awayPowerPlays);
    const auto t = [](const char* text) { return QCoreApplication::translate("GameStatsScreen", text); };
    // Each row lists the away figure before the home one, matching TeamStatRow's field order;
    // swapping them still compiles. Faceoffs lost aren't counted: one side's losses are the other
    // side's wins.
    return {
        {t("GOALS"), game.m_nAwayGoals, game.m_nHomeGoals},
        {t("POWERPLAYS"), awayPowerPlays, homePowerPlays},
        {t("POWER PLAY GOALS"), away.ppg, home.ppg},
        {t("SHORTHANDED GOALS"), away.shg, home.shg},
        {t("SHOTS"), game.CountShots(false, true, 0), game.CountShots(true, true, 0)},
        {t("SHOTS BLOCKED"), away.blocked, home.blocked},
        {t("SHOTS MISSED"), away.missed, home.missed},
        {t("FACEOFFS WON"), away.faceoffsWon, home.faceoffsWon},
        {t("FACEOFFS LOST"), home.faceoffsWon, away.faceoffsWon},
        {t("GIVEAWAYS"), away.giveaways, home.giveaways},
        {t("TAKEAWAYS"), away.takeaways, home.takeaways},
        {t("HITS"), away.hits, home.hits},
        {t("PENALTY MINUTES"), away.pim, home.pim},
    };
}

// ---- Penalty box

QString penaltyBoxText(const CPlayer& player)
{
    const int left = player.penaltySecondsLeft();
    // Zero seconds left still gives a text; only a negative value counts as ended.
    if (left < 0)
        return QString();
    QString text = player.GetMatchLabelText(true, false, false) + QLatin1Char(' ') + clockText(left, false) +
                   QStringLiteral("<br>");
    // Without a running game line the text stops after the name and the time.
    if (const SkaterGameLine* line = player.GameSkaterLine)
        text += QCoreApplication::translate("PenaltyBoxLabel", "G: %1 / A: %2 / +-: %3 / PIM: %4")
                    .arg(line->goals)
                    .arg(line->assists)
                    .arg(line->plusMinus)
                    .arg(line->penaltyMinutes);
    return text;
}

int addPenaltyBoxPlayer(PenaltyBoxSlots& boxRows, const CPlayer& player)
{
    // All rows are searched for the player before a free one is taken, because a free row may lie
    // above his. With rows {-1, 7, -1, -1}, player 7 gets row 1 back instead of a second entry in
    // row 0.
    for (size_t i = 0; i < boxRows.size(); ++i)
        if (boxRows[i] == player.GetId())
            return int(i);
    for (size_t i = 0; i < boxRows.size(); ++i) {
        if (boxRows[i] == -1) {
            boxRows[i] = player.GetId();
            return int(i);
        }
    }
    return -1;
}

// Players keep their rows between refreshes, so the order on screen is by arrival and not by time
// left. With rows {7, 9, -1, -1}, 7 just released, 9 with 60 seconds left and 12 newly penalised
// with 120, the result is {12, 9, -1, -1}.
void refreshPenaltyBox(PenaltyBoxSlots& boxRows, const QList<CPlayer*>& gamePlayers, bool penaltiesInBox)
{
    if (!penaltiesInBox) {
        boxRows = kEmptyPenaltyBox;
        return;
    }
    // Rows whose penalty has ended are freed first, so that an arrival of this refresh can take them.
    for (int32_t& id : boxRows) {
        const CPlayer* held = id >= 0 ? CPlayer::get(id) : nullptr;
        if (held && held->penaltySecondsLeft() == -1)
            id = -1;
    }
    QList<const CPlayer*> serving;
    for (const CPlayer* player : gamePlayers)
        if (player && player->penaltySecondsLeft() != -1)
            serving.append(player);
    // The order matters only for players who have no row yet: when free rows run short, those with
    // the most time left get them. The id breaks ties, so equal penalties are placed the same way
    // whatever the list order.
    std::stable_sort(serving.begin(), serving.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->penaltySecondsLeft() != b->penaltySecondsLeft())
            return a->penaltySecondsLeft() > b->penaltySecondsLeft();
        return a->GetId() < b->GetId();
    });
    // A result of -1 is ignored: a player who finds no free row is tried again at the next
    // refresh, and never pushes out one who already has a row.
    for (const CPlayer* player : serving)
        addPenaltyBoxPlayer(boxRows, *player);
}
