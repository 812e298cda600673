// A hand-set running game for the move, pass, dump-in, clear, stoppage and turnover tests: the shot tests' game,
// seeds chosen by the resolvers' own rolls, and a text engine whose every category answers with its own id.
#pragma once

#include "engine/play_draws.h"
#include "shot_test_fixture.h"

#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <functional>
#include <initializer_list>
#include <memory>

class PlayActionTest : public ShotTest
{
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        m_engineWas = g_TextEngine;
        for (int side : {0, 1}) {
            sim.forwardChangeRequest[side] = false;
            sim.defenceChangeRequest[side] = false;
        }
        sim.checkingFactor = 1.0;
        sim.injuryEventKind = -1;
        sim.lastPasser = nullptr;
    }

    void TearDown() override
    {
        if (m_ownEngine) {
            delete g_TextEngine;
            g_TextEngine = m_engineWas;
        }
        ShotTest::TearDown();
    }

    // Turns the texts on with an engine whose categories answer "c<id>", so a test reads which line was asked for.
    void probeTexts(std::initializer_list<int> categories)
    {
        m_folders = std::make_unique<rkv_test::ScopedProgramFolders>();
        const QString folder = m_folders->folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        ASSERT_TRUE(QDir().mkpath(folder));
        QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
        for (int id : categories) {
            const QByteArray number = QByteArray::number(id);
            xml += "<CAT id=\"" + number + "\"><OBJ id=\"" + number + "\" text=\"c" + number + "\"/></CAT>";
        }
        xml += "</TEXT_FILE>";
        QFile file(folder + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xml), xml.size());
        file.close();
        if (!m_ownEngine)
            m_engineWas = g_TextEngine;
        else
            delete g_TextEngine;
        g_TextEngine = new TextEngine;
        m_ownEngine = true;
        ASSERT_TRUE(g_TextEngine->Load());
        sim.textOn = true;
    }

    // A seed whose first rolls, made as the resolvers make them, satisfy the test; the generator is left seeded.
    static uint32_t seedForRolls(int draws, const std::function<bool(const int*)>& wanted)
    {
        for (uint32_t seed = 1; seed < 400000; ++seed) {
            reseed(seed);
            int rolls[16];
            for (int i = 0; i < draws; ++i)
                rolls[i] = playdraws::roll();
            if (wanted(rolls)) {
                reseed(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed gives the wanted rolls";
        return 0;
    }

    // Every game value of the player set to one number.
    static void setAll(CPlayer& player, uint16_t value)
    {
        for (uint16_t& v : player.GameAttributes)
            v = value;
    }

    CPlayer* homeSkater(int slot) { return &skaters[1][slot]; }
    CPlayer* awaySkater(int slot) { return &skaters[0][slot]; }

private:
    std::unique_ptr<rkv_test::ScopedProgramFolders> m_folders;
    TextEngine* m_engineWas = nullptr;
    bool m_ownEngine = false;
};
