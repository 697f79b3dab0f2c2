/*
 * Turns each account operation into a JSON POST and hands the typed answer to a callback. An
 * operation fills its request record, wraps the caller's callback with Parsing, and gives both to
 * RequestJson, which starts the Send routine. Send waits frame by frame, then passes a code and
 * the answer's text to the wrapper, which reads the record and calls the caller. Success and
 * failure share one number: an HTTP status, or one of the codes 300, 310 and 320.
 */
#include "account/network_controller.h"

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "engine/base/build.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rich_text.h"
#include "rules/sheets/settings.h"

namespace cinder {
namespace {

// The application key, which is also the save store's password.
const std::string& KEY() {
    return SaveLoadManager::PASSWORD();
}

// The values fill the record by position, so their order has to match its fields.
RequestUniqueID Sender(const std::string& uniqueID) {
    return {uniqueID, Settings::Current().productName, Device::UniqueId(), Device::OperatingSystem(), Device::Model()};
}

RequestAppInfo AppInfo() {
    return {Settings::Current().productName, Settings::Current().version};
}

// Works on a parsed copy, so the request that is sent keeps its values. With {"key":"k","no":7}
// the log shows an empty key and the 7. Only the names in this list are blanked, so a new secret
// field has to be added here.
std::string WithoutSecrets(const std::string& json) {
    Node body = ParseJson(json);
    for (const char* secret : {"key", "pass"}) {
        if (Node* value = body.Find(secret)) *value = Node(std::string());
    }
    return WriteJson(body);
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& body) {
    // Valid JSON that is not an object, such as a list, does not throw here. It falls through to
    // the same log line and empty result as text that cannot be parsed.
    try {
        if (ParseJson(body).IsMap()) return FromJson<Record>(body);
    } catch (const DataError&) {
        // Its text is not logged: it may quote the answer, and an error page may quote the request.
    }
    Log::Error("The account server's answer is not the expected record.");
    return std::nullopt;
}

// Makes a receiver of an answer's text out of a receiver of its record.
template <class Record>
auto Parsing(NetworkController::Callback<Record> callback) {
    return [callback](int64_t httpCode, const std::string& body) {
        // A failure code skips the parser, since there is no record to expect. Below 300 the text
        // is read, and an unreadable one turns 200 into 320, so a code under 300 reaches the
        // caller only together with a record.
        if (httpCode >= NetworkController::CONNECTION_FAILED) return callback(httpCode, std::nullopt);
        const std::optional<Record> record = ReadRecord<Record>(body);
        callback(record ? httpCode : NetworkController::PROCESSING_FAILED, record);
    };
}

// The status is passed on for a success alone. Other results become one of the three fixed codes,
// with 300 for whatever is not listed.
int64_t TransportCode(const HttpRequest& request) {
    switch (request.Result()) {
        case HttpResult::Success: return request.Status();
        case HttpResult::ProtocolError: return NetworkController::HTTP_ERROR;
        case HttpResult::ProcessingError: return NetworkController::PROCESSING_FAILED;
        default: return NetworkController::CONNECTION_FAILED;
    }
}

}  // namespace

// The null test has to come first, as the rest reads through the optional. An accepted answer with
// an empty id counts as not registered.
bool IsRegistered(const std::optional<ResponseStartUp>& response) {
    return response && response->statusCode == STATUS_SUCCESS && !response->result.id.empty();
}

void NetworkController::StartUp(const std::string& uniqueID, Callback<ResponseStartUp> callback) {
    Log::Message("NetworkController.StartUp");
    // The caller is told of every outcome, but only an accepted registration replaces the stored
    // id.
    const auto storeId = [callback](int64_t httpCode, const std::optional<ResponseStartUp>& response) {
        if (IsRegistered(response)) SaveLoadManager::Instance().SetAccountID(response->result.id);
        callback(httpCode, response);
    };
    // The record type is spelled out because a lambda gives Parsing nothing to deduce it from. The
    // other operations pass a std::function and can leave it out.
    RequestJson("StartUp.php", ToJson(RequestStartUp{KEY(), Sender(uniqueID)}), Parsing<ResponseStartUp>(storeId));
}

void NetworkController::ReportUpload(const std::string& uniqueID, const std::string& memo, const std::string& data,
                                     Callback<ResponseReportUpload> callback) {
    const RequestReportUpload request{KEY(), Sender(uniqueID), AppInfo(), memo, data, Build::IsDebug()};
    RequestJson("ReportUpload.php", ToJson(request), Parsing(std::move(callback)));
}

void NetworkController::ReportDownload(int no, Callback<ResponseReportDownload> callback) {
    RequestJson("ReportDownload.php", ToJson(RequestReportDownload{KEY(), no}), Parsing(std::move(callback)));
}

void NetworkController::DataUpload(const std::string& uniqueID, const std::string& pass, const std::string& data,
                                   Callback<ResponseDataUpload> callback) {
    const RequestDataUpload request{KEY(), Sender(uniqueID), AppInfo(), pass, data};
    RequestJson("DataUpload.php", ToJson(request), Parsing(std::move(callback)));
}

void NetworkController::DataDownload(const std::string& uniqueID, const std::string& pass,
                                     Callback<ResponseDataDownload> callback) {
    const RequestDataDownload request{KEY(), Sender(uniqueID), AppInfo(), pass};
    RequestJson("DataDownload.php", ToJson(request), Parsing(std::move(callback)));
}

void NetworkController::DeleteAccount(const std::string& uniqueID, Callback<ResponseDeleteAccount> callback) {
    Log::Message("NetworkController.DeleteAccount");
    const RequestDeleteAccount request{KEY(), Sender(uniqueID)};
    RequestJson("DeleteAccount.php", ToJson(request), Parsing(std::move(callback)));
}

// IsLocal counts in a debug build only. An empty setting is returned without a slash, because
// RequestJson recognises a missing server by the empty text.
std::string NetworkController::Host() const {
    const Settings& settings = Settings::Current();
    const std::string& host = Build::IsDebug() && IsLocal ? settings.localServer : settings.accountServer;
    // Without its slash, the path would become part of the host's name.
    return host.empty() || host.ends_with('/') ? host : host + '/';
}

void NetworkController::RequestJson(const std::string& url, std::string json, TextCallback callMethod) {
    // Here the callback runs inside the call, before the operation returns, so a caller must have
    // its own state ready before it asks.
    if (Host().empty()) {
        Log::Warning("No account server is set.");
        return callMethod(CONNECTION_FAILED, {});
    }
    const std::string address = Host() + Domain + url;
    // The memo is the player's own text, and the debug build shows the log as rich text.
    Log::Message("NetworkController.RequestJson URL:{} RequestJson:{}", address, EscapeRichText(WithoutSecrets(json)));
    // The log line above has to stay before this one, since json is moved from here.
    StartRoutine(Send(address, std::move(json), std::move(callMethod)));
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references would dangle after the first wait.
Routine NetworkController::Send(std::string address, std::string json, TextCallback callMethod) {
    const HttpRequest request = HttpClient::Current().Post(address, json, "application/json");
    while (!request.IsDone()) co_await NextFrame{};
    if (request.Result() != HttpResult::Success) Log::Error("{}", request.Error());
    callMethod(TransportCode(request), request.Body());
}

}  // namespace cinder
