// StartFictionalGameDialog: construction, the dispatch of the steps, and the pages read back into the world builder.
#include "ui/dialogs/start_fictional_game_dialog.h"

#include "app/navigation/dialog_request.h"
#include "app/start/opening_selection.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

// Makes a hidden scroll area at a fixed place. Its content keeps the size it is given, so whoever
// fills it must set that size; only vertical scrolling is offered.
QScrollArea* scrollArea(QWidget* parent, const QRect& box)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("transparent"));
    area->setGeometry(box);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The skin's scroll bars: a style of the area's own would draw none.
    area->hide();
    return area;
}

// Makes a hidden page of the dialog's full size. A null name leaves the object unnamed, as the
// last page is.
QWidget* container(QWidget* parent, const char* name = "transparent")
{
    auto* page = new QWidget(parent);
    if (name)
        page->setObjectName(QLatin1String(name));
    page->setGeometry(0, 0, 1024, 768);
    page->hide();
    return page;
}

}  // namespace

// Creates the empty pages and the two channels to the user, progress and messages. The pages get
// their fields only when createDialog() reaches them, and the world is loaded by import(), so
// until that has succeeded there is no builder and OK does nothing. The width and height passed in
// are not used: the wizard is always 1024 by 768.
StartFictionalGameDialog::StartFictionalGameDialog(QWidget* parent, int width, int height, QString title,
                                                   QString displayText, QString ok_button, QString cancel_button,
                                                   QString help_button)
    : BaseDialog(parent, 1024, 768, title, displayText, ok_button, cancel_button, help_button, 0),
      quickStartFolder(openingDayQuickStartFolder())
{
    (void)width;
    (void)height;
    QWidget* panel = m_panel;
    m_pFormatPage = container(panel);
    m_pStructurePage = container(panel);
    m_pTeamGrid = container(m_pStructurePage);
    // The scroll areas are children of the panel and not of their pages, so hiding a page does not
    // hide its area. That is why showOnly() is given both.
    m_pTeamGridArea = scrollArea(panel, QRect(0, 373, 1024, 271));
    m_pParentTeamsPage = container(panel);
    m_pParentTeamsContent = container(m_pParentTeamsPage);
    m_pParentTeamsArea = scrollArea(panel, QRect(0, 80, 708, 627));
    m_pRulesPage = container(panel);
    m_pRulesContent = container(m_pRulesPage);
    m_pRulesArea = scrollArea(panel, QRect(0, 120, 536, 577));
    m_pReadyPage = container(panel, nullptr);

    if (g_WorldState)
        g_WorldState->game_mode = 1;  // a fictional world
    // The pages bring their own buttons.
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->hide();

    // Both sinks are made before the builder, which import() constructs with references to them.
    // Their callbacks capture this dialog, so they must not be called after it is gone.
    m_progress.reset(new CallbackProgressSink([this](int max) { emit OpenProgressBar(max); },
                                              [this](int step, const QString& text) {
                                                  emit UpdateProgressBar(step, text);
                                                  // The long steps run on the interface's thread;
                                                  // handling events here lets the progress window
                                                  // repaint between them.
                                                  pumpProgressEvents();
                                              },
                                              [this] { emit CloseProgressBar(); }));
    m_messages.reset(new CallbackUserMessages([this](const QString& title_, const QString& text, const QString& ok,
                                                     const QString& cancel, const QString& help) {
        // The count lets confirmGame() tell whether the builder has already spoken to the user
        // about a failure.
        ++m_messagesShown;
        showMessageDialog(title_, text, ok, cancel, help);
    }));
}

// Without a builder there is nothing to clear: either the import never succeeded, or cancelSlot()
// has cleared the world already. After a successful hand-over the world belongs to the running
// game and must stay.
StartFictionalGameDialog::~StartFictionalGameDialog()
{
    // A wizard closed before its game was handed over (the window closed under it) leaves no half world.
    if (m_builder && !m_handedOver)
        clearWorld();
}

// Loads the base world and, if that works, starts the wizard at the first step of the first level.
// On failure the game mode set in the constructor is taken back and no builder is made, so the
// destructor has nothing to clear.
void StartFictionalGameDialog::import()
{
    const BaseWorldImport base = importBaseWorld(quickStartFolder, *m_progress);
    if (!base.ok) {
        // No half world is left: the import empties the lists it could not fill.
        if (g_WorldState)
            g_WorldState->game_mode = 0;
        emit closeDialog();
        showMessageDialog(tr("Error!"), base.error, tr("OK"));
        return;
    }
    m_builder.reset(
        new FictionalWorldBuilder(quickStartFolder, baseFolder(DUDA_SAVEDGAMES), *m_progress, *m_messages));
    m_iStep = 0;
    m_nLeague = 0;
    createDialog();
}

// Builds and shows the page for m_iStep, with the values the builder and the world hold by then.
// It does not check or store input; okReactionSlot() does that before the step moves on.
void StartFictionalGameDialog::createDialog()
{
    // A page is built while hidden, so that everything it makes shows with it (except what it hides itself).
    switch (m_iStep) {
    case 0:
        m_pFormatPage->hide();
        // The first level builds the format page; the farm and junior levels come back to the same
        // page and only refill it.
        if (m_nLeague == 0)
            buildFormatPage();
        else
            refillFormatPage();
        showOnly(m_pFormatPage);
        break;
    case 1:
        m_pStructurePage->hide();
        buildStructurePage();
        showOnly(m_pStructurePage, m_pTeamGridArea);
        break;
    case 2:
        m_pParentTeamsPage->hide();
        buildParentsPage();
        showOnly(m_pParentTeamsPage, m_pParentTeamsArea);
        break;
    case 3:
        m_pRulesPage->hide();
        buildRulesPage();
        showOnly(m_pRulesPage, m_pRulesArea);
        break;
    case 4:
        // Nothing to work on: the playoffs were set on the rules page.
        m_iStep = 5;
        // Calls itself once: the step is now 5, so the second call shows the ready page.
        createDialog();
        break;
    case 5:
        m_pReadyPage->hide();
        buildReadyPage();
        showOnly(m_pReadyPage);
        break;
    default:
        // This cannot loop. For a step with no page, such as the 6 set after the game is created,
        // okReactionSlot() returns without calling back.
        okReactionSlot();
        break;
    }
}

// Turns a builder result into a yes or no and shows its error on the way. A failure without a text
// is silent here but still returns false, so the wizard stays on its page.
bool StartFictionalGameDialog::report(const FictionalStepResult& result)
{
    if (!result.ok && !result.error.isEmpty())
        showMessageDialog(tr("Error!"), result.error, tr("OK"));
    return result.ok;
}

// The order counts: confirmStructure() uses a league's position in this list to find its name
// fields. The edited league comes first; the further slots 1 and 2 are added on the junior level
// only, so the other levels give one league at most.
QList<CLeague*> StartFictionalGameDialog::levelLeagues() const
{
    QList<CLeague*> leagues;
    if (!m_builder)
        return leagues;
    if (m_builder->editedLeague)
        leagues.append(m_builder->editedLeague);
    for (int k = 1; k < 3; ++k)
        if (m_builder->levelLeagues[k] && m_nLeague == WizardLevel::Junior)
            leagues.append(m_builder->levelLeagues[k]);
    return leagues;
}

// Confirms the present page and moves on. A confirm that returns false leaves the step and the
// page with what was typed. The farm level goes through 0, 1, 2, 3, 5 because its teams need
// parents; the others go 0, 1, 3, 5.
void StartFictionalGameDialog::okReactionSlot()
{
    if (!m_builder)
        return;
    switch (m_iStep) {
    case 0:
        if (!confirmFormat())
            return;
        m_iStep = 1;
        break;
    case 1:
        if (!confirmStructure())
            return;
        m_iStep = m_nLeague == WizardLevel::Farm ? 2 : 3;
        break;
    case 2:
        if (!confirmParents())
            return;
        m_iStep = 3;
        break;
    case 3:
        if (!confirmRules())
            return;
        m_iStep = 5;
        break;
    case 5:
        confirmGame();
        return;
    default:
        return;
    }
    createDialog();
}

// Reads the format page into values and has the builder create the level from them. Fields are
// found by object name, and a level's page may lack some of them: a missing field leaves its
// default.
bool StartFictionalGameDialog::confirmFormat()
{
    QWidget* page = m_pFormatPage;
    FictionalLevelValues values;
    // The ready-made structure is used only if this level has one and the user has not set up a
    // structure of his own.
    values.defaultStructure = m_bPreDefinedStructure[m_nLeague] && !m_structure.customStructure;
    for (int k = 0; k < 3; ++k)
        values.leagues[k] = m_structure.leagues[k];
    // An option the page does not show counts as off.
    auto checked = [&](const char* name) {
        auto* box = field<QCheckBox>(page, QLatin1String(name));
        return box && box->isChecked();
    };
    values.holdAmateurDraft = checked("_AmaDraftBox");
    values.useInitialDraft = checked("_IniDraftBox");
    values.useRealPlayers = checked("_RealPlayers");
    values.schedulePlayoffs = checked("_PlayoffsBox");
    if (auto* year = field<SpinBox>(page, QStringLiteral("_StartYearBox")))
        values.startYear = uint16_t(year->value());
    auto* nation = field<ComboBox>(page, QStringLiteral("_SelectNation"));
    const QVariant nationData = nation && nation->currentIndex() >= 0 ? nation->currentData() : QVariant();
    // A league of the user's own needs a nation; a page built without one asks for it.
    if (!values.defaultStructure && !nationData.isValid()) {
        showMessageDialog(tr("Error!"), tr("Please select a nation for the league."), tr("OK"));
        return false;
    }
    // -1 stands for no nation, which can only get this far with the default structure. The region
    // below uses -1 in the same way.
    values.nationId = nationData.isValid() ? nationData.toInt() : -1;
    auto* region = field<ComboBox>(page, QStringLiteral("_SelectRegion"));
    values.regionId = region && region->currentIndex() >= 0 ? region->currentData().toInt() : -1;
    if (auto* name = field<LineEdit>(page, QStringLiteral("_LeagueName")))
        values.leagueName = name->text();
    if (auto* abbreviation = field<LineEdit>(page, QStringLiteral("_LeagueAbb")))
        values.leagueAbbreviation = abbreviation->text();

    // A custom farm league has one club for each club of the main league; the hint on the page says how many.
    const CLeague* main = CLeague::get(0);
    const int topTeams = main ? main->GetNumberOfTeams(-1, -1) : 0;
    // Refused without a message box, before anything is created. Without a main league the count
    // to match is 0.
    if (!farmStructureAccepted(m_nLeague, m_structure.customStructure, values.leagues[0], topTeams))
        return false;
    return report(m_builder->createLevel(values));
}

// Collects the names of leagues, conferences, divisions and teams in one object and applies them
// together, so nothing in the world changes before the builder has seen them all.
bool StartFictionalGameDialog::confirmStructure()
{
    FictionalNames names;
    const QList<CLeague*> leagues = levelLeagues();
    // The first league's fields have no suffix. For the second league (k = 1) the names are
    // "league2", "conf1Two" and "div0Two": leagues and conferences count from 1, divisions from 0.
    const char* suffixes[3] = {"", "Two", "Three"};
    for (int k = 0; k < leagues.size() && k < 3; ++k) {
        if (auto* edit = field<LineEdit>(m_pStructurePage, QStringLiteral("league%1").arg(k + 1)))
            names.leagueNames[k] = edit->text();
        for (int c = 0; c < 3; ++c)
            if (auto* edit =
                    field<LineEdit>(m_pStructurePage, QStringLiteral("conf%1%2").arg(c + 1).arg(QLatin1String(suffixes[k]))))
                names.conferenceNames[k][c] = edit->text();
        for (int d = 0; d < 9; ++d)
            if (auto* edit =
                    field<LineEdit>(m_pStructurePage, QStringLiteral("div%1%2").arg(d).arg(QLatin1String(suffixes[k]))))
                names.divisionNames[k][d] = edit->text();
    }
    for (const CLeague* league : leagues)
        for (int i = 0; i < g_TeamList.size(); ++i) {
            const CTeam* team = g_TeamList.at(i);
            if (!team || !team->active || team->leagueId != league->m_iId)
                continue;
            // The team's index and its league's id together name a row: team 12 in league 3 has
            // its name in "_TeamName12_3". The league part keeps rows of different leagues apart.
            const QString key = QStringLiteral("%1_%2").arg(i).arg(league->m_iId);
            FictionalTeamRow row;
            if (auto* edit = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamName") + key))
                row.name = edit->text();
            if (auto* edit = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamNickName") + key))
                row.nickname = edit->text();
            if (auto* edit = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamAbb") + key))
                row.abbreviation = edit->text();
            if (auto* edit = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamCity") + key))
                row.city = edit->text();
            // Market and fans are taken as positions in their lists, not as texts, so the order of
            // the entries in those boxes carries meaning.
            if (auto* box = field<ComboBox>(m_pTeamGrid, QStringLiteral("_TeamMarket") + key))
                row.market = box->currentIndex();
            if (auto* box = field<ComboBox>(m_pTeamGrid, QStringLiteral("_TeamFans") + key))
                row.fans = box->currentIndex();
            if (auto* edit = field<LineEdit>(m_pTeamGrid, QStringLiteral("_TeamArena") + key))
                row.arena = edit->text();
            if (auto* box = field<SpinBox>(m_pTeamGrid, QStringLiteral("_TeamArenaCap") + key))
                row.arenaCapacity = box->value();
            // Keyed by the team's index in g_TeamList, so that list must not be reordered between
            // building the page and applying the names.
            names.teams.insert(i, row);
        }
    return report(m_builder->applyNames(names));
}

// Reads each parent box back by its object name, since the boxes are not kept in a list. Boxes
// without a selection are passed over.
bool StartFictionalGameDialog::confirmParents()
{
    FictionalParents parents;
    for (ComboBox* box : m_pParentTeamsContent->findChildren<ComboBox*>()) {
        if (!box->objectName().startsWith(QLatin1String("_ParentTeam")) || box->currentIndex() < 0)
            continue;
        // The prefix "_ParentTeam" has 11 characters, so "_ParentTeam12_3" leaves "12_3": team
        // index 12 in league 3.
        const QStringList key = box->objectName().mid(11).split(QLatin1Char('_'));
        const int teamIndex = key.value(0).toInt();
        // The index comes out of a text, so its range is checked before the list is read.
        const CTeam* team = teamIndex >= 0 && teamIndex < g_TeamList.size() ? g_TeamList.at(teamIndex) : nullptr;
        // Rows of an earlier pass name another league.
        if (!team || key.value(1).toInt() != team->leagueId || !m_builder->editedLeague ||
            team->leagueId != m_builder->editedLeague->m_iId)
            continue;
        parents.insert(teamIndex, box->currentData().toInt());
    }
    return report(m_builder->applyParents(parents));
}

// Creates the game under the typed name, finishes it and hands it over. It sets the step itself,
// which is why okReactionSlot() returns straight after calling it.
void StartFictionalGameDialog::confirmGame()
{
    auto* name = field<LineEdit>(m_pReadyPage, QStringLiteral("_GameName"));
    const int before = m_messagesShown;
    const FictionalStepResult created = m_builder->createGame(name ? name->text() : QString());
    // If the message count has grown during createGame(), the user already knows the reason and a
    // second box would repeat it; otherwise the error is reported here.
    if (!created.ok) {
        // The builder told the user about a refused name; the page comes back with what was typed.
        if (m_messagesShown == before)
            report(created);
        m_bGameNameRejected = true;
        m_iStep = 5;
        createDialog();
        return;
    }
    openScreenHistorySlots();
    // From here on the game exists. No confirm belongs to step 6, so another OK returns without
    // creating it again.
    m_iStep = 6;
    FictionalWorldBuilder::HandOver handOver = FictionalWorldBuilder::HandOver::CloseStartDialog;
    const FictionalStepResult finished = m_builder->finish(&handOver);
    if (g_GameSettings)
        g_GameSettings->challenge_mode = m_bCareerMode;
    // m_handedOver is still false here, so closing the wizard after this failure clears the world.
    if (!finished.ok) {
        report(finished);
        return;
    }
    // Either hand-over ends the wizard: the shell closes it and opens the manager set-up.
    m_handedOver = true;
    emit closeStartDialog();
}

// Starts the next level, up to the junior one. The level number rises only after the builder has
// added the level, so a failure leaves the wizard on its present page. The new level begins at
// step 0 again.
void StartFictionalGameDialog::addLeagueSlot()
{
    if (!m_builder || m_nLeague >= WizardLevel::Junior)
        return;
    if (!report(m_builder->addLevel()))
        return;
    ++m_nLeague;
    m_iStep = 0;
    createDialog();
}

// Clears first and closes afterwards. As the builder is gone by then, the destructor does not
// clear a second time.
void StartFictionalGameDialog::cancelSlot()
{
    clearWorld();
    emit closeDialog();
}

// Used by cancelling and by the destructor. It ends with no builder, no database and game mode 0,
// undoing what the constructor and import() set up.
void StartFictionalGameDialog::clearWorld()
{
    // The world goes without a save; a game folder is made only by START THE GAME.
    m_builder.reset();
    // Closing the world is a method of DATABASE, so when none is open a temporary one is made just
    // for the call. In both branches the false means that nothing is saved.
    if (!g_DATABASE) {
        DATABASE clearing{QString()};
        clearing.CloseGame(false);
    } else {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        // Other code tests this pointer, as the branch above does, so it must not keep pointing at
        // the deleted object.
        g_DATABASE = nullptr;
    }
    if (g_WorldState)
        g_WorldState->game_mode = 0;
}

// The start button can be pressed only while there is some text. This checks for nothing more:
// whether the name is accepted is decided in createGame().
void StartFictionalGameDialog::GameNameChanged(QString text)
{
    if (auto* start = field<QPushButton>(m_pReadyPage, QStringLiteral("action_button")))
        start->setEnabled(!text.isEmpty());
}

QString StartFictionalGameDialog::tabStyle(bool selected) const
{
    return selected ? m_sSelectedTabStyle : m_sTabStyle;
}
