/*
 * Declares the records that the game and the account server exchange as JSON. Requests carry the
 * key that the server checks before anything else, and Response wraps each endpoint's result
 * together with a status. AccountService reads and writes the same names as literal texts, so a
 * field renamed here must be renamed there too.
 */
#pragma once

#include "engine/base/fields.h"

// What goes to the account server and comes back. The fields' names and order are the wire format.
namespace cinder {

// The server looks the account up by id alone; it stores os and device with a report and does not
// read app or duid.
struct RequestUniqueID {
    // Empty before registration.
    std::string id;
    std::string app;
    std::string duid;
    std::string os;
    std::string device;
    CINDER_FIELDS(id, app, duid, os, device);
};

struct RequestAppInfo {
    std::string app;
    std::string version;
    CINDER_FIELDS(app, version);
};

struct RequestStartUp {
    std::string key;
    RequestUniqueID requestID;
    CINDER_FIELDS(key, requestID);
};

struct RequestReportUpload {
    std::string key;
    RequestUniqueID requestID;
    RequestAppInfo requestApp;
    std::string memo;
    // Here and below, `data` is the saved game as a JSON text.
    std::string data;
    bool isDebug = false;
    CINDER_FIELDS(key, requestID, requestApp, memo, data, isDebug);
};

struct RequestReportDownload {
    std::string key;
    // The server's report numbers start at 1, so the default names no report.
    int no = -1;
    CINDER_FIELDS(key, no);
};

struct RequestDataUpload {
    std::string key;
    RequestUniqueID requestID;
    RequestAppInfo requestApp;
    // This is the passcode as entered; the server derives a salted hash from it and stores that.
    std::string pass;
    std::string data;
    CINDER_FIELDS(key, requestID, requestApp, pass, data);
};

struct RequestDataDownload {
    std::string key;
    RequestUniqueID requestID;
    RequestAppInfo requestApp;
    std::string pass;
    CINDER_FIELDS(key, requestID, requestApp, pass);
};

struct RequestDeleteAccount {
    std::string key;
    RequestUniqueID requestID;
    CINDER_FIELDS(key, requestID);
};

// Any other status is a refusal.
inline constexpr std::string_view STATUS_SUCCESS = "0";
// The server gives this both for an id with no saved game and for a passcode that does not fit.
inline constexpr std::string_view STATUS_WRONG_ID_OR_PASSCODE = "200";
inline constexpr std::string_view STATUS_WAIT = "300";

template <class Result>
struct Response {
    // The server writes the status as a text, "0" and not 0.
    std::string statusCode;
    Result result;
    CINDER_FIELDS(statusCode, result);
};

struct AccountResult {
    std::string id;
    CINDER_FIELDS(id);
};

struct SavedGameResult {
    std::string id;
    std::string data;
    CINDER_FIELDS(id, data);
};

struct UploadResult {
    std::string id;
    // The wait that STATUS_WAIT asks for.
    int interval = 0;
    CINDER_FIELDS(id, interval);
};

// A success fills reportno and a request to wait fills interval; the server sends just the one
// that applies.
struct ReportResult {
    std::string id;
    int64_t reportno = -1;
    int interval = 0;
    CINDER_FIELDS(id, reportno, interval);
};

using ResponseStartUp = Response<AccountResult>;
using ResponseReportUpload = Response<ReportResult>;
using ResponseReportDownload = Response<SavedGameResult>;
using ResponseDataUpload = Response<UploadResult>;
using ResponseDataDownload = Response<SavedGameResult>;
using ResponseDeleteAccount = Response<AccountResult>;

}  // namespace cinder
