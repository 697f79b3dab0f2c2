#pragma once

#include "rules/sheets/system_data.h"

namespace cinder {

// What a publisher configures, from settings.yaml.
struct Settings {
    std::string productName;
    std::string version;
    // Encrypts the save store and signs the account requests: 8 lower-case letters, then 3 digits. Never log it.
    std::string password;

    std::string sheetService;
    std::string sheetId;
    std::string accountServer;
    std::string localServer;

    std::string infoPage;
    std::string privacyPolicyPage;
    std::string storePage;

    SystemData systemData;
    // False after "systemData: null".
    bool hasSystemData = false;

    CINDER_FIELDS(productName, version, password, sheetService, sheetId, accountServer, localServer, infoPage,
                  privacyPolicyPage, storePage, systemData);

    // The shipped settings, with whatever has been loaded over them.
    static Settings& Current();
    // What the file or text leaves out keeps its value. After a DataError nothing has changed.
    static void Load(const std::string& file);
    static void Apply(const std::string& yaml, const std::string& fileName = "settings");
    // Back to the shipped settings.
    static void Reset();
};

}  // namespace cinder
