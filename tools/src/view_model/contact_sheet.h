#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>

namespace cinder {

// Pictures of one size in rows, with a line between them.
class ContactSheet {
public:
    ContactSheet(int count, int columns, int tileWidth, int tileHeight);

    // Takes the middle of that PNG file as the next tile.
    void Add(const std::string& path);
    void Save(const std::string& path) const;

private:
    using Pixels = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    static Pixels Own(SDL_Surface* surface);

    int _columns;
    SDL_Point _tile;
    int _count = 0;
    Pixels _sheet;
};

}  // namespace cinder
