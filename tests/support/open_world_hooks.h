// The open game's own answers to the core's hooks (installOpenWorldHooks, which loading a game runs) for the
// length of a test, and whatever was there before put back afterwards.
#pragma once

#include "database/player_lists.h"
#include "database/world_hooks.h"
#include "foundation/chelper.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/texts/text_engine.h"

namespace rkv_test {

class ScopedOpenWorldHooks
{
public:
    ScopedOpenWorldHooks()
        : m_text(g_TextWorldHooks), m_filter(g_PlayerFilterServices), m_lists(g_PlayerListServices),
          m_person(g_PersonWorldServices), m_staff(g_StaffWorldServices)
    {
        installOpenWorldHooks();
    }
    ~ScopedOpenWorldHooks()
    {
        g_TextWorldHooks = m_text;
        g_PlayerFilterServices = m_filter;
        g_PlayerListServices = m_lists;
        g_PersonWorldServices = m_person;
        g_StaffWorldServices = m_staff;
    }
    ScopedOpenWorldHooks(const ScopedOpenWorldHooks&) = delete;
    ScopedOpenWorldHooks& operator=(const ScopedOpenWorldHooks&) = delete;

private:
    TextWorldHooks m_text;
    PlayerFilterServices m_filter;
    PlayerListServices m_lists;
    PersonWorldServices m_person;
    StaffWorldServices m_staff;
};

}  // namespace rkv_test
