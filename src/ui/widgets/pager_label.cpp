// PagerLabel: its buttons and the page text.
#include "ui/widgets/pager_label.h"

#include "app/navigation/app_globals.h"
#include "app/roster/roster_pages.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QList>
#include <QtWidgets/QPushButton>

// Lays out two buttons around a page text and passes their clicks on as signals. It keeps no page
// number: the owner changes the page on a click and calls SetPage or SetPageOfRows to update the
// text, which starts as "1 / 1".
PagerLabel::PagerLabel(QWidget* parent) : QLabel(parent)
{
    m_prev = new QPushButton(tr("Prev"), this);
    m_prev->setObjectName(QStringLiteral("action_button"));
    m_prev->setGeometry(0, 0, 75, 20);
    auto* page = new BoxAlternateRowLabel(this);
    page->setAlignment(Qt::AlignCenter);
    page->setGeometry(m_prev->width(), 0, 75, 20);
    m_page = page;
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("action_button"));
    m_next->setGeometry(m_prev->width() + page->width(), 0, 75, 20);
    connect(m_prev, &QPushButton::clicked, this, &PagerLabel::prevButtonClicked);
    connect(m_next, &QPushButton::clicked, this, &PagerLabel::nextButtonClicked);
    SetPageOfRows(0, 0);
}

// Pages count from 0 inside and from 1 on view: page 2 of 250 rows reads "3 / 3". The page is not
// checked against the count.
void PagerLabel::SetPageOfRows(int page, int rows)
{
    m_page->setText(QStringLiteral("%1 / %2").arg(page + 1).arg(listPageCount(rows)));
}

void PagerLabel::SetPage(int page, bool playerList)
{
    SetPageOfRows(page, playerList ? g_BrowseList.size() : 0);
}

QString PagerLabel::pageText() const
{
    return m_page->text();
}
