// AddSubscriptonDialog and NewsSubscriptionDialog: a news subscription for a league, club or tournament added (or
// its categories overwritten), and the eight categories of one subscription edited, for the manager in control.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QtGlobal>

class ComboBoxYellow;

typedef unsigned short USHORT;

class AddSubscriptonDialog : public BaseDialog
{
    Q_OBJECT

public:
    // kind: 0 club, 1 league, 2 tournament.
    AddSubscriptonDialog(QWidget* parent, USHORT kind);

    ComboBoxYellow* leagueCombo() const { return m_leagues; }
    ComboBoxYellow* teamCombo() const { return m_teams; }
    ComboBoxYellow* tournamentCombo() const { return m_tournaments; }

signals:
    void updateMainScreen();

public slots:
    void createDialog();
    void updateDialog(qint32 index);
    void updateDialog();
    void okReactionSlot() override;

private:
    USHORT m_kind = 0;
    ComboBoxYellow* m_leagues = nullptr;
    ComboBoxYellow* m_teams = nullptr;
    ComboBoxYellow* m_tournaments = nullptr;
};

class NewsSubscriptionDialog : public BaseDialog
{
    Q_OBJECT

public:
    // Exactly one of the three ids names the subscription; all -1: OK changes nothing.
    NewsSubscriptionDialog(QWidget* parent, const QString& title, int32_t leagueId, int32_t teamId, int32_t tournamentId);

public slots:
    void createDialog();
    void okReactionSlot() override;

private:
    int32_t m_leagueId = -1;
    int32_t m_teamId = -1;
    int32_t m_tournamentId = -1;
};
