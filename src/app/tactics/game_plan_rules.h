// The game plan screen's rules without widgets: who may edit a team's tactics, the templates the plan offers, the
// texts of the parts of the game and score situations, and the storing of the twenty choices.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class CPersonal;
class CTeam;

// The manager's club and its affiliates (teams that name his club as a parent team), or the national team he
// coaches; nothing without either. A national team's index is no club id.
bool tacticsEditable(const CTeam* team, const CPersonal* manager);
// The choices of one plan entry: " - " (9999) first, then every template of the current version by name and id.
QList<QPair<QString, int>> gamePlanChoices();
// "1st Period" ... "3rd Period (2nd Half) / OT"; "2 or more goals up" ... "2 or more goals down".
QString gamePlanPartText(int part);
QString gamePlanSituationText(int situation);
// Stores the twenty choices: entry i takes choice i; a choice of -1 (a box without a current entry) keeps what
// the entry held.
void storeGamePlanChoices(CTeam& team, const QList<int>& choices);
