// Hair and beard styles in five colours: the folder loader, the default beard weights and the painting.
#pragma once

#include "faces/rgba_image.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>

class BeardStyle;

// One style; colours 1 Black, 2 Brown, 3 Red, 4 Blond, 5 Gray are images[0] to images[4].
struct FaceStyle
{
    int32_t id = 0;
    QString name;
    int16_t weight = 100;
    std::array<RgbaImage, 5> images;
};

constexpr int kHairPictureSize = 512;
constexpr int kBeardPictureWidth = 460;
constexpr int kBeardPictureHeight = 220;
constexpr int kBeardLeft = 26;
constexpr int kBeardTop = 272;

// The styles of one folder whose files are named "<prefix>_<id>_<colour>_<name>.<ext>" (prefix "hair" or "beard"),
// in the order their first files are listed. Files that do not fit, name a colour outside 1-5, an id below 1 or an
// id already met, or do not load, are skipped; a colour without its own file takes the first file's picture.
QList<FaceStyle*> loadFaceStyles(const QString& folder, const QString& prefix);
// The beard styles of a folder sorted by name, with the beard draw's list (ids, names, default weights) filled from
// them in the same order. Both lists are emptied first.
void loadBeardStyles(const QString& folder, QList<FaceStyle*>& pictures, QList<BeardStyle*>& beards);
// 500 shared out over the styles, at least 1 each.
void set_default_beard_weights(QList<BeardStyle*>& beards);

// The face system's hair styles and beard pictures (the beard draw's list is g_BeardStyleList, in the same order).
extern QList<FaceStyle*> g_HairList;
extern QList<FaceStyle*> g_BeardPictureList;
// The start-up's loaders from "facegen/hair" and "facegen/facial_hair" of the custom-data folder: false, with a
// trace line, when a folder is missing (the lists then stay empty and faces have no hair or no beards).
bool load_hairs();
bool load_beards();
void clear_hairs();
void clear_beards();  // also empties g_BeardStyleList

// Paint a style onto the face texture. A style id below 1 is no hair or beard (true, nothing changes); a colour
// outside 1-5, an id no style has or a picture of the wrong size gives false and leaves the texture unchanged.
bool apply_hair(RgbaImage& texture, int styleId, int colour, const QList<FaceStyle*>& styles);
bool apply_beard(RgbaImage& texture, int styleId, int colour, const QList<FaceStyle*>& styles);
