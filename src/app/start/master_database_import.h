// The quick-start builder's first step: the chosen master database imported into a new, empty world, after the
// open game (if any) was saved and closed as on the other starts.
#pragma once

#include "newgame/quickstart/master_import.h"

class ProgressSink;
class UserMessages;

// Saves and closes the open game, creates the text engine and the builder's working database ("test") and
// imports the master database of `options`. When the open game cannot be saved it stays open and nothing is
// imported; when the database is missing or damaged the user is told which file and the world is left empty.
// False in both cases, with the message in `error` when given.
bool importMasterDatabase(const master::MasterImport::Options& options, master::MasterImport& import,
                          ProgressSink& progress, UserMessages& messages, QString* error = nullptr);
