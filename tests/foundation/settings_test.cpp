// Tests of the program settings record: defaults, the stored layout, reading a cut or damaged record and the
// program-wide values that travel with it.
#include "foundation/trace_log.h"
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <memory>

namespace {

// Keeps the program-wide values the record carries as they were before the test.
class SettingsRecordTest : public ::testing::Test
{
protected:
    // Save writes these three globals and Load sets them, so each test starts from the same
    // values. Tracing must start off: Load leaves it on when it already is, and a value left over
    // from outside would hide what the record brought.
    void SetUp() override
    {
        m_trace = g_trace_mode;
        m_face = g_FaceRenderMode;
        m_logo = g_LogoCacheMode;
        g_trace_mode = false;
        g_FaceRenderMode = 0;
        g_LogoCacheMode = 1;
    }
    void TearDown() override
    {
        g_trace_mode = m_trace;
        g_FaceRenderMode = m_face;
        g_LogoCacheMode = m_logo;
    }

    // Returns the record as bytes. A failed Save is reported without ending the test, and whatever
    // was written is still returned.
    static QByteArray saved(const CSettings& settings)
    {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        EXPECT_TRUE(settings.Save(out));
        return data;
    }

    // Reads the record from a private copy, since QBuffer needs a QByteArray it may write to, and
    // passes on Load's verdict. Bytes cut short by the caller look to Load like a file that ends
    // early. The program-wide values change along with the given settings.
    static bool load(CSettings& settings, const QByteArray& data)
    {
        QByteArray copy = data;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        return settings.Load(in);
    }

    // The bytes of the first eight items of a record, the part a reader insists on.
    static int headLength(const CSettings& settings)
    {
        // The length is measured by writing the same items again rather than by a fixed number,
        // because the two strings vary. For the values of fillNonDefault it is 22 for window_size,
        // 7 for the next four items, 4 for the flag count, 13 for the flags and 36 for last_game,
        // 82 bytes in all.
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << settings.window_size << settings.currency << settings.date_format << settings.language
            << settings.show_assistant_gm << int32_t(settings.page_help.size());
        for (bool flag : settings.page_help)
            out << flag;
        out << settings.last_game;
        return data.size();
    }

private:
    bool m_trace = false;
    uint16_t m_face = 0;
    int32_t m_logo = 1;
};

// Every stored field away from its default.
void fillNonDefault(CSettings& s)
{
    // The skin is not stored; it is set here so that the round trip can show that it does not come
    // back.
    s.skin = QStringLiteral("night");
    s.windowed = false;
    // True at 0, 3 and 6 only: a mixed pattern shows flags that were shifted or all read alike.
    for (int i = 0; i < 8; ++i)
        s.highlight_filter[i] = (i % 3 == 0);
    // This equals the default, because loading turns the team colours on even when the record
    // holds false.
    s.team_colors = true;
    // The 250 milliseconds show whether the stored time keeps more than whole seconds.
    s.last_modified = QDateTime(QDate(2021, 11, 5), QTime(13, 45, 7, 250), Qt::UTC);
    s.version_major = 4;
    s.version_minor = -7;
    s.version_build = 35;
    s.metric_system = true;
    s.disable_player_popup = true;
    // Gives 100, 1100 and so on up to 6100: all different, so boxes read in the wrong order are
    // noticed, and all within 16 bits.
    for (int i = 0; i < 7; ++i)
        s.home_content[i] = uint16_t(100 + i * 1000);
    s.shader_mode = 2;
    s.clock_speed = 4;
    s.pbp_speed = 0;
    s.watch_mode = 5;
    s.spare_flag = true;
    s.always_caps = true;
    s.zoom_mode = 1;
    s.tactic_template_folder = QStringLiteral("/tactics");
    s.photofit_folder = QStringLiteral("/photofits");
    s.photo_folder = QStringLiteral("/photos \u00e9");
    s.spare_text = QStringLiteral("spare");
    s.enable_facegen = false;
    s.welcome_shown = true;
    s.rolling_saves = 7;
    s.rolling_save_slot = 3;
    s.home_shortlist = -5;
    s.window_size = QStringLiteral("Maximized");
    s.currency = 2;
    s.date_format = 1;
    // The list already has its 13 flags from the constructor; only the odd places stay true.
    for (int i = 0; i < s.page_help.size(); ++i)
        s.page_help[i] = (i % 2 == 1);
    s.show_assistant_gm = false;
    s.last_game = QStringLiteral("Harbor City 2031");
    s.language = 2;
}

// These defaults matter beyond a first start: a record that is cut short leaves them in place for
// the items it lacks, which the tests on cut records rely on.
TEST_F(SettingsRecordTest, ConstructorGivesTheInstallationDefaults)
{
    const CSettings s;
    EXPECT_EQ(s.skin, QStringLiteral("default"));
    EXPECT_TRUE(s.windowed);
    for (bool flag : s.highlight_filter)
        EXPECT_TRUE(flag);
    EXPECT_TRUE(s.team_colors);
    EXPECT_EQ(s.last_modified.date(), QDate(2014, 3, 4));
    EXPECT_EQ(s.last_modified.time(), QTime(0, 0));
    EXPECT_EQ(s.version_major + s.version_minor + s.version_build, 0);
    EXPECT_FALSE(s.metric_system);
    EXPECT_FALSE(s.disable_player_popup);
    for (uint16_t box : s.home_content)
        EXPECT_EQ(box, 0);
    EXPECT_EQ(s.shader_mode, 0);
    EXPECT_TRUE(s.style_normal.isEmpty());
    EXPECT_TRUE(s.style_goal_marker_text.isEmpty());
    EXPECT_EQ(s.clock_speed, 2);
    EXPECT_EQ(s.pbp_speed, 2);
    EXPECT_EQ(s.watch_mode, 4);
    EXPECT_FALSE(s.spare_flag);
    EXPECT_FALSE(s.always_caps);
    EXPECT_EQ(s.zoom_mode, 2);
    EXPECT_TRUE(s.tactic_template_folder.isEmpty());
    EXPECT_TRUE(s.photofit_folder.isEmpty());
    EXPECT_TRUE(s.photo_folder.isEmpty());
    EXPECT_TRUE(s.spare_text.isEmpty());
    EXPECT_TRUE(s.enable_facegen);
    EXPECT_FALSE(s.welcome_shown);
    EXPECT_EQ(s.rolling_saves, 2);
    EXPECT_EQ(s.rolling_save_slot, 1);
    EXPECT_EQ(s.home_shortlist, 0);
    EXPECT_EQ(s.window_size, QStringLiteral("1440 * 900"));
    EXPECT_EQ(s.currency, 0);
    EXPECT_EQ(s.date_format, 0);
    EXPECT_EQ(s.page_help, QList<bool>() << true << true << true << true << true << true << true << true << true
                                         << true << true << true << true);
    EXPECT_TRUE(s.show_assistant_gm);
    EXPECT_TRUE(s.last_game.isEmpty());
    EXPECT_EQ(s.language, 0);
}

// The file written by earlier runs must stay readable: the writer lays the items out in exactly this order.
TEST_F(SettingsRecordTest, SaveWritesTheItemsInTheStoredOrder)
{
    // The expected bytes are put together here item by item, without Save. A round trip alone
    // would still pass if Save and Load changed their order together, yet files already on disk
    // would then be misread.
    CSettings s;
    fillNonDefault(s);
    g_FaceRenderMode = 3;
    g_trace_mode = true;
    g_LogoCacheMode = 2;

    QByteArray expected;
    QDataStream e(&expected, QIODevice::WriteOnly);
    // The flags are preceded by their count as a 32-bit number, which the reader needs to find
    // where last_game starts.
    e << s.window_size << s.currency << s.date_format << s.language << s.show_assistant_gm << int32_t(13);
    for (bool flag : s.page_help)
        e << flag;
    e << s.last_game << s.windowed;
    for (bool flag : s.highlight_filter)
        e << flag;
    e << s.last_modified << s.version_major << s.version_minor << s.version_build << s.team_colors << s.metric_system;
    for (uint16_t box : s.home_content)
        e << box;
    // The literals 3, true and 2 after watch_mode are the face mode, trace flag and logo mode set
    // above. Neighbours of one type, such as photo_folder and photofit_folder, could be swapped
    // without any change in length, so only the comparison of bytes shows it.
    e << s.shader_mode << s.clock_speed << s.pbp_speed << s.watch_mode << uint16_t(3) << true << int32_t(2)
      << s.spare_flag << s.always_caps << true << s.enable_facegen << s.disable_player_popup
      << s.tactic_template_folder << s.photo_folder << s.photofit_folder << s.zoom_mode << s.spare_text
      << s.welcome_shown << s.rolling_saves << s.rolling_save_slot << s.home_shortlist;

    EXPECT_EQ(saved(s), expected);
}

TEST_F(SettingsRecordTest, EveryStoredFieldSurvivesARoundTrip)
{
    CSettings source;
    fillNonDefault(source);
    source.style_normal = QStringLiteral("QPushButton {}");
    g_FaceRenderMode = 2;
    g_trace_mode = true;
    g_LogoCacheMode = 0;
    const QByteArray data = saved(source);

    // The globals are moved away from the saved values before loading, so the checks at the end
    // can pass only if Load took them from the record.
    g_FaceRenderMode = 0;
    g_trace_mode = false;
    g_LogoCacheMode = 1;
    CSettings back;
    ASSERT_TRUE(load(back, data));

    EXPECT_EQ(back.windowed, source.windowed);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(back.highlight_filter[i], source.highlight_filter[i]) << i;
    EXPECT_EQ(back.last_modified, source.last_modified);
    EXPECT_EQ(back.version_major, 4);
    EXPECT_EQ(back.version_minor, -7);
    EXPECT_EQ(back.version_build, 35);
    EXPECT_TRUE(back.metric_system);
    EXPECT_TRUE(back.disable_player_popup);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(back.home_content[i], source.home_content[i]) << i;
    EXPECT_EQ(back.shader_mode, 2);
    EXPECT_EQ(back.clock_speed, 4);
    EXPECT_EQ(back.pbp_speed, 0);
    EXPECT_EQ(back.watch_mode, 5);
    EXPECT_TRUE(back.spare_flag);
    EXPECT_TRUE(back.always_caps);
    EXPECT_EQ(back.zoom_mode, 1);
    EXPECT_EQ(back.tactic_template_folder, source.tactic_template_folder);
    EXPECT_EQ(back.photofit_folder, source.photofit_folder);
    EXPECT_EQ(back.photo_folder, source.photo_folder);
    EXPECT_EQ(back.spare_text, source.spare_text);
    EXPECT_FALSE(back.enable_facegen);
    EXPECT_TRUE(back.welcome_shown);
    EXPECT_EQ(back.rolling_saves, 7);
    EXPECT_EQ(back.rolling_save_slot, 3);
    EXPECT_EQ(back.home_shortlist, -5);
    EXPECT_EQ(back.window_size, source.window_size);
    EXPECT_EQ(back.currency, 2);
    EXPECT_EQ(back.date_format, 1);
    EXPECT_EQ(back.page_help, source.page_help);
    EXPECT_FALSE(back.show_assistant_gm);
    EXPECT_EQ(back.last_game, source.last_game);
    EXPECT_EQ(back.language, 2);
    EXPECT_EQ(g_FaceRenderMode, 2);
    EXPECT_TRUE(g_trace_mode);
    EXPECT_EQ(g_LogoCacheMode, 0);
    // The skin is not part of the record, nor are the style texts: they come from the skin at every start.
    EXPECT_EQ(back.skin, QStringLiteral("default"));
    EXPECT_TRUE(back.style_normal.isEmpty());
}

TEST_F(SettingsRecordTest, EmptyRecordFailsAndKeepsEveryDefault)
{
    CSettings s;
    EXPECT_FALSE(load(s, QByteArray()));
    // Comparing the written records checks all stored fields at once. Both sides are written with
    // the same globals, so a difference can only come from the fields.
    EXPECT_EQ(saved(s), saved(CSettings()));
    EXPECT_EQ(s.window_size, QStringLiteral("1440 * 900"));
}

// A record cut inside its first eight items fails; what was read whole stays, the rest keeps its value.
TEST_F(SettingsRecordTest, RecordCutInsideTheHeadFailsKeepingWhatWasRead)
{
    CSettings source;
    fillNonDefault(source);
    const QByteArray data = saved(source);
    // A string is stored as a 4-byte length and 2 bytes for each UTF-16 unit: "Maximized" takes 4
    // + 2 * 9 = 22 bytes.
    const int windowSizeBytes = 4 + 2 * source.window_size.size();

    struct Case {
        int length;
        QString windowSize;
        uint16_t currency;
        uint16_t dateFormat;
    };
    // With 22 bytes for window_size the cuts fall at 3, 21, 22, 23, 24 and 26. At 23 only one of
    // the two bytes of currency is there, so it must stay 0 rather than take half a value; at 24
    // it is whole and reads 2, and at 26 date_format is whole too.
    const Case cases[] = {
        {3, QStringLiteral("1440 * 900"), 0, 0},                    // inside the length of window_size
        {windowSizeBytes - 1, QStringLiteral("1440 * 900"), 0, 0},  // inside its characters
        {windowSizeBytes, QStringLiteral("Maximized"), 0, 0},       // right after it
        {windowSizeBytes + 1, QStringLiteral("Maximized"), 0, 0},   // inside currency
        {windowSizeBytes + 2, QStringLiteral("Maximized"), 2, 0},
        {windowSizeBytes + 4, QStringLiteral("Maximized"), 2, 1},
    };
    for (const Case& c : cases) {
        CSettings s;
        EXPECT_FALSE(load(s, data.left(c.length))) << c.length;
        EXPECT_EQ(s.window_size, c.windowSize) << c.length;
        EXPECT_EQ(s.currency, c.currency) << c.length;
        EXPECT_EQ(s.date_format, c.dateFormat) << c.length;
        // The longest cut ends right after date_format, so the language and the assistant flag
        // keep their defaults in every case.
        EXPECT_EQ(s.language, 0) << c.length;
        EXPECT_TRUE(s.show_assistant_gm) << c.length;
    }

    CSettings s;
    // The text of last_game ends the head, so taking off 3 bytes leaves the flags before it whole.
    // The partly stored name must not be kept, not even its beginning.
    EXPECT_FALSE(load(s, data.left(headLength(source) - 3)));  // inside last_game
    EXPECT_EQ(s.page_help, source.page_help);
    EXPECT_TRUE(s.last_game.isEmpty());
}

TEST_F(SettingsRecordTest, RecordEndingAfterLastGameFailsAndOneByteMoreLoads)
{
    CSettings source;
    fillNonDefault(source);
    const QByteArray data = saved(source);
    const int head = headLength(source);

    CSettings cut;
    // All eight items are whole here, but a record that stops at this point still counts as a
    // failure.
    EXPECT_FALSE(load(cut, data.left(head)));
    EXPECT_EQ(cut.last_game, source.last_game);
    EXPECT_TRUE(cut.windowed);

    // One byte more holds the display mode and nothing after it: the record is short, so it is damaged, and the
    // items it lacks keep the program's defaults, not zero, false or empty.
    CSettings oneMore;
    EXPECT_FALSE(load(oneMore, data.left(head + 1)));
    EXPECT_EQ(oneMore.last_game, source.last_game);
    // The source holds false and the default is true, so false proves that the single extra byte
    // was read.
    EXPECT_FALSE(oneMore.windowed);
    const CSettings defaults;
    EXPECT_TRUE(oneMore.highlight_filter[0]);
    EXPECT_TRUE(oneMore.enable_facegen);
    EXPECT_EQ(oneMore.rolling_saves, defaults.rolling_saves);
    EXPECT_EQ(oneMore.watch_mode, defaults.watch_mode);
    // Zero is a valid logo mode, so a missing item read as zero would change the setting
    // unnoticed; the 1 from SetUp has to stay.
    EXPECT_EQ(g_LogoCacheMode, 1);
}

// A record cut anywhere after its head, as a half-written file leaves it, reports damage; what it held is read and
// the rest keeps the defaults. The whole record loads.
TEST_F(SettingsRecordTest, RecordCutAfterItsHeadIsDamagedAndKeepsTheDefaultsOfWhatItLacks)
{
    CSettings source;
    fillNonDefault(source);
    const QByteArray data = saved(source);
    const int head = headLength(source);
    const CSettings defaults;
    // The bound leaves out the whole record, which must load. Steps of 3 make the cuts fall at
    // varying places, inside items as well as between them.
    for (int length = head + 1; length < data.size(); length += 3) {
        SCOPED_TRACE(length);
        CSettings cut;
        EXPECT_FALSE(load(cut, data.left(length)));
        EXPECT_EQ(cut.last_game, source.last_game);
        // The last items of the record are never read from a cut one.
        EXPECT_EQ(cut.home_shortlist, defaults.home_shortlist);
        // Depending on the cut, an item was either read whole or not reached. The two permitted
        // values are 2 or 7 here, 2 or 1 for the zoom and 4 or 5 for the watch mode, so a zero
        // from a failed read fits none of them.
        EXPECT_TRUE(cut.rolling_saves == defaults.rolling_saves || cut.rolling_saves == source.rolling_saves);
        EXPECT_TRUE(cut.zoom_mode == defaults.zoom_mode || cut.zoom_mode == source.zoom_mode);
        EXPECT_TRUE(cut.watch_mode == defaults.watch_mode || cut.watch_mode == source.watch_mode);
    }
    CSettings whole;
    EXPECT_TRUE(load(whole, data));
    EXPECT_EQ(whole.home_shortlist, source.home_shortlist);
    EXPECT_EQ(whole.rolling_saves, source.rolling_saves);
}

TEST_F(SettingsRecordTest, StoredTeamColoursOffComeBackOn)
{
    CSettings source;
    source.team_colors = false;
    CSettings back;
    // Both sides are off before loading, so the true checked below can only come from Load itself.
    back.team_colors = false;
    ASSERT_TRUE(load(back, saved(source)));
    EXPECT_TRUE(back.team_colors);
}

TEST_F(SettingsRecordTest, LogoCacheModeKeepsZeroAndTwoAndTurnsAnythingElseIntoOne)
{
    const struct {
        int32_t stored;
        int32_t loaded;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {7, 1}, {-1, 1}, {INT32_MAX, 1}};
    for (const auto& c : cases) {
        g_LogoCacheMode = c.stored;
        const QByteArray data = saved(CSettings());
        // No case expects -99, so a Load that left the global alone would fail in each of them.
        g_LogoCacheMode = -99;
        CSettings back;
        ASSERT_TRUE(load(back, data));
        EXPECT_EQ(g_LogoCacheMode, c.loaded) << c.stored;
    }
}

// The outcome is the stored flag or the switch, whichever is on: loading may turn tracing on but
// never off.
TEST_F(SettingsRecordTest, StoredTraceFlagCannotSwitchOffTracingThatASwitchTurnedOn)
{
    const struct {
        bool switchOn;
        bool stored;
        bool after;
    } cases[] = {{true, false, true}, {true, true, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        // The one global plays two parts: first it is the flag that Save stores, then it is reset
        // to stand for the switch given at the start, before Load runs.
        g_trace_mode = c.stored;
        const QByteArray data = saved(CSettings());
        g_trace_mode = c.switchOn;
        CSettings back;
        ASSERT_TRUE(load(back, data));
        EXPECT_EQ(g_trace_mode, c.after) << c.switchOn << c.stored;
    }
    g_trace_mode = false;
}

TEST_F(SettingsRecordTest, PageHelpTakesTheFirstThirteenFlagsAndSkipsTheRest)
{
    // More flags than the dialog knows: the first 13 are taken, the others skipped, and the items after them
    // still line up.
    CSettings many;
    fillNonDefault(many);
    many.page_help.clear();
    // The seven extra flags are all true, so each leaves a non-zero byte. If the reader stopped
    // after 13 flags without skipping them, those bytes would be taken for the length of
    // last_game.
    for (int i = 0; i < 20; ++i)
        many.page_help.append(i < 13 ? (i % 3 == 0) : true);
    CSettings back;
    ASSERT_TRUE(load(back, saved(many)));
    ASSERT_EQ(back.page_help.size(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(back.page_help[i], i % 3 == 0) << i;
    // last_game follows the flags directly and home_shortlist closes the record, so the two
    // together show that the reader is still in step from there to the end.
    EXPECT_EQ(back.last_game, many.last_game);
    EXPECT_EQ(back.home_shortlist, -5);

    // Fewer flags: the ones not in the record keep their values.
    CSettings few;
    // The record is complete with a count of 5. The target's first five flags turn false and
    // places 5 to 12 keep the true they had; the list must not shrink to five.
    few.page_help = QList<bool>() << false << false << false << false << false;
    CSettings target;
    ASSERT_TRUE(load(target, saved(few)));
    ASSERT_EQ(target.page_help.size(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(target.page_help[i], i >= 5) << i;
}

// A damaged flag count must neither hang the reader nor make it invent flags.
TEST_F(SettingsRecordTest, HugePageHelpCountFailsQuickly)
{
    CSettings source;
    QByteArray data = saved(source);
    // Position of the flag count: the window size, then three 2-byte items and the one-byte
    // assistant flag. With the default "1440 * 900" that is 4 + 20 + 7 = 31.
    const int countAt = 4 + 2 * source.window_size.size() + 2 + 2 + 2 + 1;
    QByteArray huge;
    QDataStream(&huge, QIODevice::WriteOnly) << int32_t(2000000000);
    // Replaces exactly the 4 bytes of the count, so the rest of the record stays where it was. The
    // count now claims two billion flags while only 13 are there, and the reader has to give up
    // once the data ends.
    data.replace(countAt, 4, huge);
    CSettings back;
    EXPECT_FALSE(load(back, data));
    EXPECT_EQ(back.window_size, source.window_size);
}

TEST_F(SettingsRecordTest, StyleTextsComeFromTheLinesThatHoldTheirKeys)
{
    CSettings s;
    // No line below holds this key, so its text must survive: SetStyleTexts replaces the styles it
    // finds and does not clear the others first.
    s.style_pbp = QStringLiteral("kept");
    // Some keys begin with another key, such as style_normal and style_normal_no_team, or
    // style_goal_marker and style_goal_marker_text. A line with the longer key must not end up in
    // the style of the shorter one, even when it comes later in the list.
    const QStringList lines = {
        QStringLiteral("style_normal = QPushButton { color: [TEXTCOLOR]; }"),
        QStringLiteral("# a comment without a key"),
        QStringLiteral("style_normal_no_team = QPushButton { border: 0; }"),
        QStringLiteral("  style_goal_marker = QLabel { }"),
        QStringLiteral("style_goal_marker_text = QLabel { font: [%FONTNAME]; }"),
        QStringLiteral("style_upper_area_menu = first"),
        QStringLiteral("style_upper_area_menu = second STYLE_UPPER_AREA_MENU = tail"),
        QStringLiteral("Style_Active = wrong case is no key"),
    };
    s.SetStyleTexts(lines);
    EXPECT_EQ(s.style_normal, QStringLiteral("QPushButton { color: [TEXTCOLOR]; }"));
    EXPECT_EQ(s.style_normal_no_team, QStringLiteral("QPushButton { border: 0; }"));
    // Only the key and its equals sign are taken out of the line, so the two spaces that stood
    // before the key remain in the text.
    EXPECT_EQ(s.style_goal_marker, QStringLiteral("  QLabel { }"));
    EXPECT_EQ(s.style_goal_marker_text, QStringLiteral("QLabel { font: [%FONTNAME]; }"));
    // The last line with a key wins; every spelling of the key on it is removed.
    EXPECT_EQ(s.style_upper_area_menu, QStringLiteral("second tail"));
    // A line is found by its key in exact case, so "Style_Active" sets nothing, although the
    // removal on a line already found ignores case.
    EXPECT_TRUE(s.style_active.isEmpty());
    // The shorter key style_upper_area_menu is on two lines, but neither may fill the style with
    // the longer name.
    EXPECT_TRUE(s.style_upper_area_menu_quick.isEmpty());
    EXPECT_EQ(s.style_pbp, QStringLiteral("kept"));
}

}  // namespace
