// ContractChoiceDialog: the contract dialogs' panel, heading, choices and refusal.
#include "ui/dialogs/contract_choice_dialog.h"

#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

// Provides the common panel for dialogs that offer three contracts. A derived dialog sets the
// heading, then calls either addChoices with the texts or refuse when there is nothing to choose,
// and reads chosenOption on OK.
ContractChoiceDialog::ContractChoiceDialog(QWidget* parent, const QString& title, const QString& text,
                                           const QString& okButton, const QString& cancelButton,
                                           const QString& headingName)
    : BaseDialog(parent, 650, 300, title, text, okButton, cancelButton, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    m_heading = new HeaderLabelDialog(m_panel);
    m_heading->setObjectName(headingName);
    m_heading->setGeometry(25, 75, 550, 20);
}

void ContractChoiceDialog::refuse()
{
    // BaseDialog creates this button only for a non-empty OK text, so the lookup can come back
    // null.
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(false);
}

void ContractChoiceDialog::addChoices(const QStringList& texts)
{
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        // value returns an empty string past the end of the list, so fewer than three texts give
        // blank choices instead of an invalid access.
        m_choices[i] = new QRadioButton(texts.value(i), m_panel);
        m_choices[i]->setObjectName(QStringLiteral("_option%1").arg(i + 1));
        // Rows are 21 apart: the three buttons sit at y 115, 136 and 157.
        m_choices[i]->setGeometry(25, 115 + 21 * i, 400, 20);
        group->addButton(m_choices[i], i);
    }
    // One choice is selected from the start, and the exclusive group keeps it that way.
    m_choices[0]->setChecked(true);
}

int ContractChoiceDialog::chosenOption() const
{
    // Falls back to the first option when addChoices was not called, which is why the pointers are
    // tested.
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (m_choices[i] && m_choices[i]->isChecked())
            chosen = i;
    return chosen;
}
