// What the quick-start builder's road leaves in the program's lists, freed when a test is done with it.
#pragma once

namespace rkv_test {

// The open game closed, then the text engine, the geography, the player templates, tactic templates, tactics,
// player roles, injury types, drafts and name table that the master import and the builder fill, freed.
void clearBuilderWorld();

}  // namespace rkv_test
