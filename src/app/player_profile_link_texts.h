// The player profile's link texts: a scheme, a key and the shown text in the profile's link look.
#pragma once

#include <QtCore/QString>

// "<a href=scheme#key style=...>text</a>" in the ice-blue bold look of the profile's tables and histories.
QString profileLinkText(const QString& scheme, const QString& key, const QString& text);
// The profile's own "Team" and "League" links, keyed by the id and the season year ("%1_%2").
QString profileTeamLink(int teamId, int season, const QString& text);
QString profileLeagueLink(int leagueId, int season, const QString& text);
