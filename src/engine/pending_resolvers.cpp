// Placeholders for the step work and resolvers that are not written yet. Each one plays nothing: it returns no
// text, adds no seconds, changes no statistic and leaves the match state as it was. Delete a placeholder here when
// its real body lands.
#include "sim/sim.h"

// The penalty box and strength situation go here.
QStringList CSim::penaltySituation() { return QStringList(); }
// The bench decisions of both teams go here.
// The after-step bookkeeping goes here.
QStringList CSim::afterStep(bool) { return QStringList(); }
// The per-step player adjustments go here.
void CSim::perStepAdjustments() {}
// The faceoff goes here.
QString CSim::resolveFaceoff() { return QString(); }
// The resolvers of the action kinds go here.
QString CSim::resolvePenalty(int) { return QString(); }
QString CSim::resolveFight() { return QString(); }
QString CSim::resolveGiveaway() { return QString(); }
QString CSim::resolveTakeaway() { return QString(); }
QString CSim::resolveHit(int) { return QString(); }
QString CSim::resolveOffside() { return QString(); }
QString CSim::resolveFrozenPuck() { return QString(); }
QString CSim::resolvePuckOverGlass() { return QString(); }
QString CSim::resolvePass(int) { return QString(); }
QString CSim::resolveMove(int) { return QString(); }
QString CSim::resolveDumpIn(int) { return QString(); }
QString CSim::resolveClear(int) { return QString(); }
QString CSim::resolveIcing() { return QString(); }
// Rebuilding a side's lines during the game goes here.
void CSim::createLines(bool, bool) {}
