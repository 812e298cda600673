// One reset of the program-wide state that tests set by hand.
#pragma once

namespace rkv_test {

// The window's state (its selection, geometry, sort state, history and browse list), the command line's
// switches, the trace mode and the human manager's index back to the values the program starts with. It leaves
// the world's lists and the installed program-wide objects (the open game, the simulation, the world state) to
// the fixtures that own them.
void resetProgramState();

}  // namespace rkv_test
