#pragma once

#include "engine/base/fields.h"

namespace cinder {

// One row of the version sheet: which sheet feeds which table, and how new it is.
struct VersionParams {
    std::string SheetName;
    int Version = 0;
    std::string ClassName;
    std::string TestSheetName;

    VersionParams() = default;
    // Throws a DataError when `version` is not a whole number.
    VersionParams(std::string_view version, std::string sheetName, std::string className, std::string testSheetName);

    CINDER_FIELDS(SheetName, Version, ClassName, TestSheetName);
};

struct VersionData {
    std::vector<VersionParams> VersionDataList;

    // The first entry for that sheet, or null.
    const VersionParams* GetVersionParams(std::string_view sheetName) const;

    CINDER_FIELDS(VersionDataList);
};

}  // namespace cinder
