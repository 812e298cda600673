// The careers by the leagues and clubs (and seasons) of their season lines: a walk for one question, or an index
// built for the questions asked under a hold and let go with it.
#include "world/players/career_lines_index.h"

#include "foundation/globals.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <algorithm>
#include <vector>

namespace {

enum KeyKind : uint64_t { kLeagueSeason = 1, kLeague = 2, kClubSeason = 3, kClub = 4 };

// A question: the kind, a league's or club's id and a year (0 for any), each id and year as a line holds them.
struct Question {
    KeyKind kind;
    uint16_t id;
    uint16_t year;

    uint64_t key() const { return (uint64_t(kind) << 32) | (uint64_t(id) << 16) | uint64_t(year); }
};

// A held entry is one 64-bit word, the key above the place of the walk, so that sorting the words sorts them by
// key and then by place, and a key's places are one run found by binary search.
constexpr int kPlaceBits = 28;
constexpr uint64_t kPlaceMask = (uint64_t(1) << kPlaceBits) - 1;

template <typename Line>
bool lineAnswers(const Line& line, const Question& q)
{
    switch (q.kind) {
    case kLeagueSeason:
        return line.leagueId == q.id && line.year == q.year;
    case kLeague:
        return line.leagueId == q.id;
    case kClubSeason:
        return line.teamId == q.id && line.year == q.year;
    case kClub:
        return line.teamId == q.id;
    }
    return false;
}

bool careerAnswers(const CPlayer& player, const Question& q)
{
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
        if (line && lineAnswers(*line, q))
            return true;
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
        if (line && lineAnswers(*line, q))
            return true;
    return false;
}

// The key of a line for the kind of question `q` asks (of its league or club: the id must be the question's).
template <typename Line>
bool lineKey(const Line& line, const Question& q, uint64_t& key)
{
    const bool ofLeague = q.kind == kLeagueSeason || q.kind == kLeague;
    const uint16_t id = ofLeague ? line.leagueId : line.teamId;
    if (id != q.id)
        return false;
    const bool seasonal = q.kind == kLeagueSeason || q.kind == kClubSeason;
    key = Question{q.kind, id, seasonal ? line.year : uint16_t(0)}.key();
    return true;
}

template <typename Line>
void addKeys(const QList<Line*>& lines, const Question& q, std::vector<uint64_t>& keys)
{
    uint64_t key = 0;
    for (const Line* line : lines)
        if (line && lineKey(*line, q, key))
            keys.push_back(key);
}

// What a hold keeps on its thread while it lasts: the walk's careers in its order (the active ones first), and the
// sorted (key, place) words of their lines' keys, each key once a career. The words are taken for the league or
// club of a question (of one kind) when a question first names it: a board asks of one league's or club's seasons,
// which takes one walk over the lines, where every key of every line would take a sort of millions of words.
struct Held {
    int holds = 0;
    bool built = false;
    bool walked = false;             // too many careers for a word's place: the questions are walked instead
    std::vector<CPlayer*> careers;
    size_t activeCount = 0;
    std::vector<uint64_t> taken;     // the (kind, id) whose words are in `entries`
    std::vector<uint64_t> entries;

    void build()
    {
        built = true;
        forEachCareer([this](CPlayer* player, bool archived) {
            if (!archived)
                ++activeCount;
            careers.push_back(player);
        });
        if (careers.size() > kPlaceMask) {  // no world has so many
            walked = true;
            std::vector<CPlayer*>().swap(careers);
        }
    }

    void take(const Question& q)
    {
        const uint64_t part = (uint64_t(q.kind) << 16) | q.id;
        if (std::find(taken.cbegin(), taken.cend(), part) != taken.cend())
            return;
        taken.push_back(part);
        const size_t from = entries.size();
        std::vector<uint64_t> keys;
        for (size_t place = 0; place < careers.size(); ++place) {
            keys.clear();
            addKeys(careers[place]->SkaterSeasonLines, q, keys);
            addKeys(careers[place]->GoalieSeasonLines, q, keys);
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            for (uint64_t key : keys)
                entries.push_back((key << kPlaceBits) | uint64_t(place));
        }
        std::sort(entries.begin() + std::ptrdiff_t(from), entries.end());
        std::inplace_merge(entries.begin(), entries.begin() + std::ptrdiff_t(from), entries.end());
    }

    // The memory is given back, not only emptied.
    void release()
    {
        built = false;
        walked = false;
        activeCount = 0;
        std::vector<CPlayer*>().swap(careers);
        std::vector<uint64_t>().swap(taken);
        std::vector<uint64_t>().swap(entries);
    }
};

thread_local Held t_held;

QList<CPlayer*> playersOf(const Question& q, QList<bool>* archived = nullptr)
{
    QList<CPlayer*> out;
    if (t_held.holds > 0 && !t_held.built)
        t_held.build();
    if (t_held.holds == 0 || t_held.walked) {
        forEachCareer([&](CPlayer* player, bool inRetiredList) {
            if (!careerAnswers(*player, q))
                return;
            out.append(player);
            if (archived)
                archived->append(inRetiredList);
        });
        return out;
    }
    t_held.take(q);
    const uint64_t key = q.key();
    auto at = std::lower_bound(t_held.entries.cbegin(), t_held.entries.cend(), key << kPlaceBits);
    for (; at != t_held.entries.cend() && (*at >> kPlaceBits) == key; ++at) {
        const size_t place = size_t(*at & kPlaceMask);
        out.append(t_held.careers[place]);
        if (archived)
            archived->append(place >= t_held.activeCount);
    }
    return out;
}

bool inLineRange(int32_t value)
{
    return value >= 0 && value <= 0xFFFF;
}

}  // namespace

namespace careerLines {

QList<CPlayer*> ofLeague(int32_t leagueId)
{
    return inLineRange(leagueId) ? playersOf({kLeague, uint16_t(leagueId), 0}) : QList<CPlayer*>();
}

QList<CPlayer*> ofLeagueSeason(int32_t leagueId, int32_t year)
{
    return inLineRange(leagueId) && inLineRange(year) ? playersOf({kLeagueSeason, uint16_t(leagueId), uint16_t(year)})
                                                      : QList<CPlayer*>();
}

QList<CPlayer*> ofClub(int32_t teamId)
{
    return inLineRange(teamId) ? playersOf({kClub, uint16_t(teamId), 0}) : QList<CPlayer*>();
}

QList<CPlayer*> ofClub(int32_t teamId, QList<bool>& archived)
{
    archived.clear();
    return inLineRange(teamId) ? playersOf({kClub, uint16_t(teamId), 0}, &archived) : QList<CPlayer*>();
}

QList<CPlayer*> ofClubSeason(int32_t teamId, int32_t year)
{
    return inLineRange(teamId) && inLineRange(year) ? playersOf({kClubSeason, uint16_t(teamId), uint16_t(year)})
                                                    : QList<CPlayer*>();
}

HeldLines::HeldLines()
{
    ++t_held.holds;
}

HeldLines::~HeldLines()
{
    if (--t_held.holds == 0)
        t_held.release();
}

bool heldIndexBuilt()
{
    return t_held.built;
}

}  // namespace careerLines
