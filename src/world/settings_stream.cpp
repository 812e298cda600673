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

    // The rest of the record: a value the stream no longer holds keeps the program's default (a cut file is
    // damaged, not a record of zeros), and the reader reports the record short.
    readItem(in, windowed);
    for (bool& flag : highlight_filter)
        readItem(in, flag);
    readItem(in, last_modified);
    readItem(in, version_major);
    readItem(in, version_minor);
    readItem(in, version_build);

    bool storedTeamColors = false;
    readItem(in, storedTeamColors);
    team_colors = true;  // team colours are switched on again at every start

    readItem(in, metric_system);
    for (uint16_t& box : home_content)
        readItem(in, box);
    readItem(in, shader_mode);
    readItem(in, clock_speed);
    readItem(in, pbp_speed);
    readItem(in, watch_mode);
    readItem(in, g_FaceRenderMode);

    bool storedTrace = false;
    readItem(in, storedTrace);
    if (!g_trace_mode)  // a command-line switch that turned tracing on keeps it on
        g_trace_mode = storedTrace;

    int32_t logoCacheMode = g_LogoCacheMode;
    readItem(in, logoCacheMode);
    g_LogoCacheMode = (logoCacheMode == 0 || logoCacheMode == 2) ? logoCacheMode : 1;

    readItem(in, spare_flag);
    readItem(in, always_caps);
    bool retiredFlag = false;
    readItem(in, retiredFlag);
    readItem(in, enable_facegen);
    readItem(in, disable_player_popup);
    readItem(in, tactic_template_folder);
    readItem(in, photo_folder);
    readItem(in, photofit_folder);
    readItem(in, zoom_mode);
    readItem(in, spare_text);
    readItem(in, welcome_shown);
    readItem(in, rolling_saves);
    readItem(in, rolling_save_slot);
    readItem(in, home_shortlist);
    return in.status() == QDataStream::Ok;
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
