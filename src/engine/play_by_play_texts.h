// The play-by-play lookups: for every event line of the match engine, its text category and the objects that fill
// the category's tokens.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class CPerson;
class CPlayer;
class CTeam;
class Game;

// A line asked for and not yet written: its category and the six pairs of objects (with their kinds) the text
// engine is handed, the game's first. The objects are found when the line is asked for; the variant is chosen,
// with its draws, and its tokens filled where the line is written: text() makes it a string of its own, a step's
// text (StepText) writes it straight into the step's line.
// The lookups write every member of the lines they make, which start without values of their own: a line is made
// for every event of a read game, and a cleared line would be written twice.
struct PbpLine
{
    int32_t category;
    const void* objects[6];
    int32_t kinds[6];
    // The first and the second person of the pairs as the text engine's context finds them (GetPerson(1) and
    // GetPerson(2)), worked out as the line is made, where the kinds are known at once.
    const CPerson* persons[2];

    // What the pbpText lookup of the category gives for these objects.
    QString text() const;
};

// Each lookup is named after its text category (pbpText238 asks category 238); pbpLine238 names the same line
// unwritten (PbpLine). It hands the text engine the game
// first, then the objects below in this order, then empty pairs up to six, and returns a copy of the text, so it
// stays valid however many texts are asked for afterwards. A category the templates lack gives
// "#Error: category not found", as does every lookup while no text engine exists.
//
// Teams come from the running game's simulation object (g_CSim): side(a) is the team player a plays for (by his
// home-side flag), opp(a) the other one, gk(x) the home team when x is the home goalie in net, else the away team.
// A missing player gives no team; so does a missing simulation object. Players and teams may be null.
//
// The lists name the categories by the objects they pass after the game:
//   GAME_ONLY            nothing
//   PAIR_SIDE_OPP        a, b, side(a), opp(a)  (244 and 245 put the translated "Faceoff: " before the text)
//   PAIR_SIDE_GOALIE     a, b, side(a), gk(b)
//   PAIR_SIDE_SIDE       a, b, side(a), side(b)
//   PAIR                 a, b
//   PAIR_NOT_PASSED      no player, no player, no team, no team (the contest opening that names nobody)
//   ONE_SIDE_OPP         a, side(a), opp(a)
//   ONE_GOALIE_TEAM      a, gk(a)
//   ONE                  a
//   CLEAR                a, t1, t2 (the clearing side's team and the defender's team, given by the caller)
// and the single ones: 426 b, a, side(a), gk(b); 447 t1, t2; 449 the goalie a as a person (his season record),
// t1; 453 a, b, gk(a); 504 no player, no team, no team; 506 a, side(a); 508 a, t1.

#define RKV_PBP_GAME_ONLY(X) X(1) X(448)

#define RKV_PBP_PAIR_SIDE_OPP(X)                                                                                \
    X(241) X(243) X(244) X(245) X(250) X(251) X(252) X(253) X(255) X(325) X(329) X(333) X(342) X(343) X(344)     \
    X(346) X(347) X(349) X(350) X(351) X(352) X(353) X(354) X(355) X(356) X(357) X(358) X(359) X(360) X(361)     \
    X(362) X(363) X(364) X(366) X(367) X(373) X(374) X(380) X(381) X(480) X(481) X(482) X(496) X(497) X(498)     \
    X(499) X(500) X(501) X(502) X(503)

#define RKV_PBP_PAIR_SIDE_GOALIE(X)                                                                             \
    X(238) X(242) X(422) X(423) X(424) X(427) X(428) X(483) X(485) X(486) X(487) X(488) X(489) X(490) X(493)     \
    X(494) X(505) X(507)

#define RKV_PBP_PAIR_SIDE_SIDE(X)                                                                               \
    X(386) X(387) X(388) X(389) X(390) X(392) X(393) X(394) X(395) X(397) X(398) X(399) X(400) X(401) X(402)     \
    X(403) X(404) X(405) X(406) X(407) X(408) X(409) X(410) X(411) X(412) X(413) X(414) X(415) X(416) X(417)     \
    X(418) X(419) X(420) X(421)

#define RKV_PBP_PAIR(X)                                                                                         \
    X(340) X(454) X(455) X(456) X(457) X(458) X(459) X(460) X(461) X(462) X(463) X(464) X(465) X(466) X(467)     \
    X(468) X(469) X(510) X(511) X(516)

#define RKV_PBP_PAIR_NOT_PASSED(X)                                                                              \
    X(365) X(368) X(369) X(370) X(371) X(372) X(375) X(376) X(377) X(378) X(379) X(382) X(383) X(384) X(385)

#define RKV_PBP_ONE_SIDE_OPP(X)                                                                                 \
    X(254) X(323) X(324) X(328) X(330) X(332) X(334) X(335) X(336) X(337) X(338) X(432) X(434) X(435) X(436)     \
    X(437) X(470) X(471) X(472) X(477) X(478) X(479)

#define RKV_PBP_ONE_GOALIE_TEAM(X) X(451) X(452)
#define RKV_PBP_ONE(X) X(450) X(509)
#define RKV_PBP_CLEAR(X) X(438) X(439) X(440) X(441) X(442) X(443) X(444)

#define RKV_PBP_DECLARE_GAME_ONLY(id) QString pbpText##id(const Game* game); PbpLine pbpLine##id(const Game* game);
#define RKV_PBP_DECLARE_PAIR(id)                                                                                 \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b);                                    \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CPlayer* b);
#define RKV_PBP_DECLARE_ONE(id)                                                                                  \
    QString pbpText##id(const Game* game, const CPlayer* a);                                                      \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a);
#define RKV_PBP_DECLARE_CLEAR(id)                                                                                \
    QString pbpText##id(const Game* game, const CPlayer* a, const CTeam* t1, const CTeam* t2);                    \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CTeam* t1, const CTeam* t2);

RKV_PBP_GAME_ONLY(RKV_PBP_DECLARE_GAME_ONLY)
RKV_PBP_PAIR_SIDE_OPP(RKV_PBP_DECLARE_PAIR)
RKV_PBP_PAIR_SIDE_GOALIE(RKV_PBP_DECLARE_PAIR)
RKV_PBP_PAIR_SIDE_SIDE(RKV_PBP_DECLARE_PAIR)
RKV_PBP_PAIR(RKV_PBP_DECLARE_PAIR)
RKV_PBP_PAIR_NOT_PASSED(RKV_PBP_DECLARE_PAIR)
RKV_PBP_ONE_SIDE_OPP(RKV_PBP_DECLARE_ONE)
RKV_PBP_ONE_GOALIE_TEAM(RKV_PBP_DECLARE_ONE)
RKV_PBP_ONE(RKV_PBP_DECLARE_ONE)
RKV_PBP_CLEAR(RKV_PBP_DECLARE_CLEAR)

QString pbpText426(const Game* game, const CPlayer* a, const CPlayer* b);  // the goalie b comes first
QString pbpText447(const Game* game, const CTeam* t1, const CTeam* t2);
QString pbpText449(const Game* game, const CPlayer* goalie, const CTeam* t1);
QString pbpText453(const Game* game, const CPlayer* a, const CPlayer* b);
QString pbpText504(const Game* game, const CPlayer* a);  // a is not handed on
QString pbpText506(const Game* game, const CPlayer* a);
QString pbpText508(const Game* game, const CPlayer* a, const CTeam* t1);
PbpLine pbpLine426(const Game* game, const CPlayer* a, const CPlayer* b);
PbpLine pbpLine447(const Game* game, const CTeam* t1, const CTeam* t2);
PbpLine pbpLine449(const Game* game, const CPlayer* goalie, const CTeam* t1);
PbpLine pbpLine453(const Game* game, const CPlayer* a, const CPlayer* b);
PbpLine pbpLine504(const Game* game, const CPlayer* a);
PbpLine pbpLine506(const Game* game, const CPlayer* a);
PbpLine pbpLine508(const Game* game, const CPlayer* a, const CTeam* t1);

#undef RKV_PBP_DECLARE_GAME_ONLY
#undef RKV_PBP_DECLARE_PAIR
#undef RKV_PBP_DECLARE_ONE
#undef RKV_PBP_DECLARE_CLEAR
