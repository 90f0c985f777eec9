/*
 * Hands the map editor's component types to Register, grouped by their part in the editor. The
 * types are template arguments, so each needs its header above, while a component left out of the
 * lists raises no error here. The undoable unit commands are absent because they are plain objects
 * made by their own static methods, and not components.
 */
#include "game/components.h"

#include "game/editor/commands/re_command_listener_btn.h"
#include "game/editor/edit_map.h"
#include "game/editor/edit_map_config.h"
#include "game/editor/handles/handles.h"
#include "game/editor/map_bound.h"
#include "game/editor/panels/adherable_detail_base_ui.h"
#include "game/editor/panels/drop_down_controller.h"
#include "game/editor/panels/platform_detail_ui.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_draft_ui.h"
#include "game/editor/screens/edit_template_ui.h"
#include "game/editor/screens/edit_ui.h"
#include "game/editor/screens/map_capture_icon.h"
#include "game/editor/screens/map_setting_ui.h"
#include "game/editor/screens/palette.h"
#include "game/editor/screens/show_load_text.h"
#include "game/editor/screens/unit_list.h"
#include "game/editor/terrain/terrain_detail_ui.h"
#include "game/editor/terrain/terrain_point.h"
#include "game/editor/terrain/terrain_unit.h"
#include "game/editor/units/attachable_base_unit.h"
#include "game/editor/units/platform_path.h"
#include "game/editor/units/platform_unit.h"

void RegisterEditorComponents() {
    Register<AttachableBaseUnit, CameraBound, EditMap, EditMapConfig, EditUnit, MapBound, SaveMap>();
    Register<AdherableDetailBaseUI, DropDownController, EditUnitDetailUI>();
    // Here and in the next call, units stand beside the panels that edit them, so a new kind of
    // unit usually brings two entries.
    Register<FinalDestinationDetailUI, FinalDestinationUnit, SaveDetailUI, SaveUnit>();
    Register<GlassPlatformDetailUI, GlassPlatformUnit, PlatformDetailUI, PlatformUnit,
             SingleDirectionPlatformDetailUI, SingleDirectionPlatformUnit>();
    Register<PlatformPath, TerrainDetailUI, TerrainPoint, TerrainPointDetailUI, TerrainUnit>();
    // The declaration of CommandManager arrives through the redo button's header, which includes
    // it.
    Register<CommandManager, ReCommandListenerBtn, RemoveHandle, RotationHandle, TransfomHandle>();
    Register<EditDraftUI, EditTemplateUI, EditUI, EditUnitClassUI, EditUnitFocusUI, EditUnitUI,
             ElementDescription, MapCaptureIcon, MapSettingUI, ShowLoadText>();
}
