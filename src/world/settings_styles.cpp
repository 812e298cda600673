// CSettings: the skin style texts taken from the lines of the skin's sub-button file.
#include "foundation/settings.h"

#include <QtCore/QStringList>

void CSettings::SetStyleTexts(const QStringList& lines)
{
    // Tested in this order on every line. No key text is part of another, so a key matches only its own style.
    const struct {
        const char* key;
        QString CSettings::*style;
    } keys[] = {
        {"style_normal = ", &CSettings::style_normal},
        {"style_active = ", &CSettings::style_active},
        {"style_normal_no_team = ", &CSettings::style_normal_no_team},
        {"style_active_no_team = ", &CSettings::style_active_no_team},
        {"style_disabled = ", &CSettings::style_disabled},
        {"style_playertable_header_team_color = ", &CSettings::style_playertable_header_team_color},
        {"style_playertable_header_normal = ", &CSettings::style_playertable_header_normal},
        {"style_table_header_team_color = ", &CSettings::style_table_header_team_color},
        {"style_table_header_normal = ", &CSettings::style_table_header_normal},
        {"style_upper_area_menu_quick = ", &CSettings::style_upper_area_menu_quick},
        {"style_upper_area_menu_button = ", &CSettings::style_upper_area_menu_button},
        {"style_upper_area_menu = ", &CSettings::style_upper_area_menu},
        {"style_header_team_color = ", &CSettings::style_header_team_color},
        {"style_finish_today_button = ", &CSettings::style_finish_today_button},
        {"style_pbp = ", &CSettings::style_pbp},
        {"style_shot_marker = ", &CSettings::style_shot_marker},
        {"style_goal_marker = ", &CSettings::style_goal_marker},
        {"style_goal_marker_text = ", &CSettings::style_goal_marker_text},
    };
    for (const QString& line : lines) {
        for (const auto& entry : keys) {
            const QString key = QLatin1String(entry.key);
            if (!line.contains(key, Qt::CaseSensitive))
                continue;
            // The removal ignores letter case, so a second spelling of the key on the same line goes too.
            QString text = line;
            text.remove(key, Qt::CaseInsensitive);
            this->*entry.style = text;
        }
    }
}
