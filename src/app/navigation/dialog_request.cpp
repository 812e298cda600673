// The one host the dialog requests go to.
#include "app/navigation/dialog_request.h"

#include "app/navigation/app_globals.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace {

// Carries requests for dialogs from whoever asks to the single installed host. The static makers
// pack their arguments into the general fields of a DialogRequest, and requestDialog hands the
// result to the host's openDialog. Messages, typed questions, the roster limit and the filter also
// have direct functions that call their own host methods instead. DialogSubject fixes the objects
// concerned at the moment of asking, so later changes of the window's selection do not reach a
// pending dialog. With no host installed, requests are dropped without a sign to the asker.
DialogHost* g_host = nullptr;

void message(const QString& title, const QString& text, const QString& ok, const QString& cancel,
             const QString& help, bool longText)
{
    if (g_host)
        g_host->showMessage(MessageRequest{title, text, ok, cancel, help, longText});
}

// Fields not passed here keep the struct's defaults, so a maker sets only what its kind carries.
// Since requests are compared field by field, two calls of a maker with the same arguments give
// equal requests.
DialogRequest make(DialogRequest::Kind kind, int value = -1, bool flag = false)
{
    DialogRequest r;
    r.kind = kind;
    r.value = value;
    r.flag = flag;
    return r;
}

}  // namespace

DialogSubject DialogSubject::ofStaff(int32_t staff)
{
    DialogSubject s;
    s.staff = staff;
    return s;
}

DialogSubject DialogSubject::ofTournament(int32_t tournament)
{
    DialogSubject s;
    s.tournament = tournament;
    return s;
}

DialogSubject DialogSubject::ofPlayer(int32_t player, int32_t club, int32_t league, int32_t draft)
{
    DialogSubject s;
    s.player = player;
    s.club = club;
    // A page's league of none may be the selection's 0xFFFF.
    s.league = league == 0xFFFF ? -1 : league;
    s.draft = draft;
    return s;
}

// Copies the globals at the time of the call; the result does not follow later selection changes.
DialogSubject DialogSubject::selection()
{
    DialogSubject s;
    s.player = g_SelectedPlayerId;
    s.staff = g_SelectedStaffId;
    s.club = g_CurrentTeam;
    // The global's 0xFFFF would widen to 65535 and look like a real league id, so it is turned
    // into the subject's own "none", -1.
    s.league = g_CurrentLeagueId == 0xFFFF ? -1 : int32_t(g_CurrentLeagueId);
    s.tournament = g_CurrentTournamentIndex;
    s.draft = g_SelectedDraftId;
    return s;
}

// Writes only the fields that differ from their defaults, after the kind's number in the enum:
// popupMenu(2) gives "dialog 16 value 2" and selectGm(true) gives "dialog 4 flag". Inserting a
// kind in the middle of the enum shifts these numbers.
QString DialogRequest::describe() const
{
    QStringList parts{QStringLiteral("dialog %1").arg(int(kind))};
    if (value != -1)
        parts << QStringLiteral("value %1").arg(value);
    if (second != -1)
        parts << QStringLiteral("second %1").arg(second);
    if (flag)
        parts << QStringLiteral("flag");
    if (side)
        parts << QStringLiteral("side");
    if (switches)
        parts << QStringLiteral("switches %1").arg(switches);
    // Eight hex digits padded with zeros, so 0xFF0000 reads "00ff0000". A colour of 0 equals the
    // default and is left out.
    if (rgba)
        parts << QStringLiteral("colour %1").arg(rgba, 8, 16, QLatin1Char('0'));
    // Button texts and longText are not written, so two unequal requests can read the same. Both
    // strings go into one arg call, which keeps a "%2" inside the title from being taken for a
    // placeholder.
    if (!texts.title.isEmpty() || !texts.text.isEmpty())
        parts << QStringLiteral("\"%1\" \"%2\"").arg(texts.title, texts.text);
    if (subject != DialogSubject())
        parts << QStringLiteral("subject player %1 staff %2 club %3 league %4 tournament %5 draft %6")
                     .arg(subject.player)
                     .arg(subject.staff)
                     .arg(subject.club)
                     .arg(subject.league)
                     .arg(subject.tournament)
                     .arg(subject.draft);
    return parts.join(QLatin1Char(' '));
}

bool DialogRequest::fromGameMenus() const
{
    switch (kind) {
    case SaveAs:
    case SaveQuickstart:
    case CreateTeamFile:
    case SelectGm:
    case AddRemoveGms:
    case StartScreenFromGame:
        return true;
    // A new kind counts as not coming from these menus until it is listed above.
    default:
        return false;
    }
}

DialogRequest DialogRequest::saveAs() { return make(SaveAs); }
DialogRequest DialogRequest::saveQuickstart() { return make(SaveQuickstart); }
DialogRequest DialogRequest::createTeamFile() { return make(CreateTeamFile); }
// The flag is make's third parameter, so the unused value has to be spelled out as -1.
DialogRequest DialogRequest::selectGm(bool start) { return make(SelectGm, -1, start); }
DialogRequest DialogRequest::addRemoveGms() { return make(AddRemoveGms); }
DialogRequest DialogRequest::startScreenFromGame() { return make(StartScreenFromGame); }
DialogRequest DialogRequest::closeGame() { return make(CloseGame); }
DialogRequest DialogRequest::simToDate() { return make(SimToDate); }
// The letter travels in value and the club in the subject, so the two ids cannot be mistaken for
// each other; signStaff does the same with its staff member.
DialogRequest DialogRequest::applyForJob(int message, int32_t club)
{
    DialogRequest r = make(ApplyForJob, message);
    r.subject.club = club;
    return r;
}

DialogRequest DialogRequest::signStaff(int message, int32_t staff)
{
    DialogRequest r = make(SignStaff, message);
    r.subject.staff = staff;
    return r;
}

DialogRequest DialogRequest::addScoutJob(int scout) { return make(AddScoutJob, scout); }
DialogRequest DialogRequest::achievements(bool historicalChallenges) { return make(Achievements, -1, historicalChallenges); }
DialogRequest DialogRequest::endOfSeason(int league) { return make(EndOfSeason, league); }
DialogRequest DialogRequest::endOfCareer() { return make(EndOfCareer); }
DialogRequest DialogRequest::createManager() { return make(CreateManager); }
DialogRequest DialogRequest::popupMenu(int menu) { return make(PopupMenu, menu); }

DialogRequest DialogRequest::message(const MessageRequest& message)
{
    DialogRequest r = make(Message);
    r.texts = message;
    return r;
}

DialogRequest DialogRequest::question(int question, const QString& text, const DialogSubject& subject)
{
    DialogRequest r = make(Question, question);
    r.texts.text = text;
    r.subject = subject;
    return r;
}

// The club of the limit goes into second, apart from subject.club, which is the club of the page
// the user asked from; the two may differ.
DialogRequest DialogRequest::rosterLimit(int answer, int club, const DialogSubject& subject)
{
    DialogRequest r = make(RosterLimit, answer);
    r.second = club;
    r.subject = subject;
    return r;
}

DialogRequest DialogRequest::filter() { return make(Filter); }
DialogRequest DialogRequest::tacticPicker(int type) { return make(TacticPicker, type); }

DialogRequest DialogRequest::gameTacticPicker(int type, bool home)
{
    DialogRequest r = make(GameTacticPicker, type);
    r.side = home;
    return r;
}

// Unit goes into value, slot into second and the kind of roles into flag; whatever opens the
// dialog must read them in that layout.
DialogRequest DialogRequest::rolePicker(int unit, int slot, bool offensive)
{
    DialogRequest r = make(RolePicker, unit, offensive);
    r.second = slot;
    return r;
}

// Same layout as rolePicker, with side added: true is the home team. False is also the default, so
// only the kind tells an away request from one without a side.
DialogRequest DialogRequest::gameRolePicker(int unit, int slot, bool offensive, bool home)
{
    DialogRequest r = make(GameRolePicker, unit, offensive);
    r.second = slot;
    r.side = home;
    return r;
}

DialogRequest DialogRequest::gameOptions(unsigned switches)
{
    DialogRequest r = make(GameOptions);
    r.switches = switches;
    return r;
}

DialogRequest DialogRequest::colourPicker(unsigned rgba)
{
    DialogRequest r = make(ColourPicker);
    r.rgba = rgba;
    return r;
}

DialogRequest DialogRequest::help(int page) { return make(Help, page); }

DialogRequest DialogRequest::loadGame()
{
    // The GAME menu's and the programs' own road: the dialog's plain title and buttons.
    return loadGame(MessageRequest{QObject::tr("Load Game"), QString(), QObject::tr("OK"), QObject::tr("CANCEL"),
                                   QString(), false});
}

DialogRequest DialogRequest::loadGame(const MessageRequest& texts)
{
    DialogRequest r = make(LoadGame);
    r.texts = texts;
    return r;
}

// careerMode travels in flag, as it does for startFictional and startHistorical.
DialogRequest DialogRequest::enterGameName(const MessageRequest& texts, bool careerMode)
{
    DialogRequest r = make(EnterGameName, -1, careerMode);
    r.texts = texts;
    return r;
}

DialogRequest DialogRequest::loadQuickstart() { return make(LoadQuickstart); }
DialogRequest DialogRequest::selectLeagues() { return make(SelectLeagues); }
DialogRequest DialogRequest::addManager() { return make(AddManager); }
DialogRequest DialogRequest::startFictional(bool careerMode) { return make(StartFictional, -1, careerMode); }
DialogRequest DialogRequest::startHistorical(bool careerMode) { return make(StartHistorical, -1, careerMode); }
DialogRequest DialogRequest::startHistoricalChallenge() { return make(StartHistoricalChallenge); }
DialogRequest DialogRequest::quickstartBuilder() { return make(QuickstartBuilder); }
DialogRequest DialogRequest::about() { return make(About); }
DialogRequest DialogRequest::newUser() { return make(NewUser); }

// Only title and text are filled; the button texts stay empty.
DialogRequest DialogRequest::createItem(int kind, const QString& title, const QString& description)
{
    DialogRequest r = make(CreateItem, kind);
    r.texts.title = title;
    r.texts.text = description;
    return r;
}

DialogRequest DialogRequest::nominateForHof(int message) { return make(NominateForHof, message); }
DialogRequest DialogRequest::voteForHof(int message) { return make(VoteForHof, message); }
DialogRequest DialogRequest::assignNumbers(int message) { return make(AssignNumbers, message); }
DialogRequest DialogRequest::changeNumbers(int message) { return make(ChangeNumbers, message); }
DialogRequest DialogRequest::createShortlist() { return make(CreateShortlist); }
DialogRequest DialogRequest::clearShortlist(int shortlist) { return make(ClearShortlist, shortlist); }
DialogRequest DialogRequest::deleteShortlist(int shortlist) { return make(DeleteShortlist, shortlist); }
DialogRequest DialogRequest::teamCard(int club) { return make(TeamCard, club); }
DialogRequest DialogRequest::gamePlayerCard(int32_t player) { return make(GamePlayerCard, player); }

// The host is not owned: nothing here deletes it, so it must be replaced or set to null before it
// is destroyed. A temporary host can put back the returned one when it is done.
DialogHost* installDialogHost(DialogHost* host)
{
    DialogHost* before = g_host;
    g_host = host;
    return before;
}

DialogHost* dialogHost()
{
    return g_host;
}

void showMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                       const QString& help)
{
    message(title, text, ok, cancel, help, false);
}

void showLongMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                           const QString& help)
{
    message(title, text, ok, cancel, help, true);
}

// Reaches the host's askQuestion directly, whereas a DialogRequest::question passed to
// requestDialog arrives at openDialog; a host has to handle both ways.
void askQuestion(int question, const QString& text, const DialogSubject& subject)
{
    if (g_host)
        g_host->askQuestion(question, text, subject);
}

void askRosterLimit(int answer, int club, const DialogSubject& subject)
{
    if (g_host)
        g_host->askRosterLimit(answer, club, subject);
}

void showFilterDialog()
{
    if (g_host)
        g_host->showFilter();
}

// The request is passed on by reference, so a host that opens the dialog later needs its own copy.
void requestDialog(const DialogRequest& request)
{
    if (g_host)
        g_host->openDialog(request);
}

// Without a host the answer is false, so callers that wait for dialogs to close are not held up.
bool dialogWaitsForAnswer()
{
    return g_host && g_host->dialogOnView();
}
