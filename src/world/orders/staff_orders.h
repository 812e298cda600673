// The orders with which the world ranks staff members and their season records.
#pragma once

class CPersonal;
class StaffSeasonRecord;

// Less-than predicates: true when a goes before b; strict weak orders. A null element goes after every record
// and ties with other null elements. Last names compare by their UTF-16 code units, case-sensitive.

// The greater scratch sort key (CPersonal::sortKey, filled by the caller) first, ties by last name A to Z.
bool LessByStaffSortKey(const CPersonal* a, const CPersonal* b);
// The greater coaching rating first (goalies, forwards, defence); equal ratings keep no defined order.
bool LessByGoalieCoaching(const CPersonal* a, const CPersonal* b);
bool LessByOffenceCoaching(const CPersonal* a, const CPersonal* b);
bool LessByDefenceCoaching(const CPersonal* a, const CPersonal* b);

// A staff member's season records, the earlier year first.
bool LessByRecordYear(const StaffSeasonRecord* a, const StaffSeasonRecord* b);
