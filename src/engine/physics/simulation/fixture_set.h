#pragma once

#include <vector>

#include "engine/physics/simulation/figure.h"
#include "engine/physics/simulation/native.h"

namespace engine {

class Proxy;

/// The Box2D fixtures that make one figure solid on one body. Box2D aborts on a shape that it dislikes, so
/// polygons are filled in here, and have no density: the Rig works out the mass.
class FixtureSet {
public:
    /// Keeps the fixtures, and so their contacts, where the figure is of the same simple form as before.
    void Fit(b2Body& body, Proxy& proxy);
    void Clear();
    bool IsEmpty() const { return _fixtures.empty(); }

    static Proxy& ProxyOf(b2Fixture& fixture) {
        return *reinterpret_cast<Proxy*>(fixture.GetUserData().pointer);
    }

private:
    void FitRound(const Figure& figure);
    void FitArea(const Figure& figure);
    void PutPolygon(std::span<const Vec2> corners);
    template <class Shape>
    void Put(const Shape& shape);
    void DropFrom(size_t index);

    b2Body* _body = nullptr;
    Proxy* _proxy = nullptr;
    std::vector<b2Fixture*> _fixtures;
    size_t _fitted = 0;
};

}  // namespace engine
