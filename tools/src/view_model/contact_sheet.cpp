/*
 * Pastes the middles of pictures onto one SDL surface, row by row in the order they are added, and
 * writes it out as a PNG. Own turns a null surface into an exception and frees the others when
 * their owner goes.
 */
#include "contact_sheet.h"

#include <SDL_image.h>

#include <stdexcept>

namespace cinder {

constexpr int GAP = 2;

// The last column and row have no gap after them: 5 tiles of 100 by 100 in 2 columns need 3 rows,
// so 202 by 304 pixels.
ContactSheet::ContactSheet(int count, int columns, int tileWidth, int tileHeight)
    : _columns(columns),
      _tile{tileWidth, tileHeight},
      _sheet(Own(SDL_CreateRGBSurfaceWithFormat(0, columns * (tileWidth + GAP) - GAP,
                                                (count + columns - 1) / columns * (tileHeight + GAP) - GAP, 24,
                                                SDL_PIXELFORMAT_RGB24))) {}

void ContactSheet::Add(const std::string& path) {
    const Pixels picture = Own(IMG_Load(path.c_str()));
    const SDL_Rect middle{(picture->w - _tile.x) / 2, (picture->h - _tile.y) / 2, _tile.x, _tile.y};
    SDL_Rect place{_count % _columns * (_tile.x + GAP), _count / _columns * (_tile.y + GAP), 0, 0};
    SDL_BlitSurface(picture.get(), &middle, _sheet.get(), &place);
    ++_count;
}

void ContactSheet::Save(const std::string& path) const {
    if (IMG_SavePNG(_sheet.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

ContactSheet::Pixels ContactSheet::Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

}  // namespace cinder
