/*
 * Routes each web request to the account service or to a CSV file, and refuses the rest with a
 * 404. Answer holds one lock for the whole request, which gives the account service its one
 * request at a time and keeps log lines apart. Account refusals travel as HTTP 200 with a status
 * in the JSON; HTTP error codes are for requests that got no such answer.
 */
#include "server/site.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/base/content.h"
#include "engine/base/enum.h"

namespace cinder {
namespace {

constexpr std::string_view ACCOUNT_PATH = "/UserManager/";

// The spreadsheet's id stands between the two. There is only one spreadsheet here, so any id means it.
bool IsExportPath(const std::string& path) {
    return path.starts_with("/spreadsheets/d/") && path.ends_with("/gviz/tq");
}

bool IsPlainFileName(const std::string& name) {
    // Without a slash the name stays a single part of the path: ".." turns into the file name
    // "...csv". A zero byte would cut the path off before ".csv" where it is read as a C string.
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

Site::Site(SiteOptions options)
    : _options(std::move(options)), _accounts(_options.databasePath, _options.key, _options.rules) {}

WebResponse Site::Answer(const WebRequest& request) {
    const std::scoped_lock lock(_mutex);
    if (request.method == "POST" && request.path.starts_with(ACCOUNT_PATH)) return AnswerAccountRequest(request);
    if (request.method == "GET" && IsExportPath(request.path)) return ExportSheet(request);
    return Refuse(404, "No such address.");
}

WebResponse Site::AnswerAccountRequest(const WebRequest& request) {
    // A prefix is compared because a parameter may follow, as in "application/json;
    // charset=utf-8".
    if (!request.contentType.starts_with("application/json")) return Refuse(415, "The body must be JSON.");
    // Answer has checked the prefix, so the path is long enough: "/UserManager/StartUp.php" leaves
    // "StartUp.php".
    const std::string endpoint = request.path.substr(ACCOUNT_PATH.size());
    try {
        const auto answer = _accounts.Answer(endpoint, request.body, {request.isFromLoopback, std::time(nullptr)});
        if (!answer) return Refuse(404, "No such endpoint.");
        // An answer exists just for a known endpoint, so the name logged here is one of the
        // service's own.
        _options.log(fmt::format("{}: status {}", endpoint, ToInt(answer->status)));
        return {200, answer->ToJson(), {{"Content-Type", "application/json"}}};
    } catch (const DataError&) {
        // The error's own text may quote the body, secrets and all.
        return Refuse(400, "The body is not this endpoint's record.");
    } catch (const DatabaseError& error) {
        return Refuse(500, error.what());
    }
}

WebResponse Site::ExportSheet(const WebRequest& request) const {
    const auto name = request.query.find("sheet");
    if (name == request.query.end() || !IsPlainFileName(name->second)) return Refuse(400, "Not a sheet's name.");
    std::optional<std::string> sheet = ReadFile(fmt::format("{}/{}.csv", _options.sheetsFolder, name->second));
    if (!sheet) return Refuse(404, "No such sheet.");
    _options.log(fmt::format("Sheet {}: exported", name->second));
    return {200, std::move(*sheet), {{"Content-Type", "text/csv; charset=utf-8"}}};
}

WebResponse Site::Refuse(int status, std::string_view reason) const {
    _options.log(fmt::format("HTTP {}: {}", status, reason));
    return {status, std::string(reason), {{"Content-Type", "text/plain"}}};
}

}  // namespace cinder
