// Uniform pictures: the marker colouring of the templates, the logo stamping, the default helmet designs and their
// recolouring, and the crop and scale of a rendered picture to a portrait.
#pragma once

#include "faces/rgba_image.h"

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

class CTeam;
class QImage;

// The pieces of a uniform, by the face model that wears them.
enum UniformKind { UNIFORM_JERSEY = 0, UNIFORM_HELMET = 1, UNIFORM_GOALIE_HELMET = 2, UNIFORM_CAP = 3, UNIFORM_JACKET = 4 };
constexpr int kUniformKinds = 5;

struct UniformMarkers
{
    QColor red, green, blue;
};

// The colours that replace a template's red, green and blue markers for a piece, from the team (null: none).
UniformMarkers uniformMarkerColours(int kind, const CTeam* team);
// Every pixel with red, green or blue of 1 or more takes the marker colour (blue over green over red), opaque.
void colourTemplate(RgbaImage& image, const UniformMarkers& colours);
// The logo scaled (jersey 100 × 100 smooth at (460, 590), cap 50 × 50 fast at (83, 260)); pixels with alpha above
// 10 are written opaque, others leave the picture; positions outside it are skipped. Other kinds: nothing.
void stampLogo(RgbaImage& image, const QImage& logo, int kind);
// The template file of a piece in facegen/3d, the team's picture name in its game folder and the no-team name.
QString uniformTemplateName(int kind);
QString uniformPictureName(int kind, const CTeam* team);
// The jersey's displacement picture name: "_d" before the extension, "default_jersey_disp.png" without a team.
QString jerseyDisplacementName(const CTeam* team);
// The game folder of a piece: jersey_pics for jersey and jacket, helmet_pics for the others.
bool uniformInJerseyFolder(int kind);

// One default helmet design of the uniforms folder ("helmet_default_<id>_<name>.png").
struct DefaultHelmet
{
    int id = 0;
    QString name;
    QString fileName;
    RgbaImage image;
};
extern QList<DefaultHelmet*> g_HelmetList;  // read from g_UniformsDir (foundation/globals.h)

bool load_helmets();  // true in every case
bool load_helmets_from(const QDir& folder, QList<DefaultHelmet*>& list);
bool helmet_exists(int id);
void clear_helmets();
// Red above 250 takes c1, else green above 250 c2, else blue above 250 c3; alpha kept.
void recolour_image(RgbaImage& image, const QColor& c1, const QColor& c2, const QColor& c3);

// The 512 × 512 rendering cut to its rows 48 to 511 and scaled, smooth, to width × height (170 × 154).
QImage cropPortrait(const QImage& rendering, int width, int height);
// The rows in reverse order (OpenGL reads from the bottom up).
void flipRgbaImage(const RgbaImage& source, RgbaImage& target);
