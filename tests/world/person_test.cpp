// Tests of CPerson: names and links, ages, texts, contentment, random birth dates and the stream pieces.
#include "database/database.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "world/city.h"
#include "foundation/random_generator.h"
#include "world/face_data.h"
#include "world/name_table.h"
#include "world/person.h"
#include "world/person_services.h"
#include "foundation/settings.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The name entries are members declared before the person, so they are built first and destroyed
// last, and the addresses given to the setters stay good for the person's whole life.
struct NamedPerson {
    NameEntry first;
    NameEntry last;
    CPerson person;
    NamedPerson(const QString& f, const QString& l)
    {
        first.name = f;
        first.id = 3;
        last.name = l;
        last.id = 4;
        person.SetFirstName(&first);
        person.SetLastName(&last);
    }
};

// testToday takes no argument, so the date it reports has to sit in a variable outside it.
// WorldDate writes it here before a test asks for an age.
QDate g_testToday(2017, 8, 15);
QDate testToday() { return g_testToday; }

// Installs the current-date hook for the length of a scope. The destructor sets the hook to null
// and does not bring back an earlier one, so two of these must not overlap.
class WorldDate
{
public:
    explicit WorldDate(const QDate& d)
    {
        g_testToday = d;
        g_PersonWorldServices.currentDate = &testToday;
    }
    ~WorldDate() { g_PersonWorldServices.currentDate = nullptr; }
};

// Makes its own settings object the global one while it lives. The global pointer refers to a
// member, so it has to be cleared when this object goes; an earlier pointer is not restored.
class MetricSetting
{
public:
    explicit MetricSetting(bool metric)
    {
        g_CSettings = &m_settings;
        m_settings.metric_system = metric;
    }
    ~MetricSetting() { g_CSettings = nullptr; }

private:
    CSettings m_settings;
};

}  // namespace

TEST(Person, ConstructorDefaults)
{
    CPerson p;
    EXPECT_EQ(p.firstNameId, -1);
    // HeightAndWeightTexts builds on these two defaults: 190 becomes "190 lbs" and 71 becomes
    // 5'11''.
    EXPECT_EQ(p.weight, 190);
    EXPECT_EQ(p.height, 71);
    EXPECT_EQ(p.birthDate, QDate(1975, 5, 14));
    EXPECT_EQ(p.nation, 9999);
    EXPECT_EQ(p.thirdNation, 9999);
    EXPECT_EQ(p.happiness, 80);
    EXPECT_EQ(p.faceEthnicity, 4);
    EXPECT_EQ(p.face, nullptr);
}

TEST(Person, NamesAndShortForms)
{
    CPerson nameless;
    // The blank between the names and the point after the initial are written even when both names
    // are empty, so what remains is the bare separators.
    EXPECT_EQ(nameless.GetFullName(), QStringLiteral(" "));
    EXPECT_EQ(nameless.GetShortName(), QStringLiteral(". "));
    EXPECT_TRUE(nameless.GetNickName().isEmpty());

    NamedPerson p(QStringLiteral("Jim"), QStringLiteral("Smith"));
    EXPECT_EQ(p.person.GetFullName(), QStringLiteral("Jim Smith"));
    EXPECT_EQ(p.person.GetShortName(), QStringLiteral("J. Smith"));
    EXPECT_EQ(p.person.firstNameId, 3);
}

TEST(Person, LinkPrefixesAndStyles)
{
    NamedPerson p(QStringLiteral("Jim"), QStringLiteral("Smith"));
    p.person.id = 12;
    // Job -1 links to the player pages and job 2 to the personal pages, where LINK_CAREER does not
    // change the address. LINK_RETIRED adds its suffix in both cases. For the colour, gold wins
    // over grey and grey over the retired tint: the fifth row sets gold and grey together and
    // comes out gold. Without LINK_FULL_NAME the short form of the name is shown.
    struct Case {
        int job;
        uint32_t flags;
        const char* expected;
    } cases[] = {
        {-1, LINK_FULL_NAME, "<a href=player#12 style=\"color: #3EC6EF;text-decoration:none\">Jim Smith</a>"},
        {-1, LINK_CAREER, "<a href=player_career#12 style=\"color: #3EC6EF;text-decoration:none\">J. Smith</a>"},
        {-1, LINK_CAREER | LINK_RETIRED,
         "<a href=player_career_retired#12 style=\"color: #6FD0FC;text-decoration:none\">J. Smith</a>"},
        {-1, LINK_RETIRED | LINK_GREY, "<a href=player_retired#12 style=\"color: #999999;text-decoration:none\">J. Smith</a>"},
        {2, LINK_GOLD | LINK_GREY | LINK_CAREER,
         "<a href=personal#12 style=\"color: #d6bd00;text-decoration:none\">J. Smith</a>"},
        {2, LINK_RETIRED, "<a href=personal_retired#12 style=\"color: #6FD0FC;text-decoration:none\">J. Smith</a>"},
    };
    for (const Case& c : cases) {
        p.person.job = c.job;
        EXPECT_EQ(p.person.GetLinkHtml(c.flags), QString::fromLatin1(c.expected)) << c.flags;
    }
    // Passing true picks the retired address, but the colour stays the normal one, unlike
    // GetLinkHtml with LINK_RETIRED.
    p.person.job = 4;
    EXPECT_EQ(p.person.GetLastNameLinkHtml(true),
              QStringLiteral("<a href=personal_retired#12 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">Smith</a>"));
    p.person.job = -1;
    EXPECT_EQ(p.person.GetFirstNameLinkHtml(false),
              QStringLiteral("<a href=player#12 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">Jim</a>"));
}

TEST(Person, LinkResultsLiveInARingOfFive)
{
    NamedPerson p(QStringLiteral("Jim"), QStringLiteral("Smith"));
    // The addresses are kept, not copies of the text, because the test is about which storage a
    // call returns. The sixth call comes round to the slot of the first, so results[0] now reads
    // id 5 while results[1] still reads id 1. A caller that needs a link for longer than the next
    // four calls must copy it.
    const QString* results[6];
    for (int i = 0; i < 6; ++i) {
        p.person.id = i;
        results[i] = &p.person.GetLinkHtml(0);
    }
    EXPECT_EQ(results[5], results[0]);
    // The blank after the number closes the id, so "#5 " could not match an id such as 50.
    EXPECT_TRUE(results[0]->contains(QStringLiteral("#5 ")));
    EXPECT_TRUE(results[1]->contains(QStringLiteral("#1 ")));
    EXPECT_NE(results[4], results[0]);
}

TEST(Person, AgesOnDates)
{
    CPerson leap;
    leap.birthDate = QDate(2000, 2, 29);
    // Someone born on 29 February has not had the birthday by 28 February of a common year; the
    // age goes up on 1 March.
    EXPECT_EQ(leap.GetAgeAt(QDate(2001, 2, 28)), 0);
    EXPECT_EQ(leap.GetAgeAt(QDate(2001, 3, 1)), 1);

    // The difference in years is 20 in these three rows. A birth month before month 9 adds one, so
    // March gives 21, while 30 September and 1 October stay at 20: the month decides, not the day.
    struct Case {
        QDate birth;
        int expected;
    } seasons[] = {{QDate(1990, 3, 10), 21}, {QDate(1990, 10, 1), 20}, {QDate(1990, 9, 30), 20}};
    for (const Case& c : seasons) {
        CPerson p;
        p.birthDate = c.birth;
        EXPECT_EQ(p.GetAgeForSeason(2010, 9), c.expected) << c.birth.toString().toStdString();
    }

    WorldDate today(QDate(2017, 8, 15));
    CPerson p;
    p.birthDate = QDate(1990, 9, 15);
    // On 15 August 2017 the birthday of 15 September is still a month away, so the exact age is
    // 26. The September 15 and current-year variants already count it and give 27.
    EXPECT_EQ(p.GetAge(), 26);
    EXPECT_EQ(p.GetAgeAtSeptember15(2017), 27);
    EXPECT_EQ(p.GetAgeByCurrentYear(), 27);
    EXPECT_EQ(p.GetAgeByYear(2000), 10);
    EXPECT_EQ(p.GetBirthYear(), 1990);
    EXPECT_EQ(p.GetAgeText(), QStringLiteral("Age 26"));
    // 9,831 days / 30.5 = 322.3
    EXPECT_EQ(p.GetAgeInMonths(), 322);

    // A birth date after today is age 0, never a 16-bit value wrapped to near 65,535.
    const struct {
        QDate birth;
        int years;
        int months;
        int byYear2000;
    } edges[] = {
        {QDate(2017, 8, 15), 0, 0, 0},
        {QDate(2017, 8, 16), 0, 0, 0},
        {QDate(2018, 1, 1), 0, 0, 0},
        {QDate(2150, 1, 1), 0, 0, 0},
        {QDate(1999, 8, 15), 18, 216, 1},
    };
    for (const auto& edge : edges) {
        CPerson q;
        q.birthDate = edge.birth;
        EXPECT_EQ(q.GetAge(), edge.years) << edge.birth.toString().toStdString();
        // Months are rounded to the nearest, not cut off: 15 August 1999 to 15 August 2017 is
        // 6,575 days, and 6,575 / 30.5 = 215.6 gives 216.
        EXPECT_EQ(q.GetAgeInMonths(), edge.months) << edge.birth.toString().toStdString();
        // This variant looks at years alone: 2000 - 1999 = 1, and birth years after 2000 stop at 0
        // instead of going negative.
        EXPECT_EQ(q.GetAgeByYear(2000), edge.byYear2000) << edge.birth.toString().toStdString();
    }
}

TEST(Person, HeightAndWeightTexts)
{
    CPerson p;
    {
        // The inner block ends this setting before the metric one is built; otherwise its
        // destructor would clear the pointer the second one had set.
        MetricSetting imperial(false);
        EXPECT_EQ(p.GetHeightText(), QStringLiteral("5'11''"));
        EXPECT_EQ(p.GetWeightText(), QStringLiteral("190 lbs"));
    }
    {
        MetricSetting metric(true);
        // 71 inches * 2.54 = 180.3 gives 180, and 190 pounds is about 86.2 kg. The 72 inches below
        // make 182.9 and give 183, which shows that the result is rounded.
        EXPECT_EQ(p.GetHeightText(), QStringLiteral("180 cm"));
        EXPECT_EQ(p.GetWeightText(), QStringLiteral("86 kg"));
        p.height = 72;
        p.weight = 0;
        EXPECT_EQ(p.GetHeightText(), QStringLiteral("183 cm"));
        EXPECT_EQ(p.GetWeightText(), QStringLiteral("0 kg"));
    }
    // Without a settings object the texts are imperial.
    p.height = 72;
    EXPECT_EQ(p.GetHeightText(), QStringLiteral("6'0''"));
}

TEST(Person, HappinessWordsAndMoodIcons)
{
    // The rows stand at the edges of the bands, so moving a limit by one breaks a row. The words
    // are coarser than the icons: "Very Happy" starts at 85 and covers two icons, which part at
    // 95, and "Angry" covers the two lowest, which part at 5.
    struct Case {
        int happiness;
        const char* word;
        const char* icon;
    } cases[] = {
        {100, "Very Happy", "player_mood_great"}, {95, "Very Happy", "player_mood_great"},
        {94, "Very Happy", "player_mood_very_good"}, {85, "Very Happy", "player_mood_very_good"},
        {84, "Happy", "player_mood_good"}, {65, "Happy", "player_mood_good"},
        {64, "Okay", "player_mood_undecided"}, {35, "Okay", "player_mood_undecided"},
        {34, "Unhappy", "player_mood_unhappy"}, {15, "Unhappy", "player_mood_unhappy"},
        {14, "Angry", "player_mood_very_unhappy"}, {5, "Angry", "player_mood_very_unhappy"},
        {4, "Angry", "player_mood_angry"},
    };
    CPerson p;
    for (const Case& c : cases) {
        p.happiness = c.happiness;
        EXPECT_EQ(p.GetHappinessText(), QString::fromLatin1(c.word)) << c.happiness;
        EXPECT_EQ(moodIconNameForHappiness(c.happiness), QString::fromLatin1(c.icon)) << c.happiness;
    }
    // Scores run on a much shorter scale than happiness: 17 already gives the top icon, which
    // happiness reaches at 95.
    const std::pair<int, const char*> scores[] = {{17, "player_mood_great"}, {16, "player_mood_very_good"},
                                                  {12, "player_mood_good"}, {9, "player_mood_undecided"},
                                                  {7, "player_mood_undecided"}, {5, "player_mood_unhappy"},
                                                  {3, "player_mood_very_unhappy"}, {2, "player_mood_angry"}};
    for (const auto& s : scores)
        EXPECT_EQ(moodIconNameForScore(s.first), QString::fromLatin1(s.second)) << s.first;
    EXPECT_TRUE(moodIconPath(QStringLiteral("player_mood_good"))
                    .endsWith(QStringLiteral("/skins/default/icons/player_mood_good.png")));
    EXPECT_TRUE(p.GetMoodIcon().isNull());  // no skin folder in the tests
}

TEST(Person, JobTextsAndContentment)
{
    CPerson p;
    const std::pair<int, const char*> jobs[] = {{-1, "Player"}, {0, "GM / Head Coach"}, {3, "Team Owner"},
                                                {7, "Trainer"}, {8, ""}, {-2, ""}};
    for (const auto& j : jobs) {
        p.job = j.first;
        EXPECT_EQ(p.GetJobText(), QString::fromLatin1(j.second)) << j.first;
    }
    p.contentment = 10;
    // 10 - 15 would be -5 and is held at 0; 95 + 15 below would be 110 and is held at 100.
    p.ChangeContentment(-15);
    EXPECT_EQ(p.contentment, 0);
    p.contentment = 95;
    p.ChangeContentment(15);
    EXPECT_EQ(p.contentment, 100);
    // The change starts from the held value: 100 - 30 = 70. Had the surplus of 110 been kept, this
    // would be 80.
    p.ChangeContentment(-30);
    EXPECT_EQ(p.contentment, 70);
}

TEST(Person, RandomBirthDateGivesTheAgeOrOneLess)
{
    WorldDate today(QDate(2017, 8, 15));
    // A fixed seed, followed by reload, makes the 200 drawn dates the same on each run.
    g_Random.seed(4711);
    g_Random.reload();
    for (int i = 0; i < 200; ++i) {
        CPerson p;
        p.SetRandomBirthDate(25);
        ASSERT_TRUE(p.birthDate.isValid());
        // The year is fixed at 2017 - 25 = 1992 and the day within it varies. A birthday up to 15
        // August gives age 25, a later one 24.
        EXPECT_EQ(p.birthDate.year(), 1992);
        EXPECT_TRUE(p.GetAge() == 25 || p.GetAge() == 24);
    }
}

TEST(PersonStream, PiecesRoundTrip)
{
    // Starting from an empty table makes the ids 0 to 2 equal to the positions of the entries.
    clearNameTable();
    for (int i = 0; i < 3; ++i) {
        auto* e = new NameEntry;
        e->name = QStringLiteral("N%1").arg(i);
        e->id = i;
        g_NameTable.append(e);
    }
    CPerson p;
    p.firstNameId = 2;
    p.lastNameId = 1;
    p.nickNameId = 7;  // not in the table
    p.birthDate = QDate(1988, 12, 31);
    p.pictureStatus = 2;
    p.pictureSource = 3;
    p.pictureLocked = true;
    p.faceEthnicity = 5;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        p.SaveNameIds(out);
        p.SaveBirthDate(out);
        p.SavePictureFields(out);
    }
    CPerson q;
    QDataStream in(bytes);
    // The stream carries no field names, so the pieces must be loaded in the order in which they
    // were saved.
    q.LoadNameIds(in);
    q.LoadBirthDate(in);
    q.LoadPictureFields(in);
    EXPECT_EQ(q.GetFullName(), QStringLiteral("N2 N1"));
    // An id without an entry in the table is kept as a number, while the pointer stays null.
    EXPECT_EQ(q.nickNameId, 7);
    EXPECT_EQ(q.nickName, nullptr);
    EXPECT_EQ(q.birthDate, p.birthDate);
    EXPECT_EQ(q.pictureStatus, 2);
    EXPECT_EQ(q.pictureSource, 3);
    EXPECT_TRUE(q.pictureLocked);
    EXPECT_EQ(q.faceEthnicity, 5);
    clearNameTable();
}

TEST(PersonStream, ShortStreamReadsZero)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int32_t(1999);
    }
    CPerson p;
    // Set to true first, so that the false expected below has to come from the load.
    p.pictureLocked = true;
    // The stream ends after one 32-bit number. QDataStream gives 0 or false for reads past the
    // end, so the date lacks parts and is not valid, and the picture fields are overwritten with
    // zeros.
    QDataStream in(bytes);
    p.LoadBirthDate(in);
    p.LoadPictureFields(in);
    EXPECT_FALSE(p.birthDate.isValid());
    EXPECT_EQ(p.pictureStatus, 0);
    EXPECT_FALSE(p.pictureLocked);
    EXPECT_EQ(p.faceEthnicity, 0);
}

TEST(PersonStream, ChangedFaceGroupMarksPicturesOutdated)
{
    // Pictures become outdated when a held value other than 0 is replaced by a different one, as 4
    // by 2. A held 0 counts as not set yet, so loading 2 over it marks nothing, and neither does
    // an equal value.
    struct Case {
        int held;
        uint8_t stored;
        bool outdated;
    } cases[] = {{4, 2, true}, {0, 2, false}, {3, 3, false}};
    for (const Case& c : cases) {
        CPerson p;
        p.faceEthnicity = c.held;
        p.SetFace(new FaceData(0, -1));
        // Both marks are cleared first, so a mark found after the load was set by the load.
        p.face->homePictureOutdated = false;
        p.face->awayPictureOutdated = false;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Written by hand in the order LoadPictureFields reads: status, source, the locked
            // flag, then faceEthnicity. The types matter, since a wider number would shift the
            // fields after it.
            out << uint8_t(2) << uint8_t(1) << false << c.stored;
        }
        QDataStream in(bytes);
        p.LoadPictureFields(in);
        EXPECT_EQ(p.face->homePictureOutdated, c.outdated) << c.held;
        EXPECT_EQ(p.face->awayPictureOutdated, c.outdated) << c.held;
        EXPECT_EQ(p.faceEthnicity, c.stored);
    }
}

namespace {

// Works as MetricSetting does and uses the same global pointer, so the two must not be alive
// together, nor two of this kind.
class DateFormatSetting
{
public:
    explicit DateFormatSetting(uint16_t format)
    {
        g_CSettings = &m_settings;
        m_settings.date_format = format;
    }
    ~DateFormatSetting() { g_CSettings = nullptr; }

private:
    CSettings m_settings;
};

}  // namespace

TEST(Person, BirthDateTextFollowsTheDateFormat)
{
    CPerson p;  // born 14 May 1975
    struct Case {
        uint16_t format;
        const char* text;
    };
    const Case cases[] = {{0, "May 14th, 1975"}, {2, ""}};
    for (const Case& c : cases) {
        DateFormatSetting setting(c.format);
        EXPECT_EQ(p.GetBirthDateText(), QString::fromLatin1(c.text)) << c.format;
    }
    // Built after the loop, whose own settings are gone by then. The month between the two checked
    // ends of the text is left open.
    DateFormatSetting dayFirst(1);
    EXPECT_TRUE(p.GetBirthDateText().startsWith(QStringLiteral("14. "))) << p.GetBirthDateText().toStdString();
    EXPECT_TRUE(p.GetBirthDateText().endsWith(QStringLiteral(", 1975")));
}

TEST(Person, BirthCityNameIsUnknownOutsideTheCityListAndReachesTheTextEngine)
{
    auto* city = new City;
    city->name = QStringLiteral("Port Alder");
    // Taken before the append, so it is the new city's index even if the list already holds
    // others, and at + 1 is the first index past the end.
    const int32_t at = g_CityList.size();
    g_CityList.append(city);
    CPerson p;
    struct Case {
        int32_t index;
        QString name;
    };
    const Case cases[] = {{at, QStringLiteral("Port Alder")},
                          {-1, QStringLiteral("Unknown")},
                          {at + 1, QStringLiteral("Unknown")},
                          {1 << 30, QStringLiteral("Unknown")}};
    // Results are values: each one stays as it was after later calls.
    QList<QString> names;
    for (const Case& c : cases) {
        p.birthCity = c.index;
        names.append(p.GetBirthCityName());
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(names.at(i), cases[i].name) << cases[i].index;

    // Emptied first, so a hook found after the DATABASE is built was installed by it.
    g_TextWorldHooks.birthCityName = nullptr;
    {
        DATABASE db{QString()};  // a new game object installs the person hooks of the text engine
        // An ASSERT, because the lines below call the hook and must not run if it is empty.
        ASSERT_TRUE(bool(g_TextWorldHooks.birthCityName));
        p.birthCity = at;
        EXPECT_EQ(g_TextWorldHooks.birthCityName(&p), QStringLiteral("Port Alder"));
        EXPECT_EQ(g_TextWorldHooks.birthCityName(nullptr), QString());
    }
    // Taken out of the global list before the delete, so the list does not keep a dangling pointer
    // for later tests.
    g_CityList.removeAll(city);
    delete city;
}
