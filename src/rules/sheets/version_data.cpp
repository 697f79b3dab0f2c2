/*
 * Turns the text cells of a version row into an entry, and finds entries by sheet name with a
 * linear search.
 */
#include "rules/sheets/version_data.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace cinder {

VersionParams::VersionParams(std::string_view version, std::string sheetName, std::string className,
                             std::string testSheetName)
    : SheetName(std::move(sheetName)), ClassName(std::move(className)), TestSheetName(std::move(testSheetName)) {
    const std::optional<int> number = ParseInt(version);
    // Quotes the member, because the parameter sheetName has been moved from by now.
    if (!number) throw DataError(fmt::format("The version of sheet {} is no whole number: '{}'", SheetName, version));
    Version = *number;
}

const VersionParams* VersionData::GetVersionParams(std::string_view sheetName) const {
    const auto found = std::ranges::find(VersionDataList, sheetName, &VersionParams::SheetName);
    // Points into the vector, so adding entries to VersionDataList can invalidate it.
    return found == VersionDataList.end() ? nullptr : &*found;
}

}  // namespace cinder
