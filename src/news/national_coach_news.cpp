// The letters of national-team coaching offers to human managers, built from text categories.
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/text_category_news.h"
#include "world/texts/text_engine.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>

namespace {

// Builds the letters that offer a national team to a human manager. Each poster gets a stamped
// letter from nationalTeamLetter, gives up when that returns null, fills title and body from two
// text categories, tags the team and hands the letter to DeliverMessage. Delivery takes ownership,
// so the message must not be used after that call.
constexpr uint8_t kNationalTeamList = 2;

// A letter from the national federation to the manager about the national team; the team is looked up in the
// national-team list.
Message* nationalTeamLetter(const char* generator, const CPersonal* manager, const CTeam* nationalTeam)
{
    // The check comes before newLetter allocates anything, so a caller that gets null has nothing
    // to free and only returns.
    if (!manager || !nationalTeam) {
        traceNewsNotSent(generator, QStringLiteral("no manager or national team"));
        return nullptr;
    }
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderWorld, nationalTeam->GetId(),
                           letterAction(InboxAnswerKind::NationalTeamOffer));
    // A team id does not say which list it belongs to; this field names the national-team list for
    // the id stored as sender.
    m->teamListKind = kNationalTeamList;
    return m;
}

}  // namespace

void PostNationalTeamOfferMessage(CPersonal* manager, CTeam* nationalTeam)
{
    Message* m = nationalTeamLetter("PostNationalTeamOfferMessage", manager, nationalTeam);
    if (!m)
        return;
    setCategoryTexts(*m, 567, 568, TextObjects().add(nationalTeam, TEXT_KIND_TEAM), false);
    m->AddTeam(nationalTeam->GetId());
    DeliverMessage(m, false);
}

void PostNationalCoachOfferMessage(CPersonal* manager, CTeam* nationalTeam)
{
    Message* m = nationalTeamLetter("PostNationalCoachOfferMessage", manager, nationalTeam);
    if (!m)
        return;
    setCategoryTexts(*m, 569, 570, TextObjects().add(nationalTeam, TEXT_KIND_TEAM), false);
    // Appended only after setCategoryTexts, which sets the body. The English sentence is also the
    // lookup key of its translation, so rewording it loses the translated text; the line breaks
    // stay outside the key.
    m->AppendBody(QStringLiteral("<br><br>") +
                  QCoreApplication::translate(
                      "QObject", "You will remain in charge of the team until relieved of your duties by the "
                                 "association, running the team in all international tournaments, Do you accept "
                                 "this prestigious job? "));
    m->AddTeam(nationalTeam->GetId());
    DeliverMessage(m, true);
}

void PostTournamentCoachOfferMessage(CPersonal* manager, CTeam* nationalTeam, const CTournament* tournament)
{
    Message* m = nationalTeamLetter("PostTournamentCoachOfferMessage", manager, nationalTeam);
    if (!m)
        return;
    // The text objects keep only a pointer to this string, so it must be a local that outlives the
    // setCategoryTexts call. A null tournament gives an empty name and the letter is still sent.
    const QString tournamentName = tournament ? tournament->GetNameWithoutYear() : QString();
    setCategoryTexts(*m, 571, 572,
                     TextObjects().add(nationalTeam, TEXT_KIND_TEAM).add(&tournamentName, TEXT_KIND_STRING), false);
    m->AppendBody(QStringLiteral("<br><br>") +
                  QCoreApplication::translate("QObject",
                                              "The job will only last for that tournament, but this is a tremendous "
                                              "honour and a testament to your skill. Do you accept?"));
    m->AddTeam(nationalTeam->GetId());
    DeliverMessage(m, true);
}
