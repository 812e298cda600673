// SelectLeaguesDialog: the choice of the new world's playable leagues, by nation.
#pragma once

#include "newgame/playable_leagues.h"
#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>

class CLeague;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

class SelectLeaguesDialog : public BaseDialog
{
    Q_OBJECT

public:
    SelectLeaguesDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                        QString help_button);

    // A world whose leagues carry abbreviations of their own brings its own table of coupled and locked leagues;
    // the standard world's table is in force until then.
    void setCouplings(const PlayableLeagues::Couplings& couplings);
    const PlayableLeagues::Couplings& couplings() const { return m_couplings; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void closeSelectLeaguesDialog();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void changePlayable(int val);
    void selectAllSlot();
    void deselectAllSlot();
    void okReactionSlot() override;

private:
    void setAll(bool playable);
    QAbstractButton* leagueBox(int32_t leagueId) const;

    QList<CLeague*> shownLeagues;
    QLabel* contentLabel = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* deselectAllButton = nullptr;
    QList<PlayableLeagues::NationGroup> m_groups;
    QButtonGroup* m_leagueBoxes = nullptr;
    PlayableLeagues::Couplings m_couplings = PlayableLeagues::defaultCouplings();
    bool m_preparing = false;
};
