// The pages only a club's history has: seasons, one season, alumni and jersey numbers, and the leader box of the
// history pages. The kinds a league's history has too are in history_page_kinds.h.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/history/history_page_kinds.h"
#include "ui/screens/history/team_history_page.h"

#include <QtCore/QVector>

class Draft;
class PersonnelTable;
class QLabel;
struct TeamHistoryLeaderBox;


// A titled box of three linked names and values (a leader box) or of one value.
class TeamHistoryLeadersBox;

// Seasons overview (66): every season's record, finish, attendance and titles; championships; all-time leaders.
class TeamHistoryCareerScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryCareerScreen(QWidget* parent);
    TeamHistoryCareerScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryCareerScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void placeTotals();


private:
    void build();
    BackgroundLabel* m_championships = nullptr;
    QLabel* m_championCount = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
    QVector<QLabel*> m_totals;
};

// One season (67): its summary, leaders and the statistics table with its totals.
class TeamHistorySeasonScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    // A national team's season is of the tournament of that index; a club's season reads none.
    TeamHistorySeasonScreen(QWidget* parent, int year, int tournament = -1);
    TeamHistorySeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistorySeasonScreen() override;
    void saveHistoryState() override;

    int content() const { return m_content; }
    int split() const { return m_split; }
    int tournamentIndex() const { return m_tournamentIndex; }
    void setTournamentIndex(int index) { m_tournamentIndex = index; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableSplitSlot(int index);

protected:
    void layoutTop() override;

private:
    void build();
    int m_content = 0;
    int m_split = 1;
    int m_tournamentIndex = -1;
    BackgroundLabel* m_summary = nullptr;
    QLabel* m_recordValue = nullptr;
    QLabel* m_playoffsValue = nullptr;
    QLabel* m_championValue = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
    ComboBox* m_splitBox = nullptr;
    ComboBox* m_contentBox = nullptr;
    QVector<QLabel*> m_totals;
};

// Alumni (95): active alumni, or the players drafted from the club.
class TeamHistoryAlumniScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryAlumniScreen(QWidget* parent);
    TeamHistoryAlumniScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryAlumniScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableDraftSlot(int index);

private:
    void build();
    int m_content = 0;
    Draft* m_draft = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_draftBox = nullptr;
};

// Jersey numbers (98): who wore each number for the club.
class TeamHistoryJerseyNumbersScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryJerseyNumbersScreen(QWidget* parent);
    TeamHistoryJerseyNumbersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryJerseyNumbersScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;

private:
    void build();
};

// A titled box of rows: a leader box (three linked names with values), a record box or the championship count.
class TeamHistoryLeadersBox : public QWidget
{
    Q_OBJECT

public:
    TeamHistoryLeadersBox(QWidget* parent, int rows);
    void setTitle(const QString& title);
    void setRow(int row, const QString& name, const QString& value);
    void setNote(const QString& text);
    // A picture beside the note (the championships' trophy), the note then to its right; a null picture leaves
    // the note alone in the box.
    void setPicture(const QPixmap& picture);
    // A top three: its title, then each row's linked name and value.
    void showLeaders(const TeamHistoryLeaderBox& leaders);

signals:
    void openLabelLink(QString link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The box, its rows, the picture and the note on the box's present size.
    void placeContents();

    BackgroundLabel* m_box = nullptr;
    QVector<QLabel*> m_names;
    QVector<QLabel*> m_values;
    QLabel* m_note = nullptr;
    QLabel* m_picture = nullptr;
};
