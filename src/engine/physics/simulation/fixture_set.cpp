/*
 * Turns a figure into Box2D fixtures on a body. Fit sets a cursor to the first fixture and picks
 * shapes by the figure's kind; each shape goes through Put, which overwrites the fixture under the
 * cursor or makes a new one, and Fit ends by dropping those the cursor did not reach.
 */
#include "engine/physics/simulation/fixture_set.h"

#include "engine/geometry/polygon.h"
#include "engine/physics/simulation/proxy.h"

namespace engine {

template <class Shape>
void FixtureSet::Put(const Shape& shape) {
    // A chain shape owns its vertex array, which plain assignment would share and later free
    // twice, so chains are made anew.
    if constexpr (!std::same_as<Shape, b2ChainShape>) {
        if (_fitted < _fixtures.size() && _fixtures[_fitted]->GetType() == shape.GetType()) {
            *static_cast<Shape*>(_fixtures[_fitted++]->GetShape()) = shape;
            return;
        }
    }
    // Everything from the cursor on goes. With circle, circle, polygon in the list and a polygon
    // put at index 1, both 1 and 2 are destroyed and the new one becomes index 1.
    DropFrom(_fitted++);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(_proxy);
    _fixtures.push_back(_body->CreateFixture(&definition));
}

// Fixtures that are kept stay on the body they were made on, so a move to another body needs a
// Clear first.
void FixtureSet::Fit(b2Body& body, Proxy& proxy) {
    _body = &body;
    _proxy = &proxy;
    _fitted = 0;
    const Figure& figure = proxy.figure;
    if (figure.GetKind() == Figure::Kind::Round) {
        FitRound(figure);
    } else if (figure.GetKind() == Figure::Kind::Area) {
        FitArea(figure);
    } else {
        for (const auto& [a, b] : figure.Segments()) {
            b2EdgeShape edge;
            edge.SetTwoSided(ToNative(a), ToNative(b));
            Put(edge);
        }
    }
    DropFrom(_fitted);
}

void FixtureSet::Clear() {
    DropFrom(0);
}

void FixtureSet::FitRound(const Figure& figure) {
    const auto [a, b] = figure.Segments()[0];
    b2CircleShape circle;
    circle.m_radius = figure.Radius();
    circle.m_p = ToNative(a);
    Put(circle);
    // Equal ends make a plain circle. Half the radius is the least width, so a tiny radius cannot
    // turn the middle inside out.
    if (a != b) {
        circle.m_p = ToNative(b);
        Put(circle);
        // With its skin the middle stays within the circles, so that its corners catch on nothing.
        const float width = std::max(figure.Radius() - 2 * b2_polygonRadius, figure.Radius() / 2);
        const Vec2 side = Normalized(Perpendicular(b - a)) * width;
        PutPolygon(std::array{a - side, b - side, b + side, a + side});
    }
}

void FixtureSet::FitArea(const Figure& figure) {
    const auto edges = figure.Segments();
    if (edges.size() <= b2_maxPolygonVertices && figure.IsConvex()) {
        std::array<Vec2, b2_maxPolygonVertices> corners;
        std::ranges::transform(edges, corners.begin(), &Figure::Segment::a);
        PutPolygon(std::span(corners).first(edges.size()));
    } else if (_body->GetType() == b2_dynamicBody) {
        // Chains do not collide with each other.
        for (const Triangle& triangle : Triangulate(figure.Rings())) {
            PutPolygon(triangle);
        }
    } else {
        // Winding matters: a chain pushes only to the right of its direction, which is out of the
        // solid for both outer rings and holes.
        for (const Ring& ring : figure.Rings()) {
            std::vector<b2Vec2> points(ring.size());
            std::ranges::transform(ring, points.begin(), ToNative);
            b2ChainShape chain;
            chain.CreateLoop(points.data(), static_cast<int>(points.size()));
            Put(chain);
        }
    }
}

void FixtureSet::PutPolygon(std::span<const Vec2> corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        // An edge this short gives no reliable normal, so the whole polygon is left out and the
        // cursor stays for the next shape.
        if (Length(edge) < b2_linearSlop) {
            return;
        }
        polygon.m_vertices[i] = ToNative(corners[i]);
        polygon.m_normals[i] = ToNative(-Perpendicular(Normalized(edge)));
        polygon.m_centroid += ToNative(corners[i] / static_cast<float>(corners.size()));
    }
    Put(polygon);
}

void FixtureSet::DropFrom(size_t index) {
    for (; _fixtures.size() > index; _fixtures.pop_back()) {
        _fixtures.back()->GetBody()->DestroyFixture(_fixtures.back());
    }
}

}  // namespace engine
