// The team pages' shared panel helpers.
#include "ui/screens/team/team_panels.h"

#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QLabel>

// Adjusts widgets that already exist and accepts null in both helpers, so a page may call them
// before its panels or rows are built.
void fitPanelTitle(BackgroundLabel* panel)
{
    if (!panel)
        return;
    if (auto* title = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)) {
        title->setGeometry(0, 5, panel->width(), 20);
        title->setVisible(!title->text().isEmpty());
    }
}

void setShownText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setText(text);
    // The test ignores blanks, so a text of spaces alone hides the row although the label still
    // holds it.
    label->setVisible(!text.trimmed().isEmpty());
}
