// SelectRoleDialog and SelectRoleDialogGame: the pickers of the role of one line slot, in the team on view's lines
// and in one side's lines of the running game.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>
#include <QtWidgets/QLabel>

typedef unsigned short USHORT;

class CPlayer;
class CTactic;
class QScrollArea;
class RoleInfoLabel;

// The twins' common body: a column per category the slot can still fill, the linemates' columns, and a click that
// stores the role at once.
class RolePickerDialog : public BaseDialog
{
    Q_OBJECT

public:
    USHORT kind = 0;
    USHORT slot = 0;
    bool offensive = true;
    bool home = true;  // the in-game picker's side

    void createDialog();
    void updateDialog();
    int selectedRole() const { return m_selectedRole; }
    const QList<RoleInfoLabel*>& boxes() const { return m_boxes; }
    QWidget* content() const { return m_content; }

signals:
    void UpdateMainScreen();

public slots:
    void SelectRoleSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

protected:
    RolePickerDialog(QWidget* parent, bool game);

    const bool m_game;
    int m_selectedRole = -1;
    int m_maxPoints = 5;
    CPlayer* m_player = nullptr;
    CTactic* m_tactic = nullptr;
    CTactic* m_opponentTactic = nullptr;
    QList<RoleInfoLabel*> m_boxes;
    QScrollArea* m_area = nullptr;
    QLabel* m_content = nullptr;
};

class SelectRoleDialog : public RolePickerDialog
{
    Q_OBJECT

public:
    explicit SelectRoleDialog(QWidget* parent) : RolePickerDialog(parent, false) {}
};

class SelectRoleDialogGame : public RolePickerDialog
{
    Q_OBJECT

public:
    explicit SelectRoleDialogGame(QWidget* parent) : RolePickerDialog(parent, true) {}
};
