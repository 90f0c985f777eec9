#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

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
class Renderer : public Component, private TransformWatcher {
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

protected:
    /// True for a kind whose bounds change only with its transform, or where it calls `BoundsChanged`: it
    /// is then looked up by place, and not asked for its bounds in every frame.
    virtual bool HasSteadyBounds() const { return false; }
    void BoundsChanged();

private:
    friend class RendererList;

    void OnTransformChanged() override { BoundsChanged(); }

    uint64_t _serial;
    size_t _slot = 0;  ///< In the list of those asked each frame, or of the wide ones.
    bool _isSteady = false;
    bool _isChanged = false;
    bool _isWide = false;
    Rect _bounds = Rect::Empty();  ///< As last found, for a steady one.
    Vec2Int _firstCell{0};         ///< The cells that it lies in; none where the last is before the first.
    Vec2Int _lastCell{-1};
    uint64_t _pass = 0;  ///< The last drawing that took it up.
};

/// The renderers that are switched on: `Service<RendererList>()`. Those with steady bounds lie in a grid by
/// their bounds, so that finding what is in view costs little for what is out of it.
class RendererList {
public:
    /// Adds what the camera sees, from back to front.
    void Draw(DrawList& list, const Camera& camera);

private:
    friend Renderer;

    using Slots = std::vector<Renderer*>;

    static void Add(Slots& slots, Renderer& renderer);
    static void Remove(Slots& slots, Renderer& renderer);
    void Enable(Renderer& renderer);
    void Disable(Renderer& renderer);
    /// Finds the bounds of those that have changed, and moves them in the grid.
    void Place();
    void Unplace(Renderer& renderer);
    void Consider(Renderer& renderer, const Rect& bounds, const Rect& view, const Camera& camera);

    struct Visible {
        int layer;
        int order;
        float nearness;
        uint64_t serial;
        bool isFront;
        Renderer* renderer;

        auto operator<=>(const Visible&) const = default;
    };

    Slots _asked;  ///< For their bounds, in every drawing.
    Slots _wide;   ///< Steady ones that are too large or too far out for the grid.
    std::vector<Renderer*> _changed;
    std::unordered_map<uint64_t, Slots> _grid;
    std::vector<Visible> _visible;
    uint64_t _made = 0;
    uint64_t _passes = 0;
};

}  // namespace engine
