// EventBox: its labels, emptied when play starts and filled from the engine's last step when play pauses.
#include "ui/screens/match/panels/event_box.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"

#include <QtWidgets/QLabel>

namespace {

// Object name and geometry of one child label, in pixels relative to the box.
struct Place {
    const char* name;
    int x, y, w, h;
};
// The names are the keys for every later lookup, whose results are used without a null check, so a
// renamed entry must be renamed in the lists below too. A name ending in "Val" also gets its links
// connected. info_label overlaps the EventRowOneCat3 row (y 120 against 115 to 135) and, created
// last, is stacked above it.
const Place kPlaces[] = {
    {"EventTyp", 20, 10, 260, 30},           {"EventRowOne", 20, 55, 110, 20},
    {"EventRowOneVal", 130, 55, 150, 20},    {"EventRowOneCat1", 20, 75, 110, 20},
    {"EventRowOneCat1Val", 130, 75, 150, 20}, {"EventRowOneCat2", 20, 95, 110, 20},
    {"EventRowOneCat2Val", 130, 95, 150, 20}, {"EventRowOneCat3", 20, 115, 110, 20},
    {"EventRowOneCat3Val", 130, 115, 150, 20}, {"EventInfo", 20, 135, 500, 20},
    {"EventRowTwo", 305, 55, 80, 20},         {"EventRowTwoVal", 385, 55, 150, 20},
    {"EventRowTwoCat1", 305, 75, 80, 20},     {"EventRowTwoCat1Val", 385, 75, 150, 20},
    {"info_label", 0, 120, 640, 22},
};
// Caption labels by row index; the value label beside each has the same name plus "Val", so row 1
// fills EventRowOneCat1 and EventRowOneCat1Val.
const char* const kCaptions[4] = {"EventRowOne", "EventRowOneCat1", "EventRowOneCat2", "EventRowOneCat3"};
const char* const kSecond[2] = {"EventRowTwo", "EventRowTwoCat1"};

}  // namespace

EventBox::EventBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void EventBox::createBox()
{
    setObjectName(QStringLiteral("GameBoxBg"));
    for (const Place& p : kPlaces) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(p.name));
        label->setGeometry(p.x, p.y, p.w, p.h);
        // Labels start hidden, so the box stays empty until showEvent reveals the ones it fills.
        label->hide();
        // The value labels carry the players' names as links; the screen passes them on.
        if (QLatin1String(p.name).endsWith(QLatin1String("Val")))
            connect(label, &QLabel::linkActivated, this, &EventBox::openLabelLink);
    }
    findChild<QLabel*>(QStringLiteral("info_label"))->setAlignment(Qt::AlignCenter);
}

// With `clear` set, `injury` is ignored and the labels are emptied; otherwise the engine's last
// step is shown, and without an engine nothing changes.
void EventBox::updateEvent(bool injury, bool clear)
{
    auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
    if (clear) {
        for (const Place& p : kPlaces) {
            if (QLatin1String(p.name) == QLatin1String("EventInfo"))
                continue;
            QLabel* l = label(QLatin1String(p.name));
            l->clear();
            l->hide();
        }
        return;
    }
    if (g_CSim)
        showEvent(eventStepOf(*g_CSim), injury);
}

void EventBox::showEvent(const EventStep& step, bool injury)
{
    auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
    const EventCardContent card = eventCardContent(step, injury);
    // A step without a card leaves the labels as they were, so the previous event stays until a
    // clearing call.
    if (card.kind == EventCardContent::None)
        return;
    auto set = [](QLabel* l, const QString& text, bool shown) {
        l->setText(text);
        l->setVisible(shown);
    };
    QLabel* title = label(QStringLiteral("EventTyp"));
    title->setStyleSheet(card.titleStyle);
    set(title, card.title, true);
    for (int r = 0; r < 4; ++r) {
        // The caption decides for the whole row: with an empty caption the value is hidden too,
        // even if it has text.
        const bool shown = !card.captions.at(size_t(r)).isEmpty();
        set(label(QLatin1String(kCaptions[r])), card.captions.at(size_t(r)), shown);
        set(label(QLatin1String(kCaptions[r]) + QStringLiteral("Val")), card.values.at(size_t(r)), shown);
    }
    for (int r = 0; r < 2; ++r) {
        const bool shown = !card.secondCaptions.at(size_t(r)).isEmpty();
        set(label(QLatin1String(kSecond[r])), card.secondCaptions.at(size_t(r)), shown);
        set(label(QLatin1String(kSecond[r]) + QStringLiteral("Val")), card.secondValues.at(size_t(r)), shown);
    }
    // Without info the label is left untouched; updateEvent with `clear` is what empties it.
    if (card.infoShown)
        set(label(QStringLiteral("info_label")), card.info, true);
}
