// The builder the screen families write their screens' rows with (in their entries): the common fields first, the
// rest by name, e.g. Row(ScreenId::Finance, "FinanceScreen", S::Refresh, T::Team).rebuilt().r.
#pragma once

#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"

#include <initializer_list>

namespace screen_rows {

using S = SameScreenAction;
using T = TopBarKind;
using B = BuildRefresh;

constexpr int kAm = kCallActionMenu;
constexpr int kPm = kCallPictureMenu;
constexpr int kTm = kCallTacticTemplateMenu;

struct Row
{
    Row(ScreenId id, const char* screen, S same, T top)
    {
        r.id = id;
        r.screen = screen;
        r.same = same;
        r.topBar = top;
    }
    Row& tab(int n, TabRoads roads = TabRoads::BuiltAndSame)
    {
        r.tab = TabKind::Fixed;
        r.tabNumber = int8_t(n);
        r.tabRoads = roads;
        return *this;
    }
    Row& valueTab()
    {
        r.tab = TabKind::ScreenValue;
        return *this;
    }
    Row& refresh(B when)
    {
        r.refresh = when;
        return *this;
    }
    Row& raise()
    {
        r.raiseDialog = true;
        return *this;
    }
    Row& calls(int c)
    {
        r.calls = uint8_t(c);
        return *this;
    }
    Row& year()
    {
        r.topBarYear = true;
        return *this;
    }
    Row& yearRule()
    {
        r.yearRule = true;
        return *this;
    }
    Row& stateless()
    {
        r.stateless = true;
        return *this;
    }
    Row& leaguePage()
    {
        r.leaguePage = true;
        return *this;
    }
    Row& clubPage()
    {
        r.clubPage = true;
        return *this;
    }
    Row& tournamentPage()
    {
        r.tournamentPage = true;
        return *this;
    }
    Row& special()
    {
        r.road = OpenRoad::Special;
        return *this;
    }
    Row& sameAfterTopBar()
    {
        r.sameAfterTopBar = true;
        return *this;
    }
    // Rebuilt from its history slot with the strip of its family, from the maker's request (without one, the plain
    // request of the id).
    Row& rebuilt(HistoryMaker maker = nullptr)
    {
        r.historyRoad = HistoryRoad::WithStrip;
        r.history = maker;
        return *this;
    }
    // Rebuilt from its history slot under the strip as it is.
    Row& rebuiltAsIs(HistoryMaker maker = nullptr)
    {
        r.historyRoad = HistoryRoad::AsIs;
        r.history = maker;
        return *this;
    }
    // The strip of its family: its type, the screens its tabs open under it and those that build it again.
    Row& strip(int type, std::initializer_list<ScreenId> keep, std::initializer_list<ScreenId> rebuild = {},
               StripStep step = StripStep::None)
    {
        r.strip.type = int8_t(type);
        for (ScreenId id : keep) {
            if (r.strip.keepCount < StripRow::kMaxRoutes)
                r.strip.keep[r.strip.keepCount++] = id;
        }
        for (ScreenId id : rebuild) {
            if (r.strip.rebuildCount < StripRow::kMaxRoutes)
                r.strip.rebuild[r.strip.rebuildCount++] = id;
        }
        r.strip.step = step;
        return *this;
    }
    // No strip of its own, but a step of the top bar's on the strip road.
    Row& stripStep(StripStep step)
    {
        r.strip.step = step;
        return *this;
    }
    ScreenTableRow r;
};

// A screen opened by a protocol of its own: only the id and class matter.
inline Row own(ScreenId id, const char* screen)
{
    Row row(id, screen, S::Nothing, T::None);
    row.r.road = OpenRoad::Own;
    return row;
}

}  // namespace screen_rows
