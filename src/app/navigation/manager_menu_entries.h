// The MANAGER panel without widgets: which of its entries show for the human manager and the kind of game.
#pragma once

struct ManagerMenuEntries
{
    bool hallOfFame = false;       // in every game; the rows below it then move one row down
    int achievementsY = 45;        // "Achievements", for every manager, under the export (and the Hall of Fame)
    int retireY = 60;
    bool ownerConfidence = false;  // with a club
    bool resignFromTeam = false;   // with a club
    bool resignFromNationalTeam = false;  // coaching a national team
    bool retire = true;
    bool manageHumanGmsEnabled = false;  // the commissioner only
    // The hot-seat entries of the BASICS column: "Select Active GM" with more than one human manager, "Manage Human
    // GMs" for a commissioner; each takes the next free row under "Manager Options".
    bool selectActiveGm = false;
    bool manageHumanGms = false;
    int selectActiveGmY = 45;
    int manageHumanGmsY = 45;
    // The world's CSV export, for every manager.
    bool csvExport = true;
};

// The entries for the human manager (g_CurrentManagerIndex) and the world's game mode; a missing manager, or one
// without a club, gets only the entries that need neither.
ManagerMenuEntries managerMenuEntries();
