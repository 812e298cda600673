// Record versions of the world files being read.
#include "database/file_versions.h"

int32_t g_iPersonalFileVersion = 13;
