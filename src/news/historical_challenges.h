// The built-in historical challenges and their loading at start-up.
#pragma once

// Empties g_HistChallengeList (deleting its challenges) and appends the 30 built-in challenges, each
// with its position as id and no completion.
void defineHistoricalChallenges();

// Start-up: fills g_HistChallengeList from "hist_challenges.dat" of the custom-data "database" folder;
// when that yields no challenge (no file, an empty or an unreadable one), defines the built-in ones and
// writes the file at once. True when the list came from the file.
bool loadHistoricalChallenges();
