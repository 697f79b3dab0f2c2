#pragma once

#include <optional>

#include "engine/net/http_client.h"

namespace cinder {

// One sheet's export on its way. It comes from the sheet service of the settings or, when they name none, from the
// sheets that the game ships with.
class SheetDownload {
public:
    explicit SheetDownload(const std::string& sheetName);

    bool IsDone() const { return !_request || _request->IsDone(); }
    // Once done: the export, or nothing and then Error says why.
    std::optional<std::string> Text() const;
    std::string Error() const;

    // Changes whenever sheets cached earlier can no longer be trusted: with the service, or with any shipped sheet.
    static std::string SourceIdentity();

private:
    std::string _sheetName;
    std::optional<HttpRequest> _request;
};

}  // namespace cinder
