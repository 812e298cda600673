// AddScoutJobDialog: the assignment's widgets over the scout job choices, and storing the assignment.
#include "ui/dialogs/add_scout_job_dialog.h"

#include "commands/scout_job.h"
#include "database/database.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QRadioButton>

namespace {

// Builds a scouting assignment form over a ScoutJobChoice and stores the result when OK is
// pressed. m_choice holds the region, league and team choices, which the slots change through the
// choose functions before updateJobDialog refills the dependent boxes. Most other settings live
// only in their widgets until currentChoice collects them. Widgets are found again by object name,
// so the names given in the constructor must match those used in the slots. The combo box slots
// listen to activated, which reports only user picks, so refilling a box from code does not call
// them again.
int currentYear()
{
    // With no world loaded or an invalid date the year is 2000, so the year ranges built from it
    // still have a usable upper end.
    return g_WorldState && g_WorldState->current_date.isValid() ? g_WorldState->current_date.year() : 2000;
}

// Creates a widget of the given type on the panel, which owns it. A null name leaves the object
// name unset, so only widgets that are looked up or styled by name need one.
template <class T>
T* place(QWidget* panel, const char* name, int x, int y, int w, int h, const QString& text = QString())
{
    auto* widget = new T(panel);
    if (name)
        widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    // The text goes through the Qt property system, so one template serves labels, check boxes and
    // radio buttons without a shared base class. Empty text leaves the widget as constructed.
    if (!text.isEmpty())
        widget->setProperty("text", text);
    return widget;
}

ComboBoxYellow* comboBox(QWidget* panel, const char* name, int x, int y, int w)
{
    auto* box = place<ComboBoxYellow>(panel, name, x, y, w, 20);
    auto* plain = new QCommonStyle;
    // setStyle does not take ownership of a style, so the box is made its parent and the style is
    // deleted along with the box.
    plain->setParent(box);
    box->setStyle(plain);
    return box;
}

// Replaces the entries of a box and selects the one whose stored value equals selected. The value
// is kept as item data because row numbers change with each list, and the slots read it back from
// there.
void fill(ComboBoxYellow* box, const QVector<ScoutJobEntry>& entries, int32_t selected)
{
    box->clear();
    for (const ScoutJobEntry& e : entries) {
        box->addItem(e.text, e.value);
        if (e.inArea)
            box->setItemData(box->count() - 1, QColor(0x4C, 0xD9, 0x64), Qt::ForegroundRole);
    }
    // findData gives -1 for a value that is not in the list, and the maximum turns that into row
    // 0. A stored team that no longer appears therefore shows the first entry instead of a blank
    // box.
    box->setCurrentIndex(std::max(0, box->findData(selected)));
}

}  // namespace

// Searches the panel and its descendants by object name and type. The result is null when either
// does not match, and callers use it unchecked, so a renamed widget must be renamed in each lookup
// too.
template <class T>
T* AddScoutJobDialog::find(const char* name) const
{
    return m_panel->findChild<T*>(QLatin1String(name));
}

AddScoutJobDialog::AddScoutJobDialog(QWidget* parent, int scoutId, QString title, QString displayText,
                                     QString ok_button, QString cancel_button, QString help_button)
    : BaseDialog(parent, 900, 550, title, displayText, ok_button, cancel_button, help_button), m_scoutId(scoutId)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    const CPersonal* scout = CPersonal::get(scoutId);
    // A default record stands in when the id finds no scout, so the choice and list functions
    // still get a valid reference and the page can be built.
    static const CPersonal kNobody;
    const CPersonal& who = scout ? *scout : kNobody;
    m_choice = scoutJobChoiceFor(who, currentYear());
    // The content is 835 wide: starting at x 30 it ends at 865, which leaves 35 free at the right
    // of the 900 wide panel.
    const int w = 900 - 65;
    QWidget* p = m_panel;

    // Siblings created later are drawn on top, so this background label has to come before the
    // rows. The same order puts each full-width row label beneath the controls placed on it.
    place<QLabel>(p, "transparent", 30, 75, w, 420);
    place<HeaderLabelDialog>(p, nullptr, 30, 75, w, 20, tr("REGION / LEAGUE / TEAM / DRAFT / SHORTLIST"));
    place<BoxAlternateRowLabel>(p, nullptr, 30, 96, w, 20, tr("Region"));
    auto* regionBox = comboBox(p, "_RegionCombo", 130, 96, 245);
    fill(regionBox, scoutJobRegions(who), m_choice.region);
    connect(regionBox, qOverload<int>(&ComboBoxYellow::activated), this, &AddScoutJobDialog::SelectRegion);
    place<BoxRowLabel>(p, nullptr, 30, 117, 100, 20, tr("League"));
    // The league and team boxes stay empty here; the updateJobDialog call at the end of the
    // constructor fills them from m_choice.
    m_leagueBox = comboBox(p, "_LeagueCombo", 130, 117, 245);
    connect(m_leagueBox, qOverload<int>(&ComboBoxYellow::activated), this, &AddScoutJobDialog::SelectLeague);
    place<BoxRowLabel>(p, nullptr, 400, 117, 45, 20, tr("Team"));
    auto* teamBox = comboBox(p, "_TeamCombo", 445, 117, 210);
    connect(teamBox, qOverload<int>(&ComboBoxYellow::activated), this, &AddScoutJobDialog::SelectTeam);
    auto* shortlist = place<CheckBoxYellow>(p, "_Shortlist", 30, 138, w, 20, tr("Shortlist"));
    shortlist->setChecked(m_choice.shortlist);
    connect(shortlist, &CheckBoxYellow::stateChanged, this, &AddScoutJobDialog::SelectShortlist);
    auto* freeAgents = place<CheckBoxYellow>(p, "_FreeAgents", 30, 159, 220, 20, tr("Free Agents"));
    freeAgents->setChecked(m_choice.freeAgents);
    connect(freeAgents, &CheckBoxYellow::stateChanged, this, &AddScoutJobDialog::SelectFreeAgents);

    place<HeaderLabelDialog>(p, nullptr, 30, 184, w, 20, tr("SCOUTING PRIORITIES"));
    place<BoxAlternateRowLabel>(p, nullptr, 30, 205, w, 20);
    auto* useYears = place<CheckBoxYellow>(p, "_UseBirthYear", 30, 205, 245, 20, tr("Use Range By Birth Year"));
    place<BoxRowLabel>(p, nullptr, 275, 205, 60, 20, tr("Min. Year"));
    auto* minYear = place<SpinBoxYellow>(p, "_MinYear", 335, 205, 90, 19);
    place<BoxRowLabel>(p, nullptr, 450, 205, 60, 20, tr("Max. Year"));
    auto* maxYear = place<SpinBoxYellow>(p, "_MaxYear", 510, 205, 90, 19);
    // The range must be set before the values. A spin box starts with a range of 0 to 99, so a
    // year such as 1990 set first would be cut to 99.
    for (SpinBoxYellow* box : {minYear, maxYear})
        box->setRange(1900, currentYear());
    minYear->setValue(m_choice.minYear);
    maxYear->setValue(m_choice.maxYear);
    // Ticked before the signal is connected, so UseBirthYear does not run here. updateJobDialog
    // sets the enabled state of the year boxes later.
    useYears->setChecked(m_choice.useBirthYear);
    connect(useYears, &CheckBoxYellow::stateChanged, this, &AddScoutJobDialog::UseBirthYear);

    auto* usePosition = place<CheckBoxYellow>(p, "_UsePosition", 30, 226, 245, 20, tr("Use Position"));
    place<BoxRowLabel>(p, nullptr, 275, 226, 60, 20, tr("Position"));
    auto* positionBox = comboBox(p, "_PositionCombo", 335, 226, 200);
    positionBox->addItems(scoutJobPositionTexts());
    usePosition->setChecked(m_choice.usePosition);
    connect(usePosition, &CheckBoxYellow::stateChanged, this, &AddScoutJobDialog::UsePosition);

    place<BoxAlternateRowLabel>(p, nullptr, 30, 247, w, 20);
    auto* useDraft = place<CheckBoxYellow>(p, "_UseDraft", 30, 247, 245, 20, tr("Use Draft Eligibility"));
    place<BoxRowLabel>(p, nullptr, 275, 247, 60, 20, tr("Draft"));
    auto* draftBox = comboBox(p, "_DraftCombo", 335, 247, 200);
    for (const ScoutJobEntry& e : scoutJobDrafts(who))
        draftBox->addItem(e.text, e.value);
    draftBox->setEnabled(false);
    // Connected before the tick is set, so a stored draft choice runs UseDraft at once. The draft
    // box must already exist under its name by then.
    connect(useDraft, &CheckBoxYellow::stateChanged, this, &AddScoutJobDialog::UseDraft);
    useDraft->setChecked(m_choice.useDraft);
    // The stored draft is selected only when the filter is in use. If that draft is no longer
    // listed, findData returns -1 and the box shows no selection, which currentChoice treats as no
    // draft filter.
    if (m_choice.useDraft)
        draftBox->setCurrentIndex(draftBox->findData(m_choice.draft));

    // This box and the two after it have no slot, because nothing on the page depends on them.
    // currentChoice reads them by name on OK.
    place<CheckBoxYellow>(p, "_UseRights", 30, 268, 150, 20, tr("Rights Available"))->setChecked(m_choice.rights);
    place<CheckBoxYellow>(p, "_UseForeigners", 200, 268, 220, 20, tr("Do not include foreign players"))
        ->setChecked(m_choice.noForeigners);
    place<CheckBoxYellow>(p, "_ImpendingFAs", 450, 268, 220, 20, tr("Only impending Free Agents"))
        ->setChecked(m_choice.impendingFreeAgents);

    place<BoxAlternateRowLabel>(p, nullptr, 30, 289, w, 20);
    // Each row yields a caption at x and a spin box 100 to its right. For x 245 the caption starts
    // at 245 and the box covers 345 to 435.
    const struct {
        const char* caption;
        const char* name;
        int x, y;
        double value;
    } ranges[] = {{"Min. Ability", "_MinAbility", 30, 289, m_choice.minAbility},
                  {"Max. Ability", "_MaxAbility", 245, 289, m_choice.maxAbility},
                  {"Min. Potential", "_MinPotential", 30, 310, m_choice.minPotential},
                  {"Max. Potential", "_MaxPotential", 245, 310, m_choice.maxPotential}};
    for (const auto& r : ranges) {
        place<BoxRowLabel>(p, nullptr, r.x, r.y, 100, 20, tr(r.caption));
        auto* box = place<DoubleSpinBoxYellow>(p, r.name, r.x + 100, r.y, 90, 19);
        box->setDecimals(1);
        box->setSingleStep(0.5);
        // Values outside 0.0 to 8.0 are clamped by the spin box, so the range is set before the
        // stored value goes in.
        box->setRange(0.0, 8.0);
        box->setValue(r.value);
    }

    place<BoxAlternateRowLabel>(p, nullptr, 30, 331, w, 20);
    auto* ability = place<QRadioButton>(p, "_UseAbility", 30, 331, 130, 20, tr("Scout for Ability"));
    auto* potential = place<QRadioButton>(p, "_UsePotential", 175, 331, 150, 20, tr("Scout for Potential"));
    auto* quality = place<QRadioButton>(p, "_UseQuality", 30, 352, 130, 20, tr("Scout for Quality"));
    auto* quantity = place<QRadioButton>(p, "_UseQuantity", 175, 352, 150, 20, tr("Scout for Quantity"));
    // Radio buttons with the same parent exclude one another by default. The two groups split the
    // four into independent pairs; without them, choosing Quantity would clear the choice between
    // Ability and Potential.
    auto* judgement = new QButtonGroup(this);
    judgement->addButton(ability);
    judgement->addButton(potential);
    auto* coverage = new QButtonGroup(this);
    coverage->addButton(quality);
    coverage->addButton(quantity);
    (m_choice.potential ? potential : ability)->setChecked(true);
    (m_choice.quantity ? quantity : quality)->setChecked(true);

    place<HeaderLabelDialog>(p, nullptr, 30, 377, w, 20, tr("ASSINGMENT LENGTH"));
    place<BoxAlternateRowLabel>(p, nullptr, 30, 398, w, 20);
    place<BoxRowLabel>(p, nullptr, 30, 398, 175, 20, tr("Length of the Assignment"));
    auto* lengthBox = comboBox(p, "_LengthCombo", 215, 398, 160);
    lengthBox->addItems(scoutJobLengthTexts());
    // The length must be selected before fillReportBox runs, since the report texts are looked up
    // by the current row of this box.
    lengthBox->setCurrentIndex(m_choice.length);
    connect(lengthBox, qOverload<int>(&ComboBoxYellow::activated), this, &AddScoutJobDialog::changeLengthSetting);
    place<BoxRowLabel>(p, nullptr, 420, 398, 125, 20, tr("Report back every"));
    comboBox(p, "_FeedbackCombo", 555, 398, 160);
    fillReportBox(m_choice.report);
    place<CheckBoxYellow>(p, "_AddToShortlist", 30, 419, 250, 20, tr("Add Automatically to Shortlist"))
        ->setChecked(m_choice.addToShortlist);
    // The line that tells why OK did nothing; hidden until then.
    m_refusal = place<QLabel>(p, "scout_job_refusal", 30, 445, w, 20);
    m_refusal->hide();

    // The area boxes start as the shortlist or free-agent choice leaves them.
    for (QWidget* box : {static_cast<QWidget*>(regionBox), static_cast<QWidget*>(m_leagueBox),
                         static_cast<QWidget*>(teamBox)})
        box->setEnabled(m_choice.areaBoxesEnabled());
    // Setting an unticked box to unticked emits no signal, so the draft box state is brought in
    // line by a direct call.
    UseDraft();
    updateJobDialog();
}

// Refills the report intervals for the length now selected and keeps the wanted row where it
// exists.
void AddScoutJobDialog::fillReportBox(int selected)
{
    auto* box = find<ComboBoxYellow>("_FeedbackCombo");
    box->clear();
    box->addItems(scoutJobReportTexts(find<ComboBoxYellow>("_LengthCombo")->currentIndex()));
    // A shorter list moves the selection to its last row: with three entries, row 4 becomes row 2,
    // while row 1 stays. An empty list gives -1, meaning no selection.
    box->setCurrentIndex(std::min(selected, box->count() - 1));
}

// Brings the area boxes in line with m_choice and the year and position boxes in line with their
// ticks. The area slots call it after changing m_choice, so it must not read the area from the
// widgets.
void AddScoutJobDialog::updateJobDialog()
{
    const CPersonal* scout = CPersonal::get(m_scoutId);
    static const CPersonal kNobody;
    const CPersonal& who = scout ? *scout : kNobody;
    auto* regionBox = find<ComboBoxYellow>("_RegionCombo");
    // The region list was filled once in the constructor, so only its selection is renewed here.
    regionBox->setCurrentIndex(std::max(0, regionBox->findData(m_choice.region)));
    fill(m_leagueBox, scoutJobLeagues(who), m_choice.league);
    // The team list depends on the chosen league, so it is rebuilt on each update.
    fill(find<ComboBoxYellow>("_TeamCombo"), scoutJobTeams(m_choice.league), m_choice.team);
    const bool years = find<CheckBoxYellow>("_UseBirthYear")->isChecked();
    find<SpinBoxYellow>("_MinYear")->setEnabled(years);
    find<SpinBoxYellow>("_MaxYear")->setEnabled(years);
    auto* positionBox = find<ComboBoxYellow>("_PositionCombo");
    if (who.hasAssignment)
        positionBox->setCurrentIndex(m_choice.position);
    positionBox->setEnabled(find<CheckBoxYellow>("_UsePosition")->isChecked());
}

void AddScoutJobDialog::SelectRegion(int index)
{
    // The row number is translated to the region value stored with the entry, since m_choice holds
    // values and not rows.
    chooseScoutRegion(m_choice, find<ComboBoxYellow>("_RegionCombo")->itemData(index).toInt());
    updateJobDialog();
}

void AddScoutJobDialog::SelectLeague(int index)
{
    chooseScoutLeague(m_choice, m_leagueBox->itemData(index).toInt());
    updateJobDialog();
}

void AddScoutJobDialog::SelectTeam(int index)
{
    chooseScoutTeam(m_choice, find<ComboBoxYellow>("_TeamCombo")->itemData(index).toInt());
    updateJobDialog();
}

// Applies the tick to m_choice, clears the competing Free Agents tick and sets whether the area
// boxes can be used.
void AddScoutJobDialog::SelectShortlist()
{
    auto* own = find<CheckBoxYellow>("_Shortlist");
    auto* other = find<CheckBoxYellow>("_FreeAgents");
    chooseScoutShortlist(m_choice, own->isChecked());
    if (own->isChecked()) {
        // Without the blocker, clearing the other box would emit stateChanged and run
        // SelectFreeAgents in the middle of this slot.
        const QSignalBlocker quiet(other);
        other->setChecked(false);
    }
    // As the other slot was kept silent, its flag is copied by hand. With Free Agents on, ticking
    // Shortlist clears that box and then stores false here, before areaBoxesEnabled is asked.
    m_choice.freeAgents = other->isChecked();
    for (const char* name : {"_RegionCombo", "_TeamCombo"})
        find<ComboBoxYellow>(name)->setEnabled(m_choice.areaBoxesEnabled());
    m_leagueBox->setEnabled(m_choice.areaBoxesEnabled());
    updateJobDialog();
}

// Mirror image of SelectShortlist, with the roles of the two boxes swapped.
void AddScoutJobDialog::SelectFreeAgents()
{
    auto* own = find<CheckBoxYellow>("_FreeAgents");
    auto* other = find<CheckBoxYellow>("_Shortlist");
    chooseScoutFreeAgents(m_choice, own->isChecked());
    if (own->isChecked()) {
        const QSignalBlocker quiet(other);
        other->setChecked(false);
    }
    m_choice.shortlist = other->isChecked();
    for (const char* name : {"_RegionCombo", "_TeamCombo"})
        find<ComboBoxYellow>(name)->setEnabled(m_choice.areaBoxesEnabled());
    m_leagueBox->setEnabled(m_choice.areaBoxesEnabled());
    updateJobDialog();
}

void AddScoutJobDialog::UseBirthYear()
{
    const bool on = find<CheckBoxYellow>("_UseBirthYear")->isChecked();
    find<SpinBoxYellow>("_MinYear")->setEnabled(on);
    find<SpinBoxYellow>("_MaxYear")->setEnabled(on);
}

void AddScoutJobDialog::UsePosition()
{
    find<ComboBoxYellow>("_PositionCombo")->setEnabled(find<CheckBoxYellow>("_UsePosition")->isChecked());
}

void AddScoutJobDialog::UseDraft()
{
    find<ComboBoxYellow>("_DraftCombo")->setEnabled(find<CheckBoxYellow>("_UseDraft")->isChecked());
}

// Works on a temporary choice so that m_choice stays untouched; the length and report are taken
// from the boxes on OK. The report row is read before the refill, because clearing the box would
// lose it.
void AddScoutJobDialog::changeLengthSetting(int index)
{
    ScoutJobChoice lengths;
    lengths.report = find<ComboBoxYellow>("_FeedbackCombo")->currentIndex();
    chooseScoutLength(lengths, index);
    fillReportBox(lengths.report);
}

ScoutJobChoice AddScoutJobDialog::currentChoice() const
{
    // Starting from m_choice carries over region, league and team, which are not read from their
    // boxes below.
    ScoutJobChoice c = m_choice;
    // Looking up the common button base class lets one helper read both check boxes and radio
    // buttons.
    auto checked = [this](const char* name) { return find<QAbstractButton>(name)->isChecked(); };
    c.shortlist = checked("_Shortlist");
    c.freeAgents = checked("_FreeAgents");
    c.useBirthYear = checked("_UseBirthYear");
    c.minYear = find<SpinBoxYellow>("_MinYear")->value();
    c.maxYear = find<SpinBoxYellow>("_MaxYear")->value();
    c.usePosition = checked("_UsePosition");
    c.position = find<ComboBoxYellow>("_PositionCombo")->currentIndex();
    // A ticked draft filter counts only when a draft is selected, so an empty draft list switches
    // it off.
    c.useDraft = checked("_UseDraft") && find<ComboBoxYellow>("_DraftCombo")->currentIndex() >= 0;
    // With no row selected the item data is invalid and the draft is stored as -1.
    c.draft = find<ComboBoxYellow>("_DraftCombo")->currentData().isValid()
                  ? find<ComboBoxYellow>("_DraftCombo")->currentData().toInt()
                  : -1;
    c.rights = checked("_UseRights");
    c.noForeigners = checked("_UseForeigners");
    c.impendingFreeAgents = checked("_ImpendingFAs");
    c.addToShortlist = checked("_AddToShortlist");
    c.minAbility = find<DoubleSpinBoxYellow>("_MinAbility")->value();
    c.maxAbility = find<DoubleSpinBoxYellow>("_MaxAbility")->value();
    c.minPotential = find<DoubleSpinBoxYellow>("_MinPotential")->value();
    c.maxPotential = find<DoubleSpinBoxYellow>("_MaxPotential")->value();
    c.potential = checked("_UsePotential");
    c.quantity = checked("_UseQuantity");
    c.length = find<ComboBoxYellow>("_LengthCombo")->currentIndex();
    c.report = find<ComboBoxYellow>("_FeedbackCombo")->currentIndex();
    return c;
}

void AddScoutJobDialog::okReactionSlot()
{
    // The scout is looked up again by id, because the record may have gone since the dialog
    // opened.
    if (CPersonal* scout = CPersonal::get(m_scoutId)) {
        const CommandResult given = commands::giveScoutJob(*scout, currentChoice());
        if (!given) {
            // A refused OK leaves the dialog open and says why.
            m_refusal->setText(given.reason);
            m_refusal->show();
            return;
        }
    }
    // Reached after an accepted assignment and also when the scout no longer exists; only a
    // refusal returns earlier.
    emit updateMainScreen();
    emit closeDialog();
}
