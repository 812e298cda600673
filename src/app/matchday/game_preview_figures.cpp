// The game preview's own figures: the stat kind of its sums, the starting goalies, the star players and the
// pregame notes on milestones, former teams and hometowns.
#include "app/matchday/game_preview_figures.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "sim/game_participants.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <vector>

namespace {

// Most callers pass literals held in tables or parameters, so the lookup happens at run time with
// the English text as the key. Rewording a literal detaches it from its translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("GamePreviewFigures", text);
}

// Club games find a side's players by team id; the two types excluded here go by the team's
// national roster and get no former-team or hometown entries.
bool isClubGame(const Game& game)
{
    return game.GetType() != GAME_ALL_STAR && game.GetType() != GAME_NATIONAL_TOURNAMENT;
}

// A team id that is not in g_TeamList yields an empty text, so such a player's entry ends in "()".
QString teamAbbreviationOf(const CPlayer& player)
{
    const CTeam* team = g_TeamList.value(player.GetTeamId(), nullptr);
    return team ? team->GetAbbreviation() : QString();
}

// Both texts go into one arg() call, which fills the markers in a single pass, so a percent sign
// inside a name is not taken for a marker.
QString playerEntry(const CPlayer& player)
{
    return tr("%1 (%2)").arg(player.GetShortName(), teamAbbreviationOf(player));
}

// How far below the next multiple of `step` strictly above the value it lies.
int shortOfNext(int value, int step)
{
    // For a value of 0 or more the result runs from 1 to step, never 0: with step 50, 97 gives 3
    // and 100 gives 50. A player standing exactly on a milestone is measured against the next one.
    return step - value % step;
}

QString paragraph(const char* caption, const QStringList& entries)
{
    // The caption is translated here, so callers pass the bare literal; its trailing space
    // separates it from the first entry.
    return tr(caption) + (entries.isEmpty() ? tr("None") : entries.join(QStringLiteral(", "))) +
           QStringLiteral("<br>");
}

}  // namespace

int previewStatKind(uint16_t gameType)
{
    switch (gameType) {
    case GAME_PLAYOFFS: return 5;
    case GAME_PRESEASON: return 4;
    case GAME_RELEGATION: return 8;
    default: return 1;
    }
}

MatchUpPlayerSide previewGoalieSide(const Game& game, const CTeam* team, CPlayer* goalie)
{
    MatchUpPlayerSide side = matchUpPlayerSide(team, goalie, true);
    side.captions = QStringList{tr("GP"), tr("Wins"), tr("Shutouts"), tr("SV%")};
    if (!goalie)
        return side;
    // The sum has to run before the totals are read, because GoalieTotals() hands back figures
    // held by the player rather than computing them for this game.
    goalie->SumGoalieStats(game.m_iLeagueId, game.m_iTournamentId, -1, previewStatKind(game.GetType()), -1);
    const GoalieTotals& totals = goalie->GoalieTotals();
    side.values = QStringList{QString::number(totals.GamesPlayed), QString::number(totals.Wins),
                              QString::number(totals.Shutouts), fractionText(totals.SavePercentage)};
    return side;
}

// Walks g_PlayerList once and keeps a running best for each side. A side whose team is null is
// skipped and keeps a null star.
PreviewStarPlayers previewStarPlayers(const Game& game, const CLeague* league, const CTeam* homeTeam,
                                      const CTeam* awayTeam)
{
    PreviewStarPlayers stars;
    // Starting at 0.0 with a strict comparison below means a rating of 0 never wins, and of equal
    // ratings the player earlier in g_PlayerList stays.
    double best[2] = {0.0, 0.0};  // away, home
    const bool club = isClubGame(game);
    const CTeam* viewer = club ? awayTeam : homeTeam;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || !player->InUse || player->retired || !player->IsSkater())
            continue;
        // Both sides are tested for every skater, so outside club games a player on both national
        // rosters can be the star of each.
        for (int home = 0; home < 2; ++home) {
            const CTeam* team = home ? homeTeam : awayTeam;
            if (!team)
                continue;
            const bool candidate = club ? player->GetTeamId() == (home ? game.GetHomeTeamId() : game.GetAwayTeamId()) &&
                                              player->RosterStatus == 0 && player->Dressed
                                        : team->nationalRoster.contains(player);
            if (!candidate)
                continue;
            const double rating = player->GetPerceivedAbility(club ? (home ? awayTeam : homeTeam) : viewer, league);
            if (rating > best[home]) {
                best[home] = rating;
                (home ? stars.home : stars.away) = player;
            }
        }
    }
    return stars;
}

MatchUpPlayerSide previewStarSide(const Game& game, const CTeam* team, CPlayer* star)
{
    MatchUpPlayerSide side = matchUpPlayerSide(team, star, false);
    side.captions = QStringList{tr("GP"), tr("Goals"), tr("Assists"), tr("Points"), tr("+/-")};
    if (!star)
        return side;
    // As with the goalies, the sum fills the player's own totals, and the reference below reads
    // them afterwards.
    star->SumSkaterStats(game.m_iLeagueId, game.m_iTournamentId, -1, previewStatKind(game.GetType()), -1);
    const SkaterTotals& totals = star->SkaterTotals();
    side.values = QStringList{QString::number(totals.GamesPlayed), QString::number(totals.Goals),
                              QString::number(totals.Assists), QString::number(totals.Points),
                              QString::number(totals.PlusMinus)};
    return side;
}

QList<CPlayer*> preGameNotePlayers(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam)
{
    // The game's own list wins as soon as it holds anyone. Either list carries plain pointers, and
    // the note builders below skip null entries.
    if (!game.m_lPlayers.isEmpty())
        return game.m_lPlayers;
    QList<CPlayer*> players;
    for (const GameParticipant& participant : gameParticipants(game.GetType(), homeTeam, awayTeam))
        players.append(participant.player);
    return players;
}

// Works in two steps: each player's career figures are summed once and copied, then the passes run
// over the copies. Entries are therefore grouped by kind of milestone, not by player, and one
// player can appear several times.
QStringList approachingMilestoneEntries(const Game& game, const CLeague* league, const QList<CPlayer*>& players)
{
    QStringList entries;
    if (!league || game.GetType() != GAME_REGULAR_SEASON)
        return entries;
    struct Career {
        const CPlayer* player;
        bool skater;
        int games, goals, assists, points, wins, shutouts, saves;
    };
    std::vector<Career> careers;
    for (CPlayer* player : players) {
        if (!player)
            continue;
        // Figures of the other position stay 0; the kind check in the passes keeps them from being
        // read.
        Career c{player, player->IsSkater(), 0, 0, 0, 0, 0, 0, 0};
        if (c.skater) {
            player->SumCareerSkaterStats(league->GetId(), 1, -1, -1);
            const SkaterTotals& t = player->SkaterTotals();
            c.games = t.GamesPlayed;
            c.goals = t.Goals;
            c.assists = t.Assists;
            c.points = t.Points;
        } else {
            player->SumCareerGoalieStats(league->GetId(), 1, -1, -1);
            const GoalieTotals& t = player->GoalieTotals();
            c.games = t.GamesPlayed;
            c.wins = t.Wins;
            c.shutouts = t.Shutouts;
            c.saves = t.Saves;
        }
        careers.push_back(c);
    }
    // One row of the milestone table: which career figure to test, for whom, the smallest value
    // considered, the distance between milestones and how close the player must be. With `exactly`
    // set, he must be precisely maxShort away.
    struct Pass {
        int Career::*figure;
        int kind;  // 0 all, 1 skaters, 2 goalies
        int least;
        int step;
        int maxShort;
        bool exactly;
        const char* text;
    };
    // `least` sets the first milestone announced. 45 goals are 5 short of 50 but below 76, so
    // goals start at 100, from 95 on. Shutouts start at 50, announced at 49, and saves at 3000,
    // announced from 2960. Changing a step means checking its `least` as well.
    const Pass passes[] = {
        {&Career::games, 0, 76, 50, 5, false, "%1 (%2): %3 from %4 games"},
        {&Career::goals, 1, 76, 50, 5, false, "%1 (%2): %3 from %4 goals"},
        {&Career::assists, 1, 76, 50, 5, false, "%1 (%2): %3 from %4 assists"},
        {&Career::points, 1, 76, 50, 5, false, "%1 (%2): %3 from %4 points"},
        {&Career::wins, 2, 76, 50, 1, true, "%1 (%2): %3 from %4 wins"},
        {&Career::shutouts, 2, 26, 25, 1, true, "%1 (%2): %3 from %4 shutouts"},
        {&Career::saves, 2, 2001, 1000, 40, false, "%1 (%2): %3 from %4 saves"},
    };
    for (const Pass& pass : passes) {
        for (const Career& c : careers) {
            if ((pass.kind == 1 && !c.skater) || (pass.kind == 2 && c.skater))
                continue;
            const int value = c.*pass.figure;
            if (value < pass.least)
                continue;
            const int missing = shortOfNext(value, pass.step);
            // With games, 95 is 5 short and listed, 94 is 6 short and skipped. With wins, 99 is
            // listed and 98 is not.
            if (pass.exactly ? missing != pass.maxShort : missing > pass.maxShort)
                continue;
            // The milestone is rebuilt as value plus distance: 97 goals give 3 and 100, so the
            // entry ends in "3 from 100 goals".
            entries.append(tr(pass.text)
                               .arg(c.player->GetFullName(), teamAbbreviationOf(*c.player))
                               .arg(missing)
                               .arg(value + missing));
        }
    }
    return entries;
}

QStringList formerTeamEntries(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam,
                              const QList<CPlayer*>& players)
{
    QStringList entries;
    if (!isClubGame(game) || !homeTeam || !awayTeam)
        return entries;
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        // Anyone whose team is not the away team is taken to face the away team; only the away
        // team's players are checked against the home team.
        const CTeam* opponent = player->GetTeamId() != awayTeam->id ? awayTeam : homeTeam;
        if (player->HasSeasonWithTeam(opponent->id))
            entries.append(playerEntry(*player));
    }
    return entries;
}

QStringList hometownEntries(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam,
                            const QList<CPlayer*>& players)
{
    QStringList entries;
    if (!isClubGame(game) || !homeTeam || !awayTeam)
        return entries;
    // Only away players can qualify, since a home player born in the city is not visiting it. The
    // match is between the player's birth city and the home team's city id.
    for (const CPlayer* player : players)
        if (player && player->GetTeamId() == awayTeam->id && player->birthCity == homeTeam->cityId)
            entries.append(playerEntry(*player));
    return entries;
}

QString approachingMilestonesParagraph(const QStringList& entries)
{
    return paragraph("<b> Approaching Career Milestones: </b> ", entries);
}

QString formerTeamParagraph(const QStringList& entries)
{
    return paragraph("<b>Players playing against their former team:</b> ", entries);
}

QString hometownParagraph(const QStringList& entries)
{
    return paragraph("<b>Players visiting their hometown:</b> ", entries);
}

// The range check comes before the table is indexed, so -1 or 5 reads "Normal" instead of reaching
// past the five words. The table holds the untranslated keys, and translation happens on each
// call.
QString riskTakingWord(int level)
{
    static const char* const words[] = {"Very Low-Risk", "Low-Risk", "Normal", "High-Risk", "Very High-Risk"};
    return tr(level >= 0 && level <= 4 ? words[level] : "Normal");
}

// Follows the same pattern as the risk words: level 0 gives "Very Low", 4 gives "Very High", and
// anything outside falls back to "Normal".
QString tempoWord(int level)
{
    static const char* const words[] = {"Very Low", "Low", "Normal", "High", "Very High"};
    return tr(level >= 0 && level <= 4 ? words[level] : "Normal");
}
