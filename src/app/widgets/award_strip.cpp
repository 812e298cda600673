// The award strip's entries: league awards with their seasons, All-Star games, retired and honoured numbers.
#include "app/widgets/award_strip.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>

namespace {

// Gathers a player's honours by walking the global league and club lists. Awards are added first,
// then one entry for his All-Star games, then one for each jersey number, and the list is cut to
// the strip's slots only at the end, so the later kinds are the first to be lost.
QString tr(const char* text)
{
    return QCoreApplication::translate("AwardsLabel", text);
}

// The strip looks at the twelve awards every league starts with.
constexpr int kStripAwards = 12;
// These are the values of column 3 in a winner row. The id in column 2 counts only together with
// the matching kind.
constexpr int32_t kActiveWinner = 0;
constexpr int32_t kRetiredWinner = 1;

// The caption (with its colon) followed by the items, the first after a blank and the others after " / ".
QString joinedToolTip(const QString& caption, const QStringList& items)
{
    return caption + QStringLiteral(" ") + items.join(QStringLiteral(" / "));
}

QStringList awardSeasons(const Award& award, const CLeague& league, const CPlayer& player, bool retired)
{
    QStringList items;
    const int32_t kind = retired ? kRetiredWinner : kActiveWinner;
    // The smaller of the stated row count and the complete rows really stored is used. With 4
    // values to a row, 30 stored values allow 7 rows even if the count says 10.
    const int rows = std::min<int>(award.m_iWinnerRows, award.m_lWinners.size() / Award::kRowValues);
    for (int row = 0; row < rows; ++row) {
        const auto value = [&award, row](int column) { return award.GetWinnerValue(uint16_t(row), uint16_t(column)); };
        // Column 1 holds the year, shown one higher: 2023 in a league abbreviated ABC becomes
        // "2024 (ABC)".
        if (value(2) == player.id && value(3) == kind)
            items.append(QStringLiteral("%1 (%2)").arg(value(1) + 1).arg(league.GetAbbreviation()));
    }
    return items;
}

}  // namespace

QVector<AwardStripEntry> awardStripEntries(const CPlayer* player, bool retired)
{
    QVector<AwardStripEntry> entries;
    if (!player)
        return entries;
    const QString gameFolder = DATABASE::GetGameName();

    // A league with fewer awards is passed over for the missing ones, so that the leagues after it still count.
    for (int index = 0; index < kStripAwards; ++index)
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!league || !league->IsActive())
                continue;
            const Award* award = league->m_lAwards.value(index, nullptr);
            if (!award || award->m_nType == AWARDS_TYPE_BEST_GM)
                continue;
            const QStringList items = awardSeasons(*award, *league, *player, retired);
            if (!items.isEmpty())
                entries.append({award->FindPictureFile(league, gameFolder),
                                joinedToolTip(award->m_sName + QStringLiteral(":"), items), items.size()});
        }

    const QString allStarPicture = Award::FindAllStarPictureFile(gameFolder);
    QStringList games;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // Unlike the award loop, this one does not ask whether the league is active, so games in
        // leagues no longer in use still count.
        if (!league)
            continue;
        for (const Game* game : league->m_lAllStarGames)
            if (game && game->HasPlayer(player))
                games.append(QStringLiteral("%1 (%2)").arg(game->GetDate().year()).arg(league->GetAbbreviation()));
    }
    if (!games.isEmpty())
        entries.append({allStarPicture, joinedToolTip(tr("All-Star:"), games), games.size(), true});

    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        // The person is compared by pointer, so the retired flag plays no part. Each matching
        // number gets its own entry, even two from one club.
        for (const RetiredNumber& number : team->retiredNumbers)
            if (number.Person() == player) {
                const QString text = number.kind == RetiredNumber::Honoured ? tr("Number honoured by %1")
                                                                            : tr("Number retired by %1");
                entries.append({allStarPicture, text.arg(team->GetFullName()), int(number.number), true});
            }
    }

    // The size test matters because resize would otherwise pad a short list with blank entries.
    // With 14 award entries, one for All-Star games and three numbers, the last two numbers are
    // dropped.
    if (entries.size() > kAwardStripSlots)
        entries.resize(kAwardStripSlots);
    return entries;
}
