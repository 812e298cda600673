// The player profile's link texts, and reading its own schemes and finding a game's tournament by its key.
#include "app/player/player_profile_links.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace {

// Writes the profile's links as styled anchors and reads clicked ones back into numbers. The team
// and league builders go through profileLinkText with lowercase schemes, while parseProfileLink
// and isProfileOwnLink look for the capitalised ones, so the case of a scheme decides which side a
// link belongs to. The tournament key of a score link can be turned into a tournament id by
// profileScoreTournament, which searches g_TournamentList.
const QString kNoTarget = QStringLiteral("-");

int numberAt(const QStringList& parts, int index)
{
    // A key with fewer parts than its scheme allows is legal: the missing ones read as -1.
    if (index >= parts.size())
        return -1;
    bool ok = false;
    const int value = parts.at(index).trimmed().toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

QString profileLinkText(const QString& scheme, const QString& key, const QString& text)
{
    // The target is written without quotes, so scheme and key must hold no blank; the first one
    // would end the target.
    return QStringLiteral("<a href=") + scheme + QLatin1Char('#') + key +
           QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">") + text +
           QStringLiteral("</a>");
}

QString profileTeamLink(const CTeam* team, int season)
{
    if (!team)
        return kNoTarget;
    return profileLinkText(QStringLiteral("team"), QString::number(team->id), team->GetFullName(season));
}

QString profileLeagueLink(const CLeague* league)
{
    if (!league)
        return kNoTarget;
    return profileLinkText(QStringLiteral("league"), QString::number(league->GetId()), league->GetName());
}

ProfileLink parseProfileLink(const QString& target)
{
    // Every early return hands back this untouched link, so a kind other than None implies a first
    // id of 0 or more.
    ProfileLink link;
    ProfileLink::Kind kind = ProfileLink::None;
    if (target.contains(QLatin1String("Team")))
        kind = ProfileLink::Team;
    else if (target.contains(QLatin1String("League")))
        kind = ProfileLink::League;
    else if (target.contains(QLatin1String("Score")))
        kind = ProfileLink::Score;
    const int hash = target.indexOf(QLatin1Char('#'));
    if (kind == ProfileLink::None || hash < 0)
        return link;
    const QStringList parts = target.mid(hash + 1).split(QLatin1Char('_'));
    const int first = numberAt(parts, 0);
    if (first < 0)
        return link;
    link.kind = kind;
    link.first = first;
    if (kind == ProfileLink::Score) {
        link.tournamentKey = numberAt(parts, 1);
        link.league = numberAt(parts, 2);
        // "Score#812_3_5_4" gives first 812, tournamentKey 3, league 5 and gameType 4; with 2 as
        // the last part gameType is -1.
        link.gameType = numberAt(parts, 3) == 4 ? 4 : -1;
    } else {
        link.season = numberAt(parts, 1);
    }
    return link;
}

bool isProfileOwnLink(const QString& anchor)
{
    // The target stands after "href=", quoted or not, up to a blank, a quote or the end of the tag.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']?([^\"'\\s>]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = href.match(anchor);
    const QString target = match.hasMatch() ? match.captured(1) : anchor;
    // Without a '#' indexOf gives -1 and left(-1) keeps the whole target, so a bare "Team" counts
    // as well.
    const QString scheme = target.left(target.indexOf(QLatin1Char('#')));
    return scheme == QLatin1String("Team") || scheme == QLatin1String("League") ||
           scheme == QLatin1String("Score");
}

int profileScoreTournament(int tournamentKey)
{
    if (tournamentKey < 0)
        return -1;
    for (int i = g_TournamentList.size() - 1; i >= 0; --i) {
        const CTournament* t = g_TournamentList.at(i);
        if (t && t->m_iKey == tournamentKey && !t->m_lGames.isEmpty())
            return t->m_iId;
    }
    return -1;
}
