// TacticsScreen: the boxes, the refresh by the selected unit, the value setters and the template actions.
#include "ui/screens/tactics/tactics_screen.h"

#include "foundation/app_globals.h"
#include "app/tactics/game_plan_rules.h"
#include "app/tactics/tactic_templates.h"
#include "app/tactics/tactic_values.h"
#include "app/lines/lineup_rules.h"
#include "database/database.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/screen_history.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

namespace {

// The team line list and slots behind the five positions (LW, C, RW, LD, RD) of each unit; -1 not used.
struct UnitSlots {
    int list;
    int spots[5];
    const char* placeholders[5];
};

UnitSlots unitSlots(int line)
{
    const char* const skaters[5] = {"LW", "C", "RW", "LD", "RD"};
    UnitSlots u{};
    if (line <= 3) {
        u.list = TeamLineSet::Forwards;
        for (int i = 0; i < 5; ++i)
            u.placeholders[i] = skaters[i];
        u.spots[0] = 3 * line;
        u.spots[1] = 3 * line + 1;
        u.spots[2] = 3 * line + 2;
        u.spots[3] = u.spots[4] = -1;  // the pair: from the defence list below
        return u;
    }
    const auto fill = [&u](int list, int first, const int offsets[5], const char* const names[5]) {
        u.list = list;
        for (int i = 0; i < 5; ++i) {
            u.spots[i] = offsets[i] < 0 ? -1 : first + offsets[i];
            u.placeholders[i] = names[i];
        }
    };
    static const int kFive[5] = {0, 1, 2, 3, 4};
    static const int kFour[5] = {0, -1, 1, 2, 3};
    static const int kThree[5] = {-1, 0, -1, 1, 2};
    static const char* const kForwardNames[5] = {"F", "F", "F", "LD", "RD"};
    if (line <= 5)
        fill(TeamLineSet::PowerPlay5on4, 5 * (line - 4), kFive, skaters);
    else if (line <= 7)
        fill(TeamLineSet::PowerPlay5on3, 5 * (line - 6), kFive, skaters);
    else if (line <= 10)
        fill(TeamLineSet::PenaltyKill4on5, 4 * (line - 8), kFour, kForwardNames);
    else if (line <= 12)
        fill(TeamLineSet::PenaltyKill3on5, 3 * (line - 11), kThree, kForwardNames);
    else
        fill(TeamLineSet::FourOnFour, 4 * (line - 13), kFour, kForwardNames);
    return u;
}

}  // namespace

TacticsScreen::TacticsScreen(QWidget* parent) : ScreenBase(parent, kTacticsScreenId)
{
    m_teamId = g_CurrentTeam;
    build();
    updateScreen();
}

TacticsScreen::TacticsScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kTacticsScreenId)
{
    m_teamId = historyInt(entry, 0, -1);
    m_selectedLine = qBound(0, historyInt(entry, 1, 0), kTacticUnitCount - 1);
    m_selectedZone = qBound(0, historyInt(entry, 2, 0), 23);
    build();
    updateScreen();
}

TacticsScreen::~TacticsScreen() = default;

void TacticsScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->GetId() : m_teamId, m_selectedLine, m_selectedZone, 0}, kTacticsScreenId);
}

void TacticsScreen::build()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setMouseTracking(true);
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    const int Lh = int(H / 1.35);
    m_linesBox = new BackgroundLabel(this, tr("LINES SETTINGS"));
    m_linesBox->setGeometry(5, 5, W - 10, Lh);
    fitPanelTitle(m_linesBox);
    m_teamBox = new BackgroundLabel(this, tr("TEAM SETTINGS"));
    m_teamBox->setGeometry(5, Lh + 10, 580, H - Lh - 15);
    fitPanelTitle(m_teamBox);
    m_lineBox = new BackgroundLabel(this, tr("SELECTED LINE"));
    m_lineBox->setGeometry(590, Lh + 10, W - 595, H - Lh - 15);
    fitPanelTitle(m_lineBox);

    m_lineSelector = new ComboBox(m_linesBox);
    m_lineSelector->setObjectName(QStringLiteral("line_selector"));
    m_lineSelector->setGeometry(m_linesBox->width() - 155, 32, 150, 28);
    m_lineSelector->view()->setMinimumHeight(280);
    m_lineSelector->setToolTip(
        tr("Choosing a line will show you the current settings for that line.  Note that you can reload a template "
           "while looking at any line, but every other line will change their tactics to the ones specified in the "
           "template, not just the line you're looking at.<br>"));
    for (int line = 0; line < kTacticUnitCount; ++line) {
        if (line == 4 || line == 6 || line == 8 || line == 11 || line == 13)
            m_lineSelector->insertSeparator(m_lineSelector->count());
        m_lineSelector->addItem(tacticUnitText(line), line);
    }
    connect(m_lineSelector, SIGNAL(activated(int)), this, SLOT(SelectLineSlot(int)));

    // The ice-time rows beside the board's place.
    const int x0 = 15;
    const int rowWidth = qMin(540, m_linesBox->width() - 30);
    const int S = int(rowWidth / 2.5);
    auto* header = new QLabel(tr("ICETIME TARGET"), m_linesBox);
    header->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    header->setGeometry(x0, 35, rowWidth, 22);
    const auto noInfo = [this](QWidget* box, bool alternate, int index, const QRect& geometry) {
        QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box))
                                  : static_cast<QLabel*>(new BoxRowLabel(box));
        label->setObjectName(QStringLiteral("no_info_%1").arg(index));
        label->setText(tr("No Info Available"));
        label->setGeometry(geometry);
        label->hide();
        m_noInfo.append(label);
    };
    m_forwardsRow = new BoxAlternateRowLabel(m_linesBox);
    m_forwardsRow->setObjectName(QStringLiteral("IcetimeForwards"));
    m_forwardsRow->setGeometry(x0, 62, rowWidth - S - 5, 22);
    noInfo(m_linesBox, true, 7, QRect(x0 + rowWidth - S - 5, 62, S, 22));
    m_forwards = new SpinBox(m_linesBox);
    m_forwards->setObjectName(QStringLiteral("forwards_minutes"));
    m_forwards->setGeometry(x0 + rowWidth - S - 5, 62, S, 22);
    m_forwards->setRange(0, 60);
    connect(m_forwards, SIGNAL(valueChanged(int)), this, SLOT(SelectIcetimeForwards()));
    m_defenceRow = new BoxRowLabel(m_linesBox);
    m_defenceRow->setObjectName(QStringLiteral("IcetimeDefender"));
    m_defenceRow->setGeometry(x0, 85, rowWidth - S - 5, 22);
    noInfo(m_linesBox, false, 8, QRect(x0 + rowWidth - S - 5, 85, S, 22));
    m_defence = new SpinBox(m_linesBox);
    m_defence->setObjectName(QStringLiteral("defence_minutes"));
    m_defence->setGeometry(x0 + rowWidth - S - 5, 84, S, 22);
    m_defence->setRange(0, 60);
    connect(m_defence, SIGNAL(valueChanged(int)), this, SLOT(SelectIcetimeDefender()));

    // The team settings: the goalie pulls and the shot targeting.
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
        noInfo(m_teamBox, i % 2 == 0, 9 + i, QRect(15 + teamRow - teamS - 5, y, teamS, 27));
        auto* combo = new LineComboBox(m_teamBox);
        combo->setObjectName(QLatin1String(rows[i].name));
        combo->setGeometry(15 + teamRow - teamS - 5, y, teamS, 27);
        combo->addItems(i < 2 ? pullGoalieTexts() : shotTargetingTexts());
        connect(combo, SIGNAL(activated(int)), this, rows[i].slot);
        *rows[i].combo = combo;
    }

    // The players of the selected unit.
    const int B = m_lineBox->width();
    const int c3 = B / 3;
    const int c2 = B / 2;
    const QRect places[5] = {QRect(0, 35, c3, 22), QRect(c3, 35, c3, 22), QRect(2 * c3, 35, c3, 22),
                             QRect(0, 86, c2, 22), QRect(c2, 86, c2, 22)};
    for (int i = 0; i < 5; ++i) {
        auto* name = new QLabel(m_lineBox);
        name->setObjectName(QStringLiteral("player_name_%1").arg(i));
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(places[i]);
        connect(name, SIGNAL(linkActivated(QString)), this, SIGNAL(openLabelLink(QString)));
        auto* rating = new QLabel(m_lineBox);
        rating->setObjectName(QStringLiteral("player_rating_%1").arg(i));
        rating->setAlignment(Qt::AlignCenter);
        rating->setGeometry(places[i].translated(0, 22));
        m_players[2 * i] = name;
        m_players[2 * i + 1] = rating;
    }
    m_lineSelector->setCurrentIndex(m_lineSelector->findData(m_selectedLine));
}

void TacticsScreen::updateScreen()
{
    m_team = DATABASE::GetTeam(g_CurrentTeam);
    const CLeague* league = m_team ? DATABASE::GetLeague(m_team->GetLeagueId()) : nullptr;
    const LeagueRules* rules = league ? DATABASE::GetRules(league->GetRulesIndex()) : nullptr;
    // A team without a league (or without one on view) is shown read-only, never with the last team's inputs.
    m_editable = league && tacticsEditable(m_team, DATABASE::GetPersonal(g_CurrentManagerIndex));
    for (QWidget* input : std::initializer_list<QWidget*>{m_lineSelector, m_pullOne, m_pullTwo, m_shotTargeting,
                                                            m_forwards, m_defence}) {
        input->setEnabled(m_editable);
        input->setVisible(m_editable);
    }
    if (m_editable && m_selectedLine > 12)
        m_defence->setEnabled(false);
    for (QLabel* label : qAsConst(m_noInfo))
        label->setVisible(!m_editable);
    emit m_editable ? enableTacticTemplateMenu() : disableTacticTemplateMenu();
    if (rules)
        m_regulationMinutes = lineupGameLength(rules);

    const QSignalBlocker blockForwards(m_forwards);
    const QSignalBlocker blockDefence(m_defence);
    for (QLabel* label : m_players)
        label->hide();
    const bool lines = m_selectedLine <= 3;
    m_forwardsRow->setText(lines ? tr("Forwards (Minutes)") : tr("Forwards (%)"));
    m_defenceRow->setText(lines ? tr("Defencemen (Minutes)") : tr("Defencemen (%)"));
    m_forwards->setMaximum(lines ? m_regulationMinutes : 100);
    m_defence->setMaximum(lines ? m_regulationMinutes : 100);
    if (!m_team)
        return;
    const int forwards = tacticUnitForwardsValue(m_selectedLine);
    const int defence = tacticUnitDefenceValue(m_selectedLine);
    if (forwards >= 0)
        m_forwards->setValue(m_team->tacticSettings[forwards]);
    if (defence >= 0)
        m_defence->setValue(m_team->tacticSettings[defence]);

    const UnitSlots unit = unitSlots(m_selectedLine);
    for (int i = 0; i < 5; ++i) {
        int list = unit.list;
        int slot = unit.spots[i];
        if (m_selectedLine <= 3 && i >= 3) {
            list = TeamLineSet::Defence;
            slot = 2 * m_selectedLine + (i - 3);
        } else if (slot < 0) {
            continue;
        }
        const QVector<int32_t>& ids = m_team->lines.lists[list];
        const CPlayer* player = slot < ids.size() && ids.at(slot) >= 0 ? DATABASE::GetPlayer(ids.at(slot)) : nullptr;
        QLabel* name = m_players[2 * i];
        QLabel* rating = m_players[2 * i + 1];
        if (player) {
            name->setText(QStringLiteral("<a href=player#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                         "font-weight:bold\">%2 #%3</a>")
                              .arg(player->id)
                              .arg(player->GetFullName().toHtmlEscaped())
                              .arg(player->GetJerseyNumber()));
            rating->setText(player->GetRatingsSummaryText());
        } else {
            name->setText(QLatin1String(unit.placeholders[i]));
            rating->clear();
        }
        name->show();
        // An empty slot has no ratings line to show.
        rating->setVisible(player != nullptr);
    }
    const int pullOne = pullGoaliePosition(m_team->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL], false);
    const int pullTwo = pullGoaliePosition(m_team->tacticSettings[TacticTemplate::PULL_GOALIE_TWO_GOALS], true);
    if (pullOne >= 0)
        m_pullOne->setCurrentIndex(pullOne);
    if (pullTwo >= 0)
        m_pullTwo->setCurrentIndex(pullTwo);
    const int shot = m_team->tacticSettings[TacticTemplate::SHOT_TARGETING];
    m_shotTargeting->setCurrentIndex(shot <= 3 ? shot : -1);
}

void TacticsScreen::storeValue(int index, int value)
{
    if (!m_team || !m_editable)
        return;
    setTacticValue(m_team->tacticSettings, index, value, m_regulationMinutes);
}

void TacticsScreen::SelectLineSlot(int index)
{
    const QVariant line = m_lineSelector->itemData(index);
    if (!line.isValid())
        return;
    m_selectedLine = line.toInt();
    updateScreen();
}

void TacticsScreen::SelectIcetimeForwards()
{
    storeValue(tacticUnitForwardsValue(m_selectedLine), m_forwards->value());
    updateScreen();
}

void TacticsScreen::SelectIcetimeDefender()
{
    storeValue(tacticUnitDefenceValue(m_selectedLine), m_defence->value());
    updateScreen();
}

void TacticsScreen::SetPullGoalie(int index)
{
    storeValue(TacticTemplate::PULL_GOALIE_ONE_GOAL, pullGoalieSeconds(index, false));
}

void TacticsScreen::SetPullGoalieTwo(int index)
{
    storeValue(TacticTemplate::PULL_GOALIE_TWO_GOALS, pullGoalieSeconds(index, true));
}

void TacticsScreen::SetShotTargeting(int index)
{
    storeValue(TacticTemplate::SHOT_TARGETING, index);
}

void TacticsScreen::SaveSettingsSlot()
{
    if (!m_team)
        return;
    const TacticTemplate* saved = appendTeamValuesAsTemplate(*m_team);
    emit openMessageDialog(tr("Attention!"), tr("%1 Saved").arg(saved->name), tr("OK"), QString(), QString());
}

void TacticsScreen::SelectTemplateSlot(int id)
{
    // Templates are found by their id, whatever their place in the list.
    if (!m_team || !m_editable || !loadTemplateIntoTeam(id, *m_team))
        return;
    m_selectedZone = 0;
    updateScreen();
}
