// TacticDepthChartsScreen: the team's game plan, a tactic template for each part of the game and score situation.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>

// Declares the screen that lets a manager choose the plan's templates, filled by updateScreen and
// stored by SetDepthCharts.
class BackgroundLabel;
class CTeam;
class ComboBox;
struct ScreenHistoryEntry;

class TacticDepthChartsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TacticDepthChartsScreen(QWidget* parent);
    TacticDepthChartsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TacticDepthChartsScreen() override;

    void saveHistoryState() override;
    CTeam* team() const { return m_team; }
    const QList<ComboBox*>& choices() const { return m_choices; }

signals:
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void SetDepthCharts(int);

private:
    void build();

    BackgroundLabel* m_box = nullptr;
    // In plan order: the index here is the entry's index in the game plan.
    QList<ComboBox*> m_choices;
    CTeam* m_team = nullptr;
    // The club's id for the history, used when m_team is null.
    int m_teamId = -1;
};
