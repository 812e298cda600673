// CSettings: the installation's program settings stored in "settings.dat".
#pragma once

#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QStringList;

class CSettings
{
public:
    CSettings();
    ~CSettings();

    // Reads the "settings.dat" record into this object and the program-wide values it carries.
    // False when the record ends inside its first eight items.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;
    void SetPageHelp(bool flag);
    // Fills the eighteen skin style texts from the lines of the skin's sub-button file: a line holding a key
    // ("style_normal = " and so on, exact letter case) gives that style the line with the key removed; the last
    // such line wins and styles without a line keep their text. The skin placeholders are left to the caller.
    void SetStyleTexts(const QStringList& lines);

    QString skin;
    bool windowed;
    bool highlight_filter[8];
    bool team_colors;
    QDateTime last_modified;
    int32_t version_major;
    int32_t version_minor;
    int32_t version_build;
    bool metric_system;
    bool disable_player_popup;
    uint16_t home_content[7];
    uint16_t shader_mode;

    // Skin style texts, filled from the skin's sub-button file; not stored.
    QString style_normal;
    QString style_active;
    QString style_normal_no_team;
    QString style_active_no_team;
    QString style_disabled;
    QString style_table_header_team_color;
    QString style_table_header_normal;
    QString style_playertable_header_team_color;
    QString style_playertable_header_normal;
    QString style_upper_area_menu_quick;
    QString style_upper_area_menu_button;
    QString style_upper_area_menu;
    QString style_header_team_color;
    QString style_finish_today_button;
    QString style_pbp;
    QString style_shot_marker;
    QString style_goal_marker;
    QString style_goal_marker_text;

    uint8_t clock_speed;
    uint8_t pbp_speed;
    uint8_t watch_mode;
    bool spare_flag;
    bool always_caps;
    uint8_t zoom_mode;
    QString tactic_template_folder;
    QString photofit_folder;
    QString photo_folder;
    QString spare_text;
    bool enable_facegen;
    bool welcome_shown;
    uint16_t rolling_saves;
    uint16_t rolling_save_slot;
    int32_t home_shortlist;
    QString window_size;
    uint16_t currency;
    uint16_t date_format;
    QList<bool> page_help;
    bool show_assistant_gm;
    QString last_game;
    uint16_t language;
    // The outside player database's site; not stored, empty for the build's address.
    QString player_database_site;
};

extern CSettings* g_CSettings;

// Program-wide values that travel in the settings record.
extern uint16_t g_FaceRenderMode;  // 0 default, 1 to 3 forced rendering modes
extern int32_t g_LogoCacheMode;    // 0 disabled, 1 normal, 2 all logos
