// Setting up a league of a new fictional world: names, the values of its kind, awards and penalty types.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/award.h"
#include "world/penalty_file.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {

enum FictionalLeagueKind : uint16_t { FICTIONAL_TOP = 0, FICTIONAL_MINOR = 1, FICTIONAL_JUNIOR = 2 };

// Rating levels by group (Mental, Physical, Offense, Defense, Goalie), each Min, Average, Good, Max.
constexpr uint16_t kTopLevels[CLeague::kRatingLevelCount] = {575, 687, 750, 825, 575, 688, 750, 825, 575, 679,
                                                             750, 825, 575, 681, 750, 825, 575, 690, 775, 850};
constexpr uint16_t kMinorLevels[CLeague::kRatingLevelCount] = {350, 450, 520, 575, 350, 450, 520, 575, 350, 425,
                                                               520, 575, 350, 425, 520, 575, 350, 425, 520, 575};
// How far a junior league's groups lie below the top league's.
constexpr uint16_t kJuniorGaps[5] = {125, 125, 125, 125, 175};
constexpr int32_t kTopSalaries[4] = {550000, 2200000, 5500000, 8700000};
constexpr int32_t kMinorSalaries[4] = {39000, 85000, 127500, 200000};

void setSalaries(CLeague& league, const int32_t (&salaries)[4])
{
    for (int i = 0; i < 4; ++i)
        league.m_iSalaryAnchors[i] = league.m_iSalaryAnchors[4 + i] = salaries[i];
}

}  // namespace

bool CLeague::SetUpFictionalLeague(uint16_t nationIndex, int32_t regionId, const QString& name,
                                   const QString& abbreviation, uint16_t kind)
{
    m_sName = name;
    m_sAbbreviation = abbreviation;
    m_sChampionshipName = QStringLiteral("%1 Cup").arg(abbreviation);
    m_nNationIndex = nationIndex;
    m_iRegionId = regionId;
    m_bPlayable = true;
    m_bActive = true;

    switch (kind) {
    case FICTIONAL_TOP:
        m_dTicketPrice = 57.0;
        m_dLevel = 1.0;
        m_iLeagueType = -1;
        m_iFinancialValueA = 17455;
        setSalaries(*this, kTopSalaries);
        std::copy(std::begin(kTopLevels), std::end(kTopLevels), m_nRatingLevels);
        break;
    case FICTIONAL_MINOR:
        m_dTicketPrice = 20.0;
        m_dLevel = 0.5;
        m_iLeagueType = -1;
        m_iParentLeagueId = 0;
        if (!m_lLeagueRelations.isEmpty())
            m_lLeagueRelations[0] = -1;
        setSalaries(*this, kMinorSalaries);
        std::copy(std::begin(kMinorLevels), std::end(kMinorLevels), m_nRatingLevels);
        break;
    case FICTIONAL_JUNIOR: {
        m_dTicketPrice = 5.0;
        m_dLevel = 0.5;
        m_iLeagueType = 0;
        std::copy(std::begin(kJuniorGaps), std::end(kJuniorGaps), m_nLevelGaps);
        setSalaries(*this, {0, 0, 0, 0});
        // Below the world's top league; without one (or when this is it), below the top league's own values.
        const CLeague* top = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
        const uint16_t* topLevels = top && top != this ? top->m_nRatingLevels : kTopLevels;
        for (int i = 0; i < kRatingLevelCount; ++i) {
            const uint16_t gap = kJuniorGaps[i / 4];
            m_nRatingLevels[i] = topLevels[i] > gap ? uint16_t(topLevels[i] - gap) : uint16_t(0);
        }
        break;
    }
    default:
        break;
    }

    for (Award* award : createStandardLeagueAwards()) {
        if (award->m_nType == AWARDS_TYPE_PLAYOFF_MVP || award->m_nType == AWARDS_TYPE_BEST_GM)
            award->m_bSecondaryFlag = false;
        m_lAwards.append(award);
    }
    m_bForeignByRegion = true;

    // A league without penalty types calls no penalties at all: a missing file is reported, not passed over.
    const QString path = penaltyFilePath();
    if (path.isEmpty() || !QFileInfo(path).isReadable()) {
        writeTraceLine(QStringLiteral("SetUpFictionalLeague"),
                       QStringLiteral("No penalty types for %1: cannot read %2").arg(name, path));
        return false;
    }
    for (const PenaltyType& type : readPenaltyFile(path))
        m_lPenaltyTypes.append(new PenaltyType(type));
    return true;
}
