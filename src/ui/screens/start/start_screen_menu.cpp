// StartScreen: the main menu with its entries and hover styles, and the web links of the bottom strip.
#include "ui/screens/start/start_screen.h"

#include "app/start/start_screen_rules.h"
#include "services/web_addresses.h"
#include "platform/platform.h"
#include "ui/widgets/buttons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace {

// The entries of the first two columns, each with a bold and a light caption. The last entry of each column ends
// with the page, 460 pixels down.
struct BigEntry
{
    const char* name;
    QRect box;
    const char* bold;
    QRect boldBox;
    const char* light;
    QRect lightBox;
    void (StartScreen::*target)();  // what a click reaches; null: the entry's road is not open yet and it stays disabled
};

const BigEntry kBigEntries[] = {
    {"continue_game_button", {0, 0, 354, 72}, QT_TRANSLATE_NOOP("StartScreen", "CONTINUE"), {32, 20, 150, 30},
     QT_TRANSLATE_NOOP("StartScreen", "GAME"), {186, 20, 100, 30}, &StartScreen::ContinueGameSlot},
    {"new_game_button", {0, 79, 354, 381}, QT_TRANSLATE_NOOP("StartScreen", "NEW STANDARD"), {32, 103, 250, 30},
     QT_TRANSLATE_NOOP("StartScreen", "GAME"), {32, 133, 250, 30}, &StartScreen::StartModernGame},
    {"historical_game_button", {361, 0, 354, 150}, QT_TRANSLATE_NOOP("StartScreen", "NEW HISTORICAL"),
     {32, 25, 250, 30}, QT_TRANSLATE_NOOP("StartScreen", "GAME"), {32, 55, 250, 30}, &StartScreen::StartHistGameSB},
    {"custom_game_button", {361, 157, 354, 150}, QT_TRANSLATE_NOOP("StartScreen", "NEW CUSTOM"), {32, 25, 250, 30},
     QT_TRANSLATE_NOOP("StartScreen", "GAME"), {32, 55, 250, 30}, &StartScreen::StartFictionalGameSB},
    {"historical_challenge_button", {361, 314, 354, 146}, QT_TRANSLATE_NOOP("StartScreen", "HISTORICAL"),
     {32, 25, 250, 30}, QT_TRANSLATE_NOOP("StartScreen", "CHALLENGE"), {32, 55, 250, 30},
     &StartScreen::StartHistChallengeSlot},
};

// The entries of the third column, one caption each; `target` is what a click reaches.
struct SmallEntry
{
    const char* name;
    int y;
    int height;
    const char* caption;
    void (StartScreen::*target)();
};

const SmallEntry kSmallEntries[] = {
    {"startscreen_load_button", 0, 60, QT_TRANSLATE_NOOP("StartScreen", "LOAD GAME"), &StartScreen::LoadGame},
    {"startscreen_quickstart_button", 67, 60, QT_TRANSLATE_NOOP("StartScreen", "LOAD QUICKSTART"),
     &StartScreen::quickstartAsked},
    {"startscreen_settings_button", 133, 60, QT_TRANSLATE_NOOP("StartScreen", "SETTINGS"), &StartScreen::ShowSettings},
    {"startscreen_achievements_button", 200, 60, QT_TRANSLATE_NOOP("StartScreen", "ACHIEVEMENTS"),
     &StartScreen::ShowAchievements},
    {"startscreen_rankings_button", 267, 60, QT_TRANSLATE_NOOP("StartScreen", "RANKINGS"), &StartScreen::ShowRankings},
    {"startscreen_steamworks_button", 334, 60, QT_TRANSLATE_NOOP("StartScreen", "CUSTOMIZATION"),
     &StartScreen::ShowCustomization},
    {"startscreen_exit_button", 401, 59, QT_TRANSLATE_NOOP("StartScreen", "EXIT"), &StartScreen::CloseGame},
};

QLabel* caption(QWidget* parent, const char* objectName, const QRect& box, const char* text)
{
    auto* label = new QLabel(QCoreApplication::translate("StartScreen", text), parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(box);
    // The caption is part of the entry: the pointer over it is the pointer over the entry.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The tile is lit while its captions are black (the skin's "lit" tiles): a black caption on the dark tile would
// not read, and the pointer's own hover state can miss a page shown under a resting pointer.
void lightTile(QWidget* entry, bool lit)
{
    if (entry->property("lit").toBool() == lit)
        return;
    entry->setProperty("lit", lit);
    entry->style()->unpolish(entry);
    entry->style()->polish(entry);
    entry->update();
}

void setBigCaptionStyles(QWidget* entry, bool hovered)
{
    const bool enabled = entry->isEnabled();
    lightTile(entry, hovered && enabled);
    if (auto* bold = entry->findChild<QLabel*>(QStringLiteral("start_buttons_bold")))
        bold->setStyleSheet(startCaptionStyle(StartCaption::Bold, hovered, enabled));
    if (auto* light = entry->findChild<QLabel*>(QStringLiteral("start_buttons_normal")))
        light->setStyleSheet(startCaptionStyle(StartCaption::Light, hovered, enabled));
}

}  // namespace

StartScreenSmallButton* StartScreen::addMenuEntry(QWidget* parent, const char* objectName, const QRect& box)
{
    auto* entry = new StartScreenSmallButton(parent);
    entry->setObjectName(QLatin1String(objectName));
    entry->setGeometry(box);
    entry->setFlat(true);
    return entry;
}

void StartScreen::buildMenuPage()
{
    QWidget* page = m_pages[int(Page::Menu)];
    for (const BigEntry& e : kBigEntries) {
        StartScreenSmallButton* entry = addMenuEntry(page, e.name, e.box);
        caption(entry, "start_buttons_bold", e.boldBox, e.bold);
        caption(entry, "start_buttons_normal", e.lightBox, e.light);
        connect(entry, &StartScreenSmallButton::hovered, this, &StartScreen::changeTextStyle);
        connect(entry, &StartScreenSmallButton::removed, this, &StartScreen::clearTextStyle);
        if (e.target)
            connect(entry, &QPushButton::clicked, this, e.target);
        else
            entry->setEnabled(false);  // an entry whose road is not open yet
    }
    // CONTINUE needs the last game's folder.
    if (auto* entry = page->findChild<StartScreenSmallButton*>(QStringLiteral("continue_game_button")))
        entry->setEnabled(continueGameAvailable());
    for (auto* entry : page->findChildren<StartScreenSmallButton*>())
        setBigCaptionStyles(entry, false);

    for (const SmallEntry& e : kSmallEntries) {
        StartScreenSmallButton* entry = addMenuEntry(page, e.name, QRect(722, e.y, 227, e.height));
        caption(entry, "start_buttons_small", QRect(20, 15, 195, 30), e.caption);
        if (e.target)
            connect(entry, &QPushButton::clicked, this, e.target);
        connect(entry, &StartScreenSmallButton::hovered, this, &StartScreen::changeTextStyleSmall);
        connect(entry, &StartScreenSmallButton::removed, this, &StartScreen::clearTextStyleSmall);
    }
    // The customization page has nothing to offer: its entry stays disabled.
    if (auto* entry = page->findChild<StartScreenSmallButton*>(QStringLiteral("startscreen_steamworks_button")))
        entry->setEnabled(false);
    for (const SmallEntry& e : kSmallEntries)
        setSmallCaptionStyle(page->findChild<StartScreenSmallButton*>(QLatin1String(e.name)), false);
}

void StartScreen::setSmallCaptionStyle(StartScreenSmallButton* button, bool hovered)
{
    if (!button)
        return;
    lightTile(button, hovered && button->isEnabled());
    // The sender's own caption: the settings page has entries of the same names as the menu's.
    for (auto* label : button->findChildren<QLabel*>(QStringLiteral("start_buttons_small")))
        label->setStyleSheet(startCaptionStyle(StartCaption::Small, hovered, button->isEnabled()));
}

void StartScreen::changeTextStyle()
{
    if (auto* entry = qobject_cast<StartScreenSmallButton*>(sender()))
        setBigCaptionStyles(entry, true);
}

void StartScreen::clearTextStyle()
{
    if (auto* entry = qobject_cast<StartScreenSmallButton*>(sender()))
        setBigCaptionStyles(entry, false);
}

void StartScreen::changeTextStyleSmall()
{
    setSmallCaptionStyle(qobject_cast<StartScreenSmallButton*>(sender()), true);
}

void StartScreen::clearTextStyleSmall()
{
    setSmallCaptionStyle(qobject_cast<StartScreenSmallButton*>(sender()), false);
}

void StartScreen::openWebpage()
{
    platform::openUrl(websiteAddress());
}

void StartScreen::openForum()
{
    platform::openUrl(forumAddress());
}

void StartScreen::openManual()
{
    platform::openUrl(manualAddress());
}
