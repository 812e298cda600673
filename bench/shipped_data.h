// The shipped storylines and texts installed for a report that plays or loads the shipped world.
#pragma once

#include "../tests/support/new_game_workplace.h"

#include <QtCore/QString>
#include <cstdio>

#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace rkv_bench {

// Copies them into the report's custom-data folder, as the program's first start installs them, so that the world
// played there writes its news with texts and runs its storylines as a player's does; false (told on the error
// stream) when a part could not be installed.
inline bool installShippedStorylinesAndTexts()
{
    const QString part = rkv_test::NewGameWorkplace::installShippedStorylinesAndTexts(QStringLiteral(RKV_DATA_DIR));
    if (!part.isEmpty())
        std::fprintf(stderr, "the shipped %s cannot be installed\n", qPrintable(part));
    return part.isEmpty();
}

}  // namespace rkv_bench
