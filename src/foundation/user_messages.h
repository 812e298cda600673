// How core work tells the user something (an error, a question's answer is not needed): a dialog in the program, a list in tests.
#pragma once

#include <QtCore/QString>
#include <functional>
#include <utility>
#include <vector>

class UserMessages
{
public:
    virtual ~UserMessages() = default;
    // Title, text and up to three button texts; errors use "Error!", "OK" and two empty texts.
    virtual void show(const QString& title, const QString& text, const QString& ok = QString(),
                      const QString& cancel = QString(), const QString& help = QString()) = 0;
    // The usual error form: title "Error!" and one "OK" button.
    void error(const QString& text) { show(QStringLiteral("Error!"), text, QStringLiteral("OK")); }
};

// Drops every message.
class NullUserMessages final : public UserMessages
{
public:
    void show(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
};

// Keeps every message, in order.
class RecordingUserMessages final : public UserMessages
{
public:
    struct Entry
    {
        QString title, text, ok, cancel, help;
    };
    void show(const QString& title, const QString& text, const QString& ok, const QString& cancel,
              const QString& help) override
    {
        entries.push_back({title, text, ok, cancel, help});
    }
    std::vector<Entry> entries;
    // The text of the last message, empty when none came.
    QString lastText() const { return entries.empty() ? QString() : entries.back().text; }
};

// Hands every message to a function: a window's message-dialog signal, for one.
class CallbackUserMessages final : public UserMessages
{
public:
    using Show = std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)>;
    explicit CallbackUserMessages(Show show) : m_show(std::move(show)) {}
    void show(const QString& title, const QString& text, const QString& ok, const QString& cancel,
              const QString& help) override
    {
        if (m_show)
            m_show(title, text, ok, cancel, help);
    }

private:
    Show m_show;
};

// The program-wide null message sink.
UserMessages& nullUserMessages();
