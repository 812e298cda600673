// The human manager dialogs: the list of managers, their menu and CLOSE's first reports; the selection with its
// password field and OK's switch of the manager in control.
#include "ui/dialogs/human_manager_dialogs.h"

#include "app/office/human_managers.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/job_change_progress.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// Shows the human managers in a table that both dialogs fill the same way, and carries each row's
// manager as an id in a hidden column, which a click turns back into the object. The first dialog
// acts at once on the selected manager, shows a refusal's reason under the table and keeps the
// managers it added until CLOSE writes their reports. The second dialog rechecks the password on
// each click and keystroke, and its OK switches the manager in control before the screens are told
// to refresh.
constexpr int kPanelWidth = 600;
constexpr int kPanelHeight = 510;
constexpr int kTableWidth = kPanelWidth - 65;
// The selected manager's name: a light blue that reads on the dark rows (a deep blue vanishes there).
constexpr const char kSelectedNameColour[] = "#6FA8FF";

QIcon logoIcon(const QImage& logo)
{
    // A league or club without a logo gets an empty icon, so its menu entry is text alone.
    return logo.isNull() ? QIcon() : QIcon(QPixmap::fromImage(logo));
}

// The manager table: NAME stretching, TEAM 200 pixels, the manager's id in a hidden third column.
Table* managerTable(QLabel* panel)
{
    auto* header = new Header(panel);
    header->setObjectName(QStringLiteral("Header"));
    auto* table = new Table(panel);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    table->setHeader(header);
    table->setGeometry(30, 65, kTableWidth, 300);
    table->setUniformRowHeights(true);
    table->setIconSize(QSize(70, 15));
    table->setSortingEnabled(false);
    // QWidget::setStyle does not take ownership of the style, so the table is made its parent and
    // deletes it.
    auto* style = new QCommonStyle;
    style->setParent(table);
    table->setStyle(style);
    table->setColumns({0, 200, 1}, {QCoreApplication::translate("HumanManagerDialogs", "NAME"),
                                    QCoreApplication::translate("HumanManagerDialogs", "TEAM"), QString()});
    table->setColumnHidden(2, true);
    return table;
}

// Rebuilds the whole list. The old items are deleted by clear, so a caller holding a clicked item
// must read it before calling this.
void fillManagerTable(Table* table, const CPersonal* selected)
{
    table->clear();
    for (const HumanManagerRow& row : humanManagerRows()) {
        auto* item = new QTreeWidgetItem(table);
        item->setText(0, row.name);
        item->setText(1, row.team);
        item->setText(2, QString::number(row.id));
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        // The row's id is resolved and compared with the selected object, not by name, so two
        // managers of the same name are not both coloured.
        if (selected && humanManagerById(row.id) == selected)
            item->setForeground(0, QColor(kSelectedNameColour));
    }
}

// Reads the id back from the hidden column's text. Text that is no number gives null instead of
// passing for id 0.
CPersonal* managerOfRow(const QTreeWidgetItem* item)
{
    bool ok = false;
    const int id = item->text(2).toInt(&ok);
    return ok ? humanManagerById(id) : nullptr;
}

}  // namespace

// --- AddRemoveGmDialog

AddRemoveGmDialog::AddRemoveGmDialog(QWidget* parent, const QString& title, const QString& displayText,
                                     const QString& ok_button, const QString& cancel_button, const QString& help_button)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, title, displayText, ok_button, cancel_button, help_button, 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    m_table = managerTable(m_panel);
    connect(m_table, &Table::itemClicked, this, &AddRemoveGmDialog::OpenManagerSlot);
    auto* add = new QPushButton(tr("ADD MANAGER"), m_panel);
    add->setObjectName(QStringLiteral("dialog_button"));
    add->setGeometry(25, kPanelHeight - 58, 150, 33);
    connect(add, &QPushButton::clicked, this, &AddRemoveGmDialog::AddManagerSlot);
    auto* close = new QPushButton(tr("CLOSE"), m_panel);
    close->setObjectName(QStringLiteral("dialog_button"));
    close->setGeometry(kPanelWidth - 135, kPanelHeight - 58, 110, 33);
    connect(close, &QPushButton::clicked, this, &AddRemoveGmDialog::CloseDialogSlot);
    m_refusal = new QLabel(m_panel);
    m_refusal->setObjectName(QStringLiteral("info"));
    m_refusal->setGeometry(30, 385, kTableWidth, 50);
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("complexMenu"));
    updateDialog();
}

AddRemoveGmDialog::~AddRemoveGmDialog() = default;

void AddRemoveGmDialog::updateDialog()
{
    // No manager is passed as selected, so this dialog colours no name even while m_selected is
    // set.
    fillManagerTable(m_table, nullptr);
}

void AddRemoveGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int column)
{
    if (!item || m_closing)
        return;
    // The manager is read first because updateDialog below deletes the clicked item.
    m_selected = managerOfRow(item);
    // A click on the name only selects and redraws; a click on the team column opens the menu.
    if (column == 0)
        updateDialog();
    else
        openContextMenu();
}

void AddRemoveGmDialog::openContextMenu()
{
    // Emptied before the checks, so that a menu built for an earlier manager does not linger when
    // this call returns early.
    m_contextMenu->clear();
    // Only a commissioner removes managers or moves them between clubs.
    if (!humanManagersEditable() || !m_selected)
        return;
    m_contextMenu->addAction(tr("Remove %1").arg(m_selected->GetFullName()), this, SLOT(SetGmToAISlot()));
    QMenu* teams = m_contextMenu->addMenu(tr("Select Team"));
    teams->setObjectName(QStringLiteral("complexMenu"));
    // A QMenu's triggered signal also fires for choices in its submenus, so this one connection
    // serves the clubs of all leagues. The Remove entry hangs from the outer menu and does not
    // come through here.
    connect(teams, &QMenu::triggered, this, &AddRemoveGmDialog::ChangeTeam);
    // The data is what ChangeTeam reads: -1 stands for no club, while a club's entry carries its
    // id.
    teams->addAction(tr("Start Unemployed"))->setData(-1);
    teams->addSeparator();
    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() && league->m_bPlayable)
            leagues.append(league);
    // The sort is stable, so leagues of equal name keep their order from g_LeagueList.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->GetName() < b->GetName(); });
    for (CLeague* league : leagues) {
        QList<CTeam*> clubs;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->GetLeagueId() == league->GetId())
                clubs.append(team);
        std::stable_sort(clubs.begin(), clubs.end(), LessByTeamFullName);
        QMenu* sub = teams->addMenu(logoIcon(league->GetLogo()), league->GetName());
        sub->setObjectName(QStringLiteral("complexMenu"));
        for (CTeam* club : clubs)
            sub->addAction(logoIcon(club->GetLogo()), club->GetFullName(-1))->setData(int(club->id));
    }
    popupMenuInWindow(m_contextMenu, QCursor::pos());
}

void AddRemoveGmDialog::SetGmToAISlot()
{
    refuse(removeHumanManager(m_selected));
    // The selection is dropped whether or not the removal was refused, so no later menu action
    // works on a manager who may be gone. The refusal's text stays visible, since updateDialog
    // does not touch it.
    m_selected = nullptr;
    updateDialog();
}

void AddRemoveGmDialog::ChangeTeam(QAction* action)
{
    if (!action || !m_selected)
        return;
    // An entry without data, or with data that is no number, leaves ok false and is ignored, so it
    // is not mistaken for club 0.
    bool ok = false;
    const int id = action->data().toInt(&ok);
    if (!ok)
        return;
    // A negative id becomes a null club, which makes him unemployed; 0 and above are looked up as
    // clubs.
    refuse(moveHumanManager(m_selected, id >= 0 ? CTeam::get(id) : nullptr));
    updateDialog();
}

void AddRemoveGmDialog::AddManagerSlot()
{
    // While CLOSE walks m_added its reports let events through. Appending then would change the
    // list under the loop, so adding is blocked.
    if (m_closing)
        return;
    m_selected = addHumanManager();
    // Remembered for CLOSE, which writes the first reports of the managers added in this dialog
    // and of no others.
    m_added.append(m_selected);
    updateDialog();
}

void AddRemoveGmDialog::CloseDialogSlot()
{
    // The reports run the event loop for the progress window: a second CLOSE meanwhile does nothing.
    if (m_closing)
        return;
    m_closing = true;
    const JobChangeProgress progress = relayedJobChangeProgress(this);
    for (CPersonal* manager : qAsConst(m_added)) {
        // Someone added here may have been removed again since. The list is searched by pointer
        // alone before humanManager is read, so the order of the two tests matters.
        if (!g_PersonalList.contains(manager) || !manager->humanManager)
            continue;
        // A manager without a club gets no reports.
        if (CTeam* club = CTeam::get(manager->GetTeamId()))
            writeAddedManagerReports(*club, progress);
    }
    emit closeDialog();
}

// OK has no effect in this dialog; CloseDialogSlot does the closing, after the reports.
void AddRemoveGmDialog::okReactionSlot() {}

// Takes the result of a removal or move as it comes: an empty reason means it was done and hides
// the message left by an earlier refusal.
void AddRemoveGmDialog::refuse(const QString& reason)
{
    m_refusal->setText(reason);
    m_refusal->setVisible(!reason.isEmpty());
}

// --- SelectGmDialog

SelectGmDialog::SelectGmDialog(QWidget* parent, const QString& title, const QString& displayText,
                               const QString& ok_button, const QString& cancel_button, const QString& help_button)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, title, displayText, ok_button, cancel_button, help_button, 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    m_table = managerTable(m_panel);
    connect(m_table, &Table::itemClicked, this, &SelectGmDialog::OpenManagerSlot);
    auto* header = new HeaderLabel(m_panel);
    header->setText(tr("PASSWORD"));
    header->setGeometry(30, 385, kTableWidth, 20);
    m_entryLabel = new QLabel(tr("Password"), m_panel);
    m_entryLabel->setObjectName(QStringLiteral("entry_label"));
    m_entryLabel->setGeometry(32, 405, int(0.4 * kTableWidth), 20);
    m_password = new LineEditYellow(m_panel);
    m_password->setObjectName(QStringLiteral("_Password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setGeometry(int(0.4 * kTableWidth) + 32, 405, int(0.6 * kTableWidth) - 3, 20);
    // Each change of the text runs updateDialog, so OK follows the password as it is typed.
    connect(m_password, &LineEditYellow::textChanged, this, &SelectGmDialog::updateDialog);
    m_okAllowed = false;
    updateDialog();
}

void SelectGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_selected = managerOfRow(item);
    updateDialog();
}

// Brings the field, the label, OK and the coloured row into line with m_selected. Until a row is
// clicked m_okAllowed keeps the false set in the constructor.
void SelectGmDialog::updateDialog()
{
    if (m_selected) {
        // Both are needed, the switch and a stored verifier; with either one missing the password
        // field is greyed out.
        const bool locked = m_selected->usePassword && !m_selected->passwordVerifier.isEmpty();
        m_password->setEnabled(locked);
        m_okAllowed = humanManagerPasswordAccepted(m_selected, m_password->text());
        m_entryLabel->setText(tr("%1 Password").arg(m_selected->GetFullName()));
    } else {
        m_entryLabel->setText(tr("Password"));
    }
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(m_okAllowed);
    fillManagerTable(m_table, m_selected);
}

void SelectGmDialog::okReactionSlot()
{
    // Tested here as well as on the button, so a call that does not come from an enabled OK
    // switches nobody.
    if (!m_selected || !m_okAllowed)
        return;
    // The switch comes first: g_CurrentManagerIndex is read for the signal after it, and the
    // screens refresh once it is done. Closing comes last.
    activateHumanManager(m_selected);
    emit UpdateUpperAreaInfo(-1, -1, nullptr, -1, int(g_CurrentManagerIndex));
    emit updateUpperAreaButtons();
    emit updateMainScreen();
    emit OpenLeagueMenu();
    emit closeDialog();
}
