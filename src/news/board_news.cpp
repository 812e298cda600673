// The owner's monthly letter on the board's confidence in the general manager.
#include "news/board_news.h"

#include "database/database.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// The season so far, by the standing band and the club's goal. The two "decently" sentences end with the
// on-course clause.
QString firstSentence(uint16_t s, uint16_t g, bool onCourse)
{
    // Built before the switch because two cells of the table return it: band 3 with goal 0 or 1,
    // and band 4 with goal 3 or higher. onCourse changes nothing in the other sentences. The %1
    // stays open for the caller, who fills in the owner's link or "The board".
    const QString decently = QStringLiteral("%1 thinks that this season has progressed decently so far") +
                             (onCourse ? QStringLiteral(", but the team needs to maintain this performance in "
                                                        "order to achieve our goal.")
                                       : QStringLiteral(", but the team needs to improve in order to achieve our "
                                                        "goal."));
    // Goal 0 is the Championship and goal 4 staying in the league, so one band reads harsher the
    // lower the goal number: band 4 is "disappointing" for goal 2 but "decently" for goal 3. The
    // split point between the goals moves from band to band.
    switch (s) {
    case 1:
        return g == 0 ? QStringLiteral("%1 thinks that this season is successful so far and the team plays very well.")
                      : QStringLiteral("%1 thinks that this season is a great success so far and the team is in "
                                       "outstanding shape.");
    case 2:
        return g <= 1 ? QStringLiteral("%1 thinks that this season has proceeded promisingly so far and you should "
                                       "continue with your good work.")
                      : QStringLiteral("%1 thinks that this season has proceeded very promisingly so far, the team "
                                       "plays much better than expected.");
    case 3:
        if (g <= 1)
            return decently;
        return g == 2 ? QStringLiteral("%1 thinks that this season has proceeded quite promising so far, the team "
                                       "appears to be in decent shape.")
                      : QStringLiteral("%1 thinks that this season has proceeded promisingly so far, the team "
                                       "appears to be in good shape.");
    case 4:
        return g <= 2 ? QStringLiteral("%1 thinks that this season has been disappointing so far. The performance "
                                       "of the team needs to improve significanty.")
                      : decently;
    // Takes band 5, as PostMonthlyBoardUpdate() clamps the band to 1 to 5 before calling.
    default:
        if (g <= 1)
            return QStringLiteral("%1 thinks that this season is a complete failure so far, you really need to "
                                  "improve the team significanty.");
        return g == 2 ? QStringLiteral("%1 thinks that this season is very disappointing so far, you really need to "
                                       "improve the team in order to achieve our goal.")
                      : QStringLiteral("%1 thinks that this season is disappointing so far, you really need to "
                                       "improve the team.");
    }
}

// The last few weeks and the record clause (%1 the record), the first row that matches.
QString monthParagraph(uint16_t m, uint16_t s, uint16_t g)
{
    // Both halves are set together in each row, and the record's %1 sits in the clause alone, so
    // the caller can fill the joined text with a single arg(). For bands 1 to 5 the rows cover
    // every pair of m and s; a month band outside that range could leave both strings empty.
    QString sentence;
    QString clause;
    // Equal bands have to be tested first. With m and s both 1 the next row would match too, and a
    // pair such as 3 and 3 matches no later row at all.
    if (m == s) {
        sentence = QStringLiteral(" The performance in the last few weeks confirms this impression");
        clause = QStringLiteral(", your record in the last month is %1");
    } else if (m == 1) {
        sentence = QStringLiteral("In the last few weeks, the team plays very well and it would be great to "
                                  "maintain this excellent performance.");
        clause = QStringLiteral(" Your record in the last month is %1.");
    } else if (m == 2 && s == 1) {
        sentence = QStringLiteral("In the last few weeks, the team plays good but you need to ensure that the team "
                                  "remains successful.");
        clause = QStringLiteral(" In the last month your record dropped to %1.");
    } else if (m == 2 && s > 2) {
        sentence = QStringLiteral("In the last few weeks, the team plays promisingly and the team needs to build on "
                                  "this performance.");
        clause = QStringLiteral(" In the last month your record dropped to %1.");
    } else if (m == 3 && s < 3) {
        sentence = QStringLiteral("However, the team plays worse in the last few weeks, the performance has to "
                                  "improve.");
        clause = QStringLiteral(" Your record in the last month has dropped to %1.");
    } else if (m == 3 && s > 3 && g < 2) {
        // The goal splits this case. Goals 0 and 1 are told that a decent month is not enough, so
        // this row must stand before the wider one below. Example: m 3, s 5, g 1 stops here, while
        // g 2 goes on to the next row.
        sentence = QStringLiteral("In the last few weeks the team plays decently, but the team needs to improve "
                                  "even further.");
        clause = QStringLiteral(" The record in the last month is %1.");
    } else if (m == 3 && s > 3) {
        sentence = QStringLiteral("In the last few weeks the team plays decently and is on the right track.");
        clause = QStringLiteral(" Your record in the last month has improved to %1.");
    } else if (m == 4 && s == 5) {
        sentence = QStringLiteral("In the last few weeks, the team has been slightly better, but the performance "
                                  "needs to improve significantly.");
        clause = QStringLiteral(" The record in the last month is %1.");
    } else if (m == 4 && s < 4 && g < 4) {
        // Same pattern as above: goals 0 to 3 are caught here, and the row after it is left with
        // goal 4, whose club hears a milder sentence for the same bands.
        sentence = QStringLiteral("However, the team has not been successful in the last few weeks, the "
                                  "performance needs to improve significantly.");
        clause = QStringLiteral(" Your record in the last month is only %1.");
    } else if (m == 4 && s < 4) {
        sentence = QStringLiteral("However, the team has not been very successful in the last few weeks, the "
                                  "performance of the team needs to improve again.");
        clause = QStringLiteral(" Your record in the last month is only %1.");
    } else if (m == 5 && s == 4) {
        sentence = QStringLiteral("The team shows a very bad performance in the last few weeks, you must change "
                                  "this urgently.");
        clause = QStringLiteral(" Your record in the last month is only %1.");
    } else if (m == 5 && s < 4) {
        sentence = QStringLiteral("However, the team shows a very bad performance in the last few weeks, you must "
                                  "change this urgently.");
        clause = QStringLiteral(" Your record in the last month has dropped to %1.");
    }
    return sentence + clause;
}

}  // namespace

// Both letters use this text: the monthly one passes its own column, the season review the verdict
// of its judgement. The confidence picks the tier from the top down, and the verdict then chooses
// between two wordings. The order of the thresholds matters: 85 fails the test for 91 and stops at
// 81.
QString boardLongTermText(uint16_t verdict, int confidence)
{
    // Verdict 3 is neither good nor bad and therefore gets the plain "From a long-term
    // perspective" wording in every tier. Callers need not tell 1 from 2, or 4 from 5, as the
    // result is the same.
    const bool good = verdict <= 2;
    const bool bad = verdict >= 4;
    if (confidence >= 91)
        return bad ? QStringLiteral("Despite the bad performance in this season, in general, %1 is very happy with "
                                    "your work as General Manager of the %2 and he is sure that you will lead the "
                                    "team to a successful future.")
                   : QStringLiteral("From a long-term perspective, %1 is very happy with your work as General "
                                    "Manager of the %2 and he looks forward to a successful future.");
    if (confidence >= 81)
        return bad ? QStringLiteral("Despite the bad performance in this season, in general, %1 is happy with your "
                                    "work as General Manager of the %2 and he is sure that you are able to bring "
                                    "the team back on track.")
                   : QStringLiteral("From a long-term perspective, %1 is happy with your work as General Manager of "
                                    "the %2 and he looks forward to a successful future.");
    // Last of the contented tiers. Down to 56 the special wording is for a bad season that
    // contradicts the owner's satisfaction; from 55 down it is for a good season that contradicts
    // his worry. Verdict 4 with confidence 56 starts with "Despite the bad performance", and with
    // 55 it starts with "From a long-term perspective".
    if (confidence >= 56)
        return bad ? QStringLiteral("Despite the bad performance in this season, in general, %1 is satisfied with "
                                    "your work as General Manager of the %2 and he thinks that you are able to "
                                    "bring the team back on track.")
                   : QStringLiteral("From a long-term perspective, %1 is satisfied with your work as General "
                                    "Manager of the %2 and he looks forward to a promising future.");
    if (confidence >= 36)
        return good ? QStringLiteral("Despite the good current performance of the team, in general %1 is concerned "
                                     "about your work as General Manager of the %2. You have to sustain the good "
                                     "work of this season.")
                    : QStringLiteral("From a long-term perspective, %1 is concerned about your work as General "
                                     "Manager of the %2. You have to make the necessary changes to get back on "
                                     "track.");
    if (confidence >= 26)
        return good ? QStringLiteral("Despite the good current performance of the team, in general %1 is unhappy "
                                     "about your work as General Manager of the %2. You have to continue the good "
                                     "work of this season.")
                    : QStringLiteral("From a long-term perspective, %1 is unhappy about your work as General Manager "
                                     "of the %2. You have to get the team back on track very soon.");
    return good ? QStringLiteral("Despite the good current performance of the team, in general %1 is very unhappy "
                                 "about your work as General Manager of the %2. You have to sustain the good work "
                                 "of this season.")
                : QStringLiteral("From a long-term perspective, %1 is very unhappy about your work as General "
                                 "Manager of the %2. You better start winning or you have to find a new job.");
}

void PostMonthlyBoardUpdate(CPersonal* manager, CTeam* club, uint16_t standingBand, uint16_t monthBand,
                            const QString& record, bool onCourse)
{
    if (!manager || !club) {
        traceNewsNotSent("PostMonthlyBoardUpdate", QStringLiteral("no manager or club"));
        return;
    }
    // A club without an owner still hears from its board; only the owner's long-term view is left out.
    const CPersonal* owner = CPersonal::get(club->GetOwner());
    // The phrase tables know bands 1 to 5, so 0 becomes 1 and 9 becomes 5. Without this, a stray
    // month band could leave monthParagraph() with empty text and the record would be lost.
    const uint16_t s = std::clamp<uint16_t>(standingBand, 1, 5);
    const uint16_t m = std::clamp<uint16_t>(monthBand, 1, 5);
    // The goal is not clamped. The tables compare it with thresholds, so a value above 4 reads
    // like goal 4.
    const uint16_t g = club->ownersGoal;
    const QString ownerLink = boardOwnerName(owner);
    const QString clubLink = club->GetLinkText(false, true, false, false);

    // The long-term column follows the standing band: a fourth place is bad only for the three ambitious goals.
    uint16_t column = 3;
    // The values 1, 3 and 4 are enough, since boardLongTermText() tests for 2 or less and 4 or
    // more. Band 4 with goal 2 gives column 4, a bad season; with goal 3 it stays at 3 and the
    // wording is neutral.
    if (s <= 2)
        column = 1;
    else if (s == 5 || (s == 4 && g < 3))
        column = 4;

    auto* letter = newLetter(*manager, CategoryGeneralNews, SenderTeam, club->GetId(), -1);
    letter->textId = -1;
    letter->SetTitle(QStringLiteral("Board Confidence Update"));
    // Each part gets its arg() before the parts are joined, because %1 means the owner in the
    // first and the record in the second. Filling the joined text would put the owner's link in
    // both places.
    QString body = firstSentence(s, g, onCourse).arg(ownerLink) + QStringLiteral("<br><br>") +
                   monthParagraph(m, s, g).arg(record) + QStringLiteral("<br><br>");
    // The confidence belongs to the owner, so this test also guards the read through the pointer.
    // Without an owner the letter ends after the month paragraph.
    if (owner)
        body += boardLongTermText(column, owner->confidence).arg(ownerLink, clubLink);
    letter->SetBody(body);
    // Delivery comes last, when title and body are complete; the letter is not touched afterwards.
    DeliverMessage(letter, false);
}
