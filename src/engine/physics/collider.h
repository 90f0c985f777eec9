#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Body;
class Figure;
class Proxy;

/// A shape that blocks, or as a trigger only notices, other colliders. It belongs to the nearest Body up the
/// hierarchy, or else is static, and follows its transform. The shapes are in colliders.h.
class Collider : public Component {
public:
    float friction = 0.4f;  ///< A contact has the geometric mean of its two sides' values.
    float bounciness = 0;   ///< A contact has the greater of its two sides' values.
    float density = 1;      ///< For a body with automatic mass.
    /// Bodies on any other layer block this collider, but feel nothing of it.
    LayerMask forceSendLayers = LayerMask::All();

    ~Collider() override;
    static void Describe(Type<Collider>& type);
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    /// Of the shape, in its object's space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Change(_offset, offset); }
    /// Layers that it does not meet, whatever the layer matrix says.
    LayerMask ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(LayerMask layers) { Change(_excludeLayers, layers); }

    /// Null for a static collider.
    Body* AttachedBody() const;
    /// In the world. A collider that is switched off or has no shape gives a point at its position.
    Rect Bounds() const;
    /// The point itself where that lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool OverlapPoint(Vec2 point) const;
    /// Whether the two are between their enter and their exit, as solids or as triggers.
    bool IsTouching(const Collider& other) const;

protected:
    Collider();

    template <class T>
    void Change(T& setting, const T& value) {
        if (!(setting == value)) {
            setting = value;
            Reshape();
        }
    }
    void Reshape();

private:
    friend class Proxy;

    /// Adds the shape, mapped by `map`, to an empty figure.
    virtual void Trace(Figure& figure, const Affine& map) const = 0;
    /// For a shape that changes without a call to `Reshape`.
    virtual uint32_t ShapeVersion() const { return 0; }

    bool _isTrigger = false;
    Vec2 _offset{0};
    LayerMask _excludeLayers;
    std::unique_ptr<Proxy> _proxy;  ///< Only while it runs.
};

}  // namespace engine
