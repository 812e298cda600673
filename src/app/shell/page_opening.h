// The opening of a history page that is built afresh and rebuilt from the history alike.
#pragma once

#include "app/shell/standard_rows.h"

// The opening of page `Screen`: built with the shell as parent and the opener's arguments, rebuilt from a history
// slot, and connected by the family's standard rows and the strip's year. The opener adds its own steps to the
// result.
template <class Screen, class... Args>
BaseScreen::ScreenOpening pageOpening(BaseScreen* shell, ScreenId id, bool hist, uint32_t rows, Args... args)
{
    BaseScreen::ScreenOpening opening;
    opening.id = id;
    opening.hist = hist;
    opening.build = [shell, args...]() -> ScreenBase* { return new Screen(shell, args...); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) -> ScreenBase* { return new Screen(entry, shell); };
    opening.connect = [shell, rows](ScreenBase* screen) {
        auto* page = static_cast<Screen*>(screen);
        shell->connectStandardRows(page, rows);
        connectPageYear(page, shell->upperArea());
    };
    return opening;
}
