// The news and letters of a club's management built from text categories: hirings, retirements, dismissals,
// resignations, notices, extensions and job offers.
#include "world/texts/text_engine.h"
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Club news about one of its staff: sent by the club, (club, person) the text objects unless the caller hands
// others, tagged with the league (the club's unless given) and the club.
void postClubStaffNews(const char* generator, CTeam* club, const CPersonal* person, uint8_t level,
                       int32_t title, int32_t body, const TextObjects* objects = nullptr,
                       const CLeague* league = nullptr)
{
    // This guard stands before the message is created, so the posters below may hand on a null
    // club or person unchecked; the only result is a trace line under the generator's name.
    if (!club || !person) {
        traceNewsNotSent(generator, QStringLiteral("no club or staff member"));
        return;
    }
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, level, SenderTeam, club->GetId());
    // The caller's list replaces the default pair entirely, so it must name the club and the
    // person again if the texts need them.
    setCategoryTexts(*m, title, body,
                     objects ? *objects : TextObjects().add(club, TEXT_KIND_TEAM).add(person, TEXT_KIND_PERSON),
                     true);
    // A club may have no league; the news then still goes out, tagged with the club alone.
    if (!league)
        league = leagueOfClub(club);
    if (league)
        m->AddLeague(league->GetId());
    m->AddTeam(club->GetId());
    DeliverMessage(m, false);
}

// The general manager's texts or the head coach's.
void postStaffNewsForPost(const char* generator, CTeam* club, const CPersonal* person, bool generalManager,
                          uint8_t level, int32_t managerTitle, int32_t managerBody, int32_t coachTitle,
                          int32_t coachBody)
{
    // One flag picks title and body together, so the two numbers always come from the same pair.
    // For PostStaffFiredNews, true gives title 153 with body 156, false gives title 299 with body
    // 300.
    postClubStaffNews(generator, club, person, level, generalManager ? managerTitle : coachTitle,
                      generalManager ? managerBody : coachBody);
}

// A club's letter to one person about the club (and, when given, a staff member): the club's league is
// tagged, and the club itself when asked.
struct ClubLetter
{
    // Used only for the trace line when the letter is not sent. The callers fill this struct by
    // position, so swapping neighbours of one type, such as title and body or the last two flags,
    // would still compile.
    const char* generator;
    int32_t title;
    int32_t body;
    bool recordTextId;
    int32_t action;
    // Handed to DeliverMessage. The callers set it for the letters whose action is an answer kind
    // other than None.
    bool important;
    bool tagClub;
};

// The recipient gets the letter, while the person is only named in its texts. A caller writing to
// someone about himself passes the same pointer twice.
void postClubLetter(const ClubLetter& letter, CTeam* club, const CPersonal* recipient, const CPersonal* person,
                    int32_t senderKind, int32_t senderId)
{
    // This also covers a club for which managerOfClub finds nobody: there is no one to write to,
    // so the letter is traced and dropped. A null person is allowed.
    if (!club || !recipient) {
        traceNewsNotSent(letter.generator, QStringLiteral("no club or recipient"));
        return;
    }
    Message* m = newLetter(*recipient, CategoryGeneralNews, senderKind, senderId, letter.action);
    TextObjects objects;
    objects.add(club, TEXT_KIND_TEAM);
    // Without a person the texts get the club as their single object, as in the head coach
    // retirement letter.
    if (person)
        objects.add(person, TEXT_KIND_PERSON);
    setCategoryTexts(*m, letter.title, letter.body, objects, letter.recordTextId);
    if (const CLeague* league = leagueOfClub(club))
        m->AddLeague(league->GetId());
    if (letter.tagClub)
        m->AddTeam(club->GetId());
    DeliverMessage(m, letter.important);
}

}  // namespace

void PostManagerHiredNews(CTeam* club, CPersonal* manager, CLeague* league)
{
    // The helper would look the league up as well, but only for its tag. Here it is needed
    // earlier, as the third object of the texts.
    if (!league)
        league = leagueOfClub(club);
    const TextObjects objects =
        TextObjects().add(club, TEXT_KIND_TEAM).add(manager, TEXT_KIND_PERSON).add(league, TEXT_KIND_LEAGUE);
    // The numbers after the person are level, title and body, so this is level 3 with title 3 and
    // body 2.
    postClubStaffNews("PostManagerHiredNews", club, manager, 3, 3, 2, &objects, league);
}

void PostManagementHiredNews(CTeam* club, CPersonal* person, bool generalManager)
{
    // After the level come the general manager's title and body, then the head coach's: 157 and
    // 158, or 307 and 308.
    postStaffNewsForPost("PostManagementHiredNews", club, person, generalManager, 3, 157, 158, 307, 308);
}

void PostJobApplicationNews(CTeam* club, CPersonal* manager)
{
    postClubStaffNews("PostJobApplicationNews", club, manager, 2, 161, 162);
}

void PostHeadCoachRetiredNews(CTeam* club, CPersonal* coach)
{
    postClubStaffNews("PostHeadCoachRetiredNews", club, coach, 2, 224, 225);
}

void PostGeneralManagerRetiredNews(CTeam* club, CPersonal* manager)
{
    postClubStaffNews("PostGeneralManagerRetiredNews", club, manager, 2, 226, 227);
}

void PostStaffFiredNews(CTeam* club, CPersonal* person, bool generalManager)
{
    postStaffNewsForPost("PostStaffFiredNews", club, person, generalManager, 3, 153, 156, 299, 300);
}

void PostManagerResignedNews(CTeam* club, CPersonal* manager)
{
    postClubStaffNews("PostManagerResignedNews", club, manager, 3, 309, 310);
}

void PostManagerOnNoticeNews(CTeam* club, CPersonal* person, bool generalManager)
{
    postStaffNewsForPost("PostManagerOnNoticeNews", club, person, generalManager, 2, 301, 302, 303, 304);
}

void PostLosingStreakNews(CTeam* club, CPersonal* headCoach, CPersonal* generalManager)
{
    // Both people are added under the same kind, the head coach first and the general manager
    // second.
    const TextObjects objects = TextObjects()
                                    .add(club, TEXT_KIND_TEAM)
                                    .add(headCoach, TEXT_KIND_PERSON)
                                    .add(generalManager, TEXT_KIND_PERSON);
    // The title has the higher number here, 316, and the body 315. The head coach is also the
    // person the helper checks, so without him nothing is posted.
    postClubStaffNews("PostLosingStreakNews", club, headCoach, 2, 316, 315, &objects);
}

void PostGeneralManagerFiredNews(CTeam* club, CPersonal* manager)
{
    // The sender id is worked out before postClubLetter can check the club, hence the test for
    // null. The -1 never reaches a message, because the helper returns first in that case.
    postClubLetter({"PostGeneralManagerFiredNews", 154, 155, true,
                    letterAction(InboxAnswerKind::None), false, false}, club, manager, manager,
                   SenderTeam, club ? club->GetId() : -1);
}

void PostStaffExtensionRequestMessage(CTeam* club, CPersonal* staff)
{
    // The staff member's id is read while the arguments are built, before the helper's own guard
    // runs, so he must be checked here. The club is left to the helper.
    if (!staff) {
        traceNewsNotSent("PostStaffExtensionRequestMessage", QStringLiteral("no staff member"));
        return;
    }
    // The staff member is the sender and the subject; the recipient is the club's manager, who has
    // to answer.
    postClubLetter({"PostStaffExtensionRequestMessage", 317, 318, true,
                    letterAction(InboxAnswerKind::StaffExtensionRequest), true, true},
                   club, managerOfClub(club), staff, SenderStaff, staff->GetId());
}

void PostHeadCoachRetiredMessage(CTeam* club)
{
    // The one letter here that names no person and passes false for recordTextId.
    postClubLetter({"PostHeadCoachRetiredMessage", 583, 584, false,
                    letterAction(InboxAnswerKind::None), false, true}, club,
                   managerOfClub(club), nullptr, SenderTeam, club ? club->GetId() : -1);
}

void PostManagerExtensionOfferMessage(CTeam* club, CPersonal* manager)
{
    postClubLetter({"PostManagerExtensionOfferMessage", 159, 160, true,
                    letterAction(InboxAnswerKind::ManagerExtensionOffer), true, false},
                   club, manager, manager, SenderTeam, club ? club->GetId() : -1);
}

void PostManagerContractEndedMessage(CTeam* club, CPersonal* manager)
{
    // This letter has fixed wording instead of category texts, so it does not pass through
    // postClubLetter and needs its own check.
    if (!club || !manager) {
        traceNewsNotSent("PostManagerContractEndedMessage", QStringLiteral("no club or manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderTeam, club->GetId(),
                           letterAction(InboxAnswerKind::None));
    // Title and body are set directly below, so no category text number belongs to this message.
    m->textId = -1;
    m->SetTitle(QCoreApplication::translate("QObject", "Your contract has run out"));
    // The club's link text is filled in after translation, so each translated sentence must keep
    // the %1.
    m->SetBody(QCoreApplication::translate(
                   "QObject", "Your contract with the %1 has run out without an extension, so you are no longer "
                              "their general manager. Clubs looking for a manager may write to you with an offer; "
                              "MANAGER > Available Jobs lists the posts open to you.")
                   .arg(club->GetLinkText(true, false, false, false)));
    if (const CLeague* league = leagueOfClub(club))
        m->AddLeague(league->GetId());
    // Nothing in it asks for an answer: the run's stop of a released manager opens the inbox on it.
    DeliverMessage(m, false);
}

void PostJobOfferMessage(CTeam* club, CPersonal* person)
{
    // The club is the one making the offer; it signs the letter, and the person is both recipient
    // and text object.
    postClubLetter({"PostJobOfferMessage", 305, 306, true,
                    letterAction(InboxAnswerKind::JobOffer), true, false}, club, person, person,
                   SenderTeam, club ? club->GetId() : -1);
}
