// Whether a request that a menu entry, a tab, a link or a button sends has a receiver in the program yet.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

// Who sends the request: the top bar (its menus and strips pass theirs on as the bar's signals of the same
// signature), a screen (to the screen host), or the live game.
enum class RequestSender : unsigned char
{
    TopBar,
    Screen,
    LiveGame,
};

// The shell's answer, from the tables it wires the requests with: so an entry whose screen is not built yet shows
// disabled, and turns live by itself once its receiver exists. The signature comes normalised.
using RequestReceiverRule = std::function<bool(RequestSender sender, const QByteArray& signature)>;

// Installs the rule; an empty rule (the start value) answers every request as received, as a top bar or a screen
// built on its own, without the program's shell, passes every request on.
void setRequestReceiverRule(RequestReceiverRule rule);
// True when the request (a signal signature, normalised here) reaches a receiver; a null request always does.
bool requestHasReceiver(RequestSender sender, const char* signature);
// The tool tip of an entry whose request has no receiver yet.
QString requestNotAvailableText();
