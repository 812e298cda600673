// PersonalEditScreen: its three boxes and rows, filling them from the staff member's record and saving them.
#include "ui/screens/player/personal_edit_screen.h"

#include "ui/screens/edit_screen_frame.h"
#include "app/player/editor_rules.h"
#include "app/navigation/dialog_request.h"
#include "commands/editor_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/player/editor_rows.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace editor_rows;

PersonalEditScreen::PersonalEditScreen(QWidget* parent) : ScreenBase(parent, ScreenId::PersonalEdit)
{
    // Must be set before buildScreen(), which looks up the staff member for the club menu and
    // loads the record.
    m_staffId = subjectStaff();
    buildScreen();
}

PersonalEditScreen::PersonalEditScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::PersonalEdit)
{
    // Entry 0 is the id pushed by saveHistoryState(); the two must stay in step. Without it the id
    // is -1.
    m_staffId = historyInt(entry, 0, -1);
    buildScreen();
}

PersonalEditScreen::~PersonalEditScreen() = default;

void PersonalEditScreen::saveHistoryState()
{
    // Only the id is kept, so edits not yet saved are gone when the page comes back from the
    // history.
    pushScreenHistory({m_staffId}, ScreenId::PersonalEdit);
}

int PersonalEditScreen::firstBirthYear() const
{
    // The latest birth year offered, ten years before the current one: 2014 in a world of 2024, or
    // 1990 with no world loaded. It is also the base from which EditBirthdayYear() turns a row
    // into a year.
    return (g_WorldState ? g_WorldState->current_date.year() : 2000) - 10;
}

void PersonalEditScreen::placeBoxes()
{
    const int w = width();
    const int h = height();
    // Splits the left column. With a height of 800, g is 421: the first box spans 35 to 456, the
    // second starts at 461 and is 334 high, ending at 795 like the right-hand box, which leaves
    // gaps of 5 pixels.
    const int g = int(h / 1.9);
    m_boxes[0]->setGeometry(5, 35, w / 3, g);
    m_boxes[1]->setGeometry(5, g + 40, w / 3, h - g - 45);
    m_boxes[2]->setGeometry(m_boxes[0]->width() + 10, 35, w / 3, h - 40);
    for (BackgroundLabel* box : m_boxes)
        fitPanelTitle(box);
}

void PersonalEditScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // Resize events can come before the page has its parent or its boxes, and placeBoxes() uses
    // all the boxes without a test.
    if (!parentWidget() || !m_boxes[0])
        return;
    // Only the boxes and their titles follow a new size; the rows inside keep the widths that
    // buildScreen() worked out.
    fitEditScreen(this);
    placeBoxes();
}

void PersonalEditScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    // The order matters: the page is sized first, placeBoxes() derives the boxes from that size,
    // and the row widths below are then read from the boxes.
    fitEditScreen(this);
    m_save = addSaveButton(this, &PersonalEditScreen::saveSlot);
    m_boxes[0] = new BackgroundLabel(this, QStringLiteral("PERSONAL DETAILS"));
    m_boxes[1] = new BackgroundLabel(this, QStringLiteral("CONTRACT"));
    m_boxes[2] = new BackgroundLabel(this, QStringLiteral("ATTRIBUTES"));
    placeBoxes();

    QWidget* box = m_boxes[0];
    int a = int(box->width() * 0.4);
    int b = int(box->width() * 0.6);
    // Makes the header label at the left and returns the rectangle for the input at its right. It
    // captures a and b by reference, so giving them new values for the next box moves the rows
    // made after that.
    auto row = [&](QWidget* in, int y, const QString& text, bool alternate, int height = 20) {
        header(in, QString(), text, QRect(0, y, a, 20), alternate);
        return QRect(a, y, b, height);
    };
    // The object names are the keys by which updateScreen() and inputs() find the inputs. Renaming
    // one here alone leaves those lookups with a null pointer or silently skips the value.
    line(box, QStringLiteral("_FirstName"), row(box, 35, tr("First Name"), true, 19));
    line(box, QStringLiteral("_LastName"), row(box, 55, tr("Last Name"), false, 19));
    line(box, QStringLiteral("_NickName"), row(box, 75, tr("Nick Name"), true, 19));
    row(box, 95, tr("Date of Birth"), false);
    const int t = b / 3;
    m_day = new ComboBox(box);
    m_day->setGeometry(a, 95, t, 19);
    m_month = new ComboBox(box);
    m_month->setGeometry(a + t, 95, t, 19);
    m_year = new ComboBox(box);
    m_year->setGeometry(a + 2 * t, 95, t, 19);
    // activated is emitted only for a choice by the user, so refilling the lists from code does
    // not call these slots again.
    connect(m_day, qOverload<int>(&ComboBox::activated), this, &PersonalEditScreen::EditBirthdayDay);
    connect(m_month, qOverload<int>(&ComboBox::activated), this, &PersonalEditScreen::EditBirthdayMonth);
    connect(m_year, qOverload<int>(&ComboBox::activated), this, &PersonalEditScreen::EditBirthdayYear);
    completeCities(line(box, QStringLiteral("_City"), row(box, 115, tr("City of Birth"), true, 19)));
    fillNations(combo(box, QStringLiteral("_NationOneCombo"), row(box, 135, tr("Nationality"), false)), false);
    // Two rows of the same shape: title, a hint 130 pixels wide, and a spin box in what is left of
    // the row.
    for (int n = 0; n < 2; ++n) {
        const int y = 155 + 20 * n;
        header(box, QString(), n == 0 ? tr("Confidence") : tr("Reputation"), QRect(0, y, a, 20), n == 0);
        header(box, QString(), tr("(higher -> better)"), QRect(a, y, 130, 20), n == 0);
        spin(box, n == 0 ? QStringLiteral("_Contentment") : QStringLiteral("_Reputation"), 0, 100,
             QRect(a + 130, y, b - 130, 20));
    }
    // The row number is the stored value: updateScreen() selects by it and inputs() writes it
    // back, so "Balanced" is saved as 2. Reordering the texts would change the meaning of saved
    // records. The same goes for the next list.
    ComboBox* tactic = combo(box, QStringLiteral("_Tactic"), row(box, 195, tr("Offensive Preference"), true));
    for (const char* text : {"Very Defensive", "Defensive", "Balanced", "Offensive", "Very Offensive"})
        tactic->addItem(tr(text));
    ComboBox* preference = combo(box, QStringLiteral("_PlayerPreference"), row(box, 215, tr("Physical Preference"), false));
    for (const char* text : {"Balanced", "Physical Strong", "Mental Strong", "Technical Strong", "Physical + Offensive",
                             "Physical + Defensive", "Mental + Offensive", "Mental + Defensive"})
        preference->addItem(tr(text));
    check(box, QStringLiteral("_retired"), QString(), row(box, 235, tr("Retired"), true, 19));

    box = m_boxes[1];
    a = int(box->width() * 0.4);
    b = int(box->width() * 0.6);
    m_clubButton = new QPushButton(box);
    m_clubButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_clubButton->setGeometry(row(box, 35, tr("Current Team"), true));
    m_clubMenu = new QMenu(box);
    m_clubMenu->setFixedWidth(b);
    const CPersonal* staff = CPersonal::get(m_staffId);
    // A human manager is offered clubs of playable leagues only. When the id finds no staff
    // member, the full menu is built.
    fillClubMenu(m_clubMenu, staff && staff->humanManager);
    m_clubButton->setMenu(m_clubMenu);
    // QMenu also emits triggered for actions in its submenus, so this one connection covers the
    // clubs of all leagues.
    connect(m_clubMenu, &QMenu::triggered, this, &PersonalEditScreen::SelectTeam);
    auto* salary = new MoneySpinBox(box);
    salary->setObjectName(QStringLiteral("_Salary"));
    // A stored salary above this limit is shown clamped and kept by spinValue() as long as the box
    // is left alone.
    salary->setRange(0, 9999999);
    salary->setSingleStep(10000);
    salary->setPrefix(currencyPrefix());
    salary->setGeometry(row(box, 55, tr("Salary"), false));
    spin(box, QStringLiteral("_ConLength"), 0, 10, row(box, 75, tr("Contract Length"), true));

    box = m_boxes[2];
    a = int(box->width() * 0.4);
    b = int(box->width() * 0.6);
    int n = 0;
    // n counts the rows placed and not the fields passed, so a field that is no attribute leaves
    // no gap.
    for (const StaffEditField& field : staffEditFields()) {
        if (!field.attribute)
            continue;
        // Shaded and plain rows alternate, with the scouting block's shading as the screen has it.
        const bool alternate = n < 10 ? n % 2 == 0 : n != 10;
        // Row n lies at 35 + 20 * n, so row 3 is at 95. Among rows 0 to 9 the even ones are
        // shaded, row 10 is plain, and from row 11 on all are shaded.
        spin(box, QLatin1String(field.key), field.minimum, field.maximum,
             row(box, 35 + 20 * n, tr(field.header), alternate));
        ++n;
    }
    // The chosen club lives in this member, not in a widget; updateScreen() does not set it, so it
    // has to be set here and again after a save.
    m_selectedClub = staff ? staff->teamId : -1;
    m_clubButton->setText(clubText(m_selectedClub));
    updateScreen();
    // updateScreen() returns before filling the date lists when the record is not valid; this call
    // makes sure they have entries in that case too.
    updateBirthdayCombos();
}

void PersonalEditScreen::updateScreen()
{
    // Besides filling the page, the loaded record is the baseline that inputs() copies and
    // compares with.
    m_loaded = loadStaffEdit(m_staffId);
    if (!m_loaded.valid)
        return;
    const StaffEditRecord& r = m_loaded;
    // Read again at each load, so a change of commissioner mode shows the next time the page is
    // filled.
    m_editable = editorCommissionerMode();
    m_clubButton->setEnabled(m_editable);
    // Parts that form no real date give an invalid QDate. The lists then show 1 January of the
    // first year, but the member stays invalid until the user picks something, and inputs() reads
    // 0 for its parts.
    m_birthDate = QDate(r.birthYear, r.birthMonth, r.birthDay);
    editorInput<LineEdit>(this, "_FirstName")->setText(r.firstName);
    editorInput<LineEdit>(this, "_LastName")->setText(r.lastName);
    editorInput<LineEdit>(this, "_NickName")->setText(r.nickName);
    if (!r.city.isEmpty())
        editorInput<LineEdit>(this, "_City")->setText(r.city);
    updateBirthdayCombos();
    for (ComboBox* list : {m_day, m_month, m_year})
        list->setEnabled(m_editable);
    // A nation missing from the list leaves nothing selected, and inputs() then keeps the loaded
    // nation.
    selectData(editorInput<ComboBox>(this, "_NationOneCombo"), r.nation);
    // The keys of the values are object names. A spin box is looked for first and a combo box
    // next, where the value is the row; a key with no input on this page is passed over.
    for (auto it = r.values.begin(); it != r.values.end(); ++it) {
        if (auto* spinInput = findChild<QSpinBox*>(it.key())) {
            spinInput->setValue(it.value());
            spinInput->setEnabled(m_editable);
        } else if (auto* list = findChild<ComboBox*>(it.key())) {
            list->setCurrentIndex(it.value());
            list->setEnabled(m_editable);
        }
    }
    auto* retired = editorInput<QCheckBox>(this, "_retired");
    retired->setChecked(r.retired);
    // A human manager's retired state can be seen here but not changed, even in commissioner mode.
    retired->setEnabled(m_editable && !r.humanManager);
    if (r.clubId < 0)
        for (const char* key : {"_Salary", "_ConLength"})
            if (auto* input = findChild<QSpinBox*>(QLatin1String(key)))
                input->setEnabled(m_editable);
}

void PersonalEditScreen::updateBirthdayCombos()
{
    fillDateLists(m_day, m_month, m_year, m_birthDate, firstBirthYear());
}

// Shared by the three date slots: each passes the part that was picked and takes the other two
// from m_birthDate.
void PersonalEditScreen::changeDate(int year, int month, int day)
{
    QString note;
    // The result may differ from the choice, in which case the note can explain it. The old date
    // is passed in as well as the wanted parts.
    m_birthDate = resolveDateChoice(m_birthDate, year, month, day, tr("date of birth"), &note);
    if (!note.isEmpty())
        showMessageDialog(tr("Attention!"), note, QString(), tr("CANCEL"));
    // Needed even when the choice was not taken as picked, since the lists still show the row
    // clicked. It also adapts the number of days to the new month.
    updateBirthdayCombos();
}

void PersonalEditScreen::EditBirthdayYear(int index)
{
    // Reverses the row order of fillDateLists(): with a first year of 2014, row 20 is 1994.
    changeDate(firstBirthYear() - index, m_birthDate.month(), m_birthDate.day());
}

void PersonalEditScreen::EditBirthdayMonth(int index)
{
    // Rows count from 0 and QDate months from 1, so row 0 is January.
    changeDate(m_birthDate.year(), index + 1, m_birthDate.day());
}

void PersonalEditScreen::EditBirthdayDay(int index)
{
    changeDate(m_birthDate.year(), m_birthDate.month(), index + 1);
}

void PersonalEditScreen::SelectTeam(QAction* action)
{
    if (!action)
        return;
    // The data is the club id, or -1 for "Free Agent". Nothing is written to the world until
    // saveSlot() runs.
    m_selectedClub = action->data().toInt();
    m_clubButton->setText(clubText(m_selectedClub));
}

StaffEditRecord PersonalEditScreen::inputs() const
{
    // Starts from a copy of the loaded record, so whatever has no input on this page goes back
    // unchanged, and m_loaded itself is not altered.
    StaffEditRecord r = m_loaded;
    if (!r.valid)
        return r;
    r.firstName = editorInput<LineEdit>(this, "_FirstName")->text();
    r.lastName = editorInput<LineEdit>(this, "_LastName")->text();
    r.nickName = editorInput<LineEdit>(this, "_NickName")->text();
    r.city = editorInput<LineEdit>(this, "_City")->text();
    r.birthYear = m_birthDate.year();
    r.birthMonth = m_birthDate.month();
    r.birthDay = m_birthDate.day();
    r.nation = currentData(editorInput<ComboBox>(this, "_NationOneCombo"), m_loaded.nation);
    r.retired = editorInput<QCheckBox>(this, "_retired")->isChecked();
    r.clubId = m_selectedClub;
    // Each entry still holds its loaded value when it is reached, which is what spinValue() needs
    // for its comparison. A list with no row selected keeps the loaded value too.
    for (auto it = r.values.begin(); it != r.values.end(); ++it) {
        if (auto* spinInput = findChild<QSpinBox*>(it.key()))
            it.value() = spinValue(spinInput, it.value());
        else if (auto* list = findChild<ComboBox*>(it.key()))
            it.value() = list->currentIndex() >= 0 ? list->currentIndex() : it.value();
    }
    return r;
}

void PersonalEditScreen::saveSlot()
{
    if (!m_loaded.valid)
        return;
    EditSaveResult result;
    // A refusal is told by the result's message, shown below.
    (void)commands::saveStaffMember(inputs(), &result);
    // After a refusal the inputs are left as typed, so the user can correct them and try again.
    if (result.saved) {
        // The club is read back from the staff member's record, or set to -1 if he is no longer
        // found, so the button shows what was really stored.
        m_selectedClub = CPersonal::get(m_staffId) ? CPersonal::get(m_staffId)->teamId : -1;
        m_clubButton->setText(clubText(m_selectedClub));
        // Makes the saved record the new baseline; otherwise a second save would compare with the
        // values from before the first.
        updateScreen();
    }
    // Shown after success and refusal alike, with the text supplied by the result.
    showMessageDialog(tr("Attention!"), result.message(), QString(), tr("CANCEL"));
}
