// CPerson: the part every player and staff member shares (names, birth date, body, nations, picture and face).
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>
#include <vector>

class NameEntry;
class FaceData;
class QDataStream;
class QDir;
class QImage;

// How many times a player's club (CPerson::teamId of a player) was changed in the program's run, apart from it how
// many times a staff member's club or national team (CPersonal::nationalTeamId) was, and apart from both how many
// times a player's organisation (CPlayer::FranchiseId) was: the lists of people by team (world/club_members.h) are
// taken again when the count they were taken from moved, so a player's move leaves the staff lists as they were
// and a move within the organisation leaves the lists by organisation as they were.
inline uint64_t g_clubChanges = 0;
inline uint64_t g_staffClubChanges = 0;
inline uint64_t g_organisationChanges = 0;

// The change counts and the clubs named by records built on a thread of a load's own, held apart from the
// program-wide ones until the records join the world. The counts and the lists of touched clubs belong to the main
// thread, which reads other files meanwhile; handed over there in one pass at the place the file has in the load's
// order, they are what building the records there would have left.
class HeldRecordChanges
{
public:
    HeldRecordChanges() = default;
    // `today` stands for the world's date in the defaults of the records built here, which their reads replace:
    // the main thread may be changing the world's date meanwhile.
    explicit HeldRecordChanges(QDate today) : m_today(today) {}
    HeldRecordChanges(const HeldRecordChanges&) = delete;
    HeldRecordChanges& operator=(const HeldRecordChanges&) = delete;
    HeldRecordChanges(HeldRecordChanges&&) = default;
    HeldRecordChanges& operator=(HeldRecordChanges&&) = default;

    // The changes held for the records being built on this thread; null where they count program-wide.
    static HeldRecordChanges* current() { return t_current; }

    void count(uint64_t& counter) { addCount(counter, 1); }
    void countTryout() { ++m_tryouts; }
    QDate today() const { return m_today; }
    void nameContractClub(int32_t clubId) { name(m_contractClubs, clubId); }
    void nameRightsTeam(int32_t teamId) { name(m_rightsTeams, teamId); }

    // Takes over what `other` holds, as if its changes had been made here; nothing is held there after it.
    void absorb(HeldRecordChanges& other)
    {
        for (const Count& held : other.m_counts) {
            addCount(*held.counter, held.added);
        }
        m_tryouts += other.m_tryouts;
        m_contractClubs.insert(m_contractClubs.end(), other.m_contractClubs.begin(), other.m_contractClubs.end());
        m_rightsTeams.insert(m_rightsTeams.end(), other.m_rightsTeams.begin(), other.m_rightsTeams.end());
        other = HeldRecordChanges(other.m_today);
    }

    // On the main thread: adds the held counts to the program-wide ones and names the held clubs to the lists by
    // club, as the changes themselves would have there (world/club_members.cpp). Nothing is held after it.
    void handOver();

    // Holds the changes of the records built on this thread in `held` while it lives.
    class Scope
    {
    public:
        explicit Scope(HeldRecordChanges& held) : m_outer(t_current) { t_current = &held; }
        ~Scope() { t_current = m_outer; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HeldRecordChanges* m_outer;
    };

private:
    struct Count {
        uint64_t* counter;
        uint64_t added;
    };
    void addCount(uint64_t& counter, uint64_t added)
    {
        for (Count& held : m_counts)
            if (held.counter == &counter) {
                held.added += added;
                return;
            }
        m_counts.push_back(Count{&counter, added});
    }
    // Naming a club twice tells the lists nothing more: a run of one club is held once.
    static void name(std::vector<int32_t>& names, int32_t id)
    {
        if (names.empty() || names.back() != id)
            names.push_back(id);
    }

    inline static thread_local HeldRecordChanges* t_current = nullptr;
    QDate m_today;
    std::vector<Count> m_counts;
    uint64_t m_tryouts = 0;
    std::vector<int32_t> m_contractClubs;
    std::vector<int32_t> m_rightsTeams;
};

// One change of a program-wide count, or of the count held for the records this thread builds.
inline void countRecordChange(uint64_t& counter)
{
    if (HeldRecordChanges* held = HeldRecordChanges::current())
        held->count(counter);
    else
        ++counter;
}

// What a counted club id tells of each change beside the count: nothing.
struct UnnamedClubChanges {
    static void named(int32_t) {}
};

// A club id of a person that counts its changes in *Changes; it reads and compares as the id it holds. Each counted
// change also names the ids it concerns (a made or copied id, or the old and the new one) to Names::named, so that a
// list by club can tell which clubs' lists a change may have changed.
template <uint64_t* Changes, typename Names = UnnamedClubChanges>
class CountedClubId
{
public:
    explicit CountedClubId(int32_t value = -1) : m_value(value) { count(value); }
    CountedClubId(const CountedClubId& other) : m_value(other.m_value) { count(m_value); }
    CountedClubId& operator=(int32_t value)
    {
        if (value != m_value) {
            const int32_t old = m_value;
            m_value = value;
            count(old);
        }
        return *this;
    }
    CountedClubId& operator=(const CountedClubId& other) { return *this = other.m_value; }
    operator int32_t() const { return m_value; }
    int32_t value() const { return m_value; }

private:
    void count(int32_t old)
    {
        countRecordChange(*Changes);
        Names::named(old);
        if (old != m_value)
            Names::named(m_value);
    }

    int32_t m_value;
};

// A person's club id: it counts its changes in g_clubChanges, or in g_staffClubChanges once its record has said it
// is a staff member's (markStaff). Made or copied before that, it counts in both: a record under construction may
// still become either kind.
class PersonClubId
{
public:
    explicit PersonClubId(int32_t value = -1) : m_value(value) { countMade(); }
    PersonClubId(const PersonClubId& other) : m_value(other.m_value), m_staff(other.m_staff) { countMade(); }
    // The record keeps its kind: only the id is taken over.
    PersonClubId& operator=(int32_t value)
    {
        if (value != m_value) {
            m_value = value;
            countRecordChange(m_staff ? g_staffClubChanges : g_clubChanges);
        }
        return *this;
    }
    PersonClubId& operator=(const PersonClubId& other) { return *this = other.m_value; }
    operator int32_t() const { return m_value; }
    int32_t value() const { return m_value; }

    // From now on the changes count as a staff member's.
    void markStaff() { m_staff = true; }

private:
    void countMade()
    {
        if (!m_staff)
            countRecordChange(g_clubChanges);
        countRecordChange(g_staffClubChanges);
    }

    int32_t m_value;
    bool m_staff = false;
};
using ClubIdField = PersonClubId;
using OrganisationIdField = CountedClubId<&g_organisationChanges>;
// Stored as the 32-bit id they hold.
QDataStream& operator>>(QDataStream& in, ClubIdField& field);
QDataStream& operator<<(QDataStream& out, const ClubIdField& field);
QDataStream& operator>>(QDataStream& in, OrganisationIdField& field);
QDataStream& operator<<(QDataStream& out, const OrganisationIdField& field);

// Values of CPerson::job.
enum PersonJob : int32_t {
    JOB_PLAYER = -1,
    JOB_GM_HEAD_COACH = 0,
    JOB_GENERAL_MANAGER = 1,
    JOB_HEAD_COACH = 2,
    JOB_TEAM_OWNER = 3,
    JOB_SCOUT = 4,
    JOB_ASSISTANT_COACH = 5,
    JOB_COMMISSIONER = 6,
    JOB_TRAINER = 7
};

// Values of CPerson::pictureStatus.
enum PictureStatus : int32_t {
    PICTURE_STATUS_NOT_SET = 0,
    PICTURE_STATUS_NONE = 1,
    PICTURE_STATUS_HAS_PICTURE = 2,
    PICTURE_STATUS_NEEDS_FICTIONAL = 3
};

// Values of CPerson::pictureSource.
enum PictureSource : int32_t {
    PICTURE_SOURCE_NOT_SET = 0,
    PICTURE_SOURCE_GENERATED = 1,
    PICTURE_SOURCE_PHOTOFIT = 2,
    PICTURE_SOURCE_PHOTO = 3
};

// The box the top bar shows a person's picture in; an imported photo is scaled down to fit it.
constexpr int kPhotoBoxWidth = 170;
constexpr int kPhotoBoxHeight = 154;

// Link flags of CPerson::GetLinkHtml.
enum PersonLinkFlag : uint32_t {
    LINK_FULL_NAME = 0x01,
    LINK_RETIRED = 0x02,
    LINK_CAREER = 0x04,
    LINK_GOLD = 0x08,
    LINK_GREY = 0x10
};

// Plain class without virtual operations: CPlayer and CPersonal derive from it and run its constructor first.
class CPerson
{
public:
    CPerson();
    ~CPerson();
    CPerson(const CPerson&) = delete;
    CPerson& operator=(const CPerson&) = delete;

    // Names and links (an absent name reads as the empty text).
    QString GetFirstName() const;
    QString GetLastName() const;
    QString GetNickName() const;
    QString GetFullName() const;
    QString GetShortName() const;
    // The three link texts come from a ring of five results per operation: a caller may hold the last
    // five results of one operation at once.
    const QString& GetLinkHtml(uint32_t linkFlags) const;
    const QString& GetFirstNameLinkHtml(bool retiredFlag) const;
    const QString& GetLastNameLinkHtml(bool retiredFlag) const;

    // Ages, all on the world's current date unless a date is given.
    uint16_t GetAge() const;
    uint16_t GetAgeAt(const QDate& date) const;
    uint16_t GetAgeForSeason(int year, int month) const;
    uint16_t GetAgeAtSeptember15(int year) const;
    uint16_t GetAgeByYear(int year) const;
    uint16_t GetAgeByCurrentYear() const;
    uint16_t GetAgeInMonths() const;
    uint16_t GetBirthYear() const;
    QString GetAgeText() const;

    // Other texts and values.
    QString GetJobText() const;
    // The title of a job code (PersonJob); empty for a code outside the jobs.
    static QString JobTitleText(int32_t jobCode);
    // The birth date in the date-format setting ("May 14th, 1975" or "14. May, 1975").
    QString GetBirthDateText() const;
    // The birth city's name; "Unknown" when the index names no city.
    QString GetBirthCityName() const;
    QString GetHeightText() const;
    QString GetWeightText() const;
    QString GetHappinessText() const;
    QImage GetMoodIcon() const;
    void ChangeContentment(int delta);
    void SetRandomBirthDate(int age);
    int32_t GetId() const { return id; }
    // The first nationality's place in g_NationList (9999 none), the birth date's parts and the happiness.
    uint16_t GetNationIndex() const { return nation; }
    void SetBirthDate(uint16_t year, uint16_t month, uint16_t day) { birthDate = QDate(year, month, day); }
    uint16_t GetBirthMonth() const { return uint16_t(birthDate.month()); }
    uint16_t GetBirthDay() const { return uint16_t(birthDate.day()); }
    int32_t GetHappiness() const { return happiness; }
    int32_t GetTeamId() const { return teamId; }
    int32_t GetFaceEthnicity() const { return faceEthnicity; }
    bool IsPlayer() const { return job == JOB_PLAYER; }

    // Name ids and pointers: the ids are what the files keep; ResolveNames points the names at the entries
    // of g_NameTable (an id that is not an entry of the table leaves that name empty).
    void SetFirstName(NameEntry* entry);
    void SetLastName(NameEntry* entry);
    void SetNickName(NameEntry* entry);
    void ResolveNames();

    // Pictures and the face description.
    QString GetPhotoFileName(bool withExtension) const;
    void DeleteFace(const QDir* folder);
    // Gives him this face description (owned; null: none), letting his former one go.
    void SetFace(FaceData* newFace);
    // The picture file becomes his photo in the folder, scaled down to fit the photo box with its proportions
    // kept; his face is forgotten then. False, and nothing changed (his former picture file kept), when the file
    // is not a picture or the new one cannot be saved.
    bool ImportPhoto(const QString& pictureFile, const QDir& folder);
    // Reads the photofit file into a new face description; his former picture file in `pictureFolder` (when given)
    // goes once it is read. False, his face, picture and picture file as they were, when the face system is
    // missing or cannot read the file.
    bool ImportPhotofit(const QDir& photofitFolder, const QString& fileName, const QDir* pictureFolder);
    QString RenderFictionalPicture(bool player);
    bool NeedsNewPicture();
    void SetFaceEthnicity(int32_t group);
    QString GetPictureStatusText();  // may draw a missing height and weight (GetBmi)
    // Searches, makes or renders the person's picture and loads it into the image (see person_photo.cpp).
    bool get_person_photo(QImage& picture, bool player);

    // Face attributes and body mass.
    void AgeFace();
    float GetBmi();
    float GetBmiMorph(float factor);
    float RandomBmiFactor();
    int32_t RandomHairColour(int grayAge) const;
    int32_t RandomEyeColour() const;

    // Stream pieces that the player and staff records write inside their own records.
    void SaveNameIds(QDataStream& out) const;
    void LoadNameIds(QDataStream& in);
    void SaveBirthDate(QDataStream& out) const;  // year, month, day as three int32
    void LoadBirthDate(QDataStream& in);
    void SavePictureFields(QDataStream& out) const;  // uint8 status, uint8 source, bool locked, uint8 group
    void LoadPictureFields(QDataStream& in);

    NameEntry* firstName;
    NameEntry* lastName;
    NameEntry* nickName;
    int32_t firstNameId;
    int32_t lastNameId;
    int32_t nickNameId;
    int32_t pictureStatus;
    FaceData* face;  // owned
    int32_t pictureSource;
    bool pictureLocked;
    int32_t beardless;  // 1: the face never gets a beard
    bool playerFlag;    // meaning and storage belong to the player record
    bool retired;
    uint16_t weight;  // pounds; 0 not set
    uint16_t height;  // inches; 0 not set
    int32_t id;
    QDate birthDate;
    uint16_t nation;
    uint16_t secondNation;
    uint16_t thirdNation;
    int32_t birthCity;
    int32_t personValue1;  // the next four belong to the derived records
    int32_t personValue2;
    int32_t personValue3;
    ClubIdField teamId;
    int32_t personValue4;
    uint16_t contentment;
    int32_t job;
    int32_t happiness;
    int32_t faceEthnicity;  // 0 not set, 1-5 face group

private:
    // GetAge is asked for many times a day (each role rating of the computer's line building reads it), and
    // its calendar arithmetic is the costly part: the age is kept for the day and birth date it was worked out for.
    mutable QDate m_ageDay;
    mutable QDate m_ageBirthDate;
    mutable uint16_t m_age = 0;
    mutable bool m_ageKnown = false;
};

// Points the text engine's person hooks (the birth city's name) at the person records; each new DATABASE does.
void installPersonTextHooks();

// The mood icon names of a happiness (behind CPerson::GetMoodIcon) and of a score on a 0-20 scale.
QString moodIconNameForHappiness(int happiness);
QString moodIconNameForScore(int score);
// Full path of a mood icon of the current skin.
QString moodIconPath(const QString& iconName);

// Face attribute draws that need no person.
int32_t randomBeardColour(int32_t hairColour);
int32_t randomGrayAge();
int32_t randomSquint();
int32_t randomBeardStyle();
// The face's body-mass morph value for a body-mass index (already multiplied by the face's factor).
float bmiMorphValue(float x);
