// LoadGameDialog: listing the saved-games index, selecting a row, loading it, and deleting its folder.
#include "ui/dialogs/load_game_dialog.h"
#include "foundation/date_text.h"

#include "app/navigation/dialog_request.h"
#include "database/saved_game_removal.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/table.h"
#include "world/save_slot_index.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
constexpr int kEntryColumn = 4;  // user role: the entry's position in the index
constexpr int kRowColumn = 5;    // the row number
}  // namespace

LoadGameDialog::LoadGameDialog(QWidget* parent, int /*width*/, int height, QString title, QString displayText,
                               QString ok_button, QString cancel_button, QString help_button, SaveSlotIndex* index,
                               QString savedGamesFolder)
    : BaseDialog(parent, 800, height, title, displayText, ok_button, cancel_button, help_button, 0),
      m_SavedGamesDir(savedGamesFolder.isEmpty() ? baseFolder(DUDA_SAVEDGAMES) : savedGamesFolder),
      m_index(index ? index : g_SaveSlotIndex)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    if (m_index)
        m_index->Scan(m_SavedGamesDir.path());

    const int w = m_panel->width();
    const int h = m_panel->height();
    m_pSaveTable = new Table(m_panel);
    m_pSaveTable->setObjectName(QStringLiteral("save_table"));
    m_pSaveTable->setGeometry(15, 70, w - 30, h - 200);
    m_pSaveTable->setSortingEnabled(false);
    connect(m_pSaveTable, &Table::itemClicked, this, &LoadGameDialog::SelectSave);

    const int t = m_pSaveTable->height();
    auto* line = new QLabel(m_panel);
    line->setObjectName(QStringLiteral("BlackBackgroundLabel"));
    line->setGeometry(15, t + 105, 770, 1);
    auto* caption = new QLabel(tr("Selected Game:"), m_panel);
    caption->setObjectName(QStringLiteral("_LeagueHeader"));
    // The caption is as wide as its text in the skin's font, and the chosen game's line starts after it.
    caption->ensurePolished();
    caption->setGeometry(30, t + 115, caption->sizeHint().width(), 20);
    m_league = new QLabel(m_panel);
    m_league->setObjectName(QStringLiteral("_League"));
    const int name = caption->geometry().right() + 1 + 8;
    m_league->setGeometry(name, t + 115, 740 - name, 20);
    auto* date = new QLabel(m_panel);
    date->setObjectName(QStringLiteral("_Date"));
    date->setGeometry(30, t + 115, 600, 20);
    date->hide();
    m_delete = new QPushButton(tr("DELETE"), m_panel);
    m_delete->setObjectName(QStringLiteral("dialog_button_delete"));
    m_delete->setGeometry(10, h - 45, 97, 33);
    connect(m_delete, &QPushButton::clicked, this, &LoadGameDialog::deleteButtonClickedSlot);

    fillTable();
}

void LoadGameDialog::fillTable()
{
    m_pSaveTable->clear();
    m_pSaveTable->setColumns({20, 300, 0, 100}, {QString(), tr("Game"), tr("League"), tr("Date")});
    m_usRowCount = 0;
    const int live = m_index ? m_index->CountListed() : 0;
    QTreeWidgetItem* preselected = nullptr;
    for (int i = 0; m_index && i < m_index->entries.size(); ++i) {
        const SaveSlotEntry* entry = m_index->entries.at(i);
        if (!entry || entry->deleted)
            continue;
        const bool single = m_iSelection == -1 && live == 1;
        if (entry->game_name.isEmpty()) {
            // A nameless entry has no row; being the only live one it cannot be acted on either.
            continue;
        }
        auto* item = new QTreeWidgetItem(m_pSaveTable);
        item->setText(1, entry->game_name);
        item->setText(2, entry->league_name);
        item->setText(3, entry->game_date.isValid() ? numericDateText(entry->game_date)
                                                    : QString());
        item->setData(kEntryColumn, Qt::UserRole, i);
        item->setData(kRowColumn, Qt::DisplayRole, int(m_usRowCount));
        ++m_usRowCount;
        if (single)
            preselected = item;
    }
    // The one saved game is selected as if clicked: mark, label and the row OK and DELETE act on agree.
    if (preselected)
        markRow(preselected);
    else
        m_iSelection = -1;
    setButtonsEnabled(m_iSelection != -1);
}

void LoadGameDialog::markRow(QTreeWidgetItem* item)
{
    m_pSaveTable->setCurrentItem(item);
    for (int i = 0; i < m_pSaveTable->topLevelItemCount(); ++i)
        m_pSaveTable->topLevelItem(i)->setText(0, QString());
    item->setText(0, QStringLiteral(" X "));
    m_iSelection = item->data(kRowColumn, Qt::DisplayRole).toInt();
    // A long name is cut at its end, whole in the tool tip.
    const QString line = QStringLiteral("%1 (%2) - %3").arg(item->text(1), item->text(2), item->text(3));
    m_league->ensurePolished();
    m_league->setText(elideText(line, m_league));
    m_league->setToolTip(line);
    setButtonsEnabled(true);
}

void LoadGameDialog::setButtonsEnabled(bool enabled)
{
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(enabled);
    m_delete->setEnabled(enabled);
}

void LoadGameDialog::SelectSave(QTreeWidgetItem* item, int column)
{
    // Only a left click on a row selects; any other click leaves mark, label and current row as they are (the
    // press of another button may have moved the current row: it goes back to the marked one).
    if (item && column == 0) {
        markRow(item);
        return;
    }
    QTreeWidgetItem* marked = nullptr;
    for (int i = 0; i < m_pSaveTable->topLevelItemCount() && m_iSelection != -1; ++i)
        if (!m_pSaveTable->topLevelItem(i)->text(0).isEmpty())
            marked = m_pSaveTable->topLevelItem(i);
    m_pSaveTable->setCurrentItem(marked);
}

QString LoadGameDialog::folderOfCurrentRow() const
{
    const QTreeWidgetItem* item = m_pSaveTable->currentItem();
    if (!item || !m_index)
        return QString();
    const int position = item->data(kEntryColumn, Qt::UserRole).toInt();
    if (position < 0 || position >= m_index->entries.size() || !m_index->entries.at(position))
        return QString();
    return m_index->entries.at(position)->folder_name;
}

void LoadGameDialog::okReactionSlot()
{
    if (m_iSelection == -1 || !m_pSaveTable->currentItem())
        return;
    emit closeLoadGameDialog(folderOfCurrentRow());
    if (m_bCloseDirectly)
        close();
}

void LoadGameDialog::cancelReactionSlot()
{
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}

void LoadGameDialog::deleteButtonClickedSlot()
{
    askQuestion(11);
    // The question now holds the screen's dialog slot; this dialog closes itself from here on.
    m_bCloseDirectly = true;
}

void LoadGameDialog::deleteButtonSlot()
{
    const QTreeWidgetItem* item = m_pSaveTable->currentItem();
    if (m_iSelection == -1 || !item || !m_index)
        return;
    const int position = item->data(kEntryColumn, Qt::UserRole).toInt();
    if (position < 0 || position >= m_index->entries.size())
        return;
    SaveSlotEntry* entry = m_index->entries.at(position);
    // A folder that was refused or could not be removed keeps its entry, so the list shows what is on disk.
    if (!deleteSaveSlot(entry->folder_name))
        return;
    entry->deleted = true;
    m_iSelection = -1;
    fillTable();
}

bool LoadGameDialog::deleteSaveSlot(QString saveDir)
{
    const QString error = SavedGameRemoval::removeSavedGame(m_SavedGamesDir.path(), saveDir);
    if (error.isEmpty())
        return true;
    showMessageDialog(tr("Error!"), tr(error.toUtf8().constData()), tr("OK"));
    return false;
}
