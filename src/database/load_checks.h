// What a loaded game folder must satisfy before the world is trusted: which world files may be missing, and the
// links and limits of the records read.
#pragma once

#include <QtCore/QString>

// The first and last year the game's calendar can reach; a saved date outside them is damage.
constexpr int kFirstCalendarYear = 1800;
constexpr int kLastCalendarYear = 2999;

// True for the world files a game folder may lack: the game settings, the news and the face data; a quick
// start is written without its record books as well, and some kinds of quick start without national teams or
// league events.
bool isOptionalWorldFile(const QString& fileName, bool quickStart);

// While one lives, loading a saved game treats its folder as a quick start just copied for a new game: the files
// a quick start is written without may be missing, and a load that fails names the quick start ("The quick start
// <name> is damaged: ...") instead of the saved game the user has not made yet.
class QuickStartCopyLoad
{
public:
    explicit QuickStartCopyLoad(const QString& quickStartName = QString());
    ~QuickStartCopyLoad();
    QuickStartCopyLoad(const QuickStartCopyLoad&) = delete;
    QuickStartCopyLoad& operator=(const QuickStartCopyLoad&) = delete;
    static bool active();
    // The message of a failed load as the user starting from the quick start reads it: a message about "The
    // saved game" names the quick start instead. Unchanged when none lives or it has no name.
    static QString toldAsQuickStart(const QString& message);

private:
    QString m_previousName;
};

// Checks the world lists just loaded, or about to be saved: the world date and season year, the references between
// records (leagues and their rules; clubs' own ids and their league, arena and affiliate ids; players, their
// contracts and rights, staff and their national teams, games) and the values the rules editor, the drafts and
// the tournaments' rounds are limited to. False with the file and the field (and what is wrong with it) on the
// first problem found.
bool checkLoadedWorld(bool savedGame, QString& fileName, QString& problem);
