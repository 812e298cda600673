// The career-milestone news of a game: one family of items whose title and opening come from text categories,
// followed by the player's line of the night and the game's scoring summary.
#include "news/game_performance_news.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/game_texts.h"
#include "foundation/number_text.h"
#include "foundation/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Which statistics line follows the category text.
enum class NightLine { GoalsFirst, AssistsFirst, Goalie };

// A team of the game, looked up in the list its type names.
CTeam* gameTeam(const Game& game, int32_t id)
{
    switch (game.GetType()) {
    case GAME_NATIONAL_TOURNAMENT:
        return DATABASE::GetNationalTeam(id);
    case GAME_ALL_STAR:
        return DATABASE::GetAllStarTeam(id);
    default:
        return DATABASE::GetTeam(id);
    }
}

QString skaterLine(const SkaterGameLine& line, bool assistsFirst)
{
    const int goals = line.goals;
    const int assists = line.assists;
    const QString seconds = clockText(line.timeOnIce, false);
    if (assistsFirst)
        return tr("His stats line for the night was %1 assists and %2 goals for %3 points in %4 minutes of ice time.")
            .arg(assists)
            .arg(goals)
            .arg(goals + assists)
            .arg(seconds);
    return tr("His stats line for the night was %1 goals and %2 assists for %3 points in %4 minutes of ice time.")
        .arg(goals)
        .arg(assists)
        .arg(goals + assists)
        .arg(seconds);
}

QString goalieLine(const GoalieGameLine& line)
{
    const int shots = line.shotsAgainst;
    // A goalie who faced no shot has no save percentage; the line shows a dash for it.
    const QString percentage =
        shots > 0 ? fractionText(double(shots - int(line.goalsAgainst)) / double(shots)) : QStringLiteral("-");
    return tr("His stats line for the night was %1 shots against and a save percentage of %2 in %3 minutes of ice "
              "time.")
        .arg(shots)
        .arg(percentage)
        .arg(clockText(line.timePlayed, false));
}

void postMilestone(const char* generator, const Game* game, CPlayer* player, int milestone, int32_t titleCategory,
                   int32_t bodyCategory, NightLine kind)
{
    if (!game || !player) {
        traceNewsNotSent(generator, QStringLiteral("no game or player"));
        return;
    }
    const bool goalie = kind == NightLine::Goalie;
    if ((goalie && !player->GameGoalieLine) || (!goalie && !player->GameSkaterLine)) {
        traceNewsNotSent(generator, QStringLiteral("no line of the game"));
        return;
    }
    const bool home = player->GameIsHome != 0;
    CTeam* own = gameTeam(*game, home ? game->GetHomeTeamId() : game->GetAwayTeamId());
    CTeam* opponent = gameTeam(*game, home ? game->GetAwayTeamId() : game->GetHomeTeamId());
    const bool national = game->GetType() == GAME_NATIONAL_TOURNAMENT;
    Message* m = national ? newNewsItem(CategoryAccomplishment, DeliverToSubscribers, 2, SenderTournament,
                                        game->m_iTournamentId)
                          : newNewsItem(CategoryAccomplishment, DeliverToSubscribers, 2, SenderLeague,
                                        game->m_iLeagueId);
    const QString figure = QString::number(milestone);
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
    m->SetBody(m->GetBody() + QStringLiteral("<br><br>") + night + QStringLiteral("<br><br>") +
               buildGameSummaryText(*game));

    tagPlayer(*m, player);
    if (national || game->GetType() == GAME_PLAYOFFS)
        m->AddTournament(game->m_iTournamentId);
    // The league and clubs tagged are those of the club he plays for, whatever kind of game it was.
    const CTeam* club = DATABASE::GetTeam(player->teamId);
    if (CLeague* league = leagueOfClub(club)) {
        m->AddLeague(league->GetId());
        m->AddTeam(club->GetId());
        const int32_t organisation = player->GetFranchiseId();
        if (organisation >= 0 && organisation != club->GetId())
            m->AddTeam(organisation);
    }
    DeliverMessage(m, false);
}

}  // namespace

void PostGamesPlayedMilestoneNews(const Game* game, CPlayer* player, int milestone)
{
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
