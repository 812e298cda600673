// ScreenBase: the base of every screen BaseScreen shows. A screen carries its id, deletes itself when closed and,
// when the event loop deletes it, stores its state in the back/next history.
#pragma once

#include "app/navigation/screen_request.h"

#include <QtWidgets/QWidget>

#include <cstdint>

// What a screen is shown for: a league (0xFFFF none), a club (-1 none; a national team's index when `national`), a
// player, a staff member (-1 none) and the tournament selected for a league's page (-1 none).
struct ScreenSubject
{
    uint16_t league = 0xFFFF;
    int32_t club = -1;
    bool national = false;  // `club` indexes the national-team list, as the request or the window's view said
    int32_t player = -1;
    int32_t staff = -1;
    int32_t tournament = -1;

    // The request's subject; each value the request leaves open (-1) is the window's selection, as the navigator
    // fills it for the roads that name none.
    static ScreenSubject of(const ScreenRequest& request);
    // The window's selection as it stands.
    static ScreenSubject selection() { return of(ScreenRequest()); }
    // The club or national team `club` names; null when none.
    CTeam* team() const { return clubOrNationalTeam(club, national); }
};

// The subject of the screen about to be built: an opener (or a test) holds one while it constructs the screen,
// which takes its subject from it. Scopes nest; a screen built outside any takes the selection.
class ScreenBuild
{
public:
    explicit ScreenBuild(const ScreenSubject& subject);
    explicit ScreenBuild(const ScreenRequest& request) : ScreenBuild(ScreenSubject::of(request)) {}
    ~ScreenBuild();
    ScreenBuild(const ScreenBuild&) = delete;
    ScreenBuild& operator=(const ScreenBuild&) = delete;

private:
    const ScreenBuild* m_outer;
    ScreenSubject m_subject;
    friend class ScreenBase;
};

class ScreenBase : public QWidget
{
    Q_OBJECT

public:
    // Built on the parent (normally BaseScreen) with the screen id; hides the parent's player card when shown.
    ScreenBase(QWidget* parent, ScreenId screenId);
    ~ScreenBase() override;

    ScreenId screenId() const { return m_screenId; }

    // Packs the screen's state and stores it under the screen id (pushScreenHistory). Screens that keep no history
    // do nothing here. Called once, when the event loop deletes the closed screen.
    virtual void saveHistoryState() = 0;

    // The request the screen was opened (or last asked for again) with, its subject the window's selection it is
    // shown for; the history slot the screen's push fills keeps it, and Back and Next replay it.
    const ScreenRequest& openingRequest() const { return m_request; }
    void setOpeningRequest(const ScreenRequest& request) { m_request = request; }

    // The league, club, player and staff member the screen is shown for: given when it is built (ScreenBuild), and
    // given again by the shell when the selection changes under the screen on view and it is refreshed (retarget).
    uint16_t subjectLeague() const { return m_subject.league; }
    int32_t subjectClub() const { return m_subject.club; }
    // The team of subjectClub() in the list the subject names: a national team's page must not read its index as
    // a club id.
    CTeam* subjectTeam() const { return m_subject.team(); }
    int32_t subjectPlayer() const { return m_subject.player; }
    int32_t subjectStaff() const { return m_subject.staff; }
    const ScreenSubject& subject() const { return m_subject; }
    void retarget(const ScreenSubject& subject) { m_subject = subject; }
    // The screen turns to another league, club or player (a row chosen, a link followed): its subject takes it,
    // and so does the window's selection, which the top bar, its menus and the next screen opened read.
    void selectLeague(uint16_t league);
    void selectClub(int32_t club);
    void selectPlayer(int32_t player);

signals:
    // The back and next commands of the screen's own widgets; BaseScreen relays them to the top bar.
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    // Refills the screen's widgets from the world data.
    virtual void updateScreen() = 0;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenId m_screenId;
    bool m_historySaved = false;
    ScreenRequest m_request;
    ScreenSubject m_subject;
};
