// Placeholders for the step work and resolvers that are not written yet. Each one plays nothing: it returns no
// text, adds no seconds, changes no statistic and leaves the match state as it was. Delete a placeholder here when
// its real body lands.
#include "sim/sim.h"

// The penalty box and strength situation go here.
QStringList CSim::penaltySituation() { return QStringList(); }
// The bench decisions of both teams go here.
// The after-step bookkeeping goes here.
QStringList CSim::afterStep(bool) { return QStringList(); }
// The per-step player adjustments and the game sheet copied back go here.
void CSim::perStepAdjustments() {}
void CSim::copyGameSheetBack() {}
// The faceoff goes here.
QString CSim::resolveFaceoff() { return QString(); }
// The resolvers of the action kinds go here.
QString CSim::resolvePenalty(int) { return QString(); }
QString CSim::resolveFight() { return QString(); }
QString CSim::resolveHit(int) { return QString(); }
