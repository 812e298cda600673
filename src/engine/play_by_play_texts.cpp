// The play-by-play lookups: which text category each event line asks for and which objects fill it.
#include "engine/play_by_play_texts.h"

#include "engine/sim.h"
#include "world/texts/text_engine.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>

namespace {

struct Pair {
    const void* object;
    int32_t kind;
};

Pair player(const CPlayer* p)
{
    return {p, TEXT_KIND_PLAYER};
}

Pair team(const CTeam* t)
{
    return {t, TEXT_KIND_TEAM};
}

const Pair NO_PLAYER{nullptr, TEXT_KIND_PLAYER};
const Pair NO_TEAM{nullptr, TEXT_KIND_TEAM};

// side(a): the team player a plays for in the running game.
const CTeam* sideOf(const CPlayer* a)
{
    const CSim* sim = playingSim();
    if (!a || !sim)
        return nullptr;
    return a->GameIsHome ? sim->homeTeam : sim->awayTeam;
}

// opp(a): the team player a plays against.
const CTeam* opponentOf(const CPlayer* a)
{
    const CSim* sim = playingSim();
    if (!a || !sim)
        return nullptr;
    return a->GameIsHome ? sim->awayTeam : sim->homeTeam;
}

// gk(x): the home team when x is the home goalie in net, else the away team (so always the away team while the
// home net is empty).
const CTeam* goalieTeamOf(const CPlayer* x)
{
    const CSim* sim = playingSim();
    if (!x || !sim)
        return nullptr;
    return x == sim->homeGoalie ? sim->homeTeam : sim->awayTeam;
}

// Asks the text engine for the category with the game and its objects (six pairs in all, the game's first, the
// unused ones empty); the result is a copy of its own, independent of the engine's ring of result strings. Empty
// while the running game keeps no lines.
QString requestText(int32_t category, const void* const (&pairObjects)[6], const int32_t (&pairKinds)[6]);

// The person of a pair of one of the person kinds, as the text engine's context reads it (a player slot holds a
// CPlayer, the others a CPerson).
inline __attribute__((always_inline)) const CPerson* personOfPair(const Pair& pair)
{
    if (pair.kind == TEXT_KIND_PLAYER)
        return static_cast<const CPlayer*>(pair.object);
    return static_cast<const CPerson*>(pair.object);
}

// The pairs of a lookup put in their places: the lists are of fixed length, so no loop is left at run time. The
// line's first and second person are found as TextReplacementContext::GetPerson finds them in the text engine's
// context, whose slots beyond the six pairs hold nothing: the n-th person slot, else the n-th slot of the other
// person kinds (the game's slot is none of them). The kinds are known where the lookup is made, so this too
// comes down to a few moves where it is made inline.
template <size_t N>
inline __attribute__((always_inline)) PbpLine categoryLine(int32_t category, const Game* game,
                                                           const Pair (&objects)[N])
{
    static_assert(N <= 5, "a text names the game and at most five further objects");
    PbpLine line;
    line.category = category;
    line.objects[0] = game;
    line.kinds[0] = TEXT_KIND_GAME;
    for (size_t i = 0; i < N; ++i) {
        line.objects[i + 1] = objects[i].object;
        line.kinds[i + 1] = objects[i].kind;
    }
    for (size_t i = N + 1; i < 6; ++i) {
        line.objects[i] = nullptr;
        line.kinds[i] = TEXT_KIND_NONE;
    }
    const CPerson* persons[2] = {nullptr, nullptr};
    const CPerson* others[2] = {nullptr, nullptr};
    int personCount = 0;
    int otherCount = 0;
    for (size_t i = 0; i < N; ++i) {
        const int32_t kind = objects[i].kind;
        if (kind == TEXT_KIND_PERSON) {
            if (personCount < 2)
                persons[personCount++] = personOfPair(objects[i]);
        } else if (kind == TEXT_KIND_PLAYER || kind == TEXT_KIND_STAFF || kind == TEXT_KIND_PERSON_14 ||
                   kind == TEXT_KIND_OWNER) {
            if (otherCount < 2)
                others[otherCount++] = personOfPair(objects[i]);
        }
    }
    for (int n = 0; n < 2; ++n)
        line.persons[n] = personCount > n ? persons[n] : others[n];
    return line;
}

// The game alone.
PbpLine categoryLine(int32_t category, const Game* game)
{
    PbpLine line;
    line.category = category;
    line.objects[0] = game;
    line.kinds[0] = TEXT_KIND_GAME;
    for (int i = 1; i < 6; ++i) {
        line.objects[i] = nullptr;
        line.kinds[i] = TEXT_KIND_NONE;
    }
    line.persons[0] = line.persons[1] = nullptr;
    return line;
}

QString requestText(int32_t category, const void* const (&pairObjects)[6], const int32_t (&pairKinds)[6])
{
    // A game whose lines nobody reads (the simulated day's, played with the texts on) still makes the choice and
    // the draws of every text, as they steer the game; the text itself is not written. Every caller only
    // appends what it gets to the step's lines, so the empty text changes nothing but those lines.
    const CSim* sim = playingSim();
    if (sim && !sim->keepLines) {
        if (g_TextEngine)
            g_TextEngine->chooseCategoryText(category, pairObjects, pairKinds);
        return QString();
    }

    const bool faceoff = category == 244 || category == 245;
    if (!g_TextEngine) {
        QString text;
        if (faceoff)
            text = QCoreApplication::translate("CSim", "Faceoff: ");
        text += QLatin1String(kTextCategoryNotFound);
        return text;
    }
    const QString& line = g_TextEngine->categoryTextOf(category, pairObjects, pairKinds);
    // Most lines are the engine's text alone: shared with its ring string rather than appended to an empty one.
    if (!faceoff)
        return line;
    // The prefix and the line written once into room for both, rather than the prefix's own room grown.
    const QString prefix = QCoreApplication::translate("CSim", "Faceoff: ");
    QString text;
    text.reserve(prefix.size() + line.size());
    text += prefix;
    text += line;
    return text;
}

}  // namespace

QString PbpLine::text() const
{
    return requestText(category, objects, kinds);
}

#define RKV_PBP_DEFINE_GAME_ONLY(id)                                                                         \
    PbpLine pbpLine##id(const Game* game)                                                                    \
    {                                                                                                        \
        return categoryLine(id, game);                                                                       \
    }                                                                                                        \
    QString pbpText##id(const Game* game) { return pbpLine##id(game).text(); }
#define RKV_PBP_DEFINE_PAIR_SIDE_OPP(id)                                                                     \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CPlayer* b)                                \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), player(b), team(sideOf(a)), team(opponentOf(a))});         \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b) { return pbpLine##id(game, a, b).text(); }
#define RKV_PBP_DEFINE_PAIR_SIDE_GOALIE(id)                                                                  \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CPlayer* b)                                \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), player(b), team(sideOf(a)), team(goalieTeamOf(b))});       \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b) { return pbpLine##id(game, a, b).text(); }
#define RKV_PBP_DEFINE_PAIR_SIDE_SIDE(id)                                                                    \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CPlayer* b)                                \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), player(b), team(sideOf(a)), team(sideOf(b))});             \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b) { return pbpLine##id(game, a, b).text(); }
#define RKV_PBP_DEFINE_PAIR(id)                                                                              \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CPlayer* b)                                \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), player(b)});                                               \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b) { return pbpLine##id(game, a, b).text(); }
#define RKV_PBP_DEFINE_PAIR_NOT_PASSED(id)                                                                   \
    PbpLine pbpLine##id(const Game* game, const CPlayer*, const CPlayer*)                                    \
    {                                                                                                        \
        return categoryLine(id, game, {NO_PLAYER, NO_PLAYER, NO_TEAM, NO_TEAM});                             \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CPlayer* b) { return pbpLine##id(game, a, b).text(); }
#define RKV_PBP_DEFINE_ONE_SIDE_OPP(id)                                                                      \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a)                                                  \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), team(sideOf(a)), team(opponentOf(a))});                    \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a) { return pbpLine##id(game, a).text(); }
#define RKV_PBP_DEFINE_ONE_GOALIE_TEAM(id)                                                                   \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a)                                                  \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), team(goalieTeamOf(a))});                                   \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a) { return pbpLine##id(game, a).text(); }
#define RKV_PBP_DEFINE_ONE(id)                                                                               \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a)                                                  \
    {                                                                                                        \
        return categoryLine(id, game, {player(a)});                                                          \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a) { return pbpLine##id(game, a).text(); }
#define RKV_PBP_DEFINE_CLEAR(id)                                                                             \
    PbpLine pbpLine##id(const Game* game, const CPlayer* a, const CTeam* t1, const CTeam* t2)                \
    {                                                                                                        \
        return categoryLine(id, game, {player(a), team(t1), team(t2)});                                      \
    }                                                                                                        \
    QString pbpText##id(const Game* game, const CPlayer* a, const CTeam* t1, const CTeam* t2) { return pbpLine##id(game, a, t1, t2).text(); }

RKV_PBP_GAME_ONLY(RKV_PBP_DEFINE_GAME_ONLY)
RKV_PBP_PAIR_SIDE_OPP(RKV_PBP_DEFINE_PAIR_SIDE_OPP)
RKV_PBP_PAIR_SIDE_GOALIE(RKV_PBP_DEFINE_PAIR_SIDE_GOALIE)
RKV_PBP_PAIR_SIDE_SIDE(RKV_PBP_DEFINE_PAIR_SIDE_SIDE)
RKV_PBP_PAIR(RKV_PBP_DEFINE_PAIR)
RKV_PBP_PAIR_NOT_PASSED(RKV_PBP_DEFINE_PAIR_NOT_PASSED)
RKV_PBP_ONE_SIDE_OPP(RKV_PBP_DEFINE_ONE_SIDE_OPP)
RKV_PBP_ONE_GOALIE_TEAM(RKV_PBP_DEFINE_ONE_GOALIE_TEAM)
RKV_PBP_ONE(RKV_PBP_DEFINE_ONE)
RKV_PBP_CLEAR(RKV_PBP_DEFINE_CLEAR)

PbpLine pbpLine426(const Game* game, const CPlayer* a, const CPlayer* b)
{
    return categoryLine(426, game, {player(b), player(a), team(sideOf(a)), team(goalieTeamOf(b))});
}

PbpLine pbpLine447(const Game* game, const CTeam* t1, const CTeam* t2)
{
    return categoryLine(447, game, {team(t1), team(t2)});
}

PbpLine pbpLine449(const Game* game, const CPlayer* goalie, const CTeam* t1)
{
    return categoryLine(449, game, {Pair{static_cast<const CPerson*>(goalie), TEXT_KIND_PERSON}, team(t1)});
}

PbpLine pbpLine453(const Game* game, const CPlayer* a, const CPlayer* b)
{
    return categoryLine(453, game, {player(a), player(b), team(goalieTeamOf(a))});
}

PbpLine pbpLine504(const Game* game, const CPlayer*)
{
    return categoryLine(504, game, {NO_PLAYER, NO_TEAM, NO_TEAM});
}

PbpLine pbpLine506(const Game* game, const CPlayer* a)
{
    return categoryLine(506, game, {player(a), team(sideOf(a))});
}

PbpLine pbpLine508(const Game* game, const CPlayer* a, const CTeam* t1)
{
    return categoryLine(508, game, {player(a), team(t1)});
}

QString pbpText426(const Game* game, const CPlayer* a, const CPlayer* b)
{
    return pbpLine426(game, a, b).text();
}

QString pbpText447(const Game* game, const CTeam* t1, const CTeam* t2)
{
    return pbpLine447(game, t1, t2).text();
}

QString pbpText449(const Game* game, const CPlayer* goalie, const CTeam* t1)
{
    return pbpLine449(game, goalie, t1).text();
}

QString pbpText453(const Game* game, const CPlayer* a, const CPlayer* b)
{
    return pbpLine453(game, a, b).text();
}

QString pbpText504(const Game* game, const CPlayer* unused)
{
    return pbpLine504(game, unused).text();
}

QString pbpText506(const Game* game, const CPlayer* a)
{
    return pbpLine506(game, a).text();
}

QString pbpText508(const Game* game, const CPlayer* a, const CTeam* t1)
{
    return pbpLine508(game, a, t1).text();
}
