// The register of the screens' and dialogs' entries, filled by the families' static registrations before main runs.
#include "app/shell/screen_entries.h"

#include <vector>

namespace {

// Made on first use: the families' registrations run during static initialisation, in no set order.
std::vector<ScreenEntry>& registered()
{
    static std::vector<ScreenEntry> entries;
    return entries;
}

std::vector<DialogEntry>& registeredDialogs()
{
    static std::vector<DialogEntry> entries;
    return entries;
}

}  // namespace

const ScreenEntry* screenEntry(ScreenId id)
{
    for (const ScreenEntry& entry : registered()) {
        if (entry.row.id == id)
            return &entry;
    }
    return nullptr;
}

ScreenEntries::ScreenEntries(std::initializer_list<ScreenEntry> entries)
{
    for (const ScreenEntry& entry : entries) {
        if (addScreenTableRow(entry.row) && entry.open)
            registered().push_back(entry);
    }
}

const DialogEntry* dialogEntry(DialogRequest::Kind kind)
{
    for (const DialogEntry& entry : registeredDialogs()) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

DialogEntries::DialogEntries(std::initializer_list<DialogEntry> entries)
{
    for (const DialogEntry& entry : entries) {
        if (entry.kind == DialogRequest::None || !entry.open || dialogEntry(entry.kind))
            continue;
        registeredDialogs().push_back(entry);
    }
}
