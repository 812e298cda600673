// CSim: the point on the rink diagram where a saved shot or a goal is drawn, by the zone it came from.
#include "engine/sim.h"
#include "foundation/random_generator.h"

namespace {

struct Rect {
    int x0;
    int w;
    int y0;
    int h;
};

bool half()
{
    return g_Random.rand() < 0.5;
}

// The horizontal span of the rows in front of the attacked net (zones 7-9 and 16-18) by shot type.
Rect highSlotColumns(int firstX0, int firstW, int otherX0, int otherW, int t, int y0, int h)
{
    return t == 1 ? Rect{firstX0, firstW, y0, h} : Rect{otherX0, otherW, y0, h};
}

// The rectangle of the zone (seen on the fixed diagram) for shot type t; the alternatives of a zone are drawn here,
// in the order the diagram's table lists them.
Rect shotRectangle(int d, int t, bool breakaway)
{
    Rect r{0, 0, 0, 0};
    switch (d) {
    case 1:
        return {31, 28, 44, 66};
    case 2:
        r = {15, 44, 112, 92};
        if (half())
            r.x0 = 35, r.w = 24;
        return r;
    case 3:
        return {31, 28, 203, 71};
    case 4:
        r = t == 0 ? Rect{63, 50, 15, 97} : Rect{113, 42, 7, 105};
        if (half())
            r.y0 += 50, r.h -= 50;
        if (half())
            r.x0 += 30, r.w -= 30;
        return r;
    case 5:
        if (breakaway)
            return {60, 5, 112, 92};
        r = t == 0 ? Rect{61, 52, 112, 92} : Rect{113, 42, 112, 92};
        if (half())
            r.x0 += 30, r.w -= 30;
        return r;
    case 6:
        r = t == 0 ? Rect{63, 50, 205, 96} : Rect{113, 42, 205, 105};
        if (half())
            r.h -= 50;
        if (half())
            r.x0 += 30, r.w -= 30;
        return r;
    case 7:
        r = highSlotColumns(157, 35, 192, 43, t, 7, 105);
        if (half())
            r.y0 = 57, r.h = 55;
        return r;
    case 8:
        return highSlotColumns(157, 35, 192, 43, t, 112, 92);
    case 9:
        r = highSlotColumns(157, 35, 192, 43, t, 204, 106);
        if (half())
            r.h = 56;
        return r;
    case 10:
    case 13:
        r = d == 10 ? Rect{237, 83, 7, 103} : Rect{323, 85, 7, 103};
        if (half())
            r.y0 = 57, r.h = 53;
        return r;
    case 11:
        return {237, 83, 110, 92};
    case 14:
        return {323, 85, 110, 92};
    case 12:
    case 15:
        r = d == 12 ? Rect{237, 83, 204, 106} : Rect{323, 85, 204, 106};
        if (half())
            r.h = 56;
        return r;
    case 16:
        r = highSlotColumns(448, 36, 409, 39, t, 7, 104);
        if (half())
            r.y0 = 57, r.h = 54;
        return r;
    case 17:
        return highSlotColumns(448, 36, 409, 39, t, 110, 92);
    case 18:
        r = highSlotColumns(448, 36, 409, 39, t, 204, 106);
        if (half())
            r.h = 56;
        return r;
    case 19:
        r = t == 0 ? Rect{529, 53, 16, 95} : Rect{484, 45, 7, 104};
        if (half())
            r.y0 += 50, r.h -= 50;
        if (half())
            r.w -= 30;
        return r;
    case 20:
        if (breakaway)
            return {540, 5, 112, 91};
        r = t == 0 ? Rect{529, 53, 112, 91} : Rect{484, 45, 112, 91};
        if (half())
            r.w -= 30;
        return r;
    case 21:
        r = t == 0 ? Rect{529, 53, 205, 94} : Rect{484, 45, 205, 105};
        if (half())
            r.h -= 50;
        if (half())
            r.w -= 30;
        return r;
    case 22:
        return {584, 27, 41, 70};
    case 23:
        r = {584, 44, 113, 90};
        if (half())
            r.w = 24;
        return r;
    case 24:
        return {584, 27, 206, 69};
    default:
        return r;
    }
}

}  // namespace

CSim::ShotPoint CSim::pickShotLocation(int shotType, bool breakaway)
{
    int d = breakaway ? 20 : previousZone;
    const int t = breakaway ? 0 : shotType;
    // Both sides' shots go onto one diagram, drawn as the away side attacks.
    if (possessionSide == SIDE_HOME)
        d = 25 - d;
    const Rect r = shotRectangle(d, t, breakaway);
    ShotPoint point;
    point.x = int(g_Random.rand() * r.w + r.x0);
    point.y = int(g_Random.rand() * r.h + r.y0) - 10;
    if (point.y > 290)
        point.y = 290;
    if (point.y < 8)
        point.y = 8;
    return point;
}
