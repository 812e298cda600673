// Tests of the staff member's display words, name with nickname and the top bar's two links.
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/scoped_globals.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <gtest/gtest.h>

namespace {

// Checks the display strings of a staff member by writing raw field values and comparing the
// returned text exactly. A fresh member with a known job, salary and name, but no club or national
// team, is set up before each test, and the tests then change just the fields they are about. Team
// names are found through the global team lists, which a test fills itself and the teardown
// empties again, so no team leaks into the next test.
class PersonalTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_staff.id = 12;
        m_staff.birthDate = QDate(1970, 3, 1);
        m_staff.job = JOB_GENERAL_MANAGER;
        m_staff.salary = 250000;
        m_staff.teamId = -1;
        m_staff.nationalTeamId = -1;
        m_staff.SetFirstName(name(QStringLiteral("Angus")));
        m_staff.SetLastName(name(QStringLiteral("MacDonald")));
    }
    void TearDown() override
    {
        // The lists only point at teams that were locals of the test body and are already gone
        // here, so they are cleared without deleting. The name entries are heap objects made by
        // name(), so they are deleted.
        g_TeamList.clear();
        g_NationalTeamList.clear();
        qDeleteAll(m_names);
    }
    // The returned entry belongs to m_names and lives until TearDown; callers must not delete it.
    NameEntry* name(const QString& text)
    {
        m_names << new NameEntry;
        m_names.last()->name = text;
        return m_names.last();
    }

    rkv_test::ScopedSettings m_settings;
    QList<NameEntry*> m_names;
    CPersonal m_staff;
};

TEST_F(PersonalTextsTest, PreferencePatienceAndConfidenceWords)
{
    const char* const physical[] = {"Very Physical", "Physical", "Balanced", "Non-physical", "Very Non-Physical", ""};
    const char* const offensive[] = {"Very Defensive", "Defensive", "Standard", "Offensive", "Very Offensive", ""};
    for (uint16_t value = 0; value < 6; ++value) {
        m_staff.physicalPreference = value;
        m_staff.offensivePreference = value;
        EXPECT_EQ(m_staff.GetPhysicalPreferenceText(), QString::fromLatin1(physical[value])) << value;
        EXPECT_EQ(m_staff.GetOffensivePreferenceText(), QString::fromLatin1(offensive[value])) << value;
    }
    // The largest uint16_t value must not be used as an index into the words. QString() equals any
    // empty string, so a null or an empty answer passes.
    m_staff.physicalPreference = 65535;
    EXPECT_EQ(m_staff.GetPhysicalPreferenceText(), QString());

    struct Word { uint16_t value; const char* word; };
    const Word patience[] = {{0, "Not At All"}, {1, "Not At All"}, {2, "Very Low"},     {5, "Low"},
                             {6, "Below Average"}, {9, "Average"}, {10, "Above Average"}, {13, "High"},
                             {15, "Very High"},  {16, "Extremely High"}, {17, "Extremely High"},   {18, "Excessive"},
                             {65535, "Excessive"}};
    for (const Word& w : patience) {
        m_staff.patience = w.value;
        m_staff.financialPatience = uint16_t(w.value == 0 ? 18 : 0);  // the other kind says something else
        EXPECT_EQ(m_staff.GetPatienceText(false), QString::fromLatin1(w.word)) << w.value;
        // The swap puts the tested value in the financial field and the decoy in the other, so one
        // table covers both flags: 5 must read "Low" from either field.
        std::swap(m_staff.patience, m_staff.financialPatience);
        EXPECT_EQ(m_staff.GetPatienceText(true), QString::fromLatin1(w.word)) << w.value;
    }

    // Both edges of neighbouring bands are listed, such as 9 and 10 or 89 and 90, so a limit moved
    // by one fails. The last band has no upper end: 400 still reads "Very High".
    const Word confidence[] = {{0, "Very Low"},       {9, "Very Low"},  {10, "Low"},      {24, "Low"},
                               {25, "Below Average"}, {44, "Below Average"}, {45, "Average"}, {64, "Average"},
                               {65, "Above Average"}, {79, "Above Average"}, {80, "High"},   {89, "High"},
                               {90, "Very High"},     {100, "Very High"}, {400, "Very High"}};
    for (const Word& w : confidence) {
        m_staff.confidence = w.value;
        EXPECT_EQ(m_staff.GetConfidenceText(), QString::fromLatin1(w.word)) << w.value;
    }
}

TEST_F(PersonalTextsTest, NameWithNicknameAndTheTopBarNameLink)
{
    EXPECT_EQ(m_staff.GetNameWithNickname(), QStringLiteral("Angus MacDonald"));
    m_staff.SetNickName(name(QStringLiteral("Gus")));
    EXPECT_EQ(m_staff.GetNameWithNickname(), QStringLiteral("Angus \"Gus\" MacDonald"));

    // The nickname set above must not show up here, and the capitals keep the small "ac" of the
    // surname prefix.
    EXPECT_EQ(m_staff.GetTopBarNameLink(),
              QStringLiteral("<a href=personal#12 style=\"color: #FEFEF4; font-family: Roboto; font-size: 30px;"
                             "text-decoration:none;\">ANGUS MacDONALD</a>"));
}

TEST_F(PersonalTextsTest, TopBarInfoLinkNamesJobTeamAgeAndSalary)
{
    CTeam club;
    club.id = 0;
    club.name = QStringLiteral("Harbour City");
    club.nickname = QStringLiteral("Pilots");
    CTeam national;
    national.name = QStringLiteral("Sweden");
    g_TeamList << &club;
    g_NationalTeamList << &national;
    const QString money = moneyToString(250000);

    struct Case { int club; int national; QString team; };
    // The link carries the stored club id even when no club matches: the last case expects
    // teamInfo#7 beside "UNEMPLOYED", and a national team alone gives teamInfo#-1.
    const Case cases[] = {
        {-1, -1, QStringLiteral("UNEMPLOYED")},
        {0, -1, club.GetFullName(-1)},
        {-1, 0, QStringLiteral("Team ") + national.GetFullName(-1)},
        {0, 0, club.GetFullName(-1) + QStringLiteral(" / Team ") + national.GetFullName(-1)},
        {7, 3, QStringLiteral("UNEMPLOYED")},  // ids naming nothing
    };
    for (const Case& c : cases) {
        m_staff.teamId = c.club;
        m_staff.nationalTeamId = c.national;
        EXPECT_EQ(m_staff.GetTopBarInfoLink().toStdString(),
                  QStringLiteral("<a href=teamInfo#%1 style=\"color: #FEFEF4;font-family: Roboto; font-size: 18px;"
                                 "text-decoration:none\">General Manager | %2 |  Age: %3 | Salary: %4</a>")
                      .arg(c.club)
                      .arg(c.team, QString::number(m_staff.GetAge()), money)
                      .toStdString())
            << c.club << "/" << c.national;
    }
    // The expected texts are built with this same call, so an empty name would let the cases above
    // pass without showing any club.
    EXPECT_FALSE(club.GetFullName(-1).isEmpty());
}

TEST_F(PersonalTextsTest, TopBarLinksComeFromARingOfThree)
{
    for (const auto link : {&CPersonal::GetTopBarNameLink, &CPersonal::GetTopBarInfoLink}) {
        // Addresses are kept, not copies, because the slot itself is under test. The fourth call
        // reuses the first slot, so a returned reference keeps its text for only two further calls
        // of the same link.
        const QString* first = &(m_staff.*link)();
        const QString* second = &(m_staff.*link)();
        const QString* third = &(m_staff.*link)();
        const QString* fourth = &(m_staff.*link)();
        EXPECT_NE(first, second);
        EXPECT_NE(second, third);
        EXPECT_NE(first, third);
        EXPECT_EQ(first, fourth);
    }
}

}  // namespace
