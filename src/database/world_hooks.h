// The open game's answers to the questions the core asks through its hooks: text tokens, the player-list filter
// and lists, faces and the staff's default picture.
#pragma once

// Installs every hook below the database that the open world answers (DATABASE::installWorldServices calls it
// once a world is loaded). Each hook asks the world's own routine: the club's best player, its payroll, the
// league's TV deal, whether a club may sign a player, the game settings' beards.
void installOpenWorldHooks();
