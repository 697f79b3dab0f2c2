#pragma once

#include "account/network_controller.h"
#include "core/widgets/container_controller.h"
#include "engine/ui/text_field.h"

namespace cinder {

class PlayRecord;

// One of the account screen's texts.
struct LocalizeStatus {
    std::string ID;
    // Japanese, then English.
    std::vector<std::string> Word;
    CINDER_FIELDS(ID, Word);
};

// The account screen: registration, the cloud copy of the saved game, reports, and deleting the account. It covers
// the scene, has a dialog of its own and destroys itself when it closes.
//
//     Instantiate<CloudController>(prefab).StartCloud(GetLocalizeNo(), record, {}, adoptAndSave, {});
class CloudController final : public Component {
public:
    using RecordPtr = std::shared_ptr<PlayRecord>;
    // Whether the saved game was taken: when it was not, the account id stays with the career in play.
    using RecordAction = std::function<bool(RecordPtr)>;

    // Seconds from an answer to its notice.
    static constexpr float WAIT_TIME = 2;
    static constexpr int PASSCODE_MIN = 4;
    static constexpr int PASSCODE_MAX = 6;

    // `playRecord` is what uploads and reports send. `downLoaded` gets only saved games that have passed their check.
    // Any of the callbacks may be empty.
    void StartCloud(int language, RecordPtr playRecord, Action upLoaded, RecordAction downLoaded, Action cloudClose);

    // Empty for an unknown key.
    std::string GetLocalize(std::string_view id, std::string_view r1 = {}, std::string_view r2 = {}) const;

    CINDER_FIELDS(NetworkController, ContainerPanel, MainMenu, SubMenu, IDText, IDField, MemoField,
                  ReportDownloadButton, ReportNo, PassField, DialogObject, DialogText, ButtonDefaltObject,
                  ButtonYesObject, ButtonNoObject, _waitScreen, _registeringNote, LocalizeList);
    CINDER_HANDLERS(ButtonMainClose, ButtonCloud, ButtonSubClose, ButtonUpload, ButtonDownload, ButtonDeleteAccount,
                    ButtonReportUpload, ButtonReportDownload, ButtonDefalt, ButtonYes, ButtonNo);

private:
    using Step = void (CloudController::*)();

    void OnCreate() override;

    void ButtonMainClose();
    void ButtonCloud();
    void ButtonSubClose();
    void ButtonUpload();
    void ButtonDownload();
    void ButtonDeleteAccount();
    void ButtonReportUpload();
    void ButtonReportDownload();
    void ButtonDefalt();
    void ButtonYes();
    void ButtonNo();

    void Register();
    void Upload();
    void Download();
    void DeleteAccount();

    void OnRegistered(int64_t httpCode, const std::optional<ResponseStartUp>& response);
    void OnUploaded(int64_t httpCode, const std::optional<ResponseDataUpload>& response);
    void OnDownloaded(int64_t httpCode, const std::optional<ResponseDataDownload>& response);
    void OnDeleted(int64_t httpCode, const std::optional<ResponseDeleteAccount>& response);
    void OnReportUploaded(int64_t httpCode, const std::optional<ResponseReportUpload>& response);
    void OnReportDownloaded(int64_t httpCode, const std::optional<ResponseReportDownload>& response);
    void AdoptSavedGame(const Response<SavedGameResult>& response);

    // Puts the wait screen up, and gives the callback that lifts it WAIT_TIME after the answer and calls `handler`.
    template <class Record>
    cinder::NetworkController::Callback<Record> WaitFor(void (CloudController::*handler)(int64_t,
                                                                                         const std::optional<Record>&));
    Routine EndWait(Action handleAnswer);

    void Ask(std::string_view id, Step yes, Step no = &CloudController::HideDialog);
    void Tell(std::string_view id, std::string_view value = {}, Step then = &CloudController::HideDialog);
    void SetDialog(std::string message, Action yes, Action no);
    void SetDialog(std::string message, Action action);
    void ShowDialog(std::string message, bool isQuestion);
    void HideDialog();

    static std::string UniqueID();
    void SetUniqueID(const std::string& id);
    void SetTextID(const std::string& id);
    void CloseCloud();

    RecordPtr record;
    Action actionUpLoaded;
    RecordAction actionDownLoaded;
    Action actionCloudClose;
    int localizeNo = 0;

    Handle<cinder::NetworkController> NetworkController;
    // Keeps itself on the safe area.
    Handle<ContainerController> ContainerPanel;
    Handle<Object> MainMenu;
    Handle<Object> SubMenu;
    Handle<Text> IDText;
    Handle<TextField> IDField;
    Handle<TextField> MemoField;
    Handle<Object> ReportDownloadButton;
    Handle<TextField> ReportNo;
    Handle<TextField> PassField;
    Handle<Object> DialogObject;
    Handle<Text> DialogText;
    // Never hidden: in a question, the No button lies over it.
    Handle<Object> ButtonDefaltObject;
    Handle<Object> ButtonYesObject;
    Handle<Object> ButtonNoObject;
    Action ActionDefault;
    Action ActionYes;
    Action ActionNo;
    // Takes all pointer input, so only one request runs at a time and the screen cannot be closed under it.
    Handle<Object> _waitScreen;
    // All there is to see while registering.
    Handle<Object> _registeringNote;
    std::vector<LocalizeStatus> LocalizeList;
};

}  // namespace cinder
