// FilterDialog: the age, star, position and list boxes over the program-wide player-list filter, its league menu and
// its reset.
#include "ui/dialogs/filter_dialog.h"

#include "app/dialogs/player_filter_choices.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/nation.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// The height also positions the RESET button, which sits 45 above the panel's bottom edge, at y
// 505.
constexpr int kPanelWidth = 580;
constexpr int kPanelHeight = 550;

// The six position boxes, in the filter's order (goalie, left and right defence, left wing, centre, right wing).
const char* const kPositionBoxes[6] = {"goalieBox",   "leftDefenderBox", "rightDefenderBox",
                                       "leftWingBox", "centerBox",       "rightWingBox"};

// Adds a plain row label. The panel owns it, and since its text never changes no name or pointer
// is kept.
void caption(QWidget* panel, const QString& text, const QRect& geometry)
{
    auto* label = new BoxRowLabel(panel);
    label->setText(text);
    label->setGeometry(geometry);
}

void heading(QWidget* panel, const QString& text, const QRect& geometry)
{
    auto* label = new HeaderLabelDialog(panel);
    label->setText(text);
    label->setGeometry(geometry);
}

// The object name is the only handle to the box: showValues and okReactionSlot look it up by that
// name. The range keeps typed and set values within the filter's age limits.
SpinBoxYellow* ageBox(QWidget* panel, const char* name, int y)
{
    auto* box = new SpinBoxYellow(panel);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(165, y, 55, 20);
    box->setRange(int(kFilterAgeRange.low), int(kFilterAgeRange.high));
    box->setSingleStep(1);
    return box;
}

// The range is a parameter because the minimum and maximum boxes have different limits. As with
// the age boxes, the name must match the one used when values are shown and read.
DoubleSpinBoxYellow* starBox(QWidget* panel, const char* name, int x, int y, FilterBoxRange range)
{
    auto* box = new DoubleSpinBoxYellow(panel);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, 55, 20);
    box->setDecimals(1);
    box->setSingleStep(kFilterStarStep);
    box->setRange(range.low, range.high);
    return box;
}

// The box carries no text of its own; its caption is a separate label to its left, so a click on
// the caption does not toggle it.
CheckBoxYellow* checkBox(QWidget* panel, const char* name, int x, int y)
{
    auto* box = new CheckBoxYellow(panel);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, 20, 23);
    return box;
}

// A league without a logo gets an empty icon, so its menu entry shows the name alone. The league
// pointer is used unchecked and must not be null.
QIcon leagueIcon(CLeague* league)
{
    const QImage& logo = league->GetLogo();
    return logo.isNull() ? QIcon() : QIcon(QPixmap::fromImage(logo));
}

// The league's id travels in the action's data, where SelectLeague picks it up; the visible name
// plays no part in the choice.
void addLeagues(QMenu* menu, const QList<CLeague*>& leagues)
{
    for (CLeague* league : leagues) {
        QAction* action = menu->addAction(leagueIcon(league), league->GetName());
        action->setData(league->GetId());
    }
}

}  // namespace

// Builds the controls first and fills them from the shared filter last. Captions and boxes are
// paired only by their coordinates, so moving one means moving the other.
FilterDialog::FilterDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, title, text, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    heading(m_panel, tr("AGE"), QRect(35, 75, 130, 23));
    caption(m_panel, tr("Minimum Age"), QRect(35, 98, 130, 23));
    ageBox(m_panel, "minAgeBox", 98);
    caption(m_panel, tr("Maximum Age"), QRect(35, 121, 130, 23));
    ageBox(m_panel, "maxAgeBox", 121);

    heading(m_panel, tr("ABILITY / POTENTIAL"), QRect(35, 167, 180, 23));
    caption(m_panel, tr("Min Ability"), QRect(35, 190, 130, 23));
    starBox(m_panel, "minAbilityBox", 165, 190, kFilterMinStarsRange);
    caption(m_panel, tr("Min Potential"), QRect(270, 190, 130, 23));
    starBox(m_panel, "minPotentialBox", 400, 190, kFilterMinStarsRange);
    caption(m_panel, tr("Max Ability"), QRect(35, 213, 130, 23));
    starBox(m_panel, "maxAbilityBox", 165, 213, kFilterMaxStarsRange);
    caption(m_panel, tr("Max Potential"), QRect(270, 213, 130, 23));
    starBox(m_panel, "maxPotentialBox", 400, 213, kFilterMaxStarsRange);

    heading(m_panel, tr("POSITION"), QRect(35, 259, 130, 23));
    caption(m_panel, tr("Goalie"), QRect(35, 282, 115, 23));
    checkBox(m_panel, "goalieBox", 150, 282);
    caption(m_panel, tr("Right Defenceman"), QRect(193, 282, 115, 23));
    checkBox(m_panel, "rightDefenderBox", 313, 282);
    caption(m_panel, tr("Center"), QRect(356, 282, 80, 23));
    checkBox(m_panel, "centerBox", 436, 282);
    caption(m_panel, tr("Left Defenceman"), QRect(35, 305, 115, 23));
    checkBox(m_panel, "leftDefenderBox", 150, 305);
    caption(m_panel, tr("Left Wing"), QRect(193, 305, 115, 23));
    checkBox(m_panel, "leftWingBox", 313, 305);
    caption(m_panel, tr("Right Wing"), QRect(356, 305, 80, 23));
    checkBox(m_panel, "rightWingBox", 436, 305);

    heading(m_panel, tr("MISC"), QRect(35, 351, 115, 23));
    caption(m_panel, tr("Signable"), QRect(35, 374, 115, 23));
    checkBox(m_panel, "signableBox", 150, 374);
    caption(m_panel, tr("Nationality"), QRect(170, 374, 105, 23));
    auto* nations = new ComboBoxYellow(m_panel);
    nations->setObjectName(QStringLiteral("natCombo"));
    nations->setGeometry(275, 374, 179, 23);
    nations->view()->setMinimumHeight(298);
    // An id outside the nation list, such as a negative one, still gets its entry, only without a
    // flag. The id is stored as item data because the row number says nothing about the nation.
    for (const FilterNationItem& item : filterNationItems()) {
        const Nation* nation = item.nationId >= 0 && item.nationId < g_NationList.size()
                                   ? g_NationList.at(item.nationId)
                                   : nullptr;
        nations->addItem(nation ? QIcon(nation->GetFlag()) : QIcon(), item.text, item.nationId);
    }
    caption(m_panel, tr("Restricted FAs"), QRect(35, 397, 115, 23));
    checkBox(m_panel, "rfaBox", 150, 397);
    caption(m_panel, tr("Unrestricted FAs"), QRect(170, 397, 105, 23));
    checkBox(m_panel, "ufaBox", 275, 397);
    caption(m_panel, tr("League"), QRect(35, 420, 115, 23));
    m_leagueButton = new QPushButton(m_panel);
    m_leagueButton->setObjectName(QStringLiteral("LeagueComboYellow"));
    m_leagueButton->setGeometry(150, 420, 225, 23);
    // The button has to exist by now: it becomes the menu's parent and receives the menu.
    buildLeagueMenu();
    caption(m_panel, tr("Only Rookies"), QRect(35, 443, 115, 23));
    checkBox(m_panel, "rookieBox", 150, 443);

    auto* reset = new QPushButton(tr("RESET"), m_panel);
    reset->setObjectName(QStringLiteral("dialog_button"));
    reset->setGeometry(10, kPanelHeight - 45, 97, 33);
    connect(reset, &QPushButton::clicked, this, &FilterDialog::resetFilter);

    // Must come after the last box is created, since showValues uses the result of each findChild
    // without testing it.
    updateDialog();
    // For all leagues there are no rookies of "the" league to keep to.
    if (!filterRookieChoiceOpen(g_CHelper ? g_CHelper->filter.selectedLeague : -1)) {
        // Done after updateDialog, which would otherwise set the tick again from the filter.
        auto* rookie = m_panel->findChild<CheckBoxYellow*>(QStringLiteral("rookieBox"));
        rookie->setChecked(false);
        rookie->setEnabled(false);
    }
}

// The menu runs from "All Leagues" through the nations with playable leagues and the other nations
// to the generic leagues. The grouping comes ready from filterLeagueMenu; this method only turns
// it into submenus.
void FilterDialog::buildLeagueMenu()
{
    auto* menu = new QMenu(m_leagueButton);
    menu->setObjectName(QStringLiteral("LeagueMenu"));
    menu->setFixedWidth(225);
    // The -1 stands for no particular league, the same value used when there is no helper or an
    // action has no number.
    menu->addAction(tr("All Leagues"))->setData(-1);
    menu->addSeparator();

    const FilterLeagueMenu plan = filterLeagueMenu();
    // One submenu per nation, playable leagues above the others. QMenu by default hides a
    // separator at either end, so a nation with just one kind shows no stray line.
    const auto addNation = [menu](const FilterLeagueNation& entry) {
        const Nation* nation = entry.nationId >= 0 && entry.nationId < g_NationList.size()
                                   ? g_NationList.at(entry.nationId)
                                   : nullptr;
        QMenu* sub = menu->addMenu(nation ? QIcon(nation->GetFlag()) : QIcon(), entry.name);
        addLeagues(sub, entry.playable);
        sub->addSeparator();
        addLeagues(sub, entry.others);
    };
    for (const FilterLeagueNation& entry : plan.playableNations)
        addNation(entry);
    menu->addSeparator();
    for (const FilterLeagueNation& entry : plan.otherNations)
        addNation(entry);
    menu->addSeparator();
    addLeagues(menu->addMenu(tr("Generic Leagues")), plan.generic);

    m_leagueButton->setMenu(menu);
    // QMenu also reports actions triggered in its submenus, so this one connection covers the
    // leagues at every level.
    connect(menu, &QMenu::triggered, this, &FilterDialog::SelectLeague);
}

void FilterDialog::SelectLeague(QAction* action)
{
    if (!action || !g_CHelper)
        return;
    // toInt returns 0 for data that is no number, which could pass for a league id; the flag turns
    // that case into -1.
    bool isNumber = false;
    const int32_t league = action->data().toInt(&isNumber);
    g_CHelper->filter.selectedLeague = isNumber ? league : -1;
    m_leagueButton->setText(filterLeagueButtonText(g_CHelper->filter.selectedLeague));
    // The tick is removed before the box is locked, so OK cannot save a rookie choice the user can
    // no longer change. Picking a league that allows it unlocks the box but leaves it unticked.
    auto* rookie = m_panel->findChild<CheckBoxYellow*>(QStringLiteral("rookieBox"));
    if (!filterRookieChoiceOpen(g_CHelper->filter.selectedLeague))
        rookie->setChecked(false);
    rookie->setEnabled(filterRookieChoiceOpen(g_CHelper->filter.selectedLeague));
}

// Collects the boxes into a FilterDialogValues and applies them to the shared filter in one go.
// The league is not among the values read here, because SelectLeague has already written it.
// Without a helper nothing is stored, but the dialog still closes.
void FilterDialog::okReactionSlot()
{
    if (g_CHelper) {
        FilterDialogValues values;
        const auto spin = [this](const char* name) {
            return m_panel->findChild<SpinBoxYellow*>(QLatin1String(name))->value();
        };
        const auto stars = [this](const char* name) {
            return m_panel->findChild<DoubleSpinBoxYellow*>(QLatin1String(name))->value();
        };
        const auto checked = [this](const char* name) {
            return m_panel->findChild<CheckBoxYellow*>(QLatin1String(name))->isChecked();
        };
        values.minAge = spin("minAgeBox");
        values.maxAge = spin("maxAgeBox");
        values.minAbility = stars("minAbilityBox");
        values.maxAbility = stars("maxAbilityBox");
        values.minPotential = stars("minPotentialBox");
        values.maxPotential = stars("maxPotentialBox");
        // Index i must mean the same position here and in showValues; both go through
        // kPositionBoxes, so its order decides which flag each box sets.
        for (int i = 0; i < 6; ++i)
            values.positions[i] = checked(kPositionBoxes[i]);
        values.signable = checked("signableBox");
        values.rfa = checked("rfaBox");
        values.ufa = checked("ufaBox");
        values.rookie = checked("rookieBox");
        values.nation = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("natCombo"))->currentData().toInt();
        applyFilterDialogValues(g_CHelper->filter, values);
    }
    // Sent after the filter is written, so whoever redraws on it already sees the new values.
    emit updateMainScreen();
    emit closeDialog();
}

// The filter is reset first and the boxes are then refilled from it; the other way round they
// would show the old values. No copy of the old filter is kept here.
void FilterDialog::resetFilter()
{
    if (g_CHelper)
        g_CHelper->ResetFilter();
    updateDialog();
}

// Without a helper the boxes show a default PlayerFilter and the button shows the text for -1.
void FilterDialog::updateDialog()
{
    showValues(filterDialogValues(g_CHelper ? g_CHelper->filter : PlayerFilter()));
    m_leagueButton->setText(filterLeagueButtonText(g_CHelper ? g_CHelper->filter.selectedLeague : -1));
}

// The reverse of okReactionSlot: a value added to one needs its line in the other. The spin boxes
// clamp what they are given to their range, so a filter value outside it appears as the nearest
// limit.
void FilterDialog::showValues(const FilterDialogValues& values)
{
    m_panel->findChild<SpinBoxYellow*>(QStringLiteral("minAgeBox"))->setValue(values.minAge);
    m_panel->findChild<SpinBoxYellow*>(QStringLiteral("maxAgeBox"))->setValue(values.maxAge);
    m_panel->findChild<DoubleSpinBoxYellow*>(QStringLiteral("minAbilityBox"))->setValue(values.minAbility);
    m_panel->findChild<DoubleSpinBoxYellow*>(QStringLiteral("maxAbilityBox"))->setValue(values.maxAbility);
    m_panel->findChild<DoubleSpinBoxYellow*>(QStringLiteral("minPotentialBox"))->setValue(values.minPotential);
    m_panel->findChild<DoubleSpinBoxYellow*>(QStringLiteral("maxPotentialBox"))->setValue(values.maxPotential);
    for (int i = 0; i < 6; ++i)
        m_panel->findChild<CheckBoxYellow*>(QLatin1String(kPositionBoxes[i]))->setChecked(values.positions[i]);
    m_panel->findChild<CheckBoxYellow*>(QStringLiteral("signableBox"))->setChecked(values.signable);
    m_panel->findChild<CheckBoxYellow*>(QStringLiteral("rfaBox"))->setChecked(values.rfa);
    m_panel->findChild<CheckBoxYellow*>(QStringLiteral("ufaBox"))->setChecked(values.ufa);
    m_panel->findChild<CheckBoxYellow*>(QStringLiteral("rookieBox"))->setChecked(values.rookie);
    auto* nations = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("natCombo"));
    // A nation id with no entry gives -1, and the first entry is shown in its place.
    const int index = nations->findData(values.nation);
    nations->setCurrentIndex(index >= 0 ? index : 0);
}
