// The game settings screen's rules: loading the open game's settings into a record, checking and storing it.
#include "app/start/game_settings_form.h"

#include "commands/staff_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/beard_style.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/personal.h"

#include <QtCore/QCoreApplication>
#include <cmath>

// Carries the options of the open game between the objects that own them and one flat record that
// can be edited and compared. The owners are gathered first, as plain pointers to the current
// globals, so they must be gathered again once another game is open. Loading copies from the
// owners into the record, and saving runs the check itself before its first write, so a refused
// record leaves every owner untouched. A null owner is skipped in both directions. The face
// options at the end are worked out from three flags alone and touch no game state.
GameSettingsOwners openGameSettingsOwners()
{
    GameSettingsOwners owners;
    owners.settings = g_GameSettings;
    owners.hallOfFame = &g_HallOfFame;
    owners.database = g_DATABASE;
    // Both bounds are tested because at() needs a valid index. With an empty staff list even index
    // 0 fails, and the manager stays null.
    if (g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size())
        owners.manager = g_PersonalList.at(g_CurrentManagerIndex);
    owners.beards = &g_BeardStyleList;
    // Asked once here and kept in the record, so the check and the save that use the same owners
    // agree on whether the face settings count.
    owners.facesAvailable = faceSystemExists();
    return owners;
}

// A new member of the record must be added here too, or two records differing only in it compare
// equal. The doubles are compared exactly, and a NaN in one of them makes a record unequal even to
// itself.
bool GameSettingsValues::operator==(const GameSettingsValues& o) const
{
    return hofInductionType == o.hofInductionType && hofYearsRetired == o.hofYearsRetired &&
           hofMinCriteria == o.hofMinCriteria && hofMinGamesGoalies == o.hofMinGamesGoalies &&
           hofMinWinsGoalies == o.hofMinWinsGoalies && hofMinShutoutsGoalies == o.hofMinShutoutsGoalies &&
           hofMinSvPctGoalies == o.hofMinSvPctGoalies && hofMinGamesDef == o.hofMinGamesDef &&
           hofMinPointsDef == o.hofMinPointsDef && hofMinGoalsDef == o.hofMinGoalsDef &&
           hofMinPlusMinusDef == o.hofMinPlusMinusDef && hofMinPointsOff == o.hofMinPointsOff &&
           hofMinGoalsOff == o.hofMinGoalsOff && hofMinAssistsOff == o.hofMinAssistsOff &&
           hofMinPlusMinusOff == o.hofMinPlusMinusOff && enableInjuries == o.enableInjuries &&
           injuryFrequency == o.injuryFrequency && injuryFrequencyTraining == o.injuryFrequencyTraining &&
           enableDevelopment == o.enableDevelopment && playerPeakAge == o.playerPeakAge &&
           physicalPeakAge == o.physicalPeakAge && autosaveFrequency == o.autosaveFrequency &&
           blindMode == o.blindMode && ignoreGames == o.ignoreGames && dayByDay == o.dayByDay &&
           hasManager == o.hasManager && cannotBeFired == o.cannotBeFired && noBeardPercent == o.noBeardPercent &&
           beardWeights == o.beardWeights && useFacegen == o.useFacegen && loadFgDir == o.loadFgDir &&
           loadPhotoDir == o.loadPhotoDir;
}

// Values are copied as they stand, without clamping. A game holding a peak age of 15 loads as 15,
// and the save then refuses the record until that value is changed.
GameSettingsValues loadGameSettingsValues(const GameSettingsOwners& owners)
{
    GameSettingsValues v;
    if (const HallOfFame* h = owners.hallOfFame) {
        v.hofInductionType = h->m_nInductionType;
        v.hofYearsRetired = h->m_nYearsRetired;
        v.hofMinCriteria = h->m_nMinCriteria;
        v.hofMinGamesGoalies = h->m_nMinGamesGoalies;
        v.hofMinWinsGoalies = h->m_nMinWinsGoalies;
        v.hofMinShutoutsGoalies = h->m_nMinShutoutsGoalies;
        v.hofMinSvPctGoalies = h->m_dMinSvPctGoalies;
        v.hofMinGamesDef = h->m_nMinGamesDef;
        v.hofMinPointsDef = h->m_nMinPointsDef;
        v.hofMinGoalsDef = h->m_nMinGoalsDef;
        v.hofMinPlusMinusDef = h->m_nMinPlusMinusDef;
        v.hofMinPointsOff = h->m_nMinPointsOff;
        v.hofMinGoalsOff = h->m_nMinGoalsOff;
        v.hofMinAssistsOff = h->m_nMinAssistsOff;
        v.hofMinPlusMinusOff = h->m_nMinPlusMinusOff;
    }
    if (const GameSettings* s = owners.settings) {
        v.enableInjuries = s->enable_injuries;
        v.injuryFrequency = s->injury_frequency;
        v.injuryFrequencyTraining = s->injury_frequency_training;
        v.enableDevelopment = s->enable_development;
        v.playerPeakAge = s->player_peak_age;
        v.physicalPeakAge = s->physical_peak_age;
        v.autosaveFrequency = s->autosave_frequency;
        v.blindMode = s->blind_mode;
        v.ignoreGames = s->ignore_games;
        v.dayByDay = s->day_by_day;
        v.noBeardPercent = s->no_beard_percent;
        v.useFacegen = s->use_facegen;
    }
    // Goes one way only: the save never reads it and tests the manager pointer instead.
    v.hasManager = owners.manager != nullptr;
    // The staff member holds the opposite sense, so the flag is turned round here and back again
    // on saving. Without a manager it is false, which the check accepts.
    v.cannotBeFired = owners.manager && !owners.manager->mayBeDismissed;
    // A null style still adds a weight of 0, so that position i in the record stays style i in the
    // list. Styles weighing 5, null and 7 give 5, 0, 7.
    if (owners.beards)
        for (const BeardStyle* beard : *owners.beards)
            v.beardWeights.append(beard ? beard->weight : 0);
    if (const DATABASE* d = owners.database) {
        v.loadFgDir = d->m_bLoadFGDir;
        v.loadPhotoDir = d->m_bLoadPhotoDir;
    }
    return v;
}

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SettingsScreen", text); }

// Each arg() fills the lowest marker left, so name, minimum and maximum must come in this order.
// For the player peak age the text ends in "from 16 to 50."
QString outOfRange(const char* name, int minimum, int maximum)
{
    return tr("\"%1\" must be a whole number from %2 to %3.").arg(tr(name)).arg(minimum).arg(maximum);
}

}  // namespace

// Stops at the first problem, in the order written here. The upper limits also keep the narrowing
// casts of the save lossless: 5000 fits uint16_t and 10000 fits int16_t.
QString gameSettingsProblem(const GameSettingsValues& v, const GameSettingsOwners& owners)
{
    struct Check {
        const char* name;
        int value;
        SettingRange range;
    };
    // These rows are checked even when their owner is null. That does no harm to a loaded record,
    // as the defaults left in it lie inside their ranges.
    const Check checks[] = {
        {"Induction Type", v.hofInductionType, {0, 2}},
        {"Min. Years Retired", v.hofYearsRetired, kHofYearsRetiredRange},
        {"Min. Fulfilled Criteria", v.hofMinCriteria, kHofMinCriteriaRange},
        {"Goalies: Min. Games", v.hofMinGamesGoalies, kHofStatRange},
        {"Goalies: Min. Wins", v.hofMinWinsGoalies, kHofStatRange},
        {"Goalies: Min. Shutouts", v.hofMinShutoutsGoalies, kHofShutoutsRange},
        {"Defencemen: Min. Games", v.hofMinGamesDef, kHofStatRange},
        {"Defencemen: Min. Points", v.hofMinPointsDef, kHofStatRange},
        {"Defencemen: Min. Goals", v.hofMinGoalsDef, kHofStatRange},
        {"Defencemen: Min. Plus/Minus", v.hofMinPlusMinusDef, kHofStatRange},
        {"Forward: Min. Points", v.hofMinPointsOff, kHofStatRange},
        {"Forward: Min. Goals", v.hofMinGoalsOff, kHofStatRange},
        {"Forward: Min. Assists", v.hofMinAssistsOff, kHofStatRange},
        {"Forward: Min. Plus/Minus", v.hofMinPlusMinusOff, kHofStatRange},
        {"Player Peak Age", v.playerPeakAge, kPeakAgeRange},
        {"Physical Peak Age", v.physicalPeakAge, kPeakAgeRange},
        {"Auto-Save Frequency", v.autosaveFrequency, {0, 4}},
        {"No beard %", v.noBeardPercent, kNoBeardRange},
    };
    // Both ends are allowed: for a peak age 16 and 50 pass, while 15 and 51 are refused.
    for (const Check& c : checks)
        if (c.value < c.range.minimum || c.value > c.range.maximum)
            return outOfRange(c.name, c.range.minimum, c.range.maximum);
    // NaN fails both comparisons, so each double is checked for lying inside rather than outside.
    if (!(v.hofMinSvPctGoalies >= 0.0 && v.hofMinSvPctGoalies <= 1.0))
        return tr("\"%1\" must be a number from 0 to 1.").arg(tr("Goalies: Min. Save Pct."));
    // The 3 is written out in this message and the next, so a change of kInjuryFrequencyMax needs
    // both texts changed as well.
    if (!(v.injuryFrequency >= 0.0 && v.injuryFrequency <= kInjuryFrequencyMax))
        return tr("\"%1\" must be a number from 0 to 3.").arg(tr("Injury Frequency"));
    if (!(v.injuryFrequencyTraining >= 0.0 && v.injuryFrequencyTraining <= kInjuryFrequencyMax))
        return tr("\"%1\" must be a number from 0 to 3.").arg(tr("Injury Frequency Training"));
    // The save reads one weight for each style, so the counts must match: four weights for five
    // styles would make it read past the end. A missing list counts as no styles.
    const int styles = owners.beards ? owners.beards->size() : 0;
    if (owners.facesAvailable && v.beardWeights.size() != styles)
        return tr("The beard weights do not match the beard styles (%1 weights for %2 styles).")
            .arg(v.beardWeights.size())
            .arg(styles);
    // The message counts styles from 1, so index 0 is reported as style 1.
    for (int i = 0; owners.facesAvailable && i < v.beardWeights.size(); ++i)
        if (v.beardWeights.at(i) < kBeardWeightRange.minimum || v.beardWeights.at(i) > kBeardWeightRange.maximum)
            return tr("The weight of beard style %1 must be a whole number from %2 to %3.")
                .arg(i + 1)
                .arg(kBeardWeightRange.minimum)
                .arg(kBeardWeightRange.maximum);
    // Without a manager the choice has nowhere to be stored, so it is refused rather than silently
    // lost.
    if (v.cannotBeFired && !owners.manager)
        return tr("\"Cannot be fired\" needs a human manager in the open game.");
    return QString();
}

QString saveGameSettingsValues(const GameSettingsValues& v, const GameSettingsOwners& owners)
{
    const QString problem = gameSettingsProblem(v, owners);
    if (!problem.isEmpty())
        return problem;
    if (HallOfFame* h = owners.hallOfFame) {
        h->m_nInductionType = uint16_t(v.hofInductionType);
        h->m_nYearsRetired = uint16_t(v.hofYearsRetired);
        h->m_nMinCriteria = uint16_t(v.hofMinCriteria);
        h->m_nMinGamesGoalies = uint16_t(v.hofMinGamesGoalies);
        h->m_nMinWinsGoalies = uint16_t(v.hofMinWinsGoalies);
        h->m_nMinShutoutsGoalies = uint16_t(v.hofMinShutoutsGoalies);
        h->m_dMinSvPctGoalies = v.hofMinSvPctGoalies;
        h->m_nMinGamesDef = uint16_t(v.hofMinGamesDef);
        h->m_nMinPointsDef = uint16_t(v.hofMinPointsDef);
        h->m_nMinGoalsDef = uint16_t(v.hofMinGoalsDef);
        h->m_nMinPlusMinusDef = uint16_t(v.hofMinPlusMinusDef);
        h->m_nMinPointsOff = uint16_t(v.hofMinPointsOff);
        h->m_nMinGoalsOff = uint16_t(v.hofMinGoalsOff);
        h->m_nMinAssistsOff = uint16_t(v.hofMinAssistsOff);
        h->m_nMinPlusMinusOff = uint16_t(v.hofMinPlusMinusOff);
    }
    if (GameSettings* s = owners.settings) {
        s->enable_injuries = v.enableInjuries;
        s->injury_frequency = v.injuryFrequency;
        s->injury_frequency_training = v.injuryFrequencyTraining;
        s->enable_development = v.enableDevelopment;
        s->player_peak_age = uint16_t(v.playerPeakAge);
        s->physical_peak_age = uint16_t(v.physicalPeakAge);
        s->autosave_frequency = uint16_t(v.autosaveFrequency);
        s->blind_mode = v.blindMode;
        s->ignore_games = v.ignoreGames;
        s->day_by_day = v.dayByDay;
        s->no_beard_percent = uint16_t(v.noBeardPercent);
        if (owners.facesAvailable)
            s->use_facegen = v.useFacegen;
    }
    // Passes the flag turned back: "cannot be fired" set means may be dismissed is false.
    if (owners.manager)
        (void)commands::setMayBeDismissed(*owners.manager, !v.cannotBeFired);  // never refused
    // Reading by index relies on the count check above, made with the same owners. A null style is
    // passed over along with the 0 that held its place.
    if (owners.facesAvailable && owners.beards)
        for (int i = 0; i < owners.beards->size(); ++i)
            if (BeardStyle* beard = owners.beards->at(i))
                beard->weight = int16_t(v.beardWeights.at(i));
    if (DATABASE* d = owners.database) {
        if (owners.facesAvailable)
            d->m_bLoadFGDir = v.loadFgDir;
        // Written whether or not a face system runs, unlike the folder flag before it.
        d->m_bLoadPhotoDir = v.loadPhotoDir;
    }
    return QString();
}

// With a face system but faces off in the game, the faces box is enabled and unchecked, while the
// folder box is disabled and unchecked and carries the saved-game reason.
GameSettingsFaceOptions gameSettingsFaceOptions(bool faceSystem, bool gameFaces, bool loadFgDir)
{
    GameSettingsFaceOptions o;
    const QString off = QCoreApplication::translate("SettingsScreen", ". DEACTIVATED because faces are currently disabled!");
    o.facesChecked = faceSystem && gameFaces;
    o.facesEnabled = faceSystem;
    o.facesSuffix = faceSystem ? QString() : off;
    // While faces are off the result is the same for either value of loadFgDir, so a caller that
    // needs the stored choice must keep it itself.
    o.fgDirChecked = faceSystem && gameFaces && loadFgDir;
    o.fgDirEnabled = faceSystem && gameFaces;
    // The missing face system is tested first, so its reason is the one given when the game has
    // faces off as well.
    if (!faceSystem)
        o.fgDirSuffix = off;
    else if (!gameFaces)
        o.fgDirSuffix =
            QCoreApplication::translate("SettingsScreen", ". DEACTIVATED because faces are disabled in this saved game!");
    return o;
}
