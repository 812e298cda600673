// Points the person services' "today" at the world state's date for the life of the object, as an open game
// does, so that ages and job dates follow a test's world date.
#pragma once

#include "world/person_services.h"
#include "world/world_state.h"

namespace rkv_test {

class WorldDateHook
{
public:
    WorldDateHook() : m_previous(g_PersonWorldServices.currentDate)
    {
        g_PersonWorldServices.currentDate = [] { return g_WorldState ? g_WorldState->current_date : QDate(); };
    }
    ~WorldDateHook() { g_PersonWorldServices.currentDate = m_previous; }
    WorldDateHook(const WorldDateHook&) = delete;
    WorldDateHook& operator=(const WorldDateHook&) = delete;

private:
    decltype(g_PersonWorldServices.currentDate) m_previous;
};

}  // namespace rkv_test
