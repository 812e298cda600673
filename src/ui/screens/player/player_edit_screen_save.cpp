// PlayerEditScreen: the date and team slots, the cap-hit button, reading the inputs back and saving.
#include "ui/screens/player/player_edit_screen.h"

#include "commands/editor_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/screens/player/editor_rows.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace editor_rows;

// Takes the user's changes from the editor's inputs and saves them as one record. The date and
// club slots only change members such as m_birthDate and m_selectedTeam; the player himself is not
// touched until saveSlot() passes the result of inputs() to the save command. inputs() starts from
// m_loaded, so updateScreen() must have loaded a player first. calcCapHit() shares
// m_calculatedCapHit with inputs(), which uses it to tell a computed cap hit from a typed one.
void PlayerEditScreen::changeDate(QDate& field, int year, int month, int day, const QString& what)
{
    QString note;
    // One changed part can make an impossible date, such as 31 March with February picked, so the
    // old date goes in with the three parts and the settled date comes back in its place.
    field = resolveDateChoice(field, year, month, day, what, &note);
    if (!note.isEmpty())
        say(note);
}

void PlayerEditScreen::EditBirthdayYear(int index)
{
    // The years run downwards from firstBirthYear(): index 0 is that year and index 3 is three
    // years earlier.
    changeDate(m_birthDate, firstBirthYear() - index, m_birthDate.month(), m_birthDate.day(), tr("date of birth"));
    // The lists are filled again from the member, because the settled date may differ from what
    // was picked.
    updateBirthdayCombos();
}

void PlayerEditScreen::EditBirthdayMonth(int index)
{
    // List rows count from 0 and QDate months from 1, so index 0 is January.
    changeDate(m_birthDate, m_birthDate.year(), index + 1, m_birthDate.day(), tr("date of birth"));
    updateBirthdayCombos();
}

void PlayerEditScreen::EditBirthdayDay(int index)
{
    changeDate(m_birthDate, m_birthDate.year(), m_birthDate.month(), index + 1, tr("date of birth"));
    updateBirthdayCombos();
}

void PlayerEditScreen::EditInjuryYear(int index)
{
    // Must equal the first year in updateInjuryCombos(): with 2024 there, index 2 means 2022.
    const int year = g_WorldState ? g_WorldState->current_date.year() : 2000;
    changeDate(m_injuryDate, year - index, m_injuryDate.month(), m_injuryDate.day(), tr("date of injury"));
    updateInjuryCombos();
}

void PlayerEditScreen::EditInjuryMonth(int index)
{
    changeDate(m_injuryDate, m_injuryDate.year(), index + 1, m_injuryDate.day(), tr("date of injury"));
    updateInjuryCombos();
}

void PlayerEditScreen::EditInjuryDay(int index)
{
    changeDate(m_injuryDate, m_injuryDate.year(), m_injuryDate.month(), index + 1, tr("date of injury"));
    updateInjuryCombos();
}

void PlayerEditScreen::SelectTeam(QAction* action)
{
    if (!action)
        return;
    // The action carries the club's id as its data. The organisation is chosen apart from this and
    // does not follow the team.
    m_selectedTeam = action->data().toInt();
    m_teamButton->setText(clubText(m_selectedTeam));
}

void PlayerEditScreen::SelectFranchise(QAction* action)
{
    if (!action)
        return;
    m_selectedOrganisation = action->data().toInt();
    m_franchiseButton->setText(clubText(m_selectedOrganisation));
}

void PlayerEditScreen::calcCapHit()
{
    CPlayer* player = CPlayer::get(m_playerId);
    if (!player)
        return;
    const Contract* contract = player->GetContract(false, false);
    const CTeam* team = CTeam::get(m_selectedTeam);
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    // The rules come from the league of the team picked on the screen, which may not be saved yet.
    // A missing team or league ends the chain in null, and the value stays -1.
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    int value = -1;
    // The computed figure of the stored salaries; the contract's own value is let go only at the save.
    if (contract && rules && rules->HasSalaryCap()) {
        // Works on a copy, so that clearing the fixed figure leaves the player's contract as it
        // is.
        Contract computed = *contract;
        computed.FixedCapHit = -1;
        value = int(computed.GetCapHit(player, true, false, false, false, false));
    }
    // Remembered so that inputs() can see whether the box still holds this figure.
    m_calculatedCapHit = value;
    if (auto* capHit = findChild<QSpinBox*>(QStringLiteral("_CapHit")))
        capHit->setValue(value);
}

PlayerEditRecord PlayerEditScreen::inputs() const
{
    // Starting from the loaded record keeps the stored value of whatever has no input on the
    // screen. An invalid record goes back unchanged.
    PlayerEditRecord r = m_loaded;
    if (!r.valid)
        return r;
    r.firstName = editorInput<LineEdit>(this, "_FirstName")->text();
    r.lastName = editorInput<LineEdit>(this, "_LastName")->text();
    r.nickName = editorInput<LineEdit>(this, "_NickName")->text();
    r.city = editorInput<LineEdit>(this, "_City")->text();
    // The date comes from the member the slots keep, not from the three lists.
    r.birthYear = m_birthDate.year();
    r.birthMonth = m_birthDate.month();
    r.birthDay = m_birthDate.day();
    // The loaded value is the fallback for a list that yields no choice.
    r.nationOne = currentData(editorInput<ComboBox>(this, "_NationOneCombo"), m_loaded.nationOne);
    r.nationTwo = currentData(editorInput<ComboBox>(this, "_NationTwoCombo"), m_loaded.nationTwo);
    r.nationThree = currentData(editorInput<ComboBox>(this, "_NationThreeCombo"), m_loaded.nationThree);
    r.templateIndex = currentData(editorInput<ComboBox>(this, "_TemplateCombo"), m_loaded.templateIndex);
    r.juniorStatus = currentData(editorInput<ComboBox>(this, "_JuniorPref"), m_loaded.juniorStatus);
    r.rightHanded = editorInput<QCheckBox>(this, "_RightHander")->isChecked();
    r.retired = editorInput<QCheckBox>(this, "_retired")->isChecked();
    r.teamId = m_selectedTeam;
    r.organisationId = m_selectedOrganisation;
    r.noTrade = editorInput<QCheckBox>(this, "_NTC")->isChecked();
    r.noMovement = editorInput<QCheckBox>(this, "_NMC")->isChecked();
    // An untouched computed figure is stored as -1, meaning no fixed cap hit: with 900000
    // computed, 900000 in the box gives -1, while a typed 950000 is read from the box. The test
    // for 0 or more keeps the markers -1 and -2 from counting as computed figures.
    if (auto* capHit = findChild<QSpinBox*>(QStringLiteral("_CapHit")))
        r.capHit = capHit->value() == m_calculatedCapHit && m_calculatedCapHit >= 0 ? -1 : spinValue(capHit, r.capHit);
    for (int k = 1; k <= 14; ++k) {
        r.majorSalaries[k - 1] = spinValue(findChild<QSpinBox*>(QStringLiteral("_Major%1").arg(k)), r.majorSalaries[k - 1]);
        r.minorSalaries[k - 1] = spinValue(findChild<QSpinBox*>(QStringLiteral("_Minor%1").arg(k)), r.minorSalaries[k - 1]);
    }
    r.injuryType = currentData(editorInput<ComboBox>(this, "_Injury"), m_loaded.injuryType);
    r.injuryDate = m_injuryDate;
    // Changes only the values in the copy; the keys name the boxes, as they did when
    // updateScreen() filled them.
    for (auto it = r.rights.begin(); it != r.rights.end(); ++it)
        it.value() = currentData(findChild<ComboBox*>(QStringLiteral("_Rights_%1").arg(it.key())), it.value());
    for (auto it = r.values.begin(); it != r.values.end(); ++it)
        it.value() = spinValue(findChild<QSpinBox*>(it.key()), it.value());
    return r;
}

void PlayerEditScreen::saveSlot()
{
    if (!CPlayer::get(m_playerId))
        return;
    EditSaveResult result;
    // A refusal is told by the result's message, shown below.
    (void)commands::savePlayer(inputs(), &result);
    // Loaded again only after a successful save, so a refused one leaves the user's entries in
    // place to be corrected.
    if (result.saved)
        updateScreen();
    say(result.message());
}
