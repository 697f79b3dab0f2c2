// The account server's answers, read as the account client reads them into the record of the request that the first
// byte chooses. A saved game that comes with an answer is read and checked as a download is.
#include "account/account_records.h"
#include "engine/base/json.h"
#include "fuzz/fuzz.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"

namespace cinder {
namespace {

template <class Record>
void ReadAnswer(std::string_view body) {
    Record record;
    try {
        if (!ParseJson(body).IsMap()) return;
        record = FromJson<Record>(body);
    } catch (const DataError&) {
        return;
    }
    const std::string written = ToJson(record);
    fuzz::Require(ToJson(FromJson<Record>(written)) == written, "an answer that was read reads back as itself");
    if constexpr (requires { record.result.data; }) {
        try {
            ReadSavedGame(record.result.data);
        } catch (const DataError&) {
            // Refused, and the screen says so.
        }
    }
}

constexpr void (*READERS[])(std::string_view) = {
    ReadAnswer<ResponseStartUp>,    ReadAnswer<ResponseReportUpload>, ReadAnswer<ResponseReportDownload>,
    ReadAnswer<ResponseDataUpload>, ReadAnswer<ResponseDataDownload>, ReadAnswer<ResponseDeleteAccount>,
};

}  // namespace
}  // namespace cinder

// The first byte chooses the request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = cinder::fuzz::Choose(data, size, std::size(cinder::READERS));
    if (input) cinder::READERS[input->choice](input->rest);
    return 0;
}
