// CPerson: construction, names and links, ages, and the person's texts and mood.
#include "world/person.h"

#include "foundation/date_parts.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/face_data.h"
#include "world/name_table.h"
#include "world/person_services.h"
#include "foundation/settings.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <algorithm>
#include <cmath>

namespace {

// Implements the part that players and staff share: default values, names and HTML links, ages,
// display texts, mood icons and small changes of state. Names are kept twice, as a pointer into
// the name table and as an id, and the setters and ResolveNames keep the two in step. Ages are
// derived from the birth date and a given date or the world's current one, mostly through yearsOn
// and clampedAge. Texts and icons depend on the global settings, with fallbacks while these are
// absent.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// A ring of five results: a caller may keep the last five results of one operation.
struct ResultRing {
    QString results[5];
    int next = 0;
    // Hands out the slots in turn, going from 4 back to 0, so the sixth call reuses the string
    // that the first caller was given.
    QString& take()
    {
        QString& slot = results[next];
        next = (next + 1) % 5;
        return slot;
    }
};

// Returns a reference, so the fallback has to be an object that outlives the call, here the global
// empty string.
const QString& entryName(const NameEntry* entry)
{
    return entry ? nameOrEmpty(entry->name) : g_EmptyString;
}

// Whole years from the birth date to the date.
// Ages are 16-bit unsigned values; a birth date after the day asked about is age 0 rather than a wrapped
// value near 65,535.
uint16_t clampedAge(int64_t value)
{
    return uint16_t(std::clamp<int64_t>(value, 0, 65535));
}

// Takes the difference of the years and subtracts one while the birthday is still ahead: born 14
// May 1975, a person is 29 on 13 May 2005 and 30 a day later. Someone born on 29 February turns a
// year older on 1 March in a common year.
uint16_t yearsOn(const QDate& birth, const QDate& date)
{
    // Each date taken apart once: its year, month and day as QDate::year(), month() and day() give them.
    int birthYear = 0, birthMonth = 0, birthDay = 0;
    int year = 0, month = 0, day = 0;
    birth.getDate(&birthYear, &birthMonth, &birthDay);
    date.getDate(&year, &month, &day);
    // In 64 bits: QDate's years reach far past what a difference of two ints can hold.
    int64_t years = int64_t(year) - int64_t(birthYear);
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --years;
    return clampedAge(years);
}

}  // namespace

// A new person belongs to no club, has no names and counts as a player until the derived record
// says otherwise. Building teamId already counts as a club change, in both the player and the
// staff counter, because the kind is not settled yet. The default body is 190 pounds and 71
// inches, and the happiness of 80 reads as "Happy".
CPerson::CPerson()
    : firstName(nullptr),
      lastName(nullptr),
      nickName(nullptr),
      firstNameId(-1),
      lastNameId(-1),
      nickNameId(-1),
      pictureStatus(PICTURE_STATUS_NOT_SET),
      face(nullptr),
      pictureSource(PICTURE_SOURCE_NOT_SET),
      pictureLocked(false),
      beardless(0),
      playerFlag(false),
      retired(false),
      weight(190),
      height(71),
      id(-1),
      birthDate(1975, 5, 14),
      nation(9999),
      secondNation(9999),
      thirdNation(9999),
      birthCity(-1),
      personValue1(0),
      personValue2(0),
      personValue3(0),
      teamId(-1),
      personValue4(0),
      contentment(50),
      job(JOB_PLAYER),
      happiness(80),
      faceEthnicity(4)
{
}

CPerson::~CPerson()
{
    // The face is owned and is let go here; the name entries are only pointed at and stay.
    SetFace(nullptr);
}

QString CPerson::GetFirstName() const
{
    return entryName(firstName);
}

QString CPerson::GetLastName() const
{
    return entryName(lastName);
}

QString CPerson::GetNickName() const
{
    return entryName(nickName);
}

QString CPerson::GetFullName() const
{
    return QStringLiteral("%1 %2").arg(GetFirstName(), GetLastName());
}

QString CPerson::GetShortName() const
{
    return GetFirstName().left(1) + QStringLiteral(". ") + GetLastName();
}

// Builds the link as page name, '#', id, style and shown name; a retired player with id 42 leads
// to player_retired#42. Whether he is shown as retired depends on the caller's flag, not on the
// retired member. LINK_CAREER has no effect for staff.
const QString& CPerson::GetLinkHtml(uint32_t linkFlags) const
{
    // One ring serves all persons, so links made for other people use up the five slots as well.
    static ResultRing ring;
    const bool isRetired = linkFlags & LINK_RETIRED;
    QString prefix;
    if (job != JOB_PLAYER) {
        prefix = isRetired ? QStringLiteral("<a href=personal_retired#") : QStringLiteral("<a href=personal#");
    } else if (linkFlags & LINK_CAREER) {
        prefix = isRetired ? QStringLiteral("<a href=player_career_retired#") : QStringLiteral("<a href=player_career#");
    } else {
        prefix = isRetired ? QStringLiteral("<a href=player_retired#") : QStringLiteral("<a href=player#");
    }
    QString style;
    // The first matching flag wins: gold over grey, and both over the retired colour. Each style
    // text also closes the opening tag that the prefix began.
    if (linkFlags & LINK_GOLD)
        style = QStringLiteral(" style=\"color: #d6bd00;text-decoration:none\">");
    else if (linkFlags & LINK_GREY)
        style = QStringLiteral(" style=\"color: #999999;text-decoration:none\">");
    else if (isRetired)
        style = QStringLiteral(" style=\"color: #6FD0FC;text-decoration:none\">");
    else
        style = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");
    QString& result = ring.take();
    result = prefix + QString::number(id) + style +
             ((linkFlags & LINK_FULL_NAME) ? GetFullName() : GetShortName()) + QStringLiteral("</a>");
    return result;
}

namespace {
QString nameLink(const CPerson& person, bool retiredFlag, const QString& name)
{
    QString prefix;
    if (person.job == JOB_PLAYER)
        prefix = retiredFlag ? QStringLiteral("<a href=player_retired#") : QStringLiteral("<a href=player#");
    else
        prefix = retiredFlag ? QStringLiteral("<a href=personal_retired#") : QStringLiteral("<a href=personal#");
    return prefix + QString::number(person.id) +
           QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">") + name +
           QStringLiteral("</a>");
}
}  // namespace

const QString& CPerson::GetFirstNameLinkHtml(bool retiredFlag) const
{
    // Separate from the ring of the last-name links, so calls of one method never overwrite
    // results of the other.
    static ResultRing ring;
    QString& result = ring.take();
    result = nameLink(*this, retiredFlag, GetFirstName());
    return result;
}

const QString& CPerson::GetLastNameLinkHtml(bool retiredFlag) const
{
    static ResultRing ring;
    QString& result = ring.take();
    result = nameLink(*this, retiredFlag, GetLastName());
    return result;
}

// Works the age out again only when the world's date or the birth date differs from the kept one.
// The birth date has to be compared because it is a public field that can be set without notice to
// this cache. The method is const but writes the cache, so calls for one person from several
// threads need synchronisation outside.
uint16_t CPerson::GetAge() const
{
    const QDate today = worldCurrentDate();
    if (!m_ageKnown || today != m_ageDay || birthDate != m_ageBirthDate) {
        m_age = yearsOn(birthDate, today);
        m_ageDay = today;
        m_ageBirthDate = birthDate;
        m_ageKnown = true;
    }
    return m_age;
}

uint16_t CPerson::GetAgeAt(const QDate& date) const
{
    return yearsOn(birthDate, date);
}

uint16_t CPerson::GetAgeForSeason(int year, int month) const
{
    return uint16_t(int64_t(year) - birthDate.year() + (birthDate.month() < month ? 1 : 0));
}

uint16_t CPerson::GetAgeAtSeptember15(int year) const
{
    return yearsOn(birthDate, QDate(year, 9, 15));
}

// Ignores month and day: someone born in December 1975 counts as 30 for the whole of 2005.
uint16_t CPerson::GetAgeByYear(int year) const
{
    return clampedAge(int64_t(year) - date_parts::yearOf(birthDate));
}

uint16_t CPerson::GetAgeByCurrentYear() const
{
    return clampedAge(int64_t(worldCurrentYear()) - date_parts::yearOf(birthDate));
}

uint16_t CPerson::GetAgeInMonths() const
{
    const double days = double(birthDate.daysTo(worldCurrentDate()));
    // Takes a month as 30.5 days and rounds to the nearest: 45 days give 1 month, 46 give 2. A
    // birth date in the future gives 0.
    return clampedAge(std::llround(days / 30.5));
}

uint16_t CPerson::GetBirthYear() const
{
    return uint16_t(birthDate.year());
}

QString CPerson::GetAgeText() const
{
    return tr("Age %1").arg(GetAge());
}

QString CPerson::GetBirthDateText() const
{
    return dateText(birthDate, true);
}

QString CPerson::GetBirthCityName() const
{
    // QList::at requires a valid index, so both bounds are tested first; a null entry in the list
    // reads as "Unknown" too.
    const City* city = birthCity >= 0 && birthCity < g_CityList.size() ? g_CityList.at(birthCity) : nullptr;
    return city ? city->GetName() : tr("Unknown");
}

void installPersonTextHooks()
{
    // A null person gives an empty text here, whereas a person without a known city gives
    // "Unknown".
    g_TextWorldHooks.birthCityName = [](const CPerson* person) {
        return person ? person->GetBirthCityName() : QString();
    };
}

QString CPerson::GetJobText() const
{
    return JobTitleText(job);
}

QString CPerson::JobTitleText(int32_t jobCode)
{
    switch (jobCode) {
    case JOB_PLAYER: return tr("Player");
    case JOB_GM_HEAD_COACH: return tr("GM / Head Coach");
    case JOB_GENERAL_MANAGER: return tr("General Manager");
    case JOB_HEAD_COACH: return tr("Head Coach");
    case JOB_TEAM_OWNER: return tr("Team Owner");
    case JOB_SCOUT: return tr("Scout");
    case JOB_ASSISTANT_COACH: return tr("Assistant Coach");
    case JOB_COMMISSIONER: return tr("Commissioner");
    case JOB_TRAINER: return tr("Trainer");
    default: return QString();
    }
}

QString CPerson::GetHeightText() const
{
    // Without settings the imperial form is used. The stored 71 inches show as 180 cm or as
    // 5'11''.
    if (g_CSettings && g_CSettings->metric_system)
        return QStringLiteral("%1 cm").arg(std::lround(height * 2.54));
    return QStringLiteral("%1'%2''").arg(height / 12).arg(height % 12);
}

QString CPerson::GetWeightText() const
{
    // The stored value stays in pounds; 190 shows as 86 kg.
    if (g_CSettings && g_CSettings->metric_system)
        return tr("%1 kg").arg(std::lround(weight / 2.2));
    return tr("%1 lbs").arg(weight);
}

QString CPerson::GetHappinessText() const
{
    // The thresholds must stay in descending order, since the first one reached decides: 80 fails
    // 85 and stops at 65.
    if (happiness >= 85)
        return tr("Very Happy");
    if (happiness >= 65)
        return tr("Happy");
    if (happiness >= 35)
        return tr("Okay");
    if (happiness >= 15)
        return tr("Unhappy");
    return tr("Angry");
}

// Uses the bounds of GetHappinessText and splits its two outer bands at 95 and 5, so 96 and 88 are
// both "Very Happy" but get different icons.
QString moodIconNameForHappiness(int happiness)
{
    if (happiness >= 95)
        return QStringLiteral("player_mood_great");
    if (happiness >= 85)
        return QStringLiteral("player_mood_very_good");
    if (happiness >= 65)
        return QStringLiteral("player_mood_good");
    if (happiness >= 35)
        return QStringLiteral("player_mood_undecided");
    if (happiness >= 15)
        return QStringLiteral("player_mood_unhappy");
    if (happiness >= 5)
        return QStringLiteral("player_mood_very_unhappy");
    return QStringLiteral("player_mood_angry");
}

QString moodIconNameForScore(int score)
{
    // This bound is exclusive and the ones below are inclusive, so the top icon starts at 17 and
    // the next covers 13 to 16.
    if (score > 16)
        return QStringLiteral("player_mood_great");
    if (score >= 13)
        return QStringLiteral("player_mood_very_good");
    if (score >= 10)
        return QStringLiteral("player_mood_good");
    if (score >= 7)
        return QStringLiteral("player_mood_undecided");
    if (score >= 5)
        return QStringLiteral("player_mood_unhappy");
    if (score >= 3)
        return QStringLiteral("player_mood_very_unhappy");
    return QStringLiteral("player_mood_angry");
}

QString moodIconPath(const QString& iconName)
{
    const QString skin = g_CSettings ? g_CSettings->skin : QStringLiteral("default");
    return baseFolder(DUDA_APP_DATA) + QStringLiteral("/skins/") + skin + QStringLiteral("/icons/") + iconName +
           QStringLiteral(".png");
}

QImage CPerson::GetMoodIcon() const
{
    // Reads the file at each call; when it is missing or unreadable the returned image is null.
    return QImage(moodIconPath(moodIconNameForHappiness(happiness)));
}

void CPerson::ChangeContentment(int delta)
{
    // The sum is formed as a signed int, so 10 with a change of -25 becomes 0 instead of wrapping
    // around.
    contentment = uint16_t(qBound(0, int(contentment) + delta, 100));
}

// Fixes only the birth year, so GetAge gives one year less than asked until this year's birthday
// has come.
void CPerson::SetRandomBirthDate(int age)
{
    const int month = randomInRange(1, 12);
    const int year = worldCurrentDate().year() - age;
    // The day is drawn last because its limit depends on the month and year: February allows 29
    // only in a leap year.
    const int day = randomInRange(1, QDate(year, month, 1).daysInMonth());
    birthDate = QDate(year, month, day);
}

void CPerson::SetFirstName(NameEntry* entry)
{
    firstName = entry;
    // The id must change together with the pointer, because the files keep the id and ResolveNames
    // would bring back the former name from an old one.
    firstNameId = entry ? entry->id : -1;
}

void CPerson::SetLastName(NameEntry* entry)
{
    lastName = entry;
    lastNameId = entry ? entry->id : -1;
}

void CPerson::SetNickName(NameEntry* entry)
{
    nickName = entry;
    nickNameId = entry ? entry->id : -1;
}

void CPerson::ResolveNames()
{
    // Needs the name table filled first. An id it does not hold gives a null pointer, while the id
    // itself stays as it was.
    firstName = g_NameTable.value(firstNameId, nullptr);
    lastName = g_NameTable.value(lastNameId, nullptr);
    nickName = g_NameTable.value(nickNameId, nullptr);
}
