// Shared pieces of the world's picture generator: seeding, colours, the logo tint, the drawings and the writer.
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <cstdint>

namespace world_pictures {

// Sizes of the pictures. A logo is shown unscaled in 150 x 150 boxes; a trophy fills a 300 x 324 champion box;
// the face renderer stamps a 100 x 100 logo at (460, 590) of a jersey, so a jersey reaches past 560 x 690.
constexpr int kLogoSize = 150;
constexpr int kTrophyWidth = 300;
constexpr int kTrophyHeight = 324;
constexpr int kAwardSize = 128;
constexpr int kJerseySize = 1024;
constexpr int kHelmetSize = 256;
constexpr int kJacketSize = 512;
constexpr int kCapWidth = 256;   // the renderer stamps a cap's 50 x 50 logo at (83, 260)
constexpr int kCapHeight = 512;
constexpr int kFlagHeight = 64;
// The face renderer's portrait, which the top bar shows unscaled and the news boxes scale down.
constexpr int kPortraitWidth = 170;
constexpr int kPortraitHeight = 154;
constexpr int kTemplatePairs = 100;

// A small generator seeded from a text, so a picture varies with the name it is drawn for and never with the
// order in which pictures are drawn.
class NameSeed
{
public:
    explicit NameSeed(const QString& text);
    explicit NameSeed(uint64_t seed) : m_state(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    uint32_t next();
    int below(int n);  // 0 to n - 1; 0 when n < 1
    double unit();     // [0, 1)

private:
    uint64_t m_state;
};

// A colour that reads on top of the given one (a light one on dark, a dark one on light).
QColor contrastOn(const QColor& background);
// The colour, or the fallback when it is invalid.
QColor validOr(const QColor& colour, const QColor& fallback);
// True when two colours are too close to tell apart at a glance.
bool tooClose(const QColor& a, const QColor& b);
// A lighter or darker shade by a factor in per cent (as QColor::lighter / darker, but keeping pure black usable).
QColor shade(const QColor& colour, int percent);

// The emblem template layers: pair 1-100, layer 'A' (the plate) or 'B' (the device), kLogoSize square, grey
// values on transparency, to be tinted like the random-logo routine does.
QImage drawLogoTemplate(int pair, char layer);
// The layer tinted as the random-logo routine tints it: the grey value of every pixel screened with the colour,
// the alpha kept.
QImage tintLayer(const QImage& layer, const QColor& colour);
// A finished logo: template pair, layer A tinted with the first colour and layer B over it with the second.
QImage composeLogo(int pair, const QColor& first, const QColor& second);
// The template pair a name picks (1-100).
int pairForName(const QString& name);

// Uniform textures in the given colours, with the logo stamped where the face renderer stamps it.
QImage drawJersey(const QColor& main, const QColor& second, const QColor& third, const QImage& logo,
                  const QString& seedName);
QImage drawHelmet(const QColor& main, const QColor& second, bool goalie, const QString& seedName);
// The staff's jacket and the cap (with the logo where the face renderer stamps it on a cap).
QImage drawJacket(const QColor& main, const QColor& trim);
QImage drawCap(const QColor& main, const QColor& trim, const QImage& logo);

// Trophies and award pictures.
QImage drawPlayoffTrophy(const QString& seedName, bool generic);
QImage drawAwardPicture(int awardCode);  // the codes with a picture file; the All-Star picture is code -1

// The default portraits (kPortraitWidth x kPortraitHeight, grey on transparency) for a skater, a goalie and a
// staff member who have no picture of their own.
QImage drawSkaterPortrait();
QImage drawGoaliePortrait();
QImage drawStaffPortrait();

// Writes the picture as PNG (nothing but the pixels: no text chunks, so two runs give the same bytes). On
// failure the error names the file.
bool savePng(const QImage& image, const QString& path, QString* error);

}  // namespace world_pictures
