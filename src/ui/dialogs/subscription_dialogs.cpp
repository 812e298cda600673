// The news subscription dialogs: their combo boxes and category boxes, OK through the core's subscription writer.
#include "ui/dialogs/subscription_dialogs.h"

#include "app/office/manager_options_view.h"
#include "commands/staff_commands.h"
#include "database/database.h"
#include "world/personal.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

const struct
{
    const char* label;
    const char* box;
    int labelX;
    int labelWidth;
    int boxX;
    int row;
} kCategories[8] = {
    {"General", "GeneralBox", 35, 130, 165, 0},
    {"Transactions", "TransactionsBox", 220, 130, 355, 0},
    {"Contracts", "ContractsBox", 420, 75, 495, 0},
    {"Game Performance", "GamePerformancerBox", 35, 130, 165, 1},
    {"Accomplishments", "AccomplishmentsBox", 220, 130, 355, 1},
    {"Awards", "AwardsBox", 420, 75, 495, 1},
    {"Minor Awards", "MinorAwardsBox", 35, 130, 165, 2},
    {"Injuries", "InjuriesBox", 220, 130, 355, 2},
};

void addCategoryBoxes(QWidget* panel, int firstRow, const bool checked[8])
{
    for (int i = 0; i < 8; ++i) {
        const auto& c = kCategories[i];
        const int y = firstRow + 23 * c.row;
        auto* label = new BoxRowLabel(panel);
        label->setGeometry(c.labelX, y, c.labelWidth, 23);
        label->setText(QCoreApplication::translate("NewsSubscriptionDialog", c.label));
        auto* box = new CheckBoxYellow(panel);
        box->setObjectName(QLatin1String(c.box));
        box->setGeometry(c.boxX, y, 20, 23);
        box->setChecked(checked[i]);
    }
}

void readCategoryBoxes(const QWidget* panel, bool flags[8])
{
    for (int i = 0; i < 8; ++i) {
        const auto* box = panel->findChild<CheckBoxYellow*>(QLatin1String(kCategories[i].box));
        flags[i] = box && box->isChecked();
    }
}

ComboBoxYellow* choiceCombo(QWidget* panel, const QRect& geometry)
{
    auto* combo = new ComboBoxYellow(panel);
    combo->setObjectName(QStringLiteral("dbCombo"));
    auto* style = new QCommonStyle;
    style->setParent(combo);
    combo->setStyle(style);
    combo->setGeometry(geometry);
    combo->view()->setMinimumHeight(350);
    return combo;
}

void fill(ComboBoxYellow* combo, const QVector<SubscriptionChoice>& choices)
{
    combo->clear();
    for (const SubscriptionChoice& choice : choices)
        combo->addItem(choice.name, choice.id);
}

QLabel* caption(QWidget* panel, const QRect& geometry, const QString& text)
{
    auto* label = new BoxRowLabel(panel);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

}  // namespace

AddSubscriptonDialog::AddSubscriptonDialog(QWidget* parent, USHORT kind)
    : BaseDialog(parent, 700, 350, tr("ADD SUBSCRIPTION"), QString(), tr("OK"), tr("CANCEL"), QString(), 0),
      m_kind(kind)
{
    createDialog();
}

void AddSubscriptonDialog::createDialog()
{
    m_panel->setGraphicsEffect(makeDropShadow());
    if (m_kind == 0 || m_kind == 1) {
        caption(m_panel, QRect(35, 75, 70, 23), tr("League"));
        m_leagues = choiceCombo(m_panel, QRect(105, 75, 250, 23));
        fill(m_leagues, subscribableLeagues());
        if (m_kind == 0) {
            connect(m_leagues, qOverload<int>(&ComboBoxYellow::activated), this,
                    qOverload<qint32>(&AddSubscriptonDialog::updateDialog));
            caption(m_panel, QRect(375, 75, 50, 23), tr("Team"));
            m_teams = choiceCombo(m_panel, QRect(425, 75, 265, 23));
        }
    } else {
        caption(m_panel, QRect(35, 75, 100, 23), tr("Tournament"));
        m_tournaments = choiceCombo(m_panel, QRect(135, 75, 220, 23));
        fill(m_tournaments, subscribableTournaments());
    }
    const bool all[8] = {true, true, true, true, true, true, true, true};
    addCategoryBoxes(m_panel, 150, all);
    if (m_kind == 0)
        updateDialog();
}

void AddSubscriptonDialog::updateDialog(qint32)
{
    updateDialog();
}

void AddSubscriptonDialog::updateDialog()
{
    if (!m_teams || !m_leagues)
        return;
    fill(m_teams, subscribableClubs(m_leagues->currentIndex() >= 0 ? m_leagues->currentData().toInt() : -1));
}

void AddSubscriptonDialog::okReactionSlot()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const ComboBoxYellow* combo = m_kind == 0 ? m_teams : (m_kind == 1 ? m_leagues : m_tournaments);
    // An empty list (a league without active clubs) adds nothing.
    if (manager && combo && combo->currentIndex() >= 0) {
        bool flags[8];
        readCategoryBoxes(m_panel, flags);
        const int listKind = m_kind == 0 ? 1 : (m_kind == 1 ? 0 : 2);
        // The kind and the subject come from the dialog's own lists: the subscription exists, nothing to refuse.
        (void)commands::writeNewsSubscription(*manager, listKind, combo->currentData().toInt(), flags, true);
        emit updateMainScreen();
    }
    emit closeDialog();
}

NewsSubscriptionDialog::NewsSubscriptionDialog(QWidget* parent, const QString& title, int32_t leagueId, int32_t teamId,
                                               int32_t tournamentId)
    : BaseDialog(parent, 600, 275, title, QString(), tr("SAVE"), tr("CANCEL"), QString(), 0),
      m_leagueId(leagueId), m_teamId(teamId), m_tournamentId(tournamentId)
{
    createDialog();
}

void NewsSubscriptionDialog::createDialog()
{
    m_panel->setGraphicsEffect(makeDropShadow());
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    bool checked[8] = {};
    for (int i = 0; i < 8; ++i)
        checked[i] = manager && manager->IsSubscribed(m_leagueId, m_teamId, m_tournamentId, i);
    addCategoryBoxes(m_panel, 75, checked);
}

void NewsSubscriptionDialog::okReactionSlot()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (manager) {
        bool flags[8];
        readCategoryBoxes(m_panel, flags);
        // The dialog edits a subscription of the manager's own list, which exists: nothing to refuse.
        if (m_leagueId != -1)
            (void)commands::writeNewsSubscription(*manager, 0, m_leagueId, flags, false);
        else if (m_teamId != -1)
            (void)commands::writeNewsSubscription(*manager, 1, m_teamId, flags, false);
        else if (m_tournamentId != -1)
            (void)commands::writeNewsSubscription(*manager, 2, m_tournamentId, flags, false);
    }
    emit closeDialog();
}
