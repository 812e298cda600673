// The world database's name additions and the weighted draw of a generated person's first and last name.
#pragma once

#include <QtCore/QString>

class CPerson;
class NameEntry;

// Appends a user-typed (kind 69) first or last name to the table and its kind's list; null for an empty text.
NameEntry* AddFirstName(const QString& text);
NameEntry* AddLastName(const QString& text);
// Appends a user-typed nickname (kind 69, weight 1) to the table only: no kind's list or total counts it, so
// the name draws never pick it. Null for an empty text.
NameEntry* AddNickName(const QString& text);
// The first entry (from the end with fromEnd) whose text equals the text and, unless kind is -1, whose
// kind equals it; null for an empty text or when none matches.
NameEntry* FindNameEntry(const QString& text, bool fromEnd, int kind);

// Draws the person's first name from the first-name kind and his last name from the last-name kind: by
// weight within a kind 0-68 whose list is not empty, otherwise uniformly among all names of the class. A
// kind 0-68 with an empty list falls back to the uniform draw with a trace line.
void DrawPersonName(CPerson* person, int firstNameKind, int lastNameKind);
