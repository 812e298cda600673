// What the team editor shows beside its record: the colours' captions.
#include "app/team/team_editor_rules.h"

const char* teamEditColourCaption(int target)
{
    static const char* const captions[kTeamEditColours] = {
        "Primary Color",     "Secondary Color",        "Text Color",        "Helmet Main Color",
        "Helmet Second Color", "Jersey Main Color", "Jersey Secondary Color", "Jersey Third Color"};
    return target >= 0 && target < kTeamEditColours ? captions[target] : "";
}
