// CreateItemDialog: the form for an item's title and description (kind 1 create, 2 edit). The program shares no
// items yet, so OK and CANCEL both only close it and nothing is stored.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CreateItemDialog : public BaseDialog
{
    Q_OBJECT

public:
    CreateItemDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

    // The dialog's title for the kind: "Create item", "Edit item", empty for any other kind.
    static QString titleForKind(int kind);
    // Sets the kind; an edit (kind 2) shows the item's title and description in the fields.
    void setItem(int kind, const QString& title, const QString& description);
    int kind() const { return m_kind; }

public slots:
    void okReactionSlot() override;

private:
    int m_kind = 1;
};
