// The staff editor's record and its save: the editable values of one staff member as a plain record, loaded from
// him and saved back with a change of club (the old club's slots freed, the new club's general manager or head
// coach released).
#pragma once

#include "commands/player_edit.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVector>

// One numeric field of the staff editor: input name, header text, range.
struct StaffEditField
{
    const char* key;
    const char* header;
    int minimum;
    int maximum;
    bool attribute;  // in the "ATTRIBUTES" box
};

const QVector<StaffEditField>& staffEditFields();

struct StaffEditRecord : PersonEditBasics
{
    bool valid = false;
    int staffId = -1;
    int nation = 0;
    bool retired = false;
    bool humanManager = false;  // his "Retired" box stays off
    int clubId = -1;
    int salary = 0;
    QMap<QString, int> values;  // every numeric field by key
};

StaffEditRecord loadStaffEdit(int staffId);

// Checks and writes the record (nothing written when refused). An impossible birth date or a city that no city
// is called keeps the old value with a note. Leaving a club frees its slots, ends his job and zeroes his contract;
// joining one takes the general manager's or head coach's post as his job asks and starts a job-history entry.
EditSaveResult saveStaffEdit(const StaffEditRecord& record);
