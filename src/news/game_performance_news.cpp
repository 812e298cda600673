// The career-milestone news of a game: one family of items whose title and opening come from text categories,
// followed by the player's line of the night and the game's scoring summary.
#include "news/game_performance_news.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "world/texts/game_texts.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace {

// Uses the "QObject" translation context; a text without a translation comes back in English.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Which statistics line follows the category text.
enum class NightLine { GoalsFirst, AssistsFirst, Goalie };

// A team of the game, looked up in the list its type names.
CTeam* gameTeam(const Game& game, int32_t id)
{
    // A team id has a meaning only together with the game's type, since national and all-star
    // teams are looked up in lists of their own. Using CTeam::get for such a game could find
    // nothing or an unrelated club. The result can be null.
    switch (game.GetType()) {
    case GAME_NATIONAL_TOURNAMENT:
        return CTeam::getNational(id);
    case GAME_ALL_STAR:
        return CTeam::getAllStar(id);
    default:
        return CTeam::get(id);
    }
}

// The night's figures with their nouns: "1 goal", "2 assists", "1 point".
QString goalCount(int n)
{
    // The singular and plural are translated as separate words and countText is given both along
    // with the number.
    return countText(n, tr("goal"), tr("goals"));
}

QString assistCount(int n)
{
    return countText(n, tr("assist"), tr("assists"));
}

QString pointCount(int n)
{
    return countText(n, tr("point"), tr("points"));
}

// The two figures change places according to the news: with 1 goal and 2 assists, assistsFirst
// gives "2 assists and 1 goal for 3 points", otherwise "1 goal and 2 assists for 3 points". The
// points are the sum and do not depend on the order.
QString skaterLine(const SkaterGameLine& line, bool assistsFirst)
{
    const int goals = line.goals;
    const int assists = line.assists;
    const QString seconds = clockText(line.timeOnIce, false);
    const QString goalsText = goalCount(goals);
    const QString assistsText = assistCount(assists);
    // The figures go into one arg call with several strings, which replaces its markers in a
    // single pass; text inserted for one marker is not searched for the next.
    return tr("His stats line for the night was %1 and %2 for %3 in %4 minutes of ice time.")
        .arg(assistsFirst ? assistsText : goalsText, assistsFirst ? goalsText : assistsText,
             pointCount(goals + assists), seconds);
}

QString goalieLine(const GoalieGameLine& line)
{
    // Shots include the goals, so saves are shots minus goals against: 30 shots with 2 goals give
    // 28 / 30, about 0.933. The division is done in double, as whole numbers would give 0 for any
    // goalie who let one in.
    const int shots = line.shotsAgainst;
    // A goalie who faced no shot has no save percentage; the line shows a dash for it.
    const QString percentage =
        shots > 0 ? fractionText(double(shots - int(line.goalsAgainst)) / double(shots)) : QStringLiteral("-");
    return tr("His stats line for the night was %1 against and a save percentage of %2 in %3 minutes of ice "
              "time.")
        .arg(countText(shots, tr("shot"), tr("shots")))
        .arg(percentage)
        .arg(clockText(line.timePlayed, false));
}

// The common path of all the milestone news: check the line of the game, find both teams, set the
// category texts, append the night and the summary, then tag and deliver. The milestone is taken
// as given; whether the player has really reached it is for the caller to settle.
void postMilestone(const char* generator, const Game* game, CPlayer* player, int milestone, int32_t titleCategory,
                   int32_t bodyCategory, NightLine kind)
{
    if (!game || !player) {
        traceNewsNotSent(generator, QStringLiteral("no game or player"));
        return;
    }
    const bool goalie = kind == NightLine::Goalie;
    // The line that is tested must be the one dereferenced below: the goalie line for
    // NightLine::Goalie, the skater line for the two others. A player with just the other kind of
    // line gets no news.
    if ((goalie && !player->GameGoalieLine) || (!goalie && !player->GameSkaterLine)) {
        traceNewsNotSent(generator, QStringLiteral("no line of the game"));
        return;
    }
    // His side comes from the home flag of the game, not from the club he plays for, because in a
    // national tournament or all-star game he appears for another team.
    const bool home = player->GameIsHome != 0;
    CTeam* own = gameTeam(*game, home ? game->GetHomeTeamId() : game->GetAwayTeamId());
    CTeam* opponent = gameTeam(*game, home ? game->GetAwayTeamId() : game->GetHomeTeamId());
    const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
    // A tournament game between national teams is sent by the tournament, every other one by the
    // league, playoffs included; the playoff tournament is added as a tag further down.
    Message* m = national ? newNewsItem(CategoryAccomplishment, DeliverToSubscribers, 2, SenderTournament,
                                        game->m_iTournamentId)
                          : newNewsItem(CategoryAccomplishment, DeliverToSubscribers, 2, SenderLeague,
                                        game->m_iLeagueId);
    // Must be a named variable: its address goes into the text objects, so the string has to live
    // until setCategoryTexts has run.
    const QString figure = QString::number(milestone);
    // The player's side is added before the opponent, whichever of them won. The null league keeps
    // its place in the sequence, and the milestone follows as text, for instance "500".
    setCategoryTexts(*m, titleCategory, bodyCategory,
                     TextObjects()
                         .add(own, TEXT_KIND_TEAM)
                         .add(opponent, TEXT_KIND_TEAM)
                         .add(nullptr, TEXT_KIND_LEAGUE)
                         .add(game, TEXT_KIND_GAME)
                         .add(player, TEXT_KIND_PLAYER)
                         .add(&figure, TEXT_KIND_STRING),
                     true);
    const QString night = goalie ? goalieLine(*player->GameGoalieLine)
                                 : skaterLine(*player->GameSkaterLine, kind == NightLine::AssistsFirst);
    // Reads back the body that setCategoryTexts wrote and extends it, so it must come after that
    // call; the other way round, the night's line and the summary would be lost.
    m->SetBody(m->GetBody() + QStringLiteral("<br><br>") + night + QStringLiteral("<br><br>") +
               buildGameSummaryText(*game));

    tagPlayer(*m, player);
    // Playoff games belong to a tournament as well as a league, so they get this tag although
    // their sender is the league.
    if (national || game->GetType() == GAME_PLAYOFFS)
        m->AddTournament(game->m_iTournamentId);
    // The league and clubs tagged are those of the club he plays for, whatever kind of game it was.
    const CTeam* club = CTeam::get(player->teamId);
    // A player whose club has no league, such as one without a club, gets none of these tags. The
    // block uses club without a test of its own and so relies on leagueOfClub finding no league
    // for a missing club.
    if (CLeague* league = leagueOfClub(club)) {
        m->AddLeague(league->GetId());
        m->AddTeam(club->GetId());
        const int32_t organisation = player->GetFranchiseId();
        // A negative id means no organisation. The test against the club keeps the same team from
        // being tagged twice; a player of club 12 who belongs to organisation 3 tags both.
        if (organisation >= 0 && organisation != club->GetId())
            m->AddTeam(organisation);
    }
    DeliverMessage(m, false);
}

}  // namespace

void PostGamesPlayedMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    // Games played has no figure of its own in the night's line; it lists the assists first, as
    // the assist milestone does.
    postMilestone("PostGamesPlayedMilestoneNews", game, player, milestone, 532, 533, NightLine::AssistsFirst);
}

void PostGoalMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    postMilestone("PostGoalMilestoneNews", game, player, milestone, 534, 535, NightLine::GoalsFirst);
}

void PostAssistMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    postMilestone("PostAssistMilestoneNews", game, player, milestone, 536, 537, NightLine::AssistsFirst);
}

void PostPointMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    postMilestone("PostPointMilestoneNews", game, player, milestone, 538, 539, NightLine::GoalsFirst);
}

void PostGoalieGamesMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    // The goalie milestones need a goalie line of this game; without one postMilestone traces the
    // failure and sends nothing.
    postMilestone("PostGoalieGamesMilestoneNews", game, player, milestone, 540, 541, NightLine::Goalie);
}

void PostGoalieWinMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    postMilestone("PostGoalieWinMilestoneNews", game, player, milestone, 542, 543, NightLine::Goalie);
}

void PostShutoutMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
    postMilestone("PostShutoutMilestoneNews", game, player, milestone, 544, 545, NightLine::Goalie);
}

namespace {

// The big nights give the ice time of all three situations, the milestones the even-strength time alone.
QString bigNightLine(const SkaterGameLine& line)
{
    const int goals = line.goals;
    const int assists = line.assists;
    // Adds up the three separate counters: 900, 180 and 60 seconds give 1140, or 19 minutes.
    const int seconds = line.timeOnIce + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
    return tr("His stats line for the night included %1 and %2 for %3 in %4 minutes of ice time.")
        .arg(goalCount(goals), assistCount(assists), pointCount(goals + assists), clockText(seconds, false));
}

// Follows the milestone path with two differences: the teams are placed by the result instead of
// by the player's side, and there is no figure. It does not check how many goals or assists he
// had.
void postBigNight(const char* generator, CPlayer* player, const Game* game, int32_t titleCategory,
                  int32_t bodyCategory)
{
    if (!game || !player || !player->GameSkaterLine) {
        traceNewsNotSent(generator, QStringLiteral("no game, player or line of the game"));
        return;
    }
    CTeam* home = gameTeam(*game, game->GetHomeTeamId());
    // Either team can be null if its id is not found in the list for this type of game; the news
    // is sent all the same.
    CTeam* away = gameTeam(*game, game->GetAwayTeamId());
    // At a level score the away side counts as the winner.
    const bool homeWon = game->m_nHomeGoals > game->m_nAwayGoals;
    CTeam* winner = homeWon ? home : away;
    CTeam* loser = homeWon ? away : home;
    const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
    // Passes level 1 where the milestone news passes 2, and files the item under game performance
    // instead of accomplishments.
    Message* m = national ? newNewsItem(CategoryGamePerformance, DeliverToSubscribers, 1, SenderTournament,
                                        game->m_iTournamentId)
                          : newNewsItem(CategoryGamePerformance, DeliverToSubscribers, 1, SenderLeague,
                                        game->m_iLeagueId);
    // The winner is added before the loser, even if the player was on the losing side. The last
    // entry is empty and stands where the milestone news puts its figure, so both lists have six
    // objects in matching places.
    setCategoryTexts(*m, titleCategory, bodyCategory,
                     TextObjects()
                         .add(winner, TEXT_KIND_TEAM)
                         .add(loser, TEXT_KIND_TEAM)
                         .add(nullptr, TEXT_KIND_LEAGUE)
                         .add(game, TEXT_KIND_GAME)
                         .add(player, TEXT_KIND_PLAYER)
                         .add(nullptr, TEXT_KIND_NONE),
                     true);
    // Needs the body from setCategoryTexts, which is read back and extended here.
    m->SetBody(m->GetBody() + QStringLiteral("<br><br>") + bigNightLine(*player->GameSkaterLine) +
               QStringLiteral("<br><br>") + buildGameSummaryText(*game));

    tagPlayer(*m, player);
    if (national || game->GetType() == GAME_PLAYOFFS)
        m->AddTournament(game->m_iTournamentId);
    const CTeam* club = CTeam::get(player->teamId);
    // Tags the club he plays for and its league, even after a national or all-star game, and his
    // organisation if that is a different team.
    if (CLeague* league = leagueOfClub(club)) {
        m->AddLeague(league->GetId());
        m->AddTeam(club->GetId());
        const int32_t organisation = player->GetFranchiseId();
        if (organisation >= 0 && organisation != club->GetId())
            m->AddTeam(organisation);
    }
    DeliverMessage(m, false);
}

QString streakWord(uint8_t kind)
{
    // Any kind other than points and goals reads as "Assist", so a new kind of streak needs a case
    // here. The word goes into titles and into the running text.
    switch (kind) {
    case STREAK_POINTS: return tr("Point");
    case STREAK_GOALS: return tr("Goal");
    default: return tr("Assist");
    }
}

// The game's result seen from the player's side, the larger number first.
QString resultText(int own, int other, int homeGoals, int awayGoals)
{
    // A player whose side lost 2 to 5 reads "5 - 2 loss". In a tie both numbers are equal, so it
    // makes no difference which side is put first.
    if (own > other)
        return tr("%1 - %2 win").arg(own).arg(other);
    if (other > own)
        return tr("%1 - %2 loss").arg(other).arg(own);
    return tr("%1 - %2 tie").arg(homeGoals).arg(awayGoals);
}

}  // namespace

void PostHatTrickNews(CPlayer* player, const Game* game)
{
    // The threshold of three goals lies with PostPlayerNightNews; a direct caller has to make sure
    // of it himself.
    postBigNight("PostHatTrickNews", player, game, 528, 529);
}

void PostFourAssistGameNews(CPlayer* player, const Game* game)
{
    postBigNight("PostFourAssistGameNews", player, game, 530, 531);
}

void PostStreakNews(CLeague* league, CPlayer* player, const Game* game, uint8_t kind, int length, bool ended)
{
    // The league can be missing here, because PostPlayerNightNews passes on whatever its lookup
    // returned. By then the streak has been updated, so the news is lost but the count is not.
    if (!league || !player || !game || !player->GameSkaterLine) {
        traceNewsNotSent("PostStreakNews", QStringLiteral("no league, player, game or line of the game"));
        return;
    }
    const SkaterGameLine& line = *player->GameSkaterLine;
    const bool home = player->GameIsHome != 0;
    CTeam* own = gameTeam(*game, home ? game->GetHomeTeamId() : game->GetAwayTeamId());
    CTeam* opponent = gameTeam(*game, home ? game->GetAwayTeamId() : game->GetHomeTeamId());
    const int homeGoals = game->m_nHomeGoals;
    const int awayGoals = game->m_nAwayGoals;
    // Turns the home and away score into own and other. For an away player in a game that ended 2
    // to 4, own is 4 and other is 2, which gives "4 - 2 win".
    const QString result = resultText(home ? homeGoals : awayGoals, home ? awayGoals : homeGoals, homeGoals, awayGoals);
    const QString word = streakWord(kind);
    // A team that was not found leaves an empty name in the text; it does not stop the news.
    const QString ownName = own ? own->GetFullName() : QString();
    const QString opponentName = opponent ? opponent->GetFullName() : QString();
    const QString link = player->GetLinkHtml(LINK_FULL_NAME);
    const int goals = line.goals;
    const int assists = line.assists;
    const QString ice = clockText(line.timeOnIce, false);

    Message* m = newNewsItem(CategoryGamePerformance, DeliverToSubscribers, 2, SenderLeague, league->GetId());
    if (ended) {
        m->SetTitle(tr("%1's %2 Streak Ended At %3 Games").arg(player->GetFullName(), word).arg(length));
        // The arg calls fill the lowest markers still open, so their order must follow the
        // numbering: the length is %1, the next five strings are %2 to %6, the three counts %7 to
        // %9 and the ice time %10. Moving a call would shift all the later values.
        m->SetBody(tr("The %1-game %2 streak of %3 ended today, after %4 was unable to extend it in the %5 against "
                      "%6. His stats line for the night was %7 and %8 for %9 in %10 minutes of ice time.")
                       .arg(length)
                       .arg(word, link, player->GetLastName(), result, opponentName)
                       .arg(goalCount(goals), assistCount(assists), pointCount(goals + assists))
                       .arg(ice));
    } else {
        m->SetTitle(tr("%1 Extends His %2 Streak To %3").arg(player->GetFullName(), word).arg(length));
        // The numbering differs from the text above: link, team and word are %1 to %3, the length
        // is %4, then come result and opponent. Each text therefore needs its own chain of arg
        // calls.
        m->SetBody(tr("%1 of the %2 continued his hot run, extending his %3 streak to %4 games in the team's %5 "
                      "against %6. His stats line for the night was %7 and %8 for %9 in %10 minutes of ice time.")
                       .arg(link, ownName, word)
                       .arg(length)
                       .arg(result, opponentName)
                       .arg(goalCount(goals), assistCount(assists), pointCount(goals + assists))
                       .arg(ice));
    }
    tagPlayer(*m, player);
    // The opponent, not the player's own side.
    m->AddTeam(opponent ? opponent->GetId() : -1);
    // His organisation is tagged when there is one and it is not the club he plays for.
    const int32_t organisation = player->GetFranchiseId();
    if (organisation >= 0 && organisation != player->teamId)
        m->AddTeam(organisation);
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

void PostParticipationNews(CPersonal* manager, CTeam* club, const Game* game)
{
    if (!manager || !club || !game) {
        traceNewsNotSent("PostParticipationNews", QStringLiteral("no manager, club or game"));
        return;
    }
    // The manager's players are those of his organisation.
    QList<CPlayer*> players;
    // The list of the game holds players of both sides, so the letter can cover men on either
    // team, or on both, as long as they belong to this organisation.
    for (CPlayer* player : game->m_lPlayers)
        if (player && player->GetFranchiseId() == club->GetId())
            players.append(player);
    if (players.isEmpty()) {
        // A letter about nobody of his would have a title and no text.
        traceNewsNotSent("PostParticipationNews", QStringLiteral("no player of the organisation took part"));
        return;
    }
    // Looked up by the type of the game, so the letter also works for national and all-star games.
    CTeam* home = gameTeam(*game, game->GetHomeTeamId());
    CTeam* away = gameTeam(*game, game->GetAwayTeamId());
    const bool homeWon = game->m_nHomeGoals > game->m_nAwayGoals;
    CTeam* winner = homeWon ? home : away;
    CTeam* loser = homeWon ? away : home;
    const QString winnerFull = winner ? winner->GetFullName() : QString();
    const QString loserFull = loser ? loser->GetFullName() : QString();

    const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
    auto* letter = newLetter(*manager, CategoryGamePerformance, SenderWorld, -1, -1);
    // These two fields are set by hand after newLetter; the list kind is 2 for national teams and
    // 1 for all others, in step with the list gameTeam searches.
    letter->newsLevel = 2;
    letter->teamListKind = national ? 2 : 1;
    const CTournament* tournament = CTournament::get(game->m_iTournamentId);
    // Overtime or a shootout takes precedence over the tournament, so a close tournament game is
    // titled "edged by" without the tournament's name. That title puts the loser first, the two
    // others the winner.
    if (game->HasOvertime() || game->HasShootout())
        letter->SetTitle(tr("%1 edged by %2").arg(loserFull, winnerFull));
    else if (tournament)
        letter->SetTitle(tr("%1 defeats %2 in %3").arg(winnerFull, loserFull, tournament->GetNameWithoutYear()));
    else
        letter->SetTitle(tr("%1 defeat %2").arg(winnerFull, loserFull));

    const QString winnerName = winner ? winner->GetName() : QString();
    const QString loserName = loser ? loser->GetName() : QString();
    // The C locale gives the English day name whatever the user's language. The day is the current
    // date of the game world, so the letter should be posted on the day of the game.
    const QString weekday = QLocale::c().dayName(GetCurrentDate().dayOfWeek(), QLocale::LongFormat);
    // One player is named in the opening sentence, two or more are summed up as "some of your
    // players". Taking the first entry is valid because an empty list has already returned above.
    QString body = players.size() >= 2
                       ? tr("Some of your players participated in the %1-%2 %3 win over %4 on %5.")
                             .arg(game->m_nHomeGoals)
                             .arg(game->m_nAwayGoals)
                             .arg(winnerName, loserName, weekday)
                       : tr("%1 participated in the %2-%3 %4 win over %5 on %6.")
                             .arg(players.first()->GetFullName())
                             .arg(game->m_nHomeGoals)
                             .arg(game->m_nAwayGoals)
                             .arg(winnerName, loserName, weekday);
    // One line for each of his players follows the opening, in the order of the game's own list;
    // join puts breaks between them and none at the end.
    QStringList lines;
    for (const CPlayer* player : qAsConst(players))
        lines.append(buildPlayerGameLine(*game, *player));
    body += QStringLiteral("<br><br>") + lines.join(QStringLiteral("<br>"));
    letter->SetBody(body);
    // Each side is tagged separately, since either lookup may have failed.
    if (home)
        letter->AddTeam(home->GetId());
    if (away)
        letter->AddTeam(away->GetId());
    DeliverMessage(letter, false);
}

// Decides after a game which news a skater earns and moves his streaks on. It must run once per
// player and game, as a second call would update the streaks again. One night can bring up to four
// items: a big night and one for each of the three streaks.
void PostPlayerNightNews(CPlayer* player, const Game* game)
{
    // Goalies and players without a skater line are passed over without a trace line, because
    // having no line is normal here.
    if (!player || !game || !player->GameSkaterLine)
        return;
    const SkaterGameLine& line = *player->GameSkaterLine;
    // At most one big-night item is sent, and the goals come first: 3 goals and 4 assists give the
    // hat trick alone. This applies to every type of game.
    if (line.goals >= 3)
        PostHatTrickNews(player, game);
    else if (line.assists >= 4)
        PostFourAssistGameNews(player, game);
    // Streaks belong to the regular season. Other games neither extend nor break them, so this
    // return must stay ahead of the updates.
    if (game->GetType() != GAME_REGULAR_SEASON)
        return;

    const int32_t leagueId = game->m_iLeagueId;
    CLeague* league = CLeague::get(leagueId);
    const bool scored = line.goals > 0;
    const bool assisted = line.assists > 0;
    // A goal streak is told while it grows; its end is never news.
    if (scored) {
        // The streak is updated first and the news uses the length returned. From 5 on, each
        // further game with a goal brings a new item: 5, 6, 7 and so on.
        const int length = player->UpdateStreak(STREAK_GOALS, leagueId, true);
        if (length >= 5)
            PostStreakNews(league, player, game, STREAK_GOALS, length, false);
    } else {
        // The update is still needed to record the game without a goal; its result is dropped
        // because no news follows.
        player->UpdateStreak(STREAK_GOALS, leagueId, false);
    }
    // Unlike the goal streak, this one is also reported when it ends. On a night without a point,
    // the returned length is told as that of the streak just ended, provided it is at least 12.
    const int points = player->UpdateStreak(STREAK_POINTS, leagueId, scored || assisted);
    if (points >= 12)
        PostStreakNews(league, player, game, STREAK_POINTS, points, !(scored || assisted));
    // Goals do not count here: a night with one goal and no assist extends the points streak but
    // ends this one, which is news from 8 games on.
    const int assists = player->UpdateStreak(STREAK_ASSISTS, leagueId, assisted);
    if (assists >= 8)
        PostStreakNews(league, player, game, STREAK_ASSISTS, assists, !assisted);
}
