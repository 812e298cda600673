// The columns and cells of the player tables' biography, health, rating, attribute, contract and training views.
#include "app/tables/player_table_profile_cells.h"
#include "app/tables/player_table_text.h"

#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

using namespace PlayerTableText;

// Unlike minorOptionText, which passes its dash through tr, this placeholder stays untranslated.
QString dash()
{
    return QStringLiteral("-");
}

// The status, position and name columns that open every profile view.
QList<PlayerTableColumn> leadColumns(int firstColumnMode, int nameWidth)
{
    // Three columns in every view, so a view's own columns start at index 3. The fill functions
    // write to fixed indices and rely on that; a fourth lead column would shift all of them.
    return {playerTableFirstColumn(firstColumnMode, -50),
            {tr("POS"), -50, kLeft, kLeft},
            {tr("NAME"), nameWidth, kLeft, kLeft}};
}

// A lambda without captures converts to the plain function pointer of PlayerRatingColumn::value,
// so the tables below hold no state of their own.
#define RKV_ATTRIBUTE(field) [](const CPlayer& p) -> uint16_t { return p.field; }
// The cast narrows the method's result to 16 bits, so that composites fit the same pointer type as
// plain attributes.
#define RKV_COMPOSITE(call) [](const CPlayer& p) -> uint16_t { return uint16_t(p.call()); }

// Built once on the first call. The order is the display order from column 3 on. Nothing here is
// capped, whereas the offensive, defensive and physical views cap PUC, FAC and FIG, so one player
// can show a higher number here than there.
const QList<PlayerRatingColumn>& skaterRatingColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"SKA", RKV_COMPOSITE(GetPhysicalKey), false},       {"SHO", RKV_COMPOSITE(GetShooting), false},
        {"PUC", RKV_ATTRIBUTE(Puckhandling), false},     {"PLA", RKV_COMPOSITE(GetListKeyA), false},
        {"DEF", RKV_COMPOSITE(GetListKeyB), false},     {"FAC", RKV_ATTRIBUTE(Faceoffs), false},
        {"PHY", RKV_COMPOSITE(GetListKeyC), false},   {"FIG", RKV_ATTRIBUTE(Fighting), false},
        {"CON", RKV_COMPOSITE(GetConditioning), false},  {"CHA", RKV_COMPOSITE(GetListKeyD), false},
        {"HOS", RKV_COMPOSITE(GetHockeySense), false},
    };
    return columns;
}

// Seven columns are capped; GCON and GCHA are not and can show more than 21.
const QList<PlayerRatingColumn>& goalieRatingColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"GSKA", RKV_ATTRIBUTE(GSkating), true},
        {"GTEC", RKV_COMPOSITE(GetListKeyF), true},
        {"GPOS", RKV_COMPOSITE(GetListKeyH), true},
        {"GREF", RKV_ATTRIBUTE(Reflexes), true},
        {"GREB", RKV_ATTRIBUTE(Rebound), true},
        {"GHIS", RKV_COMPOSITE(GetListKeyI), true},
        {"GLOS", RKV_ATTRIBUTE(LowShots), true},
        {"GCON", RKV_COMPOSITE(GetListKeyE), false},
        {"GCHA", RKV_COMPOSITE(GetListKeyG), false},
    };
    return columns;
}

// The list is the same for skaters and goalies; GMEN and GSTA are filled for both.
const QList<PlayerRatingColumn>& mentalColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"AGG", RKV_ATTRIBUTE(Aggression), true},      {"BRA", RKV_ATTRIBUTE(Bravery), true},
        {"DET", RKV_ATTRIBUTE(Determination), true},   {"TPL", RKV_ATTRIBUTE(Teamplayer), true},
        {"LEA", RKV_ATTRIBUTE(Leadership), true},      {"TEM", RKV_ATTRIBUTE(Temperament), true},
        {"PRO", RKV_ATTRIBUTE(Professionalism), true}, {"GMEN", RKV_ATTRIBUTE(MentalToughness), true},
        {"GSTA", RKV_ATTRIBUTE(GoalieStamina), true},
    };
    return columns;
}

// FIG reads the same attribute as in the skater ratings, but capped.
const QList<PlayerRatingColumn>& physicalColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"ACC", RKV_ATTRIBUTE(Acceleration), true}, {"AGI", RKV_ATTRIBUTE(Agility), true},
        {"BAL", RKV_ATTRIBUTE(Balance), true},      {"SPE", RKV_ATTRIBUTE(Speed), true},
        {"STA", RKV_ATTRIBUTE(Stamina), true},      {"STR", RKV_ATTRIBUTE(Strength), true},
        {"FIG", RKV_ATTRIBUTE(Fighting), true},
    };
    return columns;
}

const QList<PlayerRatingColumn>& offensiveColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"SCR", RKV_ATTRIBUTE(Screening), true},        {"GOP", RKV_ATTRIBUTE(GettingOpen), true},
        {"PAS", RKV_ATTRIBUTE(Passing), true},          {"PUC", RKV_ATTRIBUTE(Puckhandling), true},
        {"SAC", RKV_ATTRIBUTE(ShootingAccuracy), true}, {"SRA", RKV_ATTRIBUTE(ShootingRange), true},
        {"ORE", RKV_ATTRIBUTE(OffensiveRead), true},
    };
    return columns;
}

const QList<PlayerRatingColumn>& defensiveColumns()
{
    static const QList<PlayerRatingColumn> columns = {
        {"CHE", RKV_ATTRIBUTE(Checking), true},     {"FAC", RKV_ATTRIBUTE(Faceoffs), true},
        {"HIT", RKV_ATTRIBUTE(Hitting), true},      {"POS", RKV_ATTRIBUTE(Positioning), true},
        {"SBL", RKV_ATTRIBUTE(ShotBlocking), true}, {"STC", RKV_ATTRIBUTE(Stickchecking), true},
        {"DRD", RKV_ATTRIBUTE(DefensiveRead), true},
    };
    return columns;
}

// GPOS also heads a column of the goalie ratings, where it reads the composite GetListKeyH instead
// of this single attribute.
const QList<PlayerRatingColumn>& goalieAttributeColumns()
{
    // The cell shows the single positioning attribute; the column's order reads the positioning composite.
    static const QList<PlayerRatingColumn> columns = {
        {"GPOS", RKV_ATTRIBUTE(GPositioning), true}, {"GPAS", RKV_ATTRIBUTE(GPassing), true},
        {"GPOK", RKV_ATTRIBUTE(GPokecheck), true},   {"GBLO", RKV_ATTRIBUTE(Blocker), true},
        {"GGLO", RKV_ATTRIBUTE(Glove), true},        {"GREB", RKV_ATTRIBUTE(Rebound), true},
        {"GREC", RKV_ATTRIBUTE(Recovery), true},     {"GPUC", RKV_ATTRIBUTE(GPuckhandling), true},
        {"GLSH", RKV_ATTRIBUTE(LowShots), true},     {"GSKA", RKV_ATTRIBUTE(GSkating), true},
        {"GREF", RKV_ATTRIBUTE(Reflexes), true},
    };
    return columns;
}

#undef RKV_ATTRIBUTE
#undef RKV_COMPOSITE

// A range test over 4 to 10: it holds only while the kinds from the skater ratings to the goalie
// detail stay contiguous and in this order.
bool isRatingKind(int kind)
{
    return kind >= PLAYER_TABLE_SKATER_RATINGS && kind <= PLAYER_TABLE_GOALIE_DETAIL;
}

// The upper part of the rating range, 6 to 10. ratingsVisible uses it to choose which scout report
// a row needs.
bool isAttributeKind(int kind)
{
    return kind >= PLAYER_TABLE_MENTAL && kind <= PLAYER_TABLE_GOALIE_DETAIL;
}

// Cells 3 to 5 (ST., NAT, HAP) stay null, because they show marks and not text. The tool tip and
// the nation index travel beside the values.
void fillBiography(ProfileRowCells& cells, const CPlayer& player, const PlayerTableContext& context)
{
    QVector<QVariant>& v = cells.values;
    cells.injuryToolTip = biographyInjuryToolTip(player);
    // An index at or past the end of the nation list becomes -1, the field's default, so the row
    // carries no index above the list's range.
    cells.nationIndex = player.nation < g_NationList.size() ? int(player.nation) : -1;
    v[6] = int(player.GetAge());
    v[7] = birthplaceText(player);
    v[8] = player.GetHeightText();
    v[9] = player.GetWeightText();
    v[10] = player.GetShootsText();
    v[11] = playerTypeText(int16_t(player.Role));
    v[12] = teamRoleText(int16_t(player.SecondRole));
    // Without a context league there is nothing to count in, and the cell reads 0 rather than a
    // dash.
    v[13] = context.contextLeague ? int(player.CountSeasonsInLeague(context.contextLeague->GetId())) : 0;
}

// Writes all four own cells on both paths. A healthy player gets an empty status and three dashes.
void fillHealth(ProfileRowCells& cells, const CPlayer& player)
{
    QVector<QVariant>& v = cells.values;
    const InjuryType* type = healthViewInjury(player);
    if (!type) {
        v[3] = QString();
        v[4] = dash();
        v[5] = dash();
        v[6] = dash();
        return;
    }
    // An injury with no days left keeps its name and region in the next cells; only the status
    // turns to a dash.
    v[3] = player.GetInjuryDaysLeft() != 0 ? player.GetInjuryDurationText() : dash();
    v[4] = type->GetName();
    v[5] = player.GetInjuryRegionText();
    // A recorded injury without a day shows the dash of a healthy player rather than an empty date.
    v[6] = player.InjuryDate.isValid() ? dateText(player.InjuryDate, true) : dash();
}

// Visibility is decided once for the row, so a player shows either all his ratings or a dash in
// every rating column.
void fillRatings(ProfileRowCells& cells, const CPlayer& player, int kind, const PlayerTableContext& context)
{
    const bool visible = ratingsVisible(player, kind, context);
    const QList<PlayerRatingColumn> columns = ratingViewColumns(kind);
    // Entry i goes to cell 3 + i, so SHO, entry 1 of the skater ratings, lands in cell 4.
    // profileViewColumns builds its headings from the same list, which keeps headings, values and
    // the size of the row in step.
    for (int i = 0; i < columns.size(); ++i) {
        const PlayerRatingColumn& column = columns.at(i);
        cells.values[3 + i] = visible ? QVariant(scoutedRating(player, column.value(player), column.capped, context))
                                      : QVariant(dash());
    }
}

void fillContract(ProfileRowCells& cells, const CPlayer& player)
{
    QVector<QVariant>& v = cells.values;
    // The organisation comes from the player's franchise and not from his contract, so this cell
    // can name a club even when the rest of the row is dashes.
    const CTeam* organisation = player.GetFranchiseId() >= 0 ? CTeam::get(player.GetFranchiseId()) : nullptr;
    v[3] = organisation ? organisation->GetFullName(-1) : dash();
    const Contract* contract = player.GetContract(false, false);
    if (!contract) {
        // Cells 4 to 12 are all the remaining columns. The major role is dashed as well, although
        // it is a property of the player and not of the contract.
        for (int c = 4; c <= 12; ++c)
            v[c] = dash();
        return;
    }
    v[4] = contract->GetTypeText();
    v[5] = playerTypeText(int16_t(player.Role));
    v[6] = contract->GetLeagueName();
    v[7] = player.GetQualifyingOfferText();
    v[8] = contract->NoTradeClause ? tr("Yes") : tr("No");
    v[9] = contract->NoMovementClause ? tr("Yes") : tr("No");
    v[10] = minorOptionText(player);
    v[11] = moneyToString(player.GetCurrentSalary(false, false));
    v[12] = contract->GetYearsLeftText(false, &player);
}

void fillTraining(ProfileRowCells& cells, const CPlayer& player, const PlayerTableContext& context)
{
    // The marks come before the club test, so a player without a club still gets them. His level
    // mark is empty in that case, but his unhappiness can show.
    cells.values[3] = unhappyMark(player);
    cells.values[4] = levelMark(player);
    const CTeam* club = player.GetTeamId() >= 0 ? CTeam::get(player.GetTeamId()) : nullptr;
    if (!club) {
        // Ends the row early: the boxes stay empty, the mark colour stays invalid, and
        // profileViewRow leaves the name colour alone.
        cells.complete = false;
        return;
    }
    cells.boxes = trainingBoxes(player, *club, context);
    cells.markColour = QColor(153, 0, 0);
}

}  // namespace

bool isProfileViewKind(int kind)
{
    switch (kind) {
    case PLAYER_TABLE_BIOGRAPHY:
    case PLAYER_TABLE_HEALTH:
    case PLAYER_TABLE_CONTRACT:
    case PLAYER_TABLE_TRAINING: return true;
    default: return isRatingKind(kind);
    }
}

// The lists are implicitly shared by Qt, so returning one by value does not copy its entries.
QList<PlayerRatingColumn> ratingViewColumns(int kind)
{
    switch (kind) {
    case PLAYER_TABLE_SKATER_RATINGS: return skaterRatingColumns();
    case PLAYER_TABLE_GOALIE_RATINGS: return goalieRatingColumns();
    case PLAYER_TABLE_MENTAL: return mentalColumns();
    case PLAYER_TABLE_PHYSICAL: return physicalColumns();
    case PLAYER_TABLE_OFFENSIVE: return offensiveColumns();
    case PLAYER_TABLE_DEFENSIVE: return defensiveColumns();
    case PLAYER_TABLE_GOALIE_DETAIL: return goalieAttributeColumns();
    default: return {};
    }
}

// The window width changes only column widths, not the number or order of columns. profileViewRow
// depends on this when it sizes a row.
QList<PlayerTableColumn> profileViewColumns(int kind, int windowWidth, int firstColumnMode)
{
    const bool wide = windowWidth >= 1360;
    const int nameWidth = wide ? -175 : -145;
    QList<PlayerTableColumn> columns;
    switch (kind) {
    case PLAYER_TABLE_BIOGRAPHY:
        columns = leadColumns(firstColumnMode, nameWidth);
        columns += {
            {tr("ST."), -50, kCentre, kCentre},
            {tr("NAT"), -50, kCentre, kCentre},
            {tr("HAP"), -50, kCentre, kCentre},
            {tr("AGE"), 1, kRight, kRight},
            {tr("BIRTHPLACE"), 5, kLeft, kLeft},
            {tr("HEIGHT"), 2, kCentre, kCentre},
            {tr("WEIGHT"), 2, kCentre, kCentre},
            {tr("SHOOTS"), 2, kLeft, kLeft},
            {tr("MAJOR ROLE"), 4, kLeft, kLeft},
            {tr("SUPPLEMENTARY ROLE"), 4, kLeft, kLeft},
            {tr("SEASONS"), 2, kLeft, kLeft},
        };
        break;
    case PLAYER_TABLE_HEALTH:
        columns = leadColumns(firstColumnMode, nameWidth);
        columns += {
            {tr("STATUS"), 1, kLeft, kLeft},
            {tr("INJURY"), 3, kLeft, kLeft},
            {tr("BODY REGION/TENDENCY"), 3, kLeft, kLeft},
            {tr("INJURED SINCE"), 2, kLeft, kLeft},
        };
        break;
    case PLAYER_TABLE_CONTRACT:
        columns = leadColumns(firstColumnMode, wide ? -175 : -135);
        // Below 1360 pixels the contract view narrows all three lead columns: the name to -135
        // instead of the usual -145, the first two to -45 instead of -50.
        if (!wide) {
            columns[0].width = -45;
            columns[1].width = -45;
        }
        columns += {
            {tr("CONTR. TO"), 4, kLeft, kLeft},
            {tr("TYPE"), 4, kLeft, kLeft},
            {tr("MAJOR ROLE"), 4, kLeft, kLeft},
            {tr("TERM. CL."), 2, kLeft, kLeft},
            {tr("QO"), 1, kLeft, kLeft},
            {tr("NTC"), 1, kLeft, kLeft},
            {tr("NMC"), 1, kLeft, kLeft},
            {tr("MINOR OPT."), 2, kLeft, kLeft},
            // The value keeps the view's own alignment.
            {tr("VALUE"), 2, kLeft, Qt::Alignment()},
            {tr("LENGTH"), 2, kRight, kLeft},
        };
        break;
    case PLAYER_TABLE_TRAINING:
        // The training view keeps its name column narrow at any window width.
        columns = leadColumns(firstColumnMode, -145);
        columns += {
            {tr("U"), 1, kCentre, kCentre},
            {tr("C"), 1, kCentre, kCentre},
            {tr("Mental Training"), 4, kLeft, kLeft},
            {tr("Physical Training"), 4, kLeft, kLeft},
            {tr("Offensive Training"), 4, kLeft, kLeft},
            {tr("Defensive Training"), 4, kLeft, kLeft},
            {tr("Goalie Training"), 4, kLeft, kLeft},
        };
        break;
    default:
        // The empty list for an unknown kind is also the signal by which profileViewRow returns an
        // empty row.
        if (!isRatingKind(kind))
            return {};
        columns = leadColumns(firstColumnMode, nameWidth);
        // The static tables keep the raw labels; they are translated here, each time the columns
        // are built.
        for (const PlayerRatingColumn& rating : ratingViewColumns(kind))
            columns.append({tr(rating.label), 1, kRight, kRight});
        break;
    }
    return columns;
}

bool ratingsVisible(const CPlayer& player, int kind, const PlayerTableContext& context)
{
    // Tested before the club, so a manager who sees all ratings needs neither a club nor a report.
    if (context.manager && context.manager->SeesAllRatings())
        return true;
    if (!context.managerTeam)
        return false;
    return isAttributeKind(kind) ? context.managerTeam->HasReliableScoutReport(&player)
                                 : context.managerTeam->HasScoutReport(&player);
}

int scoutedRating(const CPlayer& player, uint16_t value, bool capped, const PlayerTableContext& context)
{
    // The club can be null here, since ratingsVisible lets a manager who sees all ratings pass
    // without one.
    const int seen = player.GetScoutedValue(context.managerTeam, double(value));
    // Values beyond a 16-bit rating (a damaged record) are capped too rather than wrapped.
    return capped ? CHelper::ClampRating(int16_t(std::min(seen, 0x7FFF))) : seen;
}

QString birthplaceText(const CPlayer& player)
{
    const City* city = player.birthCity >= 0 ? City::get(player.birthCity) : nullptr;
    if (!city)
        return QStringLiteral(" ");
    const Nation* nation = Nation::get(city->GetNationIndex());
    // The two countries are recognised by their exact English names, so renaming either in the
    // nation data would drop the state from the text. A city whose nation is not found shows its
    // name alone.
    if (nation && (nation->GetName() == QLatin1String("The United States") || nation->GetName() == QLatin1String("Canada")))
        return city->GetNameWithState();
    return city->GetName();
}

QString biographyInjuryToolTip(const CPlayer& player)
{
    // The national form of the info view: name and how long he is still out.
    return injuryToolTipText(player, true);
}

// Both a negative index and an index without a type give null, so fillHealth has a single healthy
// case to handle.
const InjuryType* healthViewInjury(const CPlayer& player)
{
    return player.GetInjuryId() >= 0 ? InjuryType::get(player.GetInjuryId()) : nullptr;
}

// Follows contract, club, league and rules in turn; a gap at any step ends in the dash. Uses the
// same GetContract arguments as fillContract, so the cell describes the contract shown in the rest
// of the row.
QString minorOptionText(const CPlayer& player)
{
    const Contract* contract = player.GetContract(false, false);
    if (!contract)
        return tr("-");
    // The club named in the contract, which levelMark and fillTraining do not use: they go by the
    // player's current team.
    const CTeam* club = CTeam::get(contract->GetTeamId());
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // The dash means that the option does not apply in this league, while "No" means that it
    // applies and the contract lacks it.
    if (!rules || !rules->MinorOption)
        return tr("-");
    return contract->HasMinorOption() ? tr("Yes") : tr("No");
}

QString unhappyMark(const CPlayer& player)
{
    // The limit itself is not marked: 49 gives "X", 50 gives nothing.
    return player.happiness < 50 ? QStringLiteral("X") : QString();
}

QString levelMark(const CPlayer& player)
{
    const CTeam* club = player.GetTeamId() >= 0 ? CTeam::get(player.GetTeamId()) : nullptr;
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    if (!league)
        return QString();
    // The gap is measured from the middle of the fitting band. An adjusted ability of 5.5 gives
    // 2.0 and a mark; 9.0 gives exactly -1.5 and none, as both ends of the band count as fitting.
    const double gap = 7.5 - player.GetLeagueAdjustedAbility(league);
    return gap > 1.5 || gap < -1.5 ? QStringLiteral("X") : QString();
}

QList<TrainingBox> trainingBoxes(const CPlayer& player, const CTeam& club, const PlayerTableContext& context)
{
    const QList<uint16_t> shares = club.GetCoachingShares(&player);
    // A list shorter than expected yields 0 for the absent shares instead of an access past its
    // end.
    const auto shareAt = [&shares](int i) -> uint16_t { return i < shares.size() ? shares.at(i) : 0; };
    const bool skater = player.IsSkater();
    const bool managed = context.managerTeam != nullptr;
    // The list holds two mental shares, index 0 for skaters and 1 for goalies, then one for each
    // other programme. With shares 10, 20, 30, 40, 50, 60 a skater's boxes read 10, 30, 40, 50, 60
    // and a goalie's 20, 30, 40, 50, 60.
    const uint16_t values[TRAINING_PROGRAMME_COUNT] = {shareAt(skater ? 0 : 1), shareAt(2), shareAt(3), shareAt(4),
                                                       shareAt(5)};
    QList<TrainingBox> boxes;
    for (int programme = 0; programme < TRAINING_PROGRAMME_COUNT; ++programme) {
        TrainingBox box;
        box.caption = QStringLiteral("Assign Player (%1)").arg(uint(values[programme]));
        // The flags are indexed by TrainingProgramme, so their order must match the enum. The tick
        // is independent of the enabling below: a disabled box can still be ticked.
        box.checked = player.Training.FirstFlags[programme];
        // Mental training is open to everyone, goalie training to goalies only, and the other
        // three to skaters only. A skater can therefore have four boxes enabled, a goalie two.
        const bool forHisPosition = programme == TRAINING_MENTAL || (programme == TRAINING_GOALIE ? !skater : skater);
        box.enabled = managed && forHisPosition;
        boxes.append(box);
    }
    return boxes;
}

ProfileRowCells profileViewRow(const CPlayer& player, const PlayerRowOptions& options, const PlayerTableContext& context)
{
    ProfileRowCells cells;
    // The width is a fixed number because only the count of columns matters here, and that is the
    // same at any width.
    const QList<PlayerTableColumn> columns = profileViewColumns(options.kind, 1440, options.firstColumnMode);
    if (columns.isEmpty())
        return cells;
    // Must come before any filling, since the helpers assign by index and do not grow the vector.
    // Cells they leave out remain null.
    cells.values.resize(columns.size());
    cells.dressedIcon = fillPlayerLeadCells(cells.values, player, options.firstColumnMode, options.rowNumber,
                                            options.showTeamInName, -1, context);
    switch (options.kind) {
    case PLAYER_TABLE_BIOGRAPHY: fillBiography(cells, player, context); break;
    case PLAYER_TABLE_HEALTH: fillHealth(cells, player); break;
    case PLAYER_TABLE_CONTRACT: fillContract(cells, player); break;
    case PLAYER_TABLE_TRAINING: fillTraining(cells, player, context); break;
    // Only rating kinds can arrive here: the other profile kinds have their own case, and an
    // unknown kind already left with no columns.
    default: fillRatings(cells, player, options.kind, context); break;
    }
    // The green name marks a player whose rights the manager's club holds. An incomplete training
    // row is passed over and keeps the table's own colour.
    if (cells.complete && rightsHeldByManager(player, context.managerTeam))
        cells.nameColour = QColor(0, 150, 0);
    return cells;
}
