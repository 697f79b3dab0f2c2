/*
 * Runs the cloud window, in which a player registers, uploads, downloads, deletes the account or
 * sends a report. A button usually asks for consent with Ask, the chosen step sends a request
 * whose callback comes from WaitFor, and the On... handler reports the outcome with Tell. All of
 * them share one dialog and one wait screen, so a new message replaces the actions of the last.
 * StartCloud must come first, as it sets the language, the record and the callbacks. The account
 * id itself is kept by SaveLoadManager.
 */
#include "account/cloud_controller.h"

#include <algorithm>

#include "core/data/save_load_manager.h"
#include "core/data/store_keys.h"
#include "core/hub/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/build.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rich_text.h"
#include "rules/run/play_record.h"
#include "rules/run/saved_game.h"

namespace cinder {
namespace {

// Null unless the answer is a success and holds a saved game that can be played.
std::shared_ptr<PlayRecord> SavedGameIn(const Response<SavedGameResult>& response) {
    if (response.statusCode != STATUS_SUCCESS) return nullptr;
    try {
        return ReadSavedGame(response.result.data);
    } catch (const DataError& error) {
        Log::Warning("The downloaded game is refused: {}", error.what());
        return nullptr;
    }
}

}  // namespace

// As a modal it keeps the keys from the title and the settings window under it.
void CloudController::OnCreate() {
    GameManager::Instance().SetModal(GetObject());
}

void CloudController::StartCloud(int language, RecordPtr playRecord, Action upLoaded, RecordAction downLoaded,
                                 Action cloudClose) {
    MainMenu->SetActive(false);
    SubMenu->SetActive(false);
    localizeNo = language;
    record = std::move(playRecord);
    actionUpLoaded = std::move(upLoaded);
    actionDownLoaded = std::move(downLoaded);
    actionCloudClose = std::move(cloudClose);
    // The server answers a report download just to a caller on its own machine.
    if (Build::IsDebug()) ReportDownloadButton->SetActive(true);

    Log::Message("UniqueID: {}", EscapeRichText(UniqueID()));
    // Without an id both menus stay hidden, as their requests need an account to name. Yes
    // registers, no closes the window.
    if (UniqueID().empty()) return Ask("CHECKCLOUD", &CloudController::Register, &CloudController::CloseCloud);
    SetTextID(UniqueID());
    MainMenu->SetActive(true);
}

void CloudController::CloseCloud() {
    // The owner's callback runs first, while the window still exists and is still the modal.
    RunIfSet(actionCloudClose);
    NetworkController = nullptr;
    GameManager::Instance().RemoveModal(GetObject());
    GetObject().Destroy();
}

void CloudController::ButtonMainClose() {
    SoundManager::Instance().PlayCancelSE();
    CloseCloud();
}

void CloudController::ButtonCloud() {
    SoundManager::Instance().PlayTouchSE();
    MainMenu->SetActive(false);
    SubMenu->SetActive(true);
}

void CloudController::ButtonSubClose() {
    SoundManager::Instance().PlayCancelSE();
    MainMenu->SetActive(true);
    SubMenu->SetActive(false);
}

// The wait screen

template <class Record>
NetworkController::Callback<Record> CloudController::WaitFor(
    void (CloudController::*handler)(int64_t, const std::optional<Record>&)) {
    // WaitFor is called as an argument of the request, so the screen is up before the request is
    // sent.
    _waitScreen->SetActive(true);
    return Bind(this, [handler](CloudController& self, int64_t httpCode, const std::optional<Record>& response) {
        // The answer does not reach its handler directly; it is bound into an action that EndWait
        // runs after its pause.
        self.StartRoutine(self.EndWait(Bind(&self, handler, httpCode, response)));
    });
}

Routine CloudController::EndWait(Action handleAnswer) {
    // The pause begins when the answer arrives, so even an instant answer leaves the wait screen
    // up for WAIT_TIME seconds.
    co_await Seconds{WAIT_TIME};
    // The screen goes before the handler runs, because the handler opens a dialog of its own.
    _waitScreen->SetActive(false);
    handleAnswer();
}

// Registering

void CloudController::Register() {
    // ButtonYes leaves the dialog open, so the step it runs has to close it before showing
    // something else.
    HideDialog();
    _registeringNote->SetActive(true);
    // The id is empty at this point, which makes the server create an account. The note takes the
    // place of the wait screen, so OnRegistered is called without the pause.
    NetworkController->StartUp(UniqueID(), Bind(this, &CloudController::OnRegistered));
}

void CloudController::OnRegistered(int64_t, const std::optional<ResponseStartUp>& response) {
    _registeringNote->SetActive(false);
    // The client has stored the id. If that failed, no later request could name the account.
    if (!IsRegistered(response) || UniqueID().empty()) return Tell("ERRORCONNECT", {}, &CloudController::CloseCloud);
    SetTextID(UniqueID());
    MainMenu->SetActive(true);
}

// Uploading

void CloudController::ButtonUpload() {
    SoundManager::Instance().PlayTouchSE();
    Ask("CHECKUPLOAD", &CloudController::Upload);
}

void CloudController::Upload() {
    const std::string passcode = PassField->GetText();
    const int length = CountUnits(passcode);
    // The length is measured in the units of CountUnits, while the server counts bytes. If the
    // server still finds the passcode too short, its status 203 is shown under FAILEDUPLOAD.
    if (length < PASSCODE_MIN || length > PASSCODE_MAX) return Tell("ERRORPASSCORD");
    NetworkController->DataUpload(UniqueID(), passcode, ToJson(record), WaitFor(&CloudController::OnUploaded));
}

void CloudController::OnUploaded(int64_t httpCode, const std::optional<ResponseDataUpload>& response) {
    if (!response) return Tell("ERRORCONNECT", std::to_string(httpCode));
    // This has to precede the general check, which would show a wait as a failed upload. An
    // interval of 15 puts "15" into the message.
    if (response->statusCode == STATUS_WAIT) return Tell("WAITTIME", std::to_string(response->result.interval));
    if (response->statusCode != STATUS_SUCCESS) return Tell("FAILEDUPLOAD", response->statusCode);
    RunIfSet(actionUpLoaded);
    Tell("UPLOADED");
}

// Downloading

void CloudController::ButtonDownload() {
    SoundManager::Instance().PlayTouchSE();
    Ask("CHECKDOWNLOAD", &CloudController::Download);
}

void CloudController::Download() {
    const std::string passcode = PassField->GetText();
    // Upload's length limits are not applied here: any passcode that is not empty goes to the
    // server to be judged.
    if (passcode.empty()) return Tell("ERRORPASSCORD");
    // The id is taken from the field, not from UniqueID, so a player can type the id of an account
    // made on another device.
    NetworkController->DataDownload(IDField->GetText(), passcode, WaitFor(&CloudController::OnDownloaded));
}

void CloudController::OnDownloaded(int64_t httpCode, const std::optional<ResponseDataDownload>& response) {
    if (!response) return Tell("ERRORCONNECT", std::to_string(httpCode));
    if (response->statusCode == STATUS_WRONG_ID_OR_PASSCODE) return Tell("ERRORIDPASS");
    // Other refusals end here too. Status 202, too many guesses, holds no game, so the dialog
    // shows FAILEDDOWNLOAD with 202.
    AdoptSavedGame(*response);
}

// Nothing changes until the saved game is known to be sound.
void CloudController::AdoptSavedGame(const Response<SavedGameResult>& response) {
    const RecordPtr game = SavedGameIn(response);
    // A code of "0" in this message means that the server did deliver, but the text could not be
    // read as a saved game.
    if (!game) return Tell("FAILEDDOWNLOAD", response.statusCode);

    Log::Message("UniqueID: {}", EscapeRichText(response.result.id));
    // The career in play keeps its own id as it is set aside, and the downloaded one brings this one in. Should the
    // second write not happen, the new career has no id, rather than another's.
    if (actionDownLoaded && !actionDownLoaded(game)) return Tell("FAILEDDOWNLOAD", response.statusCode);
    // From here on an upload or a report sends the downloaded game.
    record = game;
    SetUniqueID(response.result.id);
    Tell("DATADOWNLOAD");
}

// Deleting the account

void CloudController::ButtonDeleteAccount() {
    SoundManager::Instance().PlayTouchSE();
    Ask("CHECKDELETE", &CloudController::DeleteAccount);
}

void CloudController::DeleteAccount() {
    HideDialog();
    NetworkController->DeleteAccount(UniqueID(), WaitFor(&CloudController::OnDeleted));
}

void CloudController::OnDeleted(int64_t, const std::optional<ResponseDeleteAccount>& response) {
    // Without an answer the account may or may not be gone. The id is kept, so the player can try
    // again, and the server reports success even for an account it no longer has.
    if (!response) return Tell("ERRORCONNECT", {}, &CloudController::CloseCloud);
    if (response->statusCode != STATUS_SUCCESS) return Tell("FAILEDDELETEACCOUNT", response->statusCode);
    // With the id cleared, the next StartCloud offers registration. The window closes because its
    // menus have no account to work on.
    SetUniqueID("");
    Tell("DELETEACCOUNT", response->statusCode, &CloudController::CloseCloud);
}

// Reports

void CloudController::ButtonReportUpload() {
    SoundManager::Instance().PlayTouchSE();
    const std::string memo = MemoField->GetText();
    if (memo.empty()) return Tell("ERRORREPORT");
    NetworkController->ReportUpload(UniqueID(), memo, ToJson(record), WaitFor(&CloudController::OnReportUploaded));
}

void CloudController::OnReportUploaded(int64_t httpCode, const std::optional<ResponseReportUpload>& response) {
    if (!response) return Tell("ERRORCONNECT", std::to_string(httpCode));
    if (response->statusCode == STATUS_WAIT) return Tell("WAITTIME", std::to_string(response->result.interval));
    if (response->statusCode != STATUS_SUCCESS) return Tell("FAILEDUPLOAD");
    Tell("REPORTUPLOAD", std::to_string(response->result.reportno));
}

void CloudController::ButtonReportDownload() {
    SoundManager::Instance().PlayTouchSE();
    const std::optional<int> number = ParseInt(ReportNo->GetText());
    if (!number) return Tell("FAILEDDOWNLOAD");
    NetworkController->ReportDownload(*number, WaitFor(&CloudController::OnReportDownloaded));
}

void CloudController::OnReportDownloaded(int64_t httpCode, const std::optional<ResponseReportDownload>& response) {
    if (!response) return Tell("ERRORCONNECT", std::to_string(httpCode));
    // Adopting a report brings in its sender's account id along with the game. A number the server
    // does not know comes back as 401 and changes nothing.
    AdoptSavedGame(*response);
}

// The dialog

std::string CloudController::GetLocalize(std::string_view id, std::string_view r1, std::string_view r2) const {
    const auto entry = std::ranges::find(LocalizeList, id, &LocalizeStatus::ID);
    // The cast turns a negative language number into a huge one, so this single comparison catches
    // both ends. A missing id or language gives an empty text.
    if (entry == LocalizeList.end() || static_cast<size_t>(localizeNo) >= entry->Word.size()) return {};
    return ReplaceAll(ReplaceAll(entry->Word[localizeNo], "{0}", r1), "{1}", r2);
}

void CloudController::Ask(std::string_view id, Step yes, Step no) {
    SetDialog(GetLocalize(id), Bind(this, yes), Bind(this, no));
}

// The value comes from the server, and the dialog's text has colour tags of its own.
void CloudController::Tell(std::string_view id, std::string_view value, Step then) {
    SetDialog(GetLocalize(id, EscapeRichText(value)), Bind(this, then));
}

void CloudController::SetDialog(std::string message, Action yes, Action no) {
    // Each kind of dialog clears the actions of the other, so a button left over from the last
    // message has nothing to run.
    ActionDefault = {};
    ActionYes = std::move(yes);
    ActionNo = std::move(no);
    ShowDialog(std::move(message), true);
}

void CloudController::SetDialog(std::string message, Action action) {
    ActionDefault = std::move(action);
    ActionYes = {};
    ActionNo = {};
    ShowDialog(std::move(message), false);
}

void CloudController::ShowDialog(std::string message, bool isQuestion) {
    DialogText->SetText(std::move(message));
    ButtonYesObject->SetActive(isQuestion);
    ButtonNoObject->SetActive(isQuestion);
    DialogObject->SetActive(true);
}

void CloudController::HideDialog() {
    DialogObject->SetActive(false);
}

void CloudController::ButtonDefalt() {
    SoundManager::Instance().PlayTouchSE();
    RunIfSet(ActionDefault);
}

void CloudController::ButtonYes() {
    SoundManager::Instance().PlayTouchSE();
    RunIfSet(ActionYes);
}

void CloudController::ButtonNo() {
    SoundManager::Instance().PlayCancelSE();
    RunIfSet(ActionNo);
}

// The account id

std::string CloudController::UniqueID() {
    return SaveLoadManager::Instance().AccountID();
}

void CloudController::SetUniqueID(const std::string& id) {
    SaveLoadManager::Instance().SetAccountID(id);
    // The id is read back instead of taken from the argument, so the window shows what is really
    // stored.
    SetTextID(UniqueID());
}

void CloudController::SetTextID(const std::string& id) {
    IDText->SetText(id);
    // The field starts with the player's own id, so a download without any typing asks for this
    // account's save.
    IDField->SetText(id);
}

}  // namespace cinder
