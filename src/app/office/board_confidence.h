// The owner confidence page's figures: the manager's contract, his club's owner and the manager's job security.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CTeam;

// The last year of the manager's contract with his club on `today`, by the staff contracts' one rule (the league's
// contract month); 0 when he has no club or no seasons left.
int managerContractEndYear(const CPersonal& manager, const QDate& today);

// The job security bar's step, 1 to 20, from the owner's confidence in the manager (0 to 100).
int jobSecurityStep(int confidence);

struct BoardConfidenceSheet
{
    // "YOUR CONTRACT"
    QString team;
    QString salary;
    QString signedThrough;
    // "TEAM OWNER"
    QString name;
    QString age;
    QString dateOfBirth;
    QString city;
    int32_t nation = -1;  // the owner's nation for the flag field; -1 none
    QString nationInfo;
    QString job;
    QString reputation;
    bool hasOwner = false;
    QString patienceBar;  // the bar picture's name; empty without an owner
    QString patience;     // the number, "-" without an owner
    // "JOB SECURITY"
    QString seasonObjective;
    QString securityBar;  // empty without an owner
};

// Every field reads "-" (the bars hidden) when there is no manager, no club or no owner.
BoardConfidenceSheet boardConfidenceSheet(const CPersonal* manager, int currentYear);
