#pragma once

#include <deque>

#include "engine/render/sprite.h"
#include "game/editor/map_file.h"

namespace engine {
class Image;
}

/// Saves and loads the open map, and keeps the working copy to which a play-test returns. It sits on the
/// editor's object. An operation that returns false has logged why, and has changed nothing.
class SaveMap : public Component {
public:
    static constexpr int iconSide = 512;
    static constexpr int iconQuality = 50;

    std::string saveName;

    static void Describe(Type<SaveMap>& type);
    void OnEnable() override;
    void OnDisable() override;

    bool Save(const std::string& path);
    /// These two check the whole file first. A large map is then built over several frames, after any load
    /// before it.
    bool Load(const std::string& path);
    bool Load(const SaveFile& file, const std::string& showPath, bool isTemplate);
    /// A shipped map, by its file's name. It leaves the player's skins on.
    bool LoadTemplate(const std::string& fileName);
    bool IsLoading() const { return _isLoading; }
    /// Runs the action now, or when the loads under way have ended.
    void WhenLoaded(std::function<void()> action);
    void DeleteLastEditUnits();

    void OnChangeEditMapModeChange(bool editMode);
    /// Copies the layout that was play-tested last; false also where there is none.
    bool CopyCurrentMapToPath(const std::string& path) const;
    /// A file that is not there counts as deleted.
    static bool Delete(const std::string& path);
    static bool CheckSaveFileExit(const std::string& path);

    static bool SaveIcon(const std::string& mapName, const Sprite& picture);
    /// Empty where the icon is missing or damaged.
    static Sprite ReadIcon(const std::string& mapName);
    /// Without an icon, the image keeps its picture.
    static void LoadIcon(const std::string& mapName, Image& image);

    void SetSaveName(const std::string& name) { saveName = name; }
    std::string GetSaveFilePath() const;
    void OpenSaveFolder() const;

private:
    MapFile Gather() const;
    void Begin(MapFile map, std::string showPath, bool isTemplate);
    Task<> Build(MapFile map, std::string showPath, bool isTemplate);
    void Finish(const MapFile& map, bool isTemplate);

    std::vector<UnitIndex> _unitIndexs;  ///< Of the map that was last written or read.
    std::optional<MapFile> _workingCopy;
    bool _isWorkingCopyOnDisk = true;
    bool isFirstTime = true;
    bool _isLoading = false;
    std::deque<std::function<void()>> _waiting;
};
