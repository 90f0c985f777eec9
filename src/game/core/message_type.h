#pragma once

#include "engine/reflection/describe.h"

namespace common::Constant {

/// The codes of the event center, each with its payload.
enum class MessageType {
    None = 0,
    EditorMapMessage = 1,          ///< bool: true when edit mode begins, false when play mode does.
    OnFluidChangeOn = 2,           ///< The water body whose level starts to change.
    OnEditorUnitDestroy = 3,       ///< int: the unit's id.
    OnLoadEditMap = 4,             ///< string: the map file's path; empty for a template.
    OnEditorUnitCreate = 5,        ///< int: the unit's id; then the unit.
    OnLevelTimeChange = 6,         ///< bool: whether the level timer runs.
    OnChangeSkin = 7,              ///< string: the object type; string: the skin.
    OnChangeState = 8,             ///< StateType: the drop's new form.
    OnChangeLanguage = 9,          ///< string: the language.
    OnChangeLifeLeavesCount = 10,  ///< int: the new count.
};
REFLECT_ENUM(MessageType, None, EditorMapMessage, OnFluidChangeOn, OnEditorUnitDestroy, OnLoadEditMap,
             OnEditorUnitCreate, OnLevelTimeChange, OnChangeSkin, OnChangeState, OnChangeLanguage,
             OnChangeLifeLeavesCount)

}  // namespace common::Constant

using common::Constant::MessageType;
