// The about dialog: its version line and notice lines.
#include "ui/dialogs/about_dialog.h"

#include "app/start/about_text.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Builds its labels once, in the constructor, on the base's panel: a centred version line, then
// one wrapped label for each string from aboutDetailLines(). Each label is 50 high and the next
// starts 60 lower, so they sit at 120, 180, 240 and so on with a gap of 10. OK stores nothing and
// only emits closeDialog.
AboutDialog::AboutDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                         QString cancel_button)
    : BaseDialog(parent, 580, 500, title, displayText, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* version = new BoxRowLabel(m_panel);
    version->setObjectName(QStringLiteral("about_version"));
    version->setGeometry(0, 70, 580, 20);
    version->setAlignment(Qt::AlignCenter);
    version->setText(aboutVersionLine());

    int y = 120;
    for (const QString& line : aboutDetailLines()) {
        auto* label = new QLabel(line, m_panel);
        label->setObjectName(QStringLiteral("dialog_text"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(40, y, 500, 50);
        y += 60;
    }
}

void AboutDialog::okReactionSlot()
{
    emit closeDialog();
}
