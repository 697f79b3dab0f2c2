#pragma once

#include "engine/base/language.h"
#include "rules/sheets/data_manager.h"

namespace cinder {

// The desktop flag and the developer switches. A switch acts only in a debug build whose `isDebug` is set;
// everywhere else it reads as off, 0 or empty.
class SystemData : public IDataManager {
public:
    // Everything reads as off when the settings hold no such section.
    static SystemData& Instance();
    static bool Exists();

    // The "Debug" sheet is fetched, but the switches come from the settings file alone.
    bool ImportData(const cinder::ImportData&) override { return true; }

    bool IsPC() const { return _isPC; }
    bool IsDebug() const;
    // The device's language, unless the switches are on.
    SystemLanguage LocalizeCode() const;

    bool IsSecretRoom() const { return IsDebug() && _isSecretRoom; }
    bool DontAutoSave() const { return IsDebug() && _dontAutoSave; }
    bool IsForceDownLoad() const { return IsDebug() && _isForceDownLoad; }
    bool IsTestDownLoad() const { return IsDebug() && _isTestDownLoad; }
    bool IsFullMapping() const { return IsDebug() && _isFullMapping; }
    bool IsFullCraft() const { return IsDebug() && _isFullCraft; }
    bool FreePoint() const { return IsDebug() && _freePoint; }
    bool IsNoEncount() const { return IsDebug() && _isNoEncount; }
    bool HeroCritical() const { return IsDebug() && _heroCritical; }
    bool HeroNodamage() const { return IsDebug() && _heroNodamage; }
    bool HeroSuperTough() const { return IsDebug() && _heroSuperTough; }
    bool EnemyCritical() const { return IsDebug() && _enemyCritical; }
    bool EnemyNodamage() const { return IsDebug() && _enemyNodamage; }
    int HeroDealNum() const { return IsDebug() ? _heroDealNum : 0; }

    // Null while the switches are off. Only EnemyIDs is ever an empty list.
    using IdList = std::vector<std::string>;
    const IdList* EnemyIDs() const { return IsDebug() ? &_enemyIDs : nullptr; }
    const IdList* GiftItem() const { return IsDebug() && !_giftItem.empty() ? &_giftItem : nullptr; }
    const IdList* HeroSkill() const { return IsDebug() && !_heroSkill.empty() ? &_heroSkill : nullptr; }

    CINDER_FIELDS(_isPC, _isDebug, _isSecretRoom, _dontAutoSave, _isForceDownLoad, _isTestDownLoad, localizeCode,
                  _enemyIDs, _isFullMapping, _isFullCraft, _freePoint, _isNoEncount, _giftItem, _heroCritical,
                  _heroNodamage, _heroSuperTough, _enemyCritical, _enemyNodamage, _heroDealNum, _heroSkill);

private:
    bool _isPC = false;
    bool _isDebug = false;
    bool _isSecretRoom = false;
    bool _dontAutoSave = false;
    bool _isForceDownLoad = false;
    bool _isTestDownLoad = false;
    SystemLanguage localizeCode = SystemLanguage::English;
    IdList _enemyIDs;
    bool _isFullMapping = false;
    bool _isFullCraft = false;
    bool _freePoint = false;
    bool _isNoEncount = false;
    IdList _giftItem;
    bool _heroCritical = false;
    bool _heroNodamage = false;
    bool _heroSuperTough = false;
    bool _enemyCritical = false;
    bool _enemyNodamage = false;
    int _heroDealNum = 0;
    IdList _heroSkill;
};

// The index into a table's pairs of texts: 0 for Japanese, 1 for every other language.
int GetLocalizeNo();

}  // namespace cinder
