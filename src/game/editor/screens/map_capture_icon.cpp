/*
 * Cuts a centred square out of a fresh picture of the screen, scales it to the icon's size, shows
 * it in this object's image and, if asked, writes it under the map's name. Capturing waits for the
 * end of the frame and switches the camera's editing layers off around the picture. The frame
 * shown on hover uses the same side length as the cut, so it marks what the icon will hold.
 */
#include "game/editor/screens/map_capture_icon.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"

namespace {

constexpr const char* failureKey = "地图工坊/截图失败";

}  // namespace

void MapCaptureIcon::Describe(Type<MapCaptureIcon>& type) {
    REFLECT(type, canvasGroups, captureEdge, _mapCaptureCamera, _rectSize, CaptureIcon, CheckScreenAndInit,
            CullingUIMask);
}

void MapCaptureIcon::CheckScreenAndInit() {
    constexpr int margin = 120;
    // On a 1920 by 1080 screen the side is 1080 - 120 = 960. The lower limit of 1 keeps it
    // positive on a screen smaller than the margin.
    _rectSize = std::max(std::min(App().screenSize.x, App().screenSize.y) - margin, 1);
}

void MapCaptureIcon::CullingUIMask(bool removeUI) {
    if (!_mapCaptureCamera) {
        _mapCaptureCamera = Camera::Main();
    }
    // The grid and the terrain's point handles are the editor's too, and no part of the map.
    const LayerMask editing{"UI", "Handle"};
    LayerMask& mask = _mapCaptureCamera->cullingMask;
    // Putting the layers back switches both on, whatever their state was before.
    mask = removeUI ? mask & ~editing : mask | editing;
}

void MapCaptureIcon::CaptureIcon(bool isSaveFile) {
    CheckScreenAndInit();
    // The name is read now, not at the end of the frame, so a later change of name does not
    // redirect the file.
    StartRoutine(Capture(isSaveFile ? std::optional(EditUI::Instance().MapName()) : std::nullopt));
}

Task<> MapCaptureIcon::Capture(std::optional<std::string> mapName) {
    co_await EndOfFrame();
    // The screen is drawn once more for the picture, so the player never sees the interface blink.
    CullingUIMask(true);
    try {
        // For 1920 by 1080 and a side of 960 the corner is (480, 60), which leaves equal borders
        // on opposite sides.
        const Vec2Int corner = App().screenSize / 2 - _rectSize / 2;
        const Bitmap screenShot = Service<Display>().ReadScreen().Cropped(corner, Vec2Int(_rectSize));
        Ref(GetComponent<Image>())->sprite =
            Sprite(VornicExpansion::CustomResize(screenShot, SaveMap::iconSide, SaveMap::iconSide));
        if (mapName) {
            Write(*mapName);
        }
    } catch (const std::runtime_error& error) {
        // Handling the error here lets the routine go on to switch the layers back on; the image
        // keeps its former sprite if the picture itself failed.
        Log::Error("{}", error.what());
        EditUI::Instance().NoticeTranslationKey(failureKey);
    }
    CullingUIMask(false);
}

void MapCaptureIcon::WriteShownIcon() {
    // After the caller's own notice, so that a failure is what the player reads.
    Invoke([this, name = EditUI::Instance().MapName()] { Write(name); }, 0);
}

void MapCaptureIcon::Write(const std::string& mapName) {
    if (!SaveMap::SaveIcon(mapName, Ref(GetComponent<Image>())->sprite)) {
        EditUI::Instance().NoticeTranslationKey(failureKey);
    }
}

void MapCaptureIcon::ShowFrame(bool shown) {
    for (size_t i = 1; i < canvasGroups.size(); ++i) {
        canvasGroups[i]->alpha = shown ? 0 : 1;
    }
    CheckScreenAndInit();
    // The side is in screen pixels and the frame in canvas units: 960 pixels at a scale factor of
    // 2 make 480.
    RectTransform::Of(*captureEdge).SetSize(Vec2(static_cast<float>(_rectSize) / Canvas::ScaleFactor()));
    captureEdge->SetActive(shown);
}
