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

// What the four fact boxes share: the id of the entity shown and the link signal (only the player box's header
// holds a link).
class NewsFactLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NewsFactLabel(QWidget* parent) : QLabel(parent) {}

    int m_iId = -1;  // team, player, staff or league id; -1 before the first fill

signals:
    void openLabelLink(QString link);
};

// The fact box of a player: portrait, linked header, age, team, talent and potential stars.
class PlayerNewsLabel : public NewsFactLabel
{
    Q_OBJECT

public:
    explicit PlayerNewsLabel(QWidget* parent) : NewsFactLabel(parent) {}
    void CreateBox();
    void SetPlayer(CPlayer* player);
};

// The fact box of a staff member: photo, name, job, age and team.
class PersonnelNewsLabel : public NewsFactLabel
{
    Q_OBJECT

public:
    explicit PersonnelNewsLabel(QWidget* parent) : NewsFactLabel(parent) {}
    void CreateBox();
    void SetPersonnel(CPersonal* person);
};

// The fact box of a team: logo, name, and league and record for a club, the world rank for any other team.
class TeamNewsLabel : public NewsFactLabel
{
    Q_OBJECT

public:
    explicit TeamNewsLabel(QWidget* parent) : NewsFactLabel(parent) {}
    void CreateBox();
    void SetTeam(CTeam* team);
};

// The fact box of a league: logo, name and reigning champion.
class LeagueNewsLabel : public NewsFactLabel
{
    Q_OBJECT

public:
    explicit LeagueNewsLabel(QWidget* parent) : NewsFactLabel(parent) {}
    void CreateBox();
    void SetLeague(CLeague* league);
};
