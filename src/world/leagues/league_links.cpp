// CLeague's links and result texts: the league's link and screen header, its name in a past season, the
// calendar link of the human manager's game and the season series of two clubs.
#include "world/leagues/league.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/screen_id.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

const char* const kLightText = "#FEFEF4";

// The style helpers begin with a space and end with the closing bracket, because the callers hand
// over an anchor tag that is still open after its href.
QString boldLinkStyle()
{
    return QStringLiteral(" style=\"color: %1;text-decoration:none;font-weight:bold\">").arg(QLatin1String(kLightText));
}

const QString& standardLinkStyle()
{
    static const QString style =
        QStringLiteral(" style=\"color: #3EC6EF; font-family: Roboto; text-decoration:none;font-weight:bold\">");
    return style;
}

QString headerLinkStyle()
{
    return QStringLiteral(" style=\"color: %1; font-family: Roboto; font-size: 30px; text-decoration:none;\">")
        .arg(QLatin1String(kLightText));
}

QString translated(const char* text)
{
    // The source text is the lookup key under the "CLeague" context, so changing a pattern's
    // wording or its markers also loses its translation.
    return QCoreApplication::translate("CLeague", text);
}

QString teamAbbreviation(int32_t id)
{
    const CTeam* team = CTeam::get(id);
    return team ? team->GetAbbreviation() : QString();
}

// The calendar's short row names the opponent by his abbreviation ("Vs NYC"), which fits it whole; a club without
// one goes by its name.
QString teamShortName(int32_t id)
{
    const CTeam* team = CTeam::get(id);
    if (!team)
        return QString();
    return team->GetAbbreviation().isEmpty() ? team->GetName() : team->GetAbbreviation();
}

}  // namespace

QString CLeague::GetSeasonName(int32_t season) const
{
    // Zero or a negative season asks for the name the league has now.
    if (season <= 0)
        return m_sName;
    int found = -1;
    // The loop runs on after a match, so if a season has several rows the last one counts. The row
    // number is also the index of the name in m_lTextsA.
    for (int row = 0; row < m_nSeasonTableRows; ++row)
        if (GetSeasonTableValue(row, 0) == season)
            found = row;
    const QString entry = found >= 0 ? m_lTextsA.value(found) : QString();
    // A season without a row, a row without a text and an empty text all end at the present name.
    return entry.isEmpty() ? m_sName : entry;
}

QString CLeague::GetLink(bool abbreviated, bool highlighted) const
{
    QString text = m_sName;
    // The season phase is added to the abbreviation alone; with the full name, `highlighted`
    // changes just the style.
    if (abbreviated)
        text = highlighted ? QStringLiteral("%1 %2").arg(m_sAbbreviation, GetSeasonPhaseText()) : m_sAbbreviation;
    // The id is filled in before the text is joined on, so a percent marker inside a league's name
    // isn't taken for a placeholder.
    return QStringLiteral("<a href=league#%1").arg(m_iId) + (highlighted ? boldLinkStyle() : standardLinkStyle()) +
           text + QStringLiteral("</a>");
}

QString CLeague::GetSeasonHeaderLink(int32_t season) const
{
    QString text = GetSeasonName(season);
    // Season 2024 appends " 2024/25"; a negative season leaves the name without years.
    if (season >= 0)
        text += QStringLiteral(" %1/%2").arg(season).arg(twoDigitYear(uint16_t(season + 1)));
    return QStringLiteral("<a href=league#%1").arg(m_iId) + headerLinkStyle() + text + QStringLiteral("</a>");
}

QString CLeague::GetGameResultLink(int32_t index, const CTournament* tournament) const
{
    // The index counts within the tournament's games when one is given and within the league's
    // otherwise. An index outside that list, or an empty slot, gives an empty text.
    const QList<Game*>& games = tournament ? tournament->m_lGames : m_lGames;
    const Game* game = index >= 0 && index < games.size() ? games.at(index) : nullptr;
    if (!game)
        return QString();
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // Without a manager, or when his club isn't the visitor, the game is told from the home side.
    const bool away = manager && manager->GetTeamId() == int32_t(game->GetAwayTeamId());
    if (!game->m_bPlayed) {
        // The schedule screen, where the coming game is found.
        const QString text = away ? translated("At %1").arg(teamShortName(game->GetHomeTeamId()))
                                  : translated("Vs %1").arg(teamShortName(game->GetAwayTeamId()));
        return QStringLiteral("<a href=page#%1").arg(screenNumber(ScreenId::Lineup)) + boldLinkStyle() + text + QStringLiteral("</a>");
    }
    // The link carries the game's position in its list and not an id, so it fits as long as the
    // list keeps its order. A tournament game also needs the tournament's id to say which list is
    // meant.
    const QString target = tournament ? QStringLiteral("<a href=game_result_po#%1#%2").arg(index).arg(tournament->m_iId)
                                      : QStringLiteral("<a href=game_result#%1").arg(index);
    const int own = away ? game->m_nAwayGoals : game->m_nHomeGoals;
    const int other = away ? game->m_nHomeGoals : game->m_nAwayGoals;
    const char* pattern = nullptr;
    if (away)
        pattern = own > other ? "W at %1, %2-%3" : own < other ? "L at %1, %2-%3" : "T at %1, %2-%3";
    else
        pattern = own > other ? "W vs %1, %2-%3" : own < other ? "L vs %1, %2-%3" : "T vs %1, %2-%3";
    // The higher score comes first even in a defeat: losing 2-4 away reads "L at NYC, 4-2", and
    // the letter alone tells who won.
    const int winner = std::max(own, other);
    const int loser = std::min(own, other);
    const QString opponent = teamAbbreviation(away ? game->GetHomeTeamId() : game->GetAwayTeamId());
    return target + boldLinkStyle() + translated(pattern).arg(opponent).arg(winner).arg(loser) +
           QStringLiteral("</a>");
}

void CLeague::GetHeadToHeadTexts(int32_t teamA, int32_t teamB, QString& textA, QString& textB) const
{
    // Index 0 is teamA and index 1 teamB. A decided game is counted under its winner, in `wins`
    // and in one of the other two arrays.
    int wins[2] = {0, 0};
    int regulation[2] = {0, 0};
    int overtime[2] = {0, 0};
    for (const Game* game : m_lGames) {
        if (!game || !game->m_bPlayed || game->GetType() != GAME_REGULAR_SEASON)
            continue;
        const int32_t home = game->GetHomeTeamId();
        const int32_t away = game->GetAwayTeamId();
        // The pair counts whichever of the two clubs was at home.
        if (!((home == teamA && away == teamB) || (home == teamB && away == teamA)))
            continue;
        // A draw has no winner, so it is added to both sides and appears in the third number of
        // both texts.
        if (game->m_nHomeGoals == game->m_nAwayGoals) {
            ++overtime[0];
            ++overtime[1];
            continue;
        }
        const int32_t winnerId = game->m_nHomeGoals > game->m_nAwayGoals ? home : away;
        const int side = winnerId == teamA ? 0 : 1;
        ++wins[side];
        ++(game->HasOvertime() ? overtime[side] : regulation[side]);
    }
    const QString pattern = translated("%1-%2-%3 vs. %4");
    // A club's losses are the other club's wins, hence the crossed indexes. If A won 3 games, one
    // of them in overtime, and B won 2, one in overtime, A's text starts 3-1-1 and B's 2-2-1.
    textA = pattern.arg(wins[0]).arg(regulation[1]).arg(overtime[1]).arg(teamAbbreviation(teamB));
    textB = pattern.arg(wins[1]).arg(regulation[0]).arg(overtime[0]).arg(teamAbbreviation(teamA));
}
