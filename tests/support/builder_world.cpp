// The clean-up after the quick-start builder's road in a test.
#include "support/builder_world.h"

#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "support/mini_world.h"
#include "support/saved_game_folder.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/name_table.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/texts/text_engine.h"

#include <QtCore/QtAlgorithms>

namespace rkv_test {

namespace {

// Closes the open game first, then frees the text engine and the program's global lists; one
// helper deletes the objects a list points to and empties it, so no dangling pointer stays behind.
template <class T>
void empty(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

}  // namespace

void clearBuilderWorld()
{
    closeOpenGame();
    delete g_TextEngine;
    // Null makes a second clean-up delete nothing instead of the same engine twice.
    g_TextEngine = nullptr;
    clearGeography();
    empty(g_PlayerTemplateList);
    empty(g_TacticTemplateList);
    empty(g_TacticList);
    empty(g_PlayerRoleList);
    empty(g_InjuryTypeList);
    empty(g_DraftList);
    clearNameTable();
}

}  // namespace rkv_test
