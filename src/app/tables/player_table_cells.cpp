// The player tables' paging, width rule and viewer context, and the columns and cells of the info views.
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_lineup_cells.h"
#include "app/tables/player_table_text.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace PlayerTableText;

// Null at any step gives null, which hasSalaryCap reads as a league without a cap.
const LeagueRules* rulesOfTeamLeague(const CTeam* team)
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

bool hasSalaryCap(const LeagueRules* rules)
{
    return rules && rules->GetSalaryCap() > 0;
}

// A missing team matches no id, so callers can compare without testing for null first.
bool isTeam(const CTeam* team, int32_t id)
{
    return team && team->GetId() == id;
}

// The contract the money and length columns read, null when they show "-".
const Contract* shownContract(const CPlayer& player)
{
    const Contract* contract = player.GetContract(false, false);
    // A tryout contract counts as none. The money and length texts both come through here, so they
    // agree on which contract the row describes.
    return contract && !player.HasTryoutContract() ? contract : nullptr;
}

}  // namespace

// The page in the result is what the table should keep: -1 stays -1, while a page that does not
// exist is reset to 0 although the whole list is shown.
PlayerTablePage playerTablePage(int listSize, int page)
{
    PlayerTablePage slice;
    const int size = std::max(0, listSize);
    if (page == -1) {
        slice.count = size;
        return slice;
    }
    // The product is taken in 64 bits because 100 times a page above 21,474,836 no longer fits an
    // int. A wrapped value could slip past the end test below.
    const int64_t first = int64_t(kPlayerTablePageSize) * page;
    // With 250 players, page 3 would start at 300, so the result is page 0 with all 250. An empty
    // list lands here for page 0 too, since 0 is not below its size, and gives a count of 0.
    if (page < 0 || first >= size) {
        slice.page = 0;
        slice.count = size;
        return slice;
    }
    slice.first = int(first);
    // The last page is shorter: page 2 of 250 players starts at 200 and counts 50.
    slice.count = std::min<int>(kPlayerTablePageSize, size - slice.first);
    slice.page = page;
    return slice;
}

// In the header's example the 700 pixels less 20 and the fixed 275 leave 405 for weights that sum
// to 8. A weight of 3 gets 151.875, cut to 151, twice, and the last section takes the remaining
// 103. For a list that is not empty, the sizes therefore add up to the table's width less 20.
QList<int> playerTableSectionSizes(const QList<int>& widths, int tableWidth)
{
    double available = tableWidth - 20.0;
    double weights = 0.0;
    for (int w : widths) {
        // Fixed entries are negative, so adding one takes its pixels away. An entry of 0 counts as
        // a weight and gets no width unless it is last.
        if (w < 0)
            available += w;
        else
            weights += w;
    }
    QList<int> sizes;
    double remaining = available;
    for (int i = 0; i < widths.size(); ++i) {
        const int w = widths.at(i);
        // The last section absorbs the pixels lost to truncation. For the widths 1 and -50 in 170
        // pixels, the first takes all 100 that are free and the last keeps its 50.
        if (i == widths.size() - 1) {
            // A fixed last column keeps its pixels besides the remainder rather than shrinking to the remainder.
            sizes.append(int(remaining) + (w < 0 ? -w : 0));
        } else if (w < 0) {
            sizes.append(-w);
        } else {
            // Without weights the share is nothing rather than a division by zero.
            const int share = weights > 0.0 ? int(w * (available / weights)) : 0;
            sizes.append(share);
            remaining -= share;
        }
    }
    return sizes;
}

PlayerTableColumn playerTableFirstColumn(int firstColumnMode, int width)
{
    return {firstColumnMode < 2 ? tr("DRE") : tr("CTR"), width, kLeft, kLeft};
}

// Nine shared columns, four for a club or three for a national team, and six more make 19 or 18.
// infoViewRow fills its values by these positions, so the order and the counts must change
// together.
QList<PlayerTableColumn> infoViewColumns(int kind, int windowWidth, int firstColumnMode, const LeagueRules* rules)
{
    if (kind != PLAYER_TABLE_INFO && kind != PLAYER_TABLE_NATIONAL_INFO)
        return {};
    // Negative widths are pixels and positive ones weights for playerTableSectionSizes. In a club
    // table 1350 pixels wide with the wide name column, 430 are fixed and 900 are shared by
    // weights summing to 45, so AGE gets 60 and CAP HIT 100.
    const int nameWidth = windowWidth >= 1360 ? -175 : -125;
    QList<PlayerTableColumn> columns = {
        playerTableFirstColumn(firstColumnMode, -50),
        {tr("POS"), -50, kLeft, kLeft},
        {tr("NAME"), nameWidth, kLeft, kLeft},
        {tr("ST."), -55, kCentre, kCentre},
        {tr("NAT"), -50, kCentre, kCentre},
        {tr("HAP"), -50, kCentre, kCentre},
        {tr("AGE"), 3, kRight, kRight},
        {tr("FIT."), 3, kRight, kRight},
        {tr("NR"), 3, kRight, kRight},
    };
    if (kind == PLAYER_TABLE_INFO) {
        // infoViewMoneyText looks for a cap in the context's rules, so the same rules should be
        // passed here for the caption to fit the amounts.
        columns += {
            {hasSalaryCap(rules) ? tr("CAP HIT") : tr("SALARY"), 5, kRight, kRight},
            {tr("LENGTH"), 4, kLeft, kLeft},
            {tr("CON."), 3, kLeft, kLeft},
            {tr("WAIV"), 3, kLeft, kLeft},
        };
    } else {
        columns += {
            {tr("HEIGHT"), 3, kLeft, kLeft},
            {tr("WEIGHT"), 3, kLeft, kCentre},
            {tr("SHOOTS"), 3, kLeft, kCentre},
        };
    }
    columns += {
        {tr("GR"), 3, kLeft, kLeft},
        {tr("OGR"), 3, kLeft, kLeft},
        {tr("DGR"), 3, kLeft, kLeft},
        {tr("ABILITY"), 5, kLeft, kLeft},
        {tr("POTENTIAL"), 5, kLeft, kLeft},
        {tr("Lvl"), 2, kRight, kRight},
    };
    return columns;
}

// The id must not fall on a visible column. The club info view fills positions 0 to 18, so 19 is
// its first free one, and a column added there would collide with it.
int playerTableIdColumn(int kind)
{
    switch (kind) {
    case PLAYER_TABLE_INFO:
    case PLAYER_TABLE_BIOGRAPHY:
    case PLAYER_TABLE_STATS_SUMMARY:
    case PLAYER_TABLE_STATS_OFFENSE:
    case PLAYER_TABLE_STATS_DEFENSE:
    case PLAYER_TABLE_STATS_PENALTIES:
    case PLAYER_TABLE_STATS_ICE_TIME:
    case PLAYER_TABLE_STATS_ADVANCED:
    case PLAYER_TABLE_NATIONAL_INFO: return 19;
    case PLAYER_TABLE_CONTRACT:
    case PLAYER_TABLE_GOALIE_DETAIL: return 16;
    case PLAYER_TABLE_HEALTH:
    case PLAYER_TABLE_DRAFT_RIGHTS: return 9;
    case PLAYER_TABLE_DRAFT_CLASS: return 18;
    case PLAYER_TABLE_TRAINING:
    // Kind 26 has no name in PlayerTableKind but shares the id column of the training view.
    case 26: return 17;
    case PLAYER_TABLE_SKATER_RATINGS: return 14;
    case PLAYER_TABLE_GOALIE_RATINGS:
    case PLAYER_TABLE_MENTAL: return 12;
    case PLAYER_TABLE_PHYSICAL:
    case PLAYER_TABLE_OFFENSIVE:
    case PLAYER_TABLE_DEFENSIVE: return 10;
    case PLAYER_TABLE_GOALIE_STATS: return 18;
    case PLAYER_TABLE_DRAFT_LOG:
    case PLAYER_TABLE_DRAFT_LOG_SKATERS:
    case PLAYER_TABLE_DRAFT_LOG_GOALIES: return 16;
    case PLAYER_TABLE_CENTRAL_FUTURES:
    case PLAYER_TABLE_CENTRAL_WATCH:
    case PLAYER_TABLE_CENTRAL_SKATERS:
    case PLAYER_TABLE_CENTRAL_GOALIES: return 19;
    // Every kind not listed above is answered by lineupPoolIdColumn, which decides which kinds
    // have no id column.
    default: return lineupPoolIdColumn(kind);
    }
}

CLeague* playerTableContextLeague(const CTeam* team, int seasonYear)
{
    if (!team)
        return nullptr;
    if (seasonYear >= 0) {
        // A club that has changed leagues is shown with the league it played in that year. A year
        // without a record falls through to the current league.
        if (const TeamSeasonRecord* record = team->GetSeasonRecord(seasonYear))
            return CLeague::get(record->leagueId);
    }
    return CLeague::get(team->GetLeagueId());
}

// The order matters, as each step reads earlier ones: the manager gives his club and its league,
// the current team is the fallback for the context team, and that team gives the league and its
// rules. A missing link leaves the later members null.
PlayerTableContext playerTableContext(int teamId, int seasonYear, CTeam* shownTeam)
{
    PlayerTableContext context;
    context.manager = CPersonal::get(g_CurrentManagerIndex);
    context.managerTeam = context.manager ? CTeam::get(context.manager->GetTeamId()) : nullptr;
    context.managerLeague = context.managerTeam ? CLeague::get(context.managerTeam->GetLeagueId()) : nullptr;
    context.currentTeam = shownTeam ? shownTeam : CTeam::get(g_CurrentTeam);
    // An id of 0 or more is looked up as it is; the current team stands in only for a negative id.
    context.contextTeam = teamId >= 0 ? CTeam::get(teamId) : context.currentTeam;
    // This follows the current team, not the context team, so a teamId passed in does not change
    // it.
    context.nationalTeam = context.currentTeam && context.currentTeam->teamType == TEAM_TYPE_NATIONAL;
    context.contextLeague = playerTableContextLeague(context.contextTeam, seasonYear);
    context.contextRules = context.contextLeague ? LeagueRules::get(context.contextLeague->GetRulesIndex()) : nullptr;
    return context;
}

int infoViewCompetition(int kind, int statsScope, const CLeague* contextLeague)
{
    if (kind == PLAYER_TABLE_NATIONAL_INFO)
        return 0;
    int scope = statsScope;
    // The league's phase overrides the scope passed in. During the playoffs even a statsScope of 4
    // becomes 5 and so gives competition 3; without a league the 4 stands and gives 1.
    if (contextLeague) {
        switch (contextLeague->m_nSeasonPhase) {
        case SEASON_PRESEASON: scope = 4; break;
        case SEASON_PLAYOFFS: scope = 5; break;
        default: scope = 1; break;
        }
    }
    return scope == 4 ? 1 : (scope == 5 ? 3 : 2);
}

// The contract's club is compared with the context team first, and the league whose cap matters
// depends on the outcome. Without a context team no comparison matches and the amount stays 0,
// which is shown as money and not as "-".
QString infoViewMoneyText(const CPlayer& player, const PlayerTableContext& context)
{
    // A retired player (the search finds them by name too) holds no contract and is no free agent either.
    if (player.retired || player.InRetiredList)
        return tr("Retired");
    const Contract* contract = shownContract(player);
    if (!contract)
        return QStringLiteral("-");
    const CTeam* shown = context.contextTeam;
    int32_t amount = 0;
    if (!isTeam(shown, contract->GetTeamId())) {
        // The contract is with another club, but the player belongs to the shown team as his
        // organisation or his club. The cap is then looked up in the league of the contract's
        // club, and the manager's own organisation also decides how the hit is asked for.
        if (isTeam(shown, player.GetFranchiseId()) || isTeam(shown, player.GetTeamId())) {
            const bool cap = hasSalaryCap(rulesOfTeamLeague(CTeam::get(contract->GetTeamId())));
            const bool managersOrganisation = isTeam(context.managerTeam, player.GetFranchiseId());
            amount = player.GetCurrentCapHit(cap && managersOrganisation ? 1 : 2);
        }
    } else if (hasSalaryCap(context.contextRules)) {
        // Say club 12 is shown and holds the contract. If his organisation is 12 the hit is asked
        // with 1; if it is 30 while he plays for 12, with 0. An organisation equal to his current
        // club also gives 1.
        const bool ownClub = isTeam(shown, player.GetFranchiseId()) || player.GetFranchiseId() == player.GetTeamId();
        amount = player.GetCurrentCapHit(ownClub ? 1 : 0);
    } else {
        amount = player.GetCurrentCapHit(2);
    }
    return moneyToString(amount);
}

// Retirement is not tested here, so a retired player without a contract reads "-" beside the
// "Retired" of the money column.
QString infoViewLengthText(const CPlayer& player)
{
    // The years of the contract whose money the row shows, as the contract view, the profile's contract length and
    // the column's sort read them: an extension is a contract of its own, shown with its own years on the profile.
    const Contract* contract = shownContract(player);
    return contract ? contract->GetYearsLeftText(false, &player) : QStringLiteral("-");
}

QString infoViewOrganisationText(const CPlayer& player)
{
    const CTeam* organisation = player.GetFranchiseId() >= 0 ? CTeam::get(player.GetFranchiseId()) : nullptr;
    return organisation ? organisation->GetAbbreviation() : QStringLiteral("-");
}

// The report is the one held by the manager's club, whichever club the table shows. "D" therefore
// means that a report exists, even at level 0, while "E" means that there is none.
QString scoutingLevelLetter(const CPlayer& player, const CTeam* managerTeam)
{
    if (!managerTeam)
        return QString();
    const ScoutReport* report = managerTeam->GetScoutReport(&player);
    if (!report)
        return QStringLiteral("E");
    switch (report->level) {
    case 0:
    case 1: return QStringLiteral("D");
    case 2: return QStringLiteral("C");
    case 3: return QStringLiteral("B");
    case 4: return QStringLiteral("A");
    default: return QString();
    }
}

QString injuryToolTipText(const CPlayer& player, bool nationalForm)
{
    // Only a negative id means uninjured; 0 is an injury type like the others. infoViewRow uses
    // the same test for the injury mark, so a mark can appear without a tool tip when the type is
    // not found.
    if (player.GetInjuryId() < 0)
        return QString();
    const InjuryType* type = InjuryType::get(player.GetInjuryId());
    if (!type)
        return QString();
    const QString name = capitalizeWords(type->GetName());
    const uint16_t days = player.GetInjuryDaysLeft();
    if (nationalForm)
        return tr("%1 (%2 left)").arg(name, durationText(days));
    const QString availability = player.IsGameAvailable() ? tr("Game Available") : tr("Game Unavailable");
    // 8 and 120 days get the word "left", 7 and 121 do not.
    const QString form = days > 7 && days <= 120 ? tr("%1, %2 left (%3)") : tr("%1, %2 (%3)");
    // The three texts are passed in one call, so a percent sign followed by a digit inside a name
    // is not taken for a placeholder, as it could be with chained calls.
    return form.arg(name, player.GetInjuryDurationText(), availability);
}

// The first test leaves out the manager's own players, who usually need no mark. A player of club
// 40 whose rights in the manager's league belong to the manager's club 5 passes; the same player
// at club 5 does not.
bool rightsHeldByManager(const CPlayer& player, const CTeam* managerTeam)
{
    return managerTeam && player.GetTeamId() != managerTeam->GetId() &&
           player.GetLeagueRightsTeam(managerTeam->GetLeagueId()) == managerTeam->GetId();
}

QColor infoViewNameColour(const CPlayer& player, int kind, const PlayerTableContext& context)
{
    QColor colour;
    if (kind == PLAYER_TABLE_NATIONAL_INFO)
        colour = QColor(Qt::red);
    // Grey is tested before green, so outside a national team a player of roster status 5 stays
    // grey even when the manager holds his rights.
    if (!context.nationalTeam && player.RosterStatus == 5)
        colour = QColor(191, 191, 191);
    else if (rightsHeldByManager(player, context.managerTeam))
        colour = QColor(0, 150, 0);
    return colour;
}

// The values are written by index and the vector does not grow, so the caller must size it to at
// least three first. In mode 0 the first value stays unset and the returned flag asks for the icon
// instead.
bool fillPlayerLeadCells(QVector<QVariant>& values, const CPlayer& player, int firstColumnMode, int rowNumber,
                         bool showTeamInName, int nameLeague, const PlayerTableContext& context)
{
    bool dressedIcon = false;
    if (firstColumnMode == 0)
        dressedIcon = context.nationalTeam || (player.Dressed && player.RosterStatus != 5);
    else if (firstColumnMode == 1)
        values[0] = rowNumber;
    else
        values[0] = int(player.InjuredReserveDaysLeft);
    values[1] = player.GetPositionShort(false);
    values[2] = player.GetLineEditorName(showTeamInName, !context.nationalTeam, nameLeague);
    return dressedIcon;
}

// Builds the row from left to right in the order of infoViewColumns. The lead cells come from
// fillPlayerLeadCells, and the options must already hold the competition from infoViewCompetition,
// as it is not worked out here.
PlayerRowCells infoViewRow(CPlayer& player, const PlayerRowOptions& options, const PlayerTableContext& context)
{
    PlayerRowCells cells;
    const bool national = options.kind == PLAYER_TABLE_NATIONAL_INFO;
    // Every value starts out invalid. Those of the flag, HAP and the two star columns stay so, as
    // does the absence cell of an injured player, and are left to whoever places the row.
    cells.values.resize(national ? 18 : 19);
    QVector<QVariant>& v = cells.values;

    cells.dressedIcon = fillPlayerLeadCells(v, player, options.firstColumnMode, options.rowNumber,
                                            options.showTeamInName, -1, context);
    cells.nameColour = infoViewNameColour(player, options.kind, context);

    cells.injured = player.GetInjuryId() >= 0;
    if (cells.injured)
        cells.injuryToolTip = injuryToolTipText(player, national);
    else
        v[3] = player.GetAbsenceText();
    // The nation is used as a list position; one past the end gives -1 and so no flag.
    cells.nationIndex = player.nation < g_NationList.size() ? int(player.nation) : -1;

    v[6] = int(player.GetAge());
    v[7] = player.GetHealthText();
    v[8] = int(player.JerseyNumber);

    // From here the position is counted, because the middle block has four cells for a club and
    // three for a national team. The ratings then start at 13 or 12, and the scouting letter ends
    // the row at 18 or 17.
    int column = 9;
    if (national) {
        v[column++] = player.GetHeightText();
        v[column++] = player.GetWeightText();
        v[column++] = player.GetShootsText();
    } else {
        v[column++] = infoViewMoneyText(player, context);
        v[column++] = infoViewLengthText(player);
        v[column++] = infoViewOrganisationText(player);
        v[column++] = player.IsWaiverEligible(true, false) ? tr("Yes") : tr("No");
    }
    // The three averages share one competition and one league, so the overall, offensive and
    // defensive ratings of a row cover the same selection of games.
    const int competition = options.competition;
    v[column++] = numberText(0, player.GetAverageGameRating(competition, options.statsLeagueId, -1));
    v[column++] = numberText(0, player.GetAverageOffensiveGameRating(competition, options.statsLeagueId, -1));
    v[column++] = numberText(0, player.GetAverageDefensiveGameRating(competition, options.statsLeagueId, -1));
    column += 2;  // the ability and potential stars
    v[column] = scoutingLevelLetter(player, context.managerTeam);
    return cells;
}
