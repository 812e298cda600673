// The draft class and draft rights views' columns and row texts.
#include "app/tables/player_table_draft_cells.h"
#include "app/tables/player_table_text.h"

#include "database/database.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

using namespace PlayerTableText;

// Draft record columns: 0 draft, 1 year, 2 round, 3 pick in the round, 4 drafting club, 5 overall pick.
constexpr int kRecordYear = 1;
constexpr int kRecordRound = 2;
constexpr int kRecordPick = 3;
constexpr int kRecordTeam = 4;
constexpr int kRecordOverall = 5;

// Rows are scanned in stored order and the first match wins, so a player this club drafted twice
// is described by his lower-numbered row. The deadline and pick texts both search here and so
// speak of the same record. The result is -1 when the club has no record or the history is empty,
// and callers must test for it before using it as a row.
int firstRecordBy(const CPlayer& player, int teamId)
{
    for (int row = 0; row < player.GetDraftHistoryCount(); ++row)
        if (player.GetDraftHistoryValue(row, kRecordTeam) == teamId)
            return row;
    return -1;
}

}  // namespace

QList<PlayerTableColumn> draftViewColumns(int kind, int windowWidth, int firstColumnMode)
{
    const int nameWidth = windowWidth >= 1360 ? -175 : -145;
    if (kind == PLAYER_TABLE_DRAFT_CLASS)
        return {
            // The mode reaches this column alone; the other columns of the view are the same in
            // both modes.
            playerTableFirstColumn(firstColumnMode, -50),
            {tr("LIST"), -50, kLeft, kLeft},
            {tr("SL"), -50, kLeft, kLeft},
            {tr("POS"), -50, kLeft, kLeft},
            {tr("NAME"), nameWidth, kLeft, kLeft},
            {tr("ST."), 1, kCentre, kCentre},
            {tr("NAT"), 1, kCentre, kCentre},
            {tr("AGE"), 1, kCentre, kCentre},
            {tr("HEIGHT"), 3, kLeft, kLeft},
            {tr("WEIGHT"), 2, kLeft, kLeft},
            {tr("TEAM"), 6, kLeft, kLeft},
            {tr("LEAGUE"), 2, kCentre, kLeft},
            {tr("ABILITY"), 3, kCentre, kCentre},
            {tr("POTENTIAL"), 3, kLeft, Qt::Alignment()},
            {tr("Lvl"), 1, kCentre, kCentre},
        };
    if (kind == PLAYER_TABLE_DRAFT_RIGHTS)
        return {
            {tr("POS"), -50, kLeft, Qt::Alignment()},
            {tr("NAME"), nameWidth, kLeft, Qt::Alignment()},
            {tr(""), 1, kCentre, kCentre},
            {tr("AGE"), 1, kCentre, kCentre},
            {tr("TEAM"), 4, kLeft, Qt::Alignment()},
            {tr("PREFERENCE"), 3, kLeft, Qt::Alignment()},
            {tr("SIGNING DEADLINE"), 4, kLeft, Qt::Alignment()},
            {tr("PICK"), 5, kLeft, Qt::Alignment()},
        };
    return {};
}

DraftClassCells draftClassCells(const CPlayer& player, const CTeam* managerTeam, const CPersonal* manager,
                                const Draft* draft)
{
    DraftClassCells cells;
    cells.team = QStringLiteral("FA");
    cells.league = QStringLiteral("-");
    const CTeam* club = nullptr;
    if (draft) {
        // The expansion league's id is passed only for an expansion draft that names one (id 0 or
        // above); otherwise the lookup gets -1. The holder is taken as the club in an expansion
        // draft alone, so in other drafts the player falls through to his franchise below.
        const CTeam* holder = CTeam::get(player.GetLeagueRightsTeam(draft->m_iExpansionLeagueId >= 0 && draft->m_bExpansionDraft
                                                                                 ? draft->m_iExpansionLeagueId
                                                                                 : -1));
        if (draft->m_bExpansionDraft && holder)
            club = holder;
    }
    // This also catches an expansion draft in which nobody holds the player, and a call without a
    // draft.
    if (!club)
        club = CTeam::get(player.GetFranchiseId());
    // The defaults set at the top survive each failed lookup: no club leaves "FA" and "-", while a
    // club without a league shows its name beside "-".
    if (club) {
        cells.team = club->GetName(true);
        if (const CLeague* league = CLeague::get(club->GetLeagueId()))
            cells.league = league->GetAbbreviation();
    }
    // Rank 0 stands for "not listed", so a missing club and an unlisted player end in the same
    // "-".
    const int rank = managerTeam ? managerTeam->GetDraftListRank(&player) : 0;
    cells.listPlace = rank != 0 ? QString::number(rank) : QStringLiteral("-");
    cells.shortlist = manager && manager->IsOnShortlist(&player, -1) ? QStringLiteral("X") : QStringLiteral(" ");
    cells.level = scoutingLevelLetter(player, managerTeam);
    cells.rightsHeld = rightsHeldByManager(player, managerTeam);
    return cells;
}

QString draftRightsTeamText(const CPlayer& player)
{
    // A negative team id means no team and is caught before the lookup; an id that finds no team
    // gives the same text.
    const CTeam* club = player.GetTeamId() >= 0 ? CTeam::get(player.GetTeamId()) : nullptr;
    return club ? club->GetNameWithLeague() : tr("Free Agent");
}

QString draftRightsDeadlineText(const CPlayer& player, int teamId)
{
    // The club keeps a draftee's rights for two seasons after his draft (four for a European junior).
    const int row = firstRecordBy(player, teamId);
    if (row < 0)
        return QString();
    // A player drafted in 2020 reads "Before the 2022 season", a European junior "Before the 2024
    // season".
    const int kept = player.JuniorStatus == JUNIOR_STATUS_EUROPEAN_JUNIOR ? 4 : 2;
    return tr("Before the %1 season").arg(player.GetDraftHistoryValue(row, kRecordYear) + kept);
}

QString draftRightsPickText(const CPlayer& player, int teamId)
{
    const int row = firstRecordBy(player, teamId);
    if (row < 0)
        return QString();
    // Round, pick and overall are stored from 0 and shown from 1, while the year is stored as
    // shown: values 0, 4, 4 and 2020 read "Round 1, Pick 5, Overall: 5, Year: 2020". Each arg()
    // fills the lowest marker left, so the calls must keep the order of %1 to %4.
    return QStringLiteral("Round %1, Pick %2, Overall: %3, Year: %4")
        .arg(player.GetDraftHistoryValue(row, kRecordRound) + 1)
        .arg(player.GetDraftHistoryValue(row, kRecordPick) + 1)
        .arg(player.GetDraftHistoryValue(row, kRecordOverall) + 1)
        .arg(player.GetDraftHistoryValue(row, kRecordYear));
}
