// ContractChoiceDialog: what the job application and the staff signing dialogs share: the shadowed panel and its
// header, a heading, three contract choices in one exclusive group (the first checked) and the refusal.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QStringList>

class HeaderLabelDialog;
class QRadioButton;

class ContractChoiceDialog : public BaseDialog
{
    Q_OBJECT

protected:
    // The 650 x 300 dialog with its drop shadow, the header's spacer and the heading (named headingName).
    ContractChoiceDialog(QWidget* parent, const QString& title, const QString& text, const QString& okButton,
                         const QString& cancelButton, const QString& headingName);

    // Nothing to choose: OK is disabled and only CANCEL does anything.
    void refuse();
    // The choices "_option1" to "_option3" under the heading, one a row, wide enough for a salary in the millions
    // and its seasons; the first is checked.
    void addChoices(const QStringList& texts);
    // The checked choice; 0 without choices.
    int chosenOption() const;

    HeaderLabelDialog* m_heading = nullptr;
    QRadioButton* m_choices[3] = {};
};
