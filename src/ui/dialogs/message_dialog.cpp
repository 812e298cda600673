// The short and the long message box.
#include "ui/dialogs/message_dialog.h"

#include "app/dialogs/dialog_geometry.h"
#include "app/navigation/app_globals.h"
#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {
// Builds two message boxes on the BaseDialog panel, sharing one helper for the wrapped text. The
// short box starts at the size below and grows when its text needs more height, moving its buttons
// along. The long box keeps a fixed size and aligns its text to the top.
constexpr int kWidth = 500;
constexpr int kHeight = 180;
constexpr int kTextWidth = 400;
constexpr int kTextHeight = 40;

QLabel* makeText(QLabel* panel, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("dialog_text"));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}
}  // namespace

MessageDialog::MessageDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                             QString cancel_button, QString help_button)
    : BaseDialog(parent, kWidth, kHeight, title, displayText, ok_button, cancel_button, help_button, 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    QLabel* text = makeText(m_panel, displayText, QRect(35, 80, kTextWidth, kTextHeight));
    // A text of more than the box's two lines makes the box taller (up to the window), so that no notice is
    // clipped at its top and bottom.
    text->ensurePolished();
    // Measured only after the style sheet's font has been applied by ensurePolished(); with
    // another font the height could come out wrong.
    const int needed = text->heightForWidth(kTextWidth);
    if (needed <= kTextHeight)
        return;
    // A text needing 100 gives 180 + 100 - 40 = 240. The window's height less 20 caps this, and
    // the outer max keeps at least 180 even in a very low window.
    const int height = std::max(kHeight, std::min(kHeight + needed - kTextHeight, g_WindowHeight - 20));
    m_panel->setGeometry(dialogPanelRect(g_WindowWidth, g_WindowHeight, kWidth, height, 0));
    // Keeps the 140 pixels around the text constant: a height of 240 leaves it 100.
    text->setGeometry(35, 80, kTextWidth, height - (kHeight - kTextHeight));
    // The cancel button may be absent, and the place of OK depends on that. Both were laid out for
    // the old height, so they have to be placed again.
    auto* cancel = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button"));
    if (cancel)
        cancel->setGeometry(dialogCancelButtonRect(kWidth, height));
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setGeometry(dialogOkButtonRect(kWidth, height, cancel != nullptr));
}

MessageDialogLong::MessageDialogLong(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button, QString help_button)
    : BaseDialog(parent, 500, 370, title, displayText, ok_button, cancel_button, help_button, 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    makeText(m_panel, displayText, QRect(35, 80, 420, 220))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MessageDialogLong::closeSlot()
{
    // Only emits the signal; the box does not close itself here.
    emit closeDialog();
}
