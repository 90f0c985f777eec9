/*
 * Decides which switched-on renderers a camera sees, and draws them from back to front. Those with
 * steady bounds are filed in a grid, or in a list of wide ones, by their last found box. A
 * reported change only queues them, and the next drawing files them anew before it looks anything
 * up. The others are asked for their bounds in every drawing.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>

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
/// The side of a cell of the grid, in world units: about a third of the view at the usual zoom.
constexpr float cellSize = 8;
/// A steady renderer over more cells than this, or beyond the farthest one, is tested in every drawing.
constexpr int mostCells = 16;
// Compared with world units, not cell numbers: 1048576 units are 131072 cells of 8.
constexpr float farthestCell = 1 << 20;

// Passing through uint32_t keeps a negative y from spreading its sign bits over x's half: (0, -1)
// gives 00000000ffffffff.
uint64_t CellKey(int x, int y) {
    return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
}

/// False where the box holds nothing, or is not a number.
bool IsBox(const Rect& box) {
    return box.min.x <= box.max.x && box.min.y <= box.max.y;
}

bool IsInGrid(const Rect& box) {
    return box.min.x >= -farthestCell && box.min.y >= -farthestCell && box.max.x <= farthestCell &&
           box.max.y <= farthestCell;
}

Vec2Int CellOf(Vec2 point) {
    // Flooring keeps cells the same size on both sides of 0: -1 / 8 falls in cell -1, where a
    // plain cast would give 0.
    return Vec2Int(glm::floor(point / cellSize));
}

/// How many cells a box within the grid lies over.
size_t CellCount(const Rect& box) {
    // Both end cells count, hence the 1: (-1, -1) to (9, 3) covers cells -1 to 1 by -1 to 0, so 3
    // * 2 = 6.
    const Vec2Int span = CellOf(box.max) - CellOf(box.min) + 1;
    return static_cast<size_t>(span.x) * static_cast<size_t>(span.y);
}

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
    // Written by name, since a rank shifts when the list of layers is reordered.
    return Name();
}

// Numbered when made, not when switched on, so switching it off and on keeps its place among
// equals.
Renderer::Renderer() : _serial(Service<RendererList>()._made++) {}

void Renderer::Describe(Type<Renderer>& type) {
    REFLECT(type, sortingLayer, sortingOrder);
    type.Property<&Renderer::Bounds>("bounds");
}

void Renderer::OnEnable() {
    Service<RendererList>().Enable(*this);
}

void Renderer::OnDisable() {
    Service<RendererList>().Disable(*this);
}

// Ignored while it is switched off or unsteady. The flag queues a renderer once, however often it
// moves between drawings.
void Renderer::BoundsChanged() {
    if (_isSteady && !std::exchange(_isChanged, true)) {
        Service<RendererList>()._changed.push_back(this);
    }
}

void RendererList::Add(Slots& slots, Renderer& renderer) {
    renderer._slot = slots.size();
    slots.push_back(&renderer);
}

// Fills the gap with the last entry, which takes constant time but loses the order; Draw sorts
// later anyway. Taking B from [A, B, C, D] leaves [A, D, C], with D's slot now 1.
void RendererList::Remove(Slots& slots, Renderer& renderer) {
    slots[renderer._slot] = slots.back();
    slots[renderer._slot]->_slot = renderer._slot;
    slots.pop_back();
}

void RendererList::Enable(Renderer& renderer) {
    // Asked once and kept until it is switched off, so that Disable undoes the same branch.
    // BoundsChanged below needs it set already.
    renderer._isSteady = renderer.HasSteadyBounds();
    if (!renderer._isSteady) {
        Add(_asked, renderer);
        return;
    }
    renderer.transform->AddWatcher(renderer);
    renderer.BoundsChanged();
}

void RendererList::Disable(Renderer& renderer) {
    if (!renderer._isSteady) {
        Remove(_asked, renderer);
        return;
    }
    renderer.transform->RemoveWatcher(renderer);
    // The queue holds bare pointers, so a renderer that is switched off must not stay in it.
    if (std::exchange(renderer._isChanged, false)) {
        std::erase(_changed, &renderer);
    }
    Unplace(renderer);
    renderer._isSteady = false;
}

// Undoes whatever Place did. For a renderer in no cell the last is -1 and the first 0, so the
// loops do not run; at() relies on Place having made the cells.
void RendererList::Unplace(Renderer& renderer) {
    if (std::exchange(renderer._isWide, false)) {
        Remove(_wide, renderer);
    }
    for (int x = renderer._firstCell.x; x <= renderer._lastCell.x; ++x) {
        for (int y = renderer._firstCell.y; y <= renderer._lastCell.y; ++y) {
            // Empty cells stay, so that what moves about does not make them again.
            std::erase(_grid.at(CellKey(x, y)), &renderer);
        }
    }
    renderer._firstCell = Vec2Int(0);
    renderer._lastCell = Vec2Int(-1);
}

void RendererList::Place() {
    for (Renderer* renderer : _changed) {
        renderer->_isChanged = false;
        const Rect bounds = renderer->Bounds();
        renderer->_bounds = bounds;
        const bool isInGrid = IsInGrid(bounds);
        const Vec2Int first = isInGrid ? CellOf(bounds.min) : Vec2Int(0);
        const Vec2Int last = isInGrid ? CellOf(bounds.max) : Vec2Int(-1);
        const bool isWide = IsBox(bounds) && (!isInGrid || CellCount(bounds) > mostCells);
        // A move within the same cells, as from (1, 1)-(3, 3) to (2, 2)-(5, 5), needs only the new
        // box stored above.
        if (!isWide && !renderer->_isWide && first == renderer->_firstCell && last == renderer->_lastCell) {
            continue;
        }
        Unplace(*renderer);
        if (isWide) {
            renderer->_isWide = true;
            Add(_wide, *renderer);
        } else if (IsBox(bounds)) {
            renderer->_firstCell = first;
            renderer->_lastCell = last;
            for (int x = first.x; x <= last.x; ++x) {
                for (int y = first.y; y <= last.y; ++y) {
                    _grid[CellKey(x, y)].push_back(renderer);
                }
            }
        }
    }
    _changed.clear();
}

void RendererList::Consider(Renderer& renderer, const Rect& bounds, const Rect& view, const Camera& camera) {
    if (!camera.cullingMask.Contains(renderer.object->GetLayer()) || !bounds.Overlaps(view)) {
        return;
    }
    // Entries sort by their fields in this order. Depth is negated so that a larger z, being
    // farther, comes first.
    _visible.push_back({renderer.sortingLayer.Rank(), renderer.sortingOrder,
                        -renderer.transform->Position().z, renderer._serial, true, &renderer});
    if (const SortingLayer* rear = renderer.RearLayer()) {
        _visible.push_back(_visible.back());
        // The rear never lies in front of its own renderer: with ranks 5 and 3 it takes 3, and
        // there isFront puts it first, as false sorts before true.
        _visible.back().layer = std::min(rear->Rank(), renderer.sortingLayer.Rank());
        _visible.back().isFront = false;
    }
}

void RendererList::Draw(DrawList& list, const Camera& camera) {
    const Affine toPixels = camera.DrawMatrix();
    list.transform = toPixels;
    const Rect view = list.VisibleArea().Grown(cullingMargin);
    Place();
    _visible.clear();
    for (Renderer* renderer : _asked) {
        Consider(*renderer, renderer->Bounds(), view, camera);
    }
    for (Renderer* renderer : _wide) {
        Consider(*renderer, renderer->_bounds, view, camera);
    }
    // A renderer over several cells is taken up once.
    const uint64_t pass = ++_passes;
    // Passes count from 1 while a new renderer's _pass is 0, so it is not mistaken for one already
    // taken up.
    const auto visit = [&](const Slots& cell) {
        for (Renderer* renderer : cell) {
            if (std::exchange(renderer->_pass, pass) != pass) {
                Consider(*renderer, renderer->_bounds, view, camera);
            }
        }
    };
    // A view over more cells than there are is quicker to match against every cell.
    if (IsBox(view) && IsInGrid(view) && CellCount(view) <= _grid.size()) {
        const Vec2Int first = CellOf(view.min);
        const Vec2Int last = CellOf(view.max);
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                // Looking with find, unlike [], adds no empty cells to the grid.
                if (const auto cell = _grid.find(CellKey(x, y)); cell != _grid.end()) {
                    visit(cell->second);
                }
            }
        }
    } else if (IsBox(view)) {
        std::ranges::for_each(_grid, [&](const auto& cell) { visit(cell.second); });
    }
    // Serials differ between renderers, so an unstable sort still gives the same order in every
    // drawing.
    std::sort(_visible.begin(), _visible.end());
    for (const Visible& visible : _visible) {
        // Both are set again for each entry, as the one drawn before may have changed them.
        list.transform = toPixels * visible.renderer->transform->DrawMatrix();
        list.additive = false;
        Guard(visible.renderer->GetHandle(), [&] {
            visible.isFront ? visible.renderer->Draw(list, camera) : visible.renderer->DrawRear(list);
        });
    }
}

}  // namespace engine
