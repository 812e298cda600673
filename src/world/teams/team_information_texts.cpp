// The short texts about a team that the top bar, the screens and the text engine show: title link, record,
// streak, city, last meeting, owner's goal, weak position and national-team category.
#include "foundation/date_text.h"
#include "world/texts/game_texts.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/nation.h"
#include "world/state.h"
#include "world/teams/team_roster_support.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

using roster::leagueOf;
using roster::rulesOf;

namespace {

const QString kLinkColour = QStringLiteral("#FEFEF4");

// Looks the text up in the "CTeam" translation context, which lets the free functions here share
// it with the methods; a text without a translation comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("CTeam", text);
}

// Hands out three strings in turn, so a caller may hold the references from three successive calls
// at once; the fourth call overwrites the first. Each function using it keeps its own ring, shared
// by all teams.
QString& nextRingText(QString (&ring)[3], int& next)
{
    QString& text = ring[next];
    next = (next + 1) % 3;
    return text;
}

QString namesInOrder(const QString& name, const QString& nickname, bool nicknameFirst)
{
    if (nickname.isEmpty())
        return name;
    // Both names go into one arg call, so a percent sign followed by a digit inside a name is not
    // taken for a placeholder.
    return nicknameFirst ? QStringLiteral("%1 %2").arg(nickname, name) : QStringLiteral("%1 %2").arg(name, nickname);
}

// Wins of all three kinds are added up, while overtime and shootout losses form a column apart
// from regulation losses. For example, 20 + 3 + 2 wins, 10 regulation losses and 4 + 1 later
// losses are passed on as 25, 10 and 5, followed by the ties.
QString recordOf(const CTeam& team, const CLeague* league)
{
    const TeamStatLine& line = team.currentStatLine;
    return ConvertHomeAwayRecordToString(league, uint16_t(line.regulationWins + line.overtimeWins + line.shootoutWins),
                                         line.regulationLosses, uint16_t(line.overtimeLosses + line.shootoutLosses),
                                         line.ties);
}

}  // namespace

// The returned reference points into a static ring, so copy the text if it must outlive the next
// two calls. A negative season, or one without a record, gives the present name with no season
// years.
const QString& CTeam::GetTitleLink(int season) const
{
    static QString ring[3];
    static int next = 0;
    QString& text = nextRingText(ring, next);
    QString title;
    const TeamSeasonRecord* record = season >= 0 ? GetSeasonRecord(season) : nullptr;
    if (record) {
        // The name and nickname come from the season's record, but their order follows the team's
        // present setting.
        title = namesInOrder(record->name, record->nickname, nicknameFirst);
        title += QStringLiteral(" %1/%2").arg(season).arg(twoDigitYear(uint16_t(season + 1)));
    } else {
        title = namesInOrder(name, nickname, nicknameFirst);
    }
    // The id fills %1 first; the colour and title then fill %2 and %3 together, so nothing in the
    // title is read as a placeholder.
    text = QStringLiteral("<a href=team_info#%1 style=\"color: %2;font-family: Roboto; font-size: 30px;"
                          "text-decoration:none\">%3</a>")
               .arg(id)
               .arg(kLinkColour, title);
    return text;
}

QString CTeam::GetSeasonAbbreviation(int season) const
{
    // Without a world state this is -1, which no season passing the test below can equal, so every
    // non-negative season is then looked up in the records.
    const int current = g_WorldState ? g_WorldState->current_year : -1;
    if (season >= 0 && season != current) {
        // The first record of that year decides: if its abbreviation is empty the present one is
        // returned, and no further record is tried.
        for (const TeamSeasonRecord* record : seasonRecords)
            if (record && record->seasonYear == season)
                return record->abbreviation.isEmpty() ? displayAbbreviation : record->abbreviation;
    }
    return displayAbbreviation;
}

QString CTeam::GetRecordPointsText() const
{
    const uint16_t points = currentStatLine.points;
    return (points == 1 ? tr("%1, %2 Point") : tr("%1, %2 Pts")).arg(recordOf(*this, leagueOf(this))).arg(points);
}

QString CTeam::GetRecordPointsShortText() const
{
    const uint16_t points = currentStatLine.points;
    return (points == 1 ? tr("%1, %2 Pt") : tr("%1, %2 Pts")).arg(recordOf(*this, leagueOf(this))).arg(points);
}

// Uses a ring of its own, separate from the title link's, with the same limit of three live
// references. A team without a league gets an empty text, which still uses up one place in the
// ring.
const QString& CTeam::GetRecordLinkText(bool largeFont, bool abbreviation) const
{
    static QString ring[3];
    static int next = 0;
    QString& text = nextRingText(ring, next);
    const CLeague* league = leagueOf(this);
    if (!league) {
        text.clear();
        return text;
    }
    const uint16_t points = currentStatLine.points;
    const QString style = largeFont ? QStringLiteral(" style=\"color: %1;font-family: Roboto; font-size: 18px;"
                                                     "text-decoration:none\">")
                                    : QStringLiteral(" style=\"color: %1;text-decoration:none\">");
    // Each part has its placeholders filled before the parts are joined, so the numbering starts
    // again at %1 in each and the parts cannot take each other's values.
    text = QStringLiteral("<a href=league_standings#%1").arg(league->GetId()) + style.arg(kLinkColour) +
           (points == 1 ? tr("%1, %2 Point, %3") : tr("%1, %2 Points, %3"))
               .arg(recordOf(*this, league))
               .arg(points)
               .arg(abbreviation ? league->m_sAbbreviation : league->GetName()) +
           QStringLiteral("</a>");
    return text;
}

QString CTeam::GetRecordText() const
{
    if (teamType == TEAM_TYPE_ALL_STAR)
        return QString();
    // Unlike the link text, a missing league still gives a record here, with an empty league
    // abbreviation at its end.
    const CLeague* league = leagueOf(this);
    const uint16_t points = currentStatLine.points;
    return (points == 1 ? tr("%1, %2 Point, %3") : tr("%1, %2 Points, %3"))
        .arg(recordOf(*this, league))
        .arg(points)
        .arg(league ? league->m_sAbbreviation : QString());
}

// Results are stored oldest first, with 0 for a win, and the streak is counted back from the end.
// A list ending in 1, 0, 0 gives "W2". The run cannot exceed the length of the list.
QString CTeam::GetStreakText() const
{
    if (lastTenResults.isEmpty())
        return QStringLiteral("-");
    const uint16_t newest = lastTenResults.last();
    // Any code other than a win counts as the loss form; only codes equal to 1 lengthen it.
    const uint16_t counted = newest == 0 ? 0 : 1;
    int run = 0;
    for (int i = lastTenResults.size() - 1; i >= 0 && lastTenResults.at(i) == counted; --i)
        ++run;
    return (newest == 0 ? tr("W%1") : tr("L%1")).arg(run);
}

QString CTeam::GetCityText() const
{
    const City* city = g_CityList.value(cityId, nullptr);
    const State* state = city ? city->GetState() : nullptr;
    const Nation* nation = state ? g_NationList.value(state->nationIndex, nullptr) : nullptr;
    // Each lookup above yields null when the one before it failed, so this one test also proves
    // that the city and state used below exist.
    if (!nation)
        return QStringLiteral("-");
    return QStringLiteral("%1, %2, %3").arg(city->name, state->abbreviation, nation->GetAbbreviation());
}

// Side 1 looks for games this team hosted and side 2 for games the opponent hosted; any other
// side, or no opponent, collects nothing and ends as "None". The schedule searched is that of this
// team's own league, while the tournaments are those of the league on view, which may be a
// different one.
void CTeam::GetLastMeetingText(const CTeam* opponent, QString& out, int side, int gameType,
                               uint16_t leagueOnView) const
{
    QList<const Game*> games;
    auto collect = [&](const QList<Game*>& list) {
        if (!opponent || (side != 1 && side != 2))
            return;
        const int32_t home = side == 1 ? id : opponent->id;
        const int32_t away = side == 1 ? opponent->id : id;
        for (const Game* game : list)
            if (game && game->m_bPlayed && game->m_nType == gameType && game->m_nHomeTeamId == home &&
                game->m_nAwayTeamId == away)
                games.append(game);
    };
    if (const CLeague* league = leagueOf(this))
        collect(league->m_lGames);
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iLeagueId >= 0 && tournament->m_iLeagueId == int32_t(leagueOnView))
            collect(tournament->m_lGames);
    if (games.isEmpty()) {
        out = tr("None");
        return;
    }
    // For games on the same date max_element keeps the first one collected, so a league game wins
    // over a tournament game, and an earlier list entry over a later one.
    const Game* latest = *std::max_element(games.begin(), games.end(),
                                           [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
    const bool atHome = latest->m_nHomeTeamId == id;
    const uint16_t home = latest->m_nHomeGoals;
    const uint16_t away = latest->m_nAwayGoals;
    // The opponent needs no null test here, because without one no game was collected and the
    // method has already returned.
    const QString other = opponent->displayAbbreviation;
    // Won and lost texts put the higher score first, whichever side had it: a home defeat by 2
    // goals to 4 reads "(4 - 2)".
    if (atHome) {
        if (home > away)
            out = tr("Won vs %1 (%2 - %3)").arg(other).arg(home).arg(away);
        else if (home < away)
            out = tr("Lost vs %1 (%2 - %3)").arg(other).arg(away).arg(home);
        else
            out = tr("Draw vs %1 (%2 - %3)").arg(other).arg(away).arg(home);
    } else {
        if (home > away)
            out = tr("Lost at %1 (%2 - %3)").arg(other).arg(home).arg(away);
        else if (home < away)
            out = tr("Won at %1 (%2 - %3)").arg(other).arg(away).arg(home);
        else
            out = tr("Draw at %1 (%2 - %3)").arg(other).arg(away).arg(home);
    }
}

QString CTeam::GetOwnerGoalText() const
{
    const CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    // True as soon as one conference or division has a name; lists holding only empty names count
    // as no structure.
    auto hasStructure = [league]() {
        if (!league)
            return false;
        for (const QString& name : league->m_vConferenceNames)
            if (!name.isEmpty())
                return true;
        for (const QString& name : league->m_vDivisionNames)
            if (!name.isEmpty())
                return true;
        return false;
    };
    uint16_t goal = ownersGoal;
    // Goal 4 only has meaning where a team can go down. In a league without a relegation league,
    // or without rules, it is treated as goal 3 and takes that goal's text below.
    if (goal == 4) {
        if (rules && rules->RelegationLeague >= 0)
            return tr("Stay In The League");
        goal = 3;
    }
    switch (goal) {
    case 0:
        return tr("Championship");
    case 1:
        // Missing rules count as no playoffs, so goals 1 and 2 then speak of the place in the
        // table instead.
        return rules && rules->HasPlayoffs() ? tr("Playoffs") : tr("Upper Third");
    case 2:
        return rules && rules->HasPlayoffs() ? tr("Playoff Race") : tr("Upper Half");
    case 3:
        return hasStructure() ? tr("Rebuild") : tr("Avoid The Bottom Quarter");
    default:
        return QString();
    }
}

QString CTeam::GetWeakPositionText() const
{
    static const char* const kNames[5] = {"Goalie", "Left Defense", "Right Defense", "Left Wing", "Center"};
    // The order of the names sets the priority, and they must stay in step with the strengths
    // array. Only the first position at 0 is reported: strengths of 2, 1, 0, 0, 1 give "Right
    // Defense", and Left Wing goes unmentioned.
    for (int position = 0; position < 5; ++position)
        if (positionStrengths[position] == 0)
            return tr(kNames[position]);
    return tr("none.");
}

QString CTeam::GetNationalCategoryText() const
{
    static const char* const kCategories[6] = {"WC", "DIV 1A", "DIV 1B", "DIV 2A", "DIV 2B", "DIV 3"};
    // The category is used directly as an index, hence the range test: 3 gives "DIV 2A", while -1
    // or 6 gives "-". These labels are not translated.
    return nationalTeamCategory >= 0 && nationalTeamCategory < 6 ? QString::fromLatin1(kCategories[nationalTeamCategory])
                                                                 : QStringLiteral("-");
}
