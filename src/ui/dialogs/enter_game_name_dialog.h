// EnterGameNameDialog: the name of a new standard game, the first step of the road from a quick start.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CheckBoxYellow;
class ComboBoxYellow;
class LineEditYellow;

typedef unsigned short USHORT;

class EnterGameNameDialog : public BaseDialog
{
    Q_OBJECT

public:
    EnterGameNameDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                        QString cancel_button, QString help_button, QString initialName = QString());

    // Whether the game counts achievements; set by the opener.
    bool careerMode = false;

signals:
    void okReaction(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode);

public slots:
    void okReactionSlot() override;

private:
    LineEditYellow* nameEdit = nullptr;
    ComboBoxYellow* dbCombo = nullptr;
    CheckBoxYellow* randomNames = nullptr;
};
