// TacticTemplatesScreen: the boxes, the working copy's refresh and setters, and the template actions.
#include "ui/screens/tactics/tactic_templates_screen.h"

#include "foundation/app_globals.h"
#include "app/lines/lineup_rules.h"
#include "app/tactics/game_plan_rules.h"
#include "app/tactics/tactic_templates.h"
#include "app/tactics/tactic_values.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/screen_history.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

TacticTemplatesScreen::TacticTemplatesScreen(QWidget* parent) : ScreenBase(parent, kTacticTemplatesScreenId)
{
    m_teamId = g_CurrentTeam;
    build();
    SelectTemplateSlot(-1);
    updateScreen();
}

TacticTemplatesScreen::TacticTemplatesScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kTacticTemplatesScreenId)
{
    m_teamId = historyInt(entry, 0, -1);
    m_selectedLine = qBound(0, historyInt(entry, 1, 0), kTacticUnitCount - 1);
    build();
    SelectTemplateSlot(-1);
    updateScreen();
}

TacticTemplatesScreen::~TacticTemplatesScreen() = default;

void TacticTemplatesScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->GetId() : m_teamId, m_selectedLine, 0, 0}, kTacticTemplatesScreenId);
}

void TacticTemplatesScreen::build()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setMouseTracking(true);
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    const int H1 = int(H / 1.35);
    m_editBox = new BackgroundLabel(this, tr("EDIT TACTIC TEMPLATES"));
    m_editBox->setGeometry(5, 5, W - 10, H1);
    fitPanelTitle(m_editBox);
    m_teamBox = new BackgroundLabel(this, tr("TEAM SETTINGS"));
    m_teamBox->setGeometry(5, H1 + 10, 580, H - H1 - 15);
    fitPanelTitle(m_teamBox);

    m_lineSelector = new ComboBox(m_editBox);
    m_lineSelector->setObjectName(QStringLiteral("line_selector"));
    m_lineSelector->setGeometry(m_editBox->width() - 155, 32, 150, 28);
    m_lineSelector->view()->setMinimumHeight(260);
    for (int line = 0; line < kTacticUnitCount; ++line) {
        if (line == 4 || line == 6 || line == 8 || line == 11 || line == 13)
            m_lineSelector->insertSeparator(m_lineSelector->count());
        m_lineSelector->addItem(tacticUnitText(line), line);
    }
    m_lineSelector->setCurrentIndex(m_lineSelector->findData(m_selectedLine));
    connect(m_lineSelector, SIGNAL(activated(int)), this, SLOT(SelectLineSlot(int)));

    const int x0 = 15;
    const int rowWidth = qMin(540, m_editBox->width() - 30);
    const int S = int(rowWidth / 2.5);
    auto* nameRow = new BoxRowLabel(m_editBox);
    nameRow->setText(tr("Template Name"));
    nameRow->setGeometry(x0, 40, rowWidth - S - 5, 22);
    m_name = new LineEdit(m_editBox);
    m_name->setObjectName(QStringLiteral("template_name"));
    m_name->setGeometry(x0 + rowWidth - S - 5, 40, S, 22);
    connect(m_name, SIGNAL(textChanged(QString)), this, SLOT(NameChanged(QString)));
    auto* header = new QLabel(tr("ICETIME TARGET"), m_editBox);
    header->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    header->setGeometry(x0, 75, rowWidth, 22);
    m_forwardsRow = new BoxAlternateRowLabel(m_editBox);
    m_forwardsRow->setObjectName(QStringLiteral("IcetimeForwards"));
    m_forwardsRow->setGeometry(x0, 102, rowWidth - S - 5, 22);
    m_forwards = new SpinBox(m_editBox);
    m_forwards->setObjectName(QStringLiteral("forwards_minutes"));
    m_forwards->setGeometry(x0 + rowWidth - S - 5, 102, S, 22);
    connect(m_forwards, SIGNAL(valueChanged(int)), this, SLOT(SelectIcetimeForwards()));
    m_defenceRow = new BoxRowLabel(m_editBox);
    m_defenceRow->setObjectName(QStringLiteral("IcetimeDefender"));
    m_defenceRow->setGeometry(x0, 125, rowWidth - S - 5, 22);
    m_defence = new SpinBox(m_editBox);
    m_defence->setObjectName(QStringLiteral("defence_minutes"));
    m_defence->setGeometry(x0 + rowWidth - S - 5, 125, S, 22);
    connect(m_defence, SIGNAL(valueChanged(int)), this, SLOT(SelectIcetimeDefender()));

    const struct {
        const char* text;
        LineComboBox** combo;
        const char* name;
        const char* slot;
    } rows[] = {
        {"Pull Goalie (Down by 1 Goal)", &m_pullOne, "pull_goalie_one", SLOT(SetPullGoalie(int))},
        {"Pull Goalie (Down by 2 Goals)", &m_pullTwo, "pull_goalie_two", SLOT(SetPullGoalieTwo(int))},
        {"Shot Targeting", &m_shotTargeting, "shot_targeting", SLOT(SetShotTargeting(int))},
    };
    const int teamRow = 580 - 30;
    const int teamS = int(teamRow / 2.5);
    for (int i = 0; i < 3; ++i) {
        const int y = 30 + 29 * i;
        QLabel* label = i % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(m_teamBox))
                                   : static_cast<QLabel*>(new BoxRowLabel(m_teamBox));
        label->setText(tr(rows[i].text));
        label->setGeometry(15, y, teamRow - teamS - 5, 27);
        auto* combo = new LineComboBox(m_teamBox);
        combo->setObjectName(QLatin1String(rows[i].name));
        combo->setGeometry(15 + teamRow - teamS - 5, y, teamS, 27);
        combo->addItems(i < 2 ? pullGoalieTexts() : shotTargetingTexts());
        connect(combo, SIGNAL(activated(int)), this, rows[i].slot);
        *rows[i].combo = combo;
    }
}

void TacticTemplatesScreen::updateScreen()
{
    m_team = DATABASE::GetTeam(g_CurrentTeam);
    const CLeague* league = m_team ? DATABASE::GetLeague(m_team->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? DATABASE::GetRules(league->GetRulesIndex()) : nullptr;
    m_editable = league && tacticsEditable(m_team, DATABASE::GetPersonal(g_CurrentManagerIndex));
    for (QWidget* input : std::initializer_list<QWidget*>{m_lineSelector, m_pullOne, m_pullTwo, m_shotTargeting,
                                                            m_forwards, m_defence, m_name})
        input->setEnabled(m_editable);
    if (m_selectedLine > 12)
        m_defence->setEnabled(false);
    emit m_editable ? enableTacticTemplateMenu() : disableTacticTemplateMenu();
    if (rules)
        m_regulationMinutes = lineupGameLength(rules);

    const QSignalBlocker blockForwards(m_forwards);
    const QSignalBlocker blockDefence(m_defence);
    const QSignalBlocker blockName(m_name);
    m_name->setText(m_work.name);
    const bool lines = m_selectedLine <= 3;
    m_forwardsRow->setText(lines ? tr("Forwards (Minutes)") : tr("Forwards (%)"));
    m_defenceRow->setText(lines ? tr("Defencemen (Minutes)") : tr("Defencemen (%)"));
    m_forwards->setMaximum(lines ? m_regulationMinutes : 100);
    m_defence->setMaximum(lines ? m_regulationMinutes : 100);
    const int forwards = tacticUnitForwardsValue(m_selectedLine);
    const int defence = tacticUnitDefenceValue(m_selectedLine);
    if (forwards >= 0)
        m_forwards->setValue(m_work.settings[forwards]);
    if (defence >= 0)
        m_defence->setValue(m_work.settings[defence]);
    const int pullOne = pullGoaliePosition(m_work.settings[TacticTemplate::PULL_GOALIE_ONE_GOAL], false);
    const int pullTwo = pullGoaliePosition(m_work.settings[TacticTemplate::PULL_GOALIE_TWO_GOALS], true);
    if (pullOne >= 0)
        m_pullOne->setCurrentIndex(pullOne);
    if (pullTwo >= 0)
        m_pullTwo->setCurrentIndex(pullTwo);
    const int shot = m_work.settings[TacticTemplate::SHOT_TARGETING];
    m_shotTargeting->setCurrentIndex(shot <= 3 ? shot : -1);
}

void TacticTemplatesScreen::attention(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, tr("OK"), QString(), QString());
}

void TacticTemplatesScreen::SelectLineSlot(int index)
{
    const QVariant line = m_lineSelector->itemData(index);
    if (!line.isValid())
        return;
    m_selectedLine = line.toInt();
    updateScreen();
}

void TacticTemplatesScreen::SelectTemplateSlot(int val)
{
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
    emit updateTacticTemplateMenu(4, -1);
}

void TacticTemplatesScreen::SaveAsSlot()
{
    TacticTemplate* created = appendNewTacticTemplate();
    m_current = created;
    SaveSettingsSlot(true);
}

void TacticTemplatesScreen::NewTacticTemplateSlot()
{
    TacticTemplate* created = appendNewTacticTemplate();
    m_current = created;
    emit updateTacticTemplateMenu(4, -1);
    SelectTemplateSlot(created->id);
}

void TacticTemplatesScreen::CopyTacticTemplate()
{
    if (!m_current || !m_team)
        return;
    copyTeamValuesIntoTemplate(*m_team, *m_current);
    SelectTemplateSlot(m_current->id);
}

void TacticTemplatesScreen::RemoveTemplateSlot()
{
    if (m_current) {
        const QString name = m_current->name;
        // Every team's plan loses the id, not only the shown team's.
        if (removeTacticTemplate(m_current)) {
            m_current = nullptr;
            attention(tr("%1 Removed").arg(name));
        } else {
            attention(tr("It's not possible to remove %1").arg(name));
        }
    }
    emit updateTacticTemplateMenu(4, -1);
}

void TacticTemplatesScreen::ExportSettingsSlot()
{
    if (!m_current)
        return;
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
    emit updateTacticTemplateMenu(4, -1);
}

void TacticTemplatesScreen::SelectIcetimeForwards()
{
    if (m_editable)
        setTacticValue(m_work.settings, tacticUnitForwardsValue(m_selectedLine), m_forwards->value(),
                       m_regulationMinutes);
    updateScreen();
}

void TacticTemplatesScreen::SelectIcetimeDefender()
{
    if (m_editable)
        setTacticValue(m_work.settings, tacticUnitDefenceValue(m_selectedLine), m_defence->value(),
                       m_regulationMinutes);
    updateScreen();
}

void TacticTemplatesScreen::SetPullGoalie(int index)
{
    if (m_editable)
        setTacticValue(m_work.settings, TacticTemplate::PULL_GOALIE_ONE_GOAL, pullGoalieSeconds(index, false),
                       m_regulationMinutes);
}

void TacticTemplatesScreen::SetPullGoalieTwo(int index)
{
    if (m_editable)
        setTacticValue(m_work.settings, TacticTemplate::PULL_GOALIE_TWO_GOALS, pullGoalieSeconds(index, true),
                       m_regulationMinutes);
}

void TacticTemplatesScreen::SetShotTargeting(int index)
{
    if (m_editable)
        setTacticValue(m_work.settings, TacticTemplate::SHOT_TARGETING, index, m_regulationMinutes);
}
