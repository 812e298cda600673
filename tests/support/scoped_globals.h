// Test helpers that install program-wide objects for one test and put the previous ones back.
#pragma once

#include "foundation/globals.h"
#include "world/name_table.h"
#include "foundation/settings.h"

namespace rkv_test {

// Points g_CSettings at a fresh settings object with the installation defaults.
class ScopedSettings
{
public:
    ScopedSettings() : m_previous(g_CSettings) { g_CSettings = &settings; }
    ~ScopedSettings() { g_CSettings = m_previous; }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    CSettings settings;

private:
    CSettings* m_previous;
};

// Appends a name to g_NameTable and to the per-kind lists and weight sums derived from it
// (those lists must already have a slot for the kind).
inline NameEntry* addNameEntry(const QString& name, int kind, int16_t weight, bool first, bool excluded = false)
{
    auto* e = new NameEntry;
    e->name = name;
    e->kind = kind;
    e->weight = weight;
    e->isFirstName = first;
    e->excluded = excluded;
    e->id = g_NameTable.size();
    g_NameTable.append(e);
    if (first) {
        g_FirstNamesByKind[kind].append(e);
        g_FirstNameWeightSums[kind] += weight;
    } else {
        g_LastNamesByKind[kind].append(e);
        g_LastNameWeightSums[kind] += weight;
    }
    return e;
}

}  // namespace rkv_test
