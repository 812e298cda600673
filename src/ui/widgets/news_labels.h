// The inbox's message rows and the four fact boxes beside an open message: player, staff member, team and league.
#pragma once

#include <QtWidgets/QLabel>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Message;

// One row of the inbox: title, sender and the read/unread/important icon.
class NewsItemLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NewsItemLabel(QWidget* parent);

    // Lays the row out for its width and fills it; without a message the row stays empty.
    void SetMessage(Message* message);

private:
    QLabel* m_header;
    QLabel* m_icon;
    QLabel* m_body;
};

// The fact box of a player: portrait, linked header, age, team, talent and potential stars.
class PlayerNewsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerNewsLabel(QWidget* parent) : QLabel(parent) {}
    void CreateBox();
    void SetPlayer(CPlayer* player);

    int m_iId = -1;

signals:
    void openLabelLink(QString link);
};

// The fact box of a staff member: photo, name, job, age and team.
class PersonnelNewsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PersonnelNewsLabel(QWidget* parent) : QLabel(parent) {}
    void CreateBox();
    void SetPersonnel(CPersonal* person);

    int m_iId = -1;

signals:
    void openLabelLink(QString link);
};

// The fact box of a team: logo, name, and league and record for a club, the world rank for any other team.
class TeamNewsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TeamNewsLabel(QWidget* parent) : QLabel(parent) {}
    void CreateBox();
    void SetTeam(CTeam* team);

    int m_iId = -1;

signals:
    void openLabelLink(QString link);
};

// The fact box of a league: logo, name and reigning champion.
class LeagueNewsLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LeagueNewsLabel(QWidget* parent) : QLabel(parent) {}
    void CreateBox();
    void SetLeague(CLeague* league);

    int m_iId = -1;

signals:
    void openLabelLink(QString link);
};
