#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// One of the layers of config/sorting_layers.json, which lists them from back to front.
class SortingLayer {
public:
    SortingLayer() : SortingLayer("Default") {}
    /// Throws DataError for a name that is not listed.
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

    int Rank() const { return _rank; }
    const std::string& Name() const;
    bool operator==(const SortingLayer&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    int _rank = 0;
};

/// The base of whatever cameras draw. They draw by sorting layer, then by order, then from far to near, then
/// in the order of making. A class that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    Renderer();
    static void Describe(Type<Renderer>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// The world box around all that it draws. It is not drawn while that is out of view.
    virtual Rect Bounds() const = 0;
    /// The list comes set to this object's local space. To draw in the world's, set its transform to
    /// `camera.DrawMatrix()`.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    /// A further layer on which a part of it lies, which `DrawRear` draws; null where there is none.
    virtual const SortingLayer* RearLayer() const { return nullptr; }
    virtual void DrawRear(DrawList&) {}

private:
    friend class RendererList;

    uint64_t _serial;
    size_t _slot = 0;
};

/// The renderers that are switched on: `Service<RendererList>()`.
class RendererList {
public:
    /// Adds what the camera sees, from back to front.
    void Draw(DrawList& list, const Camera& camera);

private:
    friend Renderer;

    struct Visible {
        int layer;
        int order;
        float nearness;
        uint64_t serial;
        bool isFront;
        Renderer* renderer;

        auto operator<=>(const Visible&) const = default;
    };

    std::vector<Renderer*> _all;
    std::vector<Visible> _visible;
    uint64_t _made = 0;
};

}  // namespace engine
