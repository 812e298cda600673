// The fixed table of the 41 concern kinds that move a player's happiness.
#pragma once

// Appends the 41 concern definitions to g_ConcernList in id order. The table is fixed and players store
// its ids, so a list that already holds definitions is left as it is instead of getting a second set.
void CreateConcernTable();
