// News whose title and body come from the text categories of the text templates, built and delivered as
// messages. This header declares the league, club, retirement, contract, staff and national-team news; the
// injury and position letters live in injury_news.h and position_news.h, the monthly honours and off-ice
// incidents in league_news.h, the champion's news in tournament_news.h.
//
// Every generator builds one message and hands it to the delivery; none reports failure. A generator whose
// subject (the player, club, league or manager the news is about) is missing, or whose input lies outside
// what it knows (an award without texts, an offer of a club that does not exist), sends nothing and writes a
// trace line; a missing secondary object only leaves its tag out.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class Award;
class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Contract;

// ---- League news and announcements (text_category_news.cpp, league_announcements.cpp) ----

// The league has renewed its national TV deal (text categories 230 and 231).
void PostTvDealNews(const CLeague* league);
// A season award's winner (title 209, body by award type; the general manager and coach awards name the staff
// member). An award type without news text delivers nothing.
void PostAwardWinnerNews(const Award* award, CPlayer* winner, CTeam* team, CLeague* league, CPersonal* staff);
// Historical game: the league ceases at this turn of the season; news for every manager.
void PostLeagueFoldedNews(const CLeague* league);
// A league that starts to play in a historical game, with its clubs (text categories 234 and 235).
void PostLeagueCompositionNews(const CLeague* league);
// Tomorrow is the league's release day.
void PostReleaseDayEveNews(const CLeague* league);
// Historical game: the letter to a human manager about the mode and the league (the league with id 0 when
// none is given).
void PostHistoricalModeNews(const CLeague* league, CPersonal* manager);
// The All-Star skills competition's report, its title and body written by the caller.
void PostAllStarSkillsNews(const CLeague* league, const QString& title, const QString& body);

// ---- Club news (club_news.cpp) ----

// The club has released the player.
void PostPlayerReleasedNews(CTeam* club, CPlayer* player);
// The club honours a former player's jersey number and records it as retired, or as honoured only.
void PostNumberRetiredNews(CTeam* club, CPlayer* player, int number);
void PostNumberHonouredNews(CTeam* club, CPlayer* player, int number);
// The club's revenue deal has been renewed for a new amount.
void PostClubFinanceNews(CTeam* club);
// A player the club signed for one year is unhappy late in the season.
void PostKeyContractNews(CPlayer* player, CTeam* club);
// The manager has criticised the player publicly after an off-ice incident.
void PostPublicCriticismNews(CPlayer* player, CTeam* club);
// The club has bought out the player's contract on its league's compliance-buyout day (text categories 640
// and 641).
constexpr int32_t kComplianceBuyoutTitle = 640;
constexpr int32_t kComplianceBuyoutBody = 641;
void PostComplianceBuyoutNews(CPlayer* player, CTeam* club);
// The club gives up its rights to a drafted player.
void PostDraftRightsReleasedNews(CPlayer* player, CTeam* club);
// The claiming club has picked the player up from waivers; formerClub placed him there.
void PostWaiverClaimNews(CPlayer* player, CTeam* claimingClub, CTeam* formerClub, CLeague* league);
// The club has placed a player of note on waivers (the caller decides that he is of note).
void PostPlacedOnWaiversNews(CPlayer* player, CTeam* club, CLeague* league);

// ---- Retirement and honours (retirement_news.cpp) ----

// A retiring player joins the staff of the club; the league is the club's (when null, the club's league is
// looked up).
void PostRetiredToStaffNews(CPlayer* player, CTeam* club, CLeague* league);
// A player of note retires from the club.
void PostPlayerRetiredNews(CPlayer* player, CTeam* club, CLeague* league);
// A retired player enters the Hall of Fame (a goalie has his own text).
void PostHallOfFameInductionNews(CPlayer* inductee);

// ---- Contracts and offer sheets (contract_news.cpp) ----

// The player has accepted an offer sheet (the offer of another club than the holder of his rights).
void PostOfferSheetSignedNews(CPlayer* player, const Contract* offer);
// The holder of the player's rights matches the offer sheet, or lets him go to the offering club.
void PostOfferSheetMatchedNews(CPlayer* player, const Contract* offer);
void PostOfferSheetNotMatchedNews(CPlayer* player, const Contract* offer);
// A player of note has signed the contract with the club of the league (when null, the club's league); a
// contract from extension talks with his own organisation, or signed as his next contract, has the
// extension's texts.
void PostContractSignedNews(CPlayer* player, CTeam* club, CLeague* league, const Contract* contract);
// The club tenders its restricted player a qualifying offer (his open offer from the club, when it has one).
void PostQualifyingOfferNews(CPlayer* player, CTeam* club);
// Letters to the manager of the organisation the player leaves for the signing club: he left while on a
// junior contract, or under his contract's termination clause.
void PostJuniorPlayerLeftMessage(CPlayer* player, CTeam* signingClub, CTeam* organisation);
void PostTerminationClauseMessage(CPlayer* player, CTeam* signingClub, CTeam* organisation);
// The club's contract offer is before the player again: a letter to the club's general manager; nothing when
// the club has none.
void PostAutoContractMessage(CPlayer* player, CTeam* club);
// A player formerly of the human-run club has signed with another club: a letter to the former club's manager.
void PostFormerPlayerSignedMessage(CPlayer* player, CTeam* formerClub, CTeam* newClub);
// The player's letters to the manager of the club that made the offer: he accepts it and signs, he has
// signed elsewhere, or he chose this club among several offers.
void PostOfferAcceptedMessage(CPlayer* player, const Contract* offer);
void PostOfferDeclinedMessage(CPlayer* player, const Contract* offer);
void PostOfferAnswerMessage(CPlayer* player, const Contract* offer);

// ---- Staff (staff_news.cpp) ----
// `generalManager` chooses between the general manager's and the head coach's texts.

// The club of the league (when null, the club's league) hires a manager.
void PostManagerHiredNews(CTeam* club, CPersonal* manager, CLeague* league);
// A computer club hires a general manager or a head coach.
void PostManagementHiredNews(CTeam* club, CPersonal* person, bool generalManager);
// A human manager gets the job he applied for.
void PostJobApplicationNews(CTeam* club, CPersonal* manager);
// The club's head coach, or general manager, retires.
void PostHeadCoachRetiredNews(CTeam* club, CPersonal* coach);
void PostGeneralManagerRetiredNews(CTeam* club, CPersonal* manager);
// The club dismisses its general manager or head coach.
void PostStaffFiredNews(CTeam* club, CPersonal* person, bool generalManager);
// A human manager resigns from the club.
void PostManagerResignedNews(CTeam* club, CPersonal* manager);
// The club puts its general manager or head coach on notice.
void PostManagerOnNoticeNews(CTeam* club, CPersonal* person, bool generalManager);
// The club's losing run under a head coach on notice and a human general manager.
void PostLosingStreakNews(CTeam* club, CPersonal* headCoach, CPersonal* generalManager);
// The human-run club dismisses its general manager: the letter to him.
void PostGeneralManagerFiredNews(CTeam* club, CPersonal* manager);
// A staff member of the human-run club asks its manager for an extension.
void PostStaffExtensionRequestMessage(CTeam* club, CPersonal* staff);
// The human-run club's head coach has retired and its manager takes over his job.
void PostHeadCoachRetiredMessage(CTeam* club);
// The club offers its human manager an extension.
void PostManagerExtensionOfferMessage(CTeam* club, CPersonal* manager);
// The human manager's contract with the club ran out without an extension: the letter that tells him he is out of
// work and where the open posts are listed.
void PostManagerContractEndedMessage(CTeam* club, CPersonal* manager);
// The club offers a human its job.
void PostJobOfferMessage(CTeam* club, CPersonal* person);

// ---- National teams (national_coach_news.cpp) ----

// The human coach of the national team has been relieved of the post and is offered it again.
void PostNationalTeamOfferMessage(CPersonal* manager, CTeam* nationalTeam);
// A federation offers a human manager its national team's head-coach job, for good or for one tournament.
void PostNationalCoachOfferMessage(CPersonal* manager, CTeam* nationalTeam);
void PostTournamentCoachOfferMessage(CPersonal* manager, CTeam* nationalTeam, const CTournament* tournament);

// The text categories the news generators and the players' contract-talk replies ask for (this header's, the
// injury, position, league and tournament news, the game-performance news); the shipped text templates must hold
// each of them.
QList<int32_t> newsTextCategories();
