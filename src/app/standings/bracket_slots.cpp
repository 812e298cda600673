// The bracket pages: the containers' grids, the layout and size of a tournament's page and the fill of each box.
#include "app/standings/bracket_slots.h"

#include "app/standings/standings_rows.h"
#include "world/tournaments/tournament.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Works out, without widgets, which bracket containers a tournament's page shows, how large they
// are and which series goes into which box. The two halves meet through box names: bracketGrid
// gives a name its rectangle, and the layout functions append fills whose labels use the same
// names, so a name must be changed on both sides together. tournamentBracketPage first sets
// provisional sizes from the tournament's format, then runs one layout, and several paths
// overwrite those sizes afterwards. The layouts share one Filler, which writes into the page being
// built, and a round counts as played when its format is not 0.
bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// The four bools stand side by side in the order of the struct, so a swapped pair still compiles.
// For example flags(0, true, true, false, false) sets unused and shiftScore.
BracketFlags flags(uint16_t season, bool unused, bool shiftScore, bool qualifier, bool relegation)
{
    BracketFlags f;
    f.season = season;
    f.unused = unused;
    f.shiftScore = shiftScore;
    f.qualifier = qualifier;
    f.relegation = relegation;
    return f;
}

// The group boxes and the eight-group boxes: scores shifted down.
BracketFlags groupFlags()
{
    return flags(0, false, true, false, false);
}

// Differs from groupFlags by the unused flag alone, but operator== compares that flag too, so the
// two sets are not equal.
BracketFlags standardFlags()
{
    return flags(0, true, true, false, false);
}

// The order of the calls is the order of the grid. The clamp applies to icons and keeps their
// size: ChampIcon5 is given y = -24 and lands at 0, still 324 high, so it moves down by 24 instead
// of losing its top.
void place(QVector<BracketGridPlace>& grid, const QString& name, int x, int y, int w, int h, bool icon = false)
{
    BracketGridPlace p;
    p.name = name;
    // A trophy that would begin above its container is moved down to its top edge.
    p.rect = QRect(x, icon ? std::max(0, y) : y, w, h);
    p.icon = icon;
    grid.append(p);
}

// Box names count from 1 while the loops count from 0, hence the k + 1 at the callers:
// "r3_game%1_c1_r3" with 1 becomes "r3_game1_c1_r3".
QString numbered(const char* format, int n)
{
    return QString::fromLatin1(format).arg(n);
}

// Holds references to the tournament and the page, so both must outlive it. It lives inside one
// tournamentBracketPage call, and what it appends is already in the page when that call returns.
class Filler
{
public:
    Filler(const CTournament& t, BracketPage& page) : m_t(t), m_page(page) {}

    bool played(int round) const { return m_t.GetRoundFormat(uint16_t(round)) != 0; }

    // `s` counts series from 0, and each takes four integers of the round's list, so series 5
    // starts at offset 20. The list's length is not checked here: an offset past its end stands
    // for a series whose teams are not known yet.
    void series(const QString& label, int round, int s, const BracketFlags& f)
    {
        BracketFill fill;
        fill.label = label;
        fill.round = round;
        fill.offset = 4 * s;
        fill.flags = f;
        m_page.fills.append(fill);
    }

    // The offset stays 0 and has no meaning here; with emptyList set, the qualifier and relegation
    // flags decide what the box shows.
    void empty(const QString& label, int round, const BracketFlags& f)
    {
        BracketFill fill;
        fill.label = label;
        fill.round = round;
        fill.emptyList = true;
        fill.flags = f;
        m_page.fills.append(fill);
    }

    // A page has one icon, so a second call replaces the first.
    void icon(const char* name, bool leagueTrophy)
    {
        m_page.champIcon = QString::fromLatin1(name);
        m_page.leagueTrophy = leagueTrophy;
    }

    const CTournament& m_t;
    BracketPage& m_page;
};

// The two brackets of a league with two conferences: the second half of each round list on the left, the first
// half on the right, the final in the middle.
void twoConferenceLayout(Filler& f, bool pre)
{
    // Index 0 is the opening round and index 3 the final on both pages, which lets one layout
    // serve rounds 3 to 0 and 7 to 4.
    const QVector<int> r = bracketRounds(pre);
    f.icon("ChampIcon1", true);
    const BracketFlags plain = flags(0, false, false, false, false);
    if (f.played(r[0])) {
        const BracketFlags first = pre ? groupFlags() : plain;
        // Boxes 1 to 4 are the left column and 5 to 8 the right one. With k = 0, box 1 gets series
        // 4 (offset 16) and box 5 gets series 0.
        for (int k = 0; k < 4; ++k) {
            f.series(numbered("2confs_r4_game%1", k + 1), r[0], k + 4, first);
            f.series(numbered("2confs_r4_game%1", k + 5), r[0], k, first);
        }
    }
    // Each round is tested by itself, so a league that skips the opening round still gets its
    // later boxes. The halves stay crossed: boxes 1 and 2 on the left take series 2 and 3, boxes 3
    // and 4 on the right take series 0 and 1.
    if (f.played(r[1])) {
        f.series(QStringLiteral("2confs_r3_game1"), r[1], 2, plain);
        f.series(QStringLiteral("2confs_r3_game2"), r[1], 3, plain);
        f.series(QStringLiteral("2confs_r3_game3"), r[1], 0, plain);
        f.series(QStringLiteral("2confs_r3_game4"), r[1], 1, plain);
    }
    if (f.played(r[2])) {
        f.series(QStringLiteral("2confs_r2_game1"), r[2], 1, plain);
        f.series(QStringLiteral("2confs_r2_game2"), r[2], 0, plain);
    }
    if (f.played(r[3]))
        f.series(QStringLiteral("2confs_r1_game1"), r[3], 0, plain);
}

// One bracket of sixteen, eight, four or two teams, chosen by the first round played; returns its height.
int standardLayout(Filler& f, bool pre, bool placeholderFinal)
{
    // The first played round selects one of four box sets and ends the function. The rounds after
    // it are filled without a test of their own, so their boxes appear even while their format is
    // 0.
    const QVector<int> r = bracketRounds(pre);
    const BracketFlags normal = standardFlags();
    // On the pre-playoff page the last box of the smaller brackets keeps its series but also
    // carries the qualifier flag.
    const BracketFlags qualifierFinal = flags(0, true, true, true, false);
    if (f.played(r[0])) {
        for (int k = 0; k < 8; ++k) {
            // The fifth box of the pre-playoff's first round carries the season flag and no shifted score.
            const bool odd = pre && k == 4;
            f.series(numbered("r4_game%1", k + 1), r[0], k, odd ? flags(1, true, false, false, false) : normal);
        }
        for (int k = 0; k < 4; ++k)
            f.series(numbered("r3_game%1", k + 1), r[1], k, normal);
        f.series(QStringLiteral("r2_game1"), r[2], 0, normal);
        f.series(QStringLiteral("r2_game2"), r[2], 1, normal);
        f.series(QStringLiteral("r1_game1"), r[3], 0, normal);
        f.icon("ChampIcon2", true);
        return 867;
    }
    // The names ending in _c1_r3 are a separate set of boxes, placed for three columns instead of
    // four.
    if (f.played(r[1])) {
        for (int k = 0; k < 4; ++k)
            f.series(numbered("r3_game%1_c1_r3", k + 1), r[1], k, normal);
        f.series(QStringLiteral("r2_game1_c1_r3"), r[2], 0, normal);
        f.series(QStringLiteral("r2_game2_c1_r3"), r[2], 1, normal);
        // A round list holds four integers a series, so more than four entries in the final's list
        // mean that a second series follows at offset 4.
        f.series(QStringLiteral("r1_game1_c1_r3"), r[3], 0, pre ? qualifierFinal : normal);
        // The third-place game: a second series in the final's list.
        if (!pre && f.m_t.GetBracketRound(uint16_t(r[3])).size() > 4)
            f.series(QStringLiteral("r1_game2_c1_r3"), r[3], 1, normal);
        f.icon("ChampIcon4", true);
        return 747;
    }
    if (f.played(r[2])) {
        f.series(QStringLiteral("r2_game1_c1_r2"), r[2], 0, normal);
        f.series(QStringLiteral("r2_game2_c1_r2"), r[2], 1, normal);
        // True for type 30 outside the pre-playoff page. The last box then has no series of its
        // own: the empty list with the relegation flag makes it the box for the losers of the two
        // semi-finals.
        if (placeholderFinal)
            f.empty(QStringLiteral("r1_game1_c1_r2"), r[3], flags(0, true, true, false, true));
        else
            f.series(QStringLiteral("r1_game1_c1_r2"), r[3], 0, pre ? qualifierFinal : normal);
        f.icon("ChampIcon5", true);
        return 429;
    }
    // A lone final uses the same box as the final of the four-team bracket, and so the same height
    // of 429; the trophy is what differs.
    if (f.played(r[3])) {
        f.series(QStringLiteral("r1_game1_c1_r2"), r[3], 0, pre ? qualifierFinal : normal);
        f.icon("ChampIcon6", true);
        return 429;
    }
    // Zero tells tournamentBracketPage that nothing was filled, and it hides the container.
    return 0;
}

// The bracket under the one group table of types 27, 31, 38 and 96.
void groupTableLayout(Filler& f)
{
    const int32_t type = f.m_t.m_iType;
    if (type != 96)
        f.icon("ChampIcon7", false);
    const BracketFlags g = groupFlags();
    if (f.played(2)) {
        f.series(QStringLiteral("group_r3_game1"), 2, 0, g);
        // Entries 2 and 6 are the second team ids of series 0 and 1, and -1 marks an open place.
        // The size test must come first, since at(6) needs at least seven entries.
        const QVector<int32_t> quarter = f.m_t.GetBracketRound(2);
        // Two open places in the first two pairings (byes): the later pairings move up the column.
        const bool byes = quarter.size() > 6 && quarter.at(2) == -1 && quarter.at(6) == -1;
        // Without byes series 1, 2 and 3 go to boxes 2, 3 and 4. With byes they go to boxes 3, 4
        // and 2, so series 0 and 3 stand beside the first semi-final and series 1 and 2 beside the
        // second.
        f.series(numbered("group_r3_game%1", byes ? 3 : 2), 2, 1, g);
        f.series(numbered("group_r3_game%1", byes ? 4 : 3), 2, 2, g);
        f.series(numbered("group_r3_game%1", byes ? 2 : 4), 2, 3, g);
    }
    if (f.played(1)) {
        f.series(QStringLiteral("group_r2_game1"), 1, 0, g);
        f.series(QStringLiteral("group_r2_game2"), 1, 1, g);
        // For type 96 the last box is the relegation box, built from flags without a list, and it
        // appears as soon as the semi-finals are played.
        if (type == 96)
            f.empty(QStringLiteral("group_r1_game1"), 1, flags(0, false, true, false, true));
    }
    if (f.played(0))
        f.series(QStringLiteral("group_r1_game1"), 0, 0, g);
}

// The club tournament of eight groups: its four knockout rounds beside each other.
void eightGroupLayout(Filler& f)
{
    f.icon("ChampIcon8", false);
    const BracketFlags g = groupFlags();
    if (f.played(3))
        for (int k = 0; k < 8; ++k)
            f.series(numbered("r4_group_g%1", k + 1), 3, k, g);
    if (f.played(2))
        for (int k = 0; k < 4; ++k)
            f.series(numbered("r3_group_g%1", k + 1), 2, k, g);
    // The final is tested inside the semi-finals' block, so its box needs both rounds 1 and 0 to
    // have a format.
    if (f.played(1)) {
        f.series(QStringLiteral("r2_group_g1"), 1, 0, g);
        f.series(QStringLiteral("r2_group_g2"), 1, 1, g);
        if (f.played(0))
            f.series(QStringLiteral("r1_group_g1"), 0, 0, g);
    }
}

// The national tournaments' brackets under their group tables; false for a type without one.
bool nationalLayout(Filler& f, int W, int h)
{
    // The rectangle and height are set before a round is tested, so a known type returns true and
    // keeps its container even while no bracket round is played. The container starts below the
    // table: for type 40 with h = 200 it begins at y = 275, while the table's panel ends at 210.
    const int32_t type = f.m_t.m_iType;
    BracketPage& page = f.m_page;
    const BracketFlags g = groupFlags();
    if (type == 40) {
        page.group = QRect(0, h + 75, W - 10, 510);
        page.contentHeight = h + 570;
        f.icon("ChampIcon7", false);
        if (f.played(1)) {
            f.series(QStringLiteral("group_r2_game1"), 1, 0, g);
            f.series(QStringLiteral("group_r2_game2"), 1, 1, g);
        }
        if (f.played(0))
            f.series(QStringLiteral("group_r1_game1"), 0, 0, g);
        return true;
    }
    if (type == 41) {
        page.group = QRect(0, h + 85, W - 10, 600);
        page.contentHeight = h + 690;
        f.icon("ChampIcon8", false);
        // Type 41 has an additional opening round of four series in the first column. Its later
        // rounds therefore use the names with "-2", whose boxes stand one column further right
        // than the plain ones.
        if (f.played(3))
            for (int k = 0; k < 4; ++k)
                f.series(numbered("group_r4_game%1", k + 1), 3, k, g);
        if (f.played(2))
            for (int k = 0; k < 4; ++k)
                f.series(numbered("group_r3-2_game%1", k + 1), 2, k, g);
        if (f.played(1)) {
            f.series(QStringLiteral("group_r2-2_game1"), 1, 0, g);
            f.series(QStringLiteral("group_r2-2_game2"), 1, 1, g);
        }
        if (f.played(0)) {
            f.series(QStringLiteral("group_r1-2_game1"), 0, 0, g);
            f.series(QStringLiteral("group_r1-2_game2"), 0, 1, g);  // the third-place game
        }
        return true;
    }
    if (typeIn(type, {45, 51, 57, 63, 64})) {
        page.group = QRect(0, h + 85, W - 10, 610);
        page.contentHeight = h + 710;
        f.icon("ChampIcon7", false);
        // Type 63 reads round 2 alone. Its series 0 goes into the tall box otherwise used for the
        // final, and series 1 to 3 fill the first column.
        if (type == 63) {
            if (f.played(2)) {
                f.series(QStringLiteral("group_r3_game1"), 2, 1, g);
                f.series(QStringLiteral("group_r3_game2"), 2, 2, g);
                f.series(QStringLiteral("group_r3_game3"), 2, 3, g);
                f.series(QStringLiteral("group_r1_game1"), 2, 0, g);
            }
            return true;
        }
        // The series are not in box order: boxes 1 and 2 take series 0 and 3, boxes 3 and 4 take
        // series 1 and 2. Each pair lies beside the semi-final box of the same half.
        if (f.played(2)) {
            f.series(QStringLiteral("group_r3_game1"), 2, 0, g);
            f.series(QStringLiteral("group_r3_game3"), 2, 1, g);
            f.series(QStringLiteral("group_r3_game4"), 2, 2, g);
            f.series(QStringLiteral("group_r3_game2"), 2, 3, g);
        }
        if (f.played(1)) {
            f.series(QStringLiteral("group_r2_game1"), 1, 0, g);
            f.series(QStringLiteral("group_r2_game2"), 1, 1, g);
        }
        if (f.played(0)) {
            f.series(QStringLiteral("group_r1_game1"), 0, 0, g);
            f.series(QStringLiteral("group_r1_game2"), 0, 1, g);
        }
        return true;
    }
    return false;
}

// The gaps in these ranges are the types with a bracket, which nationalLayout handles. Together
// with the list in tournamentBracketPage they cover 40 to 70 without overlap; a type in neither
// gives an empty page.
bool nationalTableOnly(int32_t type)
{
    return (type >= 42 && type <= 44) || (type >= 46 && type <= 50) || (type >= 52 && type <= 56) ||
           (type >= 58 && type <= 62) || (type >= 65 && type <= 70);
}

}  // namespace

// Compares field by field, so a flag added to the struct must be added here too, or fills that
// differ in it would count as equal.
bool BracketFlags::operator==(const BracketFlags& o) const
{
    return season == o.season && unused == o.unused && shiftScore == o.shiftScore && qualifier == o.qualifier &&
           relegation == o.relegation;
}

QVector<BracketGridPlace> bracketGrid(BracketContainer container, int containerWidth)
{
    QVector<BracketGridPlace> grid;
    if (container == BracketContainer::TwoConference) {
        // Seven columns with gaps of 5, in integer division: a width of 1915 gives w = 264,
        // columns every 269 pixels from x = 5, and a right edge of 1883.
        const int w = containerWidth / 7 - 9;
        const auto x = [w](int k) { return 5 + k * (w + 5); };
        for (int k = 0; k < 4; ++k)
            place(grid, numbered("2confs_r4_game%1", k + 1), x(0), 25 + 120 * k, w, 115);
        place(grid, QStringLiteral("2confs_r3_game1"), x(1), 95, w, 165);
        place(grid, QStringLiteral("2confs_r3_game2"), x(1), 265, w, 165);
        place(grid, QStringLiteral("2confs_r2_game1"), x(2), 183, w, 165);
        // The middle column holds the final alone, in a box tall enough to leave room for the
        // trophy, which is centred on the same column.
        place(grid, QStringLiteral("2confs_r1_game1"), x(3), 25, w, 500);
        place(grid, QStringLiteral("2confs_r2_game2"), x(4), 183, w, 165);
        place(grid, QStringLiteral("2confs_r3_game3"), x(5), 95, w, 165);
        place(grid, QStringLiteral("2confs_r3_game4"), x(5), 265, w, 165);
        for (int k = 0; k < 4; ++k)
            place(grid, numbered("2confs_r4_game%1", k + 5), x(6), 25 + 120 * k, w, 115);
        place(grid, QStringLiteral("ChampIcon1"), x(3) + w / 2 - 150, 0, 300, 324, true);
        return grid;
    }
    // Four columns: a width of 1915 gives w = 471. The Standard and Group containers both build on
    // this value.
    const int w = containerWidth / 4 - 7;
    if (container == BracketContainer::Standard) {
        const int x0 = 5, x1 = w + 10, x2 = 2 * w + 15, x3 = 3 * w + 18;
        place(grid, QStringLiteral("ChampIcon2"), x3 + w / 2 - 150, 103, 300, 324, true);
        // Each trophy is centred on its final: the box's x plus w / 2 less half of the icon's 300.
        // Here the box starts at w / 2 + 2 * w + 13, and 13 - 150 gives -137. If a final's box
        // moves, its icon's x must move with it.
        place(grid, QStringLiteral("ChampIcon4"), 2 * (w / 2) + 2 * w - 137, 82, 300, 324, true);
        place(grid, QStringLiteral("ChampIcon5"), w / 2 + 2 * w - 142, -24, 300, 324, true);
        place(grid, QStringLiteral("ChampIcon6"), w / 2 + 2 * w - 145, -24, 300, 324, true);
        // The last box ends at 5 + 108 * 7 + 106 = 867, the height standardLayout returns for
        // sixteen teams. A changed step or box height must be carried over to that number.
        for (int k = 0; k < 8; ++k)
            place(grid, numbered("r4_game%1", k + 1), x0, 5 + 108 * k, w, 106);
        // The step is twice that of the first column, so each box sits level with the middle of
        // the pair that feeds it.
        for (int k = 0; k < 4; ++k)
            place(grid, numbered("r3_game%1", k + 1), x1, 60 + 216 * k, w, 106);
        place(grid, QStringLiteral("r2_game1"), x2, 168, w, 106);
        place(grid, QStringLiteral("r2_game2"), x2, 600, w, 106);
        place(grid, QStringLiteral("r1_game1"), x3, 278, w, 318);
        // Three columns are used here, so they start half a column in to stay centred. The last
        // box ends at 5 + 212 * 3 + 106 = 747, the eight-team height.
        for (int k = 0; k < 4; ++k)
            place(grid, numbered("r3_game%1_c1_r3", k + 1), w / 2 + 5, 5 + 212 * k, w, 106);
        place(grid, QStringLiteral("r2_game1_c1_r3"), w / 2 + w + 10, 111, w, 106);
        place(grid, QStringLiteral("r2_game2_c1_r3"), w / 2 + w + 10, 535, w, 106);
        place(grid, QStringLiteral("r1_game1_c1_r3"), w / 2 + 2 * w + 13, 217, w, 318);
        place(grid, QStringLiteral("r1_game2_c1_r3"), w / 2 + 2 * w + 13, 641, w, 106);
        // The four-team set ends at 323 + 106 = 429, as does its final at 111 + 318.
        place(grid, QStringLiteral("r2_game1_c1_r2"), w + 5, 111, w, 106);
        place(grid, QStringLiteral("r2_game2_c1_r2"), w + 5, 323, w, 106);
        place(grid, QStringLiteral("r1_game1_c1_r2"), 2 * w + 8, 111, w, 318);
        place(grid, QStringLiteral("r1_game1_c1_r1"), 2 * w + 5, 111, w, 318);
        return grid;
    }
    place(grid, QStringLiteral("ChampIcon7"), w / 2 + 2 * w - 137, -18, 300, 324, true);
    place(grid, QStringLiteral("ChampIcon8"), w / 2 + 3 * w - 137, -18, 300, 324, true);
    place(grid, QStringLiteral("ChampIconChl"), 3 * w + 18 + w / 2 - 150, 103, 300, 324, true);
    for (int k = 0; k < 8; ++k)
        place(grid, numbered("r4_group_g%1", k + 1), 5, 5 + 108 * k, w, 106);
    for (int k = 0; k < 4; ++k)
        place(grid, numbered("r3_group_g%1", k + 1), w + 10, 60 + 216 * k, w, 106);
    place(grid, QStringLiteral("r2_group_g1"), 2 * w + 15, 168, w, 106);
    place(grid, QStringLiteral("r2_group_g2"), 2 * w + 15, 600, w, 106);
    place(grid, QStringLiteral("r1_group_g1"), 3 * w + 18, 384, w, 106);
    // Several sets share the same places, such as group_r4_game and group_r3_game in the first
    // column. This works because a page shows just the boxes it fills, so no layout may fill two
    // names that overlap.
    for (int k = 0; k < 4; ++k) {
        place(grid, numbered("group_r4_game%1", k + 1), 5, 75 + 120 * k, w, 115);
        place(grid, numbered("group_r3_game%1", k + 1), 5, 75 + 120 * k, w, 115);
        place(grid, numbered("group_r3-2_game%1", k + 1), w + 10, 75 + 120 * k, w, 115);
    }
    place(grid, QStringLiteral("group_r2_game1"), w + 10, 134, w, 115);
    place(grid, QStringLiteral("group_r2_game2"), w + 10, 374, w, 115);
    place(grid, QStringLiteral("group_r2-2_game1"), 2 * w + 15, 134, w, 115);
    place(grid, QStringLiteral("group_r2-2_game2"), 2 * w + 15, 374, w, 115);
    place(grid, QStringLiteral("group_r1_game1"), 2 * w + 13, 197, w, 230);
    place(grid, QStringLiteral("group_r1_game2"), 2 * w + 13, 489, w, 115);
    place(grid, QStringLiteral("group_r1-2_game1"), 3 * w + 18, 254, w, 115);
    place(grid, QStringLiteral("group_r1-2_game2"), 3 * w + 18, 489, w, 115);
    return grid;
}

QVector<int> bracketRounds(bool prePlayoffs)
{
    return prePlayoffs ? QVector<int>{7, 6, 5, 4} : QVector<int>{3, 2, 1, 0};
}

// Makes the same choice as standardLayout without filling a box, so the heights in both must stay
// equal.
int standardBracketHeight(const CTournament& tournament, bool prePlayoffs)
{
    for (int round : bracketRounds(prePlayoffs)) {
        if (tournament.GetRoundFormat(uint16_t(round)) == 0)
            continue;
        // Rounds 7 to 4 mirror 3 to 0, so the remainder gives the depth: a pre-playoff bracket
        // that starts in round 6 has remainder 2 and is 747 high. Remainders 1 and 0 share 429.
        switch (round % 4) {
        case 3: return 867;
        case 2: return 747;
        default: return 429;
        }
    }
    return 0;
}

BracketPage tournamentBracketPage(const CTournament* tournament, int mode, int W, int H, int rowsHeight)
{
    BracketPage page;
    if (!tournament)
        return page;
    const CTournament& t = *tournament;
    const int32_t type = t.m_iType;
    const int h = rowsHeight;
    Filler f(t, page);

    if (mode == kStandingsSelectedTournament) {
        const bool known = nationalTableOnly(type) || typeIn(type, {40, 41, 45, 51, 57, 63, 64});
        if (!known)
            return page;
        page.showBackground = true;
        page.background = QRect(0, 0, W - 10, h + 10);
        page.table = QRect(0, 0, page.background.width(), h + 10);
        // The call sets the group rectangle, the height and the fills itself. It returns false for
        // the types with a table alone, whose content is then the panel of h + 10 and a margin of
        // 10.
        if (nationalLayout(f, W, h)) {
            page.showGroup = true;
        } else {
            page.contentHeight = h + 20;
        }
        return page;
    }
    if (mode < kStandingsPlayoffs || mode > kStandingsPreRelegation)
        return page;

    const bool pre = mode == kStandingsPrePlayoffs;
    // Which containers the format uses and their sizes.
    if (t.HasGroupAndBracket()) {
        page.showBackground = true;
        page.showGroup = true;
        // Added to the heights of both panels to give the scroll height. For type 31 with H = 900
        // that is 720 + 200 + 380 = 1300.
        int extra = 0;
        switch (type) {
        case 31:
            page.background = QRect(0, 0, W - 10, H / 3 + 80);
            page.group = QRect(0, H / 3 + 90, W - 10, H - H / 3 + 120);
            extra = 200;
            break;
        case 81:
            page.background = QRect(0, 0, W - 10, H / 2 - 10);
            page.group = QRect(0, H / 2, W - 10, H - H / 2 + 85);
            extra = 75;
            break;
        case 38:
            page.background = QRect(0, 0, W - 10, H / 3 - 10);
            page.group = QRect(0, H / 3, W - 10, H - H / 3 + 135);
            extra = 125;
            break;
        default:  // 27 and 96
            page.background = QRect(0, 0, W - 10, H / 3 + 50);
            page.group = QRect(0, H / 3 + 60, W - 10, H - H / 3 + 125);
            extra = 125;
            break;
        }
        page.contentHeight = page.group.height() + extra + page.background.height();
    } else if (t.IsClubTournament()) {
        // The height is provisional: once a round is played, the bracket's own height replaces it
        // further down.
        page.background = page.standard = page.twoConference = QRect(0, 0, W - 10, H - 10);
        page.showStandard = true;
        page.contentHeight = page.standard.height() + 10;
    } else {
        page.background = QRect(0, 0, W - 10, H - 10);
        page.standard = QRect(0, 0, W - 10, 867);
        page.twoConference = QRect(0, 0, W - 10, H - 10);
        if (t.HasGroupStage()) {
            page.showBackground = true;
            page.contentHeight = page.background.height() + 10;
        } else if (t.IsTwoConferenceBracket()) {
            page.showTwoConference = true;
            page.contentHeight = page.twoConference.height() + 10;
        } else {
            page.showStandard = true;
            page.contentHeight = page.standard.height() + 10;
        }
    }
    page.table = QRect(0, 0, page.background.width(), page.background.height() - 15);

    // What fills them.
    if (type == 81) {
        // Type 81 is sized by its table rows, not by the screen, so these values replace the ones
        // from the switch above. The visibility flags set there stay in force. The group's 870
        // leaves room for eight boxes that end at 867.
        page.background = QRect(0, 0, W - 10, h + 10);
        page.group = QRect(0, h + 85, W - 10, 870);
        page.table = QRect(0, 0, page.background.width(), h + 10);
        page.contentHeight = h + 960;
        eightGroupLayout(f);
        return page;
    }
    if (t.HasGroupStage() && !t.IsClubTournament())
        return page;  // the group table alone
    if (typeIn(type, {27, 31, 38, 96})) {
        groupTableLayout(f);
        return page;
    }
    if (page.showTwoConference) {
        twoConferenceLayout(f, pre);
        return page;
    }
    // The type 30 placeholder is limited to the normal page, since the pre-playoff page has a real
    // series in its last box.
    const int height = standardLayout(f, pre, type == 30 && !pre);
    if (height == 0) {
        page.showStandard = false;  // no round is played: nothing to show
        page.contentHeight = 10;
        return page;
    }
    page.standard = QRect(0, 0, W - 10, height);
    page.contentHeight = height + 10;
    return page;
}
