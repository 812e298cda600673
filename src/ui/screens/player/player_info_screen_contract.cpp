// PlayerInfoScreen: the contract page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_contract.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// The rows of a details box: object name key, caption, and whether the row is an alternate one.
struct DetailRow
{
    // The middle part of the object names: key NTC with suffix Re gives BoxRow_NTCRe for the
    // caption and BoxRowContent_NTCRe for the value. fillDetails finds the labels by these names.
    const char* key;
    // Source text, only marked for translation here; addContractDetailsBox passes it through tr()
    // when it creates the label.
    const char* caption;
    bool alternate;
};
// The order is tied to the values array in fillDetails, which is matched by index. A row added,
// removed or moved here needs the same change there, and in its loop bound of 6.
const DetailRow kDetailRows[] = {
    {"AverageSalary", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Average Salary"), true},
    {"Length", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Contract Length"), false},
    {"Type", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Contract Type"), true},
    {"TerminationClause", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Termination Clause"), false},
    {"NTC", QT_TRANSLATE_NOOP("PlayerInfoScreen", "No Trade Clause"), true},
    {"NMC", QT_TRANSLATE_NOOP("PlayerInfoScreen", "No Movement Clause"), false},
};

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The two label classes are different pointer types, so one branch is cast to QLabel* to give the
// conditional a common type.
QLabel* detailLabel(bool alternate, QWidget* box)
{
    return alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
}

// Looks the label up by object name. A name that matches nothing is passed over silently, so a
// misspelt key or suffix shows as a text that never changes.
void setLabel(QWidget* box, const QString& name, const QString& text)
{
    if (auto* label = box->findChild<QLabel*>(name))
        label->setText(text);
}

// The suffix must be the one the box was built with: empty for the current contract, Re for the
// renewed one. The salary caption is replaced as well, because its wording comes with the texts.
void fillDetails(QWidget* box, const QString& suffix, const ContractDetailTexts& texts)
{
    setLabel(box, QStringLiteral("BoxRow_AverageSalary") + suffix, texts.salaryCaption);
    const QString values[] = {texts.salary,  texts.length,  texts.type,
                              texts.terminationClause, texts.noTrade, texts.noMovement};
    for (int i = 0; i < 6; ++i)
        setLabel(box, QStringLiteral("BoxRowContent_") + QLatin1String(kDetailRows[i].key) + suffix, values[i]);
}

// Clears the table and sets its columns with their header alignments.
void startTable(Table* table, const QList<int>& widths, const QStringList& headers,
                const QList<Qt::Alignment>& alignments)
{
    // The table stays hidden while its rows are added; fillContractPage shows it again once every
    // table is filled.
    table->hide();
    table->clear();
    table->setColumns(widths, headers);
    QTreeWidgetItem* header = table->headerItem();
    for (int c = 0; c < alignments.size(); ++c)
        header->setTextAlignment(c, alignments.at(c));
}

// The value goes in as a QVariant, so a number stays a number in the cell instead of becoming
// text.
void setCell(QTreeWidgetItem* item, int column, const QVariant& value, Qt::Alignment alignment)
{
    item->setData(column, Qt::DisplayRole, value);
    item->setTextAlignment(column, alignment);
}

}  // namespace

BackgroundLabel* PlayerInfoScreen::addContractDetailsBox(const char* title, int x, int y, int w, int h,
                                                         const QString& suffix)
{
    BackgroundLabel* box = makePageBox(ContractPage, QLatin1String(title), x, y, w, h);
    // The fraction is cut off and the content takes the rest, so the two columns fill the box
    // exactly: a width of 350 gives 100 and 250.
    const int captionWidth = int(w / 3.5);
    // Six rows of 20 from y 35 end at 155, so a lower box would cut off the last rows.
    int rowY = 35;
    for (const DetailRow& row : kDetailRows) {
        QLabel* caption = detailLabel(row.alternate, box);
        caption->setObjectName(QStringLiteral("BoxRow_") + QLatin1String(row.key) + suffix);
        caption->setGeometry(0, rowY, captionWidth, 20);
        caption->setText(tr(row.caption));
        QLabel* content = detailLabel(row.alternate, box);
        content->setObjectName(QStringLiteral("BoxRowContent_") + QLatin1String(row.key) + suffix);
        content->setGeometry(captionWidth, rowY, w - captionWidth, 20);
        rowY += 20;
    }
    return box;
}

// Only the table is returned. Its box is not stored by the callers, which work with the table
// alone.
Table* PlayerInfoScreen::addContractTableBox(int x, int y, int w, int h)
{
    BackgroundLabel* box = makePageBox(ContractPage, QString(), x, y, w, h);
    Table* table = makePageTable(box, QStringLiteral("alternate_row_color"), true);
    table->setGeometry(0, 5, w, h - 10);
    // Rows are measured one by one instead of all taking the height of the first.
    table->setUniformRowHeights(false);
    table->setIconSize(QSize(70, 45));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// Lays out two columns of three boxes, the tables on the right level with the boxes on the left.
// With m_width 1000, x2 is 260 and k is 365; the right column then starts at 630 and is 365 wide
// too.
void PlayerInfoScreen::buildContractPage()
{
    const int cw = m_width / 4;
    const int x2 = cw + 10;
    const int k = (m_width - cw - 20) / 2;
    const int detailsHeight = int(m_height / 3.4);
    const int renewedHeight = int(m_height / 3.3);

    m_contractDetailsBox = addContractDetailsBox("CONTRACT DETAILS", x2, 5, k, detailsHeight, QString());
    m_renewedDetailsBox =
        addContractDetailsBox("RENEWED CONTRACT DETAILS", x2, detailsHeight + 10, k, renewedHeight,
                              QStringLiteral("Re"));

    // The third row takes the height that is left. With m_height 700 the first two are 205 and 212
    // high, lowerY is 432 and the last box is 263 high, with gaps of five between them.
    const int lowerY = renewedHeight + detailsHeight + 15;
    m_contractRightsTable = addContractTableBox(x2, lowerY, k, m_height - lowerY - 5);
    connect(m_contractRightsTable, &Table::itemClicked, this, &PlayerInfoScreen::OpenTeamSlot);

    const int xr = x2 + k + 5;
    const int wr = m_width - xr - 5;
    m_contractSeasonsTable = addContractTableBox(xr, 5, wr, detailsHeight);
    m_renewedSeasonsTable = addContractTableBox(xr, detailsHeight + 10, wr, renewedHeight);
    m_contractDraftTable = addContractTableBox(xr, lowerY, wr, m_height - lowerY - 5);
    connect(m_contractDraftTable, &Table::itemClicked, this, &PlayerInfoScreen::OpenDraftInfoSlot);
}

// The fill methods leave their tables hidden, so the loop at the end is needed for anything to
// appear.
void PlayerInfoScreen::fillContractPage()
{
    fillDetails(m_contractDetailsBox, QString(), currentContractDetails(m_player, m_contract, m_rules));
    // A next contract goes before a submitted renewal. The last argument below is true only when
    // the renewal is the one shown; with neither, renewal is null.
    const Contract* renewal = m_nextContract ? m_nextContract : m_submittedRenewal;
    fillDetails(m_renewedDetailsBox, QStringLiteral("Re"),
                renewedContractDetails(m_player, renewal, m_rules, !m_nextContract && renewal));
    fillContractSeasonTables();
    fillContractRightsTable();
    fillContractDraftTable();
    CTeam* club = m_player ? CTeam::get(m_player->GetTeamId()) : nullptr;
    for (Table* table : {m_contractSeasonsTable, m_contractRightsTable, m_contractDraftTable, m_renewedSeasonsTable}) {
        table->setHeaderStyle(club, nullptr);
        table->show();
    }
}

void PlayerInfoScreen::fillContractSeasonTables()
{
    const QString salaryHeader = contractSalaryHeader(m_player);

    startTable(m_contractSeasonsTable, {-75, 150, 150}, {tr("YEAR"), salaryHeader, tr("MINORS SALARY ")},
               {kLeft, kRight, kRight});
    // Without a player the table keeps its headers and gets no rows.
    if (m_player)
        for (const ContractSeasonRow& row : contractSeasonRows(m_contract)) {
            auto* item = new TableItem(m_contractSeasonsTable);
            setCell(item, 0, row.season, kLeft);
            setCell(item, 1, row.major, kRight);
            setCell(item, 2, row.minor, kRight);
        }

    startTable(m_renewedSeasonsTable, {-65, 70, 120, 120},
               {tr("RENEWED"), tr("TEAM"), salaryHeader.toUpper(), tr("M. SALARY ")}, {kLeft, kLeft, kRight, kRight});
    // The same choice as in fillContractPage, so the details box and this table describe the same
    // contract. Change both together.
    if (m_player)
        for (const ContractSeasonRow& row : renewedSeasonRows(m_nextContract ? m_nextContract : m_submittedRenewal)) {
            auto* item = new TableItem(m_renewedSeasonsTable);
            setCell(item, 0, row.season, kLeft);
            setCell(item, 1, row.team, kLeft);
            setCell(item, 2, row.major, kRight);
            setCell(item, 3, row.minor, kRight);
        }
}

void PlayerInfoScreen::fillContractRightsTable()
{
    startTable(m_contractRightsTable, {190, -100}, {tr("LEAGUE"), tr("RIGHTS")}, {kLeft, kLeft});
    for (const ContractRightsRow& row : contractRightsRows(m_player)) {
        auto* item = new TableItem(m_contractRightsTable);
        setCell(item, 0, row.league, kLeft);
        setCell(item, 1, row.team, kLeft);
        // The id lies outside the two columns set above and serves the click: OpenTeamSlot reads
        // it from column 6 and converts the text back to a number. The constant and that 6 must
        // agree.
        item->setText(kContractTeamIdColumn, QString::number(row.teamId));
    }
}

void PlayerInfoScreen::fillContractDraftTable()
{
    startTable(m_contractDraftTable, {-70, 55, 45, 50, 80}, {tr("DRAFT"), tr("YEAR"), tr("RND"), tr("OVER"), tr("TEAM")},
               {kLeft, kRight, kRight, kRight, kLeft});
    for (const ContractDraftRow& row : contractDraftRows(m_player)) {
        auto* item = new TableItem(m_contractDraftTable);
        setCell(item, 0, row.draft, kLeft);
        // OpenDraftInfoSlot reads the year from column 1. For an entry draft it opens the season
        // before, so 2010 leads to 2009; an expansion draft keeps its year.
        setCell(item, 1, row.year, kRight);
        setCell(item, 2, row.round, kRight);
        setCell(item, 3, row.overall, kRight);
        setCell(item, 4, row.team, kLeft);
        item->setText(kContractTeamIdColumn, QString::number(row.teamId));
        // Read back from column 7 by OpenDraftInfoSlot to tell an expansion draft from an entry
        // draft.
        item->setText(kContractDraftIdColumn, QString::number(row.draftId));
    }
}
