// BaseDialog: the covering widget, the panel, the header and the standard buttons.
#include "ui/dialogs/base_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/dialogs/dialog_geometry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>
#include <algorithm>

// Lays a widget over the whole window and centres the dialog's content on a panel inside it.
// Derived dialogs add their widgets to m_panel and override the button slots. Both default slots
// merely emit closeDialog; the dialog neither hides nor deletes itself, so its owner has to react
// to that signal.
BaseDialog::BaseDialog(QWidget* parent, int width, int height, QString title, QString /*displayText*/,
                       QString ok_button, QString cancel_button, QString /*help_button*/, int verticalOffset)
    : QWidget(parent)
{
    setGeometry(0, 0, g_WindowWidth, g_WindowHeight);
    setAutoFillBackground(false);

    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("PopupBg"));
    m_panel->setGeometry(dialogPanelRect(g_WindowWidth, g_WindowHeight, width, height, verticalOffset));

    if (!title.isEmpty()) {
        auto* header = new QLabel(title, m_panel);
        // A 500 wide panel gives a header of 435, ending exactly at its edge; a 900 wide one is
        // held to 700.
        header->setObjectName(QStringLiteral("dialog_header"));
        // At most 700 wide, and never past the panel's right edge.
        header->setGeometry(65, 5, std::min(700, width - 65), 40);
    }
    const bool withCancel = !cancel_button.isEmpty();
    if (withCancel) {
        auto* cancel = new QPushButton(tr("CANCEL"), m_panel);
        cancel->setObjectName(QStringLiteral("dialog_button"));
        cancel->setGeometry(dialogCancelButtonRect(width, height));
        connect(cancel, &QPushButton::clicked, this, &BaseDialog::cancelReactionSlot);
    }
    if (!ok_button.isEmpty()) {
        auto* ok = new QPushButton(tr("OK"), m_panel);
        ok->setObjectName(QStringLiteral("dialog_button_ok"));
        // The position of OK depends on whether CANCEL is present, hence the flag.
        ok->setGeometry(dialogOkButtonRect(width, height, withCancel));
        // The slot is virtual, so a click reaches the override of the derived dialog even though
        // the connection names the base class.
        connect(ok, &QPushButton::clicked, this, &BaseDialog::okReactionSlot);
        ok->setAutoDefault(true);
        ok->setDefault(true);
        ok->setFocus();
    }
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::cancelReactionSlot()
{
    emit closeDialog();
}

void BaseDialog::okReactionSlot()
{
    emit closeDialog();
}

void BaseDialog::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass draws its style-sheet background only through this primitive.
    QStyleOption option;
    // Copies the widget's rectangle, palette and state into the option, which the style needs
    // before it can draw.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
