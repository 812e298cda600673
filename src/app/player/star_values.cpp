// Star values: the half-star scale, circle texts and keys, and the value sources of the star and circle labels.
#include "app/player/star_values.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Turns ratings into what stars and circles show, and finds the rating for each kind of label. A
// caller gets a number from userPerceivedRating, sourceRating or storedRating, then passes it to
// starCount for a row of stars, or to ratingCircleText, ratingCircleKey and ratingCircleImageName
// in that order for a circle. An absent value travels as an empty optional and ends as "N/A" with
// key "00". The human manager's club is looked up anew on each call, so a change of club takes
// effect at once.
const CTeam* humanManagersTeam()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

}  // namespace

StarCount starCount(double rating)
{
    const double stars = starScale(rating);
    const int whole = int(stars);
    // A star value of 2.5 rounds to 3, more than the 2 whole stars, so a half follows; 2.0 rounds
    // to 2 and gets none. The rounding only detects the half and never adds a whole star.
    return {whole, qRound(stars) > whole};
}

QString ratingCircleText(std::optional<double> rating)
{
    // Values far below the scale (-999 and the like) are the callers' mark for "none".
    if (!rating || !(*rating - 4.5 > -10.0))
        return QCoreApplication::translate("StarLabelBig", "N/A");
    // Only ratings above -5.5 get here: -999 less 4.5 is far below -10, and the negated comparison
    // also turns away NaN.
    return starRatingText(*rating, kStarRatingNoTeam);
}

QString ratingCircleKey(const QString& text)
{
    // Has to list the texts starRatingText gives for a circle; one that is missing here falls
    // through to the "00" picture.
    static const char* const kTexts[] = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"};
    for (const char* known : kTexts)
        if (text == QLatin1String(known))
            return QString(text).remove(QLatin1Char('.'));
    return QStringLiteral("00");
}

QString starImageName(bool potential, bool half)
{
    // The half stars are named without extension; the picture loader finds the skin's ".png".
    if (half)
        return potential ? QStringLiteral("star_half_gold") : QStringLiteral("star_half_silver");
    return potential ? QStringLiteral("star_gold.png") : QStringLiteral("star_silver.png");
}

QString ratingCircleImageName(const QString& key)
{
    // The key goes in unchecked, so it should come from ratingCircleKey: "3.5" becomes "35" and
    // then "ap_circle_35.png".
    return QStringLiteral("ap_circle_%1.png").arg(key);
}

double userPerceivedRating(const CPlayer& player, bool potential)
{
    const CTeam* team = humanManagersTeam();
    return potential ? player.GetPerceivedPotential(team, nullptr) : player.GetPerceivedAbility(team, nullptr);
}

std::optional<double> sourceRating(const CPlayer& player, bool potential, int source)
{
    // The code arrives as a plain int; one outside the three matches no case and reaches the empty
    // result at the end.
    switch (RatingSource(source)) {
    case RatingSource::PerceivedNoTeam:
        return potential ? player.GetPerceivedPotential(nullptr, nullptr)
                         : player.GetPerceivedAbility(nullptr, nullptr);
    case RatingSource::CentralScouting: {
        const CLeague* league = g_LeagueList.value(0, nullptr);
        if (!league)
            return std::nullopt;
        // Being on the futures list is the condition for any value here; a central report alone is
        // not enough.
        const QList<PlayerValueEntry>& futures = league->m_lScoutingLists[CLeague::kFuturesList];
        const auto entry = std::find_if(futures.begin(), futures.end(),
                                        [&player](const PlayerValueEntry& item) { return item.playerId == player.id; });
        if (entry == futures.end())
            return std::nullopt;
        // The report goes before the estimates kept in the list entry, which serve only when there
        // is no report.
        if (const ScoutReport* report = league->GetCentralScoutingReport(&player))
            return potential ? report->perceivedPotential : report->perceivedAbility;
        return potential ? entry->secondEstimate : entry->firstEstimate;
    }
    case RatingSource::OwnScout: {
        const CTeam* team = humanManagersTeam();
        // No club and no report both end as no value, so the circle reads "N/A".
        const ScoutReport* report = team ? team->GetScoutReport(&player) : nullptr;
        if (!report)
            return std::nullopt;
        return potential ? report->perceivedPotential : report->perceivedAbility;
    }
    }
    return std::nullopt;
}

double storedRating(const CPlayer& player, bool potential)
{
    // Nothing is computed here: the result is only as current as the last values stored on the
    // player.
    return potential ? player.sortValue : player.secondSortValue;
}
