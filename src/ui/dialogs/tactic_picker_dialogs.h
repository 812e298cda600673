// SelectTacticDialog and SelectTacticDialogGame: the pickers of the tactic of one type, for the team on view and
// for one side of the running game.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>
#include <QtWidgets/QLabel>

typedef unsigned short USHORT;

class CTactic;
class QScrollArea;
struct CommandResult;
class TacticInfoLabel;

// The twins' common body: the boxes three to a row, a click makes the tactic current at once, OK clears the
// type's roles when the tactic changed.
class TacticPickerDialog : public BaseDialog
{
    Q_OBJECT

public:
    ~TacticPickerDialog() override;

    USHORT type = 0;
    bool home = true;  // the in-game picker's side

    void createDialog();
    const QList<TacticInfoLabel*>& boxes() const { return m_boxes; }
    QWidget* content() const { return m_content; }

signals:
    void UpdateMainScreen();

public slots:
    void SelectTacticSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

protected:
    TacticPickerDialog(QWidget* parent, bool game);

    // The current tactic of the type, and making one current, for the team on view or the chosen side.
    const CTactic* current() const;
    CommandResult makeCurrent(CTactic* tactic);
    CommandResult clearRoles();
    // The boxes framed by the tactic that is current now.
    void markCurrent();
    void tellRefusal(const CommandResult& answer);

    const bool m_game;
    QList<TacticInfoLabel*> m_boxes;
    const CTactic* m_atOpening = nullptr;
    QScrollArea* m_area = nullptr;
    QLabel* m_content = nullptr;
    QLabel* m_refusal = nullptr;  // "tactic_refusal": why a click or OK changed nothing; hidden until then
};

class SelectTacticDialog : public TacticPickerDialog
{
    Q_OBJECT

public:
    explicit SelectTacticDialog(QWidget* parent) : TacticPickerDialog(parent, false) {}
};

class SelectTacticDialogGame : public TacticPickerDialog
{
    Q_OBJECT

public:
    explicit SelectTacticDialogGame(QWidget* parent) : TacticPickerDialog(parent, true) {}
};
