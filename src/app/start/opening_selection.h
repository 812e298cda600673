// What the window shows first of a world just opened: the club it selects and the back/next history it starts.
#pragma once

// After a load: the first club of the loaded world, none when the load failed or the world has no clubs.
void selectFirstClubAfterLoad(bool loaded);
// After the quick-start builder: the club of the manager (the staff member at g_CurrentManagerIndex), none
// without him or his club.
void selectManagersClub();
// After the historical world: the club of the manager (none when it is gone), without a manager the first club.
void selectManagersClubOrFirst();
// A new world's ten empty history slots, added to the start menu's none.
void openScreenHistorySlots();
