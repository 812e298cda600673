// HelpDialog: the help window of a page, its line and the window's keys; its OK closes it.
#pragma once

#include "ui/dialogs/base_dialog.h"

class HelpDialog : public BaseDialog
{
    Q_OBJECT

public:
    HelpDialog(QWidget* parent, int page);

    int page() const { return m_page; }

public slots:
    void okReactionSlot() override;

private:
    int m_page = -1;
};
