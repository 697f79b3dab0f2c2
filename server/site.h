#pragma once

#include <mutex>

#include "server/account_service.h"
#include "server/listener.h"

namespace cinder {

struct SiteOptions {
    // What every account request must carry as its "key".
    std::string key;
    std::string databasePath;
    // Holds <name>.csv for each sheet.
    std::string sheetsFolder;
    AccountRules rules;
    // Gets one line for each request, one at a time. No line holds anything from the body.
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

// What the development server answers: the account endpoints under /UserManager/ and the export of the sheets.
class Site {
public:
    explicit Site(SiteOptions options);

    // May be called from any thread.
    WebResponse Answer(const WebRequest& request);

private:
    WebResponse AnswerAccountRequest(const WebRequest& request);
    WebResponse ExportSheet(const WebRequest& request) const;
    WebResponse Refuse(int status, std::string_view reason) const;

    SiteOptions _options;
    AccountService _accounts;
    std::mutex _mutex;
};

}  // namespace cinder
