// TacticPanel: the tactic editing panel that both tactics screens build into their boxes: the line selector, the
// rink board with its zones and markers, the six tactical choices, the ice-time targets, the goalie pulls and the
// shot targeting, all on one edited block of values.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

#include <cstdint>

typedef unsigned short USHORT;

class BackgroundLabel;
class CTeam;
class ComboBox;
class LineComboBox;
class PositionLabel;
class QLabel;
class QRadioButton;
class QWidget;
class SpinBox;
class ZoneLabel;
struct ZoneChart;

class TacticPanel : public QObject
{
    Q_OBJECT

public:
    // The template editor keeps the per-line choices, the 4-on-4 shares and the zone table. The team's own block
    // has none of them: there the board shows where the club's tactics place the unit and the choices what the
    // club plays (clubLineChoice); only risk-taking and tempo, the club's own, are set there (clubChoiceChosen).
    enum class Kind { TeamBlock, TemplateSettings };

    TacticPanel(QWidget* owner, BackgroundLabel* linesBox, BackgroundLabel* teamBox, Kind kind);

    // The edited values (31 for a team, 123 for a template), the zone table (the template's, edited; the club's
    // tactics' on the team's block, only shown) and the team whose players the markers stand for. Nothing is
    // owned.
    void setBlock(uint16_t* values, ZoneChart* charts, const CTeam* team);
    // Loads the widgets from the block; `editable` false hides the inputs behind "No Info Available".
    void refresh(bool editable, int regulationMinutes);

    int selectedLine() const { return m_line; }
    int selectedZone() const { return m_zone; }
    bool offensive() const { return m_offensive; }
    void setSelection(int line, int zone);
    PositionLabel* marker(int number) const { return m_markers[number]; }
    ZoneLabel* zone(int id) const { return m_zones.value(id); }

signals:
    // A value, the line, the side or the zone changed: the owning screen refreshes.
    void changed();
    void OpenPlayerPopup(int player_id, bool retired);
    void ClosePlayerPopup();
    // On the team's block: the club's own setting of a choice row (its name, "OffRisk" or "Tempo") was chosen.
    void clubChoiceChosen(const QString& setting, int index);

public slots:
    void SelectLineSlot(int index);
    void SelectActiveZone(USHORT id);
    void SetOffensiveSettings();
    void SetDefensiveSettings();
    void SelectIcetimeForwards();
    void SelectIcetimeDefender();
    void SetPullGoalie(int index);
    void SetPullGoalieTwo(int index);
    void SetShotTargeting(int index);
    void SetShotPass(int index);
    void SetPhysicalInstructions(int index);
    void SetOffenseZoneEntry(int index);
    void SetCheckingEffort(int index);
    void SetOffenseRiskTaking(int index);
    void SetTempo(int index);
    void MovePositionLabel(USHORT pos, USHORT idTo);

private:
    bool templates() const { return m_kind == Kind::TemplateSettings; }
    void storeChoice(int row, int index);
    void placeMarkers();

    Kind m_kind;
    QWidget* m_owner;
    ComboBox* m_lineSelector = nullptr;
    QRadioButton* m_offensiveButton = nullptr;
    QRadioButton* m_defensiveButton = nullptr;
    QLabel* m_board = nullptr;
    QList<ZoneLabel*> m_zones;
    PositionLabel* m_markers[6] = {};
    LineComboBox* m_choices[6] = {};
    QLabel* m_choiceRows[6] = {};
    LineComboBox* m_pullOne = nullptr;
    LineComboBox* m_pullTwo = nullptr;
    LineComboBox* m_shotTargeting = nullptr;
    SpinBox* m_forwards = nullptr;
    SpinBox* m_defence = nullptr;
    QLabel* m_forwardsRow = nullptr;
    QLabel* m_defenceRow = nullptr;
    QList<QLabel*> m_noInfo;
    uint16_t* m_values = nullptr;
    ZoneChart* m_charts = nullptr;
    const CTeam* m_team = nullptr;
    int m_line = 0;
    int m_zone = 0;
    bool m_offensive = true;
    bool m_editable = false;
    int m_regulationMinutes = 60;
};
