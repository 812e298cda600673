// TacticTemplate: a named, user-editable set of club tactic settings, ice-time targets, per-line choices and
// zone charts, kept in tactic_templates.dat and exported to files of its own.
#pragma once

#include "engine/tactic.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class TacticTemplate
{
public:
    // The template with this id (its index in g_TacticTemplateList); null for any other id.
    static TacticTemplate* get(int32_t id);

    static constexpr uint16_t kCurrentTemplateVersion = 11;
    static constexpr int kSettingCount = 123;
    static constexpr int kChartCount = 32;
    static constexpr int kLineCount = 15;
    // Positions 0-4 are the club's tactic settings, 5-30 the first 26 ice-time targets.
    static constexpr int kClubSettingCount = 5;
    static constexpr int kClubTargetCount = 26;
    // First positions of the per-line choices.
    enum SettingPosition : int {
        SHOT_TARGETING = 0,
        MARKING = 1,
        GOALIE_SWITCH = 2,
        PULL_GOALIE_ONE_GOAL = 3,
        PULL_GOALIE_TWO_GOALS = 4,
        FIRST_ICE_TIME_TARGET = 5,
        FOUR_ON_FOUR_SHARES = 31,
        LINE_ZONE_ENTRY = 33,
        LINE_CHECKING_EFFORT = 48,
        LINE_SHOT_OR_PASS = 63,
        LINE_PHYSICAL = 78,
        LINE_RISK_TAKING = 93,
        LINE_TEMPO = 108
    };
    static const char* const kTag;  // "rkv3_tactic_template"

    TacticTemplate();

    void SetDefaultZoneCharts();

    // Reads one record; false when the stream ran short (the fields read so far stay).
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    // Whether the menus, the game-plan lists and the remove action offer the template.
    bool IsCurrentVersion() const { return templateVersion == kCurrentTemplateVersion; }

    // The tactic chart a template chart stands for; -1 for charts 12 and 13, which belong to no line.
    static int TacticChartOf(int templateChart);

    int32_t id = 0;
    QString name;
    uint16_t templateVersion = kCurrentTemplateVersion;
    QString tag;
    uint16_t settings[kSettingCount];
    ZoneChart zoneCharts[kChartCount];
};

// The pull-goalie choices of the editors ("Very Fast" .. "Very Slow") as clock seconds.
uint16_t pullGoalieSeconds(int choice, bool twoGoals);

// Reads a whole tactic_templates.dat stream (record version, count, records) and appends the templates.
// Nothing is appended when the stream is short or damaged; the result is then false.
bool readTacticTemplatesFile(QDataStream& in, QList<TacticTemplate*>& templates, int32_t* recordVersion = nullptr);
bool writeTacticTemplatesFile(QDataStream& out, const QList<TacticTemplate*>& templates);

class CTeam;
// Copies the template's club settings and first 26 ice-time targets into the club, and back.
void applyTacticTemplate(const TacticTemplate& source, CTeam& club);
void storeClubInTemplate(const CTeam& club, TacticTemplate& target);
