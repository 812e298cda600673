// The help window's text: what a page is for and the keys and mouse buttons of the window, without widgets.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

struct HelpPage
{
    QString heading;     // the page's own line; empty for a page without one
    QStringList keys;    // "key: what it does", in the window's order
};

// The help of the page with the id (a screen id); an unknown id gives the window's keys alone.
HelpPage helpPage(int pageId);
