// The words of a penalty's length in the play-by-play lines of penalty calls, fights and hits.
#pragma once

// "two minute minor " and the like; null for other lengths.
inline const char* minutesPhrase(int minutes)
{
    switch (minutes) {
    case 2:
        return "two minute minor ";
    case 4:
        return "four minute double minor ";
    case 5:
        return "five minute major ";
    default:
        return nullptr;
    }
}
