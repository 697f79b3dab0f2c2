/*
 * Uses up the herb, has the scene show its effect if there is one, and closes.
 */
#include "camp/facilities/canvas_herb_controller.h"

#include "camp/camp_site.h"
#include "camp/facilities/rest.h"

namespace cinder {

void CanvasHerbController::ApplyHerb() {
    ConsumeHerb();
    if (ICampSite::Current) ICampSite::Current->EffectHerb();
    Close();
}

}  // namespace cinder
