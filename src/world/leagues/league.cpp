// CLeague construction, destruction and the small accessors.
#include "world/leagues/league.h"

#include "foundation/file_utils.h"
#include "world/leagues/award.h"
#include "world/penalty_type.h"

#include <QtCore/QtAlgorithms>
#include <QtGui/QPixmap>
#include <algorithm>

// Gives a new league its starting values, releases what it owns, and answers small lookups by
// slot, row or id. The constructor makes 8 conference and 32 division names, all empty, so the
// name setters have slots to fill, since they write only inside the existing list and never grow
// it. The season table, historical names and relations start empty, so their getters return
// fallback values until those lists are filled.
CLeague::CLeague()
    : m_nForwardShootingRange(0),
      m_nDefenceShootingRange(0),
      m_nReservedLevel(0),
      m_nRatingLevels{},
      m_iLeagueType(LEAGUE_SENIOR),
      m_nTradeFrequency(50),
      m_dReserved9(0.0),
      m_nRosterGoalies(2),
      m_nRosterDefencemen(7),
      m_nRosterForwards(13),
      m_dTicketPrice(15.0),
      m_dAssistsPerGoal(1.72),
      m_dEngineTargets{14.17, 16.6, 22.5, 2.7,   1.47, 0.8,  5.25, 7.58, 10.17, 9.43, 9.43, 9.43, 0.9,
                       0.36,  0.15, 109.52, 0.4, 15.5, 13.74, 45.5, 21.7, 7.09, 0.0,  0.0,  0.0},
      m_nReserved1(0),
      m_iSalaryAnchors{},
      m_nReserved2{},
      m_nDivisionGames(0),
      m_nConferenceGames(0),
      m_dMaxGamesPerWeek(0.0),
      m_nLines(3),
      m_bGeneric(false),
      m_bForeignByRegion(false),
      m_nAbilityLevels{},
      m_iSharedRevenue(0),
      m_nRevenueChangeCountdown(1),
      m_nReserved17(75),
      m_nEntryRating(0),
      m_nReserved3(0),
      m_iReserved4(-1),
      m_nLevelGaps{},
      m_dLeagueScore(0.0),
      m_iWorkValue(0),
      m_dRoundAccrual(0.0),
      m_nRoundsPlayed(0),
      m_bRoundDue(false),
      m_iInitialDraftIndex(-1),
      m_iReserved8(-1),
      m_nPreseasonRounds(7),
      m_iStayFigure(0),
      m_bReserved10(false),
      m_bPostseasonStarted(false),
      m_Date2(2022, 7, 1),
      m_lReservedA{0, 0, 0, 0},
      m_lReservedB{0, 0, 0, 0},
      m_iReserved12(-1),
      m_iId(-1),
      m_bPlayable(false),
      m_bActive(false),
      m_sTextE(QStringLiteral("")),
      m_vConferenceNames(kConferenceSlots),
      m_vDivisionNames(kDivisionSlots),
      m_nSeasonTableRows(0),
      m_nHistoricalConferenceCount(0),
      m_nHistoricalDivisionCount(0),
      m_pLogo(nullptr),
      m_nReserved13(2),
      m_nRulesIndex(0),
      m_dLevel(1.0),
      m_iFinancialValueA(0),
      m_iFinancialValueB(0),
      m_iParentLeagueId(-1),
      m_iReserved15(-1),
      m_nWaiverCount(0),
      m_nNationIndex(0),
      m_iRegionId(-1),
      m_nSeasonPhase(SEASON_REGULAR),
      m_FreeAgencyDate(2015, 6, 30),
      m_iDraftIndex(-1),
      m_iSecondDraftIndex(-1)
{
}

// The games of m_lGames and m_lAllStarGames belong to whoever clears the schedule; central scouts are
// deleted by the central-scouting code.
CLeague::~CLeague()
{
    // qDeleteAll frees the objects but leaves their pointers in the list, so the clear after it
    // drops the dangling entries.
    qDeleteAll(m_lAwards);
    m_lAwards.clear();
    qDeleteAll(m_lPenaltyTypes);
    m_lPenaltyTypes.clear();
    m_iStayFigure = 0;
    // The logo may never have been loaded; the pointer is then still null and the delete does
    // nothing.
    delete m_pLogo;
    m_pLogo = nullptr;
}

QString CLeague::GetConferenceName(int slot) const
{
    return slot >= 0 && slot < m_vConferenceNames.size() ? m_vConferenceNames.at(slot) : QString();
}

void CLeague::SetConferenceName(uint16_t slot, const QString& name)
{
    // The slot is unsigned, so only the upper bound needs a test: a caller's -1 arrives as 65535
    // and is ignored.
    if (slot < m_vConferenceNames.size())
        m_vConferenceNames[slot] = name;
}

QString CLeague::GetDivisionName(int slot) const
{
    return slot >= 0 && slot < m_vDivisionNames.size() ? m_vDivisionNames.at(slot) : QString();
}

void CLeague::SetDivisionName(uint16_t slot, const QString& name)
{
    if (slot < m_vDivisionNames.size())
        m_vDivisionNames[slot] = name;
}

uint16_t CLeague::GetSeasonTableValue(int row, int column) const
{
    // The column is checked by itself because row 0, column 42 would otherwise read row 1, column
    // 0.
    if (row < 0 || column < 0 || column >= kSeasonTableColumns)
        return 9999;
    // Rows lie one after another, so row 2, column 5 is entry 89. The 64-bit product keeps a huge
    // row from overflowing before the size test.
    const int64_t index = int64_t(row) * kSeasonTableColumns + column;
    return index < m_vSeasonTable.size() ? m_vSeasonTable.at(int(index)) : uint16_t(9999);
}

QString CLeague::GetHistoricalConferenceName(int index) const
{
    // Pairs are stored flat: index 3 reads entry 6, the first text of the fourth pair.
    const int64_t at = int64_t(index) * 2;
    return index >= 0 && at < m_vHistoricalConferenceNames.size() ? m_vHistoricalConferenceNames.at(int(at))
                                                                  : QString();
}

QString CLeague::GetHistoricalDivisionName(int index, int column) const
{
    // A column of 2 would run into the name of the next pair.
    if (index < 0 || column < 0 || column > 1)
        return QString();
    const int64_t at = int64_t(index) * 2 + column;
    return at < m_vHistoricalDivisionNames.size() ? m_vHistoricalDivisionNames.at(int(at)) : QString();
}

int32_t CLeague::GetLeagueRelation(int32_t otherLeagueId) const
{
    // A stored 0 and a missing entry look the same to the caller.
    return otherLeagueId >= 0 && otherLeagueId < m_lLeagueRelations.size() ? m_lLeagueRelations.at(otherLeagueId)
                                                                             : 0;
}

void CLeague::GetLogoFileName(QString& fileName, bool withExtension) const
{
    QString name = m_sName;
    // Works on a copy, so the league's own name keeps its dots.
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    fileName = sanitizeFileName(name);
    // Added last, or the dot of the extension would become an underscore too.
    if (withExtension)
        fileName += QStringLiteral(".png");
}
