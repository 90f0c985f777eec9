/*
 * Cuts a picture's rectangle into convex cells and sends them flying as separate bodies. Cut
 * scatters one site per grid square and trims the rectangle around it with NearerPart;
 * MakeFragment turns a cell into a switched-off child with mesh, body and collider. Children made
 * beforehand skip the cutting, and from there both kinds are reparented, switched on and launched
 * alike. One random stream serves the cuts first and then the spins, so a change in the order of
 * draws changes the result.
 */
#include "engine/physics/sprite_shatter.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float siteMargin =
    0.1f;  ///< Of a grid cell; it keeps sites apart, so that no fragment is a sliver.
constexpr float fastestSpin = 400;

/// The part of a convex outline that is nearer to `site` than to `rival`.
Ring NearerPart(const Ring& outline, Vec2 site, Vec2 rival) {
    // Negative on the side of `site`, zero on the line halfway, positive nearer to `rival`.
    const auto beyond = [&](Vec2 point) { return Dot(point - (site + rival) / 2.f, rival - site); };
    Ring part;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index];
        const Vec2 b = outline[(index + 1) % outline.size()];
        if (beyond(a) <= 0) {
            part.push_back(a);
        }
        // With a at -1 and b at 3, the cut lies -1 / (-1 - 3) = 0.25 of the way to b. A corner
        // right on the line makes the product zero, so it is not added twice.
        if (beyond(a) * beyond(b) < 0) {
            part.push_back(Lerp(a, b, beyond(a) / (beyond(a) - beyond(b))));
        }
    }
    return part;
}

/// The Voronoi cells of one random site in each square of a grid.
std::vector<Ring> Cut(const Rect& whole, Vec2Int pieces, RandomStream& random) {
    std::vector<Vec2> sites;
    for (int index = 0; index < pieces.x * pieces.y; ++index) {
        const Vec2 within{random.Range(siteMargin, 1 - siteMargin), random.Range(siteMargin, 1 - siteMargin)};
        const Vec2 square(index % pieces.x, index / pieces.x);
        // Of 3 by 3 pieces, index 5 is square (2, 1); its middle lies at 2.5 / 3 of the width and
        // 1.5 / 3 of the height.
        sites.push_back(whole.min + (square + within) / Vec2(pieces) * whole.Size());
    }
    std::vector<Ring> cells;
    for (const Vec2& site : sites) {
        Ring cell{whole.min, {whole.max.x, whole.min.y}, whole.max, {whole.min.x, whole.max.y}};
        for (const Vec2& rival : sites) {
            // Held against itself, a site cuts nothing, as `beyond` is then zero everywhere.
            cell = NearerPart(cell, site, rival);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

void SpriteShatter::Describe(Type<SpriteShatter>& type) {
    REFLECT(type, runtimeFragmentation, pieces, fragmentLayer, burstSpeed, gravityScale);
}

std::vector<SceneObject*> SpriteShatter::Shatter(Transform& parent, Vec2 velocity) {
    // The same position and velocity across give the same seed, and so the same fragments.
    RandomStream random(std::hash<float>()(transform->Position().x + velocity.x));
    std::vector<SceneObject*> fragments;
    if (runtimeFragmentation) {
        const Rect whole = Ref(GetComponent<SpriteRenderer>())->LocalRect();
        for (Ring& cell : Cut(whole, pieces, random)) {
            fragments.push_back(&MakeFragment(std::move(cell), whole));
        }
    } else {
        // Gathered first, because reparenting below changes the list of children.
        for (const Transform* child : transform->Children()) {
            fragments.push_back(child->object);
        }
    }
    for (SceneObject* fragment : fragments) {
        fragment->transform->SetParent(&parent);
        fragment->SetActive(true);
        if (auto* body = fragment->GetComponent<Body>()) {
            const Vec2 outwards = Normalized(fragment->transform->Position() - transform->Position());
            body->velocity = velocity + outwards * burstSpeed;
            body->angularVelocity = random.Range(-fastestSpin, fastestSpin);
        }
    }
    Destroy(*object);
    object->SetActive(false);
    return fragments;
}

SceneObject& SpriteShatter::MakeFragment(Ring outline, const Rect& whole) const {
    const SpriteRenderer& picture = *GetComponent<SpriteRenderer>();
    const Vec2 center = BoundsOf(outline).Center();
    SceneObject& fragment = CreateObject("Fragment", transform);
    fragment.SetActive(false);
    fragment.SetLayer(fragmentLayer);
    fragment.transform->SetLocalPosition(center);

    auto& mesh = fragment.AddComponent<MeshRenderer>();
    mesh.sprite = picture.GetSprite();
    mesh.color = picture.color;
    mesh.sortingLayer = picture.sortingLayer;
    mesh.sortingOrder = picture.sortingOrder;
    for (Vec2& corner : outline) {
        // The picture coordinates need the corner as it lies in the whole, so they come before the
        // move to the fragment's centre.
        mesh.uvs.push_back((corner - whole.min) / whole.Size());
        corner -= center;
    }
    mesh.vertices = outline;
    for (int corner = 2; corner < std::ssize(outline); ++corner) {
        // A fan from corner 0, which suits a convex outline: five corners give 0 1 2, 0 2 3 and 0
        // 3 4.
        mesh.triangles.insert(mesh.triangles.end(), {0, corner - 1, corner});
    }

    fragment.AddComponent<Body>().gravityScale = gravityScale;
    fragment.AddComponent<PolygonCollider>().SetPoints(outline);
    return fragment;
}

}  // namespace engine
