// HumanManagerSetup: one or more human managers set up together for a world in memory: their records, the page's values, passwords, removal and the online-league rule.
#pragma once

#include "newgame/manager_model.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPersonal;

class HumanManagerSetup
{
public:
    // What the page holds for the manager shown; saveChanges copies it into his record.
    struct Entries
    {
        QString firstName = QStringLiteral("Joe");
        QString lastName = QStringLiteral("Average");
        QString nickName;
        uint16_t nation = 174;
        int job = 0;  // 0 "General Manager + Head Coach", 1 "General Manager"
        bool commissioner = false;
        bool fogOfWar = false;
        bool cannotBeFired = false;
        int reputation = 0;  // the reputation combo's value, used while he has no club
        bool usePassword = false;
        QString password1;
        QString password2;
    };

    // How saveChanges treated the two password fields.
    enum class PasswordResult {
        Cleared,   // "Use Password" off: no password
        Kept,      // on, both fields empty: the password he had stays
        Set,       // on, both fields equal: the new password is stored (as a salted verifier only)
        Mismatch,  // on, the fields differ: nothing about the password changed; the user must be told
    };

    // The rule of a world with several human managers on clubs: none may run a farm club or a junior club.
    enum class OnlineRule { Allowed, FarmClub, JuniorClub };

    // Every earlier human manager loses his flag; the first new manager is appended.
    HumanManagerSetup();

    CPersonal* manager() const;  // the record at managerIndex(); null when there is none
    int32_t managerIndex() const { return m_managerIndex; }
    // Shows another human manager (a staff id).
    void showManager(int32_t staffId);

    Entries entries;
    BirthDateChoice birth;

    // Appends a new human manager ("Joe" "Average", nation 174, unemployed, eleven rolled ratings of 5 to 13,
    // the standard philosophies, the birth date shown, all news of league 0) and shows him. Store the manager
    // shown first.
    void addManager();
    // Copies the entries into the shown manager's record: names, birth date, nationality, job, commissioner,
    // fog of war (a game setting), reputation (the club's league's requirement with a club, else the chosen
    // value), "Cannot be fired" and the password.
    // Names the rule of typed names refuses are not stored (the rest is): namesProblem() says why.
    PasswordResult saveChanges();
    const QString& namesProblem() const { return m_namesProblem; }
    // The entries as the shown manager's record holds them; the password fields are emptied.
    void loadEntries();

    int32_t teamId() const { return m_teamId; }
    // Chooses the shown manager's club (-1 or an id that names no club: unemployed).
    void selectTeam(int32_t teamId);

    static int humanManagerCount();
    // Removes the shown manager from the staff list while another human manager remains; the other staff
    // records are renumbered and the last human manager is shown. False when nothing was removed.
    bool removeManager();

    struct Row
    {
        int32_t staffId;
        QString text;  // "Joe Average (no team)", "(Club name, commissioner)"
    };
    // One row per human manager in staff-list order.
    static QList<Row> managerRows();

    static OnlineRule onlineLeagueRule();
    static QString onlineLeagueMessage(OnlineRule rule);
    // Why the game may not start with these managers' passwords: a manager with "Use Password" ticked and no
    // password stored (both fields left empty) would be open to anyone while he believes himself protected.
    // Empty when every ticked box has its password.
    static QString passwordProblem();

private:
    QString m_namesProblem;
    int32_t m_managerIndex = -1;
    int32_t m_teamId = -1;
};
