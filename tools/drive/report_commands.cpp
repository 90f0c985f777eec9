/*
 * Lets a script look at the running game: as a text tree of its active objects, as a hash of the
 * state of its bodies, or as pictures of the screen or of a part of the world. Text goes out
 * through the driver, and pictures are written as PNG files. None of these commands runs a frame.
 */
#include <bit>

#include "drive/commands.h"
#include "drive/screen.h"
#include "engine/core/files.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace drive {

using namespace engine;

namespace {

void PrintTree(const Driver& driver, const SceneObject& object, size_t depth) {
    // An inactive object hides its whole subtree, since the recursion stops here.
    if (!object.IsActive()) {
        return;
    }
    std::string line = std::string(2 * depth, ' ') + object.name;
    // The numbers are flipped into a script's pixels, so they can be copied into a touch or drag
    // command. Objects off the screen are listed without them.
    if (const auto center = ScreenCenter(object); center && IsOnScreen(*center)) {
        line += fmt::format(" @ {:.0f} {:.0f}", Flipped(*center).x, Flipped(*center).y);
    }
    const char* separator = ": ";
    // The first component is skipped, and an object is expected to have at least that one. A line
    // may read "Door @ 512 288: Body, Camera (off)".
    for (const auto& component : object.Components().subspan(1)) {
        // The exchange yields the colon once and commas from then on; with no further components,
        // neither appears.
        line += std::exchange(separator, ", ") + component->GetComponentType().name;
        line += component->IsEnabled() ? "" : " (off)";
    }
    driver.Print(line);
    for (const Transform* child : object.transform->Children()) {
        PrintTree(driver, *child->object, depth + 1);
    }
}

void Tree(Driver& driver, Words& words) {
    if (!words.IsDone()) {
        PrintTree(driver, ObjectNamed(words.Rest("an object")), 0);
        return;
    }
    for (const Transform* root : SceneRoots()) {
        PrintTree(driver, *root->object, 0);
    }
}

/// FNV-1a, a number at a time.
void Hash(Driver& driver, Words&) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const Body* body : FindAll<Body>()) {
        const Vec2 position = body->transform->Position();
        for (const float number :
             {position.x, position.y, body->transform->Angle(), body->velocity.x, body->velocity.y}) {
            // The exact bits are hashed, so even a difference in the last digit of a float changes
            // the result, and so does the order in which the bodies are found.
            hash = (hash ^ std::bit_cast<uint32_t>(number)) * 0x100000001B3;
        }
    }
    driver.Print(fmt::format("{:016x}", hash));
}

Path PictureFile(Words& words) {
    return std::filesystem::absolute(words.Text("a file"));
}

void Shot(Driver&, Words& words) {
    Files::Write(PictureFile(words), Service<Display>().ReadScreen().EncodePng());
}

void Overview(Driver&, Words& words) {
    constexpr float longerSide = 2048;
    const Path file = PictureFile(words);
    Rect area = Rect::Empty();
    // The area grows from nothing to hold both points, so any two opposite corners will do, in
    // either order.
    area.Include(words.Point());
    area.Include(words.Point());
    const Vec2 size = area.Size();
    // Also keeps the division below from meeting a zero side.
    if (std::min(size.x, size.y) <= 0) {
        throw DataError("that part of the world has no area");
    }

    const Camera* main = Camera::Main();
    // The longer side becomes 2048 pixels and the other keeps the proportion: an area of 40 by 10
    // gives 2048 by 512. Rounding up leaves a very thin area at least one pixel.
    const Texture picture = Texture::Target(glm::ceil(size / std::max(size.x, size.y) * longerSide));
    SceneObject& holder = CreateObject("Overview");
    holder.transform->SetPosition(area.Center());
    holder.AddComponent<Camera>([&](Camera& camera) {
        // This is half the height, so an area 10 high needs 5. The width follows from the shape of
        // the picture.
        camera.orthographicSize = size.y / 2;
        camera.targetTexture = picture;
        if (main) {
            camera.cullingMask = main->cullingMask;
            // An opaque background keeps the empty parts of the picture from being transparent.
            camera.background = main->background.WithAlpha(1);
        }
    });
    Destroy(holder);
    const Bitmap pixels = Service<Display>().Read(picture);
    Service<World>().Bury();
    Files::Write(file, pixels.EncodePng());
}

}  // namespace

void DefineReportCommands(Driver& table) {
    table.Define("tree", Tree);
    table.Define("hash", Hash);
    table.Define("shot", Shot);
    table.Define("overview", Overview);
}

}  // namespace drive
