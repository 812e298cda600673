// CSettings: construction with the installation defaults.
#include "foundation/settings.h"

// Starts the program-wide settings pointer at null and gives each new settings object complete
// defaults, so a load that stops early still leaves usable values in the members it did not reach.
CSettings* g_CSettings = nullptr;
uint16_t g_FaceRenderMode = 0;
int32_t g_LogoCacheMode = 1;

CSettings::CSettings()
    : skin(QStringLiteral("default")),
      windowed(true),
      team_colors(true),
      last_modified(QDate(2014, 3, 4).startOfDay()),
      version_major(0),
      version_minor(0),
      version_build(0),
      metric_system(false),
      disable_player_popup(false),
      shader_mode(0),
      clock_speed(2),
      pbp_speed(2),
      watch_mode(4),
      spare_flag(false),
      always_caps(false),
      zoom_mode(2),
      enable_facegen(true),
      welcome_shown(false),
      rolling_saves(2),
      rolling_save_slot(1),
      home_shortlist(0),
      window_size(QStringLiteral("1440 * 900")),
      currency(0),
      date_format(0),
      show_assistant_gm(true),
      language(0)
{
    // The initializer list above leaves out the two arrays; without these loops their items would
    // be indeterminate.
    for (bool& f : highlight_filter)
        f = true;
    for (uint16_t& c : home_content)
        c = 0;
    SetPageHelp(true);
}

CSettings::~CSettings() = default;

void CSettings::SetPageHelp(bool flag)
{
    // Emptied first, so a repeated call replaces the flags: the list stays at 13 entries instead
    // of growing to 26.
    page_help.clear();
    for (int i = 0; i < 13; ++i)
        page_help.append(flag);
}
