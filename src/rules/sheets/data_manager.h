#pragma once

#include "rules/sheets/import_data.h"

namespace cinder {

// What the master-data loader hands a sheet to.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    // False when the sheet was refused or has a malformed row; the reason has been logged.
    virtual bool ImportData(const cinder::ImportData& importData) = 0;
};

}  // namespace cinder
