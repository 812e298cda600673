// The scout assignment chosen in the dialog and the command that gives it.
#include "commands/scout_job.h"

#include "world/personal.h"

#include <QtCore/QCoreApplication>

namespace {

// A switch of the assignment row is stored inverted.
double flag(bool on)
{
    // The row holds 0.0 for a switch that is on, so rights = true is stored as 0.0 and rights =
    // false as 1.0.
    return on ? 0.0 : 1.0;
}

}  // namespace

// The order of the 21 entries is fixed: giveScoutJob reads places 0 to 6 and 13 by number, so an
// entry added or moved here must be matched there.
QVector<double> ScoutJobChoice::row() const
{
    // The box counts from 0 and the row from 1: "Goalie" 0 becomes 1, "Right Wing" 8 becomes 9. An
    // unused box or one without a choice gives -1, so 0 never appears.
    const int positionValue = usePosition && position >= 0 ? position + 1 : -1;
    // Weeks become days: entry 0 gives 7, entry 15 gives 112, and "Permanent" (16) or above gives
    // 9999.
    const int days = length >= kScoutJobPermanent ? 9999 : 7 * (length + 1);
    return {double(region),
            double(league),
            double(team),
            double(useDraft ? draft : -1),
            double(useBirthYear ? minYear : -1),
            double(useBirthYear ? maxYear : -1),
            double(positionValue),
            flag(rights),
            potential ? 1.0 : 0.0,
            minAbility,
            maxAbility,
            minPotential,
            maxPotential,
            double(days),
            quantity ? 1.0 : 0.0,
            flag(noForeigners),
            flag(shortlist),
            double(report),
            flag(freeAgents),
            flag(addToShortlist),
            flag(impendingFreeAgents)};
}

namespace commands {

CommandResult giveScoutJob(CPersonal& scout, const ScoutJobChoice& c)
{
    // A range whose least is above its most holds nobody: the scout would search for ever and find no one.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ScoutJob", text); };
    // The years count only when their box is used; otherwise row() replaces both with -1 whatever
    // they hold. Equal years pass, as a range of one year.
    if (c.useBirthYear && c.minYear > c.maxYear)
        return CommandResult::refused(tr("The minimum birth year (%1) is after the maximum (%2).")
                                          .arg(c.minYear)
                                          .arg(c.maxYear));
    if (c.minAbility > c.maxAbility)
        return CommandResult::refused(tr("The minimum ability (%1) is above the maximum (%2).")
                                          .arg(c.minAbility, 0, 'f', 1)
                                          .arg(c.maxAbility, 0, 'f', 1));
    if (c.minPotential > c.maxPotential)
        return CommandResult::refused(tr("The minimum potential (%1) is above the maximum (%2).")
                                          .arg(c.minPotential, 0, 'f', 1)
                                          .arg(c.maxPotential, 0, 'f', 1));
    // The whole numbers come from the row, so the -1 of an unused filter, the shifted position and
    // the days are worked out in one place. The switches are passed from the choice itself, not in
    // their stored form.
    const QVector<double> row = c.row();
    // Potential and quantity are negated because row() stores them as 1.0 when on, the reverse of
    // the other switches, while each bool passed here stands for a stored 0.0 when true.
    scout.SetScoutingAssignment(int32_t(row[0]), int32_t(row[1]), int32_t(row[2]), int32_t(row[3]), int32_t(row[4]),
                                int32_t(row[5]), int32_t(row[6]), c.rights, !c.potential, c.minAbility, c.maxAbility,
                                c.minPotential, c.maxPotential, int32_t(row[13]), !c.quantity, c.noForeigners,
                                c.shortlist, c.report, c.freeAgents, c.addToShortlist, c.impendingFreeAgents);
    // putFirstOnScoutsList takes 0 here as a scout without a job and would replace this assignment
    // with its open one.
    scout.hasAssignment = 1;
    return CommandResult::done();
}

}  // namespace commands
