// The day advance's periodic release of the cached pictures (the clubs' cap and signing-window steps run in
// their routines' calendar, sim/club_routines.cpp).
#include "sim/club_cap_routines.h"
#include "foundation/routine_clock.h"

#include "foundation/globals.h"
#include "world/face_data.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QDate>

namespace {

// Only marks the home and away pictures as outdated; nothing is drawn or freed here. A person
// without a face is skipped.
void redrawFace(CPerson* person)
{
    if (person && person->face) {
        person->face->homePictureOutdated = true;
        person->face->awayPictureOutdated = true;
    }
}

}  // namespace

void releaseCachedPictures(const QDate& today)
{
    RKV_TIME_ROUTINE("releaseCachedPictures");
    // This date does not depend on the cache setting, so pictures are released at least once a
    // year even when the monthly release is off.
    const bool juneEnd = today.month() == 6 && today.day() == 30;
    // 1 July is left out because the release of 30 June ran the day before.
    const bool monthStart = g_LogoCacheMode == 1 && today.day() == 1 && today.month() != 7;
    if (!juneEnd && !monthStart)
        return;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league)
            league->ClearLogoCache();
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            tournament->DropLogo();
    // Empty entries in the lists are skipped. A club holds four separate pictures, its logo and
    // three uniforms, and each needs its own release.
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        team->ReleaseLogoImage();
        team->ReleaseUniformImage1();
        team->ReleaseUniformImage2();
        team->ReleaseUniformImage3();
    }
    for (CPlayer* player : qAsConst(g_PlayerList))
        redrawFace(player);
    for (CPersonal* person : qAsConst(g_PersonalList))
        redrawFace(person);
    // Human managers are kept in a list of their own, so their faces need this separate pass.
    for (CPersonal* person : qAsConst(g_HumanManagerList))
        redrawFace(person);
}
