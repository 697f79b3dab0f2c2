#pragma once

#include <string>

#include "server/listener.h"
#include "support/engine/temp_folder.h"

namespace cinder {

// A certificate authority made on the spot, which nothing trusts until it is given CaFile().
class TestAuthority {
public:
    // It issues one certificate, for this IP address.
    explicit TestAuthority(const std::string& certifiedAddress = "127.0.0.1");

    std::string CaFile() const { return _folder / "authority.pem"; }
    // For HTTPS on a free loopback port under that certificate.
    ListenOptions Https() const;

private:
    TempFolder _folder;
};

}  // namespace cinder
