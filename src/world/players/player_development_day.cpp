// CPlayer's development days: the report lines of the month's growth, the ageing decline, and the yearly
// retirement draws of the daily pass.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/preseason_eve.h"
#include "world/players/calendar_day.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Has to keep the same value as the constant of this name in player_development.cpp, since both
// are compared with the world's game mode.
constexpr uint16_t kHistoricalGame = 2;

// The report texts of the growth codes, as ImproveAttribute records them.
const char* const kSkaterGrowthTexts[28] = {
    QT_TRANSLATE_NOOP("QObject", "Acceleration + %1"),    QT_TRANSLATE_NOOP("QObject", "Agility + %1"),
    QT_TRANSLATE_NOOP("QObject", "Balance + %1"),         QT_TRANSLATE_NOOP("QObject", "Speed + %1"),
    QT_TRANSLATE_NOOP("QObject", "Stamina + %1"),         QT_TRANSLATE_NOOP("QObject", "Strength + %1"),
    QT_TRANSLATE_NOOP("QObject", "Fighting + %1"),        QT_TRANSLATE_NOOP("QObject", "Aggression + %1"),
    QT_TRANSLATE_NOOP("QObject", "Determination + %1"),   QT_TRANSLATE_NOOP("QObject", "Teamplayer + %1"),
    QT_TRANSLATE_NOOP("QObject", "Leadership + %1"),      QT_TRANSLATE_NOOP("QObject", "Professionalism + %1"),
    QT_TRANSLATE_NOOP("QObject", "Bravery + %1"),         QT_TRANSLATE_NOOP("QObject", "Temperament + %1"),
    QT_TRANSLATE_NOOP("QObject", "Screening + %1"),       QT_TRANSLATE_NOOP("QObject", "Getting Open + %1"),
    QT_TRANSLATE_NOOP("QObject", "Passing + %1"),         QT_TRANSLATE_NOOP("QObject", "Puckhandling + %1"),
    QT_TRANSLATE_NOOP("QObject", "Shooting Accuracy + %1"), QT_TRANSLATE_NOOP("QObject", "Shooting Range + %1"),
    QT_TRANSLATE_NOOP("QObject", "Offensive Read + %1"),  QT_TRANSLATE_NOOP("QObject", "Checking + %1"),
    QT_TRANSLATE_NOOP("QObject", "Faceoffs + %1"),        QT_TRANSLATE_NOOP("QObject", "Hitting + %1"),
    QT_TRANSLATE_NOOP("QObject", "Positioning + %1"),     QT_TRANSLATE_NOOP("QObject", "Shot Blocking + %1"),
    QT_TRANSLATE_NOOP("QObject", "Stickchecking + %1"),   QT_TRANSLATE_NOOP("QObject", "Defensive Read + %1"),
};
// Rows must stay in the order of kGoalieAttributes, because ImproveAttribute records that table's
// index. The %1 takes the number of points gained.
const char* const kGoalieGrowthTexts[18] = {
    QT_TRANSLATE_NOOP("QObject", "Aggression + %1"),      QT_TRANSLATE_NOOP("QObject", "Determination + %1"),
    QT_TRANSLATE_NOOP("QObject", "Teamplayer + %1"),      QT_TRANSLATE_NOOP("QObject", "Leadership + %1"),
    QT_TRANSLATE_NOOP("QObject", "Professionalism + %1"), QT_TRANSLATE_NOOP("QObject", "Stamina + %1"),
    QT_TRANSLATE_NOOP("QObject", "Mental Toughness + %1"), QT_TRANSLATE_NOOP("QObject", "Positioning + %1"),
    QT_TRANSLATE_NOOP("QObject", "Passing + %1"),         QT_TRANSLATE_NOOP("QObject", "Pokecheck + %1"),
    QT_TRANSLATE_NOOP("QObject", "Blocker + %1"),         QT_TRANSLATE_NOOP("QObject", "Glove + %1"),
    QT_TRANSLATE_NOOP("QObject", "Rebound + %1"),         QT_TRANSLATE_NOOP("QObject", "Recovery + %1"),
    QT_TRANSLATE_NOOP("QObject", "Puckhandling + %1"),    QT_TRANSLATE_NOOP("QObject", "Low Shots + %1"),
    QT_TRANSLATE_NOOP("QObject", "Skating + %1"),         QT_TRANSLATE_NOOP("QObject", "Reflexes + %1"),
};

uint16_t gameMode()
{
    // Without a world the mode is 0, the value DrawRetirement needs for its New Year draw.
    return g_WorldState ? g_WorldState->game_mode : 0;
}

// u in [0, 1] as a whole number from 1 to 101.
int16_t retirementDraw()
{
    return int16_t(int(g_Random.rand() * 100.0 + 1.0));
}

void appendPiece(QString& text, const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += piece;
}

}  // namespace

// True in two cases: his organisation is human-run, or the given club holds his rights in its own
// league. The second also covers a player who belongs to another organisation or to none. A null
// humanClub leaves just the first test.
bool CPlayer::ConcernsHumanClub(const CTeam* humanClub) const
{
    const CTeam* organisation = contracts::organisationOf(*this);
    if (organisation && organisation->humanTeam)
        return true;
    return humanClub && humanClub->GetLeagueId() >= 0 && GetLeagueRightsTeam(humanClub->GetLeagueId()) == humanClub->id;
}

QString CPlayer::GetDevelopmentReportHeader() const
{
    CTeam* club = contracts::clubOf(*this);
    if (!club)
        return QCoreApplication::translate("QObject", "%1 %2 (%3), Free Agent")
            .arg(GetPositionShort(false), GetLinkHtml(LINK_FULL_NAME), QString::number(GetAge()));
    const CLeague* league = contracts::leagueOfTeam(club);
    // The texts go into one arg call, which replaces all places at once. Chained calls could
    // mistake a percent sign and digit inside the link for a placeholder.
    return QStringLiteral("%1 %2 (%3), %4 (%5)")
        .arg(GetPositionShort(false), GetLinkHtml(LINK_FULL_NAME), QString::number(GetAge()),
             club->GetLinkText(true, false, false, false), league ? league->GetAbbreviation() : QString());
}

QString CPlayer::GetMonthlyGrowthText() const
{
    const bool goalie = Position == POSITION_GOALIE;
    const int codes = goalie ? 18 : 28;
    // Sized for the longer skater table, so it serves goalies as well. Recorded gains 3, 5, 3 of a
    // skater become "Speed + 2, Strength + 1": table order, not the order in which they were
    // gained. The recorded list itself stays unchanged.
    int counts[28] = {};
    // Codes outside the player's table are not his attributes and are left out.
    for (uint16_t code : MonthlyAttributeGains)
        if (code < codes)
            ++counts[code];
    QString text;
    for (int code = 0; code < codes; ++code) {
        if (counts[code] == 0)
            continue;
        const char* source = goalie ? kGoalieGrowthTexts[code] : kSkaterGrowthTexts[code];
        appendPiece(text, QCoreApplication::translate("QObject", source).arg(counts[code]));
    }
    return text;
}

void CPlayer::RunDevelopmentDay(const QDate& today, DevelopmentReport* report)
{
    // Away from a month's end only a league's eve is a development day, and on most days no league has its eve:
    // the daily pass answers that once for every player (everything the test below reads is a pure read).
    if (!calendarDayOf(today).monthEnd && !mayBeAnEveToday(today))
        return;
    CTeam* club = contracts::clubOf(*this);
    const CLeague* league = contracts::leagueOfTeam(club);
    if (!developmentSwitchedOn(club && league))
        return;
    // Away from a month's end only the eve itself is a development day.
    const QDate eve = preseasonEveOfDay(league, today);
    // On a month's end the calendar helper decides from the eve; on other days today must be
    // exactly the eve. The validity checks matter because two invalid dates compare equal.
    if (calendarDayOf(today).monthEnd ? !isAgeingDayAfterEve(eve, today)
                                      : !(today.isValid() && eve.isValid() && today == eve))
        return;
    // False without a report, so the later uses of report under humanSide need no null check of
    // their own. The decline itself runs either way; only its text is left out.
    const bool humanSide = report && ConcernsHumanClub(report->humanClub);
    const bool goalie = Position == POSITION_GOALIE;

    if (humanSide) {
        const QString growth = GetMonthlyGrowthText();
        if (!growth.isEmpty())
            report->growthLines.append(GetDevelopmentReportHeader() + QStringLiteral(": ") + growth);
    }

    // Past the peak, each family loses points month by month; how soon depends on his "Aging".
    const double months = uint16_t(GetAge() * 12);
    const double aging = Aging;
    // The report's factor applies just to skaters whose Ability reaches the limit. Goalies and
    // calls without a report age at pace 1.0.
    const double pace = report && !goalie && Ability >= kGreatSkaterAgeingFrom ? report->greatSkaterAgeing : 1.0;
    QString lost;
    // GetAge counts whole years, so months moves in steps of 12. With a peak of 330 months and
    // Aging 10 the limit is 198 + 140 = 338: age 28 gives 336 and loses nothing, age 29 gives 348
    // and starts the decline.
    if (months > PeakAgeMonths * 0.6 + aging * 14.0)
        appendPiece(lost, DeclineSkills(humanSide, pace));
    // Scaling months by 0.95 delays the physical decline a little. With the same 330 and Aging 10,
    // 336 x 0.95 and 348 x 0.95 stay under 338, and age 30 is the first to pass with 342.
    if (!goalie && months * 0.95 > PhysicalPeakAgeMonths * 0.6 + aging * 14.0)
        appendPiece(lost, DeclinePhysical(humanSide, pace));
    // Goalies use a reduced peak and begin earlier. With 330 months and Aging 10 a goalie's limit
    // is 313, passed at age 27; a skater's is 445, passed at age 38.
    const double mentalPeak = goalie ? MentalPeakAgeMonths * 0.6 : double(MentalPeakAgeMonths);
    if (months > mentalPeak + aging * 11.5)
        appendPiece(lost, DeclineMental(humanSide));
    Training.LastFlags[0] = false;
    if (humanSide && !lost.isEmpty())
        report->declineLines.append(GetDevelopmentReportHeader() + QStringLiteral(": ") + lost);
}

void CPlayer::DrawRetirement(const QDate& today)
{
    const uint16_t mode = gameMode();
    // In a historical game retirement is drawn only when hist_development is 1; missing settings
    // count as off.
    if (mode == kHistoricalGame && !(g_GameSettings && g_GameSettings->hist_development == 1))
        return;
    const CalendarDay day = calendarDayOf(today);  // a copy: the routines below may ask for another date
    const bool newYear = day.month == 1 && day.dayOfMonth == 1;
    const bool seasonEnd = day.month == 6 && day.dayOfMonth == 30;
    if (!newYear && !seasonEnd)
        return;
    const int age = GetAge();
    const int aging = Aging;
    const bool goalie = Position == POSITION_GOALIE;
    const bool injured = InjuryId >= 0;

    if (newYear) {
        // The New Year draw is for players without an organisation in mode 0. The 30 June draw
        // below has no such limit.
        if (mode != 0 || FranchiseId != -1)
            return;
        const bool candidate = age > aging + 20 || (!goalie && OffensivePotential + DefensivePotential < 800) ||
                               (goalie && GoaliePotential < 400) || (injured && InjuryDaysLeft > 180);
        // The draw must be strictly below the limit. At age 35 with Aging 10 the limit is 55, so
        // draws 1 to 54 retire him.
        if (candidate && retirementDraw() < int16_t(age - aging + 30))
            Retire();
        return;
    }

    // With Aging 12 the season-end draw opens at age 29 in mode 0 and at 34 in the other modes.
    const int limit = aging + (mode == 0 ? 17 : 22);
    if (age < limit)
        return;
    const Contract* contract = GetContract(false, false);
    const int yearsLeft = contract ? contract->GetYearsLeft() : 0;
    // Having no organisation and being in the last contract year count as one reason, not two. The
    // age tests below do add up: a player of 45 gets both points and needs no further reason.
    int points = FranchiseId == -1 || yearsLeft == 1 ? 1 : 0;
    points += age >= 40;
    points += age >= 45;
    points += RosterStatus == 3;
    points += injured && InjuryDaysLeft >= 270;
    // The comparison can add just one point, so it is decisive only for a player who already has
    // one; with none he still stops at the check below.
    if (points < 2) {
        // Below the level of the league he played most in, he counts one more reason to stop.
        if (const CLeague* main = GetMostPlayedLeague()) {
            const int group = goalie ? RATING_GOALIE : RATING_PHYSICAL;
            const int reference = (main->GetRatingLevel(group, 0) + main->GetRatingLevel(group, 1)) / 2;
            const int rating = goalie ? GetGoalieRating(false) : GetPhysicalRating(false);
            if (rating < reference)
                ++points;
        }
    }
    if (points < 2)
        return;
    // Each remaining contract year lowers the chance by five points. Age 38 with three years left
    // gives 38 - 15 + 60 = 83, so draws up to 82 retire him. At 42 without a contract the limit is
    // 102, above the highest draw, and he retires for certain.
    if (retirementDraw() < int16_t(age - 5 * yearsLeft + 60))
        Retire();
}
