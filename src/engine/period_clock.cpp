// CSim: the period clock as the scoreboard and the game events see it, and the translation of the engine's texts.
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// The tournament round of the group stage; international games there follow the regular-season rules.
constexpr uint16_t kGroupStageRound = 9;

}  // namespace

bool CSim::usesPlayoffRules() const
{
    if (!game)
        return false;
    switch (game->m_nType) {
    case GAME_PLAYOFFS:
    case GAME_RELEGATION:
        return true;
    case GAME_NATIONAL_TOURNAMENT:
        return tournament && tournament->m_iCurrentRound != kGroupStageRound;
    default:
        return false;
    }
}

int CSim::elapsedPeriodSeconds(int clock, int periodNumber) const
{
    if (!game || !leagueRules || game->m_nType > GAME_RELEGATION)
        return 0;
    // Regulation periods last PeriodLength for every game type, as the period clock is set from it; a playoff
    // period length of its own would stamp events with times the clock never showed.
    int minutes = leagueRules->PeriodLength;
    if (periodNumber > 3)
        minutes = usesPlayoffRules() ? leagueRules->LengthOvertimePO : leagueRules->LengthOvertime;
    return minutes * 60 - clock;
}

QString CSim::periodLabel() const
{
    switch (periodIndex) {
    case 0:
    case 1:
    case 2:
        return QString::number(periodIndex + 1);
    case 3:
        return tr("OT");
    case 4:
        // The shoot-out, and a game it decided after the final whistle.
        return tr("SO");
    default:
        return QString();
    }
}

QString CSim::clockText() const
{
    // The end of the game (-1) shows 0:00 rather than a negative time.
    if (clockSeconds < 0)
        return QStringLiteral("0:00");
    const int seconds = clockSeconds % 60;
    return QStringLiteral("%1:%2")
        .arg(clockSeconds / 60)
        .arg(seconds < 10 ? QStringLiteral("0") + QString::number(seconds) : QString::number(seconds));
}
