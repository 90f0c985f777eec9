#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Stands for one file of the localisation table, so that a scene can have it read again.
class CsvSource : public Component {
public:
    std::string file;  ///< Such as "text/common.csv"; empty stands for every file.

    static void Describe(Type<CsvSource>& type);
    /// Throws DataError, and then leaves the table as it was.
    void Reload();
};

}  // namespace engine
