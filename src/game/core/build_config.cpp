/*
 * Registers the build's switches and ChangeBuildEditMap with reflection under their own names.
 */
#include "game/core/build_config.h"

void Setting::BuildConfigSO::Describe(Type<BuildConfigSO>& type) {
    REFLECT(type, skipAd, loginMode, enableEditMap, enableEnglish, enableChineseSimple,
            enableChineseTraditional, enableJapanese, ChangeBuildEditMap);
}
