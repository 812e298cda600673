// Display words: the words and labels for the codes and rating values of the world model.
#include "foundation/display_words.h"
