/*
 * Collects labels and paints them as an overlay in screen pixels; the Input stage empties the
 * list, so a label must be added anew for each frame.
 */
#include "engine/text/immediate_labels.h"

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlays.h"
#include "engine/scene/application.h"
#include "engine/scene/stages.h"

namespace engine {

ImmediateLabels::ImmediateLabels() {
    // Both callbacks hold this, so the object must stay where it is as long as they can run.
    Service<Stages>().On(Stage::Input, [this] { _labels.clear(); });
    Service<Overlays>().painters.emplace_back([this](DrawList& list, LayerMask) {
        list.transform = {};
        for (const Label& label : _labels) {
            label.Draw(list);
        }
    });
}

void ImmediateLabels::Add(Vec2 topLeft, Vec2 size, std::string text, float fontSize, Color color) {
    Label& label = _labels.emplace_back();
    // Turns y from down to up: on a screen 1080 high, y 10 with height 20 spans 1050 to 1070.
    const float top = static_cast<float>(App().screenSize.y) - topLeft.y;
    label.box = {{topLeft.x, top - size.y}, {topLeft.x + size.x, top}};
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = Alignment::TopLeft;
    label.wrap = false;
    label.overflow = TextOverflow::Spill;
}

}  // namespace engine
