#pragma once

#include "engine/base/asset.h"
#include "rules/events/root_event_code.h"
#include "rules/floors/grid_code.h"
#include "rules/sheets/content_table.h"
#include "rules/sheets/row_list.h"
#include "rules/sheets/sheet_table.h"

namespace cinder {

// A question with two answers, one of which may turn the run onto another route. Its object is authored; all else
// comes from the sheet. Its texts are as the sheet has them, with their "<R>" and "<c>" marks.
class RootParams {
public:
    using Texts = std::array<std::string, 2>;

    RootParams() = default;
    explicit RootParams(std::string id) : _id(std::move(id)) {}
    void Import(const SheetRow& row);

    const std::string& ID() const { return _id; }
    // Where it is placed: in what shape of cell, on which route and on which floor row.
    DungeonPlace EventPlace() const { return _eventPlace; }
    cinder::RootEventCode RootEventCode() const { return _rootEventCode; }
    const std::string& DungeonID() const { return _dungeonID; }
    const Prefab& EventPrefab() const { return _eventPrefab; }
    // The answer that changes the route (0 for A, 1 for B, -1 for neither), and the route that it leads to.
    int ChangeSelect() const { return _changeSelect; }
    cinder::RootEventCode ChangeRoot() const { return _changeRoot; }
    bool IsLookdown() const { return _isLookdown; }

    const Texts& EventMessages() const { return _eventMessages; }
    const Texts& SelectMessages0() const { return _selectMessages0; }
    const Texts& SelectMessages1() const { return _selectMessages1; }
    const Texts& ResultAMessages() const { return _resultAMessages; }
    const Texts& ResultBMessages() const { return _resultBMessages; }

    // In the game's language. The question is the same in every route mode.
    const std::string& GetMessage(int mode) const;
    const std::string& GetSelectA() const;
    const std::string& GetSelectB() const;
    const std::string& GetResultMessage(int select) const;

    CINDER_FIELDS(_id, _eventPrefab);

private:
    std::string _id;
    DungeonPlace _eventPlace = DungeonPlace::Anywhere;
    cinder::RootEventCode _rootEventCode = cinder::RootEventCode::A;
    std::string _dungeonID;
    Prefab _eventPrefab;
    Texts _eventMessages;
    Texts _selectMessages0;
    Texts _selectMessages1;
    int _changeSelect = -1;
    cinder::RootEventCode _changeRoot = cinder::RootEventCode::A;
    bool _isLookdown = false;
    Texts _resultAMessages;
    Texts _resultBMessages;
};

// The route events. An import appends new ones and never removes or reorders any.
class RootData : public SheetTable, public ContentTable<RootData> {
public:
    static constexpr std::string_view ASSET = "tables/routes.yaml";
    static constexpr std::string_view SHEET = "Root";

    // The columns it reads by name that a sheet must have, beside "ID". Any other that it reads may be left out.
    static constexpr std::string_view COLUMNS[] = {
        "Dungeon",  "Root",     "Place",    "Select",   "ChangeRoot", "LookDown", "Message0", "Message1",
        "ButtonA0", "ButtonA1", "ButtonB0", "ButtonB1", "ResultA0",   "ResultA1", "ResultB0", "ResultB1"};

    RootData() : SheetTable(SHEET, COLUMNS) {}
    void ReadAsset(const Node& asset);

    const std::vector<const RootParams*>& EventRootList() const { return _eventRootList.All(); }
    const RootParams* GetRootIDParams(std::string_view rootEventID) const { return _eventRootList.Find(rootEventID); }
    // Those of one floor row and route. They are the same in every route mode.
    std::vector<const RootParams*> GetRootParamsList(std::string_view dungeonID, RootEventCode rootEventCode,
                                                     int mode) const;

private:
    void ImportRow(const SheetRow& row) override;

    RowList<RootParams, &RootParams::ID> _eventRootList;
};

}  // namespace cinder
