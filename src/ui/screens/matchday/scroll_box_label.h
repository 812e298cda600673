// ScrollBoxLabel: the content of the box score, one played game laid out as eleven titled boxes.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>

class BackgroundLabel;
class QTreeWidgetItem;
class Table;
struct BoxScore;
struct BoxScorePeriodTable;
struct BoxScoreTable;

class ScrollBoxLabel : public QWidget
{
    Q_OBJECT

public:
    // The boxes in the order they are built.
    enum Box
    {
        kFinal,
        kStars,
        kScoring,
        kGameInformation,
        kTeamStatistics,
        kPeriodArea,
        kShootoutSummary,
        kPlayerSummary,
        kGoalieSummary,
        kShotsOnGoal,
        kPowerPlaySummary,
        kBoxCount
    };

    explicit ScrollBoxLabel(QWidget* parent);

    // Set by the screen before SetBoxscore.
    bool allStar = false;
    int leagueIndex = -1;
    int gameIndex = -1;
    int tournamentIndex = -1;  // becomes the edition the build resolved

    // The height the built content needs; 0 when the selection names no game.
    uint16_t contentHeight = 0;

    // Null before the build and for a selection that names no game.
    BackgroundLabel* box(int which) const { return which >= 0 && which < kBoxCount ? m_boxes[which] : nullptr; }

signals:
    void openLabelLink(QString link);
    // The mouse's back and forward buttons over the period and shoot-out tables.
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    // Builds everything once from the selection fields.
    virtual void SetBoxscore();
    // A row of any table opens the profile of the player the row belongs to.
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

protected:
    // Lays the sections out; called once per label.
    void build(const BoxScore& score);
    // A row's player was clicked in `column` (his id names a row of the sheet); any column opens his profile.
    virtual void openPlayer(int32_t id, int column);

private:
    BackgroundLabel* makeBox(int which, const QString& title);
    Table* makeTable(QWidget* parent, bool history);
    void buildFinal(const BoxScore& score, int width);
    void buildStars(const BoxScore& score, int width);
    void buildPeriodTable(BackgroundLabel* box, const BoxScorePeriodTable& table, int x0, int width,
                          bool linkNames);
    void buildGameInformation(const BoxScore& score, int width);
    void buildTeamStatistics(const BoxScore& score, int width);
    int buildPeriods(const BoxScore& score, int width);
    int buildShootout(const BoxScore& score, int width, int periodsBottom);
    Table* buildSummaryTable(BackgroundLabel* box, const BoxScoreTable& table);
    void buildPowerPlay(const BoxScore& score, int width);

    BackgroundLabel* m_boxes[kBoxCount] = {};
};
