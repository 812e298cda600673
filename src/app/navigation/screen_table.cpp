// The register of the screens' rows, filled by the families' entries while the program starts.
#include "app/navigation/screen_table.h"

#include <map>

namespace {

struct Register
{
    std::map<int, ScreenTableRow> rows;  // by id number; a node's row stays where it is as others are added
    std::vector<std::string> faults;
};

// Made on first use: the families' registrations run during static initialisation, in no set order.
Register& rowRegister()
{
    static Register r;
    return r;
}

}  // namespace

const ScreenTableRow* screenTableRow(ScreenId screen)
{
    const Register& r = rowRegister();
    const auto it = r.rows.find(screenNumber(screen));
    return it == r.rows.end() ? nullptr : &it->second;
}

bool addScreenTableRow(const ScreenTableRow& row)
{
    Register& r = rowRegister();
    const std::string name = std::string(row.screen) + " (" + std::to_string(screenNumber(row.id)) + ")";
    if (row.id == ScreenId::None) {
        r.faults.push_back(name + " registered for no screen id");
        return false;
    }
    if (!r.rows.emplace(screenNumber(row.id), row).second) {
        r.faults.push_back(name + " registered twice");
        return false;
    }
    return true;
}

std::vector<const ScreenTableRow*> screenTableRows()
{
    std::vector<const ScreenTableRow*> rows;
    for (const auto& [number, row] : rowRegister().rows)
        rows.push_back(&row);
    return rows;
}

std::vector<std::string> screenTableRegistrationFaults()
{
    return rowRegister().faults;
}

int screenTableTab(const ScreenTableRow& row, int screenValue)
{
    switch (row.tab) {
    case TabKind::None:
        return -1;
    case TabKind::Fixed:
        return row.tabNumber;
    case TabKind::ScreenValue:
        return screenValue;
    }
    return -1;
}
