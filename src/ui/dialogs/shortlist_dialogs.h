// The three confirmations over the human manager's shortlists: create one by name, clear one, delete one.
#pragma once

#include "ui/dialogs/base_dialog.h"

class LineEditYellow;

class CreateShortlistDialog : public BaseDialog
{
    Q_OBJECT

public:
    CreateShortlistDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button);

signals:
    void updateMainScreen();

public slots:
    // A name the list may take: the list is added and the dialog closes; otherwise it stays open and says why.
    void okReactionSlot() override;

private:
    LineEditYellow* m_name = nullptr;
    QLabel* m_refusal = nullptr;
};

class ClearShortlistDialog : public BaseDialog
{
    Q_OBJECT

public:
    ClearShortlistDialog(QWidget* parent, int shortlist, QString title, QString text, QString ok_button,
                         QString cancel_button);

signals:
    void updateMainScreen();

public slots:
    // A list of the manager's: emptied and the dialog closes; otherwise it stays open and says why.
    void okReactionSlot() override;

private:
    int m_shortlist;
    QLabel* m_refusal = nullptr;
};

class DeleteShortlistDialog : public BaseDialog
{
    Q_OBJECT

public:
    DeleteShortlistDialog(QWidget* parent, int shortlist, QString title, QString text, QString ok_button,
                          QString cancel_button);

signals:
    void updateMainScreen();

public slots:
    // A list of the manager's: removed and the dialog closes; otherwise it stays open and says why.
    void okReactionSlot() override;

private:
    int m_shortlist;
    QLabel* m_refusal = nullptr;
};
