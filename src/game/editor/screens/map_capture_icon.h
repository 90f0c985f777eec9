#pragma once

#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

/// Takes the map's icon, a square from the middle of the screen, and shows it in its own image. While the
/// pointer rests on it, the screen's panels give way to a frame around that square.
class MapCaptureIcon : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    std::vector<Ref<CanvasGroup>> canvasGroups;  ///< All but the first give way.
    Ref<SceneObject> captureEdge;

    static void Describe(Type<MapCaptureIcon>& type);
    void Start() override { CheckScreenAndInit(); }
    void OnPointerEnter(const PointerEvent&) override { ShowFrame(true); }
    void OnPointerExit(const PointerEvent&) override { ShowFrame(false); }

    /// At the end of this frame. With `isSaveFile` it is also written, under the map's name as it is now.
    void CaptureIcon(bool isSaveFile);
    /// Writes the icon that is shown under the map's name; a notice says if that failed.
    void WriteShownIcon();
    void CheckScreenAndInit();
    void CullingUIMask(bool removeUI);

private:
    Task<> Capture(std::optional<std::string> mapName);
    void Write(const std::string& mapName);
    void ShowFrame(bool shown);

    Ref<Camera> _mapCaptureCamera;
    int _rectSize = 0;  ///< The square's side, in screen pixels.
};
