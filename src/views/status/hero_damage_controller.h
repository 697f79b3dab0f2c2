#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/singleton.h"

namespace cinder {

// The hero's portrait, which flinches and sickens through the Animator beside it.
class HeroDamageController final : public Component, public Singleton<HeroDamageController> {
public:
    void Damage() { GetComponent<Animator>()->SetTrigger("Damage"); }
    void BadCondition() { GetComponent<Animator>()->SetTrigger("Bad"); }

private:
    void Start() override { OfferInstance(); }
};

}  // namespace cinder
