// The Hall of Fame's letters: each lists the retired players of one of the election's lists by their links.
#include "news/hall_of_fame_letters.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/person.h"
#include "world/players/player.h"

namespace {

// Closes the ballot and the runoff letter; the nomination letter does without it. The 4 is typed
// into the text here, as it is in the ballot's limit, so a class of another size means changing
// these sentences by hand.
const char* const kCommitteeSentence =
    "If balloting and runoff elections fail to produce a full class of 4 inductees, the Committee may decide to fill "
    "the empty spots by selecting players who have previously been passed over and have been retired for at least 15 "
    "years.";

// "<br>" and the retired link of every resolvable id of the list, whose entries are `width` values wide.
QString retiredLinks(const QList<int32_t>& list, int width)
{
    QString text;
    // Only the first value of an entry is read, as an index into g_RetiredPlayerList. The bound
    // asks for a whole entry, so a cut-off one at the end is left out: 7 values at width 3 give
    // the entries at 0 and 3, while 6 fails because 8 is not below 7.
    for (int i = 0; i + width - 1 < list.size(); i += width) {
        const int32_t id = list.at(i);
        const CPlayer* player = id >= 0 && id < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(id) : nullptr;
        if (player)
            text += QStringLiteral("<br>") + player->GetLinkHtml(LINK_RETIRED | LINK_FULL_NAME);
    }
    return text;
}

// Common end of the three letters. The action decides which answers inboxAnswers offers under the
// letter, so it has to match the question the body asks.
void postLetter(const char* generator, CPersonal* manager, int32_t action, const QString& title, const QString& body)
{
    if (!manager) {
        traceNewsNotSent(generator, QStringLiteral("no human manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderWorld, -1, action);
    m->textId = -1;
    m->SetTitle(title);
    m->SetBody(body);
    DeliverMessage(m, true);
}

}  // namespace

// Only the suggestions decide whether the letter goes out; with no candidates yet, the first list
// is simply blank. Candidates take three values an entry and suggestions two, so each call must
// pass its own list's width.
void postHofNominationMessage(CPersonal* manager)
{
    const HallOfFame& h = g_HallOfFame;
    if (h.m_lSuggestions.isEmpty())
        return;
    const QString body =
        QStringLiteral("As a member of the Hall of Fame selection committee, you are entitled to nominate one player "
                       "for this year's vote. Your fellow committee members have already submitted their nominees, "
                       "yours is the only submission remaining. This years nominees so far are:<br>") +
        retiredLinks(h.m_lCandidates, 3) + QStringLiteral("<br><br>") +
        QStringLiteral("The research committee has suggested a list of some remaining possibilities for you to "
                       "consider:<br><br>") +
        retiredLinks(h.m_lSuggestions, 2) + QStringLiteral("<br><br>") +
        QStringLiteral("Please let us know which one of them you would like to add.");
    postLetter("postHofNominationMessage", manager, letterAction(InboxAnswerKind::HofNomination),
               QStringLiteral("Select a Hall of Fame Nominee"), body);
}

void postHofBallotMessage(CPersonal* manager)
{
    const HallOfFame& h = g_HallOfFame;
    if (h.m_nCandidateCount == 0 || h.m_lCandidates.isEmpty())
        return;
    const QString body =
        QStringLiteral("Please cast your ballot for Round 1 of this year's Hall of Fame voting. The nominated players "
                       "are: <br>") +
        retiredLinks(h.m_lCandidates, 3) + QStringLiteral("<br><br>") +
        QStringLiteral("You can select up to 4 players, or none at all.") + QStringLiteral("<br><br>") +
        QLatin1String(kCommitteeSentence) + QStringLiteral("<br><br>");
    postLetter("postHofBallotMessage", manager,
               letterAction(InboxAnswerKind::HofVote), QStringLiteral("Hall of Fame Vote"), body);
}

// Shares the HofVote action with the first ballot, so both letters get the same Submit Vote
// answer. The limit comes from OpenPlaces: with 2 places open it reads "up to 2 players". The arg
// call fills that sentence alone, before the names are joined to it, so a percent sign in a name
// is left as it is.
void postHofRunoffMessage(CPersonal* manager)
{
    const HallOfFame& h = g_HallOfFame;
    if (h.m_nCandidateCount == 0 || h.m_lCandidates.isEmpty())
        return;
    const QString body =
        QStringLiteral("The previous Hall of Fame voting has failed to produce a full list of 4 inductees. Please cast "
                       "your ballot for this runoff round. The remaining nominated players are:<br>") +
        retiredLinks(h.m_lCandidates, 3) + QStringLiteral("<br><br>") +
        QStringLiteral("You can select up to %1 players, or none at all.").arg(h.OpenPlaces()) +
        QStringLiteral("<br><br>") + QLatin1String(kCommitteeSentence) + QStringLiteral("<br><br>");
    postLetter("postHofRunoffMessage", manager,
               letterAction(InboxAnswerKind::HofVote), QStringLiteral("Hall of Fame Runoff"), body);
}
