// The opening of a history page that is built afresh and rebuilt from the history alike.
#pragma once

#include "app/shell/standard_rows.h"

// The opening of page `Screen`: built with the host's widget as parent and the opener's arguments, rebuilt from a history
// slot, and connected by the family's standard rows and the strip's year. The opener adds its own steps to the
// result.
template <class Screen, class... Args>
ScreenOpening pageOpening(ScreenHost* shell, ScreenId id, bool hist, uint32_t rows, Args... args)
{
    ScreenOpening opening;
    opening.id = id;
    opening.hist = hist;
    opening.build = [shell, args...]() -> ScreenBase* { return new Screen(shell->widget(), args...); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) -> ScreenBase* { return new Screen(entry, shell->widget()); };
    opening.connect = [shell, rows](ScreenBase* screen) {
        auto* page = static_cast<Screen*>(screen);
        connectStandardRows(shell, page, rows);
        connectPageYear(page, shell->upperArea());
    };
    return opening;
}
