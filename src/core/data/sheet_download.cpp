/*
 * Fetches one sheet as CSV text, over HTTP or from the shipped content. The constructor chooses
 * once: with a service set it starts the request, otherwise the request stays empty, and that
 * emptiness is what the reading methods branch on afterwards.
 */
#include "core/data/sheet_download.h"

#include "engine/base/content.h"
#include "rules/sheets/settings.h"

namespace cinder {
namespace {

bool HasService() {
    return !Settings::Current().sheetService.empty();
}

std::string ExportAddress() {
    const Settings& settings = Settings::Current();
    const std::string& SHEET_ID = settings.sheetId;
    return settings.sheetService + "/spreadsheets/d/" + SHEET_ID + "/gviz/tq?tqx=out:csv&sheet=";
}

}  // namespace

SheetDownload::SheetDownload(const std::string& sheetName) : _sheetName(sheetName) {
    if (HasService()) _request = HttpClient::Current().Get(ExportAddress() + PercentEncode(sheetName));
}

// A request that did not succeed gives nothing even if a shipped sheet has the same name; there is
// no falling back from one source to the other.
std::optional<std::string> SheetDownload::Text() const {
    if (_request) return _request->Result() == HttpResult::Success ? std::optional(_request->Body()) : std::nullopt;

    // The name comes from a sheet, so it must not choose the folder.
    if (_sheetName.find_first_of("/\\") != std::string::npos) return std::nullopt;
    const std::optional<std::string> file = Content::Find("sheets/" + _sheetName + ".csv");
    return file ? ReadFile(*file) : std::nullopt;
}

std::string SheetDownload::Error() const {
    return _request ? _request->Error() : fmt::format("there is no sheet named {}", _sheetName);
}

std::string SheetDownload::SourceIdentity() {
    if (HasService()) return ExportAddress();
    std::string sheets;
    // The path is hashed with the content, so renaming a sheet changes the identity too.
    for (const std::string& path : Content::List("sheets")) sheets += path + Content::Read(path);
    return fmt::format("shipped {:x}", std::hash<std::string>{}(sheets));
}

}  // namespace cinder
