// Posting the storyline engine's current article as an inbox message.
#pragma once

class DATABASE;

// Turns the engine's current article into a message dated today and delivers it: a question or a personal
// article to the human general manager of its team (nobody without one), a news article by subscription.
// Nothing is posted without an engine, for an article without a message, or with an empty subject or text.
void PostStorylineMessage(DATABASE& db);
