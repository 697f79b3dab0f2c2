#pragma once

#include "account/account_records.h"
#include "engine/scene/component.h"

namespace cinder {

// The client of the account server. Each operation calls back exactly once, unless this component is destroyed first,
// and is never retried.
class NetworkController final : public Component {
public:
    // The values of `httpCode` that come without a record. Any other is the HTTP status of a successful answer.
    static constexpr int64_t CONNECTION_FAILED = 300;
    static constexpr int64_t HTTP_ERROR = 310;
    static constexpr int64_t PROCESSING_FAILED = 320;

    template <class Record>
    using Callback = std::function<void(int64_t httpCode, const std::optional<Record>& response)>;

    // Stores the id of a successful registration before it calls back.
    void StartUp(const std::string& uniqueID, Callback<ResponseStartUp> callback);
    void ReportUpload(const std::string& uniqueID, const std::string& memo, const std::string& data,
                      Callback<ResponseReportUpload> callback);
    void ReportDownload(int no, Callback<ResponseReportDownload> callback);
    void DataUpload(const std::string& uniqueID, const std::string& pass, const std::string& data,
                    Callback<ResponseDataUpload> callback);
    void DataDownload(const std::string& uniqueID, const std::string& pass, Callback<ResponseDataDownload> callback);
    void DeleteAccount(const std::string& uniqueID, Callback<ResponseDeleteAccount> callback);

    // Whether a debug build talks to the local development server.
    bool IsLocal = false;
    // The account service's path below the server's root.
    std::string Domain = "UserManager/";

    CINDER_FIELDS(IsLocal, Domain);

private:
    using TextCallback = std::function<void(int64_t httpCode, const std::string& body)>;

    // Empty when no server is set.
    std::string Host() const;
    void RequestJson(const std::string& url, std::string json, TextCallback callMethod);
    Routine Send(std::string address, std::string json, TextCallback callMethod);
};

// Whether the server accepted a registration and handed out an id.
bool IsRegistered(const std::optional<ResponseStartUp>& response);

}  // namespace cinder
