// MatchUpPanels: the match-up layout the game preview and the final score share, built once and filled by box.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class BackgroundLabel;
class CTeam;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;
class Table;
struct MatchUpInjuries;
struct MatchUpMeetingRow;
struct MatchUpPlayerSide;
struct MatchUpRankings;

class MatchUpPanels
{
public:
    // The goalie and star-player boxes, whose label names begin with "goalie_" and "captain_".
    enum PlayerBox { GOALIES, STARS };

    // Builds the title bar, the two action buttons (first at the right edge, second to its left), the six boxes
    // and their labels, the meetings table and the notes panel on the screen, at the screen's present size.
    void build(QWidget* screen, const QString& goalieTitle, const QString& notesTitle, int secondButtonX);

    QPushButton* firstButton = nullptr;
    QPushButton* secondButton = nullptr;
    Table* meetings = nullptr;
    QTextEdit* notes = nullptr;
    BackgroundLabel* boxes[6] = {};

    // The fillers; each finds its labels on the screen by object name and class.
    void setTitle(const QString& title) const;
    void fillLogos(CTeam* awayTeam, CTeam* homeTeam) const;
    void fillMeetings(const QString& caption, int firstColumnWidth, const QList<MatchUpMeetingRow>& rows) const;
    void fillRankings(const MatchUpRankings& rankings) const;
    void fillPlayerSide(PlayerBox box, bool home, const MatchUpPlayerSide& side) const;
    void fillInjuries(const MatchUpInjuries& injuries) const;
    // Writes the paragraphs into the emptied panel one by one and scrolls it back to its top.
    void appendNotes(const QStringList& paragraphs) const;

    // A label of the screen by object name (direct children first); null when there is none.
    QLabel* label(const QString& name) const;

private:
    void buildPlayerBox(BackgroundLabel* box, PlayerBox kind) const;
    QWidget* m_screen = nullptr;
};
