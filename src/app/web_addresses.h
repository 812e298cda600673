// The web pages the program opens with the desktop's handler: the maker's site, the forum and the online manual.
// Their addresses are build settings (RKV_WEBSITE_URL, RKV_FORUM_URL, RKV_MANUAL_URL).
#pragma once

#include <QtCore/QUrl>

QUrl websiteAddress();
QUrl forumAddress();
QUrl manualAddress();
