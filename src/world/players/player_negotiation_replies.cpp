// The player's replies in contract talks (what he wants, what bothers him, whether he is ready to sign) and
// whether a restricted player's qualifying offer may be two-way.
#include "world/players/contract_talks.h"

#include "foundation/trace_log.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace {

// Text categories of the replies.
constexpr int32_t kProgressCategory = 17;
constexpr int32_t kFirstReplyCategory = 18;
constexpr int32_t kTwoWayRefusedCategory = 19;
constexpr int32_t kNoProgressCategory = 20;

const QString kBreak = QStringLiteral("<br>");

// The club of the manager the user plays; null without one.
const CTeam* userClub()
{
    // No selected manager, an empty list entry and a manager whose club is not found all give
    // null, so users of the result must test it.
    if (g_CurrentManagerIndex < 0 || g_CurrentManagerIndex >= g_PersonalList.size())
        return nullptr;
    const CPersonal* manager = g_PersonalList.at(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

// The rules' switch that always allows a two-way qualifying offer.
bool rulesAllowTwoWayQualifyingOffer(const LeagueRules& rules)
{
    return rules.ContractLimit15 != 0;
}

// The article before a role name: "an" for the roles whose names begin with a vowel.
QString articleOf(int32_t role)
{
    // The numbers must follow the names playerTypeText gives these roles; a renamed role may need
    // to move to the other case.
    switch (role) {
    case 0:
    case 1:
    case 5:
    case 7:
    case 8:
        return QStringLiteral("an");
    default:
        return QStringLiteral("a");
    }
}

// Everything one reply is built from.
class Reply
{
public:
    // The members are set up in the order they are declared, and the league is looked up from the
    // team member, so team has to stay declared before league. The object keeps references to the
    // player and to the entry in his contract list, so it must not outlive them.
    Reply(CPlayer& player, Contract& offer)
        : p(player), c(offer), team(CTeam::get(offer.TeamId)), league(contracts::leagueOfTeam(team)),
          user(userClub())
    {
    }

    QString build();

private:
    QString category(int32_t id) const
    {
        // The text is chosen with the player, the offering team, its league and the contract as
        // its subjects, and the numbers in this file only pick the category.
        return categoryText(id, &p, TEXT_KIND_PERSON, team, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE, &c,
                            TEXT_KIND_CONTRACT);
    }
    int32_t average() const { return c.GetAverageSalary(false); }
    // Both scores at -1 mark an offer that has not been judged yet; the talks then open with his
    // full demands instead of judging progress.
    bool first() const { return c.Score == -1 && c.PreviousScore == -1; }
    bool progress() const
    {
        // A lower score is a better offer. Going from 15 to 12 is progress; staying at 15 is
        // progress only when the average salary rose above the one last answered. A score below 1
        // counts as progress however often it is asked.
        return c.PreviousScore < 0 || c.Score < c.PreviousScore || c.Score < 1 || c.LastAnsweredAverage < average();
    }
    // Under progress the answered terms are remembered, so that the same terms count as no progress next time.
    void rememberAnswered() { c.LastAnsweredAverage = average(); }
    // This and minorShort exclude each other, as one needs a player who refuses two-way contracts
    // and the other one who accepts them.
    bool twoWayRefused() const { return !p.AcceptsTwoWay && (c.IsTwoWay() || c.TwoWayOffered); }
    bool minorShort() const { return p.AcceptsTwoWay && c.IsTwoWay() && !c.TwoWayAcceptable; }
    // These are the same conditions bridge() complains about, so its text is empty exactly when
    // this holds.
    bool moodsOk() const { return c.LengthMood == 0 && (c.SalaryMood == 0 || c.SalaryMood == 1); }

    QString demand() const
    {
        // The leading space lets this follow a category text as the end of its sentence; want() is
        // the full sentence for places where no such text leads in.
        return QStringLiteral(" %1 and %2 year(s).").arg(moneyToString(c.Demand)).arg(c.DemandedYears);
    }
    QString want() const
    {
        return QStringLiteral("I want %1 and %2 year(s).").arg(moneyToString(c.Demand)).arg(c.DemandedYears);
    }
    QString terminationWish() const
    {
        const int32_t wanted = p.WantedTerminationLeague;
        // He keeps quiet about the clause when the user's own club already plays in the wanted
        // league. The comparison uses the user's club, not the team that made the offer.
        if (wanted == -1 || (user && wanted == user->GetLeagueId()))
            return QString();
        const CLeague* wantedLeague = CLeague::get(wanted);
        if (!wantedLeague)
            return QString();
        return kBreak + QStringLiteral("Additionally I want a %1 termination clause.").arg(wantedLeague->GetAbbreviation());
    }
    // The minor-league salary a two-way offer must reach for him: a twelfth of his demand (up to the next
    // thousand), or the rules' level that satisfies anyone when it is lower.
    int32_t wantedMinorSalary() const
    {
        const LeagueRules* rules = contracts::rulesOfLeague(league);
        // Adding 11999 before the division rounds up: a demand of 1,000,000 gives 84 x 1000 =
        // 84,000, while 1,200,000 gives exactly 100,000. The 64-bit sum cannot overflow on a high
        // demand.
        const int32_t twelfth = int32_t((int64_t(c.Demand) + 11999) / 12000 * 1000);
        const int32_t level = rules ? rules->ContractAmount3 : 0;
        // A level of 0, which is also what a league without rules gets, means there is no upper
        // limit.
        return level > 0 ? std::min(twelfth, level) : twelfth;
    }
    QString minorWish() const
    {
        return minorShort() ? kBreak + QStringLiteral("Additionally I need a minor league salary of at least %1!")
                                           .arg(moneyToString(wantedMinorSalary()))
                            : QString();
    }
    QString roleWish() const;
    QString anyClauseWish() const
    {
        // One clause is named at most, and no-trade comes first. This version asks even when the
        // offer already holds the clause; missingClauseWish asks only for one that is absent.
        if (c.WantsNoTradeClause)
            return kBreak + QStringLiteral("Additionally I want a No Trade Clause!");
        if (c.WantsNoMovementClause)
            return kBreak + QStringLiteral("Additionally I want a No Movement Clause!");
        return QString();
    }
    QString missingClauseWish() const
    {
        if (c.WantsNoTradeClause && !c.NoTradeClause)
            return kBreak + QStringLiteral("Additionally I want a No Trade Clause!");
        if (c.WantsNoMovementClause && !c.NoMovementClause)
            return kBreak + QStringLiteral("Additionally I want a No Movement Clause!");
        return QString();
    }
    QString bridge() const;
    // For a bridge contract this can be empty, namely when length and salary both suit him.
    QString opening() const { return c.BridgeContract ? bridge() : category(kProgressCategory) + kBreak; }
    QString higherMinorSalary() const
    {
        return QStringLiteral("I need a minor league salary of at least %1!").arg(moneyToString(wantedMinorSalary()));
    }
    bool everythingSatisfied() const;

    QString extensionTalks();
    QString offerSheetTalks();
    QString signableTalks();
    QString extensionStatus() const;

    CPlayer& p;
    Contract& c;
    const CTeam* team;
    const CLeague* league;
    const CTeam* user;
};

QString Reply::roleWish() const
{
    // A complaint about the main role hides one about the supplementary role, so he raises one
    // role matter per reply.
    if (c.RoleComplaint) {
        const QString offered = playerTypeText(int16_t(c.MajorRole));
        const QString preferred = playerTypeText(int16_t(c.DemandedRole));
        const QString article = articleOf(c.DemandedRole);
        QString sentence;
        // A fit of 2 brings the firm refusal; any other value brings the milder doubt, which still
        // asks for more money.
        if (p.GetRoleFit(c.MajorRole) == 2)
            sentence = QStringLiteral("I definitely don't want to be in the role of %1 for you.  If you want me to do "
                                      "that, it's really going to cost you. I would prefer to ba %2 %3.");
        else
            sentence = QStringLiteral("I'm not sure I want to be in the role of %1 on this team. I'm going to want "
                                      "more money if you want me to do that. I would prefer to ba %2 %3.");
        return kBreak + sentence.arg(offered, article, preferred);
    }
    if (c.SupplementaryRoleComplaint)
        return kBreak + QStringLiteral("I don't like the offered supplementary role.");
    return QString();
}

QString Reply::bridge() const
{
    QString text;
    if (c.LengthMood != 0)
        text = QStringLiteral("Sorry, but at this point I think a bridge contract is in my best interests, and I'm not "
                              "interesting in changing the duration.");
    // The salary sentence has two forms: it stands alone with an apology, or continues after the
    // one about the duration.
    if (c.SalaryMood != 0 && c.SalaryMood != 1) {
        if (text.isEmpty())
            text = QStringLiteral("Sorry, but I'm already asking for an amount below my market value as a bridge "
                                  "contract.  I definitely won't take less money.");
        else
            text += QStringLiteral(" I'm already asking for an amount below my market value as a bridge contract.  I "
                                   "definitely won't take less money.");
    }
    if (!text.isEmpty())
        text += kBreak;
    return text;
}

bool Reply::everythingSatisfied() const
{
    // The average may exceed his demand, but the years must match exactly: asked for 3, he is not
    // satisfied with 4. Each clause counts only if he wants it, and -1 means he wants no
    // termination clause.
    return c.Demand <= average() && c.DemandedYears == c.GetYearsLeft() && !c.RoleComplaint &&
           !c.SupplementaryRoleComplaint && (!c.WantsNoTradeClause || c.NoTradeClause) &&
           (!c.WantsNoMovementClause || c.NoMovementClause) && (p.AcceptsTwoWay || !c.IsTwoWay()) &&
           (p.WantedTerminationLeague == -1 || p.WantedTerminationLeague == c.TerminationLeague);
}

QString Reply::extensionStatus() const
{
    // A player who becomes unrestricted gets no qualifying offer, so this case leaves before one
    // is worked out.
    if (p.UnrestrictedAtEnd)
        return QStringLiteral("I will become an unrestricted free agent and I'm currently earning %1.")
            .arg(moneyToString(p.GetCurrentSalary(false, false)));
    const int32_t qualifying = league ? p.GetQualifyingOffer(league) : 0;
    const QString salary = moneyToString(p.GetCurrentSalary(false, true));
    // Without a league, or without an amount to offer, the sentence about the qualifying offer is
    // left out. Past this point the league is known to exist.
    if (qualifying < 1)
        return QStringLiteral("I'm a restricted free agent and I'm currently earning %1.").arg(salary);
    if (p.MayGetTwoWayQualifyingOffer(league))
        return QStringLiteral("I'm a restricted free agent and I'm currently earning %1. The minimum qualifying offer "
                              "is %2.")
            .arg(salary, moneyToString(qualifying));
    return QStringLiteral("I'm a restricted free agent and I'm currently earning %1. The minimum qualifying offer is a "
                          "one-way contract with an salary of %2.")
        .arg(salary, moneyToString(qualifying));
}

// This handles a player of the own organisation whom the team may not sign now. The reply goes by
// stage: the first one lists status and demands, one after progress reacts to the terms, and a
// stalled offer gets his demand again.
QString Reply::extensionTalks()
{
    if (first()) {
        if (twoWayRefused())
            return category(kTwoWayRefusedCategory) + demand();
        return extensionStatus() + kBreak + category(kFirstReplyCategory) + kBreak + demand() + terminationWish() +
               minorWish() + anyClauseWish();
    }
    if (progress()) {
        // This may only follow the progress test: once the average is stored, the same salary no
        // longer counts as a raise.
        rememberAnswered();
        if (twoWayRefused())
            return category(kTwoWayRefusedCategory) + demand();
        QString text = opening();
        if (!moodsOk())
            return text + want() + terminationWish() + minorWish() + roleWish() + anyClauseWish();
        // From here on an open point replaces the text instead of adding to it, so a missing
        // clause is what he names even when the minor-league salary is short as well.
        if (minorShort())
            text = higherMinorSalary();
        if (c.WantsNoTradeClause && !c.NoTradeClause)
            text = QStringLiteral("I like your offer but I want a No Trade Clause!");
        else if (c.WantsNoMovementClause && !c.NoMovementClause)
            text = QStringLiteral("I like your offer but I want a No Movement Clause!");
        return text;
    }
    if (minorShort())
        return kBreak + higherMinorSalary();
    return category(kNoProgressCategory) + demand();
}

// The steps are those of extensionTalks, with a heading in front and without the status sentence,
// since the player belongs to another club's talks.
QString Reply::offerSheetTalks()
{
    QString text = QStringLiteral("OFFER SHEET") + kBreak;
    if (first()) {
        if (twoWayRefused())
            return text + category(kTwoWayRefusedCategory) + demand();
        if (minorShort())
            return text + QStringLiteral("I want more money for the minors");
        return text + kBreak + want() + terminationWish() + minorWish() + anyClauseWish();
    }
    if (progress()) {
        rememberAnswered();
        if (twoWayRefused())
            return text + category(kTwoWayRefusedCategory) + kBreak + demand();
        text += category(kProgressCategory) + kBreak;
        if (!moodsOk())
            return text + want() + terminationWish() + minorWish() + roleWish() + anyClauseWish();
        return minorShort() ? higherMinorSalary() : text;
    }
    if (minorShort())
        return text + kBreak + higherMinorSalary();
    return text + category(kNoProgressCategory) + demand();
}

// Here the team may sign him at once, so a reply can end in his consent. An offer he has already
// chosen is answered first, before scores or moods are looked at.
QString Reply::signableTalks()
{
    if (c.ChosenOffer) {
        // The amount shown to the user is the cap hit of the offer, not the average salary the
        // other replies compare.
        const int32_t capHit = int32_t(c.GetCapHit(&p, true, false, false, false, true));
        return QStringLiteral("I prefer your offer so far!") + kBreak +
               QStringLiteral("Offer: %1 and %2 year(s).").arg(moneyToString(capHit)).arg(c.GetYearsLeft());
    }
    if (first()) {
        if (twoWayRefused())
            return category(kTwoWayRefusedCategory) + kBreak + demand();
        return category(kFirstReplyCategory) + kBreak + demand() + terminationWish() + minorWish() + anyClauseWish();
    }
    // The result is kept because rememberAnswered changes what progress() would say afterwards.
    const bool moved = progress();
    // An offer that meets every wish gets the friendly answer even when nothing moved since the
    // last round; without the second test, repeating perfect terms would be answered as a stalled
    // talk.
    if (moved || everythingSatisfied()) {
        if (moved)
            rememberAnswered();
        if (twoWayRefused())
            return category(kTwoWayRefusedCategory) + demand();
        QString text;
        // The score of 30 stands for uneven yearly salaries. It is tested again below so that this
        // complaint is followed by his demands even when length and salary suit him.
        if (c.Score == 30)
            text = QStringLiteral("There is too much variation in the salary structure of this contract. I want a deal "
                                  "where each annual salary is closer to the overall average salary. <br><br>");
        else if (league && league->m_nSeasonPhase == 0 && p.FranchiseId < 0 && c.SalaryMood == 0 && c.LengthMood == 0)
            text = QStringLiteral("Thank you for your offer, it certainly fits my needs. I'm ready to sign this "
                                  "contract and join the ") +
                   (team ? team->GetFullName() : QString()) + QLatin1Char('.');
        else
            text = opening();
        // With the moods right, the text stands alone, or a short minor-league salary takes its
        // place; otherwise his open wishes follow it.
        if (moodsOk() && c.Score != 30)
            return minorShort() ? higherMinorSalary() : text;
        return text + want() + terminationWish() + minorWish() + roleWish() + missingClauseWish();
    }
    // A stalled offer still carries the role complaint, as it may be what holds him back.
    const QString text = minorShort() ? kBreak + higherMinorSalary() : category(kNoProgressCategory) + demand();
    return text + roleWish();
}

// The order of the tests matters. The two special demands come first, as they are no amounts and
// must not reach the replies that print money. Next come talks that are closed, and only then does
// the team's right to sign choose among the three kinds of talks.
QString Reply::build()
{
    if (c.Demand == -99) {
        c.Status = CONTRACT_STATUS_DECLINED;
        return QStringLiteral("I'm not interested to play for %1!").arg(team ? team->GetName() : QString());
    }
    if (c.Demand == -98) {
        c.Status = CONTRACT_STATUS_DECLINED;
        return QStringLiteral("I don't want to renew my contract. I will test the market.");
    }
    // An offer sheet ends with its last round; other offers end here only when he may not
    // negotiate with the user's club. The rounds left then choose between the two wordings.
    if ((user && !p.CanNegotiateWith(user->id)) || (c.OfferSheet && c.RoundsLeft == 0)) {
        QString text = c.RoundsLeft == 0 ? QStringLiteral("I'm not interested in further negotiations!")
                                         : QStringLiteral("Sorry, I'm not interested!");
        // Only a restricted player of the user's own club adds that he waits for offer sheets.
        if (!p.UnrestrictedAtEnd && user && p.FranchiseId == user->id)
            text += kBreak + QStringLiteral("I will wait for offer sheets.");
        return text;
    }
    const bool maySign = team && team->CanSignPlayer(&p, true);
    if (!maySign && c.OwnOrganisation && !c.OfferSheet)
        return extensionTalks();
    // A player of another organisation who cannot be signed and has no offer sheet gives no reply;
    // the caller gets an empty string.
    if (!maySign && !c.OfferSheet)
        return QString();
    if (!maySign)
        return offerSheetTalks();
    return signableTalks();
}

}  // namespace

// Asking for a reply is not a pure query: it can decline the contract and stores the answered
// average. A second call on the same terms can therefore turn a reply about progress into one
// about a stalled talk.
QString negotiationReply(CPlayer* player, int index)
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("negotiationReply - Player -> NULL "));
        return QString();
    }
    // A bad index is handled like a missing player: an empty reply, with a trace line when tracing
    // is on.
    if (index < 0 || index >= player->Contracts.size()) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("negotiationReply - Contract -> NULL "));
        return QString();
    }
    return Reply(*player, player->Contracts[index]).build();
}

bool CPlayer::MayGetTwoWayQualifyingOffer(const CLeague* league) const
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    // Where no rules are found there is nothing to forbid it, so the two-way offer is allowed.
    if (!rules || rulesAllowTwoWayQualifyingOffer(*rules))
        return true;
    const int lastSeason = contracts::seasonYear() - 1;
    int lastSeasonGames = 0;
    int threeSeasonGames = 0;
    // Lines of other leagues are ignored, and several lines of one season add up. With 2024 as
    // last season the three-season sum covers 2022 to 2024; the running season does not count.
    const auto count = [&](int year, int leagueId, int games) {
        if (leagueId != league->GetId())
            return;
        if (year == lastSeason)
            lastSeasonGames += games;
        if (year <= lastSeason && year > lastSeason - 3)
            threeSeasonGames += games;
    };
    if (Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : GoalieSeasonLines)
            if (line)
                count(line->year, line->leagueId, line->gamesPlayed);
    } else {
        for (const SkaterSeasonLine* line : SkaterSeasonLines)
            if (line)
                count(line->year, line->leagueId, line->gamesPlayed);
    }
    // An established player who has not been on waivers since before last season gets a one-way offer.
    const bool established = lastSeasonGames >= 60 && threeSeasonGames >= 180;
    // Seasons of 70, 60 and 62 games, the last being 62, make 192 and establish him; with 50 in
    // the last one he is not, whatever the sum. A player never on waivers has an invalid date if
    // none was set, whose year is 0 and so counts as long ago.
    return !(established && WaiverDate.year() < lastSeason);
}
