// The text engine's selection state in a saved game ("text_state.dat"): variant order, places, use counts and flags.
#include "world/texts/text_engine.h"

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <QtCore/QHash>

namespace {

// Saves and restores how far the text selection has got, so that a loaded game goes on with the
// same rotation. Writing stores a version, then each category with its variants in their present
// order. Reading takes the whole stream into plain structs first and then matches categories and
// variants by id. Texts, conditions and links are not stored, as they come from the text file.
constexpr int32_t kSelectionStateVersion = 1;

// What one variant carries besides its text; read before anything is restored.
struct VariantState {
    int32_t id = 0;
    int32_t useCount = 0;
    bool active = true;
    bool oncePerX1 = false;
    bool usedX1 = false;
    bool oncePerX2 = false;
    bool usedX2 = false;
    int16_t conditionResult = -1;
};

// The position and the last used id start at -1, the same values reset_for_game gives a category
// nothing was taken from.
struct CategoryState {
    int32_t id = 0;
    int32_t currentIndex = -1;
    int32_t lastUsedObjectId = -1;
    QVector<VariantState> variants;
};

}  // namespace

// The field order and widths here must match ReadSelectionState; any change to them needs a new
// version number.
bool TextEngine::WriteSelectionState(QDataStream& out) const
{
    out << kSelectionStateVersion << int32_t(m_categories.size());
    for (const TEXT_CATEGORY* category : m_categories) {
        if (!category) {
            // A null category still writes an entry, so the count written in front stays right.
            out << int32_t(-1) << int32_t(-1) << int32_t(-1) << int32_t(0);
            continue;
        }
        out << category->id << category->current_index << category->last_used_object_id
            << int32_t(category->objects.size());
        for (const TEXT_OBJECT* object : category->objects) {
            // A null variant is written with default values for the same reason: the number of
            // entries must equal the size written before them.
            const TEXT_OBJECT blank;
            const TEXT_OBJECT& o = object ? *object : blank;
            out << o.id << o.use_count << o.active << o.only_once_per_x1 << o.used_x1 << o.only_once_per_x2 << o.used_x2
                << o.condition_result;
        }
    }
    return streamOk(out);
}

// Returns false without having touched the engine if the version differs or the stream fails. It
// returns true even if some categories did not match and were passed over.
bool TextEngine::ReadSelectionState(QDataStream& in)
{
    int32_t version = 0;
    in >> version;
    if (!streamOk(in) || version != kSelectionStateVersion)
        return false;
    // The smallest category entry: four numbers.
    const int32_t count = readCount(in, 16);
    QVector<CategoryState> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        CategoryState c;
        in >> c.id >> c.currentIndex >> c.lastUsedObjectId;
        // One variant takes 15 bytes: two numbers of 4, five flags of 1 and a condition result of
        // 2.
        const int32_t variants = readCount(in, 15);
        for (int32_t v = 0; v < variants && streamOk(in); ++v) {
            VariantState s;
            in >> s.id >> s.useCount >> s.active >> s.oncePerX1 >> s.usedX1 >> s.oncePerX2 >> s.usedX2 >>
                s.conditionResult;
            c.variants.append(s);
        }
        read.append(c);
    }
    if (!streamOk(in))
        return false;

    // The hash points into the read list, which must not grow from here on. If an id was saved
    // twice, the later entry wins.
    QHash<int32_t, const CategoryState*> byId;
    for (const CategoryState& c : qAsConst(read))
        byId.insert(c.id, &c);
    for (TEXT_CATEGORY* category : qAsConst(m_categories)) {
        const CategoryState* state = category ? byId.value(category->id, nullptr) : nullptr;
        if (!state || state->variants.size() != category->objects.size())
            continue;  // a text file of other variants: the category keeps its fresh state
        // Repeated ids collapse in this hash. Variants 5, 5 and 6 give two entries, the ordered
        // list ends up with two of three, and the category is left alone.
        QHash<int32_t, TEXT_OBJECT*> objects;
        for (TEXT_OBJECT* object : qAsConst(category->objects))
            if (object)
                objects.insert(object->id, object);
        QList<TEXT_OBJECT*> ordered;
        // Taking the object out of the hash keeps it from being placed twice, which would lose
        // another variant from the list.
        for (const VariantState& s : state->variants)
            if (TEXT_OBJECT* object = objects.take(s.id))
                ordered.append(object);
        // Nothing in the category has been changed up to here, so a mismatch leaves no
        // half-restored state.
        if (ordered.size() != category->objects.size())
            continue;
        // Both lists have the same length and none was left out, so position i means the same
        // variant in each.
        for (int i = 0; i < ordered.size(); ++i) {
            const VariantState& s = state->variants.at(i);
            TEXT_OBJECT& o = *ordered.at(i);
            o.use_count = s.useCount;
            o.active = s.active;
            o.only_once_per_x1 = s.oncePerX1;
            o.used_x1 = s.usedX1;
            o.only_once_per_x2 = s.oncePerX2;
            o.used_x2 = s.usedX2;
            o.condition_result = s.conditionResult;
        }
        // The order has to come back together with current_index, which is a position in the
        // shuffled list and not an id.
        category->objects = ordered;
        category->current_index = state->currentIndex;
        category->last_used_object_id = state->lastUsedObjectId;
    }
    return true;
}
