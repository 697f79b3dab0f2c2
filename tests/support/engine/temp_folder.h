#pragma once

#include <string>
#include <string_view>

namespace cinder {

// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }
    // Makes the folders on the way, and gives the file's whole path.
    std::string Write(std::string_view name, std::string_view contents) const;
    // Every file in it, end to end: what someone who took the folder could read.
    std::string AllBytes() const;

private:
    std::string _path;
};

// A test's own content files, which are found before the game's while it lasts. Write each before it is first used.
class TempContent : public TempFolder {
public:
    TempContent();
    ~TempContent();
};

}  // namespace cinder
