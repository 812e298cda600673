// What the match-up screens' tests share: a prepared fixture game under a plain parent of the window's size, the
// human manager, and the lookups of the screens' labels, buttons and box titles.
#pragma once

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace rkv_test {

class MatchUpScreenTest : public ::testing::Test, protected SimGameWorld
{
protected:
    MatchUpScreenTest()
        : m_contentX(g_ContentX), m_contentY(g_ContentY), m_upperHeight(g_UpperAreaHeight),
          m_manager(g_CurrentManagerIndex)
    {
        // The match day hides the top bar: the screens take the whole window.
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
        parent.resize(1280, 768);
    }
    ~MatchUpScreenTest() override
    {
        if (manager) {
            g_PersonalList.removeAll(manager);
            delete manager;
        }
        g_CurrentManagerIndex = m_manager;
        g_ContentX = m_contentX;
        g_ContentY = m_contentY;
        g_UpperAreaHeight = m_upperHeight;
    }

    // The human manager, running the club at this index of world.teams.
    void manageClub(int index)
    {
        if (!manager) {
            manager = new CPersonal;
            g_PersonalList.append(manager);
        }
        manager->teamId = world.teams.at(index)->GetId();
        g_CurrentManagerIndex = g_PersonalList.indexOf(manager);
    }

    CTeam* team0() const { return world.teams.at(0); }
    CTeam* team1() const { return world.teams.at(1); }

    static QLabel* label(const QWidget* screen, const char* name)
    {
        return screen->findChild<QLabel*>(QLatin1String(name));
    }
    static QString text(const QWidget* screen, const char* name)
    {
        const QLabel* l = label(screen, name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    // The shown text of a label; empty when it is hidden.
    static QString shown(const QWidget* screen, const char* name)
    {
        const QLabel* l = label(screen, name);
        return l && l->isVisibleTo(const_cast<QWidget*>(screen)) ? l->text() : QString();
    }
    static QPushButton* button(const QWidget* screen, const QString& caption)
    {
        for (QPushButton* b : screen->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    static QStringList boxTitles(const QWidget* screen)
    {
        QStringList titles;
        for (const BackgroundLabel* box : screen->findChildren<BackgroundLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (const QLabel* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
                if (!title->text().isEmpty())
                    titles << title->text();
        return titles;
    }

    QWidget parent;
    CPersonal* manager = nullptr;
    ConnectionGuard guard;

private:
    int32_t m_contentX;
    int32_t m_contentY;
    uint16_t m_upperHeight;
    int32_t m_manager;
};

}  // namespace rkv_test
