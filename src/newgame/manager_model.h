// ManagerModel: the record of the manager the user creates for a new game (names, nationality, birth, job, team), his rating points and templates, and the page flow that ends in game initialisation.
#pragma once

#include "sim/manager_season_score.h"  // kManagerRatingCount, the ratings' count

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;
class Nation;

// The staff record's "team of the new job": the club the manager chose here (-1 none), which game
// initialisation turns into his current team. A staff record keeps it in personValue1.
int32_t newJobTeam(const CPersonal& person);
void setNewJobTeam(CPersonal& person, int32_t teamId);

// Appends a new staff record flagged as human manager: id = its index, nation 174, unemployed, job 0
// ("General Manager + Head Coach"); the rest keeps the record's defaults.
CPersonal* appendHumanManager();

// Why the typed names cannot be a manager's: the one rule of typed names (nameDisplayProblem) for each of the
// three; empty when they can.
QString managerNamesProblem(const QString& firstName, const QString& lastName, const QString& nickName);
// Stores the typed names in the record through the name table (a name the table lacks is added once): an empty
// first or last name becomes "Joe" or "Average", an empty nick name leaves him without one. Names the rule refuses
// (managerNamesProblem) leave all three as they were; the reason is returned, empty when they were stored.
QString storeManagerNames(CPersonal& person, const QString& firstName, const QString& lastName,
                          const QString& nickName);

// The birth date of the three date combos: years from `latestYear` back 70 years, newest first; a choice whose
// day does not exist in the new month or year gives the first of that month.
// The youngest a manager may be (the newest birth year offered is the current year less it), and the age the
// birth date shows before the user chooses one: a manager of middle age, not a school leaver.
constexpr int kYoungestManagerAge = 18;
constexpr int kDefaultManagerAge = 40;

class BirthDateChoice
{
public:
    explicit BirthDateChoice(int latestYear = 2000)
        : latestYear(latestYear), date(latestYear - (kDefaultManagerAge - kYoungestManagerAge), 6, 28)
    {
    }
    QList<int> years() const;
    int daysInMonth() const { return date.daysInMonth(); }
    void editYear(int index);
    void editMonth(int index);
    void editDay(int index);

    int latestYear;
    QDate date;
};

// The fourteen ratings of the ratings page, in its order: four of the general manager, ten of the coach.
enum class ManagerRating : int {
    Negotiating,
    Discipline,
    SelfPreservation,
    PlayerManagement,
    CoachingGoalies,
    CoachingDefencemen,
    CoachingForwards,
    CoachingProspects,
    PhysicalTraining,
    DefensiveTraining,
    OffensiveTraining,
    Tactics,
    InGameTactics,
    Motivation,
};
constexpr int kGmRatingCount = 4;

struct ManagerRatingInfo
{
    ManagerRating rating;
    const char* name;        // "Negotiating Skill"
    const char* objectName;  // "_negotiating": the value label
    bool gm;                 // drawn from the general manager's pool, else from the coach's
    uint16_t minimum;
    uint16_t maximum;
    const char* tooltip;
};
// The rows of the ratings page in its order.
const QVector<ManagerRatingInfo>& managerRatingTable();
const ManagerRatingInfo& managerRatingInfo(ManagerRating rating);

// A rating template: its pool, the ratings of its side (4 or 10, in the order of the rating table), the two
// preference indexes it selects and its description.
struct ManagerTemplate
{
    const char* name;
    uint16_t points;
    QVector<uint16_t> ratings;
    uint16_t offensivePreference;
    uint16_t physicalPreference;
    const char* description;
};
const QVector<ManagerTemplate>& gmTemplates();     // "Custom" .. "Wheeler - Dealer"
const QVector<ManagerTemplate>& coachTemplates();  // "Custom" .. "Professor"

// The texts of the two preference combos, index 0 to 4.
const QStringList& offensivePreferenceItems();
const QStringList& physicalPreferenceItems();

class ManagerModel
{
public:
    // Pages of the manager set-up.
    enum Page : uint16_t { ChallengePage = 0, PersonalPage = 1, ExpansionPage = 2, NewsPage = 3, RatingsPage = 4 };

    // What the personal page holds; saveChanges copies it into the record.
    struct PersonalEntries
    {
        QString firstName = QStringLiteral("Joe");
        QString lastName = QStringLiteral("Average");
        QString nickName;
        uint16_t nation = 174;         // nation number of "_NationCombo"
        uint16_t secondNation = 9999;  // "None"
        QString city;                  // the typed full name of the birth city
        int job = 0;                   // 0 "General Manager + Head Coach", 1 "General Manager"
    };

    // Starts a manager for the world in memory: clears every earlier human manager's flag (a career that
    // ended makes careerRestart() true), appends the new staff record with its defaults ("Joe" "Average",
    // nationality 174, the fourteen philosophies, the simulation-stop options, born June 28 of the current
    // game year - 18) and applies both "Custom" templates (12 and 20 points). With a historical challenge
    // selected, its club is chosen and the choice locked.
    ManagerModel();

    CPersonal* manager() const;  // the record at managerIndex(); null when it left the staff list
    int32_t managerIndex() const { return m_managerIndex; }
    bool careerRestart() const { return m_careerRestart; }

    // ---- Personal page
    PersonalEntries entries;
    // Copies the entries into the record: names looked up in the name table (added when new; empty first and
    // last names become "Joe" and "Average", an empty nick name none), birth date, nationalities, the birth
    // city whose full name matches exactly (else unchanged), reputation 0, the job, human manager, no
    // commissioner, no password, fog of war off. Names the rule of typed names refuses are not stored: namesProblem()
    // says why, and next() does not leave the personal page while it does.
    void saveChanges();
    const QString& namesProblem() const { return m_namesProblem; }
    // The entries as the record holds them (the page's refresh).
    void loadEntries();

    const BirthDateChoice& birth() const { return m_birth; }
    QDate birthDate() const { return m_birth.date; }
    int latestBirthYear() const { return m_birth.latestYear; }
    // The year combo's years, newest first (70 of them).
    QList<int> birthYears() const;
    int daysInBirthMonth() const;
    // Combo choices; a date that does not exist becomes the first of the chosen month.
    void editBirthdayYear(int index);
    void editBirthdayMonth(int index);
    void editBirthdayDay(int index);

    // The chosen club, -1 "Start Unemployed".
    int32_t teamId() const { return m_teamId; }
    bool teamChoiceLocked() const { return m_teamLocked; }
    // Chooses a club (-1 unemployed); an id that names no club counts as unemployed.
    void selectTeam(int32_t teamId);
    QString teamButtonText() const { return teamButtonTextFor(m_teamId); }
    // "Start Unemployed", or the full name of the club.
    static QString teamButtonTextFor(int32_t teamId);
    struct TeamMenuLeague
    {
        CLeague* league = nullptr;
        QList<CTeam*> teams;  // by full name
    };
    // The team menu: leagues that are active and playable (by name, or in list order in a historical game
    // that reached the present, unless rebuilt), each with its active clubs; rebuilt (after a choice) it offers
    // every club of such a league that no human manager has chosen, active or not.
    QList<TeamMenuLeague> teamMenu(bool rebuilt) const;
    // The same for a caller that decides the league order itself: list order kept only when asked.
    static QList<TeamMenuLeague> teamMenuFor(bool rebuilt, bool keepListOrder);

    struct ReputationItem
    {
        QString text;
        int data;
    };
    // Eleven reputation words while unemployed, else the one disabled item "Automatic" (-1). The choice is
    // never stored: a new manager starts with reputation 0.
    QList<ReputationItem> reputationItems() const { return reputationItemsFor(m_teamId); }
    static QList<ReputationItem> reputationItemsFor(int32_t teamId);
    bool reputationEnabled() const { return m_teamId < 0; }

    // The nationality combos: nations with a playable league or with a population above 2,000,000 and a last
    // player-generation weight above 0.00002 first, the rest after; each by name without a leading "The ".
    static QList<Nation*> nationList(bool mainGroup);

    // ---- Page flow
    Page page() const { return m_page; }
    bool challengeMode = false;  // accepted on the challenge page
    bool reDraft = false;        // "Re-draft" on the expansion page
    // OK on the current page; returns true when the ratings page was confirmed and game initialisation runs. The
    // personal page (or the expansion page) leads to the news page, the news page to the ratings page. Entering
    // the news page or the ratings page subscribes the manager to the news of his club and league (unemployed: of
    // league 0); entering the ratings page resets the ratings.
    bool next();
    // BACK: the page before the current one (ratings, news, expansion when the club is the expansion club,
    // personal); false on the first pages, which have none.
    bool back();

    // ---- News page
    // One row of the news page: a league and its eight categories in MessageCategory order.
    struct NewsRow
    {
        CLeague* league = nullptr;
        bool categories[8] = {};
    };
    // The leagues of the rows: every playable league, active or not, by abbreviation in character-code order.
    static QList<CLeague*> newsLeagues();
    // The rows as the manager's league subscriptions hold them.
    QVector<NewsRow> newsRows(const QList<CLeague*>& leagues) const;
    // Rewrites his league subscriptions from the rows: one per row (a row with every box cleared included),
    // none for a league without a row; his team and person subscriptions stay.
    void writeNewsRows(const QVector<NewsRow>& rows);

    // ---- Ratings page
    uint16_t gmPoints = 0;
    uint16_t coachPoints = 0;
    // Combo indexes 0-4 (2 balanced); game initialisation copies them into the record.
    uint16_t offensivePreference = 2;
    uint16_t physicalPreference = 2;
    int gmTemplate = 0;
    int coachTemplate = 0;
    uint16_t rating(ManagerRating rating) const;
    // "+": one point from the pool into the rating, while the pool has one and the rating is below its maximum.
    bool raise(ManagerRating rating);
    // "-": one point back into the pool, while the rating is above its minimum.
    bool lower(ManagerRating rating);
    // Applies a template (0 "Custom"); its preferences are taken for the job the record holds (GM templates
    // for job 1, coach templates other than "Custom" for job 0, coach "Custom" for job 1). A value outside
    // the table changes nothing.
    void applyGmTemplate(int index);
    void applyCoachTemplate(int index);
    // The manager's subscriptions of the ratings page: all eight categories of his club and its league, or of
    // league 0 when he has no club (or it has no league).
    void subscribeNews();

private:
    QString m_namesProblem;
    void createManager();
    // Whether the personal page leads to the expansion page: the expansion club of a standard game.
    bool expansionClubChosen() const;
    uint16_t* ratingField(ManagerRating rating) const;

    int32_t m_managerIndex = -1;
    int32_t m_teamId = -1;
    BirthDateChoice m_birth;
    bool m_careerRestart = false;
    bool m_teamLocked = false;
    Page m_page = ChallengePage;
};
