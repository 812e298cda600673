// TeamScheduleScreen: every game of the team on view in date order, with the teams, the team's results and the scores.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class CTeam;
class QLabel;
class Table;
struct ScreenHistoryEntry;

class TeamScheduleScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamScheduleScreen(QWidget* parent);
    // From a history entry: the team (id and kind) and the remembered row; a club becomes the team on view again.
    TeamScheduleScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamScheduleScreen() override;

    void saveHistoryState() override;

    CTeam* team() const { return m_team; }
    int rememberedRow() const { return m_rememberedRow; }
    Table* table() const { return m_table; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

public slots:
    void updateScreen() override;
    void openLabelLinkSlot(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    QLabel* linkLabel(const QString& text, Qt::Alignment alignment);
    // The row of the table whose cell holds the widget; -1 when none does.
    int rowOfCellWidget(const QWidget* widget) const;

    CTeam* m_team = nullptr;
    Table* m_table = nullptr;
    int m_rememberedRow = 0;
    BackgroundLabel* m_background = nullptr;
};
