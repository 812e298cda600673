// A player's texts and icons: positions, name lines and links, injury, condition and mood texts, summaries and pictures.
#include "world/players/player.h"
#include "world/players/player_injury_support.h"

#include "world/world_lookups.h"

#include "foundation/colour_rules.h"
#include "foundation/trace_log.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/concern.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Looks the text up under the "CPlayer" context, so the free helpers and lambdas here can share
// translation entries with the class. Qt hands the source text back when it finds no translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("CPlayer", text);
}

// Rings of results for the link texts, so that a caller may hold the last few at once.
template <int N>
struct TextRing {
    // Slots are reused in turn: with N = 3 the fourth take() hands out the slot of the first
    // again. A text taken from the ring therefore survives N - 1 further calls, and whoever needs
    // it longer must copy it.
    QString results[N];
    int next = 0;
    QString& take()
    {
        QString& slot = results[next];
        next = (next + 1) % N;
        return slot;
    }
};

// Indexed by position number, in the order goalie, left defence, right defence, left wing, centre,
// right wing. GetPlayablePositionsText uses its rating row as the index, so the order here must
// follow the rows.
const char* const kPlainAbbreviations[] = {"G", "LD", "RD", "LW", "C", "RW"};

// InjuryId is an index into g_InjuryTypeList; a negative value means he has no injury.
bool isInjured(const CPlayer& p) { return p.InjuryId >= 0; }
// Reads the recovery flag, not how bad the injury is. The callers here test isInjured first, so
// the flag matters to them only while an injury is set.
bool isMinorInjury(const CPlayer& p) { return p.InjuryRecovering; }

// Anything but right or left reads "No Info"; GetShootsText makes the same choice but falls back
// to "Not Set".
QString shootsWord(uint16_t shoots)
{
    return shoots == SHOOTS_RIGHT ? tr("Right") : shoots == SHOOTS_LEFT ? tr("Left") : tr("No Info");
}

// An id outside the list and an empty slot in it both give an empty string, so the caller needs no
// test of its own.
QString leagueAbbreviation(int32_t leagueId)
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    return league ? league->m_sAbbreviation : QString();
}

// Rounded to the nearest whole number, halves up.
int roundedHalfUp(double value)
{
    // floor and not a bare cast, which would round toward zero: -2.7 + 0.5 is -2.2, and floor
    // gives -3 where the cast would give -2.
    return int(std::floor(value + 0.5));
}

QString skinIconPath(const char* name)
{
    return moodIconPath(QLatin1String(name));
}

// The hook is optional. Without it the result is empty, which MakeJerseyPicture takes as "no
// folder" and then neither looks for a stored picture nor saves one.
QString pictureFolder()
{
    return g_PersonWorldServices.pictureFolder ? g_PersonWorldServices.pictureFolder(true) : QString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Positions

QString CPlayer::GetPositionShort(bool defenceAsD) const
{
    // With defenceAsD both defence sides collapse to one "D"; otherwise the side is kept through
    // the abbreviation lookup below.
    if (defenceAsD && IsDefenceman())
        return tr("D");
    // The range is tested before the cast to 16 bits, so an out-of-range position gives an empty
    // text and is never looked up.
    return Position >= 0 && Position <= 5 ? positionAbbreviation(int16_t(Position)) : QString();
}

// Left and right defence share one name, while the wings keep their side. An unknown position
// gives an empty text.
QString CPlayer::GetPositionName() const
{
    switch (Position) {
    case POSITION_GOALIE: return tr("Goalie");
    case POSITION_LEFT_DEFENCE:
    case POSITION_RIGHT_DEFENCE: return tr("Defenceman");
    case POSITION_LEFT_WING: return tr("Left Wing");
    case POSITION_CENTRE: return tr("Centre");
    case POSITION_RIGHT_WING: return tr("Right Wing");
    default: return QString();
    }
}

// The lower-case names are separate translation entries and not a lowered GetPositionName(), as a
// language may need different words in mid-sentence.
QString CPlayer::GetPositionNameLower() const
{
    switch (Position) {
    case POSITION_GOALIE: return tr("goalie");
    case POSITION_LEFT_DEFENCE:
    case POSITION_RIGHT_DEFENCE: return tr("defenceman");
    case POSITION_LEFT_WING: return tr("left wing");
    case POSITION_CENTRE: return tr("centre");
    case POSITION_RIGHT_WING: return tr("right wing");
    default: return QString();
    }
}

// Forwards are named by their best position and not the one they are listed at: a listed left wing
// whose best position is centre is a "center". Whatever is neither goalie, defenceman nor best at
// centre ends up as "winger", so this text is never empty for an unknown position.
QString CPlayer::GetPositionNoun() const
{
    if (Position == POSITION_GOALIE)
        return tr("goalie");
    if (IsDefenceman())
        return tr("defenceman");
    return GetBestPosition() == POSITION_CENTRE ? tr("center") : tr("winger");
}

QString CPlayer::GetPlayablePositionsText() const
{
    // The ratings lie flat with two values to a row, hence size() / 2. Taking the smallest of the
    // three limits keeps the loop inside the stored data even when PositionCount claims more rows
    // than there are.
    const int rows = std::min<int>({PositionCount, POSITION_COUNT, PositionRatings.size() / 2});
    // A goalie rating of 15 or more settles it: "G" stands alone and the skater rows are not
    // looked at.
    if (rows > 0 && GetPositionRating(POSITION_GOALIE, 0) >= 15)
        return QStringLiteral("G");
    QList<int> candidates;
    for (int row = 1; row < rows; ++row)
        if (GetPositionRating(uint16_t(row), 0) >= 15)
            candidates.append(row);
    // Best rating first; the stable sort leaves equal ratings in row order. Left wing 18, centre
    // 20 and right wing 18 become "C/LW/RW". If no row reaches 15 the text is empty.
    std::stable_sort(candidates.begin(), candidates.end(), [this](int a, int b) {
        return GetPositionRating(uint16_t(a), 0) > GetPositionRating(uint16_t(b), 0);
    });
    QStringList parts;
    for (int i = 0; i < candidates.size() && i < 5; ++i)
        parts.append(QLatin1String(kPlainAbbreviations[candidates.at(i)]));
    return parts.join(QLatin1Char('/'));
}

QString CPlayer::GetJerseyNumberText() const
{
    return tr("#%1").arg(JerseyNumber);
}

QString CPlayer::GetShootsText() const
{
    return Shoots == SHOOTS_RIGHT ? tr("Right") : Shoots == SHOOTS_LEFT ? tr("Left") : tr("Not Set");
}

// ---------------------------------------------------------------------------------------------------------
// Name lines and links

QString CPlayer::MarkersText(const CTeam* team) const
{
    QString markers;
    if (!team)
        return markers;
    // The captain is tested first, so a player gets at most one letter even if he is also entered
    // as an alternate.
    if (team->captain == id)
        markers += tr(" (C)");
    else if (team->firstAlternateCaptain == id || team->secondAlternateCaptain == id)
        markers += tr(" (A)");
    // The heat tag marks a goalie on a streak; level 0 is no streak, so every goalie would carry "(H0)".
    if (Position == POSITION_GOALIE && StreakCounter > 0)
        markers += tr(" (H%1)").arg(StreakCounter);
    return markers;
}

// League mode shows where he plays and returns before the markers are reached, so the markers
// argument counts only outside it. A player without a team gets "(FA)" in league mode and his bare
// name otherwise.
QString CPlayer::GetLineEditorName(bool leagueMode, bool markers, int32_t league) const
{
    QString text = GetShortName();
    const CTeam* team = teamAt(g_TeamList, teamId);
    if (!team) {
        if (leagueMode)
            text += tr("  (FA)");
        return text;
    }
    if (leagueMode) {
        // -1 stands for no particular league. For that, or for his own team's league, his present
        // team is named by abbreviation; for another league it is his latest team there by name,
        // and with no such team his name stays bare.
        if (league == -1 || league == team->leagueId) {
            text += tr("  (%1)").arg(team->GetAbbreviation());
        } else if (const CTeam* former = GetLatestTeamInLeague(league)) {
            text += tr("  (%1)").arg(former->GetName());
        }
        return text;
    }
    if (markers)
        text += MarkersText(team);
    return text;
}

QString CPlayer::GetHoverCardTitle() const
{
    // The team text falls back in steps: his team, then the organisation that FranchiseId names,
    // then "FA". The league in brackets is filled in only when he has a team.
    const CTeam* team = teamAt(g_TeamList, teamId);
    QString teamText;
    if (team)
        teamText = team->GetAbbreviation();
    else if (const CTeam* organisation = teamAt(g_TeamList, FranchiseId))
        teamText = organisation->GetAbbreviation();
    else
        teamText = tr("FA");
    const QString leagueText = team ? QStringLiteral("(") + leagueAbbreviation(team->leagueId) + QStringLiteral(")")
                                    : QString();
    // The roster marks, in their fixed order; all but the rookie and trading-block marks need his team.
    QString markers;
    // Rookie status is judged per league, so a player without a team is judged by the league of
    // his organisation. With neither, there is no league to ask about and no mark.
    const CTeam* leagueTeam = team ? team : teamAt(g_TeamList, FranchiseId);
    if (leagueTeam && IsRookie(leagueTeam->leagueId))
        markers += tr(" * ");
    if (team) {
        if (team->captain == id)
            markers += tr(" (C)");
        else if (team->firstAlternateCaptain == id || team->secondAlternateCaptain == id)
            markers += tr(" (A)");
    }
    if (IsOnTradingBlock())
        markers += tr(" (TB)");
    if (team) {
        // value() with a null default covers a league id outside the list; the foreigner mark is
        // then left out.
        const CLeague* league = g_LeagueList.value(team->leagueId, nullptr);
        if (team->IsProspect(this))
            markers += tr(" (P)");
        if (league && league->IsPlayerForeigner(this, team))
            markers += tr(" (F)");
        if (IsOverAgePlayer(team))
            markers += tr(" (OA)");
        if (Position == POSITION_GOALIE && StreakCounter > 0)
            markers += tr(" (H%1)").arg(StreakCounter);
    }
    // The marks bring their own leading spaces, so the case without marks has its own format and
    // leaves no gap before the comma. The multi-string arg() fills all places in one pass, so a
    // "%1" inside a name would not be filled in by mistake.
    if (markers.isEmpty())
        return tr("%1 %2, %3 %4").arg(GetPlayablePositionsText(), GetFullName(), teamText, leagueText);
    return tr("%1 %2 %3, %4 %5").arg(GetPlayablePositionsText(), GetFullName(), markers, teamText, leagueText);
}

QString CPlayer::GetHoverCardLine() const
{
    // The two formats differ in one word, "Shoots" for skaters and "Catches" for goalies, but are
    // whole sentences so that a translator can reorder the parts.
    const QString format = IsSkater() ? tr("Age %1 | Shoots: %2 | %3 - %4") : tr("Age %1 | Catches: %2 | %3 - %4");
    return format.arg(QString::number(GetAge()), shootsWord(Shoots), GetHeightText(), GetWeightText());
}

QString CPlayer::GetTopBarInfo() const
{
    QString teamText;
    // Same order of fallback as in GetHoverCardTitle, but with full names, and with retirement
    // told apart from free agency: either retirement flag is enough.
    if (const CTeam* team = teamAt(g_TeamList, teamId))
        teamText = team->GetFullName();
    else if (const CTeam* organisation = teamAt(g_TeamList, FranchiseId))
        teamText = organisation->GetFullName();
    else  // a retired player's line does not call him a free agent, as his details do not
        teamText = retired || InRetiredList ? tr("Retired") : tr("Free Agent");
    const QString salary = moneyToString(GetCurrentSalary(false, false));
    return tr("%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7")
        .arg(GetPlayablePositionsText(), teamText, shootsWord(Shoots), QString::number(GetAge()), GetHeightText(),
             GetWeightText(), salary);
}

// Wraps GetTopBarInfo() in a link that leads to his team, not to the player. teamId is written as
// it stands, also when he has no team.
QString CPlayer::GetTopBarLink() const
{
    return QStringLiteral("<a href=team#") + QString::number(teamId) +
           QStringLiteral(" style=\"color: #FEFEF4;font-family: Roboto; font-size: 18px;text-decoration:none\">") +
           GetTopBarInfo() + QStringLiteral("</a>");
}

// Returns a reference into a ring shared by all players, not one per player. The text stays valid
// through two further calls; the third overwrites it.
const QString& CPlayer::GetHeadlineLink() const
{
    static TextRing<3> ring;
    QString name = tr("%1 %2 #%3").arg(GetFirstName(), GetLastName(), QString::number(JerseyNumber));
    if (retired)
        name += tr(" (Retired)");
    QString& result = ring.take();
    result = QStringLiteral("<a href=player#") + QString::number(id) +
             QStringLiteral(" style=\"color: #FEFEF4;font-family: Roboto; font-size: 30px;text-decoration:none\">") +
             name + QStringLiteral("</a>");
    return result;
}

// The job picks the target: "player_career#" for a person whose job is player, "personal#" for
// anyone else. The reference points into a ring of five, so it lasts through four further calls.
const QString& CPlayer::GetCareerLink() const
{
    static TextRing<5> ring;
    QString& result = ring.take();
    result = (job == JOB_PLAYER ? QStringLiteral("<a href=player_career#") : QStringLiteral("<a href=personal#")) +
             QString::number(id) + QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">") +
             GetPositionShort(false) + QStringLiteral(" ") + GetFullName() +
             QStringLiteral(" #%1").arg(JerseyNumber) + QStringLiteral(" ") + QStringLiteral("</a>");
    return result;
}

// Keeps its own ring of five, so calls to GetCareerLink or GetHeadlineLink do not use up its
// slots.
const QString& CPlayer::GetGameLink(bool fullName) const
{
    static TextRing<5> ring;
    QString& result = ring.take();
    result = QStringLiteral("<a href=player_game#") + QString::number(id) +
             QStringLiteral(" style=\"color: #B2C2F0;text-decoration:none;font-weight:bold\">") +
             (fullName ? GetFullName() : GetShortName()) + QStringLiteral("</a>");
    return result;
}

QString CPlayer::GetMatchLabelText(bool fullName, bool goalie, bool ratings) const
{
    // Taken as a copy, so the label does not depend on the ring slot once the link has been
    // fetched.
    const QString link = GetGameLink(fullName);
    // The caller's flag decides, not Position, and it wins over ratings when both are set. With
    // neither flag the label is the bare link.
    if (goalie)
        return tr("%1 (GF: %2 / SF: %3)").arg(link, timeOnIceText(GameEnduranceLeft), timeOnIceText(GameEnergy));
    if (ratings)
        return tr("%1 (%2 / %3 / %4)")
            .arg(link, QString::number(roundedHalfUp(GameRating)), QString::number(roundedHalfUp(GameOffensiveRating)),
                 QString::number(roundedHalfUp(GameDefensiveRating)));
    return link;
}

// ---------------------------------------------------------------------------------------------------------
// Injury, condition and happiness

QString CPlayer::GetInjuryStateText() const
{
    // Three outcomes: no injury, recovering, or still out. Within recovery the stage decides:
    // stage 2 reads "(Game Available)", stage 3 "(Game Unavailable)". GetInjuryIcon draws its line
    // at the same stage.
    if (!isInjured(*this))
        return tr("Ok");
    // In the recovery phase: a torn ligament on its way back is no minor injury, so the phase is named for what
    // it is.
    if (isMinorInjury(*this))
        return tr("Recovering") + (InjuryStage < 3 ? tr(" (Game Available)") : tr(" (Game Unavailable)"));
    return tr("Major Injury") + tr(" (Game Unavailable)");
}

QString CPlayer::GetInjuryStatusText() const
{
    if (!isInjured(*this))
        return QString();
    // Recovery is reported by its level and the days are left out, so this test has to come before
    // the day counts.
    if (isMinorInjury(*this))
        return tr("Recovering, Level %1").arg(InjuryStage);
    // The injured-reserve count runs beside the injury's own, so both are shown, as in "Out, 12
    // days; IRL 5 days left".
    if (RosterStatus == 1)
        return tr("Out, %1 days; IRL %2 days left").arg(InjuryDaysLeft).arg(InjuredReserveDaysLeft);
    return tr("Out, %1 days").arg(InjuryDaysLeft);
}

QString CPlayer::GetInjuryDurationText() const
{
    if (!isInjured(*this))
        return QString();
    const uint16_t days = InjuryDaysLeft;
    // The limits are inclusive and the first match wins: 7 days is "Day-to-Day", 8 is "1-2 weeks",
    // 24 is "2-3 weeks", 25 already "1-2 months", and 121 or more "Indefinite".
    if (days <= 7)
        return QStringLiteral("Day-to-Day");
    if (days <= 14)
        return QStringLiteral("1-2 weeks");
    if (days <= 24)
        return QStringLiteral("2-3 weeks");
    if (days <= 60)
        return QStringLiteral("1-2 months");
    if (days <= 90)
        return QStringLiteral("2-3 months");
    if (days <= 120)
        return QStringLiteral("3-4 months");
    return QStringLiteral("Indefinite");
}

QString CPlayer::GetInjuryRegionText() const
{
    if (!isInjured(*this))
        return QString();
    // isInjured has already ruled out a negative id, so the upper bound is the one left to test.
    // The list may also hold a null entry, which ends in the same trace line and empty text.
    const InjuryType* type = InjuryId < g_InjuryTypeList.size() ? g_InjuryTypeList.at(InjuryId) : nullptr;
    if (!type) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetInjuryRegionText - InjuryType -> NULL "));
        return QString();
    }
    const int region = type->body_part;
    QString text;
    // An undisclosed injury returns at once, as there is no body part whose proneness could be
    // given. The other words end in a space to join the bracket, as in "Arm (Fragile)".
    switch (region) {
    case 0: return tr("Undisclosed");
    case 1: text = tr("Arm "); break;
    case 2: text = tr("Leg "); break;
    case 3: text = tr("Torso "); break;
    case 4: text = tr("Head "); break;
    default: break;
    }
    return text + QStringLiteral("(") + GetProneText(region) + QStringLiteral(")");
}

// Region numbers are those of InjuryType::body_part, 1 to 4; any other number gives an empty text.
QString CPlayer::GetProneText(int32_t region) const
{
    uint16_t value = 0;
    switch (region) {
    case 1: value = ProneArm; break;
    case 2: value = ProneLeg; break;
    case 3: value = ProneTorso; break;
    case 4: value = ProneHead; break;
    default: return QString();
    }
    // A higher value means he is hurt more easily: 17 and up Fragile, 13 to 16 Vulnerable, 9 to 12
    // Normal, 5 to 8 Durable, 4 and below Sturdy. The tests run from the top down, so their order
    // matters.
    if (value > 16)
        return tr("Fragile");
    if (value > 12)
        return tr("Vulnerable");
    if (value >= 9)
        return tr("Normal");
    if (value >= 5)
        return tr("Durable");
    return tr("Sturdy");
}

QString CPlayer::GetConditionText() const
{
    // The closing percent sign has no digit after it, so arg() leaves it in the text.
    return QStringLiteral("%1%").arg(Condition);
}

QString CPlayer::GetFitnessText() const
{
    return QStringLiteral("%1%").arg(Fitness);
}

// One reading of a player's health for every list that shows it (the roster, the lines editor, the sort): an injured
// player whose injury lets him play, by the game's own dressing test, is day-to-day; any other injured player is
// out, whatever stage his recovery has reached.
QString CPlayer::GetHealthText() const
{
    // Skaters are measured by Condition and goalies by Fitness. playerHealthOrder makes the same
    // choice, and the two must change together or a list would sort by something other than what
    // it shows.
    if (!isInjured(*this))
        return IsSkater() ? GetConditionText() : GetFitnessText();
    return IsGameAvailable() ? QStringLiteral("DTD") : QStringLiteral("0%");
}

// The sort key behind GetHealthText: its percentage for a healthy player, 100 for "DTD" and 0 for
// "0%". A day-to-day player thus ties with one at 100 and comes ahead of a healthy one at 90.
int playerHealthOrder(const CPlayer& player)
{
    if (!isInjured(player))
        return player.IsSkater() ? int(player.Condition) : int(player.Fitness);
    // Day-to-day sorts with the fully fit, as he may play; the others are out.
    return player.IsGameAvailable() ? 100 : 0;
}

QString CPlayer::GetHappinessText() const
{
    QString text = CPerson::GetHappinessText();
    // Two values to a row, as with the position ratings; the smaller limit guards against a count
    // larger than the stored data.
    const int rows = std::min<int>(HappinessModifierCount, HappinessModifiers.size() / 2);
    for (int row = 0; row < rows; ++row) {
        // The first value of the row is an index into g_ConcernList; an index outside it yields
        // null and leaves an empty line after the break.
        const Concern* concern = g_ConcernList.value(GetHappinessModifierValue(row, 0));
        text += QStringLiteral("<br>") + (concern ? tr(concern->category.toUtf8().constData()) : QString());
    }
    return text;
}

QString CPlayer::GetAbsenceText() const
{
    if (Absences.isEmpty())
        return QString();
    // The first absence in the list alone decides the text; later ones are not looked at.
    switch (Absences.first().Kind) {
    case ABSENCE_SUSPENSION: return tr("SUS");
    case ABSENCE_VACATION: return tr("VAC");
    case ABSENCE_INTERNATIONAL: return tr("INT");
    case ABSENCE_UNFIT: return tr("UNF");
    default: return QString();
    }
}

QString CPlayer::GetRatingsSummaryText() const
{
    if (!IsSkater())
        return QString();
    // Each of the four groups has exactly seven attributes, which is what the division by 7.0
    // below relies on. Adding or dropping one means changing the divisor too.
    const int offence = Screening + GettingOpen + Passing + Puckhandling + ShootingAccuracy + ShootingRange + OffensiveRead;
    const int defence = Checking + Faceoffs + Hitting + Positioning + ShotBlocking + Stickchecking + DefensiveRead;
    const int physical = Acceleration + Agility + Balance + Speed + Stamina + Strength + Fighting;
    const int mental = Aggression + Determination + Teamplayer + Leadership + Professionalism + Bravery + Temperament;
    auto value = [](int sum) {
        // Dividing by 7.0 keeps the fraction for the rounding: a sum of 95 gives 13.57 and shows
        // 14, where whole-number division would give 13. The rounded value also picks the colour,
        // so number and colour agree.
        const int v = roundedHalfUp(sum / 7.0);
        return QStringLiteral("<FONT COLOR = %1> %2< / FONT>").arg(ratingColorName(v), QString::number(v));
    };
    auto label = [](const char* name) {
        return QStringLiteral("<FONT COLOR = white> %1< / FONT>").arg(tr(name));
    };
    return QStringLiteral("%1:%2   %3:%4   %5:%6   %7:%8")
        .arg(label("OFF"), value(offence), label("DEF"), value(defence), label("PHY"), value(physical), label("MEN"),
             value(mental));
}

QString CPlayer::GetLastFiveText() const
{
    QList<double> ratings;  // newest first
    // Walks back from the end of the list until five ratings are found; null lines are passed over
    // and do not count toward the five. It is generic because skater and goalie lines sit in
    // different lists.
    auto collect = [&ratings](const auto& lines) {
        for (int i = lines.size() - 1; i >= 0 && ratings.size() < 5; --i)
            if (lines.at(i))
                ratings.append(lines.at(i)->gameRating);
    };
    if (IsSkater())
        collect(SkaterStatLines);
    else
        collect(GoalieStatLines);
    if (ratings.isEmpty())
        return QStringLiteral("-/-/-/-/-");
    QString text;
    // Missing games are padded on the left, so the newest rating is always the rightmost. Three
    // games rated a, b, c in order of play come out as "-/-/a/b/c".
    for (int i = ratings.size(); i < 5; ++i)
        text += QStringLiteral("-/");
    // The ratings were collected newest first, so they are read backwards here; the last one, at
    // index 0, gets no slash.
    for (int i = ratings.size() - 1; i >= 0; --i) {
        text += numberText(0, ratings.at(i));
        if (i > 0)
            text += QLatin1Char('/');
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// Icons and pictures

QImage CPlayer::GetDressedIcon(bool force) const
{
    // force skips both tests. Otherwise he must be dressed and not have roster status 5; the null
    // image returned in the other cases means there is no icon to draw.
    if (force || (Dressed && RosterStatus != 5))
        return QImage(skinIconPath("icon_dressed"));
    return QImage();
}

QImage CPlayer::GetInjuryIcon() const
{
    if (!isInjured(*this))
        return QImage();
    // The light icon needs both recovery and a stage of 2 or less, the same cases
    // GetInjuryStateText calls "(Game Available)".
    if (isMinorInjury(*this) && InjuryStage <= 2)
        return QImage(skinIconPath("player_status_lightly_injured"));
    return QImage(skinIconPath("player_status_injured"));
}

// Does not look at the player at all; the caller decides whether he is hot. The same goes for the
// cold icon.
QImage CPlayer::GetHotStatusIcon() const
{
    return QImage(skinIconPath("player_status_hot"));
}

QImage CPlayer::GetColdStatusIcon() const
{
    return QImage(skinIconPath("player_status_cold"));
}

// Tries three sources in turn: his face photo, the jersey picture, then the default portrait.
const QImage& CPlayer::GetPortrait()
{
    // One picture serves all players and the next call overwrites it, so a caller that keeps a
    // portrait must copy it.
    static QImage shared;
    shared = QImage();
    if (is_facegen_available() && get_person_photo(shared, true))
        return shared;
    if (MakeJerseyPicture(shared))
        return shared;
    // The default portrait of his position: the goalie's for a goalie, the skater's for anyone else. Without one
    // loaded the picture stays empty.
    const QImage* fallback = g_PersonWorldServices.defaultPlayerPicture
                                 ? g_PersonWorldServices.defaultPlayerPicture(Position == POSITION_GOALIE)
                                 : nullptr;
    shared = fallback ? *fallback : QImage();
    return shared;
}

// Prefers a picture already in the folder and draws one only when there is none. False means that
// neither worked, and GetPortrait then goes on to the default portrait.
bool CPlayer::MakeJerseyPicture(QImage& picture)
{
    const QString folderPath = pictureFolder();
    const QDir folder(folderPath);
    if (!folderPath.isEmpty()) {
        const QString base = GetPhotoFileName(false);
        // The .png is tried before the .jpg, so it wins when both exist.
        for (const char* extension : {".png", ".jpg"}) {
            if (picture.load(folder.absoluteFilePath(base + QLatin1String(extension))))
                return true;
        }
    }
    const CTeam* team = teamAt(g_TeamList, teamId);
    if (!team)
        return false;
    const QDir jerseys(baseFolder(DUDA_APP_DATA) + QStringLiteral("/graphics/jersey_pics"));
    const QString key = team->GetAbbreviationKey();
    QImage jersey(jerseys.absoluteFilePath(QStringLiteral("%1_road.png").arg(key)));
    if (jersey.isNull())
        return false;
    // The file may load in a palette format, which QPainter cannot paint on; this format also
    // keeps the transparency of the digits.
    jersey = jersey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto digit = [&](int d) { return QImage(jerseys.absoluteFilePath(QStringLiteral("%1_%2_road.png").arg(key).arg(d))); };
    {
        // The inner block ends the painter before the image is copied and saved below.
        QPainter painter(&jersey);
        const int number = JerseyNumber;
        if (number < 10) {
            const QImage one = digit(number);
            // Centres a single digit in a space 24 wide that starts at x = 73: a digit 14 wide is
            // drawn at 73 + 5 = 78.
            painter.drawImage(73 + (24 - one.width()) / 2, 77, one);
        } else {
            // 27 splits into 2 and 7. The tens digit starts at x = 61 and the ones digit follows
            // directly at 61 plus its width, so digit pictures of different widths still meet.
            const QImage tens = digit((number / 10) % 10);
            const QImage ones = digit(number % 10);
            painter.drawImage(61, 77, tens);
            painter.drawImage(61 + tens.width(), 77, ones);
        }
    }
    picture = jersey;
    // The drawn picture is stored beside the other photos. A failed save does not change the
    // result, as the picture is already in hand.
    if (!folderPath.isEmpty())
        picture.save(folder.absoluteFilePath(GetPhotoFileName(true)), "PNG");
    return !picture.isNull();
}

bool CPlayer::ImportPicture(const QString& file)
{
    // Without the face folder hook there is nowhere to import to, and the result is false as for a
    // failed import.
    if (!g_FaceSystemServices.faceFolder)
        return false;
    return ImportPhoto(file, QDir(g_FaceSystemServices.faceFolder()));
}

void CPlayer::DeletePicture()
{
    if (!g_FaceSystemServices.faceFolder)
        return;
    const QDir folder(g_FaceSystemServices.faceFolder());
    // The folder is a local object passed by address, so the pointer is good only for the length
    // of this call.
    DeleteFace(&folder);
}

QString CPlayer::GetFacePicturePath()
{
    // The hook is tested here only for being present; the path returned below is built on the
    // picture folder.
    if (!g_FaceSystemServices.faceFolder)
        return QString();
    // The face system decides from the position whether it renders a goalie.
    const QString fileName = RenderFictionalPicture(true);
    // An empty name means that no picture was rendered. It is caught here because joining it to
    // the folder would give the path of the folder itself.
    if (fileName.isEmpty())
        return QString();
    return QDir(pictureFolder()).absoluteFilePath(fileName);
}
