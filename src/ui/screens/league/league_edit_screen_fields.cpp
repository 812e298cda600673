// LeagueEditScreen: loading the fields from the league, SAVE, the commissioner tools and the structure slots.
#include "ui/screens/league/league_edit_screen.h"

#include "app/league/league_tools.h"
#include "commands/league_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

namespace {

// Moves league rules between a form and the page's widgets, and runs the commissioner's tools and
// structure edits. updateLeagueEditScreen loads the form into m_stored, fills the widgets and
// reads them back into m_shown; saveSlot hands both, with a fresh read, to the save and then
// reloads. Widgets are looked up by object name and a missing one is skipped. Structure removals
// gather in m_structure and go out with the next save, while the tools work on the league without
// waiting for one. The load has to come before a save, since it sets m_league, m_rules and both
// snapshots.
void selectData(QComboBox* combo, int data)
{
    if (combo)
        combo->setCurrentIndex(combo->findData(data));
}

}  // namespace

QString LeagueEditScreen::notice() const
{
    // A load problem takes precedence over the general rule. saveSlot shows the same text when it
    // has no league or rules to write to.
    return m_problem.isEmpty() ? tr("It's only possible to edit the league rules on July 1st.") : m_problem;
}

// Writes the form into the widgets in an order that matters, because change rules run while values
// are being set. Nation, region, the three targets and the trade frequency are also locked here
// outside commissioner mode.
void LeagueEditScreen::fillFields(const LeagueRulesForm& f)
{
    const bool commish = commissioner();
    if (auto* w = field<LineEdit>("_Name"))
        w->setText(f.name);
    if (auto* w = field<LineEdit>("_Abbreviation"))
        w->setText(f.abbreviation);
    if (auto* w = field<LineEdit>("_CupName"))
        w->setText(f.cupName);
    for (const char* name : {"_NationCombo", "_RegionCombo"}) {
        auto* combo = field<ComboBox>(name);
        // An id that the combo doesn't list makes findData return -1, which clears the selection.
        // readFields then sees a negative index and keeps the stored id instead of reading an
        // empty entry.
        selectData(combo, qstrcmp(name, "_NationCombo") == 0 ? f.nationId : f.regionId);
        if (combo)
            combo->setEnabled(commish);
    }
    // The position in awardNames is part of the object name: award 3 belongs to "aw_le_3" and
    // "aw_cb_3". readFields builds the same names, so both loops must change together.
    for (int i = 0; i < f.awardNames.size(); ++i) {
        if (auto* w = field<LineEdit>(QStringLiteral("aw_le_%1").arg(i).toLatin1().constData()))
            w->setText(f.awardNames.at(i));
        if (auto* w = field<QCheckBox>(QStringLiteral("aw_cb_%1").arg(i).toLatin1().constData()))
            w->setChecked(f.awardsGiven.value(i));
    }
    // Setting a value fires its change rule as an edit would: dressed before active, cap before floor, month
    // before day.
    for (const LeagueRulesField& row : leagueRulesFields())
        if (auto* w = findChild<QSpinBox*>(QLatin1String(row.object)))
            w->setValue(f.*row.member);
    // Set after the table's loop, so that month rows from the table have already fired their
    // change rules when the day arrives.
    if (auto* w = field<SpinBox>("_TradingDeadlineDay"))
        w->setValue(f.deadlineDay);
    auto check = [this](const char* name, bool on) {
        if (auto* w = field<QCheckBox>(name))
            w->setChecked(on);
    };
    check("_SalaryCapActive", f.salaryCapActive);
    check("_SalaryFloorActive", f.salaryFloorActive);
    // setChecked emits no toggle signal when the box already has the wanted state, so both slots
    // are called directly to bring their dependent state up to date in that case too.
    changeSalaryCapActive();
    changeSalaryFloorActive();
    check("_Trading", f.trading);
    check("_TradingDeadline", f.tradingDeadline);
    check("_SuddenDeath", f.suddenDeath);
    check("_OvertimeDraw", f.overtimeDraw);
    check("_FreeAgents", f.freeAgents);
    // This lock comes from the loaded form and not from commissioner mode.
    if (auto* w = field<QCheckBox>("_FreeAgents"))
        w->setEnabled(f.freeAgentsEditable);
    check("_BuyoutRegSeason", f.buyoutRegSeason);
    check("_RestrictedFas", f.restrictedFas);
    const struct
    {
        const char* name;
        double value;
    } targets[] = {{"value_one", f.goalsPerGame}, {"value_two", f.fightsPerGame}, {"value_three", f.penaltiesPerGame}};
    for (const auto& target : targets)
        if (auto* w = findChild<QDoubleSpinBox*>(QLatin1String(target.name))) {
            w->setValue(target.value);
            w->setEnabled(commish);
        }
    if (auto* w = field<SpinBox>("_TradeFrequency"))
        w->setEnabled(commish);
}

// Starts from a copy of m_stored, so a value whose widget isn't on the page comes back as stored
// and not as a default. The method is const and changes nothing on the page, which lets the load
// and the save both use it.
LeagueRulesForm LeagueEditScreen::readFields() const
{
    LeagueRulesForm f = m_stored;
    if (auto* w = field<LineEdit>("_Name"))
        f.name = w->text();
    if (auto* w = field<LineEdit>("_Abbreviation"))
        f.abbreviation = w->text();
    if (auto* w = field<LineEdit>("_CupName"))
        f.cupName = w->text();
    // With nothing selected, currentData() would turn into id 0; the index test keeps the stored
    // id.
    if (auto* w = field<ComboBox>("_NationCombo"); w && w->currentIndex() >= 0)
        f.nationId = w->currentData().toInt();
    if (auto* w = field<ComboBox>("_RegionCombo"); w && w->currentIndex() >= 0)
        f.regionId = w->currentData().toInt();
    for (int i = 0; i < f.awardNames.size(); ++i) {
        if (auto* w = field<LineEdit>(QStringLiteral("aw_le_%1").arg(i).toLatin1().constData()))
            f.awardNames[i] = w->text();
        if (auto* w = field<QCheckBox>(QStringLiteral("aw_cb_%1").arg(i).toLatin1().constData()))
            f.awardsGiven[i] = w->isChecked();
    }
    for (const LeagueRulesField& row : leagueRulesFields())
        if (auto* w = findChild<QSpinBox*>(QLatin1String(row.object)))
            f.*row.member = w->value();
    // The fallback is the value already in f, so a checkbox that wasn't built leaves its rule as
    // stored.
    auto checked = [this](const char* name, bool fallback) {
        auto* w = field<QCheckBox>(name);
        return w ? w->isChecked() : fallback;
    };
    f.salaryCapActive = checked("_SalaryCapActive", f.salaryCapActive);
    f.salaryFloorActive = checked("_SalaryFloorActive", f.salaryFloorActive);
    f.trading = checked("_Trading", f.trading);
    f.tradingDeadline = checked("_TradingDeadline", f.tradingDeadline);
    f.suddenDeath = checked("_SuddenDeath", f.suddenDeath);
    f.overtimeDraw = checked("_OvertimeDraw", f.overtimeDraw);
    f.freeAgents = checked("_FreeAgents", f.freeAgents);
    f.buyoutRegSeason = checked("_BuyoutRegSeason", f.buyoutRegSeason);
    f.restrictedFas = checked("_RestrictedFas", f.restrictedFas);
    if (auto* w = findChild<QDoubleSpinBox*>(QStringLiteral("value_one")))
        f.goalsPerGame = w->value();
    if (auto* w = findChild<QDoubleSpinBox*>(QStringLiteral("value_two")))
        f.fightsPerGame = w->value();
    if (auto* w = findChild<QDoubleSpinBox*>(QStringLiteral("value_three")))
        f.penaltiesPerGame = w->value();
    return f;
}

// Reloads the page from the subject league; the save and the tournament removals call it as well.
// The fields are overwritten with the loaded form, so input not yet saved is replaced.
void LeagueEditScreen::updateLeagueEditScreen()
{
    const bool commish = commissioner();
    m_leagueIndex = subjectLeague();
    const LeagueRulesLoad load = loadLeagueRulesForm(m_leagueIndex);
    m_league = load.league;
    m_rules = load.rules;
    m_problem = load.problem;
    // Structure edits and the two draft choices start afresh only when another league comes up. A
    // reload of the same league keeps them, so a pending removal isn't dropped before SAVE.
    if (m_league && m_structure.leagueId != m_league->GetId()) {
        m_structure = LeagueStructureEdit();
        m_draftOneIndex = m_league->GetDraftIndex();
        m_draftTwoIndex = m_league->GetSecondDraftIndex();
    }
    if (m_league)
        m_structure.load(*m_league);
    // Expanding has its own conditions, so the loop below leaves out this button; the other tool
    // buttons need just commissioner mode and a league.
    const ExpandLeagueOffer offer = expandLeagueOffer(m_league, commish);
    m_expandButton->setEnabled(offer.enabled);
    for (QPushButton* button : qAsConst(m_toolButtons))
        if (button != m_expandButton)
            button->setEnabled(commish && m_league);
    // m_stored has to be set before readFields, which starts from it.
    m_stored = load.form;
    fillFields(load.form);
    // Reading back catches what the widgets made of the values. A stored 120 in a spin box with a
    // maximum of 99 shows as 99: m_stored keeps 120, m_shown holds 99, and a later 99 can be
    // recognised as untouched.
    m_shown = readFields();
    // Without the rules record nothing can be written back; outside commissioner mode the page only shows.
    m_saveButton->setVisible(load.canSave() && commish);
    m_infoText->setText(notice());
}

// Checks first, then merges, writes and reloads. Both pointers come from the last load, and the
// commissioner test is repeated here although the button is hidden outside that mode.
void LeagueEditScreen::saveSlot()
{
    if (!m_league || !m_rules) {
        showMessageDialog(tr("Attention"), notice(), tr("OK"));
        return;
    }
    if (!commissioner())
        return;
    // m_shown tells a real edit from a value the widget changed on loading, so saving one field
    // doesn't write clamped values into the others.
    const LeagueRulesForm edited = keepUntouchedValues(m_stored, m_shown, readFields());
    emit OpenProgressBar(g_TeamList.size() + 10);
    const QString refused = saveLeagueRulesForm(*m_league, *m_rules, edited, m_structure.removals,
                                                [this](int step, int) {
                                                    emit UpdateProgressBar(step, tr("Processing"));
                                                    // The save runs in this thread, so events are
                                                    // processed by hand at each step to let the progress
                                                    // bar repaint.
                                                    QCoreApplication::processEvents();
                                                });
    // Closed before the refusal message, so the bar is gone on both outcomes.
    emit CloseProgressBar();
    // A refused save wrote nothing: the fields keep what the user typed, for him to correct.
    if (!refused.isEmpty()) {
        showMessageDialog(tr("Attention"), refused, tr("OK"));
        return;
    }
    // Takes new snapshots, so the next save compares with the values now stored and not with those
    // from before this one.
    updateLeagueEditScreen();
}

// --- Tools

void LeagueEditScreen::calcContractSlot()
{
    if (m_league && commissioner())
        allocateRandomContracts(*m_league);
}

void LeagueEditScreen::resetInjuriesSlot()
{
    if (m_league && commissioner())
        resetLeagueInjuries(*m_league);
}

void LeagueEditScreen::resetContentmentSlot()
{
    if (m_league && commissioner())
        resetLeagueHappiness(*m_league);
}

void LeagueEditScreen::eraseCareerStatsSlot() {}

void LeagueEditScreen::cpuManagerSlot()
{
    if (m_league && commissioner())
        runComputerManagerOnClubs(*m_league);
}

void LeagueEditScreen::expandLeagueSlot()
{
    // Sends the index from subjectLeague() that the form was loaded with, not the result of
    // GetId().
    if (m_league && commissioner())
        emit expansionAsked(m_leagueIndex);
}

void LeagueEditScreen::createPlayerSlot()
{
    // No league is needed here, as the signal carries none.
    if (commissioner())
        emit newPlayerAsked();
}

void LeagueEditScreen::exportScheduleSlot()
{
    // Exporting asks just for a loaded league, not for commissioner mode.
    if (m_league)
        exportLeagueSchedule(*m_league);
}

void LeagueEditScreen::generateScheduleSlot()
{
    if (!m_league || !commissioner())
        return;
    const ScheduleToolResult result = generateLeagueSchedule(*m_league);
    showMessageDialog(result.title, result.text, tr("OK"));
}

void LeagueEditScreen::randomPlayerNamesSlot()
{
    if (!m_league || !commissioner())
        return;
    // The range is the whole player list and not the league's share of it; the callback's number
    // goes to the bar as the step.
    emit OpenProgressBar(g_PlayerList.size());
    giveRandomPlayerNames(*m_league, [this](int i) {
        emit UpdateProgressBar(i, tr("Create Names"));
        QCoreApplication::processEvents();
    });
    emit CloseProgressBar();
}

void LeagueEditScreen::randomPersonnelNamesSlot()
{
    if (!m_league || !commissioner())
        return;
    emit OpenProgressBar(g_PersonalList.size());
    giveRandomStaffNames(*m_league, [this](int i) {
        emit UpdateProgressBar(i, tr("Create Names"));
        QCoreApplication::processEvents();
    });
    emit CloseProgressBar();
}

void LeagueEditScreen::clearRosterSlot()
{
    if (m_league && commissioner())
        clearLeagueRosters(*m_league);
}

// --- Structure

void LeagueEditScreen::SelectLeague(QAction* action)
{
    // An action carries either a league pointer or an integer. A pointer gives that league's id
    // and name. An integer, say -1, is stored as it is and the button reads "None"; a null pointer
    // or empty data ends in -1 with the same text.
    if (!action)
        return;
    const QVariant data = action->data();
    const CLeague* chosen = data.canConvert<void*>() ? static_cast<const CLeague*>(data.value<void*>()) : nullptr;
    bool isInt = false;
    const int id = data.toInt(&isInt);
    if (isInt || !chosen) {
        m_selectedLeagueId = isInt ? id : -1;
        if (m_leagueButton)
            m_leagueButton->setText(tr("None"));
    } else {
        m_selectedLeagueId = chosen->GetId();
        if (m_leagueButton)
            m_leagueButton->setText(chosen->GetName());
    }
}

void LeagueEditScreen::add_conf_slot()
{
    m_structure.addConference();
}

void LeagueEditScreen::add_div_slot(int index)
{
    m_structure.addDivision(index);
}

// A removal is recorded for SAVE; the reload keeps it and shows the names as they will be.
void LeagueEditScreen::remove_conf_slot(int index)
{
    m_structure.removeConference(index);
}

void LeagueEditScreen::remove_div_slot(int index)
{
    m_structure.removeDivision(index);
}

void LeagueEditScreen::remove_team_slot(int index)
{
    // First of two steps: this one just hands the index to m_structure, and remove_team_slot_final
    // does the removal.
    m_structure.markTeam(index);
}

void LeagueEditScreen::remove_team_slot_final(int index)
{
    if (!commissioner())
        return;
    // An index that finds a club disbands it directly, without waiting for SAVE, but only if it
    // plays in this league. Either way the slot returns, so dropNewTeam sees only indexes that
    // have no club behind them.
    if (CTeam* team = CTeam::get(index)) {
        if (m_league && team->GetLeagueId() == m_league->GetId())
            team->DisbandTeam();
        return;
    }
    m_structure.dropNewTeam(index);
}

void LeagueEditScreen::add_team_slot(int index)
{
    if (!m_league || !commissioner())
        return;
    m_structure.addTeam(index, g_TeamList.size());
    // The league's clubs get pick tables that fit its drafts.
    for (int draftIndex : {m_draftOneIndex, m_draftTwoIndex}) {
        const Draft* draft = Draft::get(draftIndex);
        if (!draft)
            continue;
        // The table size is three times the number of rounds: a draft of 7 rounds wants 21, so a
        // club with 21 is passed over and one with 15 gets its picks set up again. Empty entries
        // in g_TeamList are skipped.
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->GetLeagueId() == m_league->GetId() && team->pickCount != 3 * draft->m_nRounds)
                team->InitDraftPicks(true);
    }
}

void LeagueEditScreen::setDraftOne(int id)
{
    // The argument is a row of the combo; the index in g_DraftList is that row's item data.
    // Without the combo the index stays and the fields are simply filled again.
    if (auto* combo = field<ComboBox>("_DraftOneCombo"))
        m_draftOneIndex = combo->itemData(id).toInt();
    updateDraftOne();
}

void LeagueEditScreen::setDraftTwo(int id)
{
    if (auto* combo = field<ComboBox>("_DraftTwoCombo"))
        m_draftTwoIndex = combo->itemData(id).toInt();
    updateDraftTwo();
}

void LeagueEditScreen::updateDraftOne()
{
    fillDraftFields(m_draftOneIndex, false);
}

void LeagueEditScreen::updateDraftTwo()
{
    fillDraftFields(m_draftTwoIndex, true);
}

// The fields of a draft that the page carries get its values; without the draft they are hidden.
void LeagueEditScreen::fillDraftFields(int draftIndex, bool second)
{
    const Draft* draft = Draft::get(draftIndex);
    const QString prefix = second ? QStringLiteral("_DraftTwo") : QStringLiteral("_Draft");
    auto named = [&](const char* one, const char* two) { return QLatin1String(second ? two : one); };
    // Hides or shows the widget and is true only if both widget and draft exist. The conditions
    // below rely on this before they use the draft or the widget.
    auto show = [&](QWidget* widget) {
        if (widget)
            widget->setVisible(draft != nullptr);
        return widget && draft;
    };
    if (auto* name = findChild<LineEdit*>(prefix + QStringLiteral("Name")); show(name))
        name->setText(draft->GetName());
    // The values are worked out before show() is asked, so each one tests the draft itself. The
    // zeros merely fill the table and are never written to a box. Both names are spelled out
    // because the second draft's don't follow one pattern: "_DraftTwoRounds", but
    // "_UndraftedEligibilityTwo".
    const struct
    {
        const char* one;
        const char* two;
        int value;
    } spins[] = {
        {"_DraftRounds", "_DraftTwoRounds", draft ? draft->m_nRounds : 0},
        {"_DraftDateDay", "_DraftTwoDateDay", draft ? draft->GetDate().day() : 0},
        {"_DraftDateMonth", "_DraftTwoDateMonth", draft ? draft->GetDate().month() : 0},
        {"_DraftMinimumAge1", "_DraftTwoMinimumAge1", draft ? draft->m_iMinimumAgeOne : 0},
        {"_DraftMaximumAge1", "_DraftTwoMaximumAge1", draft ? draft->m_iMaximumAgeOne : 0},
        {"_DraftMinimumAge2", "_DraftTwoMinimumAge2", draft ? draft->m_iMinimumAgeTwo : 0},
        {"_DraftMaximumAge2", "_DraftTwoMaximumAge2", draft ? draft->m_iMaximumAgeTwo : 0},
    };
    for (const auto& spin : spins)
        if (auto* box = findChild<SpinBox*>(named(spin.one, spin.two)); show(box))
            box->setValue(spin.value);
    const struct
    {
        const char* one;
        const char* two;
        bool value;
    } checks[] = {
        {"_UndraftedEligibility", "_UndraftedEligibilityTwo", draft && draft->m_bReleaseUndrafted},
        {"_DraftSecondNationRegion", "_DraftTwoSecondNationRegion", draft && draft->m_bSecondNationRegion},
    };
    for (const auto& check : checks)
        if (auto* box = findChild<QCheckBox*>(named(check.one, check.two)); show(box))
            box->setChecked(check.value);
    const struct
    {
        const char* one;
        const char* two;
        int value;
    } combos[] = {
        {"_DraftOrderType", "_DraftTwoOrderType", draft ? draft->m_nOrderType : 0},
        {"_DraftNationOneCombo", "_DraftTwoNationOneCombo", draft ? draft->m_nNationOne : 0},
        {"_DraftRegionOneCombo", "_DraftTwoRegionOneCombo", draft ? draft->m_iRegionOne : 0},
        {"_DraftNationTwoCombo", "_DraftTwoNationTwoCombo", draft ? draft->m_nNationTwo : 0},
        {"_DraftRegionTwoCombo", "_DraftTwoRegionTwoCombo", draft ? draft->m_iRegionTwo : 0},
    };
    for (const auto& entry : combos)
        if (auto* box = findChild<ComboBox*>(named(entry.one, entry.two)); show(box))
            box->setCurrentIndex(box->findData(entry.value));
}

namespace {

void markDeleted(CTournament* tournament)
{
    // A league without such a tournament passes null, which is simply ignored.
    if (tournament)
        (void)commands::stopHoldingTournament(*tournament);  // never refused
}

}  // namespace

void LeagueEditScreen::removePrePlayoffsSlot()
{
    if (m_league && commissioner())
        markDeleted(m_league->GetPlayoffTournament());
    // Runs even if nothing was stopped, so the page again shows the league's present state.
    updateLeagueEditScreen();
}

void LeagueEditScreen::removePlayoffsSlot()
{
    if (m_league && commissioner()) {
        markDeleted(m_league->GetPlayoffTournament());
        // The tournament is fetched anew, so this call works on whatever the league returns once
        // the first has been stopped, or does nothing on null.
        markDeleted(m_league->GetPlayoffTournament());
    }
    updateLeagueEditScreen();
}

void LeagueEditScreen::removeRelegationSlot()
{
    if (m_league && commissioner())
        markDeleted(m_league->GetRelegationTournament());
    updateLeagueEditScreen();
}

void LeagueEditScreen::removeInterleagueSlot()
{
    if (!m_league || !commissioner())
        return;
    // Nothing is stopped here: the slot only puts the question, with the tournament as its
    // subject, and so doesn't reload the page.
    if (const CTournament* tournament = m_league->GetClubTournament()) {
        g_CurrentTournamentIndex = tournament->m_iId;
        askQuestion(8, QString(), DialogSubject::ofTournament(tournament->m_iId));
    }
}
