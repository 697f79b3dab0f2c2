#pragma once

#include "core/hub/game_manager.h"
#include "rules/sheets/data_manager.h"
#include "rules/sheets/sheet_table.h"
#include "rules/sheets/version_data.h"

namespace cinder {

// Refreshes the content tables from their sheets, once in a process, and starts each scene's director.
//
// The version sheet lists the tables. A table whose cached sheet is current is read from the cache, and any other is
// downloaded, one at a time. When a download fails the player may try again; no director starts until it works.
class DataManager final : public Component, public Singleton<DataManager> {
public:
    using ProgressCallback = std::function<void(int current, int max)>;
    using StatusCallback = GameManager::StatusCallback;

    static constexpr char SYSTEM_SHEETNAME[] = "Debug";

    // `startDirector` runs once the tables are ready and the hub has a director.
    void StartData(Action startDirector, ProgressCallback callBackProgress = {}, StatusCallback callBackStatus = {});

    // What every director does when its scene starts: it registers with the hub and asks to be started.
    template <class Director>
    static void StartScene(Director* director, ProgressCallback progress = {}, StatusCallback status = {}) {
        GameManager::Instance().Director = director;
        Instance().StartData(Bind(director, &Director::StartDirector), std::move(progress), std::move(status));
    }

    // From just before the first director starts.
    bool IsLoad() const { return _isLoad; }
    // Each table's version and a point, in load order.
    const std::string& VersionText() const { return _versionText; }
    std::string GetOnlineVersion() const;

private:
    using SheetHandler = std::function<void(const ImportData&)>;
    using RefusalHandler = std::function<void(const std::string& reason)>;

    void OnCreate() override { KeepFirstInstance(); }

    // The chain. Each step ends by starting the next.
    void CheckVersions();
    void ReceiveVersions(const ImportData& sheet);
    void RefuseVersions(const std::string& reason);
    void LoadSystemData();
    void LoadNextTable();
    void ReceiveTable(VersionParams row, std::string fetchedName, const ImportData& sheet);
    void RefuseTable(VersionParams row, std::string fetchedName, const std::string& reason);
    void Finish();
    Routine WaitDirector();

    void LoadLocalVersions();
    bool IsCacheCurrent(const VersionParams& row) const;
    void LoadFromCache(const VersionParams& row, SheetTable& table);
    void LoadFromOnline(const VersionParams& row);
    // A body that is not a sheet at all goes to `onRefusal`, which the loader treats as a sheet it refuses.
    Routine DownLoad(std::string sheetName, SheetHandler onArrival, RefusalHandler onRefusal);
    static std::string RefusalText(std::string_view sheetName, std::string_view reason);
    // Refused means not imported, not stored and not recorded as current.
    void Refuse(std::string_view sheetName, std::string_view reason) const;
    // The player is told whether the service could not be reached or what it sent could not be used.
    static constexpr char FAILED_MESSAGE[] = "LoadFailed_INFO";
    static constexpr char REFUSED_MESSAGE[] = "DataRefused_INFO";
    void OfferRetry(const std::string& error, Action retry, std::string_view messageKey);
    void Retry();
    void Report(const std::string& status) const;

    std::string _versionText;
    bool _isVersionCheck = false;
    bool _isServerRunning = false;
    bool _isLoad = false;
    bool _isChainDone = false;
    VersionData _versionData_Local;
    VersionData _versionData_Online;
    // These are not recorded as current, so that the next start fetches them again.
    std::vector<std::string> _unsoundSheets;
    size_t _loadNo = 0;
    Action _retry;
    Action _startDirector;
    ProgressCallback _callBackProgress;
    StatusCallback _callBackStatus;
};

}  // namespace cinder
