// An open game on the real start-up's window: a fixture world, an open database, a human manager who coaches
// the first club and the top bar on view; what it adds is removed again when it goes.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <memory>

class BaseScreen;
class CPersonal;
class Game;
class UpperArea;

namespace rkv_test {

class FixtureWorld;
class ShellFixture;

class OpenGame
{
public:
    // Starts the window of `shell` (the start-up resets the world, so the world is built after it); the fixture
    // league gets `teamCount` clubs. A valid `windowSize` starts the window at that size (startForWindow).
    explicit OpenGame(ShellFixture& shell, int teamCount = 4, const QSize& windowSize = QSize());
    ~OpenGame();
    OpenGame(const OpenGame&) = delete;
    OpenGame& operator=(const OpenGame&) = delete;

    // An unplayed league game of the fixture league between two clubs (indexes into the world's teams).
    Game* addLeagueGame(const QDate& date, int home, int away);

    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<FixtureWorld> world;
    CPersonal* manager = nullptr;

private:
    QList<Game*> m_games;
};

}  // namespace rkv_test
