#include "engine/render/renderer.h"

#include "engine/core/assets.h"
#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct SortingLayers {
    std::vector<std::string> names =
        FromValue<std::vector<std::string>>(Assets::Json("config/sorting_layers.json"));
};

/// What moves is drawn up to a physics step behind its bounds.
constexpr float cullingMargin = 1;

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    const auto& names = Service<SortingLayers>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw DataError(fmt::format("there is no sorting layer \"{}\"", name));
    }
    _rank = static_cast<int>(found - names.begin());
}

const std::string& SortingLayer::Name() const {
    return Service<SortingLayers>().names[_rank];
}

void SortingLayer::Read(const Value& value, Reader&) {
    *this = SortingLayer(value.AsString());
}

Value SortingLayer::Write() const {
    return Name();
}

Renderer::Renderer() : _serial(Service<RendererList>()._made++) {}

void Renderer::Describe(Type<Renderer>& type) {
    REFLECT(type, sortingLayer, sortingOrder);
    type.Property<&Renderer::Bounds>("bounds");
}

void Renderer::OnEnable() {
    auto& all = Service<RendererList>()._all;
    _slot = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = Service<RendererList>()._all;
    all[_slot] = all.back();
    all[_slot]->_slot = _slot;
    all.pop_back();
}

void RendererList::Draw(DrawList& list, const Camera& camera) {
    const Affine toPixels = camera.DrawMatrix();
    list.transform = toPixels;
    const Rect view = list.VisibleArea().Grown(cullingMargin);
    _visible.clear();
    for (Renderer* renderer : _all) {
        if (camera.cullingMask.Contains(renderer->object->GetLayer()) && renderer->Bounds().Overlaps(view)) {
            _visible.push_back({renderer->sortingLayer.Rank(), renderer->sortingOrder,
                                -renderer->transform->Position().z, renderer->_serial, true, renderer});
            if (const SortingLayer* rear = renderer->RearLayer()) {
                _visible.push_back(_visible.back());
                _visible.back().layer = std::min(rear->Rank(), renderer->sortingLayer.Rank());
                _visible.back().isFront = false;
            }
        }
    }
    std::sort(_visible.begin(), _visible.end());
    for (const Visible& visible : _visible) {
        list.transform = toPixels * visible.renderer->transform->DrawMatrix();
        list.additive = false;
        Guard(visible.renderer->GetHandle(), [&] {
            visible.isFront ? visible.renderer->Draw(list, camera) : visible.renderer->DrawRear(list);
        });
    }
}

}  // namespace engine
