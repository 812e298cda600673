// The club's daily cap routines and its cached pictures: the in-season cap, the signing windows, the releases.
#include "world/teams/team.h"
#include "foundation/routine_clock.h"
#include "world/teams/in_season_cap.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <QtGui/QImage>

namespace {

const CLeague* leagueOfTeam(const CTeam& team)
{
    const int32_t id = team.GetLeagueId();
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// Takes the handle by reference and zeroes it, so a repeated release of the same slot finds 0 and
// does not hand the texture back twice.
void releaseTexture(uint32_t& handle)
{
    if (handle != 0 && CTeam::s_textureRelease)
        CTeam::s_textureRelease(handle);
    handle = 0;
}

}  // namespace

void CTeam::UpdateInSeasonCap()
{
    const CLeague* league = leagueOfTeam(*this);
    if (!league || !g_WorldState)
        return;
    updateInSeasonCap(*this, league->GetRegularSeasonStart(), league->GetRegularSeasonEnd());
}

void updateInSeasonCap(CTeam& club, const QDate& seasonStart, const QDate& seasonEnd)
{
    if (!leagueOfTeam(club) || !g_WorldState)
        return;
    const QDate today = g_WorldState->current_date;
    const QDate& end = seasonEnd;
    // The season's last day and the day before add nothing.
    if (today.daysTo(end) < 2)
        return;
    const int32_t length = int32_t(seasonStart.daysTo(end));
    // QDate::daysTo gives 0 when either date is invalid, so an unset season start stops here too,
    // before the divisions below.
    if (length == 0)
        return;
    const int32_t cap = club.regularSeasonSalaryCap;
    const int32_t charges = club.GetPayroll(true, true, false) + club.CurrentCapPenalty();
    // Each call moves the cap by one day's share of the room left. With a cap of 80,000,000,
    // charges of 70,000,000 and 200 days it becomes 80,000,000 + 400,000 - 350,000 = 80,050,000.
    // Each division drops its remainder, and the next call starts from the stored result.
    club.regularSeasonSalaryCap = cap + cap / length - charges / length;
}

void CTeam::CountDownSigningWindows()
{
    RKV_TIME_ROUTINE("CTeam::CountDownSigningWindows");
    // Agreements lie in groups of three values, the last being the countdown: two agreements touch
    // indexes 2 and 5. The size test guards against a count larger than the list, and a countdown
    // rests at 0.
    for (int i = 0; i < transferAgreementCount && 3 * i + 2 < transferAgreements.size(); ++i)
        if (transferAgreements.at(3 * i + 2) > 0)
            --transferAgreements[3 * i + 2];
}

void CTeam::ReleaseLogoImage()
{
    logo.reset();
}

// The first picture owns two textures, 0 and 1, so the later pictures' texture index is one above
// their pixmap index.
void CTeam::ReleaseUniformImage1()
{
    uniformPixmaps[0].reset();
    releaseTexture(uniformTextures[0]);
    releaseTexture(uniformTextures[1]);
}

void CTeam::ReleaseUniformImage2()
{
    uniformPixmaps[1].reset();
    releaseTexture(uniformTextures[2]);
}

void CTeam::ReleaseUniformImage3()
{
    uniformPixmaps[2].reset();
    releaseTexture(uniformTextures[3]);
}
