// News whose title and body come from the text categories of the text templates: the league's TV deal, the
// season award winners, and the list of every category the news generators ask for.
#include "news/text_category_news.h"

#include "foundation/trace_log.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_tags.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

constexpr int32_t kTvDealTitle = 230;
constexpr int32_t kTvDealBody = 231;
constexpr int32_t kAwardWinnerTitle = 209;

struct AwardTexts
{
    uint16_t type;
    int32_t title;
    int32_t body;
    bool staffWinner;  // the general manager and coach awards name the staff member
};

constexpr AwardTexts kAwardTexts[] = {
    {AWARDS_TYPE_MVP, kAwardWinnerTitle, 197, false},
    {AWARDS_TYPE_PLAYOFF_MVP, kAwardWinnerTitle, 203, false},
    {AWARDS_TYPE_BEST_GOALIE, kAwardWinnerTitle, 204, false},
    {AWARDS_TYPE_BEST_DEF, kAwardWinnerTitle, 205, false},
    {AWARDS_TYPE_BEST_ROOKIE, kAwardWinnerTitle, 206, false},
    {AWARDS_TYPE_BEST_GM, 492, 208, true},
    {AWARDS_TYPE_BEST_DEF_FORWARD, kAwardWinnerTitle, 207, false},
    {AWARDS_TYPE_GOALS, kAwardWinnerTitle, 198, false},
    {AWARDS_TYPE_POINTS, kAwardWinnerTitle, 199, false},
    {AWARDS_TYPE_PLUS_MINUS, kAwardWinnerTitle, 200, false},
    {AWARDS_TYPE_SAVE_PERC, kAwardWinnerTitle, 202, false},
    {AWARDS_TYPE_GOALS_AGAINST, kAwardWinnerTitle, 201, false},
    {AWARDS_TYPE_SPORTSMANSHIP, kAwardWinnerTitle, 592, false},
    {AWARDS_TYPE_DEDICATION, kAwardWinnerTitle, 593, false},
    {AWARDS_TYPE_LEADERSHIP, kAwardWinnerTitle, 594, false},
    {AWARDS_TYPE_PLAYERS_MVP, kAwardWinnerTitle, 595, false},
    {AWARDS_TYPE_BEST_COACH, 591, 590, true},
};

}  // namespace

void PostTvDealNews(const CLeague* league)
{
    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToSubscribers, 2);
    m->senderKind = SenderLeague;
    m->senderId = league ? league->GetId() : -1;
    m->textId = kTvDealBody;
    m->SetTitle(categoryText(kTvDealTitle, league, TEXT_KIND_LEAGUE));
    m->SetBody(categoryText(kTvDealBody, league, TEXT_KIND_LEAGUE));
    if (league)
        m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

void PostAwardWinnerNews(const Award* award, CPlayer* winner, CTeam* team, CLeague* league, CPersonal* staff)
{
    const AwardTexts* texts = nullptr;
    for (const AwardTexts& row : kAwardTexts)
        if (award && row.type == award->m_nType)
            texts = &row;
    if (!texts) {
        // An award without news texts would make an empty message: none is sent.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("PostAwardWinnerNews - no texts for award type %1 ")
                               .arg(award ? int(award->m_nType) : -1));
        return;
    }
    const CPerson* person = texts->staffWinner ? static_cast<const CPerson*>(staff) : winner;
    const QString name = award->m_sName;
    auto* m = new Message;
    m->StampNews(CategoryAwards, DeliverToSubscribers, 1);
    m->senderKind = SenderLeague;
    m->senderId = league ? league->GetId() : -1;
    m->textId = texts->body;
    m->SetTitle(categoryText(texts->title, person, TEXT_KIND_PERSON, team, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE,
                             &name, TEXT_KIND_STRING));
    m->SetBody(categoryText(texts->body, person, TEXT_KIND_PERSON, team, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE,
                            &name, TEXT_KIND_STRING));
    if (league)
        m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

QList<int32_t> newsTextCategories()
{
    QList<int32_t> categories{kTvDealTitle, kTvDealBody};
    for (const AwardTexts& row : kAwardTexts)
        categories << row.title << row.body;
    // Injury news and letters, position letters.
    categories << 27 << 28 << 33 << 34 << 35 << 36 << 46 << 47 << 212 << 213 << 214 << 215 << 216 << 217;
    for (int32_t id = 546; id <= 557; ++id)
        categories << id;
    categories << 585 << 586 << 587 << 588;
    // League and tournament news.
    categories << 445 << 446 << 521 << 522 << 210 << 211 << 565 << 566;
    // The all-league and all-rookie teams.
    categories << 561 << 562 << 563 << 564;
    // The league's rules for a manager who takes over a club.
    categories << 248 << 249;
    // League announcements.
    categories << 236 << 237 << 234 << 235 << 519 << 520 << 322 << 321;
    // Club news.
    categories << 517 << 518 << 573 << 574 << 575 << 576 << 232 << 233 << 228 << 229 << 524 << 523 << 222 << 223
               << 311 << 312 << 313 << 314 << kComplianceBuyoutTitle << kComplianceBuyoutBody;
    // Retirements and the Hall of Fame.
    categories << 319 << 320 << 58 << 59 << 219 << 220 << 221;
    // Contracts and offer sheets.
    categories << 50 << 49 << 56 << 55 << 54 << 53 << 5 << 4 << 7 << 6 << 51 << 52 << 577 << 578 << 579 << 580 << 246 << 247
               << 581 << 582 << 12 << 11 << 16 << 15 << 22 << 21;
    // Staff.
    categories << 3 << 2 << 157 << 158 << 307 << 308 << 161 << 162 << 224 << 225 << 226 << 227 << 153 << 156 << 299
               << 300 << 309 << 310 << 301 << 302 << 303 << 304 << 316 << 315 << 154 << 155 << 317 << 318 << 583
               << 584 << 159 << 160 << 305 << 306;
    // National-team offers.
    categories << 567 << 568 << 569 << 570 << 571 << 572;
    // Trades and transfers.
    categories << 23 << 24 << 25 << 26 << 239 << 240;
    // Big nights and career milestones reached in a game.
    for (int32_t id = 528; id <= 545; ++id)
        categories << id;
    // The player's replies in contract talks.
    categories << 17 << 18 << 19 << 20;
    return categories;
}
