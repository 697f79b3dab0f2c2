/*
 * Runs the development server from the command line until SIGINT or SIGTERM. Run parses the
 * options, loads the settings and fills in the key, the sheets folder and the port from them or
 * from the game's content where the command line gave none. ServeUntilStopped then builds the site
 * and its listener and blocks. Exceptions from any of these steps end in main as one line on
 * stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "rules/sheets/settings.h"
#include "server/site.h"

namespace cinder {
namespace {

void PrintLine(const std::string& line) {
    fmt::print("server: {}\n", line);
    // Output to a pipe or a file is buffered in blocks, so without the flush a line could show up
    // long after its event.
    std::fflush(stdout);
}

int PortOfLocalServer() {
    const std::string& address = Settings::Current().localServer;
    const std::optional<int> port = ParseInt(Split(Split(address, ":").back(), "/").front());
    if (!port) throw DataError("The setting localServer names no port, and neither does --port.");
    return *port;
}

std::string ShippedSheetsFolder() {
    const std::optional<std::string> versionSheet = Content::Find("sheets/DBVer.csv");
    if (!versionSheet) throw DataError("The game's sheets were not found; name a folder with --sheets.");
    // One known sheet stands for them all: the folder it is found in is the one served.
    return std::filesystem::path(*versionSheet).parent_path();
}

void ServeUntilStopped(const ListenOptions& listenOptions, SiteOptions siteOptions) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so the listener's threads block the signals as well. A signal
    // that arrives before the wait stays pending and is not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Site site(std::move(siteOptions));
    // Declared after the site, the listener is destroyed first, so its threads have ended before
    // the site they call goes away.
    const Listener listener(listenOptions, [&](const WebRequest& request) { return site.Answer(request); });
    PrintLine("Listening on " + listener.Address());
    int received = 0;
    sigwait(&stopSignals, &received);
}

int Run(int argumentCount, char** arguments) {
    ListenOptions listen;
    SiteOptions site{.databasePath = "accounts.db", .log = PrintLine};
    std::string settingsFile;

    CLI::App app("Cinderdeep's development server: accounts, cloud saves, reports and the sheets.");
    app.add_option("--settings", settingsFile, "The game's settings file, whose password is the requests' key");
    app.add_option("--database", site.databasePath, "Where the accounts are kept")->capture_default_str();
    app.add_option("--sheets", site.sheetsFolder, "A folder of CSV files to serve in place of the game's own")
        ->check(CLI::ExistingDirectory);
    app.add_option("--host", listen.host, "The address to listen on")->capture_default_str();
    auto* port = app.add_option("--port", listen.port, "In place of the port of the setting localServer; 0 for any")
                     ->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--certificate", listen.certificateFile, "A PEM file, to speak HTTPS");
    auto* privateKey = app.add_option("--private-key", listen.privateKeyFile, "The certificate's key, a PEM file");
    // Each option needs the other, so half a pair fails the parse instead of reaching the
    // listener.
    certificate->needs(privateKey);
    privateKey->needs(certificate);
    // The macro returns from Run after --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argumentCount, arguments);

    // This must come before the password and localServer are read, since both come from the
    // current settings.
    if (!settingsFile.empty()) Settings::Load(settingsFile);
    site.key = Settings::Current().password;
    if (site.sheetsFolder.empty()) site.sheetsFolder = ShippedSheetsFolder();
    // The value alone cannot tell a missing --port from --port 0, as both leave 0; the option
    // itself knows whether it was given.
    if (port->empty()) listen.port = PortOfLocalServer();
    ServeUntilStopped(listen, std::move(site));
    return 0;
}

}  // namespace
}  // namespace cinder

int main(int argumentCount, char** arguments) {
    try {
        return cinder::Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {}\n", error.what());
        return 1;
    }
}
