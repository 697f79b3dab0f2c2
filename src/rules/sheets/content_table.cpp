/*
 * Counts resets. A table whose recorded count differs from the current one refills itself from the
 * shipped files when next asked for.
 */
#include "rules/sheets/content_table.h"

#include "engine/base/content.h"
#include "engine/base/yaml.h"

namespace cinder {
namespace {

// Counts up from 0, so it never meets the -1 that marks an unfilled table.
int generation = 0;

}  // namespace

void ResetContentTables() {
    ++generation;
}

int ContentTableBase::Generation() {
    return generation;
}

Node ContentTableBase::LoadAsset(std::string_view contentPath) {
    return LoadYaml(contentPath);
}

ImportData ContentTableBase::LoadSheet(std::string_view sheetName) {
    return SplitImportData(Content::Read(fmt::format("sheets/{}.csv", sheetName)));
}

}  // namespace cinder
