/*
 * Redraws the platform's planned travel each frame while the map is edited and not being tried
 * out, and hides it when the travel is zero.
 */
#include "game/editor/units/platform_path.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/edit_map.h"
#include "game/editor/units/platform_unit.h"

void PlatformPath::Awake() {
    _platform = GetComponentInParent<PlatformUnit>();
    _line = GetComponent<LineRenderer>();
    _ghost = GetComponent<SpriteRenderer>();
}

void PlatformPath::LateUpdate() {
    const EditMap* editor = EditMap::Existing();
    const Vec2 travel = _platform->platformUnitData.endPoint;
    const bool isShown = editor && editor->isEdit && !editor->isRunScene && travel != Vec2(0);
    _line->SetEnabled(isShown);
    _ghost->SetEnabled(isShown);
    if (isShown) {
        const SpriteRenderer& slab = *Ref(_platform->MoveTransform()->GetComponent<SpriteRenderer>());
        const Vec2 start = slab.transform->Position();
        // The ghost's renderer sits on this object, so this places the copy. Start comes from the
        // platform's moving part, so the shift does not add up over frames.
        transform->SetPosition(start + travel);
        _line->points = {start, start + travel};
        _ghost->SetSprite(slab.GetSprite());
        _ghost->SetSize(slab.Size());
    }
}
