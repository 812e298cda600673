// The link texts of the player profile's tables: "<a href=scheme#key ...>text</a>" in the profile's link colour.
#pragma once

#include <QtCore/QString>

// "<a href=" + scheme + "#" + key + " style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">" + text +
// "</a>". The screen follows the schemes "Team", "League" and "Score" itself; every other scheme goes to the
// program's link dispatcher.
QString profileLinkText(const QString& scheme, const QString& key, const QString& text);

// The two-number key "%1_%2" of the "Team" and "League" links: the id and the season year.
QString profileSeasonKey(int id, int season);
