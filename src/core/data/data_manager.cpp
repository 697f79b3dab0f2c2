/*
 * Runs the loading chain: version sheet, system sheet, then each listed table in turn, and at the
 * end the waiting director. Steps that download return at once, and the arrival or refusal handler
 * carries the chain on, so progress lives in members such as _loadNo and _retry and not on the
 * stack. Sheets that fail a check or an import are gathered in _unsoundSheets, which Finish leaves
 * out of the saved versions. A failed download or an unusable version sheet halts the chain until
 * Retry, while a refused table or system sheet does not.
 */
#include "core/data/data_manager.h"

#include <algorithm>

#include "core/data/save_load_manager.h"
#include "core/data/sheet_download.h"
#include "core/data/store_keys.h"
#include "core/windows/info_manager.h"
#include "engine/base/strings.h"
#include "engine/storage/preference_store.h"
#include "rules/events/root_data.h"
#include "rules/floors/dungeon_data.h"
#include "rules/items/item_data.h"
#include "rules/sheets/game_data.h"
#include "rules/sheets/localize_data.h"
#include "rules/sheets/system_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"
#include "rules/units/enemy_data.h"

namespace cinder {
namespace {

SheetTable* FindTable(std::string_view className) {
    if (className == "ConditionData") return &ConditionData::Instance();
    if (className == "DungeonData") return &DungeonData::Instance();
    if (className == "EnemyData") return &EnemyData::Instance();
    if (className == "GameData") return &GameData::Instance();
    if (className == "ItemData") return &ItemData::Instance();
    if (className == "LocalizeData") return &LocalizeData::Instance();
    if (className == "RootData") return &RootData::Instance();
    if (className == "SkillData") return &SkillData::Instance();
    // A class without a table here gives null, and LoadNextTable then skips its row.
    return nullptr;
}

// Throws a DataError for a version that is no whole number.
VersionData ReadVersions(const ImportData& sheet) {
    VersionData versions;
    // Row 0 is the header, whose first cell carries the service's state, so the tables begin at
    // row 1.
    for (int row = 1; row < sheet.GetRowCount(); ++row) {
        VersionParams params(sheet.GetField(row, 1), sheet.GetField(row, 2), sheet.GetField(row, 0),
                             sheet.GetField(row, 3));
        // Sheets are cached in the store under their own names, so one named like a store key
        // would overwrite that entry. The whole row is dropped, and its table is not loaded.
        if (IsStoreOwnKey(params.SheetName) || IsStoreOwnKey(params.TestSheetName)) {
            Log::Error("The sheet of {} is refused: the save store needs its name.", params.ClassName);
        } else {
            versions.VersionDataList.push_back(std::move(params));
        }
    }
    return versions;
}

// A running service whose sheet lists no table, or a row without its table's class or sheet, is serving something
// other than its version sheet.
std::optional<std::string> VersionsRefusal(const ImportData& sheet) {
    if (sheet.GetRowCount() < 2) return "no row under its header";
    for (int row = 1; row < sheet.GetRowCount(); ++row) {
        if (Trim(sheet.GetField(row, 0)).empty() || Trim(sheet.GetField(row, 2)).empty()) {
            return fmt::format("row {} names no table or no sheet", row);
        }
    }
    return std::nullopt;
}

void LogDownload(std::string_view name) {
    Log::Message("<color=blue>{0} will be loaded from online.</color>", name);
}

}  // namespace

void DataManager::StartData(Action startDirector, ProgressCallback callBackProgress, StatusCallback callBackStatus) {
    _startDirector = std::move(startDirector);
    _callBackProgress = std::move(callBackProgress);
    _callBackStatus = std::move(callBackStatus);
    // The first call starts the chain. A later scene only waits for its director if the chain is
    // done, or else takes up a step that was left for a retry. The callbacks above are replaced
    // each time, so reports go to the newest scene.
    if (!std::exchange(_isVersionCheck, true)) {
        LoadLocalVersions();
        CheckVersions();
    } else if (_isChainDone) {
        StartRoutine(WaitDirector());
    } else {
        // A dialog that offered to try again has gone with the last scene.
        Retry();
    }
}

std::string DataManager::GetOnlineVersion() const {
    std::string lines;
    for (const VersionParams& row : _versionData_Online.VersionDataList) {
        lines += fmt::format("{0} : {1} : {2}\n", row.ClassName, row.SheetName, row.Version);
    }
    return lines;
}

// Version numbers mean something only within one source, so a change of source forgets them.
void DataManager::LoadLocalVersions() {
    PreferenceStore& preferences = PreferenceStore::Current();
    const std::string source = SheetDownload::SourceIdentity();
    if (preferences.GetString(SHEET_SOURCE_KEY) == source) {
        // With no saved list the local versions are empty, so no cached sheet counts as current
        // and each table is downloaded.
        _versionData_Local =
            SaveLoadManager::Instance().LoadData<VersionData>(VERSION_SHEETNAME).value_or(VersionData{});
        return;
    }
    // Both changes belong together: the new source stored beside the old list would make another
    // source's numbers look current.
    preferences.Transaction([&] {
        preferences.Delete(VERSION_SHEETNAME);
        preferences.SetString(SHEET_SOURCE_KEY, source);
    });
}

void DataManager::CheckVersions() {
    // A service may hold the connection a long while before it answers; the title says what it waits for.
    Report(fmt::format("{} will be loaded from online.", VERSION_SHEETNAME));
    StartRoutine(DownLoad(VERSION_SHEETNAME, Bind(this, &DataManager::ReceiveVersions),
                          Bind(this, &DataManager::RefuseVersions)));
}

void DataManager::ReceiveVersions(const ImportData& sheet) {
    _isServerRunning = sheet.GetField(0, 0) == "Running";
    if (!_isServerRunning) {
        return InfoManager::Instance().ShowDialog(GameManager::GetLocalizeNo() == 0
                                                      ? "サーバーが停止中です。しばらくお待ちください。"
                                                      : "The server is stopped. Please wait a moment.");
    }
    // The rows are checked only after the state, so a stopped service may send a sheet without
    // any.
    if (const std::optional<std::string> refusal = VersionsRefusal(sheet)) return RefuseVersions(*refusal);
    try {
        _versionData_Online = ReadVersions(sheet);
    } catch (const DataError& error) {
        return OfferRetry(error.what(), Bind(this, &DataManager::CheckVersions), REFUSED_MESSAGE);
    }
    LoadSystemData();
}

// Nothing of it is used or kept, so the start goes no further than before it; the service may soon be right again.
void DataManager::RefuseVersions(const std::string& reason) {
    OfferRetry(RefusalText(VERSION_SHEETNAME, reason), Bind(this, &DataManager::CheckVersions), REFUSED_MESSAGE);
}

// This comes before the tables because the system data decides whether downloads are forced and
// whether test sheets are used. No version is compared for it.
void DataManager::LoadSystemData() {
    if (!SystemData::Exists()) {
        Log::Warning("SystemData is not connected.");
        return LoadNextTable();
    }
    Report("System Data will be loaded from online.");
    LogDownload("System Data");
    StartRoutine(DownLoad(SYSTEM_SHEETNAME,
                          Bind(this,
                               [](DataManager& self, const ImportData& sheet) {
                                   SaveLoadManager::Instance().SaveData(sheet, SYSTEM_SHEETNAME);
                                   SystemData::Instance().ImportData(sheet);
                                   self.LoadNextTable();
                               }),
                          Bind(this, [](DataManager& self, const std::string& reason) {
                              // A refused system sheet does not hold up the start; the tables
                              // follow with the settings already there.
                              self.Refuse(SYSTEM_SHEETNAME, reason);
                              self.LoadNextTable();
                          })));
}

void DataManager::LoadNextTable() {
    const std::vector<VersionParams>& rows = _versionData_Online.VersionDataList;
    // Cached tables are handled within the loop, but a download leaves it and its handler calls
    // this method again. With three rows of which the second is stale, the first call reads row 0,
    // starts row 1 and returns with _loadNo at 2; the next call handles row 2 and finishes.
    while (_loadNo < rows.size()) {
        // The index moves on before the row is loaded, so a handler that comes back here does not
        // repeat it. It also makes the progress run from 1 to the row count.
        const VersionParams& row = rows[_loadNo++];
        if (_callBackProgress) _callBackProgress(static_cast<int>(_loadNo), static_cast<int>(rows.size()));
        Report(row.SheetName + " : " + row.ClassName);

        SheetTable* table = FindTable(row.ClassName);
        if (!table) {
            Report(row.ClassName + " is not connected.");
            Log::Message("[{0}]", row.ClassName);
            Log::Warning("{0} is not connected.", row.ClassName);
        } else if (IsCacheCurrent(row)) {
            LoadFromCache(row, *table);
        } else {
            return LoadFromOnline(row);
        }
    }
    Finish();
}

bool DataManager::IsCacheCurrent(const VersionParams& row) const {
    const VersionParams* local = _versionData_Local.GetVersionParams(row.SheetName);
    // With 5 stored, an online 5 or 4 uses the cache and a 6 is downloaded. A sheet missing from
    // the local list fails the first test, before its version is read.
    return local && !SystemData::Instance().IsForceDownLoad() &&
           local->Version >= _versionData_Online.GetVersionParams(row.SheetName)->Version;
}

void DataManager::LoadFromCache(const VersionParams& row, SheetTable& table) {
    // The lookup is not null here, since IsCacheCurrent has just found the same row.
    _versionText += fmt::format("{}.", _versionData_Local.GetVersionParams(row.SheetName)->Version);
    Report(row.SheetName + " will be loaded from local.");
    Log::Message("<color=green>{0} will be loaded from local.</color>", row.SheetName);

    const std::optional<ImportData> sheet = SaveLoadManager::Instance().LoadData<ImportData>(row.SheetName);
    if (!sheet) Log::Message("<color=green>No local database found.</color>");
    // An older game cached some sheets that it should have refused; one is fetched again on the next start.
    const std::optional<std::string> refusal = sheet ? table.Refusal(*sheet) : std::nullopt;
    if (refusal) Refuse(row.SheetName, *refusal);
    // The order matters: a missing or refused sheet is not imported. The start goes on with what
    // the table already holds.
    if (!sheet || refusal || !table.ImportData(*sheet)) _unsoundSheets.push_back(row.SheetName);
    Report(row.SheetName + " loaded.");
}

void DataManager::LoadFromOnline(const VersionParams& row) {
    const bool isTest = SystemData::Instance().IsTestDownLoad() && !row.TestSheetName.empty();
    const std::string& name = isTest ? row.TestSheetName : row.SheetName;
    // The version comes from the real sheet's row even when the test sheet is fetched; red in the
    // version text marks the difference.
    const std::string version = std::to_string(_versionData_Online.GetVersionParams(row.SheetName)->Version);
    _versionText += (isTest ? "<color=red>" + version + "</color>" : version) + ".";
    Report(row.SheetName + " will be loaded from online.");
    LogDownload(name);
    StartRoutine(DownLoad(name, Bind(this, &DataManager::ReceiveTable, row, name),
                          Bind(this, &DataManager::RefuseTable, row, name)));
}

void DataManager::ReceiveTable(VersionParams row, std::string fetchedName, const ImportData& sheet) {
    // Not null, because LoadNextTable starts a download only for a class that FindTable knows.
    SheetTable& table = *FindTable(row.ClassName);
    if (const std::optional<std::string> refusal = table.Refusal(sheet)) return RefuseTable(row, fetchedName, *refusal);
    // Import comes before saving, so a sheet that fails to import does not replace the cached
    // copy.
    const bool isCached = table.ImportData(sheet) && SaveLoadManager::Instance().SaveData(sheet, fetchedName);
    // A test sheet says nothing of how new the real one's cached copy is.
    if (!isCached || fetchedName != row.SheetName) _unsoundSheets.push_back(row.SheetName);
    LoadNextTable();
}

// The table keeps what it had: the copy cached before, which was sound when it was stored, or else the shipped one.
void DataManager::RefuseTable(VersionParams row, std::string fetchedName, const std::string& reason) {
    Refuse(fetchedName, reason);
    SheetTable& table = *FindTable(row.ClassName);
    // The copy is looked up under the real sheet's name, even if a test sheet was refused, and is
    // checked again before use.
    if (const std::optional<ImportData> cached = SaveLoadManager::Instance().LoadData<ImportData>(row.SheetName)) {
        if (!table.Refusal(*cached)) table.ImportData(*cached);
    }
    // This holds even if the cached copy was imported: Finish records the online versions, and the
    // old copy would pass for the new one.
    _unsoundSheets.push_back(row.SheetName);
    LoadNextTable();
}

void DataManager::Finish() {
    Report("Load data finished.");
    _versionData_Local = _versionData_Online;
    // If A is at 3 and B at 5 online and B is unsound, only A is saved. The next start finds no
    // local version of B and downloads it.
    std::erase_if(_versionData_Local.VersionDataList,
                  [&](const VersionParams& row) { return std::ranges::count(_unsoundSheets, row.SheetName) > 0; });
    SaveLoadManager::Instance().SaveData(_versionData_Local, VERSION_SHEETNAME);
    Report("Saved and start game.");
    _isChainDone = true;
    StartRoutine(WaitDirector());
}

Routine DataManager::WaitDirector() {
    Report("Wait director.");
    while (!GameManager::Instance().Director) co_await NextFrame{};
    // Set before the director runs, so that IsLoad is already true inside it.
    _isLoad = true;
    Report("Start director.");
    // The action is taken out before it runs, so a second waiting routine finds nothing to run,
    // and one stored meanwhile by StartData is not wiped.
    RunIfSet(std::exchange(_startDirector, {}));
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine DataManager::DownLoad(std::string sheetName, SheetHandler onArrival, RefusalHandler onRefusal) {
    const SheetDownload download(sheetName);
    do {
        // The wait comes before the first test, so even a download that is done at once gives up a
        // frame.
        co_await NextFrame{};
    } while (!download.IsDone());

    if (const std::optional<std::string> text = download.Text()) {
        // Text that is no sheet is refused, since the service did answer; no text at all leads to
        // the retry below.
        if (IsSheetExport(*text)) {
            onArrival(SplitImportData(*text));
        } else {
            onRefusal("it is no sheet's export");
        }
    } else {
        // The retry repeats this download with the same handlers, so the chain resumes at the same
        // table although _loadNo has moved on.
        OfferRetry(
            download.Error(),
            Bind(this, [sheetName, onArrival, onRefusal](
                           DataManager& self) { self.StartRoutine(self.DownLoad(sheetName, onArrival, onRefusal)); }),
            FAILED_MESSAGE);
    }
}

std::string DataManager::RefusalText(std::string_view sheetName, std::string_view reason) {
    return fmt::format("Sheet {} is refused: {}", sheetName, reason);
}

void DataManager::Refuse(std::string_view sheetName, std::string_view reason) const {
    Report(fmt::format("{} is refused.", sheetName));
    Log::Error("{}", RefusalText(sheetName, reason));
}

// There is nothing to do but try again, so it is a message and not a question.
void DataManager::OfferRetry(const std::string& error, Action retry, std::string_view messageKey) {
    _retry = std::move(retry);
    InfoManager::Instance().ShowDialog(LocalizeData::GetLocalize(messageKey), {}, Bind(this, &DataManager::Retry));
    Log::Error("Error: {}", error);
}

void DataManager::Retry() {
    // Emptied before it runs, because the repeated step may fail and store a new retry. A second
    // call, from the dialog or from StartData, then does nothing.
    RunIfSet(std::exchange(_retry, {}));
}

void DataManager::Report(const std::string& status) const {
    // The callback is optional in StartData, and calling an empty std::function would throw.
    if (_callBackStatus) _callBackStatus(status);
}

}  // namespace cinder
