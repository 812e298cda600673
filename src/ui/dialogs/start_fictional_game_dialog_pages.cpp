// StartFictionalGameDialog: the format page, the structure page with its club grid, the parent clubs and the ready page.
#include "ui/dialogs/start_fictional_game_dialog.h"

#include "foundation/request_receivers.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/wizard_choices.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSignalMapper>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

namespace {

// Rows of the format and parents pages are 23 pixels high and laid out 24 apart, which leaves a
// one-pixel gap between neighbours. The club grid does not use this height; its rows take
// kTeamRowHeight.
constexpr int kRowHeight = 23;
// Endings that tell apart the conference and division editors of the three League tabs. The first
// conference editor is "conf1" for tab 0, "conf1Two" for tab 1 and "conf1Three" for tab 2. The
// page creates the editors and finds them again by these names, so an ending must stay the same in
// both places.
const char* const kSetSuffix[3] = {"", "Two", "Three"};

// name may be null, and the label then has no object name. Several rows share "start_year_label",
// so a lookup by that name cannot pick out one of them; a row that has to be hidden later needs a
// name of its own, such as "_StartYear".
BoxRowLabel* rowLabel(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* label = new BoxRowLabel(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setText(text);
    label->setGeometry(30, y, 200, kRowHeight);
    return label;
}

// The object name is the key by which field() and findChild() get the widget back when a page is
// refilled or read, so it has to be unique under its page wherever the code looks it up. The
// parent owns the widget and deletes it.
template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A word-wrapped text of a page: a guide's speech bubble or the ready page's explanations.
QLabel* wrappedText(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = named<QLabel>(parent, name);
    label->setGeometry(place);
    label->setWordWrap(true);
    return label;
}

// The range goes in before the value, because a spin box clamps a new value to the range it has at
// that moment: a start year of 2017 set under a smaller maximum would be cut down. The box sits 2
// pixels below the row's top to line up with the 23-pixel label.
SpinBox* spinBox(QWidget* parent, const char* name, int y, int minimum, int maximum, int value, int step = 1)
{
    auto* box = named<SpinBox>(parent, name);
    box->setGeometry(235, y + 2, 90, 20);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// The narrow default of 20 pixels has no room for a caption; a row that gives the box its own text
// must widen it afterwards.
QCheckBox* checkBox(QWidget* parent, const char* name, int y, bool checked)
{
    auto* box = named<QCheckBox>(parent, name);
    box->setGeometry(235, y + 2, 20, 20);
    box->setChecked(checked);
    return box;
}

// The nation list of the format page and of every club row: the main nations, a separator, the others.
void fillNations(ComboBox* box)
{
    // The item data is the index into g_NationList, and that is what gets read back. The row
    // number is no substitute: the list has its own order and the separator takes up a row as
    // well, so a nation has to be selected through findData().
    const NationChoices choices = nationChoices();
    for (int32_t index : choices.main)
        box->addItem(QIcon(g_NationList.at(index)->GetFlag()), g_NationList.at(index)->GetName(), index);
    box->insertSeparator(box->count());
    for (int32_t index : choices.further)
        box->addItem(QIcon(g_NationList.at(index)->GetFlag()), g_NationList.at(index)->GetName(), index);
}

// Sets a minimum for the popup's list view, not a fixed height.
void setPopupHeight(ComboBox* box, int height)
{
    box->view()->setMinimumHeight(height);
}

// The wide fields of the format page's rows, where the spin and check boxes are narrow: a list whose popup shows
// popupHeight pixels, or a line of text.
ComboBox* listField(QWidget* parent, const char* name, int y, int popupHeight)
{
    // The list comes back empty and unconnected. The caller adds the items first and then sets the
    // current one, since findData() on an empty list finds nothing.
    auto* box = named<ComboBox>(parent, name);
    box->setGeometry(235, y, 300, kRowHeight);
    setPopupHeight(box, popupHeight);
    return box;
}

LineEdit* textField(QWidget* parent, const char* name, int y, const QString& text)
{
    auto* edit = named<LineEdit>(parent, name);
    edit->setGeometry(235, y, 300, kRowHeight);
    edit->setText(text);
    return edit;
}

// The custom block's widgets, in the order they are shown and hidden.
const char* const kCustomWidgets[] = {"_CustStruct", "_NumGames", "_GamesBox", "_NumGamesConf", "_GamesConfBox",
                                      "_NumGamesDiv", "_GamesDivBox", "_NumConfs", "_NumConfsVal", "_NumDivs",
                                      "_NumDivsVal"};
// The order is a contract: 0 is the plain league, 1 and 2 are the conferences, 3 to 8 the
// divisions. The row table, the maximum chosen in buildFormatPage(), the arrays in
// showCustomFields() and the 3 + d in updateCustomStructureSlot() all count on it. These boxes are
// kept out of kCustomWidgets because their visibility also depends on the shape chosen.
const char* const kTeamBoxes[] = {"_TeamsBox", "_TeamsConf1Box", "_TeamsConf2Box", "_TeamsDiv1Box", "_TeamsDiv2Box",
                                  "_TeamsDiv3Box", "_TeamsDiv4Box", "_TeamsDiv5Box", "_TeamsDiv6Box"};
// Runs parallel to kTeamBoxes: label b belongs to box b, and both are shown or hidden together.
const char* const kTeamLabels[] = {"_Teams1", "_TeamsConf1", "_TeamsConf2", "_TeamsDiv1", "_TeamsDiv2",
                                   "_TeamsDiv3", "_TeamsDiv4", "_TeamsDiv5", "_TeamsDiv6"};

}  // namespace

// Switches pages by hiding the others. The pages and scroll areas are used without a null check,
// so they must exist before the first call. area is the scroll area that goes with the page, or
// null for a page without one.
void StartFictionalGameDialog::showOnly(QWidget* page, QWidget* area)
{
    // The scroll areas are listed beside their pages and hidden one by one, so leaving a page also
    // takes its area away. The casts give the list a single element type, which the loop needs.
    for (QWidget* w : {m_pFormatPage, m_pStructurePage, static_cast<QWidget*>(m_pTeamGridArea), m_pParentTeamsPage,
                       static_cast<QWidget*>(m_pParentTeamsArea), m_pRulesPage, static_cast<QWidget*>(m_pRulesArea),
                       m_pReadyPage})
        if (w != page && w != area)
            w->hide();
    page->show();
    // The page's buttons stay above its backdrop and pictures, where the pointer reaches them.
    for (QPushButton* button : page->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->raise();
    // An area hidden by an earlier switch stays hidden until it is shown explicitly, so showing
    // the page is not enough. Raising it last puts it over the siblings it overlaps.
    if (area) {
        area->show();
        area->raise();
    }
}

// The header is looked up by name at each call; if there is no such label, the call does nothing.
void StartFictionalGameDialog::setTitle(const QString& text)
{
    if (auto* header = findChild<QLabel*>(QStringLiteral("dialog_header")))
        header->setText(text);
}

// next and cancel are references to the page's slots in m_next and m_cancel, which are filled
// here. A null next means the pair has not been made yet; without that test a second pass would
// lay new buttons over the old ones.
void StartFictionalGameDialog::makeStepButtons(QWidget* page, QPushButton*& next, QPushButton*& cancel)
{
    // One pair per page, connected once: a later pass finds it again.
    if (next)
        return;
    const int h = m_panel->height();
    // The buttons have the same object names on each page, so a search for "dialog_button_ok" must
    // start at the page and not at the dialog. With 53 pixels up and a height of 33, 20 pixels
    // stay free below them.
    next = new QPushButton(tr("NEXT STEP"), page);
    next->setObjectName(QStringLiteral("dialog_button_ok"));
    next->setGeometry(20, h - 53, 190, 33);
    connect(next, &QPushButton::clicked, this, &StartFictionalGameDialog::okReactionSlot);
    cancel = new QPushButton(tr("CANCEL"), page);
    cancel->setObjectName(QStringLiteral("dialog_button_cancel"));
    cancel->setGeometry(220, h - 53, 97, 33);
    connect(cancel, &QPushButton::clicked, this, &StartFictionalGameDialog::cancelSlot);
}

// The label gets no pixmap here; its object name is the name of the picture. lower() puts it under
// its siblings, so texts and buttons that overlap it stay visible whatever the order in which they
// were made.
void StartFictionalGameDialog::makeGuide(QWidget* page, const char* picture, int x)
{
    auto* guide = new QLabel(page);
    guide->setObjectName(QLatin1String(picture));
    guide->setGeometry(x, 1, 380, 747);
    guide->lower();
}

// ---- format page -------------------------------------------------------------------------------------------

void StartFictionalGameDialog::buildFormatPage()
{
    // Makes the widgets on the first pass only, and the structure list serves as the mark that
    // they exist. Title and step buttons come before that test because the title is shared by the
    // pages and has to be set again whenever this one opens. Farm and junior levels reuse the same
    // widgets through refillFormatPage().
    setTitle(tr("START A FICTIONAL GAME"));
    QWidget* page = m_pFormatPage;
    makeStepButtons(page, m_next[0], m_cancel[0]);
    if (page->findChild<ComboBox*>(QStringLiteral("_SelectPreDefinedStructure")))
        return;  // built once; the later passes refill it
    // The page opens on the shipped world's top league.
    m_structure.leagues[0] = levelDefaultStructure(WizardLevel::Top).value(0);

    makeGuide(page, "wizard_assistant_step_1", 624);
    // Later children of a widget are stacked above earlier ones, so the bubble has to be made
    // before the header and the content that are written on it.
    auto* bubble = named<QLabel>(page, "speech_bubble");
    bubble->setGeometry(551, 428, 453, 320);
    auto* header = wrappedText(page, "speech_bubble_header", QRect(561, 450, 433, 28));
    header->setText(tr("Hey there! I'm Tiko, I'll guide you through this wizard."));
    auto* content = wrappedText(page, "speech_bubble_content", QRect(561, 480, 420, 268));
    content->setText(tr(
        "Select the basic format of your fictional league here. You can choose from a large variety of formats, from "
        "6 to 31 teams in a variety of divisional and conference configurations.  Larger leagues will tend to run a "
        "little more slowly. <br>If there are no playoffs in your league, the regular season winner will be "
        "considered the champion. <br><br>The nation and region selection will have a strong influence on the "
        "nationality of the players in your starting player pool.  It's best to select the nation or region which "
        "most accurately covers the location of all the teams in your league. <br><br>Use Initial Draft will make "
        "all players free agents and start your league with a draft to fill the teams.  Otherwise, teams will start "
        "with full rosters."));

    auto* section = named<HeaderLabelDialog>(page, "new_league_header");
    section->setGeometry(30, 88, 400, 23);
    section->setText(tr("CREATE A NEW LEAGUE"));

    // y walks down the form in steps of 24: structure at 153, playoffs 177, nation 201, region
    // 225, name 249, abbreviation 273, initial draft 297, start year 321, existing players 345. An
    // extra row here moves the later ones and eats into the free row at 369, above the custom
    // block that starts at a fixed 393.
    int y = 153;
    rowLabel(page, "start_year_label", tr("Select a Structure"), y);
    auto* structure = named<ComboBox>(page, "_SelectPreDefinedStructure");
    // Its items are the longest of the form: the field is wider, not further left over its label.
    structure->setGeometry(235, y, 340, kRowHeight);
    setPopupHeight(structure, 480);
    // fillStructureList() finds the list by its object name on the page, so the box must already
    // have been created and named. The last argument is a row number, not a structure code.
    fillStructureList(structureChoices(WizardLevel::Top,
                                       levelDefaultLeagueAbbreviations(quickStartFolder, WizardLevel::Top)),
                      initialStructureChoice(WizardLevel::Top));
    // This row is hidden and shares the structure row's y, so it takes no step and leaves no gap.
    // The box still carries a value, ticked here and changed by refillFormatPage() for the other
    // levels.
    rowLabel(page, "start_year_label", tr("Hold Amateur Draft"), y)->hide();
    checkBox(page, "_AmaDraftBox", y, true)->hide();
    y += 24;
    rowLabel(page, "start_year_label", tr("Schedule Playoffs"), y);
    checkBox(page, "_PlayoffsBox", y, true);
    y += 24;
    rowLabel(page, "start_year_label", tr("Select Nation"), y);
    auto* nation = listField(page, "_SelectNation", y, 400);
    fillNations(nation);
    // The opening world's top league plays in nation 201; a world without it leaves the choice to the user.
    nation->setCurrentIndex(nation->findData(201));
    y += 24;
    rowLabel(page, nullptr, tr("Select a Region (optional)"), y);
    auto* region = listField(page, "_SelectRegion", y, 200);
    // The -1 marks the entry that means no region.
    region->addItem(QStringLiteral(" - "), -1);
    for (const auto& r : regionChoices())
        region->addItem(r.first, r.second);
    region->setCurrentIndex(region->findData(21));
    y += 24;
    rowLabel(page, nullptr, tr("League Name"), y);
    textField(page, "_LeagueName", y, tr("Hockey League"));
    y += 24;
    rowLabel(page, nullptr, tr("League Abbreviation"), y);
    textField(page, "_LeagueAbb", y, tr("HOL"));
    y += 24;
    rowLabel(page, "_UseIniDraft", tr("Use Initial Draft"), y);
    // No day of the calendar runs an initial draft yet: a world that waited for one would open its season with
    // empty rosters. The clubs start with full rosters until the draft's road is built.
    auto* initialDraft = checkBox(page, "_IniDraftBox", y, false);
    initialDraft->setEnabled(false);
    initialDraft->setToolTip(requestNotAvailableText());
    y += 24;
    rowLabel(page, "_StartYear", tr("Start Year"), y);
    // The initial value is set before the signal is connected further down, so changeStartYear()
    // does not run while the form is still being built.
    auto* year = spinBox(page, "_StartYearBox", y, 1900, 2050, 2017);
    y += 24;
    rowLabel(page, "_UseRealPlayers", tr("Use Existing Players"), y);
    auto* real = checkBox(page, "_RealPlayers", y, false);
    // Replaces the 20-pixel width given by checkBox(), which would cut off the caption. Whether
    // the box can be ticked is decided later, by the structure chosen and the start year.
    real->setGeometry(235, y + 2, 200, 20);
    real->setText(tr("Only with start year 2017"));

    // The custom block, hidden until "Custom" is chosen.
    y = 393;
    rowLabel(page, "_CustStruct", tr("Custom League Structure"), y);
    y += 24;
    rowLabel(page, "_NumGames", tr("Games Per Team"), y);
    // The arrows move by 2, so from 10 they go to 12 or 8. A typed number may still be odd; the
    // step does not restrict typing.
    auto* games = spinBox(page, "_GamesBox", y, CustomStructureFields::kMinGames, CustomStructureFields::kMaxGames, 10, 2);
    y += 24;
    rowLabel(page, "_NumGamesConf", tr("Inter Conference Games"), y);
    // This maximum is just the widest case. showCustomFields() replaces it, and that of the
    // inter-division box, with the limit worked out for the current structure.
    auto* gamesConf = spinBox(page, "_GamesConfBox", y, 0, CustomStructureFields::kMaxInterGames, 0);
    y += 24;
    rowLabel(page, "_NumGamesDiv", tr("Inter Division Games"), y);
    auto* gamesDiv = spinBox(page, "_GamesDivBox", y, 0, CustomStructureFields::kMaxInterGames, 0);
    y += 24;
    rowLabel(page, "_NumConfs", tr("Number Of Conferences"), y);
    // The item data is the count itself, and showCustomFields() finds the row by it. "None" is
    // stored as 0, and there is no entry for 1.
    auto* conferences = listField(page, "_NumConfsVal", y, 200);
    conferences->addItem(tr(" No Conferences "), 0);
    conferences->addItem(tr(" 2 Conferences "), 2);
    y += 24;
    rowLabel(page, "_NumDivs", tr("Divisions Per Conference"), y);
    auto* divisions = listField(page, "_NumDivsVal", y, 200);
    divisions->addItem(tr(" No Divisions "), 0);
    divisions->addItem(tr(" 2 Divisions "), 2);
    divisions->addItem(tr(" 3 Divisions "), 3);
    y += 24;
    // The team counts: one box for a plain league, two for conferences, up to six for divisions, on shared rows.
    const int teamRows[] = {0, 0, 1, 0, 1, 2, 3, 4, 5};
    const char* teamTexts[] = {"Teams", "Teams Conf 1", "Teams Conf 2", "Teams Div 1", "Teams Div 2",
                               "Teams Div 3", "Teams Div 4", "Teams Div 5", "Teams Div 6"};
    // Boxes of different groups share rows on purpose. With y at 537, boxes 0, 1 and 3 all lie at
    // 537, boxes 2 and 4 at 561, and box 8 at 657. This works as long as customFieldVisibility()
    // shows one group at a time.
    for (int b = 0; b < 9; ++b) {
        const int rowY = y + 24 * teamRows[b];
        rowLabel(page, kTeamLabels[b], tr(teamTexts[b]), rowY);
        const int maximum = b == 0   ? CustomStructureFields::kMaxTeams
                            : b < 3 ? CustomStructureFields::kMaxTeamsInConference
                                    : CustomStructureFields::kMaxTeamsInDivision;
        auto* box = spinBox(page, kTeamBoxes[b], rowY, CustomStructureFields::kMinTeams, maximum, 2);
        // Connected after spinBox() has set the value, so the slot does not run on a page that
        // still lacks some of its boxes.
        connect(box, qOverload<int>(&SpinBox::valueChanged), this, &StartFictionalGameDialog::updateCustomStructureSlot);
    }
    // At 705 the hint lies below the last possible club row, which ends at 680. It stays empty
    // until showCustomFields() gives it a text for a custom farm league.
    auto* hint = named<BoxRowLabel>(page, "_MinorTeamInfo");
    hint->setGeometry(30, 705, 400, kRowHeight);

    // activated fires when the user picks an entry, not when code changes the row. The lists can
    // therefore be refilled freely, but code that wants a choice to take effect has to call
    // selectPreDefinedStructure() itself, as refillFormatPage() does.
    connect(structure, qOverload<int>(&ComboBox::activated), this,
            &StartFictionalGameDialog::selectPreDefinedStructure);
    connect(year, qOverload<int>(&SpinBox::valueChanged), this, &StartFictionalGameDialog::changeStartYear);
    // The games and the conference and division counts refresh the whole custom structure, as the club counts do.
    for (SpinBox* box : {games, gamesConf, gamesDiv})
        connect(box, qOverload<int>(&SpinBox::valueChanged), this, &StartFictionalGameDialog::updateCustomStructureSlot);
    for (ComboBox* box : {conferences, divisions})
        connect(box, qOverload<int>(&ComboBox::activated), this, &StartFictionalGameDialog::updateCustomStructureSlot);
    // Comes last because it looks up the widgets by name and skips the missing ones: a box made
    // after this call would keep its default visibility and value.
    showCustomFields();
}

// Replaces the whole list. The label is what the user sees, the code is what
// selectPreDefinedStructure() reads back from the row. A current row outside the list leaves
// nothing selected.
void StartFictionalGameDialog::fillStructureList(const QVector<StructureChoice>& choices, int current)
{
    auto* structure = field<ComboBox>(m_pFormatPage, QStringLiteral("_SelectPreDefinedStructure"));
    if (!structure)
        return;
    structure->clear();
    for (const StructureChoice& choice : choices)
        structure->addItem(choice.label, choice.code);
    structure->setCurrentIndex(current);
}

// Turns the format page of the main league into that of the farm or junior level. Texts and
// defaults are replaced first, then the structure list is filled and a first choice is applied, so
// that m_structure matches what the page shows. Any level other than Farm is treated as junior,
// and the widgets must already have been made by buildFormatPage().
void StartFictionalGameDialog::refillFormatPage()
{
    QWidget* page = m_pFormatPage;
    makeStepButtons(page, m_next[0], m_cancel[0]);
    const bool farm = m_nLeague == WizardLevel::Farm;
    setTitle(farm ? tr("ADD A MINOR LEAGUE") : tr("ADD A JUNIOR LEAGUE"));
    auto* bubble = field<QLabel>(page, QStringLiteral("speech_bubble"));
    auto* header = field<QLabel>(page, QStringLiteral("speech_bubble_header"));
    auto* content = field<QLabel>(page, QStringLiteral("speech_bubble_content"));
    if (header)
        header->clear();
    // Both bubbles end at the same bottom line as the main league's: 608 + 140 and 548 + 200 both
    // give 748. A longer text therefore needs a smaller top as well as a greater height.
    if (bubble && content) {
        bubble->setGeometry(farm ? QRect(551, 608, 453, 140) : QRect(551, 548, 453, 200));
        content->setGeometry(farm ? QRect(561, 630, 420, 108) : QRect(561, 580, 420, 158));
        content->setText(
            farm ? tr("Select the basic format for your farm league here. You can choose from any formats that "
                      "contain the same number of teams as in your main league; they do not need to match the main "
                      "league's divisional/conference configuration. <br><br>If there are no playoffs in your league, "
                      "the regular season winner will be considered the champion.")
                 : tr("Select the basic format for your junior league here. You can choose from any format; the "
                      "league doesn't have to contain the same number of teams as the major league. <br><br>It will "
                      "always tend to create the same number of prospects good enough to play in the top league, so "
                      "selecting a league with a small number of teams will just mean more good players for each "
                      "junior team, rather than spreading them more thinly amidst a larger group of non-prospects. "
                      "<br><br>If there are no playoffs in your league, the regular season winner will be considered "
                      "the champion."));
    }
    if (auto* section = field<HeaderLabelDialog>(page, QStringLiteral("new_league_header")))
        section->setText(farm ? tr("CREATE A NEW MINOR LEAGUE") : tr("CREATE A NEW JUNIOR LEAGUE"));
    if (auto* name = field<LineEdit>(page, QStringLiteral("_LeagueName")))
        name->setText(farm ? tr("Minor League") : tr("Junior League"));
    if (auto* abbreviation = field<LineEdit>(page, QStringLiteral("_LeagueAbb")))
        abbreviation->setText(farm ? tr("MIL") : tr("JUL"));
    // The box is ticked for the junior level and unticked and locked for the farm level. It is set
    // both ways, so the state left by the previous level does not carry over.
    if (auto* draft = field<QCheckBox>(page, QStringLiteral("_AmaDraftBox"))) {
        draft->setChecked(!farm);
        draft->setEnabled(!farm);
    }
    // These fields belong to the game as a whole and were answered with the main league. They are
    // hidden, not deleted, and keep their values. The names come in pairs of label and box.
    for (const char* hidden : {"_UseIniDraft", "_IniDraftBox", "_UseRealPlayers", "_RealPlayers", "_StartYear",
                               "_StartYearBox"})
        if (auto* w = field<QWidget>(page, QLatin1String(hidden)))
            w->hide();

    // Clears the choice of the previous level; otherwise a custom main league would open the next
    // level with the custom block on show.
    m_structure.customStructure = false;
    auto* structure = field<ComboBox>(page, QStringLiteral("_SelectPreDefinedStructure"));
    const QStringList ownLeagues = levelDefaultLeagueAbbreviations(quickStartFolder, m_nLeague);
    if (farm) {
        // League 0 is the main league, whose club count limits the formats offered for the farm
        // league. Without a main league the count passed on is 0.
        const CLeague* main = CLeague::get(0);
        const int topTeams = main ? main->GetNumberOfTeams(-1, -1) : 0;
        const QVector<StructureChoice> choices = farmStructureChoices(topTeams, m_bPreDefinedStructure[0], ownLeagues);
        fillStructureList(choices, 0);
        // A short list gets a popup to match: 5 choices give 40 + 100 = 140 pixels, where the long
        // lists of the other levels use a fixed 480.
        if (structure)
            setPopupHeight(structure, 40 + 20 * choices.size());
        // If the first entry is the level's default, its structure is put in directly and
        // selectPreDefinedStructure() is not called. Otherwise the custom fields are prepared from
        // the main league and the first row is applied like a user's choice. isEmpty() has to be
        // tested first, since first() needs an element.
        if (!choices.isEmpty() && choices.first().code == StructureCode::LevelDefault) {
            // The shipped world's farm league, as the builder takes it.
            m_structure.leagues[0] = levelDefaultStructure(WizardLevel::Farm).value(0);
            showCustomFields();
        } else {
            // Must come before the choice below: selecting a row writes m_structure.custom into
            // the boxes and reads it back, so the fields have to hold the main league's shape by
            // then.
            if (main)
                ::iniMinorLeagueCustomStructure(m_structure.custom, leagueShapeOf(*main));
            // With an empty list the selection that follows returns at once, and then this call is
            // what brings the boxes up to date.
            showCustomFields();
            selectPreDefinedStructure(0);
        }
    } else {
        // If the main league does not use the shipped structure, the second entry is dropped. From
        // A, B, C the list becomes A, C, so row 1, which is selected below in both cases, is B in
        // the first and C in the second. The list needs at least two entries for the removal.
        QVector<StructureChoice> choices = structureChoices(WizardLevel::Junior, ownLeagues);
        if (!m_bPreDefinedStructure[0])
            choices.remove(1);
        fillStructureList(choices, 1);
        if (structure)
            setPopupHeight(structure, 480);
        // Filling the list does not emit activated, so the preselected row is applied by hand.
        selectPreDefinedStructure(1);
    }
}

// Applies a row of the structure list, whether the user picked it or refillFormatPage() did. The
// core function of the same name changes m_structure and the flags, then the page is brought in
// line. A row outside the list is ignored, which also covers an empty list.
void StartFictionalGameDialog::selectPreDefinedStructure(int row)
{
    auto* structure = field<ComboBox>(m_pFormatPage, QStringLiteral("_SelectPreDefinedStructure"));
    if (!structure || row < 0 || row >= structure->count())
        return;
    // The row becomes a structure code through the item data, because the same row stands for
    // different structures at different levels. The call below needs its leading "::", since the
    // plain name would mean this method.
    const int code = structure->itemData(row).toInt();
    std::array<bool, 3> flags = m_bPreDefinedStructure;
    ::selectPreDefinedStructure(m_structure, flags, m_nLeague, code);
    m_bPreDefinedStructure = flags;
    // A box that may not be ticked is also unticked, so a disabled tick cannot be read back as a
    // choice.
    if (auto* real = field<QCheckBox>(m_pFormatPage, QStringLiteral("_RealPlayers"))) {
        real->setEnabled(m_structure.realPlayersEnabled);
        if (!m_structure.realPlayersEnabled)
            real->setChecked(false);
    }
    // The fields show what the choice set (the custom season among it) before the page reads them back.
    showCustomFields();
    // Reads the fields just written back through the core, which works out the limits and the
    // shape, and shows the result. A value outside a box's range comes back clamped to it.
    updateCustomStructureSlot();
}

// The core function judges from the year and the flags whether existing players are possible; the
// flags are passed as a constant and stay as they are. If the box is disabled, its tick is
// removed, and a later return to an allowed year enables the box without ticking it again.
void StartFictionalGameDialog::changeStartYear(int year)
{
    const std::array<bool, 3> flags = m_bPreDefinedStructure;
    ::changeStartYear(m_structure, flags, year);
    if (auto* real = field<QCheckBox>(m_pFormatPage, QStringLiteral("_RealPlayers"))) {
        real->setEnabled(m_structure.realPlayersEnabled);
        if (!m_structure.realPlayersEnabled)
            real->setChecked(false);
    }
}

void StartFictionalGameDialog::updateCustomStructureSlot()
{
    // The shown fields are the custom structure; the core keeps their ranges and reads the shape from them.
    CustomStructureFields& f = m_structure.custom;
    // The round trip of the custom block: read the boxes into m_structure.custom, let the core
    // correct them, and write the result back with showCustomFields(). Hidden boxes are read too,
    // so a club count set for divisions survives while the league is switched to conferences and
    // back, as far as the core leaves it alone.
    QWidget* page = m_pFormatPage;
    // With no entry selected, currentData() is invalid and toInt() gives 0, which is the same as
    // no conferences.
    if (auto* box = field<ComboBox>(page, QStringLiteral("_NumConfsVal")))
        f.conferences = box->currentData().toInt();
    if (auto* box = field<ComboBox>(page, QStringLiteral("_NumDivsVal")))
        f.divisionsPerConference = box->currentData().toInt();
    // A box that is not found leaves its field at the previous value instead of setting it to 0.
    auto value = [&](const char* name, int& into) {
        if (auto* box = field<SpinBox>(page, QLatin1String(name)))
            into = box->value();
    };
    value("_TeamsBox", f.teams);
    value("_TeamsConf1Box", f.teamsInConference[0]);
    value("_TeamsConf2Box", f.teamsInConference[1]);
    // Division boxes start at position 3 of kTeamBoxes: d = 0 reads "_TeamsDiv1Box" and d = 5
    // reads "_TeamsDiv6Box" at position 8.
    for (int d = 0; d < 6; ++d)
        value(kTeamBoxes[3 + d], f.teamsInDivision[d]);
    value("_GamesBox", f.games);
    value("_GamesConfBox", f.interConferenceGames);
    value("_GamesDivBox", f.interDivisionGames);
    ::updateCustomStructureSlot(m_structure);
    showCustomFields();
}

// The opposite direction to updateCustomStructureSlot(): it writes m_structure to the widgets and
// reads nothing from them. It may run at any time, also before a structure is chosen, because
// widgets that are not found are skipped.
void StartFictionalGameDialog::showCustomFields()
{
    QWidget* page = m_pFormatPage;
    const bool custom = m_structure.customStructure;
    const CustomStructureFields& f = m_structure.custom;
    for (const char* name : kCustomWidgets)
        if (auto* w = field<QWidget>(page, QLatin1String(name)))
            w->setVisible(custom);
    const CustomFieldVisibility shown = customFieldVisibility(f);
    // Same order as kTeamBoxes, as is the list of values below. A box mixed up here would show one
    // group's number under another group's label.
    const bool visible[9] = {shown.teams,
                             shown.teamsInConference[0],
                             shown.teamsInConference[1],
                             shown.teamsInDivision[0],
                             shown.teamsInDivision[1],
                             shown.teamsInDivision[2],
                             shown.teamsInDivision[3],
                             shown.teamsInDivision[4],
                             shown.teamsInDivision[5]};
    const int values[9] = {f.teams,
                           f.teamsInConference[0],
                           f.teamsInConference[1],
                           f.teamsInDivision[0],
                           f.teamsInDivision[1],
                           f.teamsInDivision[2],
                           f.teamsInDivision[3],
                           f.teamsInDivision[4],
                           f.teamsInDivision[5]};
    for (int b = 0; b < 9; ++b) {
        if (auto* box = field<SpinBox>(page, QLatin1String(kTeamBoxes[b]))) {
            // Without the blocker, setValue() would emit valueChanged and start
            // updateCustomStructureSlot() in the middle of this loop. That would read boxes not
            // yet refreshed, such as the old number of games, and overwrite the new values in
            // m_structure with them.
            const QSignalBlocker quiet(box);
            // The value is set even if the box stays hidden, because updateCustomStructureSlot()
            // reads hidden boxes as well.
            box->setValue(values[b]);
            box->setVisible(custom && visible[b]);
        }
        if (auto* label = field<QWidget>(page, QLatin1String(kTeamLabels[b])))
            label->setVisible(custom && visible[b]);
    }
    auto setBox = [&](const char* name, int value, int maximum) {
        if (auto* box = field<SpinBox>(page, QLatin1String(name))) {
            const QSignalBlocker quiet(box);
            // The maximum comes first. If it rises from 4 to 8 and the value is 6, setting the
            // value first would clamp it to 4.
            box->setMaximum(maximum);
            box->setValue(value);
        }
    };
    setBox("_GamesBox", f.games, CustomStructureFields::kMaxGames);
    setBox("_GamesConfBox", f.interConferenceGames, f.interConferenceMaximum);
    setBox("_GamesDivBox", f.interDivisionGames, f.interDivisionMaximum);
    // No blocker is needed here, as the lists are connected to activated, which code does not
    // trigger. A count without an entry, such as 1, gives row -1 and leaves the list without a
    // selection.
    if (auto* box = field<ComboBox>(page, QStringLiteral("_NumConfsVal")))
        box->setCurrentIndex(box->findData(f.conferences));
    if (auto* box = field<ComboBox>(page, QStringLiteral("_NumDivsVal")))
        box->setCurrentIndex(box->findData(f.divisionsPerConference));
    if (auto* hint = field<QLabel>(page, QStringLiteral("_MinorTeamInfo"))) {
        const CLeague* main = CLeague::get(0);
        // The hint concerns the club count a farm league has to match, so it needs a custom farm
        // league and an existing main league. It is hidden in the other cases, so the text of an
        // earlier pass cannot linger.
        const bool farmCustom = custom && m_nLeague == WizardLevel::Farm && main;
        if (farmCustom)
            hint->setText(minorTeamInfoText(main->GetNumberOfTeams(-1, -1)));
        hint->setVisible(farmCustom);
    }
}

// ---- structure page ----------------------------------------------------------------------------------------

void StartFictionalGameDialog::buildStructurePage()
{
    // The fixed parts are made on the first pass; texts, name editors, club rows and navigation
    // are renewed on each pass for the level being edited. The grid must be built before
    // showNavigation(), which finds the club fields by name.
    QWidget* page = m_pStructurePage;
    setTitle(tr("EDIT LEAGUE STRUCTURE"));
    makeStepButtons(page, m_next[1], m_cancel[1]);

    const QString buttons = QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("skins/default/buttons/"));
    // %1 is the normal picture, %2 the one under the pointer and %3 the text colour. The arg()
    // call with three arguments fills them in a single pass, so a percent sign in a folder name is
    // not taken for another placeholder.
    const QString style = QStringLiteral(
        "QPushButton { color: %3; font-family: Roboto; font-size: 13px; border-image: url(%1) 4 4 4 4 stretch stretch; "
        "border-right: 1px transparent; border-left: 1px transparent;} QPushButton:flat { border: none; } "
        "QPushButton:hover { color: #d9dde8; border-image: url(%2) 4 4 4 4 stretch stretch;}");
    m_sSelectedTabStyle = style.arg(buttons + QStringLiteral("filter_button_up.png"),
                                    buttons + QStringLiteral("filter_button_over.png"), QStringLiteral("#d9dde8"));
    m_sTabStyle = style.arg(buttons + QStringLiteral("filter_button_disabled.png"),
                            buttons + QStringLiteral("filter_button_over.png"), QStringLiteral("#3EC6EF"));

    // The guide names the level's league; what it says of the fields is the same at every level.
    const QString leagueTexts[3] = {
        tr("On this screen you specify the names of the teams in the league, their location and arenas. "),
        tr("On this screen you specify the names of the teams in the farm league, their location and arenas. "),
        tr("On this screen you specify the names of the teams in the junior league, their location and arenas. ")};
    const QString fieldsText =
        tr("Team, division, and conference names can be changed to whatever you wish. <br><br>The nation selected "
           "will determine which cities are available to be selected in the City field. <br><br>The Market setting "
           "refers to the number of hockey fans in the local market, ranging from none (Very Small) to a major "
           "market (Huge), while Fans refers to fan loyalty: the tendency of fan support to remain strong "
           "regardless of the success (or lack of it) of the team. <br><br>Arena Capacity includes all seats, including "
           "standing room and luxury boxes.");

    // The first League button stands for the whole frame: if it exists, so do the tabs, the
    // editors and the column titles. Running this block twice would double the widgets and their
    // connections.
    if (!m_leagueButtons[0]) {
        makeGuide(page, "wizard_assistant_step_2", 624);
        // The bubble is as tall as its whole text, down to the club table's band: a shorter one cut its last lines.
        named<QLabel>(page, "speech_bubble_alt")->setGeometry(365, 69, 385, 268);
        auto* content = named<QTextEdit>(page, "speech_bubble_content");
        content->setGeometry(377, 75, 355, 252);
        content->setReadOnly(true);
        named<QLabel>(page, "semi_transparent_black")->setGeometry(0, 343, 1024, 405);
        auto* section = new HeaderLabelDialog(page);
        section->setGeometry(10, 88, 300, 28);
        section->setText(tr("LEAGUE / TEAM INFORMATION"));

        // One set of Conference and Division tabs for each League tab, on top of each other.
        for (int set = 0; set < 3; ++set)
            for (int k = 0; k < 3; ++k) {
                // The three sets lie on the same spot, and showNavigation() shows the one of the
                // selected League tab. Each click passes its set and a number from 1, with 0 for
                // the kind that was not clicked: the second Division tab of set 0 calls
                // selectTab(0, 0, 2).
                m_confButtons[set][k] = new QPushButton(tr("Conference %1").arg(k + 1), page);
                m_confButtons[set][k]->setGeometry(10 + 105 * k, 183, 100, 30);
                connect(m_confButtons[set][k], &QPushButton::clicked, this,
                        [this, set, k] { selectTab(set, k + 1, 0); });
                m_divButtons[set][k] = new QPushButton(tr("Division %1").arg(k + 1), page);
                m_divButtons[set][k]->setGeometry(10 + 90 * k, 243, 85, 30);
                connect(m_divButtons[set][k], &QPushButton::clicked, this,
                        [this, set, k] { selectTab(set, 0, k + 1); });
            }
        for (int k = 0; k < 3; ++k) {
            m_leagueButtons[k] = new QPushButton(tr("League %1").arg(k + 1), page);
            m_leagueButtons[k]->setGeometry(10 + 105 * k, 118, 100, 30);
            connect(m_leagueButtons[k], &QPushButton::clicked, this, [this, k] { selectLeagueTab(k); });
            // The name fields of each League tab lie on top of each other; the tabs switch them.
            auto* league = named<LineEdit>(page, "");
            league->setObjectName(QStringLiteral("league%1").arg(k + 1));
            league->setGeometry(10, 153, 325, 20);
            for (int c = 0; c < 3; ++c) {
                auto* conf = new LineEdit(page);
                // Conference editors are numbered from 1 and division editors from 0: "conf1" to
                // "conf3", but "div0" to "div8". The lookups below and in showNavigation() repeat
                // the difference, so neither numbering can change alone.
                conf->setObjectName(QStringLiteral("conf%1%2").arg(c + 1).arg(QLatin1String(kSetSuffix[k])));
                conf->setGeometry(10, 218, 325, 20);
            }
            for (int d = 0; d < 9; ++d) {
                auto* div = new LineEdit(page);
                div->setObjectName(QStringLiteral("div%1%2").arg(d).arg(QLatin1String(kSetSuffix[k])));
                div->setGeometry(10, 278, 325, 20);
            }
        }
        const char* headers[9] = {"TEAM NAME", "TEAM NICKNAME", "ABB", "NATION", "CITY",
                                  "MARKET", "FANS", "ARENA", "CAP"};
        // Each title stands over its column of the table below.
        const auto& columns = teamTableColumns();
        // The titles are matched to the columns by position, so teamTableColumns() has to supply
        // at least nine columns in the order of headers.
        for (int c = 0; c < 9; ++c) {
            auto* header = new TransparentHeaderLabel(page);
            header->setObjectName(QStringLiteral("small"));
            header->setText(tr(headers[c]));
            header->setGeometry(columns[size_t(c)].x, 353, columns[size_t(c)].width, 20);
        }
    }
    // Set outside the block above because the page is reused by the next level. The cap at 2 keeps
    // the index inside the three texts.
    if (auto* content = page->findChild<QTextEdit*>(QStringLiteral("speech_bubble_content")))
        content->setText(leagueTexts[qMin<int>(m_nLeague, 2)] + fieldsText);
    for (QPushButton* b : m_leagueButtons)
        b->setStyleSheet(m_sTabStyle);

    // The position in this list ties everything together: entry k is League tab k, editor set k
    // and column k of the navigation. value(k) gives null past the end, which is how the loop
    // recognises unused tabs.
    m_tabLeagues = levelLeagues();
    QVector<NavigationLeague> columns;
    for (int k = 0; k < 3; ++k) {
        const CLeague* league = m_tabLeagues.value(k);
        // A level with a single league needs no League tabs, so even its own button stays hidden.
        m_leagueButtons[k]->setVisible(league && m_tabLeagues.size() > 1);
        // Editors without a league are emptied, so names of an earlier level do not remain in
        // them.
        if (auto* edit = field<LineEdit>(page, QStringLiteral("league%1").arg(k + 1)))
            edit->setText(league ? league->m_sName : QString());
        for (int c = 0; c < 3; ++c)
            if (auto* edit = field<LineEdit>(page, QStringLiteral("conf%1%2").arg(c + 1).arg(QLatin1String(kSetSuffix[k]))))
                edit->setText(league ? league->GetConferenceName(c) : QString());
        // The editor number is not the division's slot in the league; divisionSlotOfEditor()
        // translates it. Code that writes the names back needs the same translation.
        for (int d = 0; d < 9; ++d)
            if (auto* edit = field<LineEdit>(page, QStringLiteral("div%1%2").arg(d).arg(QLatin1String(kSetSuffix[k]))))
                edit->setText(league ? league->GetDivisionName(divisionSlotOfEditor(d)) : QString());
        // Only existing leagues are appended. Column and tab numbers stay equal because the
        // leagues fill m_tabLeagues from the front; a null entry between two leagues would shift
        // the later columns.
        if (league)
            columns.append(navigationLeagueOf(*league));
    }
    buildTeamGrid(m_tabLeagues);
    m_navigation.reset(new TeamTableNavigation(columns, teamTableEntries(g_TeamList)));
    // Selecting the first league fills the list of rows and the table height that showNavigation()
    // then draws.
    m_navigation->selectLeague(0);
    showNavigation();
}

void StartFictionalGameDialog::buildTeamGrid(const QList<CLeague*>& leagues)
{
    // Rows of an earlier pass carry another league's id and stay hidden.
    int rows = 0;
    // Counts with the same conditions as the building loop below, so the progress ends exactly at
    // its maximum: leagues of 10 and 12 active clubs give 22. A change to one filter has to be
    // made in the other.
    for (const CLeague* league : leagues)
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId == league->m_iId)
                ++rows;
    emit OpenProgressBar(rows);
    // Each pass gets a mapper of its own, which serves the nation lists created in that pass.
    m_pTeamNationMapper = new QSignalMapper(this);
    // The position of a text is the value stored in the club, here for the market and below for
    // the fans, so the order must not change.
    const QStringList markets = {tr("Very Small"), tr("Small"), tr("Average"), tr("Big"), tr("Very Big"), tr("Huge")};
    const QStringList fans = {tr("Disloyal"), tr("Normal"), tr("Loyal"), tr("Very Loyal"), tr("Fanatic")};
    // Remembers the nation whose city list was built last. -2 equals neither a nation index nor
    // the -1 for none, so the first club always builds its list. Clubs of nations 5, 5, 7, 5 cause
    // three builds, since only the previous nation is kept.
    int32_t listNation = -2;
    QStringList cityList;
    int done = 0;
    for (const CLeague* league : leagues)
        for (int i = 0; i < g_TeamList.size(); ++i) {
            const CTeam* team = g_TeamList.at(i);
            if (!team || !team->active || team->leagueId != league->m_iId)
                continue;
            // The progress counts rows, never team indexes beyond them.
            emit UpdateProgressBar(++done, tr("Create Teams ..."));
            // The key joins the club's index in g_TeamList and its league's id: club 12 of league
            // 3 gets "_TeamName12_3". changeTeamNation() and showNavigation() rebuild these names,
            // so a club must keep its index and its league while its row is in use.
            const QString key = QStringLiteral("%1_%2").arg(i).arg(league->m_iId);
            auto* name = new LineEdit(m_pTeamGrid);
            name->setObjectName(QStringLiteral("_TeamName") + key);
            name->setText(team->GetName(true));
            auto* nickname = new LineEdit(m_pTeamGrid);
            nickname->setObjectName(QStringLiteral("_TeamNickName") + key);
            nickname->setText(team->nickname);
            auto* abbreviation = new LineEdit(m_pTeamGrid);
            abbreviation->setObjectName(QStringLiteral("_TeamAbb") + key);
            abbreviation->setText(team->GetAbbreviation());
            auto* nation = new ComboBox(m_pTeamGrid);
            nation->setObjectName(QStringLiteral("_TeamNation") + key);
            fillNations(nation);
            setPopupHeight(nation, 50);
            // activated reports the row picked in the list but not which club's list it was. The
            // mapper adds the club's index as text, and changeTeamNation() turns it back into a
            // number.
            connect(nation, qOverload<int>(&ComboBox::activated), m_pTeamNationMapper,
                    qOverload<>(&QSignalMapper::map));
            m_pTeamNationMapper->setMapping(nation, QString::number(i));
            auto* city = new LineEdit(m_pTeamGrid);
            city->setObjectName(QStringLiteral("_TeamCity") + key);
            // A club without a city (or with one outside the list) shows empty fields.
            const City* own = team->cityId >= 0 && team->cityId < g_CityList.size() ? g_CityList.at(team->cityId) : nullptr;
            const int32_t nationIndex = own ? own->GetNationIndex() : -1;
            // With no usable city the first nation of the list is selected, and the line below
            // takes that nation for the city suggestions, so the two fields of the row agree.
            nation->setCurrentIndex(own ? nation->findData(nationIndex) : 0);
            const int32_t rowNation = own ? nationIndex : nation->currentData().toInt();
            if (rowNation != listNation) {
                cityList = cityChoicesForNation(rowNation, g_CityList, g_StateList, g_NationList.size());
                listNation = rowNation;
            }
            if (own)
                city->setText(own->GetNameWithState());
            // The completer suggests cities but does not restrict the field: a name outside the
            // list can still be typed. The suggestions ignore upper and lower case.
            auto* completer = new QCompleter(cityList, m_pTeamGrid);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            city->setCompleter(completer);
            auto* market = new ComboBox(m_pTeamGrid);
            market->setObjectName(QStringLiteral("_TeamMarket") + key);
            market->addItems(markets);
            // A stored value above the last entry shows as the last: a market of 9 appears as
            // "Huge". The fans below are capped in the same way.
            market->setCurrentIndex(qMin<int>(team->market, markets.size() - 1));
            setPopupHeight(market, 75);
            auto* loyalty = new ComboBox(m_pTeamGrid);
            loyalty->setObjectName(QStringLiteral("_TeamFans") + key);
            loyalty->addItems(fans);
            loyalty->setCurrentIndex(qMin<int>(team->fans, fans.size() - 1));
            setPopupHeight(loyalty, 75);
            // The index is checked against the list before the arena is fetched; a club with no
            // arena leaves the name empty.
            const Arena* arena = team->arenaId >= 0 && team->arenaId < g_ArenaList.size() ? Arena::get(team->arenaId)
                                                                                          : nullptr;
            auto* arenaName = new LineEdit(m_pTeamGrid);
            arenaName->setObjectName(QStringLiteral("_TeamArena") + key);
            auto* capacity = new SpinBox(m_pTeamGrid);
            capacity->setObjectName(QStringLiteral("_TeamArenaCap") + key);
            // Set before the capacity, which is clamped to this range: an arena of 800 seats shows
            // 1000, and so does a club without an arena.
            capacity->setRange(1000, 25000);
            if (arena) {
                arenaName->setText(arena->name);
                capacity->setValue(arena->capacity);
            }
            // Long names show from their start, not scrolled to their end.
            for (LineEdit* edit : {name, nickname, abbreviation, city, arenaName})
                edit->setCursorPosition(0);
            // The fields start out hidden and without a place. Children that were not hidden
            // explicitly would appear together with the grid, piled up in its corner;
            // showNavigation() places and shows the listed ones.
            for (QWidget* w : std::initializer_list<QWidget*>{name, nickname, abbreviation, nation, city, market,
                                                              loyalty, arenaName, capacity})
                w->hide();
            // Lets the progress bar repaint during the long loop. Other pending events are
            // delivered too, so slots can run while only part of the rows exists.
            QCoreApplication::processEvents();
        }
    connect(m_pTeamNationMapper, &QSignalMapper::mappedString, this,
            &StartFictionalGameDialog::changeTeamNation);
    emit CloseProgressBar();
}

void StartFictionalGameDialog::changeTeamNation(const QString& teamIndex)
{
    // Runs when the user picks another nation in a club's row. The city is cleared because it
    // belonged to the former nation, and the field gets suggestions for the new one. The club
    // itself is not changed here; only the row's fields are.
    const int i = teamIndex.toInt();
    const CTeam* team = i >= 0 && i < g_TeamList.size() ? g_TeamList.at(i) : nullptr;
    if (!team)
        return;
    // Must give the same key as buildTeamGrid(). If the club has no such row, the fields are not
    // found and the method returns.
    const QString key = QStringLiteral("%1_%2").arg(i).arg(team->leagueId);
    auto* nation = field<ComboBox>(m_pTeamGrid, QStringLiteral("_TeamNation") + key);
    auto* city = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamCity") + key);
    if (!nation || !city)
        return;
    const QStringList cities =
        cityChoicesForNation(nation->currentData().toInt(), g_CityList, g_StateList, g_NationList.size());
    city->clear();
    auto* completer = new QCompleter(cities, m_pTeamGrid);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    city->setCompleter(completer);
}

void StartFictionalGameDialog::showNavigation()
{
    // Redraws tabs, name editors and club rows from the state in m_navigation. The click handlers
    // change that state first and then call this, so the display is decided in one place. Without
    // a navigation or a league in the selected column it leaves the page as it is.
    if (!m_navigation)
        return;
    const int column = m_navigation->selectedLeague;
    const CLeague* league = m_tabLeagues.value(column);
    if (!league)
        return;
    // A league without divisions lists all its clubs of the conference: its clubs carry no division slot.
    if (league->GetNumberOfDivisions() == 0 && m_navigation->selectedDivision != -1) {
        // -1 stands for no division. showConfAndDiv() has to run again afterwards, because the
        // rows listed so far were picked for the division that has just been dropped.
        m_navigation->selectedDivision = -1;
        m_navigation->showConfAndDiv(column);
    }
    const bool conferences = league->GetNumberOfConferences() > 0;
    const bool divisions = league->GetNumberOfDivisions() > 0;
    const NavigationColumnView& view = m_navigation->view[column];
    for (int k = 0; k < 3; ++k)
        m_leagueButtons[k]->setStyleSheet(tabStyle(k == column));
    // Only the set of the League tab on show is shown.
    for (int set = 0; set < 3; ++set)
        for (int k = 0; k < 3; ++k) {
            // Three conditions must hold: the set belongs to the open League tab, the league has
            // conferences at all, and the view offers this tab. The division tabs follow the same
            // pattern.
            m_confButtons[set][k]->setVisible(set == column && conferences && view.conferenceButtonShown[k]);
            m_confButtons[set][k]->setStyleSheet(tabStyle(set == column && view.conferenceButtonSelected[k]));
            m_divButtons[set][k]->setVisible(set == column && divisions && view.divisionButtonShown[k]);
            m_divButtons[set][k]->setStyleSheet(tabStyle(set == column && view.divisionButtonSelected[k]));
        }
    QWidget* page = m_pStructurePage;
    // The sets of editors lie on top of each other, so hiding the wrong ones matters as much as
    // showing the right one. c and d are compared with the view's numbers from 0, although the
    // conference names count from 1.
    for (int set = 0; set < 3; ++set) {
        if (auto* edit = field<LineEdit>(page, QStringLiteral("league%1").arg(set + 1)))
            edit->setVisible(set == m_navigation->shownLeagueEditor);
        for (int c = 0; c < 3; ++c)
            if (auto* edit = field<LineEdit>(page, QStringLiteral("conf%1%2").arg(c + 1).arg(QLatin1String(kSetSuffix[set]))))
                edit->setVisible(conferences && set == column && c == view.shownConferenceEditor);
        for (int d = 0; d < 9; ++d)
            if (auto* edit = field<LineEdit>(page, QStringLiteral("div%1%2").arg(d).arg(QLatin1String(kSetSuffix[set]))))
                edit->setVisible(divisions && set == column && d == view.shownDivisionEditor);
    }
    // Hides all rows first, those of earlier passes included, and then shows the listed ones. The
    // search stays with direct children: a deeper one would also hide the inner parts of lists and
    // spin boxes, which nothing below shows again.
    for (QWidget* w : m_pTeamGrid->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->hide();
    const auto& columns = teamTableColumns();
    for (const TeamTableRow& row : qAsConst(m_navigation->listedRows))
        for (const TeamTableColumn& c : columns) {
            // The column's name pattern takes the club index first and the league id second, and
            // has to produce the names given in buildTeamGrid(). A field that is not found is
            // skipped.
            const QString name = QString::fromLatin1(c.objectName).arg(row.teamIndex).arg(row.leagueId);
            if (auto* w = m_pTeamGrid->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
                w->setGeometry(c.x, row.y, c.width, kTeamRowHeight);
                w->show();
            }
        }
    // The grid is as high as the listed rows need, which sets how far the area can scroll.
    m_pTeamGrid->setGeometry(0, 0, kTeamTableWidth, m_navigation->tableHeight);
    // The scroll area takes ownership of the grid when it is set. A widget added to an area that
    // is already visible does not appear by itself, hence the show() below.
    if (m_pTeamGridArea->widget() != m_pTeamGrid)
        m_pTeamGridArea->setWidget(m_pTeamGrid);
    m_pTeamGrid->show();
}

void StartFictionalGameDialog::selectLeagueTab(int set)
{
    // Before the structure page has been built there is no navigation, and the call does nothing.
    if (m_navigation) {
        m_navigation->selectLeague(set);
        showNavigation();
    }
}

void StartFictionalGameDialog::selectTab(int set, int conference, int division)
{
    // A tab of another set than the League tab on show is hidden; its click changes nothing.
    if (!m_navigation || set != m_navigation->selectedLeague)
        return;
    // A conference above 0 means that a Conference tab was clicked; otherwise division holds the
    // number of the Division tab. Both count from 1.
    if (conference > 0)
        m_navigation->selectConference(set, conference);
    else
        m_navigation->selectDivision(set, division);
    showNavigation();
}


// ---- parent clubs ------------------------------------------------------------------------------------------

void StartFictionalGameDialog::buildParentsPage()
{
    // Lists the farm league's clubs, each with a choice of the main league's clubs as its parent.
    // The backdrop is made once, the rows on each call. The choices are only shown here; the
    // stored parents are not changed.
    setTitle(tr("EDIT PARENT TEAMS"));
    QWidget* page = m_pParentTeamsPage;
    makeStepButtons(page, m_next[2], m_cancel[2]);
    // makeGuide() names the picture's label, and that name also serves as the mark that the
    // backdrop exists.
    if (!page->findChild<QLabel*>(QStringLiteral("wizard_assistant_step_2"))) {
        makeGuide(page, "wizard_assistant_step_2", 674);
        // The page's own picture stands 50 pixels further right, inside the page.
        if (auto* guide = page->findChild<QLabel*>(QStringLiteral("wizard_assistant_step_2")))
            guide->resize(1024 - 674, 747);
        auto* bubble = named<QLabel>(page, "speech_bubble");
        bubble->setGeometry(720, 528, 284, 220);
        auto* content = wrappedText(page, "speech_bubble_content", QRect(732, 550, 262, 180));
        content->setText(tr("Choose the parent club of each farm club here. A parent club sends the players it "
                            "cannot keep on its active roster to its farm club."));
    }
    // The farm league is the one the builder is working on. Without it no rows are made and the
    // content gets a height of 0.
    const CLeague* farm = m_builder ? m_builder->editedLeague : nullptr;
    QList<const CTeam*> parents;
    // Collected once, ahead of the rows, since each farm club offers the same candidates: the
    // active clubs of league 0.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == 0)
            parents.append(team);
    int y = 0;
    if (farm)
        for (int i = 0; i < g_TeamList.size(); ++i) {
            const CTeam* team = g_TeamList.at(i);
            if (!team || !team->active || team->leagueId != farm->m_iId)
                continue;
            // Same key scheme as the club grid, with the farm league's id, so a row can be traced
            // back to its club when it is read.
            const QString key = QStringLiteral("%1_%2").arg(i).arg(farm->m_iId);
            auto* label = new BoxRowLabel(m_pParentTeamsContent);
            label->setObjectName(QStringLiteral("_ParentTeamLabel") + key);
            // Name and nickname: the farm clubs often share their city's name with no other club.
            label->setText(team->GetName(true) + QLatin1Char(' ') + team->nickname);
            label->setGeometry(20, y, 300, kRowHeight);
            auto* box = new ComboBox(m_pParentTeamsContent);
            box->setObjectName(QStringLiteral("_ParentTeam") + key);
            box->setGeometry(330, y, 300, kRowHeight);
            for (const CTeam* parent : parents)
                box->addItem(parent->GetName(true) + QLatin1Char(' ') + parent->nickname, parent->id);
            // Has to follow the filling of the list. The item data is the parent's id, so a stored
            // parent that is not among the candidates gives -1 and leaves the box without a
            // selection.
            box->setCurrentIndex(box->findData(team->parentTeams[0]));
            // Shown explicitly because children added to a widget that is already visible do not
            // appear by themselves.
            label->show();
            box->show();
            y += 24;
        }
    // y has advanced by 24 for each club, so three clubs make the content 72 pixels high and the
    // area scrolls as far as the last row.
    m_pParentTeamsContent->setGeometry(0, 0, 708 - 14, y);
    if (m_pParentTeamsArea->widget() != m_pParentTeamsContent)
        m_pParentTeamsArea->setWidget(m_pParentTeamsContent);
    m_pParentTeamsContent->show();
}

// ---- game ready --------------------------------------------------------------------------------------------

void StartFictionalGameDialog::buildReadyPage()
{
    // Creates the widgets on the first pass with the name field as the mark, then fills in the
    // texts for the level just finished. The step buttons are made here and not by
    // makeStepButtons(), because the start button has its own caption and object name.
    setTitle(tr("START THE GAME OR ADD MORE LEAGUES"));
    QWidget* page = m_pReadyPage;
    const int h = m_panel->height();
    if (!page->findChild<LineEdit*>(QStringLiteral("_GameName"))) {
        makeGuide(page, "wizard_assistant_step_4", 624);
        named<QLabel>(page, "speech_bubble")->setGeometry(602, 590, 401, 158);
        wrappedText(page, "speech_bubble_header", QRect(613, 605, 368, 27));
        wrappedText(page, "speech_bubble_content", QRect(613, 634, 368, 96));
        auto* ready1 = named<HeaderLabelDialog>(page, "ready1");
        ready1->setGeometry(20, 80, 400, 30);
        wrappedText(page, "speech_bubble_content_1", QRect(30, 117, 450, 108));
        auto* name = named<LineEdit>(page, "_GameName");
        name->setGeometry(20, 250, 250, 23);
        // Set before the connection, so the default name does not trigger GameNameChanged() here;
        // the end of the method calls it once the page is complete.
        name->setText(tr("Name Your Game"));
        connect(name, &LineEdit::textChanged, this, &StartFictionalGameDialog::GameNameChanged);
        // The bottom row keeps its place and meaning on every page of the wizard: the step forward on the left
        // (here the start of the game), CANCEL beside it. Adding a league is a choice of this page's own, made in
        // its text, so a user who clicks on through the pages starts his game.
        auto* start = named<QPushButton>(page, "action_button");
        start->setGeometry(20, h - 53, 190, 33);
        start->setText(tr("START THE GAME"));
        connect(start, &QPushButton::clicked, this, &StartFictionalGameDialog::okReactionSlot);
        auto* ready2 = named<HeaderLabelDialog>(page, "ready2");
        ready2->setGeometry(20, 310, 600, 30);
        wrappedText(page, "speech_bubble_content_2", QRect(30, 350, 450, 160));
        // On this page "dialog_button_ok" is the button that adds a league, while the start of the
        // game is "action_button". On the other pages the same name belongs to NEXT STEP.
        auto* add = named<QPushButton>(page, "dialog_button_ok");
        add->setGeometry(20, 520, 220, 33);
        connect(add, &QPushButton::clicked, this, &StartFictionalGameDialog::addLeagueSlot);
        auto* cancel = named<QPushButton>(page, "dialog_button_cancel");
        cancel->setGeometry(220, h - 53, 97, 33);
        cancel->setText(tr("CANCEL"));
        connect(cancel, &QPushButton::clicked, this, &StartFictionalGameDialog::cancelSlot);
    }
    // The result is used without a null check, so each name asked for below must be one of the
    // labels created above. Renaming a label means changing it in both places.
    auto label = [&](const char* name) { return page->findChild<QLabel*>(QLatin1String(name)); };
    label("speech_bubble_header")->setText(tr("That's it!"));
    label("ready1")->setText(tr("YOUR GAME IS READY TO PLAY NOW"));
    auto* add = page->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    // m_nLeague is the level just finished, so the texts and the add button speak of the next one:
    // the farm league after the main league, the junior league after the farm league.
    switch (m_nLeague) {
    case WizardLevel::Top:
        label("speech_bubble_content")
            ->setText(tr("Your game is set up, you can start playing now. If you want to add more leagues to your "
                         "game, click Add Farm League and follow my instructions."));
        label("speech_bubble_content_1")
            ->setText(tr("Enter the name your league will be saved as; hitting Start the Game will set up your "
                         "leagues and begin the game at the standard Manager Setup screen. <br><br>Or, you can "
                         "continue and add a farm and junior league to your game."));
        label("ready2")->setText(tr("OR ADD MORE LEAGUES TO YOUR GAME"));
        label("speech_bubble_content_2")
            ->setText(tr("Adding a farm and junior league will include non-playable versions of those leagues in "
                         "your game. <br><br>The minor league will mirror the size of your main league and contain "
                         "farm teams for every team in that league, and the junior league will have younger players "
                         "eligible for the main league's draft. <br><br>Not selecting a minor league will mean the "
                         "teams in your main league use a \"Reserve List\" to hold players they cannot fit on their "
                         "active rosters."));
        add->setText(tr("ADD FARM LEAGUE"));
        break;
    case WizardLevel::Farm:
        label("speech_bubble_content")
            ->setText(tr("Your game is set up, you can start playing now. If you want to add a junior league to "
                         "your game, click Add Junior League and follow my instructions."));
        label("speech_bubble_content_1")
            ->setText(tr("Enter the name your league will be saved as; hitting Start the Game will set up your "
                         "leagues and begin the game at the standard Manager Setup screen. <br><br>Or, you can "
                         "continue and add a junior league to your game."));
        label("ready2")->setText(tr("OR ADD A JUNIOR LEAGUE TO YOUR GAME"));
        label("speech_bubble_content_2")
            ->setText(tr("Adding a junior league will include a playable version of that league in your game. "
                         "<br><br>The junior league will have younger players eligible for the main league's draft; "
                         "they will generate at age 15 and pass through the junior league on the way to your main "
                         "league; if there is no junior league, they will be generated at age 17 so there is a pool "
                         "of players to scout for the next draft."));
        add->setText(tr("ADD JUNIOR LEAGUE"));
        break;
    default:
        label("speech_bubble_content")->setText(tr("Your game is set up, you can start playing now."));
        label("speech_bubble_content_1")
            ->setText(tr("You can start playing now! <br><br>Enter the name your league will be saved as; hitting "
                         "Start the Game will set up your leagues and begin the game at the standard Manager Setup "
                         "screen."));
        // No level follows the junior league, so the heading, the text and the button for adding
        // one are taken off the page.
        label("ready2")->hide();
        label("speech_bubble_content_2")->hide();
        add->setText(QString());
        add->hide();
        break;
    }
    // The field keeps what the user typed on an earlier pass, and textChanged does not fire
    // without a change. The name is therefore checked by hand each time the page opens.
    if (auto* name = page->findChild<LineEdit*>(QStringLiteral("_GameName")))
        GameNameChanged(name->text());
}
