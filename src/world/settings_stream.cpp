// CSettings: the "settings.dat" record, read and written field by field.
#include "foundation/trace_log.h"
#include "foundation/settings.h"

namespace {

// Page-help flags beyond the ones the help dialog knows are read and dropped.
constexpr int kPageHelpCount = 13;

// True when the stream holds nothing more to read, or a read has already failed.
bool atEnd(const QDataStream& in)
{
    return in.status() != QDataStream::Ok || in.atEnd();
}

// Takes the value into the field only when it was read whole: a cut or damaged value leaves the field as it was
// (the stream's own string reader would otherwise blank it).
template <typename T>
void readItem(QDataStream& in, T& field)
{
    T value{};
    in >> value;
    if (in.status() == QDataStream::Ok)
        field = value;
}

}  // namespace

bool CSettings::Load(QDataStream& in)
{
    // The first eight items are the ones an older or cut file may lack; the reader stops after any of them
    // when the stream is exhausted, keeping what it has read so far.
    readItem(in, window_size);
    if (atEnd(in))
        return false;
    readItem(in, currency);
    if (atEnd(in))
        return false;
    readItem(in, date_format);
    if (atEnd(in))
        return false;
    readItem(in, language);
    if (atEnd(in))
        return false;
    readItem(in, show_assistant_gm);
    if (atEnd(in))
        return false;

    int32_t flagCount = 0;
    in >> flagCount;
    if (atEnd(in))
        return false;
    // The loop ends at the first read that fails, so a damaged count costs no more reads than the file has bytes.
    for (int32_t i = 0; i < flagCount && in.status() == QDataStream::Ok; ++i) {
        bool flag = false;
        in >> flag;
        if (in.status() == QDataStream::Ok && i < kPageHelpCount && i < page_help.size())
            page_help[i] = flag;
    }
    if (atEnd(in))
        return false;
    readItem(in, last_game);
    if (atEnd(in))
        return false;

    // From here on a short record simply leaves the missing values at zero, false or empty.
    in >> windowed;
    for (bool& flag : highlight_filter)
        in >> flag;
    in >> last_modified;
    in >> version_major >> version_minor >> version_build;

    bool storedTeamColors = false;
    in >> storedTeamColors;
    team_colors = true;  // team colours are switched on again at every start

    in >> metric_system;
    for (uint16_t& box : home_content)
        in >> box;
    in >> shader_mode;
    in >> clock_speed >> pbp_speed >> watch_mode;
    in >> g_FaceRenderMode;

    bool storedTrace = false;
    in >> storedTrace;
    if (!g_trace_mode)  // a command-line switch that turned tracing on keeps it on
        g_trace_mode = storedTrace;

    int32_t logoCacheMode = 0;
    in >> logoCacheMode;
    g_LogoCacheMode = (logoCacheMode == 0 || logoCacheMode == 2) ? logoCacheMode : 1;

    in >> spare_flag;
    in >> always_caps;
    bool retiredFlag = false;
    in >> retiredFlag;
    in >> enable_facegen;
    in >> disable_player_popup;
    in >> tactic_template_folder;
    in >> photo_folder;
    in >> photofit_folder;
    in >> zoom_mode;
    in >> spare_text;
    in >> welcome_shown;
    in >> rolling_saves;
    in >> rolling_save_slot;
    in >> home_shortlist;
    return true;
}

bool CSettings::Save(QDataStream& out) const
{
    out << window_size;
    out << currency;
    out << date_format;
    out << language;
    out << show_assistant_gm;
    out << int32_t(page_help.size());
    for (bool flag : page_help)
        out << flag;
    out << last_game;
    out << windowed;
    for (bool flag : highlight_filter)
        out << flag;
    out << last_modified;
    out << version_major << version_minor << version_build;
    out << team_colors;
    out << metric_system;
    for (uint16_t box : home_content)
        out << box;
    out << shader_mode;
    out << clock_speed << pbp_speed << watch_mode;
    out << g_FaceRenderMode;
    out << g_trace_mode;
    out << g_LogoCacheMode;
    out << spare_flag;
    out << always_caps;
    out << true;  // retired flag, kept so the record layout stays the same
    out << enable_facegen;
    out << disable_player_popup;
    out << tactic_template_folder;
    out << photo_folder;
    out << photofit_folder;
    out << zoom_mode;
    out << spare_text;
    out << welcome_shown;
    out << rolling_saves;
    out << rolling_save_slot;
    out << home_shortlist;
    return true;
}
