// News whose title and body come from the text categories of the text templates, built and delivered as
// messages: league announcements and award winners. The injury and position letters live beside them in
// injury_news.cpp and position_news.cpp.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class Award;
class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// The league has renewed its national TV deal (text categories 230 and 231).
void PostTvDealNews(const CLeague* league);
// A season award's winner (title 209, body by award type; the general manager and coach awards name the staff
// member). An award type without news text delivers nothing.
void PostAwardWinnerNews(const Award* award, CPlayer* winner, CTeam* team, CLeague* league, CPersonal* staff);

// The text categories the news generators ask for (this file, the injury, position, league and tournament
// news); the shipped text templates must hold each of them.
QList<int32_t> newsTextCategories();
