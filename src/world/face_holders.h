// The index of the persons who hold a face description, which the day's face ageing reads instead of every record.
#pragma once

#include <functional>

class CPerson;

// A face is made only when a portrait is first drawn or a faces file gives one, so few of a long career's tens of
// thousands of players and staff members ever hold one. The index knows each person given a face through
// CPerson::SetFace; a face set any other way (or a face description held apart from a person) leaves the index
// short of the face descriptions that exist, and the walk below then reads the lists as a whole, as before.
namespace face_holders {

void held(CPerson* person);
void letGo(CPerson* person);
// How many persons the index holds.
int count();

// Calls `visit` for every person of the staff list and then of the active players' list who holds a face, in the
// lists' order: the order, and so the draws, of a walk over both lists that skips the persons without one.
void forEachInListOrder(const std::function<void(CPerson&)>& visit);

}  // namespace face_holders
