// PlayerEditScreen: construction, the boxes and rows of both pages, the page switch and the resize rules.
#include "ui/screens/player/player_edit_screen.h"

#include "app/navigation/dialog_request.h"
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
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtCore/QSortFilterProxyModel>

using namespace editor_rows;

// Builds the player editor and keeps its layout: two sets of boxes share one area, and m_page
// decides which set is visible. Both constructors set the player id and then run buildScreen(),
// which creates the boxes, places them, fills them with named inputs, refreshes the values and
// shows the page. The row builders measure their boxes, so placing comes first. Combo items carry
// codes or global list indexes as data, because filtering and sorting make the visible row
// meaningless. A later resize moves the boxes through placeBoxes().
PlayerEditScreen::PlayerEditScreen(QWidget* parent, int page) : ScreenBase(parent, ScreenId::PlayerEdit)
{
    // The id must be known before buildScreen(), which looks the player up for his birth date and
    // for the choice of templates.
    m_playerId = subjectPlayer();
    // Any page other than 1 becomes 0, so a request for page 7 opens the bio page.
    m_page = page == 1 ? 1 : 0;
    buildScreen();
}

PlayerEditScreen::PlayerEditScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::PlayerEdit)
{
    // Index 0 is the single value that saveHistoryState() pushes. The page is not part of the
    // entry, so m_page keeps its initial 0 and the screen comes back on the bio page.
    m_playerId = historyInt(entry, 0, -1);
    buildScreen();
}

// The child widgets belong to the screen or to a box inside it, so Qt deletes them with their
// parent.
PlayerEditScreen::~PlayerEditScreen() = default;

void PlayerEditScreen::saveHistoryState()
{
    // The position in this list matters: the history constructor reads the id back from index 0,
    // so a further value has to go after it.
    pushScreenHistory({m_playerId}, ScreenId::PlayerEdit);
}

int PlayerEditScreen::firstBirthYear() const
{
    // Ten years before the game's current year: 2024 gives 2014. Without a world the base is 2000,
    // which gives 1990.
    return (g_WorldState ? g_WorldState->current_date.year() : 2000) - 10;
}

void PlayerEditScreen::setPage(int page)
{
    // Another value leaves the open page as it was; the call below then just applies the same
    // visibility again.
    if (page == 0 || page == 1)
        m_page = page;
    showActiveWidget();
}

// Runs once, from either constructor. The order is fixed: boxes, their geometry, the rows measured
// from it, and last the refresh and the page switch, which work on the finished widgets.
void PlayerEditScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    // Sizes the screen before width() is read for the buttons and boxes; without a parent the
    // widget keeps the size it has.
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int w = width();
    m_save = new QPushButton(tr("SAVE"), this);
    m_save->setObjectName(QStringLiteral("action_button"));
    // The buttons are laid out from the right edge with 5 pixels between them: SAVE covers w - 105
    // to w - 5, ATTRIBUTES w - 240 to w - 110, BIO / CONTRACT w - 375 to w - 245.
    m_save->setGeometry(w - 105, 6, 100, 25);
    connect(m_save, &QPushButton::clicked, this, &PlayerEditScreen::saveSlot);
    m_attributesButton = new QPushButton(tr("ATTRIBUTES"), this);
    m_attributesButton->setObjectName(QStringLiteral("action_button"));
    m_attributesButton->setGeometry(w - 240, 6, 130, 25);
    // Checkable, so that the open page's button can stay pressed. A click toggles the button
    // before the slot runs, and showActiveWidget() then sets both buttons explicitly, so clicking
    // the open page's own button does not leave it unchecked.
    m_attributesButton->setCheckable(true);
    connect(m_attributesButton, &QPushButton::clicked, this, &PlayerEditScreen::openAttributesWidget);
    m_bioButton = new QPushButton(tr("BIO / CONTRACT"), this);
    m_bioButton->setObjectName(QStringLiteral("action_button"));
    m_bioButton->setGeometry(w - 375, 6, 130, 25);
    m_bioButton->setCheckable(true);
    connect(m_bioButton, &QPushButton::clicked, this, &PlayerEditScreen::openBioWidget);

    // The order of the titles fixes the indexes that placeBoxes() and the row builders use, so a
    // new title in the middle would shift the rows into the wrong boxes.
    for (const char* title : {"PERSONAL DETAILS", "CONTRACT", "STATUS", "LEAGUE RIGHTS"})
        m_bioBoxes << new BackgroundLabel(this, QLatin1String(title));
    // Here too the position is the index: boxOf in buildAttributeRows() and the geometry in
    // placeBoxes() both count on it.
    for (const char* title : {"HIDDEN ATTRIBUTES", "OFFENSE ATTRIBUTES", "MENTAL ATTRIBUTES", "DEFENSE ATTRIBUTES",
                              "GOALIE ATTRIBUTES", "PHYSICAL ATTRIBUTES", "POSITIONS"})
        m_attributeBoxes << new BackgroundLabel(this, QLatin1String(title));
    placeBoxes();
    const CPlayer* player = CPlayer::get(m_playerId);
    // With no player the date stays a null QDate, and the rows are still built.
    if (player)
        m_birthDate = player->birthDate;
    buildPersonalRows();
    buildContractRows();
    buildStatusRows();
    buildRightsRows();
    buildAttributeRows();
    updateScreen();
    showActiveWidget();
}

// Lays out both pages, including the hidden one, so switching pages needs no new geometry.
void PlayerEditScreen::placeBoxes()
{
    const int w = width();
    const int h = height();
    // Three columns with 5 pixel gaps; the last takes the rounding remainder. For w = 1000, c is
    // 323: the columns start at 5, 333 and 661, and the third is 1000 - 646 - 20 = 334 wide,
    // ending at 995.
    const int c = w / 3 - 10;
    m_bioBoxes[0]->setGeometry(5, 35, c, h - 40);
    m_bioBoxes[1]->setGeometry(c + 10, 35, c, h - 40);
    m_bioBoxes[2]->setGeometry(2 * c + 15, 35, w - 2 * c - 20, 110);
    m_bioBoxes[3]->setGeometry(2 * c + 15, 150, w - 2 * c - 20, h - 155);
    const int q = w / 4;
    // The upper boxes get a little over half the height. For h = 700, g is 368: the lower boxes
    // start at 408 and are 287 high, ending at 695, 5 pixels above the bottom.
    const int g = int(h / 1.9);
    m_attributeBoxes[0]->setGeometry(5, 35, q, g);
    m_attributeBoxes[1]->setGeometry(5, g + 40, q, h - g - 45);
    m_attributeBoxes[2]->setGeometry(q + 10, 35, q, g);
    m_attributeBoxes[3]->setGeometry(q + 10, g + 40, q, h - g - 45);
    m_attributeBoxes[4]->setGeometry(2 * q + 15, 35, q, g);
    m_attributeBoxes[5]->setGeometry(2 * q + 15, g + 40, q, h - g - 45);
    // The fourth column takes what is left: for w = 1000, q is 250, so it starts at 770 and is 225
    // wide. It has no lower box.
    m_attributeBoxes[6]->setGeometry(3 * q + 20, 35, w - 3 * q - 25, g);
    for (BackgroundLabel* box : m_bioBoxes + m_attributeBoxes)
        fitPanelTitle(box);
    // Still null on the first call from buildScreen(); buildRightsRows() then creates the area
    // with these same offsets, so the two places must be changed together.
    if (m_rightsArea)
        m_rightsArea->setGeometry(0, 35, m_bioBoxes[3]->width(), m_bioBoxes[3]->height() - 40);
}

void PlayerEditScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // placeBoxes() indexes the box lists without checking them, so an event that arrives before
    // buildScreen() has filled them must stop here.
    if (!parentWidget() || m_bioBoxes.isEmpty())
        return;
    const QRect area(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // setGeometry() can itself raise a resize event. The comparison ends that recursion, as the
    // nested call finds the area already right.
    if (geometry() != area)
        setGeometry(area);
    placeBoxes();
}

void PlayerEditScreen::buildPersonalRows()
{
    QWidget* box = m_bioBoxes[0];
    const int a = int(box->width() * 0.4);
    const int b = int(box->width() * 0.6);
    // Creates the header in the left 40 percent and returns the rectangle for the input beside it,
    // so a single call inside an argument list builds both halves of the row.
    auto row = [&](int y, const char* name, const QString& text, bool alternate) {
        header(box, QLatin1String(name), text, QRect(0, y, a, 19), alternate);
        return QRect(a, y, b, 19);
    };
    line(box, QStringLiteral("_FirstName"), row(35, "FirstNameHeader", tr("First Name"), true));
    line(box, QStringLiteral("_LastName"), row(55, "LastNameHeader", tr("Last Name"), false));
    line(box, QStringLiteral("_NickName"), row(75, "NickNameHeader", tr("Nick Name"), true));
    spin(box, QStringLiteral("_Height"), 0, 300, row(95, "HeightHeader", tr("Height"), false));
    spin(box, QStringLiteral("_Weight"), 0, 300, row(115, "WeightHeader", tr("Weight"), true));
    // Called for its header only. Three combo boxes share the input cell instead: with b = 180
    // each is 60 wide, at a, a + 60 and a + 120.
    const QRect date = row(155, "DateOfBirthHeader", tr("Date of Birth"), false);
    const int t = b / 3;
    m_birthDay = new ComboBox(box);
    m_birthDay->setGeometry(a, 155, t, 19);
    m_birthMonth = new ComboBox(box);
    m_birthMonth->setGeometry(a + t, 155, t, 19);
    m_birthYear = new ComboBox(box);
    m_birthYear->setGeometry(a + 2 * t, 155, t, 19);
    (void)date;
    // activated is emitted for the user's choice and not for index changes made in code, so
    // refilling these combos does not run the edit slots.
    connect(m_birthDay, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditBirthdayDay);
    connect(m_birthMonth, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditBirthdayMonth);
    connect(m_birthYear, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditBirthdayYear);
    LineEdit* city = line(box, QStringLiteral("_City"), row(175, "CityOfBirthHeader", tr("City of Birth"), true));
    completeCities(city);
    fillNations(combo(box, QStringLiteral("_NationOneCombo"), row(195, "NationalityOneHeader", tr("Nationality One"), false)),
                false);
    fillNations(combo(box, QStringLiteral("_NationTwoCombo"), row(215, "NationalityTwoHeader", tr("Nationality Two"), true)),
                true);
    fillNations(
        combo(box, QStringLiteral("_NationThreeCombo"), row(235, "NationalityThreeHeader", tr("Nationality Three"), true)),
        true);
    spin(box, QStringLiteral("_PrefNumber"), 0, 99, row(255, "NumberHeader", tr("Prefered Number"), true));
    check(box, QStringLiteral("_RightHander"), tr("Right Hand"), row(275, "ShootsCatchesHeader", tr("Shoots / Catches"), false));
    // The reputation row stays hidden; the retired row takes its place.
    QLabel* reputationHeader = header(box, QStringLiteral("ReputationHeader"), tr("Reputation"), QRect(0, 295, a, 20), false);
    SpinBox* reputation = spin(box, QStringLiteral("_Reputation"), 0, 100, QRect(a, 295, b, 18));
    reputationHeader->hide();
    reputation->hide();
    header(box, QString(), tr("Retired"), QRect(0, 295, a, 20), true);
    check(box, QStringLiteral("_retired"), QString(), QRect(a, 295, b, 18));
    ComboBox* templates = combo(box, QStringLiteral("_TemplateCombo"), row(315, "TemplateHeader", tr("Template"), true));
    const CPlayer* player = CPlayer::get(m_playerId);
    // Without a player this is false, and the list then offers the templates that are not for
    // goaltenders.
    const bool goalie = player && player->Position == POSITION_GOALIE;
    templates->addItem(QStringLiteral("No Template"), -1);
    // The item data is the index in g_PlayerTemplateList. Entries are skipped on the way, so the
    // combo's row cannot stand in for it.
    for (int i = 0; i < g_PlayerTemplateList.size(); ++i) {
        const PlayerTemplate* entry = g_PlayerTemplateList.at(i);
        // Compares two booleans: a goalie gets the templates with "Goaltender" in their name,
        // everyone else gets the others. The split rests on that text alone.
        if (entry && entry->GetName().contains(QLatin1String("Goaltender")) == goalie)
            templates->addItem(entry->GetName(), i);
    }
    ComboBox* junior = combo(box, QStringLiteral("_JuniorPref"), row(335, "JuniorPrefHeader", tr("Junior Preference"), true));
    // "None" carries the stored code 0, so that a player without junior status shows it.
    junior->addItem(QStringLiteral("None"), 0);
    junior->addItem(QStringLiteral("College"), 1);
    junior->addItem(QStringLiteral("Junior"), 2);
    junior->addItem(QStringLiteral("Europe"), 3);
}

void PlayerEditScreen::buildContractRows()
{
    QWidget* box = m_bioBoxes[1];
    const int s = int(box->width() * 0.2);
    const int d = int(box->width() * 0.4);
    header(box, QStringLiteral("YearHeader"), tr("Year"), QRect(0, 35, s, 19), true);
    header(box, QStringLiteral("StandardSalaryHeader"), tr("Standard Salary"), QRect(s, 35, d, 19), true);
    header(box, QStringLiteral("SalaryMinorsHeader"), tr("Salary (Minors)"), QRect(s + d, 35, d, 19), true);
    // Fourteen years in steps of 20 pixels: row 1 is at y = 55 and row 14 at y = 315, which leaves
    // a gap before the team row at 355.
    for (int k = 1; k <= 14; ++k) {
        const int y = 35 + 20 * k;
        header(box, QStringLiteral("_Year%1").arg(k), QString(), QRect(0, y, s, 19), k % 2 == 0);
        for (const char* kind : {"_Major%1", "_Minor%1"}) {
            auto* money = new MoneySpinBox(box);
            // The name carries the year, so row 3 holds _Major3 and _Minor3. Renaming one breaks
            // any lookup by that name.
            money->setObjectName(QString::fromLatin1(kind).arg(k));
            money->setRange(0, 15000000);
            money->setSingleStep(10000);
            money->setPrefix(currencyPrefix());
            // The kind picks the column: _Major%1 goes under Standard Salary, the other under
            // Salary (Minors).
            money->setGeometry(QLatin1String(kind) == QLatin1String("_Major%1") ? QRect(s, y, d, 18) : QRect(s + d, y, d, 18));
        }
    }
    const int a = int(box->width() * 0.4);
    const int b = int(box->width() * 0.6);
    header(box, QStringLiteral("CurrentTeamHeader"), tr("Current Team"), QRect(0, 355, a, 19), true);
    m_teamButton = new QPushButton(box);
    m_teamButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_teamButton->setGeometry(a, 355, b, 19);
    m_teamMenu = new QMenu(box);
    m_teamMenu->setFixedWidth(b);
    // One connection serves the whole menu, so the slot has to tell the entries apart by the
    // action it receives. No entries are added here.
    connect(m_teamMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectTeam);
    header(box, QStringLiteral("ContractedToHeader"), tr("Contracted To"), QRect(0, 375, a, 19), false);
    m_franchiseButton = new QPushButton(box);
    m_franchiseButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_franchiseButton->setGeometry(a, 375, b, 19);
    m_franchiseMenu = new QMenu(box);
    m_franchiseMenu->setFixedWidth(b);
    connect(m_franchiseMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectFranchise);
    header(box, QStringLiteral("NoTradeClauseHeader"), tr("No Trade Clause"), QRect(0, 395, a, 19), false);
    check(box, QStringLiteral("_NTC"), QString(), QRect(a, 395, b, 18));
    header(box, QStringLiteral("NoMovementClauseHeader"), tr("No Movement Clause"), QRect(0, 415, a, 19), true);
    check(box, QStringLiteral("_NMC"), QString(), QRect(a, 415, b, 18));
    header(box, QStringLiteral("CapHitHeader"), tr("Cap Hit"), QRect(0, 435, a, 19), true);
    auto* capHit = new MoneySpinBox(box);
    capHit->setObjectName(QStringLiteral("_CapHit"));
    // The range reaches down to -1, which keeps a value apart from a cap hit of 0.
    capHit->setRange(-1, 90000000);
    // Leaves room for the button in the same cell: the input ends at a + b - 90, and the button
    // runs from a + b - 85 to 5 pixels before the box's edge.
    capHit->setGeometry(a, 435, b - 90, 18);
    auto* calc = new QPushButton(tr("Calc."), box);
    calc->setObjectName(QStringLiteral("action_button"));
    calc->setGeometry(a + b - 85, 435, 80, 18);
    connect(calc, &QPushButton::clicked, this, &PlayerEditScreen::calcCapHit);
}

// The three rows end at y = 93, inside the fixed height of 110 that placeBoxes() gives this box; a
// fourth at 95 would overrun it.
void PlayerEditScreen::buildStatusRows()
{
    QWidget* box = m_bioBoxes[2];
    const int a = int(box->width() * 0.4);
    const int b = int(box->width() * 0.6);
    const int t = b / 3;
    header(box, QStringLiteral("InjuryHeader"), tr("Injury"), QRect(0, 35, a, 19), true);
    ComboBox* injury = combo(box, QStringLiteral("_Injury"), QRect(a, 35, b, 18));
    // The leading space sorts this entry ahead of the injury names, so a translation has to keep
    // it.
    injury->addItem(tr(" None"), -1);
    for (int i = 0; i < g_InjuryTypeList.size(); ++i)
        if (const InjuryType* type = g_InjuryTypeList.at(i))
            injury->addItem(type->GetName(), i);
    auto* sorted = new QSortFilterProxyModel(injury);
    sorted->setSourceModel(injury->model());
    // A combo box deletes its old model in setModel() if it is that model's parent. Moving the
    // model under the proxy first keeps the proxy's source alive, and both are later deleted
    // together.
    injury->model()->setParent(sorted);
    injury->setModel(sorted);
    // model() returns the proxy from here on, so this sorts the view by the item text and leaves
    // the source order alone.
    injury->model()->sort(0);
    header(box, QStringLiteral("InjuryLengthHeader"), tr("Injury Length (days)"), QRect(0, 55, a, 20), false);
    spin(box, QStringLiteral("_InjuryLength"), 0, 1000, QRect(a, 55, b, 18));
    header(box, QStringLiteral("DateOfInjuryHeader"), tr("Date of Injury"), QRect(0, 75, a, 20), true);
    m_injuryDay = new ComboBox(box);
    m_injuryDay->setGeometry(a, 75, t, 18);
    m_injuryMonth = new ComboBox(box);
    m_injuryMonth->setGeometry(a + t, 75, t, 18);
    m_injuryYear = new ComboBox(box);
    m_injuryYear->setGeometry(a + 2 * t, 75, t, 18);
    connect(m_injuryDay, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditInjuryDay);
    connect(m_injuryMonth, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditInjuryMonth);
    connect(m_injuryYear, qOverload<int>(&ComboBox::activated), this, &PlayerEditScreen::EditInjuryYear);
}

// Gives one row to each active league whose rules use player rights; the other leagues are left
// out.
void PlayerEditScreen::buildRightsRows()
{
    QWidget* box = m_bioBoxes[3];
    // The rights list scrolls inside its box, below the box's title.
    m_rightsArea = new QScrollArea(box);
    m_rightsArea->setObjectName(QStringLiteral("transparent"));
    m_rightsArea->setFrameShape(QFrame::NoFrame);
    // The content keeps the size set at the end of this method, and its height decides whether the
    // vertical scroll bar is needed.
    m_rightsArea->setWidgetResizable(false);
    m_rightsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rightsArea->setGeometry(0, 35, box->width(), box->height() - 40);
    m_rightsArea->viewport()->setAutoFillBackground(false);
    m_rightsContent = new QWidget(m_rightsArea);
    m_rightsContent->setObjectName(QStringLiteral("transparent"));
    const int r = int(box->width() * 0.3);
    const int s = int(box->width() * 0.7) - 20;  // room for the vertical scroll bar
    // Counts the rows shown, while l counts the leagues. If leagues 0 and 3 qualify, their rows
    // are at y = 0 and y = 20, but their inputs are named _Rights_0 and _Rights_3.
    int rows = 0;
    for (int l = 0; l < g_LeagueList.size(); ++l) {
        const CLeague* league = g_LeagueList.at(l);
        if (!league || !league->IsActive())
            continue;
        const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
        if (!rules || !rules->UsesPlayerRights())
            continue;
        const int y = 20 * rows;
        header(m_rightsContent, QStringLiteral("_RightsHeader_%1").arg(l), league->GetAbbreviation(0, nullptr),
               QRect(0, y, r, 20), rows % 2 == 0);
        ComboBox* holder = combo(m_rightsContent, QStringLiteral("_Rights_%1").arg(l), QRect(r, y, s, 19));
        // The two negative codes cannot collide with the team entries, whose data is an index from
        // 0 up in g_TeamList.
        holder->addItem(tr("Free"), -2);
        holder->addItem(tr("None"), -1);
        for (int i = 0; i < g_TeamList.size(); ++i) {
            const CTeam* team = g_TeamList.at(i);
            // Teams are matched by the league's id and not by its list index l, which serves for
            // the widget names.
            if (team && team->IsActive() && team->GetLeagueId() == league->GetId())
                holder->addItem(team->GetFullName(-1), i);
        }
        auto* sorted = new QSortFilterProxyModel(holder);
        sorted->setSourceModel(holder->model());
        // The same change of parent as for the injury list, needed before setModel() for the same
        // reason.
        holder->model()->setParent(sorted);
        holder->setModel(sorted);
        holder->model()->sort(0);
        ++rows;
    }
    // The height is known only after the loop: 7 rows give 140. setWidget() then hands the content
    // over to the scroll area, which owns it from that point.
    m_rightsContent->setGeometry(0, 0, m_rightsArea->width(), 20 * rows);
    m_rightsArea->setWidget(m_rightsContent);
}

// Works from the table of playerEditFields(): each entry's group picks the box, its key names the
// input and its limits set the range. Five of the groups also get a label beside the box title.
void PlayerEditScreen::buildAttributeRows()
{
    // The box of each group: hidden, offense, mental, defense, goalie, physical, positions.
    auto boxOf = [this](PlayerEditGroup group) -> QWidget* {
        switch (group) {
        case PlayerEditGroup::Hidden: return m_attributeBoxes[0];
        case PlayerEditGroup::Offense: return m_attributeBoxes[1];
        case PlayerEditGroup::Mental: return m_attributeBoxes[2];
        case PlayerEditGroup::Defense: return m_attributeBoxes[3];
        case PlayerEditGroup::Goalie: return m_attributeBoxes[4];
        case PlayerEditGroup::Physical: return m_attributeBoxes[5];
        case PlayerEditGroup::Positions: return m_attributeBoxes[6];
        // A field of any other group gets no box, and the loop over the fields skips it.
        default: return nullptr;
        }
    };
    const struct
    {
        PlayerEditGroup group;
        const char* label;
    } abilities[] = {{PlayerEditGroup::Mental, "MentalAbility"},
                     {PlayerEditGroup::Physical, "PhysicalAbility"},
                     {PlayerEditGroup::Offense, "OffenseAbility"},
                     {PlayerEditGroup::Defense, "DefenseAbility"},
                     {PlayerEditGroup::Goalie, "GoalieAbility"}};
    for (const auto& ability : abilities) {
        QWidget* box = boxOf(ability.group);
        const int A = int(box->width() * 0.6);
        // Level with the box title, within the box (the title keeps the left part).
        auto* label = new BoxAlternateRowLabel(box);
        label->setObjectName(QLatin1String(ability.label));
        // For a box 250 wide, A is 150: the title keeps 0 to 150 and the label covers 150 to 245.
        label->setGeometry(A, 5, box->width() - A - 5, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The box title keeps the part left of the sum.
        if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->setFixedWidth(A);
    }
    // Counts the rows of each box separately, so the table may mix its groups; within a group,
    // table order is screen order.
    QMap<QWidget*, int> rowsInBox;
    for (const PlayerEditField& field : playerEditFields()) {
        QWidget* box = boxOf(field.group);
        if (!box)
            continue;
        const int n = rowsInBox.value(box, 0);
        rowsInBox[box] = n + 1;
        const QString key = QLatin1String(field.key);
        // Drops the key's leading character and adds a suffix: _InjuryProneness gives
        // InjuryPronenessHeader, a name the hidden group replaces further down.
        QString headerName = key.mid(1) + QStringLiteral("Header");
        if (field.group == PlayerEditGroup::Positions) {
            const int a = int(box->width() * 0.4);
            const int b = int(box->width() * 0.6);
            header(box, headerName, tr(field.header), QRect(0, 35 + 20 * n, a, 19), n % 2 == 0);
            spin(box, key, field.minimum, field.maximum, QRect(a, 35 + 20 * n, b, 18));
            continue;
        }
        const int A = int(box->width() * 0.6);
        const int B = int(box->width() * 0.4);
        if (field.group == PlayerEditGroup::Hidden) {
            // The four proneness values share two rows in halves.
            const bool prone = key.startsWith(QLatin1String("_Prone"));
            // The formulas expect one plain field first, then the four _Prone fields, then the
            // rest. Field 0 is at 35, fields 1 and 2 share 53, fields 3 and 4 share 71, and field
            // 5 follows at 35 + 18 * 3 = 89. Another table order would make rows overlap.
            int y = 0;
            if (!prone)
                y = 35 + 18 * (n < 1 ? 0 : n - 2);
            else
                y = 53 + 18 * ((n - 1) / 2);
            if (prone) {
                const int A2 = A / 2;
                const int B2 = B / 2;
                // Fields 1 and 3 go left, 2 and 4 right. In a box 250 wide, A2 is 75 and B2 is 50:
                // the left pair starts at 0 and 75, the right pair at 128 and 200.
                const bool right = (n - 1) % 2 == 1;
                header(box, key.mid(1), tr(field.header), QRect(right ? A2 + B2 + 3 : 0, y, A2 - 3, 18), true);
                spin(box, key, field.minimum, field.maximum, QRect(right ? 2 * A2 + B2 : A2, y, B2 - 3, 17));
            } else {
                if (key == QLatin1String("_InjuryProneness"))
                    headerName = QStringLiteral("Injury PronenessHeader");
                // The shading follows y and not n, because four fields took up only two rows: y =
                // 89 gives 4, an alternate row, and y = 107 gives 5, a plain one.
                header(box, headerName, tr(field.header), QRect(0, y, A, 18), (y / 18) % 2 == 0);
                spin(box, key, field.minimum, field.maximum, QRect(A, y, B - 3, 17));
            }
            continue;
        }
        const int y = 35 + 20 * n;
        header(box, headerName, tr(field.header), QRect(0, y, A, 20), n % 2 == 0);
        SpinBox* input = spin(box, key, field.minimum, field.maximum, QRect(A, y, B - 3, 19));
        // valueChanged also fires when code sets a new value, so loading a player triggers this
        // too. The hidden and position fields have left the loop by now and are not connected.
        connect(input, qOverload<int>(&SpinBox::valueChanged), this, &PlayerEditScreen::updateAbilities);
    }
}

void PlayerEditScreen::showActiveWidget()
{
    if (m_page != 0 && m_page != 1)
        return;
    const bool bio = m_page == 0;
    m_bioButton->setChecked(bio);
    m_attributesButton->setChecked(!bio);
    for (BackgroundLabel* box : qAsConst(m_bioBoxes))
        box->setVisible(bio);
    // Needs the area that buildRightsRows() creates, so this method must not run before the rows
    // are built.
    m_rightsArea->setVisible(bio);
    for (BackgroundLabel* box : qAsConst(m_attributeBoxes))
        box->setVisible(!bio);
}

void PlayerEditScreen::openBioWidget()
{
    m_page = 0;
    showActiveWidget();
}

void PlayerEditScreen::openAttributesWidget()
{
    m_page = 1;
    showActiveWidget();
}

void PlayerEditScreen::say(const QString& text)
{
    showMessageDialog(tr("Attention!"), text, QString(), tr("CANCEL"));
}
