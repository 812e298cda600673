// The item-form dialog: its captions and fields, closed by OK or CANCEL without storing anything.
#include "ui/dialogs/create_item_dialog.h"

#include "ui/drop_shadow.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Lays out a fixed form of captions and two line edits on the inherited panel, fills it for an
// edit and closes on OK. The edits are kept in no member: the constructor names them "title" and
// "description", and setItem finds them again by those names, so both places must change together.
// Nothing here reads the typed text back.
CreateItemDialog::CreateItemDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                   QString cancel_button)
    : BaseDialog(parent, 750, 500, title, displayText, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto caption = [this](const QRect& box, const QString& text) {
        auto* label = new QLabel(text, m_panel);
        label->setObjectName(QStringLiteral("news_content_header"));
        label->setGeometry(box);
    };
    auto field = [this](const char* name, const QRect& box) {
        auto* edit = new LineEditYellow(m_panel);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(box);
    };
    caption(QRect(25, 90, 715, 20), tr("Each item needs a title (max. 128 characters)"));
    caption(QRect(25, 115, 350, 20), tr("Title of your item"));
    field("title", QRect(380, 115, 360, 20));
    caption(QRect(25, 155, 715, 20), tr("You should enter a description to tell other users details about your item"));
    caption(QRect(25, 180, 350, 20), tr("Description"));
    field("description", QRect(380, 180, 360, 20));
}

QString CreateItemDialog::titleForKind(int kind)
{
    if (kind == 1)
        return tr("Create item");
    if (kind == 2)
        return tr("Edit item");
    return QString();
}

void CreateItemDialog::setItem(int kind, const QString& title, const QString& description)
{
    // Stored before the early return, so kind() is right for a create too, while its fields keep
    // whatever text they hold.
    m_kind = kind;
    if (kind != 2)
        return;
    // findChild matches both type and object name and gives null when either differs; the field is
    // then left as it is.
    if (auto* edit = m_panel->findChild<LineEditYellow*>(QStringLiteral("title")))
        edit->setText(title);
    if (auto* edit = m_panel->findChild<LineEditYellow*>(QStringLiteral("description")))
        edit->setText(description);
}

void CreateItemDialog::okReactionSlot()
{
    emit closeDialog();
}
