// The dialogs a screen, menu or widget asks the window for, and the one host that shows them.
#pragma once

#include <QtCore/QString>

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

// One of the window's other dialogs, with its one value: the GAME and MANAGER menus' file and manager dialogs,
// the PLAY menu's date, the dialogs the action menu and the continue runs ask for, the large popup menus.
struct DialogRequest
{
    enum Kind : unsigned char
    {
        None,
        SaveAs,
        SaveQuickstart,
        CreateTeamFile,
        SelectGm,             // flag: the choice the game cannot go on without
        AddRemoveGms,
        StartScreenFromGame,
        CloseGame,
        SimToDate,
        ApplyForJob,          // value: the inbox letter the answer closes, -1 none
        SignStaff,            // value: the inbox letter, -1 none
        AddScoutJob,          // value: the scout's staff id
        Achievements,         // flag: the completed historical challenges first
        EndOfSeason,          // value: the league's id
        EndOfCareer,
        CreateManager,
        PopupMenu,            // value: the kind of popup (2 the leagues of the world, 3 the manager's panel)
    };
    Kind kind = None;
    int value = -1;
    bool flag = false;

    bool operator==(const DialogRequest& o) const { return kind == o.kind && value == o.value && flag == o.flag; }
    bool operator!=(const DialogRequest& o) const { return !(*this == o); }
    // "dialog 3 value 1" and so on, for test messages.
    QString describe() const;
    // The dialogs of the GAME and MANAGER menus, which close the sub-menu strip first.
    bool fromGameMenus() const;
    // Whether the window has the dialog (the online league's team file has none yet).
    bool built() const { return kind != None && kind != CreateTeamFile; }

    static DialogRequest saveAs();
    static DialogRequest saveQuickstart();
    static DialogRequest createTeamFile();
    static DialogRequest selectGm(bool start = false);
    static DialogRequest addRemoveGms();
    static DialogRequest startScreenFromGame();
    static DialogRequest closeGame();
    static DialogRequest simToDate();
    static DialogRequest applyForJob(int message = -1);
    static DialogRequest signStaff(int message = -1);
    static DialogRequest addScoutJob(int scout);
    static DialogRequest achievements(bool historicalChallenges = false);
    static DialogRequest endOfSeason(int league);
    static DialogRequest endOfCareer();
    static DialogRequest createManager();
    static DialogRequest popupMenu(int menu);
};

// Whoever shows the asked dialogs: the window's shell, or a test's recorder.
class DialogHost
{
public:
    virtual ~DialogHost() = default;
    virtual void showMessage(const MessageRequest& message) = 0;
    // One of the typed yes/no questions (question_types.h), with the asker's own text where it has one.
    virtual void askQuestion(int question, const QString& text) = 0;
    // The roster-limit dialog for an answer code of a roster move and the club it concerns.
    virtual void askRosterLimit(int answer, int club) = 0;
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
void askQuestion(int question, const QString& text = QString());
void askRosterLimit(int answer, int club);
void showFilterDialog();
void requestDialog(const DialogRequest& request);
// Whether the host has a dialog on view that waits for the user: nothing that would open another over it (a
// continue run and its stops) starts then.
bool dialogWaitsForAnswer();
