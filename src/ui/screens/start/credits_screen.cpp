// CreditsScreen: the title, the BACK button, the box with its two column headings and three tables, and their rows.
#include "ui/screens/start/credits_screen.h"

#include "app/start/credits_rows.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// A plain function rather than a lambda or member, so that updateScreen() can hand its address to
// creditRows(). The fixed context is the class name, the same context tr() uses in this class, so
// both kinds of text are looked up in one place.
QString translateCredit(const char* text)
{
    return QCoreApplication::translate("CreditsScreen", text);
}

// Gives the three tables one passive look: no focus, no selection, no visible header. The caller
// still has to set geometry, columns and scroll bar policies. The box is the parent and so owns
// the table.
Table* makeTable(QWidget* box)
{
    auto* table = new Table(box);
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->setObjectName(QStringLiteral("CreditsScreen"));
    table->setHeaderHidden(true);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setIconSize(QSize(70, 15));
    table->setRootIsDecorated(false);
    return table;
}

// Returns the label it was given, so a cell can be filled and placed in one setItemWidget() call.
QLabel* cellLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

CreditsScreen::CreditsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Credits)
{
    setObjectName(QStringLiteral("HomeScreen"));
    setGeometry(g_ContentX, g_ContentY, g_ContentWidth, g_ContentHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const int w = width();
    const int h = height();

    auto* back = new QPushButton(tr("BACK"), this);
    back->setObjectName(QStringLiteral("action_button"));
    back->setGeometry(w - 125, 5, 120, 23);
    // Without a settings object the button keeps the look it inherits.
    if (g_CSettings)
        back->setStyleSheet(g_CSettings->style_normal);
    connect(back, &QPushButton::clicked, this, &CreditsScreen::backAsked);

    m_box = new BackgroundLabel(this, QString());
    m_box->setObjectName(QStringLiteral("credits_box"));
    // The box has no title of its own: the column headings stand in its top line.
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_box->setGeometry(5, 30, w - 10, h - 45);

    auto* title = new QLabel(QStringLiteral("RKV4 CREDITS"), this);
    title->setObjectName(QStringLiteral("credits_title"));
    title->setGeometry(5, 5, w - 140, 25);

    // Two columns inside the box, two pixels apart.
    const int boxWidth = m_box->width();
    // Integer division drops an odd pixel, and the right table takes it up. With a box width of
    // 1001 the column is 499, the right table starts at 501 and is 1001 - 499 - 2 = 500 wide.
    const int column = (boxWidth - 2) / 2;
    // The tables start at 40 and so end 75 pixels above the box's bottom. The notices start 70
    // above it, which leaves a gap of 5. Change the three numbers together.
    const int tablesHeight = m_box->height() - 115;
    // QT_TR_NOOP only marks the texts for the translation tools; the tr() call in the loop does
    // the lookup at run time.
    const struct
    {
        const char* text;
        int x;
    } headings[] = {{QT_TR_NOOP("RKV TEAM"), 0}, {QT_TR_NOOP("RESEARCH / TESTING"), column + 2}};
    for (const auto& heading : headings) {
        auto* label = new HeaderLabel(m_box);
        label->setObjectName(QStringLiteral("header_one"));
        label->setAlignment(Qt::AlignCenter);
        label->setText(tr(heading.text));
        label->setGeometry(heading.x, 6, column, 24);
    }

    m_left = makeTable(m_box);
    m_left->setObjectName(QStringLiteral("CreditsScreen"));
    m_left->setGeometry(0, 40, column, tablesHeight);
    m_left->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bottom = makeTable(m_box);
    // The notices sit under the columns, inside the box's bottom edge.
    m_bottom->setGeometry(0, m_box->height() - 70, boxWidth, 60);
    m_bottom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bottom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_right = makeTable(m_box);
    m_right->setGeometry(column + 2, 40, boxWidth - column - 2, tablesHeight);
    // Only the research column shows a vertical bar. It is always on, so the usable width does not
    // change with the number of rows.
    m_right->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (Table* table : {m_left, m_right})
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    back->raise();
    // Has to come after all three tables exist, because it fills them through the member pointers.
    // Called from the constructor, it runs this class's own version.
    updateScreen();
}

// Rebuilds a table from nothing, so it can be called again at will. The table is hidden while its
// rows are replaced, so that no half-filled state is painted. A row with neither heading nor name
// still gets an item and works as a blank line.
void CreditsScreen::fillColumn(Table* table, const QVector<CreditRow>& rows)
{
    table->hide();
    table->clear();
    // The heading column is wide enough for the longest heading in a bold face.
    table->setColumns({320, 0}, {});
    // An empty cell gets no label at all: a blank label would only stand in the way of the row's look.
    for (const CreditRow& row : rows) {
        auto* item = new TableItem(table);
        if (!row.heading.isEmpty()) {
            auto* head = new StandartLabelHead;
            head->setObjectName(QStringLiteral("CreditsLabelHead"));
            table->setItemWidget(item, 0, cellLabel(head, row.heading));
        }
        if (!row.name.isEmpty()) {
            auto* name = new QLabel;
            name->setObjectName(QStringLiteral("CreditsLabelPadding"));
            table->setItemWidget(item, 1, cellLabel(name, row.name));
        }
    }
    table->show();
}

// Fetches the rows and notices anew and refills all three tables. Clearing comes first, so a
// repeated call does not add the lines twice.
void CreditsScreen::updateScreen()
{
    fillColumn(m_left, creditRows(teamCreditSections(), &translateCredit));

    m_bottom->hide();
    m_bottom->clear();
    m_bottom->setColumns({0}, {});
    for (const QString& line : creditNoticeLines()) {
        auto* item = new TableItem(m_bottom);
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("CreditsLabelPadding"));
        m_bottom->setItemWidget(item, 0, cellLabel(label, line));
    }
    m_bottom->show();

    fillColumn(m_right, creditRows(researchCreditSections(), &translateCredit));
}
