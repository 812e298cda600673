// PlayerEditScreen: filling every input from the player's record and the commissioner's gate on the inputs.
#include "ui/screens/player/player_edit_screen.h"

#include "app/player/editor_rules.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "ui/screens/player/editor_rows.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace editor_rows;

namespace {

// The inputs only the commissioner may change: lists, clauses, salaries, injury, rights and the team buttons.
const char* const kCommissionerInputs[] = {"_City",        "_NationOneCombo", "_NationTwoCombo", "_NationThreeCombo",
                                           "_TemplateCombo", "_JuniorPref",   "_RightHander",   "_retired",
                                           "_NTC",          "_NMC",           "_Injury",        "_InjuryLength"};

}  // namespace

// Puts a player's stored record into the editor's inputs and shows the ability figures that follow
// from the ratings on view. updateScreen() loads the record into m_loaded, which inputs() later
// takes as its starting point, then sets the texts, lists, club buttons, contract rows and ratings
// and gates them by commissioner mode. The two dates and the two chosen clubs live in members, so
// these are set before the lists and buttons are drawn from them. updateAbilities() reads the spin
// boxes, not the record, and so has to run after they are filled.
void PlayerEditScreen::updateScreen()
{
    const CPlayer* player = CPlayer::get(m_playerId);
    // An id without a player leaves the members and inputs as they were.
    if (!player)
        return;
    m_loaded = loadPlayerEdit(m_playerId);
    const PlayerEditRecord& r = m_loaded;
    m_editable = editorCommissionerMode();
    // A negative figure means that no computed cap hit is in force. Resetting it on each load
    // keeps a figure left by an earlier calcCapHit() from being matched against the newly loaded
    // value in inputs().
    m_calculatedCapHit = -2;
    m_attributesButton->setEnabled(m_editable);
    m_birthDate = QDate(r.birthYear, r.birthMonth, r.birthDay);
    // Without a valid stored injury date the lists start from the game's current date; without a
    // world as well, the date is null.
    m_injuryDate = r.injuryDate.isValid() ? r.injuryDate : (g_WorldState ? g_WorldState->current_date : QDate());

    editorInput<LineEdit>(this, "_FirstName")->setText(r.firstName);
    editorInput<LineEdit>(this, "_LastName")->setText(r.lastName);
    editorInput<LineEdit>(this, "_NickName")->setText(r.nickName);
    if (!r.city.isEmpty())
        editorInput<LineEdit>(this, "_City")->setText(r.city);
    selectData(editorInput<ComboBox>(this, "_NationOneCombo"), r.nationOne);
    selectData(editorInput<ComboBox>(this, "_NationTwoCombo"), r.nationTwo);
    selectData(editorInput<ComboBox>(this, "_NationThreeCombo"), r.nationThree);
    selectData(editorInput<ComboBox>(this, "_TemplateCombo"), r.templateIndex);
    selectData(editorInput<ComboBox>(this, "_JuniorPref"), r.juniorStatus);
    editorInput<QCheckBox>(this, "_RightHander")->setChecked(r.rightHanded);
    editorInput<QCheckBox>(this, "_retired")->setChecked(r.retired);

    // The team buttons: disabled for a player on a tryout and outside commissioner mode.
    m_selectedTeam = r.teamId;
    m_selectedOrganisation = r.organisationId;
    fillClubMenu(m_teamMenu, false);
    fillClubMenu(m_franchiseMenu, false);
    // A negative team id shows the organisation's name instead, while m_selectedTeam keeps the
    // negative id, so a save without a pick hands back the id that was loaded.
    m_teamButton->setText(clubText(r.teamId >= 0 ? r.teamId : r.organisationId));
    m_franchiseButton->setText(clubText(r.organisationId));
    m_teamButton->setMenu(m_teamMenu);
    m_franchiseButton->setMenu(m_franchiseMenu);
    const bool tryout = const_cast<CPlayer*>(player)->GetTryoutContract() != nullptr;
    m_teamButton->setEnabled(m_editable && !tryout);
    m_franchiseButton->setEnabled(m_editable && !tryout);

    // The contract rows: the seasons from the contract's first one, each salary as stored.
    const int year = g_WorldState ? g_WorldState->current_date.year() : 0;
    const Contract* contract = player->GetContract(false, false);
    editorInput<QCheckBox>(this, "_NTC")->setChecked(r.noTrade);
    editorInput<QCheckBox>(this, "_NMC")->setChecked(r.noMovement);
    if (auto* capHit = findChild<QSpinBox*>(QStringLiteral("_CapHit")))
        capHit->setValue(r.capHit);
    for (int k = 1; k <= 14; ++k) {
        // CurrentSeason leads back to the contract's first season: in 2024 with CurrentSeason 2,
        // row 1 gets 2024 + 1 - 1 - 2 = 2022 and row 3 gets 2024. Without a contract the labels
        // are emptied.
        if (auto* label = findChild<QLabel*>(QStringLiteral("_Year%1").arg(k)))
            label->setText(contract ? seasonText(year + k - 1 - contract->CurrentSeason) : QString());
        // Widget names count from 1 and the salary arrays from 0, so "_Major1" shows
        // majorSalaries[0].
        auto* major = findChild<QSpinBox*>(QStringLiteral("_Major%1").arg(k));
        auto* minor = findChild<QSpinBox*>(QStringLiteral("_Minor%1").arg(k));
        major->setValue(r.majorSalaries[k - 1]);
        minor->setValue(r.minorSalaries[k - 1]);
        major->setEnabled(m_editable && r.hasContract);
        minor->setEnabled(m_editable && r.hasContract);
    }
    selectData(editorInput<ComboBox>(this, "_Injury"), r.injuryType);
    // The map's key completes the combo box's name; an entry without such a box is skipped here
    // and keeps its loaded value in inputs().
    for (auto it = r.rights.begin(); it != r.rights.end(); ++it)
        if (auto* holder = findChild<ComboBox*>(QStringLiteral("_Rights_%1").arg(it.key()))) {
            selectData(holder, it.value());
            holder->setEnabled(m_editable);
        }
    // Here the key is the spin box's whole object name, so a new rating needs an entry and a box
    // of the same name.
    for (auto it = r.values.begin(); it != r.values.end(); ++it)
        if (auto* input = findChild<QSpinBox*>(it.key()))
            input->setValue(it.value());
    // Looked up as plain QWidget because the names cover line edits, combo boxes and check boxes
    // alike. The first, last and nick name are not in the list, so their enabled state is left
    // alone.
    for (const char* key : kCommissionerInputs)
        if (auto* input = findChild<QWidget*>(QLatin1String(key)))
            input->setEnabled(m_editable);
    for (ComboBox* list : {m_birthDay, m_birthMonth, m_birthYear, m_injuryDay, m_injuryMonth, m_injuryYear})
        list->setEnabled(m_editable);
    // Kept out of the list above because the cap hit also needs a contract to belong to.
    if (auto* capHit = findChild<QSpinBox*>(QStringLiteral("_CapHit")))
        capHit->setEnabled(m_editable && r.hasContract);
    updateAbilities();
    updateBirthdayCombos();
    updateInjuryCombos();
}

void PlayerEditScreen::updateBirthdayCombos()
{
    // The first year passed here has to be the one EditBirthdayYear() subtracts the list index
    // from.
    fillDateLists(m_birthDay, m_birthMonth, m_birthYear, m_birthDate, firstBirthYear());
}

void PlayerEditScreen::updateInjuryCombos()
{
    // EditInjuryYear() works out the same first year, 2000 without a world; if the two differed, a
    // picked row would give another year than the one shown.
    const int year = g_WorldState ? g_WorldState->current_date.year() : 2000;
    fillDateLists(m_injuryDay, m_injuryMonth, m_injuryYear, m_injuryDate, year);
}

void PlayerEditScreen::updateAbilities(int)
{
    if (!CPlayer::get(m_playerId))
        return;
    // A rating without a spin box counts as 0 instead of stopping the sum.
    auto value = [this](const char* key) {
        const auto* input = findChild<QSpinBox*>(QLatin1String(key));
        return input ? input->value() : 0;
    };
    auto sum = [&](std::initializer_list<const char*> keys) {
        int total = 0;
        for (const char* key : keys)
            total += value(key);
        return total;
    };
    const CPlayer* player = CPlayer::get(m_playerId);
    // A goalie's mental sum takes "_MentalToughness" and "_Goalie Stamina" where a skater's takes
    // "_Bravery" and "_Temperament", so both add up seven ratings. The position is the stored
    // player's.
    const int mental = player->Position == POSITION_GOALIE
                           ? sum({"_Aggression", "_Determination", "_Teamplayer", "_Leadership", "_Professionalism",
                                  "_MentalToughness", "_Goalie Stamina"})
                           : sum({"_Aggression", "_Bravery", "_Determination", "_Teamplayer", "_Leadership",
                                  "_Professionalism", "_Temperament"});
    // Each label is the object name of the QLabel to fill. The goalie flag goes with the one group
    // that sums eleven ratings instead of seven; the mental group stays false for goalies too, as
    // it has seven either way.
    const struct
    {
        const char* label;
        int sum;
        bool goalie;
    } groups[] = {
        {"MentalAbility", mental, false},
        {"PhysicalAbility",
         sum({"_Acceleration", "_Agility", "_Balance", "_Speed", "_Stamina", "_Strength", "_Fighting"}), false},
        {"OffenseAbility",
         sum({"_Screening", "_GettingOpen", "_Passing", "_Puckhandling", "_ShootingAccuracy", "_ShootingRange",
              "_Offensive Read"}),
         false},
        {"DefenseAbility",
         sum({"_Checking", "_Hitting", "_Positioning", "_Pokechecking", "_ShotBlocking", "_Faceoffs", "_DefensiveRead"}),
         false},
        {"GoalieAbility",
         sum({"_Blocker", "_Glove", "_GPassing", "_PokeCheck", "_GPositioning", "_Rebound", "_Recovery",
              "_GPuckhandling", "_LowShots", "_Reflexes", "_Skating"}),
         true},
    };
    for (const auto& group : groups)
        if (auto* label = findChild<QLabel*>(QLatin1String(group.label)))
            label->setText(QStringLiteral("Ability: %1").arg(abilityShownValue(group.sum, group.goalie)));
}
