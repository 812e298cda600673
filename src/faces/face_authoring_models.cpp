// Our own face models, drawn by program: the head, eyes, helmets, cap, jersey and jacket meshes with their morphs
// and textures, the skin textures, the uniform templates, the cloth relief and the default helmet designs.
#include "faces/face_authoring.h"

#include "faces/face_model.h"

#include <QtCore/QFile>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <cmath>
#include <functional>

namespace {

constexpr float kPi = 3.14159265f;
// The renderer looks at the models from 18 degrees above; the models are drawn upright and turned back by as much.
constexpr float kTilt = -18.0f * kPi / 180.0f;
constexpr float kScale = 1.55f;
// The whole figure sits this far below the renderer's eye line, so the helmet's top stays in the picture.
constexpr float kDrop = 50.0f;

// The head: an ellipsoid around (0, kHeadY, 0) before its features are added.
constexpr float kHeadY = 58.0f;
constexpr float kHeadRx = 80.0f, kHeadRy = 91.0f, kHeadRz = 86.0f;

struct V3
{
    float x, y, z;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float length(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
V3 unit(V3 a)
{
    const float l = length(a);
    return l > 0 ? a * (1.0f / l) : V3{0, 0, 0};
}

float gauss(float d, float r) { return std::exp(-(d * d) / (r * r)); }
float smoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A fixed pseudo-random number in [0, 1) for an integer.
float hash01(int i)
{
    const float v = std::sin(float(i) * 12.9898f + 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

// A design movement turned into a stored one.
V3 toStoredDelta(V3 p)
{
    const float c = std::cos(kTilt), s = std::sin(kTilt);
    p = p * kScale;
    return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

// The upright design position turned into the stored one.
V3 toStored(V3 p)
{
    p.y -= kDrop;
    return toStoredDelta(p);
}

// A mesh under construction, in design coordinates.
struct Builder
{
    std::vector<V3> points;
    std::vector<float> uv;
    std::vector<int32_t> quads;

    // A grid of (nu + 1) × (nv + 1) vertices from pos(i, j) and tex(i, j), joined by quads.
    void grid(int nu, int nv, const std::function<V3(float, float)>& pos,
              const std::function<std::pair<float, float>(float, float)>& tex)
    {
        const int base = int(points.size());
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const float a = float(i) / float(nu), b = float(j) / float(nv);
                points.push_back(pos(a, b));
                const auto t = tex(a, b);
                uv.push_back(std::clamp(t.first, 0.0f, 1.0f));
                uv.push_back(std::clamp(t.second, 0.0f, 1.0f));
            }
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const int a = base + j * (nu + 1) + i;
                quads.insert(quads.end(), {a, a + nu + 1, a + nu + 2, a + 1});
            }
    }

    // A box of the given half sizes around a centre, every face mapped onto one texture point.
    void box(V3 c, V3 h, float u, float v)
    {
        const V3 corners[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
        const int base = int(points.size());
        for (const V3& k : corners) {
            points.push_back({c.x + k.x * h.x, c.y + k.y * h.y, c.z + k.z * h.z});
            uv.push_back(u);
            uv.push_back(v);
        }
        const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
        for (const auto& f : faces)
            quads.insert(quads.end(), {base + f[0], base + f[1], base + f[2], base + f[3]});
    }

    void into(FaceModel& m) const
    {
        m.baseVertices.clear();
        for (const V3& p : points) {
            const V3 s = toStored(p);
            m.baseVertices.insert(m.baseVertices.end(), {s.x, s.y, s.z});
        }
        m.texCoords = uv;
        m.quads = quads;
        m.triangles.clear();
    }
};

// The ellipsoid point of the head at the angles (theta around, front 0; phi from the top).
V3 ellipsoid(float theta, float phi, float rx, float ry, float rz, float cy)
{
    return {rx * std::sin(phi) * std::sin(theta), cy + ry * std::cos(phi), rz * std::sin(phi) * std::cos(theta)};
}

// The head's surface with nose, brows, eye sockets, cheeks, jaw, chin and ears.
V3 headPoint(float theta, float phi)
{
    V3 p = ellipsoid(theta, phi, kHeadRx, kHeadRy, kHeadRz, kHeadY);
    const float ly = p.y - kHeadY;
    const float front = std::max(0.0f, std::cos(theta));
    const float lx = p.x;
    // The jaw narrows evenly from the cheekbones to the chin, and the chin is short and broad rather than the
    // ellipsoid's point: below the mouth the head is pressed up.
    const float jaw = std::clamp((-18.0f - ly) / 72.0f, 0.0f, 1.0f);
    p.x *= 1.0f - 0.16f * jaw;
    p.z *= 1.0f - 0.05f * jaw;
    if (ly < -52.0f)
        p.y = kHeadY - 52.0f + (ly + 52.0f) * 0.62f;
    // The back of the skull sits higher than the jaw.
    if (std::cos(theta) < 0)
        p.z *= 1.0f + 0.08f * smoothStep((ly + 20.0f) / 60.0f);
    const float f3 = front * front * front;
    p.z += f3 * (20.0f * gauss(lx, 10.0f) * gauss(ly + 14.0f, 20.0f)    // nose
                 + 8.0f * gauss(lx, 7.0f) * gauss(ly + 30.0f, 6.0f)     // its tip
                 + 5.0f * gauss(ly - 30.0f, 8.0f) * gauss(lx, 42.0f)    // brow ridge
                 - 9.0f * gauss(std::fabs(lx) - 27.0f, 13.0f) * gauss(ly - 14.0f, 10.0f)  // eye sockets
                 + 4.0f * gauss(std::fabs(lx) - 36.0f, 14.0f) * gauss(ly + 6.0f, 12.0f)   // cheekbones
                 + 3.0f * gauss(lx, 18.0f) * gauss(ly + 46.0f, 5.0f)    // lips
                 + 4.0f * gauss(lx, 20.0f) * gauss(ly + 82.0f, 12.0f)); // chin
    // Ears on the sides.
    const float side = std::fabs(std::sin(theta));
    const float ear = std::pow(side, 8.0f) * gauss(ly - 6.0f, 15.0f) * gauss(std::cos(theta) + 0.1f, 0.3f);
    p.x += (p.x > 0 ? 1.0f : -1.0f) * 6.0f * ear;
    return p;
}

// The face texture's place of a head angle: the front half spreads over the width, the scalp on top.
std::pair<float, float> headUv(float theta, float phi)
{
    // Rows of the face texture by the angle from the top: the scalp down to the hairline takes the hair pictures'
    // depth, then brows, eyes, nose, the lips at the beard picture's moustache and the chin at its bottom.
    static const float knots[][2] = {{0, 0}, {62, 200}, {82, 250}, {107, 300}, {117, 335}, {157, 470}, {180, 495}};
    const float degrees = phi * 180.0f / kPi;
    float row = knots[6][1];
    for (int k = 0; k < 6; ++k)
        if (degrees <= knots[k + 1][0]) {
            const float t = (degrees - knots[k][0]) / (knots[k + 1][0] - knots[k][0]);
            row = knots[k][1] + t * (knots[k + 1][1] - knots[k][1]);
            break;
        }
    return {0.5f + theta / kPi * 0.9f, row / 512.0f};
}

// The shape bases: bumps on the head that push the surface out or in; symmetric ones come in mirrored pairs.
struct Bump
{
    V3 centre;
    float radius;
    float amount;
    bool mirrored;
};

std::vector<Bump> shapeBumps(int symmetric, int asymmetric)
{
    std::vector<Bump> bumps;
    for (int i = 0; i < symmetric + asymmetric; ++i) {
        const float theta = (hash01(i * 3 + 1) - 0.5f) * kPi * (i < symmetric ? 0.9f : 1.2f);
        const float phi = 0.35f * kPi + hash01(i * 3 + 2) * 0.6f * kPi;
        const V3 c = headPoint(theta, phi);
        bumps.push_back({c, 22.0f + 22.0f * hash01(i * 3 + 3), i < symmetric ? 9.0f : 4.0f, i < symmetric});
    }
    return bumps;
}

// Where on the head surface a point of any model lies: along the ray from the head's centre.
V3 headProjection(V3 p)
{
    const V3 d = p - V3{0, kHeadY, 0};
    const float theta = std::atan2(d.x, d.z);
    const float phi = std::acos(std::clamp(unit(d).y, -1.0f, 1.0f));
    return headPoint(theta, phi);
}

std::vector<float> bumpField(const Builder& b, const Bump& bump)
{
    std::vector<float> d;
    d.reserve(b.points.size() * 3);
    for (const V3& p : b.points) {
        const V3 s = headProjection(p);
        float w = gauss(length(s - bump.centre), bump.radius);
        if (bump.mirrored)
            w += gauss(length(s - V3{-bump.centre.x, bump.centre.y, bump.centre.z}), bump.radius);
        const V3 dir = unit(p - V3{0, kHeadY, 0});
        const V3 move = toStoredDelta(dir * (w * bump.amount));
        d.insert(d.end(), {move.x, move.y, move.z});
    }
    return d;
}

std::vector<float> field(const Builder& b, const std::function<V3(V3)>& f)
{
    std::vector<float> d;
    d.reserve(b.points.size() * 3);
    for (const V3& p : b.points) {
        const V3 move = toStoredDelta(f(p));
        d.insert(d.end(), {move.x, move.y, move.z});
    }
    return d;
}

// The expressions and the other morphs of the head, in the order the renderer weighs them.
void headMorphs(const Builder& b, FaceModel& m)
{
    auto local = [](V3 p) { return V3{p.x, p.y - kHeadY, p.z}; };
    auto frontOf = [](V3 p) { return p.z > 30.0f ? 1.0f : 0.0f; };
    auto corners = [&](V3 p) {
        const V3 l = local(p);
        return frontOf(p) * gauss(std::fabs(l.x) - 20.0f, 10.0f) * gauss(l.y + 46.0f, 9.0f);
    };
    m.diffMorphs.assign(14, std::vector<float>(b.points.size() * 3, 0.0f));
    m.diffMorphs[0] = field(b, [&](V3 p) { return V3{0, 8.0f * corners(p), 0}; });  // corners up
    m.diffMorphs[1] = field(b, [&](V3 p) {  // cheeks raised
        const V3 l = local(p);
        const float w = frontOf(p) * gauss(std::fabs(l.x) - 32.0f, 14.0f) * gauss(l.y + 20.0f, 12.0f);
        return V3{0, 4.0f * w, 3.0f * w};
    });
    m.diffMorphs[3] = field(b, [&](V3 p) {  // a wide smile
        const float w = corners(p);
        return V3{(p.x > 0 ? 6.0f : -6.0f) * w, 3.0f * w, -2.0f * w};
    });
    m.diffMorphs[4] = field(b, [&](V3 p) {  // brows drawn down
        const V3 l = local(p);
        const float w = frontOf(p) * gauss(std::fabs(l.x) - 18.0f, 14.0f) * gauss(l.y - 28.0f, 8.0f);
        return V3{(p.x > 0 ? -2.0f : 2.0f) * w, -5.0f * w, 1.0f * w};
    });
    m.diffMorphs[5] = field(b, [&](V3 p) { return V3{0, -7.0f * corners(p), -1.0f * corners(p)}; });  // corners down
    m.diffMorphs[13] = field(b, [&](V3 p) {  // ears out
        const V3 l = local(p);
        const float side = std::fabs(p.x) / kHeadRx;
        const float w = std::pow(std::min(side, 1.0f), 10.0f) * gauss(l.y - 6.0f, 15.0f) * (p.z < 20 ? 1.0f : 0.3f);
        return V3{(p.x > 0 ? 5.0f : -5.0f) * w, 0, 0};
    });
    m.statMorphs.assign(6, std::vector<float>(b.points.size() * 3, 0.0f));
    for (int side = 0; side < 2; ++side)  // squint: the lower lids rise, left and right
        m.statMorphs[size_t(2 + side)] = field(b, [&](V3 p) {
            const V3 l = local(p);
            const float sx = side ? -27.0f : 27.0f;
            const float w = frontOf(p) * gauss(l.x - sx, 10.0f) * gauss(l.y - 6.0f, 6.0f);
            return V3{0, 3.0f * w, 3.0f * w};
        });
}

void addShapeBasis(const Builder& b, FaceModel& m, const std::vector<Bump>& bumps)
{
    m.shapeBasis.clear();
    for (const Bump& bump : bumps)
        m.shapeBasis.push_back(bumpField(b, bump));
}

// The eye: a ball in its socket, looking straight ahead; two fixed morphs turn it to either side.
Builder eyeBall(float side)
{
    Builder b;
    const V3 c{side * 27.0f, kHeadY + 14.0f, 67.0f};
    const float r = 11.5f;
    b.grid(24, 16, [&](float a, float v) {
        const float theta = (a - 0.5f) * 2 * kPi, phi = v * kPi;
        return c + V3{r * std::sin(phi) * std::sin(theta), r * std::cos(phi), r * std::sin(phi) * std::cos(theta)};
    }, [](float a, float v) { return std::make_pair(a, v); });
    return b;
}

QImage eyeTexture(int colour)
{
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(QColor(238, 234, 228));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor irises[4] = {QColor(92, 58, 30), QColor(120, 128, 132), QColor(54, 110, 170), QColor(78, 122, 70)};
    QRadialGradient iris(QPointF(64, 64), 16);
    iris.setColorAt(0, irises[colour].lighter(130));
    iris.setColorAt(0.8, irises[colour]);
    iris.setColorAt(1, irises[colour].darker(160));
    p.setBrush(iris);
    p.drawEllipse(QRectF(64 - 13, 64 - 26, 26, 52));
    p.setBrush(QColor(14, 12, 12));
    p.drawEllipse(QRectF(64 - 5, 64 - 10, 10, 20));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(58, 52, 4, 7));
    return image;
}

// A shell over the head: theta and phi spans, the lowest phi at the front and at the back.
Builder shell(float grow, float frontPhi, float backPhi, float dy, float dz)
{
    Builder b;
    b.grid(48, 18, [&](float a, float v) {
        const float theta = (a - 0.5f) * 2 * kPi;
        const float limit = frontPhi + (backPhi - frontPhi) * (1 - std::cos(theta)) / 2;
        const float phi = std::max(0.02f, v * limit);
        V3 p = headPoint(theta, phi);
        const V3 c{0, kHeadY, 0};
        return c + (p - c) * grow + V3{0, dy, dz};
    }, [](float a, float v) { return std::make_pair(a, v * 0.94f); });
    return b;
}

// The torso from the collar down: a rounded section that widens to the shoulders.
Builder torso(float collar, float shoulder, float chestDepth, float neckY)
{
    Builder b;
    const float yokeDrop = 74.0f;
    auto section = [&](float a, float halfWidth, float halfDepth, float y) {
        const float theta = (a - 0.5f) * 2 * kPi;
        const float s = std::sin(theta), c = std::cos(theta);
        // A rounded box: the power flattens the sides and the front.
        const float px = (s < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(s), 0.7f);
        const float pz = (c < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(c), 0.7f);
        return V3{halfWidth * px, y, halfDepth * pz};
    };
    // The yoke from the collar out to the shoulders' edge, a quarter of the texture's height.
    b.grid(64, 10, [&](float a, float v) {
        const float t = v;
        // The pads slope from the collar and round off at the shoulder's edge.
        const float w = collar + (shoulder - collar) * std::pow(t, 0.8f);
        const float d = collar * 0.8f + (chestDepth - collar * 0.8f) * std::sqrt(t);
        const float y = neckY - yokeDrop * (0.55f * t + 0.45f * t * t * t);
        return section(a, w, d, y);
    }, [](float a, float v) { return std::make_pair(a, v * 0.25f); });
    // The body down to below the picture's edge.
    b.grid(64, 12, [&](float a, float v) {
        const float y = neckY - yokeDrop - v * 340.0f;
        const float w = shoulder + 12.0f * std::sin(std::min(v * 3.0f, 1.0f) * kPi * 0.5f) - 10.0f * v;
        const float d = chestDepth + 10.0f * std::sin(std::min(v * 2.0f, 1.0f) * kPi) - 8.0f * v;
        return section(a, w, d, y);
    }, [](float a, float v) { return std::make_pair(a, 0.25f + v * 0.75f * (340.0f / 220.0f)); });
    return b;
}

void addNeck(Builder& b)
{
    // The neck, textured from the skin's bottom rows, runs from inside the head into the collar.
    b.grid(32, 6, [](float a, float v) {
        const float theta = (a - 0.5f) * 2 * kPi;
        const float y = kHeadY - 60.0f - v * 90.0f;
        const float r = 47.0f + 4.0f * v;
        return V3{r * std::sin(theta), y, r * 0.95f * std::cos(theta) - 4.0f};
    }, [](float a, float) { return std::make_pair(0.1f + a * 0.8f, 0.985f); });
}

QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// The marker colours: red, green (secondary) and blue (third) stand for the team's colours in every template.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

QImage jerseyTemplate()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(kRed);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(0, 0, 1024, 12);  // the collar's trim
    p.setBrush(kGreen);
    p.drawRect(0, 12, 1024, 206);  // the shoulder yoke
    p.setBrush(kBlue);
    p.drawRect(0, 218, 1024, 16);
    p.setBrush(kGreen);
    p.drawRect(0, 234, 1024, 10);
    // The laced V at the front.
    QPainterPath vee;
    vee.moveTo(470, 0);
    vee.lineTo(554, 0);
    vee.lineTo(512, 120);
    vee.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(vee);
    p.setBrush(kGreen);
    QPainterPath inner;
    inner.moveTo(486, 0);
    inner.lineTo(538, 0);
    inner.lineTo(512, 84);
    inner.closeSubpath();
    p.drawPath(inner);
    // The hem stripes, low on the body.
    p.setBrush(kGreen);
    p.drawRect(0, 900, 1024, 44);
    p.setBrush(kBlue);
    p.drawRect(0, 944, 1024, 14);
    return image;
}

QImage helmetTemplate(bool goalie)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(kRed);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);  // the rim
    p.drawRect(0, 226, 256, 30);
    if (!goalie) {
        p.setBrush(kBlue);  // a stripe over the crown
        p.drawRect(118, 0, 20, 226);
        p.setBrush(kGreen);  // vents
        for (int i = 0; i < 3; ++i) {
            p.drawRoundedRect(QRectF(86 - i * 2, 70 + i * 40, 18, 22), 6, 6);
            p.drawRoundedRect(QRectF(152 + i * 2, 70 + i * 40, 18, 22), 6, 6);
        }
    } else {
        p.setBrush(kBlue);  // the mask's painted stripes along the sides; the cage takes its colour too
        p.drawRect(28, 0, 24, 226);
        p.drawRect(204, 0, 24, 226);
    }
    return image;
}

QImage capTemplate()
{
    QImage image(216, 320, QImage::Format_RGB32);
    image.fill(kRed);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);  // the button and the seams
    p.drawRect(0, 0, 216, 8);
    for (int x = 18; x < 216; x += 36)
        p.drawRect(x, 0, 2, 296);
    p.setBrush(kGreen);  // the brim
    p.drawRect(0, 300, 216, 20);
    return image;
}

QImage jacketTemplate()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(kRed);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // The shirt and tie inside the open collar, then the lapels.
    QPainterPath shirt;
    shirt.moveTo(420, 0);
    shirt.lineTo(604, 0);
    shirt.lineTo(512, 470);
    shirt.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(shirt);
    QPainterPath tie;
    tie.moveTo(496, 0);
    tie.lineTo(528, 0);
    tie.lineTo(536, 380);
    tie.lineTo(512, 430);
    tie.lineTo(488, 380);
    tie.closeSubpath();
    p.setBrush(kGreen);
    p.drawPath(tie);
    p.setBrush(kRed);
    QPainterPath lapelLeft, lapelRight;
    lapelLeft.moveTo(380, 0);
    lapelLeft.lineTo(420, 0);
    lapelLeft.lineTo(512, 470);
    lapelLeft.lineTo(470, 520);
    lapelLeft.closeSubpath();
    lapelRight.moveTo(644, 0);
    lapelRight.lineTo(604, 0);
    lapelRight.lineTo(512, 470);
    lapelRight.lineTo(554, 520);
    lapelRight.closeSubpath();
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(lapelLeft);
    p.drawPath(lapelRight);
    p.setBrush(kGreen);  // the buttons
    for (int i = 0; i < 2; ++i)
        p.drawEllipse(QRectF(504, 560 + i * 120, 16, 16));
    return image;
}

QImage clothRelief()
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A knit of fine ribs, light where the yarn rises.
            const float v = 0.5f + 0.25f * std::sin(x * 0.8f) * std::sin(y * 0.4f) + 0.25f * std::sin((x + y) * 0.2f);
            const int g = int(std::clamp(v, 0.0f, 1.0f) * 255);
            image.setPixel(x, y, qRgb(g, g, g));
        }
    return image;
}

// A default helmet design: white is the team's main colour, green black, blue its second colour.
QImage helmetDesign(int design)
{
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawRect(0, 226, 256, 30);
    p.setBrush(QColor(0, 0, 255));
    switch (design) {
    case 1:  // one broad stripe
        p.drawRect(110, 0, 36, 226);
        break;
    case 2:  // two thin stripes
        p.drawRect(100, 0, 12, 226);
        p.drawRect(144, 0, 12, 226);
        break;
    case 3:  // a band over the rim
        p.drawRect(0, 196, 256, 30);
        break;
    default:  // plain with dark vents
        p.setBrush(QColor(0, 255, 0));
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(100 + i * 22, 60, 12, 30), 5, 5);
        break;
    }
    return image;
}

// A skin texture: tone, brows, lids, nose, lips and, with age, lines.
QImage skinTexture(int group, int index)
{
    QImage image(512, 512, QImage::Format_RGB32);
    const float warm = hash01(group * 40 + index) - 0.5f;
    const QColor tone(int(214 + 16 * warm), int(162 + 10 * warm), int(132 + 8 * warm));
    image.fill(tone);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Shading: the cheeks warmer, the temples and under the jaw darker.
    QRadialGradient cheekL(QPointF(190, 305), 60), cheekR(QPointF(322, 305), 60);
    for (QRadialGradient* g : {&cheekL, &cheekR}) {
        g->setColorAt(0, QColor(214, 120, 110, 40 + int(30 * hash01(index + 7))));
        g->setColorAt(1, QColor(214, 120, 110, 0));
        p.setBrush(*g);
        p.drawEllipse(g->center(), 60, 60);
    }
    QLinearGradient jaw(0, 430, 0, 500);
    jaw.setColorAt(0, QColor(120, 80, 60, 0));
    jaw.setColorAt(1, QColor(120, 80, 60, 50));
    p.setBrush(jaw);
    p.drawRect(0, 430, 512, 70);
    // The nose's sides and nostrils.
    p.setBrush(QColor(150, 96, 80, 45));
    p.drawEllipse(QRectF(232, 262, 14, 34));
    p.drawEllipse(QRectF(266, 262, 14, 34));
    p.setBrush(QColor(90, 50, 40, 120));
    p.drawEllipse(QRectF(240, 300, 11, 6));
    p.drawEllipse(QRectF(261, 300, 11, 6));
    // The eye lids round the sockets.
    for (int side = -1; side <= 1; side += 2) {
        const float cx = 256 + side * 55;
        p.setBrush(QColor(120, 78, 64, 70));
        p.drawEllipse(QRectF(cx - 24, 236, 48, 28));
        p.setBrush(QColor(60, 36, 30, 150));
        p.drawRect(QRectF(cx - 20, 239, 40, 3));
    }
    // The brows.
    const QColor brow(58 + int(30 * hash01(index + 3)), 40, 28, 220);
    p.setBrush(brow);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath b;
        const float in = 256 + side * 24, out = 256 + side * 86;
        b.moveTo(in, 226);
        b.quadTo((in + out) / 2, 212, out, 226);
        b.quadTo((in + out) / 2, 220, in, 234);
        b.closeSubpath();
        p.drawPath(b);
    }
    // The lips.
    p.setBrush(QColor(176, 94, 88));
    QPainterPath lips;
    lips.moveTo(214, 336);
    lips.quadTo(256, 320, 298, 336);
    lips.quadTo(256, 352, 214, 336);
    p.drawPath(lips);
    p.setBrush(QColor(110, 50, 48));
    p.drawRect(QRectF(218, 335, 76, 2.5));
    // Lines of age.
    if (group > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 80, 66, group == 1 ? 60 : 110), 2));
        for (int i = 0; i < 2 + group; ++i)
            p.drawLine(QPointF(204, 212 - i * 7), QPointF(308, 212 - i * 7));
        p.drawArc(QRectF(196, 296, 40, 60), 160 * 16, 80 * 16);
        p.drawArc(QRectF(276, 296, 40, 60), -60 * 16, 80 * 16);
    }
    return image;
}

bool savePng(const QImage& image, const QString& path)
{
    return image.save(path, "PNG");
}

}  // namespace

std::array<FaceModel, kFaceModelCount> authoredFaceModels(const FaceControls& controls)
{
    std::array<FaceModel, kFaceModelCount> models;
    const std::vector<Bump> bumps = shapeBumps(controls.symmetricShapes, controls.asymmetricShapes);

    // The head and neck.
    Builder head;
    head.grid(72, 48, [](float a, float v) { return headPoint((a - 0.5f) * 2 * kPi, std::max(0.01f, v) * kPi); },
              [](float a, float v) { return headUv((a - 0.5f) * 2 * kPi, v * kPi); });
    addNeck(head);
    head.into(models[0]);
    headMorphs(head, models[0]);
    addShapeBasis(head, models[0], bumps);
    // Skin tone by race group: the tints bring each group's average face to its tone (least-norm solution).
    {
        const int first = controls.symmetricShapes + controls.asymmetricShapes;
        const int n = controls.textureValues;
        const float targets[4][3] = {{-135, -128, -118}, {-6, -14, -34}, {-72, -80, -76}, {0, 0, 0}};
        std::vector<std::vector<double>> d(4, std::vector<double>(size_t(n), 0.0));
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < n; ++t)
                d[size_t(g)][size_t(t)] = controls.averages[size_t(g + 1)][size_t(first + t)] - controls.averages[0][size_t(first + t)];
        double a[4][4];
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                a[i][j] = 0;
                for (int t = 0; t < n; ++t)
                    a[i][j] += d[size_t(i)][size_t(t)] * d[size_t(j)][size_t(t)];
            }
        models[0].textureBasis.assign(size_t(n), {0.0f, 0.0f, 0.0f});
        for (int c = 0; c < 3; ++c) {
            double m[4][5];
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j)
                    m[i][j] = a[i][j];
                m[i][4] = targets[i][c];
            }
            for (int col = 0; col < 4; ++col) {  // Gauss-Jordan
                int pivot = col;
                for (int r = col + 1; r < 4; ++r)
                    if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                        pivot = r;
                std::swap(m[col], m[pivot]);
                if (std::fabs(m[col][col]) < 1e-9)
                    continue;
                for (int r = 0; r < 4; ++r)
                    if (r != col) {
                        const double f = m[r][col] / m[col][col];
                        for (int k = col; k < 5; ++k)
                            m[r][k] -= f * m[col][k];
                    }
            }
            for (int t = 0; t < n; ++t) {
                double v = 0;
                for (int g = 0; g < 4; ++g)
                    if (std::fabs(m[g][g]) > 1e-9)
                        v += d[size_t(g)][size_t(t)] * m[g][4] / m[g][g];
                models[0].textureBasis[size_t(t)][size_t(c)] = float(v);
            }
        }
    }

    // Teeth, jaw and tongue inside the closed mouth; the sock fills the neck.
    const std::pair<int, V3> inner[4] = {{1, {0, kHeadY - 42, 52}}, {2, {0, kHeadY - 52, 50}},
                                         {3, {0, kHeadY - 60, 40}}, {4, {0, kHeadY - 50, 40}}};
    for (const auto& [index, centre] : inner) {
        Builder b;
        b.box(centre, {14, 3, 5}, 0.5f, 0.5f);
        b.into(models[size_t(index)]);
        addShapeBasis(b, models[size_t(index)], bumps);
    }
    {
        Builder b;
        b.box({0, kHeadY - 70, -12}, {30, 20, 26}, 0.5f, 0.5f);
        b.into(models[5]);
        addShapeBasis(b, models[5], bumps);
    }
    // The eyes: one mesh for each side, shared by the four colours.
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.0f : -1.0f;
        Builder b = eyeBall(s);
        for (int colour = 0; colour < 4; ++colour) {
            FaceModel& m = models[size_t(6 + side * 4 + colour)];
            b.into(m);
            addShapeBasis(b, m, bumps);
            const V3 c{s * 27.0f, kHeadY + 14.0f, 67.0f};
            m.statMorphs.assign(3, std::vector<float>(b.points.size() * 3, 0.0f));
            m.statMorphs[1] = field(b, [&](V3 p) { return V3{-(p.z - c.z), 0, (p.x - c.x)}; });
            m.statMorphs[2] = field(b, [&](V3 p) { return V3{(p.z - c.z), 0, -(p.x - c.x)}; });
        }
    }
    {
        Builder b;  // the visor, a strip in front of the eyes
        b.grid(16, 2, [](float a, float v) {
            const float theta = (a - 0.5f) * 1.4f;
            return V3{96 * std::sin(theta), kHeadY + 40 - v * 50, 96 * std::cos(theta)};
        }, [](float a, float v) { return std::make_pair(a, v); });
        b.into(models[14]);
    }
    Builder helmet = shell(1.10f, 0.39f * kPi, 0.66f * kPi, 2.0f, -4.0f);
    helmet.into(models[15]);
    addShapeBasis(helmet, models[15], bumps);
    {
        // The goalie mask: a shell down to the chin, open in front behind a cage of bars.
        Builder b;
        b.grid(48, 22, [](float a, float v) {
            const float theta = (a - 0.5f) * 2 * kPi;
            const float phi = std::max(0.02f, v * 0.92f * kPi);
            V3 p = headPoint(theta, phi);
            const V3 c{0, kHeadY, 0};
            return c + (p - c) * 1.14f;
        }, [](float a, float v) { return std::make_pair(a, v * 0.88f); });
        // Keep the quads away from the face opening, then add the cage.
        std::vector<int32_t> kept;
        for (size_t q = 0; q + 3 < b.quads.size(); q += 4) {
            const V3 p = b.points[size_t(b.quads[q])];
            const V3 d = p - V3{0, kHeadY, 0};
            const float theta = std::atan2(d.x, d.z), phi = std::acos(std::clamp(unit(d).y, -1.0f, 1.0f));
            if (std::fabs(theta) < 0.72f && phi > 0.35f * kPi && phi < 0.86f * kPi)
                continue;
            kept.insert(kept.end(), b.quads.begin() + long(q), b.quads.begin() + long(q) + 4);
        }
        b.quads = kept;
        // A few thin light bars, joined into lines, wide apart: the face must stay readable behind them at
        // portrait size. They take the template's light colour.
        const float cageU = 40.0f / 256.0f, cageV = 70.0f / 256.0f;
        for (int i = 0; i < 3; ++i) {  // horizontal bars
            const float phi = (0.47f + i * 0.15f) * kPi;
            for (int k = -6; k <= 6; ++k) {
                const float theta = k * 0.11f;
                const V3 p = headPoint(theta, phi);
                const V3 c{0, kHeadY, 0};
                b.box(c + (p - c) * 1.22f, {7.5f, 0.8f, 0.8f}, cageU, cageV);
            }
        }
        for (int k = -1; k <= 1; ++k)  // vertical bars
            for (int i = 0; i < 12; ++i) {
                const float phi = (0.40f + i * 0.04f) * kPi;
                const V3 p = headPoint(k * 0.40f, phi);
                const V3 c{0, kHeadY, 0};
                b.box(c + (p - c) * 1.22f, {0.8f, 6.5f, 0.8f}, cageU, cageV);
            }
        b.into(models[16]);
        addShapeBasis(b, models[16], bumps);
    }
    // The jersey's collar sits just below the chin, over the shoulder pads; the jacket's shirt collar a little higher.
    torso(53.0f, 172.0f, 80.0f, -40.0f).into(models[17]);
    {
        // The cap: a crown over the top of the head and a brim in front.
        Builder b;
        b.grid(36, 12, [](float a, float v) {
            const float theta = (a - 0.5f) * 2 * kPi;
            const float phi = std::max(0.02f, v * 0.36f * kPi);
            V3 p = headPoint(theta, phi);
            const V3 c{0, kHeadY, 0};
            return c + (p - c) * 1.07f + V3{0, 4, -2};
        }, [](float a, float v) { return std::make_pair(a, v * 0.92f); });
        b.grid(16, 4, [](float a, float v) {
            const float theta = (a - 0.5f) * 1.35f;
            const V3 c{0, kHeadY, 0};
            const V3 edge = c + (headPoint(theta, 0.36f * kPi) - c) * 1.07f + V3{0, 4, -2};
            const V3 out = unit(V3{std::sin(theta), 0, std::cos(theta)});
            // Shorter at the sides and bent down there, as a worn brim is, rather than a flat disc.
            return edge + out * (v * 48.0f * std::cos(theta * 0.9f)) + V3{0, -v * (6.0f + 14.0f * theta * theta), 0};
        }, [](float a, float) { return std::make_pair(a, 0.5f); });
        b.into(models[18]);
    }
    torso(54.0f, 168.0f, 80.0f, -30.0f).into(models[19]);

    // Textures; the uniform pieces wear their own templates.
    models[0].baseTexture = toRgbaImage(skinTexture(0, 0));
    for (int i : {1, 2})
        models[size_t(i)].baseTexture = toRgbaImage(solid(8, 8, QColor(240, 236, 222)));
    for (int i : {3, 4})
        models[size_t(i)].baseTexture = toRgbaImage(solid(8, 8, QColor(170, 80, 80)));
    models[5].baseTexture = toRgbaImage(solid(8, 8, QColor(200, 160, 140)));
    for (int side = 0; side < 2; ++side)
        for (int colour = 0; colour < 4; ++colour)
            models[size_t(6 + side * 4 + colour)].baseTexture = toRgbaImage(eyeTexture(kFaceModelTable[size_t(6 + colour)].eyeColour));
    models[14].baseTexture = toRgbaImage(solid(8, 8, QColor(190, 210, 230)));
    models[15].baseTexture = toRgbaImage(helmetTemplate(false));
    models[16].baseTexture = toRgbaImage(helmetTemplate(true));
    models[17].baseTexture = toRgbaImage(jerseyTemplate());
    models[18].baseTexture = toRgbaImage(capTemplate());
    models[19].baseTexture = toRgbaImage(jacketTemplate());
    for (int i = 0; i < kFaceModelCount; ++i)
        models[size_t(i)].id = i;
    return models;
}

bool writeAuthoredFaceModels(const QDir& facegen, const QDir& uniforms, const FaceControls& controls)
{
    if (!facegen.mkpath(QStringLiteral("3d")) || !facegen.mkpath(QStringLiteral("skin")) ||
        !QDir().mkpath(uniforms.path()))
        return false;
    const QDir d3(facegen.filePath(QStringLiteral("3d")));
    const std::array<FaceModel, kFaceModelCount> models = authoredFaceModels(controls);
    for (int i = 0; i < kFaceModelCount; ++i) {
        const FaceModelRow& row = kFaceModelTable[size_t(i)];
        QString geometry = QString::fromLatin1(row.name);
        if (geometry.contains(QLatin1String("eyelhi_")))
            geometry = QStringLiteral("eyelhi");
        if (geometry.contains(QLatin1String("eyerhi_")))
            geometry = QStringLiteral("eyerhi");
        // One mesh per geometry: the eye colours share theirs.
        if ((i >= 7 && i <= 9) || (i >= 11 && i <= 13)) {
        } else if (!writeMeshFiles(models[size_t(i)], d3.filePath(geometry), row.textured)) {
            return false;
        }
        const QImage texture = toQImage(models[size_t(i)].baseTexture);
        const QString name = QString::fromLatin1(row.name);
        const bool ok = name == QLatin1String("jacket") ? savePng(texture, d3.filePath(name + QStringLiteral(".png")))
                                                        : texture.save(d3.filePath(name + QStringLiteral(".bmp")), "BMP");
        if (!ok)
            return false;
    }
    if (!toQImage(models[0].baseTexture).save(facegen.filePath(QStringLiteral("facehi.bmp")), "BMP") ||
        !savePng(clothRelief(), d3.filePath(QStringLiteral("cloth_displacement.png"))))
        return false;
    const QDir skin(facegen.filePath(QStringLiteral("skin")));
    const struct { const char* name; int group; int count; } sets[3] = {{"maleyoung", 0, 20}, {"malemiddle", 1, 10}, {"maleolder", 2, 2}};
    for (const auto& set : sets)
        for (int i = 0; i < set.count; ++i)
            if (!skinTexture(set.group, i).save(skin.filePath(QStringLiteral("%1%2.jpg").arg(QLatin1String(set.name)).arg(i)), "JPG", 92))
                return false;
    const char* designs[4] = {"stripe", "twin_stripes", "band", "vents"};
    for (int i = 0; i < 4; ++i)
        if (!savePng(helmetDesign(i + 1), uniforms.filePath(QStringLiteral("helmet_default_%1_%2.png").arg(i + 1).arg(QLatin1String(designs[i])))))
            return false;
    return true;
}
