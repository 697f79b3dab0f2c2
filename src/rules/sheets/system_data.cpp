/*
 * Reads the switches out of the current settings at each call, so that whatever Settings loads or
 * resets takes effect without a copy to refresh.
 */
#include "rules/sheets/system_data.h"

#include "engine/base/build.h"
#include "engine/platform/device.h"
#include "rules/sheets/settings.h"

namespace cinder {

SystemData& SystemData::Instance() {
    return Settings::Current().systemData;
}

bool SystemData::Exists() {
    return Settings::Current().hasSystemData;
}

bool SystemData::IsDebug() const {
    return _isDebug && Build::IsDebug();
}

SystemLanguage SystemData::LocalizeCode() const {
    return IsDebug() ? localizeCode : Device::Language();
}

int GetLocalizeNo() {
    return SystemData::Instance().LocalizeCode() == SystemLanguage::Japanese ? 0 : 1;
}

}  // namespace cinder
