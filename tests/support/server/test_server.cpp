/*
 * Serves HTTPS requests on loopback for tests, from a real site or with an answer that the test
 * has set. The listener passes each request to Answer, which records it under the mutex before it
 * chooses the reply. The test's side changes that choice with AnswerWith, FallSilent and Behave,
 * and empties the record with the two Take methods. Requests held during a silence wait on a
 * condition variable until Behave wakes them.
 */
#include "support/server/test_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "engine/base/content.h"
#include "engine/base/strings.h"

namespace cinder {

TestServer::TestServer(const std::string& key, AccountRules rules)
    : _site({key, _folder / "accounts.db", _folder / "sheets", rules,
             [this](const std::string& line) { _log += line + '\n'; }}),
      _listener(_authority.Https(), [this](const WebRequest& request) { return Answer(request); }) {
    std::filesystem::copy(CINDER_TEST_DIR "/../content/sheets", _folder / "sheets");
}

TestServer::~TestServer() {
    // A request still waiting in Answer would keep the listener from ending its threads, so the
    // silence ends before the members are destroyed.
    Behave();
}

WebResponse TestServer::Answer(const WebRequest& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    if (_isSilent) {
        // The wait gives up the mutex, so that Behave can take it. A request that was held gets
        // 503 and never reaches the site.
        _silenceEnded.wait(lock, [this] { return !_isSilent; });
        return {503};
    }
    return _fixedAnswer ? *_fixedAnswer : _site.Answer(request);
}

void TestServer::AnswerWith(WebResponse response) {
    // Behave takes the same mutex, which cannot be locked twice by one thread, so it has to return
    // before the lock below.
    Behave();
    const std::scoped_lock lock(_mutex);
    _fixedAnswer = std::move(response);
}

void TestServer::FallSilent() {
    const std::scoped_lock lock(_mutex);
    _isSilent = true;
}

void TestServer::Behave() {
    const std::scoped_lock lock(_mutex);
    _isSilent = false;
    _fixedAnswer.reset();
    _silenceEnded.notify_all();
}

void TestServer::WriteSheet(const std::string& name, const std::string& text) {
    _folder.Write("sheets/" + name + ".csv", text);
}

void TestServer::EditSheet(const std::string& name, const std::string& from, const std::string& to) {
    const std::string sheet = ReadFile(SheetPath(name)).value();
    ASSERT_TRUE(Contains(sheet, from)) << name << " does not hold " << from;
    WriteSheet(name, ReplaceAll(sheet, from, to));
}

std::vector<WebRequest> TestServer::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> TestServer::TakeRequestedSheets() {
    std::vector<std::string> names;
    for (const WebRequest& request : TakeRequests()) {
        if (const auto name = request.query.find("sheet"); name != request.query.end()) names.push_back(name->second);
    }
    return names;
}

std::string TestServer::LogText() {
    const std::scoped_lock lock(_mutex);
    return _log;
}

HttpRequest Await(HttpRequest request) {
    while (!request.IsDone()) HttpClient::Current().Poll(0.1f);
    return request;
}

}  // namespace cinder
