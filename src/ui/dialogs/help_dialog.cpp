// The help window: the page's line above the list of the window's keys.
#include "ui/dialogs/help_dialog.h"

#include "app/navigation/help_pages.h"
#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Builds its labels once from the page's help text, the heading first and a line per key below it,
// and closes on OK.
HelpDialog::HelpDialog(QWidget* parent, int page)
    : BaseDialog(parent, 620, 420, tr("HELP"), QString(), tr("OK"), QString(), QString(), 0), m_page(page)
{
    setObjectName(QStringLiteral("HelpDialog"));
    m_panel->setGraphicsEffect(makeDropShadow());
    const HelpPage help = helpPage(page);
    int y = 60;
    if (!help.heading.isEmpty()) {
        auto* heading = new QLabel(help.heading, m_panel);
        heading->setObjectName(QStringLiteral("dialog_text"));
        heading->setWordWrap(true);
        heading->setGeometry(30, y, 560, 60);
        // The heading takes its room only when there is one: without it the keys start at 60, 86,
        // 112; with it at 130, 156, 182.
        y += 70;
    }
    for (const QString& key : help.keys) {
        auto* line = new QLabel(key, m_panel);
        line->setObjectName(QStringLiteral("news_content_header"));
        line->setGeometry(30, y, 560, 22);
        y += 26;
    }
}

void HelpDialog::okReactionSlot()
{
    emit closeDialog();
}
