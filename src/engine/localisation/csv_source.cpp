/*
 * Shows the file name and Reload to reflection, and passes a reload on to Localization.
 */
#include "engine/localisation/csv_source.h"

#include "engine/localisation/localization.h"
#include "engine/reflection/reflect.h"

namespace engine {

void CsvSource::Describe(Type<CsvSource>& type) {
    REFLECT(type, file, Reload);
}

void CsvSource::Reload() {
    Localization::Reload(file);
}

}  // namespace engine
