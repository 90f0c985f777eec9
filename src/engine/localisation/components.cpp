/*
 * Registers CsvSource and LocalizedText as component types, in a single call.
 */
#include "engine/components.h"

#include "engine/localisation/csv_source.h"
#include "engine/localisation/localized_text.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterLocalisationComponents() {
    Register<CsvSource, LocalizedText>();
}

}  // namespace engine
