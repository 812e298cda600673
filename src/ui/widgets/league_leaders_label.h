// LeagueLeadersLabel: one leaders box of the league statistics: the leader's picture, value, name and logo, and
// a table of the next players.
#pragma once

#include <QtWidgets/QLabel>

class CTournament;
class QTreeWidgetItem;
class Table;
struct LeagueStatsScope;
class CPlayer;

class LeagueLeadersLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LeagueLeadersLabel(QWidget* parent);

    // Fills the box for one statistic from a leaders list (the box ranks its own copy); without players the value
    // and name show "-" and the table stays empty.
    void SetLeaders(const LeagueStatsScope& scope, int statCode, const QList<CPlayer*>& players);
    int statCode() const { return m_code; }
    Table* table() const { return m_table; }

signals:
    void openLabelLink(QString link);
    void openPlayerContextMenu();
    void OpenPlayerPopup(int player, bool retired);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void ClosePlayerPopup();

public slots:
    void OpenPlayerInfoSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerPopup(QString link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int m_code = 0;
    QLabel* m_caption = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_value = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_teamPicture = nullptr;
    Table* m_table = nullptr;
};
