// The owner's end-of-season letter on the board's confidence: the season judged against its objective, the
// owner's long-term view, and the frame of the new season.
#include "news/board_news.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// How the club's season ended, as the fragments see it.
struct Outcome {
    bool playoffs = false;
    int32_t finish = -1;  // with playoffs: 0 champion .. 4 round of sixteen, -1 not in the bracket, 99 other
    bool leader = false;  // without playoffs: the standings leader counts as the champion
    uint16_t band = 5;
    int32_t relegation = -1;  // the rules' relegation index, -1 without relegation
    // The round the bracket opens with. A club whose last round equals it has won nothing in the
    // playoffs, so the fragments that test it then leave out the round won before.
    int32_t firstRound = 0;
    // Names as they go into the letter: t is the playoff tournament without its year, ru the club
    // that the champion's fragments name as the beaten opponent, the rest the tournament's own
    // round names. A round name may be empty, and then generic wording such as "the semifinals" is
    // used.
    QString t, ru, r16, qf, sf, f;
};

QString teamFullName(const CTeam* team)
{
    // A null club gives an empty name, and named2() takes an empty name as a reason for its plain
    // wording.
    return team ? team->GetFullName() : QString();
}

// One judged season. The fragment is glued directly to the open end of objectiveSentence(), so it
// brings its own leading space or full stop; the verdict, 1 best to 5 worst, goes on to
// boardLongTermText().
struct Judgement {
    QString fragment;
    uint16_t verdict;
};

// "%1 ... %2" filled with the round names when every name it needs is given, else the plain form.
QString named(const QString& name, const QString& withName, const QString& plain)
{
    // The plain text is returned untouched, so it must have no open placeholder left. With the
    // name "Conference Finals" the first text gets it in place of %1; with an empty name the
    // reader sees the generic round.
    return name.isEmpty() ? plain : withName.arg(name);
}

QString named2(const QString& a, const QString& b, const QString& withNames, const QString& plain)
{
    // One missing name is enough to drop both. The two-argument arg() fills both places in one
    // pass, so a percent sign with a digit inside a name is not taken for a placeholder.
    return a.isEmpty() || b.isEmpty() ? plain : withNames.arg(a, b);
}

// The fragments from here to kDecentPath are shared between several goals. They open with a full
// stop or with " and" because they continue the objective sentence, which has no end of its own.
const QString kLeaderComplete = QStringLiteral(
    ". You have not only achieved this objective but also won the Championship. Your team has been outstanding and "
    "the season was a complete success.");
const QString kBrilliant = QStringLiteral(
    ". You have not only achieved this objective but also made significant progress and developed a great team. "
    "This was a brilliant season.");
const QString kPromisingProgress = QStringLiteral(
    ". You have achieved this objective, the team has made significant progress in the last season. This was a very "
    "promising season.");
const QString kGoodPath =
    QStringLiteral(" and your are on a good path with rebuilding the team. This was a promising season.");
const QString kDecentPath = QStringLiteral(
    " and your are on a decent path with rebuilding the team but you still have to improve the team.");

QString rebuildBand5(int32_t relegation)
{
    // A negative index means the rules have no relegation, so there was no drop to escape and the
    // text speaks of missing progress. From 0 up, the last band counts as a narrow escape.
    return relegation < 0 ? QStringLiteral(" but there was no progress in the last season. You really need to improve "
                                           "the team this season.")
                          : QStringLiteral(" and you have reached the objective, but it was close. You really need to "
                                           "improve the team in the new season.");
}

// The rebuilding fragments of a club outside the bracket, by its band.
QString rebuildOutside(const Outcome& o)
{
    // Bands 1 to 3 share one text here: the club missed the bracket, so a good rank earns no more
    // than a promising season. The verdict is set by the caller, which rates the same band
    // differently for goals 3 and 4.
    if (o.band <= 3)
        return kGoodPath;
    if (o.band == 4)
        return kDecentPath;
    return rebuildBand5(o.relegation);
}

QString championOfGoal1(const Outcome& o)
{
    // Serves goals 1 and 2 alike. The plain form needs the opponent as well, so it is filled here
    // before the call, as named2() hands it back unchanged.
    return named2(o.f, o.ru,
                  QStringLiteral(". You have not only achieved this objective but also won the %1 against %2. The "
                                 "season was a complete success."),
                  QStringLiteral(". You have not only achieved this objective but also won the finals against %1. "
                                 "The season was a complete success.")
                      .arg(o.ru));
}

// The reached-round fragments of goals 3 and 4.
QString reachedOfGoal3(const Outcome& o)
{
    // Called for finishes 1 to 4, counted back from the title: 1 lost the final, 2 a semifinal, 3
    // a quarterfinal. Both wordings of a round contain the tournament's name, so the choice is
    // written out instead of going through named().
    switch (o.finish) {
    case 1:
        return o.f.isEmpty() ? QStringLiteral(". You have not only achieved this objective but also reached the finals "
                                              "of the %1. This season was a huge success.")
                                   .arg(o.t)
                             : QStringLiteral(". You have not only achieved this objective but also reached the %1 of "
                                              "the %2. This season was a huge success.")
                                   .arg(o.f, o.t);
    case 2:
        return o.sf.isEmpty() ? QStringLiteral(". You have not only achieved this objective but also reached the "
                                               "semifinals of the %1. This season was a great success.")
                                    .arg(o.t)
                              : QStringLiteral(". You have not only achieved this objective but also reached the %1 "
                                               "of the %2. This season was a great success.")
                                    .arg(o.sf, o.t);
    case 3:
        return o.qf.isEmpty() ? QStringLiteral(". You have not only achieved this objective but also reached the "
                                               "quarterfinals of the %1. This was a very successful season.")
                                    .arg(o.t)
                              : QStringLiteral(". You have not only achieved this objective but also reached the %1 "
                                               "of the %2. This was a very successful season.")
                                    .arg(o.qf, o.t);
    default:
        return QStringLiteral(". You have not only achieved this objective but also reached the %1. This was a very "
                              "successful season.")
            .arg(o.t);
    }
}

// Looks up the season in a table of goal by finish. The verdict comes from the playoff run, not
// from the standings, apart from a goal 3 club outside the bracket and a finish of 99, which both
// use the band. The same run counts for more under a modest goal: a lost quarterfinal is verdict 3
// for goals 0 and 1, 2 for goal 2, and 1 for goals 3 and 4.
Judgement withPlayoffs(uint16_t goal, const Outcome& o)
{
    // Prefix for goals 1 and 2, whose objective was the playoffs themselves. It is filled with the
    // tournament's name before the round texts are appended, so their own %1 is not affected.
    const QString reachedT = QStringLiteral(" and you have reached the %1").arg(o.t);
    switch (goal) {
    case 0:
        switch (o.finish) {
        case 0:
            return {named2(o.f, o.ru,
                           QStringLiteral(". You have achieved this objective by winning the %1 against %2. The season "
                                          "was a complete success."),
                           QStringLiteral(". You have achieved this objective by winning the finals against %1. The "
                                          "season was a complete success.")
                               .arg(o.ru)),
                    1};
        case 1:
            // A bracket that opens with the final holds no semifinal, so there is no earlier win
            // to mention. In a larger one the semifinal was won on the way, and both rounds are
            // named.
            if (o.firstRound == ROUND_FINAL)
                return {named(o.f,
                              QStringLiteral(". Although you have not won the championship, you have almost succeeded "
                                             "and reached the %1."),
                              QStringLiteral(". Although you have not won the championship, you have almost succeeded "
                                             "and reached the finals.")),
                        2};
            return {named2(o.sf, o.f,
                           QStringLiteral(". Although you have not won the championship, you have almost succeeded, won "
                                          "the %1 and reached the %2."),
                           QStringLiteral(". Although you have not won the championship, you have almost succeeded, won "
                                          "the semifinals and reached the finals.")),
                    2};
        // Two sentences are joined: the round that was lost, then either the round won before it
        // or, if the semifinal was the opening round, a harsher closing line. The two names are
        // tested separately, so one round may be named and the other generic.
        case 2:
            return {named(o.sf, QStringLiteral(" but you have lost in the %1."),
                          QStringLiteral(" but you have lost in the semifinals.")) +
                        (o.firstRound == ROUND_SEMI_FINALS
                             ? QStringLiteral(" The season was disappointing.")
                             : named(o.qf, QStringLiteral(" The season was not successful, but at least we have won the %1."),
                                     QStringLiteral(" The season was not successful, but at least we have won the "
                                                    "quarterfinals."))),
                    3};
        case 3:
            return {named(o.qf, QStringLiteral(" but you have lost in the %1."),
                          QStringLiteral(" but you have lost in the quarterfinals.")) +
                        (o.firstRound == ROUND_QUARTER_FINALS
                             ? QStringLiteral(" The season was very disappointing.")
                             : named(o.r16, QStringLiteral(" The season was a disappointment, but at least we have won the %1."),
                                     QStringLiteral(" The season was a disappointment, but at least we have won the "
                                                    "round of sixteen."))),
                    3};
        case 4:
            return {named(o.r16, QStringLiteral(" but you have lost in the %1. The season was very disappointing."),
                          QStringLiteral(" but you have lost in the round of sixteen. The season was very disappointing.")),
                    4};
        case -1:
            return {QStringLiteral(" but you have not even reached the playoffs. The season was a complete failure."), 5};
        default: break;
        }
        break;
    // Here the playoffs themselves are the objective, so any place in the bracket meets it. The
    // verdict still falls with the round, from 1 for the final over 2 for the semifinal to 3 below
    // that, and missing the bracket gives 5.
    case 1:
        switch (o.finish) {
        case 0: return {championOfGoal1(o), 1};
        case 1:
            if (o.firstRound == ROUND_FINAL)
                return {named(o.f, QStringLiteral(" but lost directly in the %1. Anyway, this was a very successful season."),
                              QStringLiteral(" but lost directly in the finals. Anyway, this was a very successful season.")),
                        1};
            return {named2(o.sf, o.f, QStringLiteral(". You have won the %1 and reached the %2. This was a very successful season."),
                           QStringLiteral(". You have won the semifinals and reached the finals. This was a very "
                                          "successful season.")),
                    1};
        case 2:
            if (o.firstRound == ROUND_SEMI_FINALS)
                return {reachedT + named(o.sf, QStringLiteral(" but lost directly in the %1. Anyway, this was a successful season."),
                                         QStringLiteral(" but lost directly in the semifinals. Anyway, this was a "
                                                        "successful season.")),
                        2};
            return {reachedT + named2(o.qf, o.sf, QStringLiteral(". You have won the %1 and reached the %2. This was a successful season."),
                                      QStringLiteral(". You have won the quarterfinals and reached the semifinals. This "
                                                     "was a successful season.")),
                    2};
        case 3:
            if (o.firstRound == ROUND_QUARTER_FINALS)
                return {reachedT + named(o.qf, QStringLiteral(" but lost directly in the %1. This was a decent season."),
                                         QStringLiteral(" but lost directly in the quarterfinals. This was a decent season.")),
                        3};
            return {reachedT + named2(o.r16, o.qf, QStringLiteral(". You have won the %1 and reached the %2. This was a successful season."),
                                      QStringLiteral(". You have won the round of sixteen and reached the quarterfinals. "
                                                     "This was a successful season.")),
                    3};
        case 4:
            return {o.r16.isEmpty()
                        ? QStringLiteral(" and you have reached the %1 but lost directly in the round of sixteen. This was "
                                         "a decent season.")
                              .arg(o.t)
                        : QStringLiteral(" and you have reached the %1 but lost directly in the %2. This was a decent season.")
                              .arg(o.t, o.r16),
                    3};
        case -1:
            return {QStringLiteral(" but you have not reached the %1. The season was a disappointment.").arg(o.t), 5};
        default: break;
        }
        break;
    // The owner had merely hoped for the playoffs, so the verdicts are kinder than for goal 1: a
    // lost semifinal gives 1 instead of 2, the two rounds before it 2 instead of 3, and no
    // playoffs 4 instead of 5.
    case 2:
        switch (o.finish) {
        case 0: return {championOfGoal1(o), 1};
        case 1:
            if (o.firstRound == ROUND_FINAL)
                return {reachedT + named(o.f, QStringLiteral(" This was a very successful season, although you lost in the %1."),
                                         QStringLiteral(" This was a very successful season, although you lost in the finals.")),
                        1};
            return {reachedT + named2(o.sf, o.f, QStringLiteral(". You have won the %1 and reached the %2. This was a very successful season."),
                                      QStringLiteral(". You have won the semifinals and reached the finals. This was a "
                                                     "very successful season.")),
                    1};
        case 2:
            if (o.firstRound == ROUND_SEMI_FINALS)
                return {reachedT + named(o.sf, QStringLiteral(" This was a successful season, although you lost directly in the %1."),
                                         QStringLiteral(" This was a successful season, although you lost directly in the "
                                                        "semifinals.")),
                        1};
            return {reachedT + named2(o.qf, o.sf, QStringLiteral(". You have won the %1 and reached the %2. This was a very successful season."),
                                      QStringLiteral(". You have won the quarterfinals and reached the semifinals. This "
                                                     "was a very successful season.")),
                    1};
        case 3:
            if (o.firstRound == ROUND_QUARTER_FINALS)
                return {reachedT + named(o.qf, QStringLiteral(" This was a successful season, although you lost directly in the %1."),
                                         QStringLiteral(" This was a successful season, although you lost directly in the "
                                                        "quarterfinals.")),
                        2};
            return {reachedT + named2(o.r16, o.qf, QStringLiteral(". You have won the %1 and reached the %2. This was a very successful season."),
                                      QStringLiteral(". You have won the round of sixteen and reached the quarterfinals. "
                                                     "This was a very successful season.")),
                    2};
        case 4:
            return {o.r16.isEmpty()
                        ? QStringLiteral(" and you have reached the %1. This was a successful season, although you lost "
                                         "directly in the round of sixteen.")
                              .arg(o.t)
                        : QStringLiteral(" and you have reached the %1. This was a successful season, although you lost "
                                         "directly in the %2.")
                              .arg(o.t, o.r16),
                    2};
        case -1: return {QStringLiteral(" but you didn't make it."), 4};
        default: break;
        }
        break;
    case 3:
    case 4: {
        const bool stay = goal == 4;
        switch (o.finish) {
        case 0:
            if (stay)
                return {QStringLiteral(". You have not only achieved this objective but also won the %1 against %2. The "
                                       "season was a huge success.")
                            .arg(o.f.isEmpty() ? o.t : o.f, o.ru),
                        1};
            return {named2(o.f, o.ru,
                           QStringLiteral(". You have not only achieved this objective but also won the %1 against %2. "
                                          "The season was a huge success."),
                           QStringLiteral(". You have not only achieved this objective but also won the finals against "
                                          "%1. The season was a huge success.")
                               .arg(o.ru)),
                    1};
        case 1:
        case 2:
        case 3: return {reachedOfGoal3(o), 1};
        // The cast is needed because a conditional of two int literals is an int, and brace
        // initialisation refuses to narrow a value not known at compile time to uint16_t.
        case 4: return {reachedOfGoal3(o), uint16_t(stay ? 1 : 2)};
        // The text follows the band, but for goal 4 the verdict is fixed at 3. A club in band 5
        // thus reads that band's text and then the neutral long-term paragraph; under goal 3 its
        // verdict would be 5.
        case -1: return {rebuildOutside(o), stay ? uint16_t(3) : o.band};
        default: break;
        }
        break;
    }
    default: break;
    }
    // Reached with a finish of 99, where the run cannot be told. The fragment stays empty and the
    // standings band stands in as the verdict.
    return {QString(), o.band};
}

// Judges by the final table alone. The leader is tested before the bands under each goal, because
// the first club usually lies in band 1 as well and would otherwise get that band's text, which
// does not speak of a title.
Judgement withoutPlayoffs(uint16_t goal, const Outcome& o)
{
    const uint16_t b = o.band;
    switch (goal) {
    case 0: {
        if (o.leader)
            return {QStringLiteral(" and you have won the Championship. Your team has been outstanding and the season "
                                   "was a complete success."),
                    b};
        static const char* const kFragments[5] = {
            "  but you did not reach this objective. This was a rather decent season, the performance of the team was "
            "not bad but it has far too rarely reached his potential.",
            "  but you did not reach this objective. This was a rather disappointing season, the team has not reached his "
            "potential.",
            " but you did not reach this objective, the performance of the team was inadequate and this was a "
            "disappointing season.",
            " but you did not reach this objective, the performance of the team was alarming and the season was very "
            "disappointing. You really need to improve the team this season.",
            " but you did not reach this objective, the performance of the team was very alarming and the season was a "
            "total disaster."};
        // The index is valid because boardStandingsBand() returns 1 to 5; a band of 0 would read
        // before the array.
        return {QString::fromLatin1(kFragments[b - 1]), b};
    }
    case 1:
    case 2: {
        if (o.leader)
            return {kLeaderComplete, b};
        const bool upperThird = goal == 1;
        switch (b) {
        case 1: return {kBrilliant, b};
        case 2:
            return {upperThird ? QStringLiteral(" and the team has shown a really decent performance. This was a promising "
                                                "season, the team has made significant progress.")
                               : QStringLiteral(" and the team has shown a really good performance. This was a promising "
                                                "season, the team has made significant progress."),
                    b};
        case 3:
            return {upperThird ? QStringLiteral(" and the team has shown a decent performance. This was a quite promising "
                                                "season but you still have to improve the team.")
                               : QStringLiteral(" and the team has shown a good performance. This was a promising season "
                                                "but you have to further improve the team."),
                    b};
        case 4:
            return {QStringLiteral(" but you did not reach this objective, the performance of the team was inadequate and "
                                   "this was a disappointing season."),
                    b};
        default:
            return {QStringLiteral(" but you did not reach this objective, the performance of the team was alarming and "
                                   "the season was very disappointing. You really need to improve the team this season."),
                    b};
        }
    }
    case 3:
    case 4: {
        const bool stay = goal == 4;
        // A leader that had to stay in the league gets verdict 1 outright. For the rebuilding goal
        // the band is used, and it can be 2 for a first place: among five clubs, 1 is not below
        // 0.2 * 5.
        if (o.leader)
            return {kLeaderComplete, stay ? uint16_t(1) : b};
        switch (b) {
        case 1: return {kBrilliant, 1};
        case 2: return {kPromisingProgress, 2};
        case 3: return {kGoodPath, uint16_t(stay ? 2 : 3)};
        case 4: return {kDecentPath, 4};
        // Goal 3 passes -1 to get the no-progress text whatever the rules say, as the narrow
        // escape answers the goal of staying up and not that of rebuilding.
        default: return {stay ? rebuildBand5(o.relegation) : rebuildBand5(-1), 5};
        }
    }
    default: return {QString(), b};
    }
}

// The objective of the season that ended. The rebuilding sentence is left open, like the others, so the fragment
// that follows completes it.
QString objectiveSentence(uint16_t goal, bool playoffs, int32_t relegation, const QString& owner)
{
    switch (goal) {
    case 0: return QStringLiteral("Your objective was to win the Championship");
    case 1:
        return playoffs ? QStringLiteral("Your objective was to reach the playoffs")
                        : QStringLiteral("Your objective was to finish in the upper third of the standings");
    case 2:
        return playoffs ? QStringLiteral("%1 has hoped that it would have been possible to reach the playoffs").arg(owner)
                        : QStringLiteral("Your objective was to finish in the upper half of the standings");
    case 3: return QStringLiteral("Your objective was to rebuild the team");
    case 4:
        // Where the rules have no relegation nobody can go down, so goal 4 is worded like goal 3.
        return relegation >= 0 ? QStringLiteral("Your objective was to stay in the league")
                               : QStringLiteral("Your objective was to rebuild the team");
    default: return QString();
    }
}

}  // namespace

uint16_t boardStandingsBand(int rank, int clubs)
{
    // The borders are compared as doubles because a fifth of the clubs is often not a whole
    // number. With 20 clubs, ranks 1 to 3 are band 1, 4 to 7 band 2, 8 to 11 band 3, 12 to 15 band
    // 4 and the rest band 5.
    const double r = rank;
    const double n = clubs;
    if (r < 0.2 * n)
        return 1;
    if (r < 0.4 * n)
        return 2;
    if (r < 0.6 * n)
        return 3;
    if (r < 0.8 * n)
        return 4;
    return 5;
}

QString boardOwnerName(const CPersonal* owner)
{
    // The capital letter fits because this text opens its sentence wherever a club without an
    // owner can use it: the long-term paragraph, which names him in mid-sentence, is left out
    // then.
    return owner ? owner->GetLinkHtml(LINK_FULL_NAME) : QStringLiteral("The board");
}

// Runs in three steps: collect the club's season into an Outcome, turn it into a Judgement, then
// write the frame of the new season. The goal to be judged is a parameter, while the new objective
// is read from the club further down.
void PostSeasonBoardReview(CPersonal* manager, CTeam* club, uint16_t goal)
{
    if (!manager || !club) {
        traceNewsNotSent("PostSeasonBoardReview", QStringLiteral("no manager or club"));
        return;
    }
    auto* letter = newLetter(*manager, CategoryGeneralNews, SenderTeam, club->GetId(), -1);
    letter->textId = -1;
    letter->SetTitle(QStringLiteral("Board Confidence Update"));

    // A club without an owner still gets its review; the board speaks for him and his confidence is left out.
    const CPersonal* owner = CPersonal::get(club->GetOwner());
    const QString ownerLink = boardOwnerName(owner);
    // The league may be null. Then rules and playoffs are null too, the standings stay empty, the
    // band becomes 5, and the paragraph on deadline and salaries is left out.
    CLeague* league = CLeague::get(club->GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;

    QList<CTeam*> standings;
    // Collects the league's active clubs. Their number is also the base for the bands, so counting
    // an inactive club would shift the borders.
    for (CTeam* team : g_TeamList)
        if (team && league && team->GetLeagueId() == league->m_iId && team->active)
            standings.append(team);
    // Posted at the change of season, after the archive has zeroed the running lines: the clubs rank by the season
    // just archived.
    SortBySeasonEndStandings(standings, rules && rules->StandingsByPercentage, worldCurrentDate().year() - 1);
    const int index = standings.indexOf(club);
    Outcome o;
    // indexOf() counts from 0 and ranks from 1. A club not in the list gets rank 99, which falls
    // into band 5, since 99 reaches 0.8 * clubs for any league of up to 123 clubs.
    o.band = boardStandingsBand(index >= 0 ? index + 1 : 99, standings.size());
    o.relegation = rules ? rules->RelegationLeague : -1;
    o.playoffs = playoffs != nullptr;
    if (playoffs) {
        o.t = playoffs->GetNameWithoutYear().trimmed();
        const int32_t champion = playoffs->GetChampion();
        o.ru = teamFullName(CTeam::get(playoffs->GetChampion(true)));
        o.firstRound = playoffs->m_iFirstRound;
        // The names run forward to the final while finish counts back from the title, so a finish
        // of 1 to 4 matches index 4 - finish: a lost quarterfinal, finish 3, has its name at index
        // 1.
        o.r16 = playoffs->m_sRoundName[0];
        o.qf = playoffs->m_sRoundName[1];
        o.sf = playoffs->m_sRoundName[2];
        o.f = playoffs->m_sRoundName[3];
        const int32_t finish = playoffs->GetFinishingRound(club->GetId());
        // The champion query has the last word over the bracket. Values outside -1 to 4 become 99
        // as well, so 99 is the one number withPlayoffs() can get without having a case for it.
        if (champion == club->GetId())
            o.finish = 0;
        else if (finish == 0)
            o.finish = 99;  // the bracket says champion, the champion query names another club
        else
            o.finish = finish >= -1 && finish <= 4 ? finish : 99;
    } else {
        // first() needs a list that is not empty, hence the test before it. The list was sorted
        // above, so its first entry leads the table.
        o.leader = !standings.isEmpty() && standings.first() == club;
    }

    QString body;
    // In this mode the letter skips the judgement and the long-term view and opens with the new
    // objective. A null world state counts as not historical.
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    if (!historical) {
        const Judgement judged = goal <= 4 ? (o.playoffs ? withPlayoffs(goal, o) : withoutPlayoffs(goal, o))
                                           : Judgement{QString(), o.band};
        body += objectiveSentence(goal, o.playoffs, o.relegation, ownerLink) + judged.fragment;
        if (owner)
            body += QStringLiteral("<br><br>") +
                    boardLongTermText(judged.verdict, owner->confidence)
                        .arg(ownerLink, club->GetLinkText(false, true, false, false));
        body += QStringLiteral("<br><br>");
    }
    body += QStringLiteral("%1 has specified the following objective for the new season: %2")
                .arg(ownerLink, club->GetOwnerGoalText()) +
            QStringLiteral("<br><br>");
    // One payroll in the letter: the cap clause below names the same figure, not the salaries of the players who
    // happen to play for the club today (a second, different sum beside the first). Under a cap it is the cap
    // hits the cap counts; without one the season's salaries, as Finances and the roster name the payroll.
    const bool capped = rules && rules->GetSalaryCap() >= 1;
    // The cap test here is the same as the one for the clause below, so the figure fits the
    // wording: cap hits where a Salary Cap is named, contract salaries where there is none.
    const QString payroll = moneyToString(capped ? club->GetPayroll(true, true, false) : clubContractSalaries(*club));
    body += QStringLiteral("Your budget to achieve this is %1 and the current payroll of your team is %2")
                .arg(moneyToString(club->playerBudget), payroll) +
            QStringLiteral("<br><br>");
    if (rules && league) {
        const QString abbreviation = league->GetAbbreviation();
        // A trading deadline wins when both are set. All three texts end in a comma, as the salary
        // clause completes the sentence.
        if (rules->TradingDeadline)
            body += QStringLiteral("The %1 trading deadline is on %2, ")
                        .arg(abbreviation, dateText(rules->TradingDeadlineDate, false));
        else if (rules->TransferDeadline)
            body += QStringLiteral("The %1 transfer deadline is on %2, ")
                        .arg(abbreviation, dateText(rules->TransferDeadlineDate, false));
        else
            body += QStringLiteral("The %1 has no trading deadline, ").arg(abbreviation);
        // Amounts below 1 mean that there is no limit. The four branches then cover both limits,
        // the floor alone, the cap alone and neither.
        const int32_t cap = rules->GetSalaryCap();
        const int32_t floor = rules->GetSalaryFloor();
        const QString& roster = payroll;
        if (cap >= 1 && floor >= 1)
            body += QStringLiteral("the Salary Cap is %1, the Salary Floor is %2 and your Active Roster Payroll is %3.<br>")
                        .arg(moneyToString(cap), moneyToString(floor), roster);
        else if (floor >= 1)
            body += QStringLiteral("the %1 has no Salary Cap, the Salary Floor is %2 and your Active Roster Payroll is "
                                   "%3.<br>")
                        .arg(abbreviation, moneyToString(floor), roster);
        else if (cap >= 1)
            body += QStringLiteral("the %1 has no Salary Floor, the Salary Cap is %2 and your Active Roster Payroll is "
                                   "%3.<br>")
                        .arg(abbreviation, moneyToString(cap), roster);
        else
            body += QStringLiteral("The %1 has no Salary Cap and no Salary Floor.").arg(abbreviation);
    }
    body += QStringLiteral("<br><br>Good Luck");
    letter->SetBody(body);
    // Every path past the first guard ends here, so a letter once created is also delivered.
    DeliverMessage(letter, false);
}
