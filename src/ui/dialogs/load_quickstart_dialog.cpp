// LoadQuickstartDialog: listing the quick starts, showing the chosen one's description and handing it on.
#include "ui/dialogs/load_quickstart_dialog.h"

#include "database/base_world_import.h"
#include "database/game_folder.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace {
// Lists the quick-start folders, shows the description of the clicked one and emits the new game's
// name together with the folder to start from. The constructor fills the table once; a click
// stores the folder's index, and updateDialog() then reads that folder's info file. chosenFolder()
// combines the index with the name read from the file, and both the OK button's state and
// okReactionSlot() rest on its answer. The folder list must stay unchanged after construction,
// because the rows refer to it by position.
const char kInfoFile[] = "info.dat";
}  // namespace

LoadQuickstartDialog::LoadQuickstartDialog(QWidget* parent, QString title, QString text, QString ok_button,
                                           QString cancel_button, QString quickstartFolder)
    : BaseDialog(parent, 600, 500, title, text, ok_button, cancel_button, QString(), 0),
      m_folder(quickstartFolder.isEmpty() ? baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games")
                                          : quickstartFolder)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    m_pQuickstartTable = new Table(m_panel);
    m_pQuickstartTable->setObjectName(QStringLiteral("alternate_row_color"));
    m_pQuickstartTable->setGeometry(25, 75, 550, 175);
    m_pQuickstartTable->setIconSize(QSize(70, 15));
    m_pQuickstartTable->setSortingEnabled(false);
    m_pQuickstartTable->setColumns({0}, {tr("Select a Quickstart Game")});
    connect(m_pQuickstartTable, &Table::itemClicked, this, &LoadQuickstartDialog::OpenGameSlot);

    // Only real folders, never "." or "..": every listed row is a quick start. The historical database is for the
    // historical starts only, and a folder a quick start's save works in is none.
    m_lFolderNames = QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (int i = 0; i < m_lFolderNames.size(); ++i) {
        if (isHistoricalDatabaseFolder(m_lFolderNames.at(i)) || GameFolder::isQuickStartWorkFolder(m_lFolderNames.at(i)))
            continue;
        if (!QFile::exists(QDir(m_folder).filePath(m_lFolderNames.at(i) + QLatin1Char('/') + kInfoFile)))
            continue;
        auto* item = new QTreeWidgetItem(m_pQuickstartTable);
        // The row carries its folder's index in m_lFolderNames, not its own row number. Skipped
        // folders keep their place in that list: with the first of three skipped, the first row
        // carries 1.
        item->setData(1, Qt::DisplayRole, i);
        // Cuts six characters, the length of ".quick", so "Cup.quick" shows as "Cup". The qMin
        // keeps the cut within a shorter name, which then shows as empty text.
        auto* label = new QLabel(m_lFolderNames.at(i).chopped(qMin(6, m_lFolderNames.at(i).size())));
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pQuickstartTable->setItemWidget(item, 0, label);
        ++m_usRowCount;
    }

    // The rows below hang on the table's height: starting at 75 and 175 high it ends at 250, so
    // the name row lies at 270, the caption at 300 and the description from 321 to 421.
    const int h = m_pQuickstartTable->height();
    auto* nameCaption = new QLabel(tr("Enter a Name for the Game"), m_panel);
    nameCaption->setObjectName(QStringLiteral("panel_profile_label"));
    nameCaption->setGeometry(25, h + 95, 275, 20);
    m_pGameNameEdit = new LineEditYellow(m_panel);
    m_pGameNameEdit->setObjectName(QStringLiteral("panel_profile_label_black"));
    m_pGameNameEdit->setGeometry(300, h + 95, 275, 20);
    m_pGameNameEdit->setText(tr("New Game"));
    auto* descriptionCaption = new QLabel(tr("Description of the selected Quickstart Game"), m_panel);
    descriptionCaption->setGeometry(25, h + 125, 550, 20);
    descriptionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDescriptionView = new QTextEdit(m_panel);
    m_pDescriptionView->setObjectName(QStringLiteral("dialog_header"));
    m_pDescriptionView->setGeometry(25, h + 146, 550, 100);
    m_pDescriptionView->setReadOnly(true);

    // Nothing is chosen yet: OK waits for a click on a listed quick start.
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(false);
}

void LoadQuickstartDialog::OpenGameSlot(QTreeWidgetItem* item, int /*column*/)
{
    if (!item)
        return;
    const int index = item->data(1, Qt::DisplayRole).toInt();
    if (index < 0 || index >= m_lFolderNames.size())
        return;
    // Must be stored before updateDialog(), which finds the file to read through this index.
    m_iSelectedFolder = index;
    updateDialog();
}

// Both texts are emptied first, so with no selection or a file that does not open the description
// goes blank instead of keeping that of the previous choice.
void LoadQuickstartDialog::updateDialog()
{
    m_sDescription.clear();
    m_sQuickstartName.clear();
    if (m_iSelectedFolder >= 0 && m_iSelectedFolder < m_lFolderNames.size()) {
        QFile file(QDir(m_folder).filePath(m_lFolderNames.at(m_iSelectedFolder) + QLatin1Char('/') + kInfoFile));
        if (file.open(QIODevice::ReadOnly)) {
            QDataStream in(&file);
            in >> m_sDescription >> m_sQuickstartName;
            // A short or damaged file can fill one string and fail on the other. Dropping both
            // keeps half-read text off the screen and makes chosenFolder() fall back on the
            // clicked folder.
            if (in.status() != QDataStream::Ok) {
                m_sDescription.clear();
                m_sQuickstartName.clear();
            }
        }
    }
    m_pDescriptionView->setPlainText(m_sDescription);
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(m_usRowCount != 0 && !chosenFolder().isEmpty());
}

QString LoadQuickstartDialog::chosenFolder() const
{
    if (m_iSelectedFolder < 0 || m_iSelectedFolder >= m_lFolderNames.size())
        return QString();
    // The name stored in info.dat names the quick start when it is one of the listed folders; otherwise (a folder
    // renamed on disk, an unreadable or crafted info.dat) the folder chosen in the list is used.
    const QString named = m_sQuickstartName + QStringLiteral(".quick");
    // Being in the list is not enough, since the list also holds folders that got no row for lack
    // of an info file. If the clicked "Cup.quick" stores the name "League", the result is
    // "League.quick" when that folder is listed and has its file, else "Cup.quick".
    if (!m_sQuickstartName.isEmpty() && m_lFolderNames.contains(named) &&
        QFile::exists(QDir(m_folder).filePath(named + QLatin1Char('/') + kInfoFile)))
        return named;
    return m_lFolderNames.at(m_iSelectedFolder);
}

void LoadQuickstartDialog::okReactionSlot()
{
    // Asked again here instead of trusting the button's state, so a call without a selection emits
    // nothing. The game's name is read only now and goes out as typed.
    const QString game = chosenFolder();
    if (game.isEmpty())
        return;
    emit okReaction(m_pGameNameEdit->text(), game, 9999, false, false);
}
