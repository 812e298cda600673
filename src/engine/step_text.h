// What a resolver writes the step's play-by-play into: the step's own lines while a game step keeps them, a text
// of the resolver's own (handed back to its caller) otherwise.
#pragma once

#include "engine/play_by_play_texts.h"
#include "engine/sim.h"

#include <QtCore/QString>

// A resolver's text. While the running step writes its lines as they come (CSim::stepLinesOpen), everything
// appended goes straight into them and the resolver hands back an empty text, which its caller appends to no
// effect: the lines come out as the resolvers' texts gathered and split would give them, without the texts
// themselves. Otherwise (a resolver called on its own, a game whose lines are dropped) it is the text it was.
class StepText
{
public:
    // The step's lines are the simulation object's own: a const routine that writes the step's text writes them too.
    explicit StepText(const CSim& sim)
        : m_sim(sim.stepLinesOpen ? const_cast<CSim*>(&sim) : nullptr)
    {
    }

    StepText& operator+=(const QString& text)
    {
        if (m_sim)
            m_sim->appendStepText(text);
        else
            m_text += text;
        return *this;
    }
    StepText& operator+=(QLatin1Char c)
    {
        if (m_sim) {
            // A lone '#' (the commonest character appended) only opens the next line, as the text's '#' would.
            if (c == QLatin1Char('#')) {
                m_sim->breakStepLine();
                return *this;
            }
            const QChar character(c);
            m_sim->appendStepChars(&character, 1);
        } else {
            m_text += c;
        }
        return *this;
    }
    StepText& operator+=(const PbpLine& line)
    {
        if (m_sim)
            m_sim->writeStepLine(line);
        else
            m_text += line.text();
        return *this;
    }
    void reserve(int size)
    {
        if (!m_sim)
            m_text.reserve(size);
    }
    // The text to hand back: empty once written into the step's lines.
    operator QString() const { return m_text; }

private:
    CSim* m_sim;
    QString m_text;
};
