// A small set of face controls for the face kit's tests: every control moves its own coordinate.
#pragma once

#include "faces/face_kit.h"

inline FaceControls smallFaceControls()
{
    FaceControls c;
    c.symmetricShapes = 40;
    c.asymmetricShapes = 4;
    c.textureValues = 8;
    const int n = c.coordinateCount();
    for (int g = 0; g < FaceControls::kGroups; ++g) {
        c.averages[size_t(g)].assign(size_t(n), 0.0f);
        for (int i = 0; i < n; ++i)
            c.averages[size_t(g)][size_t(i)] = 0.01f * float(i) + 0.1f * float(g) * float(i % 3);
    }
    auto unitAt = [n](int i, float base) {
        FaceControl fc;
        fc.base = base;
        fc.direction.assign(size_t(n), 0.0f);
        fc.direction[size_t(i)] = 1.0f;
        return fc;
    };
    for (int g = 0; g < FaceControls::kGroups; ++g) {
        c.age[size_t(g)][0] = unitAt(g, 25.0f);
        c.age[size_t(g)][1] = unitAt(40 + g % 4, 25.0f);
        for (int k = 0; k < 3; ++k) {
            c.race[size_t(g)][size_t(k)][0] = unitAt(5 + 3 * g + k, 0.0f);
            c.race[size_t(g)][size_t(k)][1] = unitAt(44 + k, 0.0f);
        }
    }
    c.generic = unitAt(20, 0.0f);
    for (int i = 0; i < 22; ++i)
        c.shapes.push_back(unitAt(21 + i % 19, 0.0f));
    // Through the file, as the face system gets them.
    FaceControls loaded;
    loaded.loadFromBytes(c.toBytes());
    return loaded;
}
