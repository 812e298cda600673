// TacticTemplatesScreen: the boxes, the working copy's refresh and setters, and the template actions.
#include "ui/screens/tactics/tactic_templates_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/lines/lineup_rules.h"
#include "app/tactics/game_plan_rules.h"
#include "app/tactics/tactic_templates.h"
#include "app/tactics/tactic_values.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/tactics/tactic_panel.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

TacticTemplatesScreen::TacticTemplatesScreen(QWidget* parent) : TacticBoardScreen(parent, ScreenId::TacticTemplates)
{
    build();
    // Passing -1 picks the first current template and loads it into the working copy. When there
    // is none, the slot returns before its own refresh, so the updateScreen call below is what
    // fills the widgets in that case.
    SelectTemplateSlot(-1);
    updateScreen();
}

TacticTemplatesScreen::TacticTemplatesScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TacticBoardScreen(entry, parent, ScreenId::TacticTemplates)
{
    build();
    // Must follow build: the slot can end in updateScreen, which uses the m_name and m_panel
    // created there.
    SelectTemplateSlot(-1);
    updateScreen();
}

TacticTemplatesScreen::~TacticTemplatesScreen() = default;

void TacticTemplatesScreen::saveHistoryState()
{
    // Only the team and the line are kept. The chosen template is not, so a screen rebuilt from
    // history starts again at the first current template, with zone 0.
    pushScreenHistory({m_team ? m_team->GetId() : m_teamId, m_selectedLine, 0, 0}, ScreenId::TacticTemplates);
}

void TacticTemplatesScreen::build()
{
    buildBoard(tr("EDIT TACTIC TEMPLATES"), tr("TEAM SETTINGS"), TacticPanel::Kind::TemplateSettings);
    m_panel->setSelection(m_selectedLine, 0);

    // The name stands under the rink board.
    auto* nameRow = new BoxRowLabel(m_boardBox);
    nameRow->setText(tr("Template Name"));
    nameRow->setGeometry(15, 355, 200, 27);
    m_name = new LineEdit(m_boardBox);
    m_name->setObjectName(QStringLiteral("template_name"));
    m_name->setGeometry(220, 355, 336, 27);
    connect(m_name, &LineEdit::textChanged, this, &TacticTemplatesScreen::NameChanged);
}

void TacticTemplatesScreen::updateScreen()
{
    takeCurrentTeam();
    m_name->setEnabled(m_editable);

    // setText would emit textChanged and run NameChanged during a plain refresh. The blocker holds
    // until the function returns.
    const QSignalBlocker blockName(m_name);
    m_name->setText(m_work.name);
    // The panel works on the arrays of m_work in place, so its edits need no copying back here.
    // The block has to be set before refresh, which loads the widgets from it.
    m_panel->setBlock(m_work.settings, m_work.zoneCharts, m_team);
    m_panel->refresh(m_editable, m_regulationMinutes);
    m_selectedLine = m_panel->selectedLine();
}

void TacticTemplatesScreen::attention(const QString& text)
{
    showMessageDialog(tr("Attention!"), text, tr("OK"));
}

void TacticTemplatesScreen::SelectTemplateSlot(int val)
{
    // A lookup that finds nothing leaves m_current as it was, and its stored content is then
    // loaded again.
    TacticTemplate* chosen = val < 0 ? firstCurrentTacticTemplate() : tacticTemplateById(val);
    if (chosen)
        m_current = chosen;
    if (!m_current)
        return;
    // Unsaved changes of the working copy are dropped.
    copyTemplateContent(*m_current, m_work);
    updateScreen();
}

void TacticTemplatesScreen::NameChanged(QString text)
{
    m_work.name = text;
}

void TacticTemplatesScreen::SaveSettingsSlot(bool popup)
{
    if (!m_current)
        return;
    copyTemplateContent(m_work, *m_current);
    if (popup)
        attention(tr("%1 Saved").arg(m_current->name));
    emit updateTacticTemplateMenu(ScreenId::TacticTemplates, -1);
}

void TacticTemplatesScreen::SaveAsSlot()
{
    // SaveSettingsSlot writes to m_current, so switching that to the new template first sends the
    // edits there. The template edited until now keeps its last stored values.
    TacticTemplate* created = appendNewTacticTemplate();
    m_current = created;
    SaveSettingsSlot(true);
}

void TacticTemplatesScreen::NewTacticTemplateSlot()
{
    TacticTemplate* created = appendNewTacticTemplate();
    m_current = created;
    emit updateTacticTemplateMenu(ScreenId::TacticTemplates, -1);
    // Unlike SaveAsSlot, this loads the new template over the working copy instead of storing the
    // copy in it.
    SelectTemplateSlot(created->id);
}

void TacticTemplatesScreen::CopyTacticTemplate()
{
    if (!m_current || !m_team)
        return;
    // The team's values go straight into the stored template without waiting for a save. Selecting
    // it again then brings them into the working copy.
    copyTeamValuesIntoTemplate(*m_team, *m_current);
    SelectTemplateSlot(m_current->id);
}

void TacticTemplatesScreen::RemoveTemplateSlot()
{
    if (m_current) {
        // Copied now because the message is built after m_current has been set to null.
        const QString name = m_current->name;
        // Every team's plan loses the id, not only the shown team's.
        if (removeTacticTemplate(m_current)) {
            // Until a template is selected or created, saving, copying from the team and exporting
            // return at once. SaveAsSlot can still store the working copy, which is left
            // untouched.
            m_current = nullptr;
            attention(tr("%1 Removed").arg(name));
        } else {
            attention(tr("It's not possible to remove %1").arg(name));
        }
    }
    emit updateTacticTemplateMenu(ScreenId::TacticTemplates, -1);
}

void TacticTemplatesScreen::ExportSettingsSlot()
{
    if (!m_current)
        return;
    // The export reads *m_current, so the edits are stored first, silently, to leave one message
    // for the export itself. They stay stored even if the export then fails.
    SaveSettingsSlot(false);
    const QString folder = tacticTemplateFolder();
    if (folder.isEmpty()) {
        attention(tr("The template folder cannot be made."));
        return;
    }
    switch (exportTacticTemplate(*m_current, folder)) {
    case TemplateExport::Exported: attention(tr("%1 Exported").arg(m_current->name)); break;
    case TemplateExport::NameExists: attention(tr("The name already exists.")); break;
    case TemplateExport::NotWritten: attention(tr("%1 could not be exported").arg(m_current->name)); break;
    }
}

void TacticTemplatesScreen::importTacticTemplateSlot(QFileInfo fileInfo)
{
    // The file the user chose in the file dialog is read itself.
    const TacticTemplate* imported = importTacticTemplate(fileInfo.absoluteFilePath());
    if (!imported) {
        attention(tr("Invalid File"));
        return;
    }
    SelectTemplateSlot(imported->id);
    emit updateTacticTemplateMenu(ScreenId::TacticTemplates, -1);
}

void TacticTemplatesScreen::IniPlayerZones()
{
    for (ZoneChart& chart : m_work.zoneCharts)
        chart.Clear();
    // Refreshes directly, since SelectTemplateSlot would reload the stored charts over the cleared
    // ones.
    updateScreen();
}
