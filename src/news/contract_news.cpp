// The news and letters of contract signings and offer sheets, built from text categories.
#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// Closes the body of the three kinds of news item in this file; the letters to managers go out
// without it. It has to be appended after setCategoryTexts, which fills the body.
const char* const kBodyEnd = "<br><br>";

// The qualifying-offer news has texts of its own: categories 50 and 49 tell of an accepted offer sheet.
constexpr int32_t kQualifyingOfferTitle = 51;
constexpr int32_t kQualifyingOfferBody = 52;

// The club that made the offer; null (and a trace line) when the offer or its club is missing.
CTeam* offeringClub(const char* generator, const CPlayer* player, const Contract* offer)
{
    // The club comes from the team id stored in the offer, not from the player, whose own club may
    // be a different one. A missing player also yields null, so callers that get a club back can
    // use player and offer without testing them again.
    CTeam* club = player && offer ? CTeam::get(offer->GetTeamId()) : nullptr;
    if (!club)
        traceNewsNotSent(generator, QStringLiteral("no player, offer or offering club"));
    return club;
}

// The league's offer-sheet news: signed (the offering club alone) or the decision of the holder of the player's
// rights in the offering club's league, who matched the sheet or not (he is named before the offering club).
void postOfferSheetNews(const char* generator, CPlayer* player, const Contract* offer, int32_t title, int32_t body,
                        bool namesRightsHolder)
{
    // offeringClub has already written the trace line when it returns null, so the return below
    // stays silent and the failure is reported once.
    CTeam* offering = offeringClub(generator, player, offer);
    if (!offering)
        return;
    const CLeague* league = leagueOfClub(offering);
    // Rights are kept per league, so the holder is looked up with the id of the offering club's
    // league. Without a league, or for a sheet that was merely signed, he stays null; the news is
    // still sent, and the tag for him further down is skipped.
    CTeam* rightsHolder = namesRightsHolder && league
                              ? CTeam::get(player->GetLeagueRightsTeam(league->GetId()))
                              : nullptr;
    // The league is the sender. If the offering club has no league, the sender id is -1 and the
    // item still goes out.
    Message* m = newNewsItem(CategoryContracts, DeliverToSubscribers, 2, SenderLeague, league ? league->GetId() : -1);
    TextObjects objects;
    objects.add(player, TEXT_KIND_PERSON);
    // The test is on the flag and not on the pointer, so the order of the added objects depends on
    // the kind of news alone. With the flag set, the first team is the rights holder and the
    // second the offering club; testing rightsHolder instead would move the offering club into
    // first place whenever no holder is found.
    if (namesRightsHolder)
        objects.add(rightsHolder, TEXT_KIND_TEAM);
    objects.add(offering, TEXT_KIND_TEAM).add(league, TEXT_KIND_LEAGUE).add(offer, TEXT_KIND_CONTRACT);
    setCategoryTexts(*m, title, body, objects, true);
    m->AppendBody(QString::fromLatin1(kBodyEnd));
    m->AddPlayer(player->GetId());
    if (rightsHolder)
        m->AddTeam(rightsHolder->GetId());
    // The offering club is tagged in both cases. The rights holder's tag needs the null test
    // above, because his id is read from the object.
    m->AddTeam(offering->GetId());
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

// A letter to the manager of the organisation the player leaves for the signing club.
void postPlayerLeftLetter(const char* generator, CPlayer* player, CTeam* signingClub, CTeam* organisation,
                          int32_t title, int32_t body)
{
    // The manager is looked up before the arguments are tested; the organisation itself is not
    // tested by name, since a missing manager is enough to stop the letter.
    CPersonal* manager = managerOfClub(organisation);
    if (!player || !signingClub || !manager) {
        traceNewsNotSent(generator, QStringLiteral("no player, signing club or manager of his organisation"));
        return;
    }
    // The sender is the club that took the player, while the recipient is the manager who lost
    // him. InboxAnswerKind::None is passed as the action, so the letter asks for no answer.
    Message* m = newLetter(*manager, CategoryTransactions, SenderTeam, signingClub->GetId(),
                           letterAction(InboxAnswerKind::None));
    // The player comes first and the signing club second; the organisation losing him is not among
    // the objects, so the text cannot draw on it.
    setCategoryTexts(*m, title, body,
                     TextObjects().add(player, TEXT_KIND_PERSON).add(signingClub, TEXT_KIND_TEAM), false);
    DeliverMessage(m, false);
}

// The player's letter about an offer to the manager of the club that made it.
void postOfferLetter(const char* generator, CPlayer* player, const Contract* offer, int32_t title, int32_t body,
                     int32_t action)
{
    CTeam* offering = offeringClub(generator, player, offer);
    // This runs before offering is tested, so managerOfClub has to accept a null club. The two
    // failures are then handled apart: a missing club was traced by offeringClub, a missing
    // manager is traced here.
    CPersonal* manager = managerOfClub(offering);
    if (!offering)
        return;
    if (!manager) {
        traceNewsNotSent(generator, QStringLiteral("the offering club has no manager"));
        return;
    }
    // The action comes from the caller, because the same letter serves accepted, declined and
    // merely answered offers, and a declined one carries an answer kind of its own.
    Message* m = newLetter(*manager, CategoryContracts, SenderPlayer, player->GetId(), action);
    setCategoryTexts(*m, title, body,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(offering, TEXT_KIND_TEAM)
                         .add(leagueOfClub(offering), TEXT_KIND_LEAGUE)
                         .add(offer, TEXT_KIND_CONTRACT),
                     true);
    DeliverMessage(m, false);
}

}  // namespace

void PostOfferSheetSignedNews(CPlayer* player, const Contract* offer)
{
    // The title category is passed before the body category although its number is the higher one.
    // The player-left letters below number theirs the other way round, so the order of the
    // arguments counts, not the size of the numbers.
    postOfferSheetNews("PostOfferSheetSignedNews", player, offer, 50, 49, false);
}

void PostOfferSheetMatchedNews(CPlayer* player, const Contract* offer)
{
    // True makes the rights holder part of the news. He is the club that took the decision, so
    // both the matched and the unmatched item need him, unlike the signing above.
    postOfferSheetNews("PostOfferSheetMatchedNews", player, offer, 56, 55, true);
}

void PostOfferSheetNotMatchedNews(CPlayer* player, const Contract* offer)
{
    postOfferSheetNews("PostOfferSheetNotMatchedNews", player, offer, 54, 53, true);
}

void PostContractSignedNews(CPlayer* player, CTeam* club, CLeague* league, const Contract* contract)
{
    if (!player || !club) {
        traceNewsNotSent("PostContractSignedNews", QStringLiteral("no player or club"));
        return;
    }
    // The caller may pass a null league, in which case the club's own league is used for the texts
    // and the tag. A league that is passed in wins over the club's.
    if (!league)
        league = leagueOfClub(club);
    // A signing counts as an extension when the contract is flagged OwnOrganisation or has the
    // status CONTRACT_STATUS_NEXT; either is enough. Without a contract it is told as an ordinary
    // signing.
    const bool extension =
        contract && (contract->OwnOrganisation || contract->Status == CONTRACT_STATUS_NEXT);
    Message* m = newNewsItem(CategoryContracts, DeliverToSubscribers, 2, SenderTeam, club->GetId());
    // An extension takes title 7 and body 6, any other signing title 5 and body 4. Both conditions
    // must test the same flag, or a title would be paired with the wrong body.
    setCategoryTexts(*m, extension ? 7 : 5, extension ? 6 : 4,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE)
                         .add(contract, TEXT_KIND_CONTRACT),
                     true);
    m->AppendBody(QString::fromLatin1(kBodyEnd));
    tagPlayerWithClubs(*m, player, club);
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

void PostQualifyingOfferNews(CPlayer* player, CTeam* club)
{
    if (!player || !club) {
        traceNewsNotSent("PostQualifyingOfferNews", QStringLiteral("no player or club"));
        return;
    }
    CLeague* league = leagueOfClub(club);
    // The result is an index into player->Contracts, and a negative one means that the club has no
    // offer to him. The news is then still sent, with a null contract among its text objects.
    const int offerIndex = club->GetContractOffer(player->GetId());
    // The pointer refers to an element inside the player's own list, so that list must not be
    // changed until the texts below are built.
    const Contract* offer = offerIndex >= 0 ? &player->Contracts.at(offerIndex) : nullptr;
    Message* m = newNewsItem(CategoryContracts, DeliverToSubscribers, 2, SenderTeam, club->GetId());
    setCategoryTexts(*m, kQualifyingOfferTitle, kQualifyingOfferBody,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE)
                         .add(offer, TEXT_KIND_CONTRACT),
                     true);
    m->AppendBody(QString::fromLatin1(kBodyEnd));
    tagPlayerWithClubs(*m, player, club);
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

void PostJuniorPlayerLeftMessage(CPlayer* player, CTeam* signingClub, CTeam* organisation)
{
    // Shares its letter with the termination clause message below; the two differ in their text
    // categories and in the name written to the trace.
    postPlayerLeftLetter("PostJuniorPlayerLeftMessage", player, signingClub, organisation, 577, 578);
}

void PostTerminationClauseMessage(CPlayer* player, CTeam* signingClub, CTeam* organisation)
{
    postPlayerLeftLetter("PostTerminationClauseMessage", player, signingClub, organisation, 579, 580);
}

void PostAutoContractMessage(CPlayer* player, CTeam* club)
{
    CPersonal* manager = managerOfClub(club);
    if (!player || !manager) {
        traceNewsNotSent("PostAutoContractMessage", QStringLiteral("no player or no general manager of the club"));
        return;
    }
    // Both sender arguments are -1, so unlike the other letters here this one names neither a club
    // nor a player as its sender.
    Message* m = newLetter(*manager, CategoryContracts, -1, -1, letterAction(InboxAnswerKind::None));
    setCategoryTexts(*m, 246, 247,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(leagueOfClub(club), TEXT_KIND_LEAGUE),
                     true);
    // The player and club are tagged by hand here. The other letters in this file add no such tags
    // after their texts are set.
    m->AddPlayer(player->GetId());
    m->AddTeam(club->GetId());
    DeliverMessage(m, false);
}

void PostFormerPlayerSignedMessage(CPlayer* player, CTeam* formerClub, CTeam* newClub)
{
    CPersonal* manager = managerOfClub(formerClub);
    if (!player || !manager) {
        traceNewsNotSent("PostFormerPlayerSignedMessage", QStringLiteral("no player or no manager of his former club"));
        return;
    }
    // The former club is both the sender and the club whose manager receives the letter; the new
    // club appears in the text alone.
    Message* m = newLetter(*manager, CategoryContracts, SenderTeam, formerClub->GetId(),
                           letterAction(InboxAnswerKind::None));
    setCategoryTexts(*m, 581, 582, TextObjects().add(player, TEXT_KIND_PERSON).add(newClub, TEXT_KIND_TEAM), false);
    DeliverMessage(m, false);
}

void PostOfferAcceptedMessage(CPlayer* player, const Contract* offer)
{
    postOfferLetter("PostOfferAcceptedMessage", player, offer, 12, 11, letterAction(InboxAnswerKind::None));
}

void PostOfferDeclinedMessage(CPlayer* player, const Contract* offer)
{
    // The one letter in this file with an answer kind other than None, so the inbox can tell a
    // declined offer from plain information.
    postOfferLetter("PostOfferDeclinedMessage", player, offer, 16, 15, letterAction(InboxAnswerKind::OfferDeclined));
}

void PostOfferAnswerMessage(CPlayer* player, const Contract* offer)
{
    postOfferLetter("PostOfferAnswerMessage", player, offer, 22, 21, letterAction(InboxAnswerKind::None));
}
