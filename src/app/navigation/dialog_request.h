// The dialogs a screen, menu or widget asks the window for, and the one host that shows them.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// A message box: its title, text and up to three buttons (an empty text leaves the button out); `longText` asks
// for the tall box with a scrolling text.
struct MessageRequest
{
    QString title;
    QString text;
    QString ok;
    QString cancel;
    QString help;
    bool longText = false;

    bool operator==(const MessageRequest& o) const
    {
        return title == o.title && text == o.text && ok == o.ok && cancel == o.cancel && help == o.help
               && longText == o.longText;
    }
};

// The objects a dialog is about, as the asker showed them when the user asked (-1 none): the dialog reads these,
// at its question and at its answer, and not the window's selection, which another page or a link may have moved
// meanwhile.
struct DialogSubject
{
    int32_t player = -1;
    int32_t staff = -1;
    int32_t club = -1;
    int32_t league = -1;
    int32_t tournament = -1;
    int32_t draft = -1;

    bool operator==(const DialogSubject& o) const
    {
        return player == o.player && staff == o.staff && club == o.club && league == o.league
               && tournament == o.tournament && draft == o.draft;
    }
    bool operator!=(const DialogSubject& o) const { return !(*this == o); }

    static DialogSubject ofStaff(int32_t staff);
    static DialogSubject ofTournament(int32_t tournament);
    // A player on a page of a club and league (for the top bar after the answer); draft questions add the draft.
    static DialogSubject ofPlayer(int32_t player, int32_t club, int32_t league, int32_t draft = -1);
    // The window's selection now: what the page on view shows, for an asker that keeps no subject of its own.
    // Read at the user's click, never later.
    static DialogSubject selection();
    // The same subject about another player (the one a row or a menu was opened for).
    DialogSubject withPlayer(int32_t other) const
    {
        DialogSubject s = *this;
        s.player = other;
        return s;
    }
};

// One of the window's dialogs, with its values: each kind's maker below says which values it carries. The family
// of the dialog registers how it opens (app/shell/screen_entries.h); the request names no widget.
struct DialogRequest
{
    enum Kind : unsigned char
    {
        None,
        SaveAs,
        SaveQuickstart,
        CreateTeamFile,
        SelectGm,
        AddRemoveGms,
        StartScreenFromGame,
        CloseGame,
        SimToDate,
        ApplyForJob,
        SignStaff,
        AddScoutJob,
        Achievements,
        EndOfSeason,
        EndOfCareer,
        CreateManager,
        PopupMenu,
        Message,
        Question,
        RosterLimit,
        Filter,
        TacticPicker,
        GameTacticPicker,
        RolePicker,
        GameRolePicker,
        GameOptions,
        ColourPicker,
        Help,
        LoadGame,
        EnterGameName,
        LoadQuickstart,
        SelectLeagues,
        AddManager,
        StartFictional,
        StartHistorical,
        StartHistoricalChallenge,
        QuickstartBuilder,
        About,
        NewUser,
        CreateItem,
        NominateForHof,
        VoteForHof,
        AssignNumbers,
        ChangeNumbers,
        CreateShortlist,
        ClearShortlist,
        DeleteShortlist,
        TeamCard,
        GamePlayerCard,
        KindCount
    };
    // The game options' switches (GameOptions), one bit each.
    enum Switch : unsigned
    {
        BreakGoals = 1u << 0,
        BreakPenalties = 1u << 1,
        BreakInjuries = 1u << 2,
        BreakGoalieChanges = 1u << 3,
        ShowPuckLocation = 1u << 4,
    };
    Kind kind = None;
    int value = -1;
    int second = -1;
    bool flag = false;
    // A second yes/no of the kinds with two (the running game's side, home or away, of its pickers).
    bool side = false;
    unsigned switches = 0;
    // The colour of the colour picker (an ARGB value).
    unsigned rgba = 0;
    // The texts of the kinds that carry them: a message's, the game-file dialogs' title and buttons, a question's
    // own text (text), an item's title and description (title, text).
    MessageRequest texts;
    // What the kinds that act on an object act on: the club of ApplyForJob, the staff member of SignStaff, the
    // objects of a Question and the player (and the page's club and league) of RosterLimit.
    DialogSubject subject;

    bool operator==(const DialogRequest& o) const
    {
        return kind == o.kind && value == o.value && second == o.second && flag == o.flag && side == o.side
               && switches == o.switches && rgba == o.rgba && texts == o.texts && subject == o.subject;
    }
    bool operator!=(const DialogRequest& o) const { return !(*this == o); }
    // "dialog 3 value 1" and so on, for test messages.
    QString describe() const;
    // The dialogs of the GAME and MANAGER menus, which close the sub-menu strip first.
    bool fromGameMenus() const;
    // Whether the window has the dialog (the online league's team file has none yet).
    bool built() const { return kind != None && kind != CreateTeamFile && kind != KindCount; }

    static DialogRequest saveAs();
    static DialogRequest saveQuickstart();
    static DialogRequest createTeamFile();
    // start: the choice the game cannot go on without, offered with no CANCEL.
    static DialogRequest selectGm(bool start = false);
    static DialogRequest addRemoveGms();
    static DialogRequest startScreenFromGame();
    static DialogRequest closeGame();
    static DialogRequest simToDate();
    // message: the inbox letter the answer closes, -1 none; club: the club whose job is applied for; staff: the
    // staff member offered a contract.
    static DialogRequest applyForJob(int message, int32_t club);
    static DialogRequest signStaff(int message, int32_t staff);
    // The scout of that staff id.
    static DialogRequest addScoutJob(int scout);
    // historicalChallenges: the completed historical challenges first.
    static DialogRequest achievements(bool historicalChallenges = false);
    static DialogRequest endOfSeason(int league);
    static DialogRequest endOfCareer();
    static DialogRequest createManager();
    // The kind of popup: 2 the leagues of the world, 3 the manager's panel; others show an empty popup.
    static DialogRequest popupMenu(int menu);
    static DialogRequest message(const MessageRequest& message);
    // One of the typed yes/no questions (question_types.h), with the asker's own text where it has one and the
    // objects it asks about.
    static DialogRequest question(int question, const QString& text = QString(),
                                  const DialogSubject& subject = DialogSubject());
    // The roster-limit dialog of a roster move's answer code for a club (-1 none) and the player moved.
    static DialogRequest rosterLimit(int answer, int club, const DialogSubject& subject);
    static DialogRequest filter();
    // The tactic of a type (0-3) for the team on view, or for one side of the running game.
    static DialogRequest tacticPicker(int type);
    static DialogRequest gameTacticPicker(int type, bool home);
    // A line slot's role (unit kind, slot, offensive roles), for the team on view or one side of the running game.
    static DialogRequest rolePicker(int unit, int slot, bool offensive);
    static DialogRequest gameRolePicker(int unit, int slot, bool offensive, bool home);
    // The live game's options, preset to its switches.
    static DialogRequest gameOptions(unsigned switches);
    static DialogRequest colourPicker(unsigned rgba);
    // The help window of a page.
    static DialogRequest help(int page);
    // The load-game dialog with its title, text and buttons; the plain one has the GAME menu's.
    static DialogRequest loadGame();
    static DialogRequest loadGame(const MessageRequest& texts);
    static DialogRequest enterGameName(const MessageRequest& texts, bool careerMode);
    static DialogRequest loadQuickstart();
    static DialogRequest selectLeagues();
    static DialogRequest addManager();
    static DialogRequest startFictional(bool careerMode);
    static DialogRequest startHistorical(bool careerMode);
    static DialogRequest startHistoricalChallenge();
    static DialogRequest quickstartBuilder();
    static DialogRequest about();
    static DialogRequest newUser();
    // The item form: kind 1 create, 2 edit with the item's title and description.
    static DialogRequest createItem(int kind, const QString& title, const QString& description);
    // The Hall of Fame's ballots and the jersey number dialogs answering the inbox letter `message` (-1 none).
    static DialogRequest nominateForHof(int message = -1);
    static DialogRequest voteForHof(int message = -1);
    static DialogRequest assignNumbers(int message = -1);
    static DialogRequest changeNumbers(int message = -1);
    static DialogRequest createShortlist();
    static DialogRequest clearShortlist(int shortlist);
    static DialogRequest deleteShortlist(int shortlist);
    // A club's information card over the screen on view.
    static DialogRequest teamCard(int club);
    // The in-game card of a player of the game over the paused live game.
    static DialogRequest gamePlayerCard(int32_t player);
};

// Whoever shows the asked dialogs: the window's shell, or a test's recorder.
class DialogHost
{
public:
    virtual ~DialogHost() = default;
    virtual void showMessage(const MessageRequest& message) = 0;
    // One of the typed yes/no questions (question_types.h), with the asker's own text where it has one and the
    // objects it asks about.
    virtual void askQuestion(int question, const QString& text, const DialogSubject& subject) = 0;
    // The roster-limit dialog for an answer code of a roster move, the club it concerns and the player moved.
    virtual void askRosterLimit(int answer, int club, const DialogSubject& subject) = 0;
    // The player filter of the list on view.
    virtual void showFilter() = 0;
    // One of the window's other dialogs.
    virtual void openDialog(const DialogRequest& request) = 0;
    // Whether a dialog waits for the user's answer (the host brings it to the front).
    virtual bool dialogOnView() { return false; }
};

// The host the requests go to; null (the start value) drops them, as a screen built without the window does.
// Installing returns the host it replaces.
DialogHost* installDialogHost(DialogHost* host);
DialogHost* dialogHost();

// The askers' side: each hands its request to the host, if there is one.
void showMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel = QString(),
                       const QString& help = QString());
void showLongMessageDialog(const QString& title, const QString& text, const QString& ok,
                           const QString& cancel = QString(), const QString& help = QString());
void askQuestion(int question, const QString& text = QString(), const DialogSubject& subject = DialogSubject());
void askRosterLimit(int answer, int club, const DialogSubject& subject);
void showFilterDialog();
void requestDialog(const DialogRequest& request);
// Whether the host has a dialog on view that waits for the user: nothing that would open another over it (a
// continue run and its stops) starts then.
bool dialogWaitsForAnswer();
